// The ANSI code page of this host is UTF-8; the shell's wide strings are
// UTF-16.
#include "CodePage.h"
#include "WinShell.h"

#include <wx/module.h>

#include <cstring>

namespace
{

thread_local DWORD t_lastError = 0;

const char32_t REPLACEMENT = 0xFFFD;

// Length of the sequence that lead starts, 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead)
{
    if ( lead < 0x80 )
        return 1;
    if ( lead >= 0xC2 && lead <= 0xDF )
        return 2;
    if ( lead >= 0xE0 && lead <= 0xEF )
        return 3;
    if ( lead >= 0xF0 && lead <= 0xF4 )
        return 4;
    return 0;
}

// Decodes one well-formed sequence at text[i]; REPLACEMENT and a length of
// one byte when it is not well formed.
char32_t DecodeOne(const unsigned char* text, std::size_t size, std::size_t& i)
{
    const std::size_t length = SequenceLength(text[i]);
    if ( length == 0 || i + length > size )
    {
        ++i;
        return REPLACEMENT;
    }
    if ( length == 1 )
        return text[i++];

    char32_t c = text[i] & (0xFF >> (length + 1));
    for ( std::size_t k = 1; k < length; ++k )
    {
        if ( (text[i + k] & 0xC0) != 0x80 )
        {
            ++i;
            return REPLACEMENT;
        }
        c = (c << 6) | (text[i + k] & 0x3F);
    }

    static const char32_t smallest[] = { 0, 0, 0x80, 0x800, 0x10000 };
    if ( c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) )
    {
        ++i;
        return REPLACEMENT;
    }
    i += length;
    return c;
}

void AppendUtf16(std::u16string& out, char32_t c)
{
    if ( c < 0x10000 )
    {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Once the toolkit has chosen its conversion of file names (the locale's),
// the toolkit's file functions take this host's instead, so that they and
// the stand-ins name the same files.
class HostNamesModule : public wxModule
{
public:
    bool OnInit() override
    {
        m_saved = wxConvFileName;
        wxConvFileName = const_cast<wxMBConv*>(&codepage::HostConv());
        return true;
    }

    void OnExit() override
    {
        wxConvFileName = m_saved;
    }

private:
    wxMBConv* m_saved = nullptr;

    wxDECLARE_DYNAMIC_CLASS(HostNamesModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(HostNamesModule, wxModule);

} // namespace

namespace codepage
{

const wxMBConv& HostConv()
{
    static const wxMBConvUTF8 conv(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
    return conv;
}

std::string HostName(const wxString& name)
{
    std::string bytes;
    ToAnsi(name, bytes);
    return bytes;
}

std::u16string ToUtf16(const wxString& text)
{
    std::u16string out;
    for ( wxUniChar c : text )
        AppendUtf16(out, c.GetValue());
    return out;
}

std::u16string AnsiToUtf16(const char* text, std::size_t size)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(text);
    std::u16string out;
    for ( std::size_t i = 0; i < size; )
        AppendUtf16(out, DecodeOne(bytes, size, i));
    return out;
}

std::u16string AnsiToUtf16(const char* text)
{
    return AnsiToUtf16(text, std::strlen(text));
}

wxString AnsiToString(const char* text)
{
    return Utf16ToString(AnsiToUtf16(text).c_str());
}

wxString Utf16ToString(const WCHAR* text)
{
    std::wstring out;
    for ( std::size_t i = 0; text[i] != 0; ++i )
    {
        char32_t c = text[i];
        if ( IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]) )
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        else if ( IsHighSurrogate(text[i]) || IsLowSurrogate(text[i]) )
        {
            c = REPLACEMENT;
        }
        out.push_back(static_cast<wchar_t>(c));
    }
    return wxString(out);
}

void SetLastError(DWORD error)
{
    t_lastError = error;
}

} // namespace codepage

bool ToAnsi(const wxString& text, std::string& ansi)
{
    const wxScopedCharBuffer bytes = text.mb_str(codepage::HostConv());
    if ( bytes.length() == 0 && !text.empty() )
        return false;
    ansi.assign(bytes.data(), bytes.length());
    return true;
}

wxString FromAnsi(const char* ansi)
{
    return wxString(ansi, codepage::HostConv());
}

DWORD GetLastError()
{
    return t_lastError;
}

int MultiByteToWideChar(UINT codePage, DWORD flags, const char* multiByte,
                        int multiByteCount, WCHAR* wide, int wideCount)
{
    if ( codePage != CP_ACP || flags != 0 || multiByte == nullptr
         || multiByteCount == 0 || multiByteCount < -1 || wideCount < 0
         || (wideCount > 0 && wide == nullptr) )
    {
        codepage::SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }

    // -1: up to and with the terminator.
    const std::size_t size = multiByteCount == -1
                             ? std::strlen(multiByte) + 1
                             : static_cast<std::size_t>(multiByteCount);
    const std::u16string converted = codepage::AnsiToUtf16(multiByte, size);
    const int needed = static_cast<int>(converted.size());
    if ( wideCount == 0 )
        return needed;
    if ( needed > wideCount )
    {
        codepage::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(wide, converted.data(), converted.size() * sizeof(WCHAR));
    return needed;
}
