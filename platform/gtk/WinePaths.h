// The Windows namespace as Wine lays it out on this host: drive "X:" is the
// folder that $WINEPREFIX/dosdevices/x: leads to.
#ifndef INSVELDRIX_PLATFORM_GTK_WINEPATHS_H
#define INSVELDRIX_PLATFORM_GTK_WINEPATHS_H

#include <wx/string.h>

#include <string>

namespace wine
{

// $WINEPREFIX, or ~/.wine when it is not set.
wxString Prefix();

// The path as Wine would show it for a link's target: a drive path keeps
// its drive; a host path gets the drive whose folder holds it, or Z:. The
// drive letter is upper case, components are separated by single
// backslashes and there is no trailing backslash but after a bare drive.
// 8-bit, in the ANSI code page (UTF-8 here).
std::string DrivePath(const wxString& path);

// True when the host path names an existing directory.
bool IsDirectory(const wxString& hostPath);

} // namespace wine

#endif // INSVELDRIX_PLATFORM_GTK_WINEPATHS_H
