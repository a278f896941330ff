// The shell-link object behind CLSID_ShellLink.
#ifndef INSVELDRIX_PLATFORM_WINE_SHELLLINK_H
#define INSVELDRIX_PLATFORM_WINE_SHELLLINK_H

#include "WinShellPort.h"

// A new, empty link with one reference, or nullptr when memory runs out.
IUnknown* NewShellLink();

#endif // INSVELDRIX_PLATFORM_WINE_SHELLLINK_H
