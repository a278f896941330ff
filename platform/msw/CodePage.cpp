// Text in the system's ANSI code page, checked: a name the code page cannot
// hold is refused, rather than turned into '?' or into nothing.
#include "WinShell.h"

#include <string>

bool ToAnsi(const wxString& text, std::string& ansi)
{
    const std::wstring wide = text.ToStdWstring();
    if ( wide.empty() )
    {
        ansi.clear();
        return true;
    }

    // UTF-8 as the ANSI code page holds every well-formed text; it reports
    // ill-formed text itself and takes no default character.
    const bool utf8 = GetACP() == CP_UTF8;
    const UINT codePage = utf8 ? CP_UTF8 : CP_ACP;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL usedDefault = FALSE;
    BOOL* const usedDefaultOut = utf8 ? nullptr : &usedDefault;
    const int wideCount = static_cast<int>(wide.size());

    const int size = WideCharToMultiByte(codePage, flags, wide.data(), wideCount,
                                         nullptr, 0, nullptr, usedDefaultOut);
    if ( size <= 0 || usedDefault )
        return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if ( WideCharToMultiByte(codePage, flags, wide.data(), wideCount, &bytes[0],
                             size, nullptr, usedDefaultOut) != size
         || usedDefault )
        return false;
    ansi.swap(bytes);
    return true;
}

wxString FromAnsi(const char* ansi)
{
    const int size = MultiByteToWideChar(CP_ACP, 0, ansi, -1, nullptr, 0);
    if ( size <= 0 )
        return wxString();
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi, -1, &wide[0], size);
    wide.resize(static_cast<std::size_t>(size) - 1);
    return wxString(wide);
}
