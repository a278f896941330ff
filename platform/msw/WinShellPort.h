// On Windows the installer calls the platform's own shell, COM, code-page
// and runtime functions.
#ifndef INSVELDRIX_PLATFORM_MSW_WINSHELLPORT_H
#define INSVELDRIX_PLATFORM_MSW_WINSHELLPORT_H

// windows.h would otherwise define min and max as macros.
#ifndef NOMINMAX
#define NOMINMAX
#endif

#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <direct.h>

// Takes back the A/W macros of windows.h that clash with the toolkit's
// method names.
#include <wx/msw/winundef.h>

#endif // INSVELDRIX_PLATFORM_MSW_WINSHELLPORT_H
