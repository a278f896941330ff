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

#include <string>

// Turns a path as the installer builds it ("c:\Program Files\...") into the
// path that the toolkit's file functions and _mkdir take on this host. On
// Windows that is the path itself.
wxString HostPath(const wxString& path);

// Turns a folder that the folder dialog returned into the Windows path that
// the installer shows and builds on. False when no Windows path can name the
// folder: it is then not to be used, rather than taken for another one.
bool WindowsPath(const wxString& folder, wxString& windowsPath);

// The 8-bit form of text in the ANSI code page, which the shell's and the
// runtime's 8-bit calls take. False, with ansi untouched, when the code page
// has no character for some of the text: such a name cannot be handed to
// those calls at all.
bool ToAnsi(const wxString& text, std::string& ansi);

// Text that the shell handed back in the ANSI code page.
wxString FromAnsi(const char* ansi);

#endif // INSVELDRIX_PLATFORM_WINSHELL_H
