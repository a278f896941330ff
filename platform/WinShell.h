// The Windows services the installer calls: the shell's special folders,
// COM shell links, the code-page conversion and the C runtime's _mkdir.
//
// On Windows these are the platform's own; elsewhere they are this
// program's stand-ins, which see the file system the way Wine does. The
// build picks the port's WinShellPort.h through the include path.
#ifndef INSVELDRIX_PLATFORM_WINSHELL_H
#define INSVELDRIX_PLATFORM_WINSHELL_H

#include "WinShellPort.h"

#include <wx/string.h>

// Turns a path as the installer builds it ("c:\Program Files\...", or a
// folder that the folder dialog returned) into the path that the toolkit's
// file functions and _mkdir take on this host. On Windows that is the path
// itself.
wxString HostPath(const wxString& path);

#endif // INSVELDRIX_PLATFORM_WINSHELL_H
