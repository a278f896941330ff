// Conversions between the host's ANSI code page (UTF-8) and the UTF-16 of
// the shell's wide strings.
#ifndef INSVELDRIX_PLATFORM_GTK_CODEPAGE_H
#define INSVELDRIX_PLATFORM_GTK_CODEPAGE_H

#include "WinShellPort.h"

#include <wx/string.h>

#include <cstddef>
#include <string>

namespace codepage
{

// Invalid bytes become U+FFFD, as the ANSI conversion without flags does.
std::u16string AnsiToUtf16(const char* text, std::size_t size);
std::u16string AnsiToUtf16(const char* text);

wxString AnsiToString(const char* text);

// Unpaired surrogates become U+FFFD.
wxString Utf16ToString(const WCHAR* text);

// Sets what GetLastError reports on this thread.
void SetLastError(DWORD error);

} // namespace codepage

#endif // INSVELDRIX_PLATFORM_GTK_CODEPAGE_H
