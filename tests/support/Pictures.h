// Pictures of windows as the X server shows them, saved as PNG files for
// people to look at: the test command keeps one of every wizard page.
#ifndef INSVELDRIX_TESTS_PICTURES_H
#define INSVELDRIX_TESTS_PICTURES_H

#include <functional>
#include <string>

// The folder that wants the pictures ($INSVELDRIX_PICTURES), or "" when
// none are wanted.
std::string PicturesFolder();

// The file name of a page's picture on a platform: "page-04-windows.png".
std::string PagePictureName(int page, const std::string& platform);

// The X id of the visible top-level window titled exactly title, or "".
std::string WindowWithTitle(const std::string& title);

// Saves the window's picture at pngPath once it stands still: it is taken
// again, with wait() in between to let it paint, until two takes agree.
// Returns false, with the reason in error, when that does not happen.
bool SaveWindowPicture(const std::string& windowId, const std::string& pngPath,
                       const std::function<void()>& wait, std::string& error);

#endif // INSVELDRIX_TESTS_PICTURES_H
