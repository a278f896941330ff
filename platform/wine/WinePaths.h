// The Windows namespace as Wine lays it out on this host: drive "X:" is the
// folder that $WINEPREFIX/dosdevices/x: leads to.
#ifndef INSVELDRIX_PLATFORM_WINE_WINEPATHS_H
#define INSVELDRIX_PLATFORM_WINE_WINEPATHS_H

#include <wx/string.h>

namespace wine
{

// $WINEPREFIX, or .wine in the home folder ($HOME, else the password
// database's) when it is not set.
wxString Prefix();

// The full path as Windows would make it of a link's target: a drive path
// keeps its drive; a path without one is taken as a host path and gets the
// drive whose folder holds it, or Z:. The drive letter is upper case,
// components are separated by single backslashes, "." and ".." are resolved
// (never above the root), and there is no trailing backslash but after a
// bare drive.
wxString DrivePath(const wxString& path);

// True when the host path names an existing directory.
bool IsDirectory(const wxString& hostPath);

} // namespace wine

#endif // INSVELDRIX_PLATFORM_WINE_WINEPATHS_H
