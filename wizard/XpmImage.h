// Pictures from XPM data, read faster than the toolkit's own reader.
#ifndef INSVELDRIX_WIZARD_XPMIMAGE_H
#define INSVELDRIX_WIZARD_XPMIMAGE_H

#include <wx/image.h>

// The image that wxImage makes of xpm. The toolkit's reader turns the key of
// every pixel into a string and looks it up in a map: for the photo, 32,400
// pixels, that took longer than building any page. Data whose colours are
// all given as "#rrggbb", at one or two characters a pixel, is read here
// through a table indexed by the key's characters instead; anything else
// (a transparent or named colour, say) goes to the toolkit's reader.
wxImage ImageFromXpm(const char* const* xpm);

#endif // INSVELDRIX_WIZARD_XPMIMAGE_H
