// Layout of a shell-link file as Windows, Wine and liblnk read it: the
// header, the target as an item-ID list (Explorer resolves by it) and as
// LinkInfo (Wine and simple readers take the path from there), the
// strings, the terminal block. Little-endian throughout.
#include "LinkFormat.h"

#include <cstddef>

namespace lnk
{

namespace
{

const std::uint8_t LINK_CLSID[16] = {
    0x01, 0x14, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00,
    0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46
};

// The root of every local path: the "My Computer" shell folder.
const std::uint8_t MY_COMPUTER_ITEM[20] = {
    0x14, 0x00, 0x1F, 0x50, 0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A,
    0x69, 0x10, 0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D
};

const std::uint32_t HEADER_SIZE = 0x4C;
const std::size_t VOLUME_ITEM_SIZE = 25;
const std::uint8_t VOLUME_ITEM_CLASS = 0x2F;
const std::size_t FILE_ITEM_HEADER_SIZE = 14;
const std::uint8_t DIRECTORY_ITEM_CLASS = 0x31;
const std::uint8_t FILE_ITEM_CLASS = 0x32;
const std::uint16_t DIRECTORY_ATTRIBUTE = 0x10;

// The extension of a file entry that carries its long name in UTF-16, in
// the form Windows XP writes it.
const std::uint32_t FILE_ENTRY_EXTENSION = 0xBEEF0004;
const std::uint16_t FILE_ENTRY_EXTENSION_VERSION = 3;
const std::uint16_t FILE_ENTRY_EXTENSION_IDENTIFIER = 0x14;
// Everything but the name's UTF-16 units; its terminator is counted.
const std::size_t FILE_ENTRY_EXTENSION_FIXED_SIZE = 24;

const std::uint32_t LINK_INFO_HEADER_SIZE = 0x1C;
// With the offsets of the UTF-16 local base path and common path suffix.
const std::uint32_t LINK_INFO_UNICODE_HEADER_SIZE = 0x24;
const std::uint32_t VOLUME_ID_AND_LOCAL_BASE_PATH = 1;
const std::uint32_t VOLUME_ID_SIZE = 0x11;
const std::uint32_t DRIVE_FIXED = 3;
const std::uint32_t VOLUME_LABEL_OFFSET = 0x10;

const std::size_t MAX_U16 = 0xFFFF;

// Characters 0x80 to 0x9F of Windows-1252; 0 where it has none. The rest of
// the code page's upper half is Latin-1.
const char16_t WINDOWS_1252_HIGH[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178
};

// The byte of c in Windows-1252, or 0 when the code page lacks it.
char Windows1252(char16_t c)
{
    if ( c < 0x80 || (c >= 0xA0 && c <= 0xFF) )
        return static_cast<char>(c);
    for ( std::size_t i = 0; c != 0 && i < sizeof(WINDOWS_1252_HIGH) / sizeof(char16_t); ++i )
    {
        if ( WINDOWS_1252_HIGH[i] == c )
            return static_cast<char>(0x80 + i);
    }
    return 0;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// The 8-bit form of text, with '?' for each character the code page lacks.
std::string AnsiOf(const std::u16string& text)
{
    std::string ansi;
    for ( std::size_t i = 0; i < text.size(); ++i )
    {
        const char byte = Windows1252(text[i]);
        ansi += byte != 0 ? byte : '?';
        if ( IsHighSurrogate(text[i]) && i + 1 < text.size()
             && IsLowSurrogate(text[i + 1]) )
            ++i;
    }
    return ansi;
}

// Plain ASCII reads the same in every code page: no UTF-16 form is needed.
bool IsAscii(const std::u16string& text)
{
    for ( char16_t c : text )
    {
        if ( c >= 0x80 )
            return false;
    }
    return true;
}

class ByteWriter
{
public:
    explicit ByteWriter(std::vector<std::uint8_t>& out) : m_out(out) {}

    void U8(std::uint8_t v) { m_out.push_back(v); }

    void U16(std::uint16_t v)
    {
        U8(static_cast<std::uint8_t>(v));
        U8(static_cast<std::uint8_t>(v >> 8));
    }

    void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }

    void Bytes(const std::uint8_t* data, std::size_t size)
    {
        m_out.insert(m_out.end(), data, data + size);
    }

    void Text(const std::string& s)
    {
        m_out.insert(m_out.end(), s.begin(), s.end());
    }

    // UTF-16 units and the terminator.
    void WideText(const std::u16string& s)
    {
        for ( char16_t c : s )
            U16(c);
        U16(0);
    }

    void Zeros(std::size_t count) { m_out.insert(m_out.end(), count, 0); }

private:
    std::vector<std::uint8_t>& m_out;
};

// The components after the volume ("C:\"), in order.
std::vector<std::u16string> TargetComponents(const std::u16string& target)
{
    std::vector<std::u16string> parts;
    const std::size_t volumeLength = 3;
    std::size_t start = volumeLength;
    while ( start < target.size() )
    {
        std::size_t end = target.find(u'\\', start);
        if ( end == std::u16string::npos )
            end = target.size();
        parts.push_back(target.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The 8-bit name and NUL, padded so that every item keeps an even size.
std::size_t FileItemNameEnd(const std::u16string& name)
{
    const std::size_t size = FILE_ITEM_HEADER_SIZE + AnsiOf(name).size() + 1;
    return size + (size & 1);
}

std::size_t FileEntryExtensionSize(const std::u16string& name)
{
    return FILE_ENTRY_EXTENSION_FIXED_SIZE + 2 * name.size();
}

// A name that is not plain ASCII is followed by its UTF-16 form.
std::size_t FileItemSize(const std::u16string& name)
{
    return FileItemNameEnd(name)
           + (IsAscii(name) ? 0 : FileEntryExtensionSize(name));
}

// The item-ID list's size field: its items and the 2-byte terminator.
std::size_t IdListSize(const std::vector<std::u16string>& parts)
{
    std::size_t size = sizeof(MY_COMPUTER_ITEM) + VOLUME_ITEM_SIZE + 2;
    for ( const std::u16string& part : parts )
        size += FileItemSize(part);
    return size;
}

bool Fits(const LinkProperties& link, const std::vector<std::u16string>& parts)
{
    if ( !link.target.empty() && IdListSize(parts) > MAX_U16 )
        return false;
    for ( const std::u16string* s : { &link.description, &link.workingDirectory,
                                      &link.arguments, &link.iconLocation } )
    {
        if ( s->size() > MAX_U16 )
            return false;
    }
    return true;
}

std::uint32_t Flags(const LinkProperties& link)
{
    std::uint32_t flags = IsUnicode;
    if ( !link.target.empty() )
        flags |= HasLinkTargetIDList | HasLinkInfo;
    if ( !link.description.empty() )
        flags |= HasName;
    if ( !link.workingDirectory.empty() )
        flags |= HasWorkingDir;
    if ( !link.arguments.empty() )
        flags |= HasArguments;
    if ( !link.iconLocation.empty() )
        flags |= HasIconLocation;
    return flags;
}

void WriteHeader(ByteWriter& w, const LinkProperties& link)
{
    w.U32(HEADER_SIZE);
    w.Bytes(LINK_CLSID, sizeof(LINK_CLSID));
    w.U32(Flags(link));
    w.U32(0);       // file attributes: unknown
    w.Zeros(3 * 8); // creation, access and write times: not set
    w.U32(0);       // file size: unknown
    w.U32(static_cast<std::uint32_t>(link.iconIndex));
    w.U32(static_cast<std::uint32_t>(link.showCommand));
    w.U16(0);       // hot key
    w.Zeros(2 + 4 + 4);
}

void WriteFileItem(ByteWriter& w, const std::u16string& name, bool isFile)
{
    const std::string ansi = AnsiOf(name);
    const std::size_t nameEnd = FileItemNameEnd(name);
    w.U16(static_cast<std::uint16_t>(FileItemSize(name)));
    w.U8(isFile ? FILE_ITEM_CLASS : DIRECTORY_ITEM_CLASS);
    w.U8(0);
    w.U32(0); // file size
    w.U32(0); // FAT date and time
    w.U16(isFile ? 0 : DIRECTORY_ATTRIBUTE);
    w.Text(ansi);
    w.Zeros(nameEnd - FILE_ITEM_HEADER_SIZE - ansi.size());
    if ( IsAscii(name) )
        return;

    w.U16(static_cast<std::uint16_t>(FileEntryExtensionSize(name)));
    w.U16(FILE_ENTRY_EXTENSION_VERSION);
    w.U32(FILE_ENTRY_EXTENSION);
    w.U32(0); // creation date and time
    w.U32(0); // last access date and time
    w.U16(FILE_ENTRY_EXTENSION_IDENTIFIER);
    w.U16(0); // no localised name
    w.WideText(name);
    w.U16(static_cast<std::uint16_t>(nameEnd)); // where the extension starts
}

void WriteIdList(ByteWriter& w, const LinkProperties& link,
                 const std::vector<std::u16string>& parts)
{
    w.U16(static_cast<std::uint16_t>(IdListSize(parts)));
    w.Bytes(MY_COMPUTER_ITEM, sizeof(MY_COMPUTER_ITEM));

    w.U16(VOLUME_ITEM_SIZE);
    w.U8(VOLUME_ITEM_CLASS);
    w.Text(AnsiOf(link.target.substr(0, 3)));
    w.Zeros(VOLUME_ITEM_SIZE - 2 - 1 - 3);

    for ( std::size_t i = 0; i < parts.size(); ++i )
        WriteFileItem(w, parts[i], i + 1 == parts.size());
    w.U16(0);
}

// A fixed drive with serial 0 and an empty label, and the full path; the
// common path suffix is empty. A path that is not plain ASCII comes in
// UTF-16 as well.
void WriteLinkInfo(ByteWriter& w, const LinkProperties& link)
{
    const std::string ansi = AnsiOf(link.target);
    const bool unicode = !IsAscii(link.target);
    const std::uint32_t headerSize =
        unicode ? LINK_INFO_UNICODE_HEADER_SIZE : LINK_INFO_HEADER_SIZE;
    const std::uint32_t pathOffset = headerSize + VOLUME_ID_SIZE;
    const std::uint32_t suffixOffset =
        pathOffset + static_cast<std::uint32_t>(ansi.size()) + 1;
    const std::uint32_t unicodePathOffset = suffixOffset + 1;
    const std::uint32_t unicodeSuffixOffset =
        unicodePathOffset + 2 * static_cast<std::uint32_t>(link.target.size() + 1);
    const std::uint32_t size = unicode ? unicodeSuffixOffset + 2 : suffixOffset + 1;

    w.U32(size);
    w.U32(headerSize);
    w.U32(VOLUME_ID_AND_LOCAL_BASE_PATH);
    w.U32(headerSize); // the volume ID follows the header
    w.U32(pathOffset);
    w.U32(0); // no network location
    w.U32(suffixOffset);
    if ( unicode )
    {
        w.U32(unicodePathOffset);
        w.U32(unicodeSuffixOffset);
    }

    w.U32(VOLUME_ID_SIZE);
    w.U32(DRIVE_FIXED);
    w.U32(0); // serial number
    w.U32(VOLUME_LABEL_OFFSET);
    w.U8(0);  // empty label

    w.Text(ansi);
    w.U8(0);
    w.U8(0); // empty common path suffix
    if ( unicode )
    {
        w.WideText(link.target);
        w.WideText(std::u16string());
    }
}

// An empty string is left out rather than written with a count of 0: a
// reader reads a missing string as empty, while liblnk and exiftool give up
// on a zero-length one.
void WriteString(ByteWriter& w, const std::u16string& s)
{
    if ( s.empty() )
        return;
    w.U16(static_cast<std::uint16_t>(s.size()));
    for ( char16_t c : s )
        w.U16(c);
}

} // namespace

bool BuildLinkFile(const LinkProperties& link, std::vector<std::uint8_t>& bytes)
{
    const std::vector<std::u16string> parts = TargetComponents(link.target);
    if ( !Fits(link, parts) )
        return false;

    std::vector<std::uint8_t> out;
    ByteWriter w(out);
    WriteHeader(w, link);
    if ( !link.target.empty() )
    {
        WriteIdList(w, link, parts);
        WriteLinkInfo(w, link);
    }
    WriteString(w, link.description);
    WriteString(w, link.workingDirectory);
    WriteString(w, link.arguments);
    WriteString(w, link.iconLocation);
    w.U32(0); // terminal block

    bytes.swap(out);
    return true;
}

} // namespace lnk
