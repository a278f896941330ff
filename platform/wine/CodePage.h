// Conversions between the host's ANSI code page (UTF-8) and the UTF-16 of
// the shell's wide strings, and the host's file names.
#ifndef INSVELDRIX_PLATFORM_WINE_CODEPAGE_H
#define INSVELDRIX_PLATFORM_WINE_CODEPAGE_H

#include "WinShellPort.h"

#include <wx/string.h>

#include <cstddef>
#include <string>

namespace codepage
{

// File names, environment values and the ANSI code page of this host are
// UTF-8, whatever the locale; bytes that are not UTF-8 pass through
// unchanged (as characters of a private-use range). The toolkit's file
// functions use this conversion too once the toolkit has started.
const wxMBConv& HostConv();

// The host's bytes for a name: "" when it has none, which names no file.
std::string HostName(const wxString& name);

std::u16string ToUtf16(const wxString& text);

// Invalid bytes become U+FFFD, as the ANSI conversion without flags does.
std::u16string AnsiToUtf16(const char* text, std::size_t size);
std::u16string AnsiToUtf16(const char* text);

wxString AnsiToString(const char* text);

// Unpaired surrogates become U+FFFD.
wxString Utf16ToString(const WCHAR* text);

// Sets what GetLastError reports on this thread.
void SetLastError(DWORD error);

} // namespace codepage

#endif // INSVELDRIX_PLATFORM_WINE_CODEPAGE_H
