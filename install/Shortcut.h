// Writes one shell-link (.lnk) file through the shell's COM link object.
#ifndef INSVELDRIX_INSTALL_SHORTCUT_H
#define INSVELDRIX_INSTALL_SHORTCUT_H

#include "WinShell.h"

// Every string is NUL-terminated, in the ANSI code page. target and
// linkFile must not be empty; empty arguments are set as such, an empty
// description, working directory or icon file is left out, and a
// showCommand of 0 keeps the link's default. Returns E_INVALIDARG for a
// rejected argument, the failure of the COM step that stopped, or the
// result of saving the file; COM must be initialised on the calling thread.
HRESULT CreateShortcut(const char* target, const char* arguments,
                       const char* linkFile, const char* description,
                       int showCommand, const char* workingDirectory,
                       const char* iconFile, int iconIndex);

#endif // INSVELDRIX_INSTALL_SHORTCUT_H
