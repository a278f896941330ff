// The look that the wizard's layout was made for: Windows' fonts and
// button sizes. On Windows the platform gives it; elsewhere the wizard
// comes as close to it as the host allows.
#ifndef INSVELDRIX_PLATFORM_WINDOWSLOOK_H
#define INSVELDRIX_PLATFORM_WINDOWSLOOK_H

#include <wx/button.h>

// Makes the font families that the wizard names without a face (the Roman
// family, and the sans-serif one of the toolkit's default font) resolve, in
// this process, to faces with the metrics of Windows' Times New Roman and
// Arial. Faces that are asked for by name stay as they are. Call it before
// the toolkit measures any text; later calls do nothing.
void UseWindowsFontMetrics();

// A push button made with wxButton's arguments, of the size Windows gives
// it: 75 by 23 pixels at 96 dpi, or more when its label needs it, also
// after the label changes.
wxButton* NewWindowsSizedButton(wxWindow* parent, wxWindowID id,
                                const wxString& label,
                                const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize,
                                long style = 0,
                                const wxValidator& validator = wxDefaultValidator,
                                const wxString& name = wxASCII_STR(wxButtonNameStr));

#endif // INSVELDRIX_PLATFORM_WINDOWSLOOK_H
