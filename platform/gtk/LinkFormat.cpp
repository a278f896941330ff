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

const std::uint32_t LINK_INFO_HEADER_SIZE = 0x1C;
const std::uint32_t VOLUME_ID_AND_LOCAL_BASE_PATH = 1;
const std::uint32_t VOLUME_ID_SIZE = 0x11;
const std::uint32_t DRIVE_FIXED = 3;
const std::uint32_t VOLUME_LABEL_OFFSET = 0x10;

const std::size_t MAX_U16 = 0xFFFF;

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

    void Zeros(std::size_t count) { m_out.insert(m_out.end(), count, 0); }

private:
    std::vector<std::uint8_t>& m_out;
};

// The components after the volume ("C:\"), in order.
std::vector<std::string> TargetComponents(const std::string& target)
{
    std::vector<std::string> parts;
    const std::size_t volumeLength = 3;
    std::size_t start = volumeLength;
    while ( start < target.size() )
    {
        std::size_t end = target.find('\\', start);
        if ( end == std::string::npos )
            end = target.size();
        parts.push_back(target.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Name and NUL, padded so that every item keeps an even size.
std::size_t FileItemSize(const std::string& name)
{
    const std::size_t size = FILE_ITEM_HEADER_SIZE + name.size() + 1;
    return size + (size & 1);
}

// The item-ID list's size field: its items and the 2-byte terminator.
std::size_t IdListSize(const std::vector<std::string>& parts)
{
    std::size_t size = sizeof(MY_COMPUTER_ITEM) + VOLUME_ITEM_SIZE + 2;
    for ( const std::string& part : parts )
        size += FileItemSize(part);
    return size;
}

bool Fits(const LinkProperties& link, const std::vector<std::string>& parts)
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

void WriteFileItem(ByteWriter& w, const std::string& name, bool isFile)
{
    const std::size_t size = FileItemSize(name);
    w.U16(static_cast<std::uint16_t>(size));
    w.U8(isFile ? FILE_ITEM_CLASS : DIRECTORY_ITEM_CLASS);
    w.U8(0);
    w.U32(0); // file size
    w.U32(0); // FAT date and time
    w.U16(isFile ? 0 : DIRECTORY_ATTRIBUTE);
    w.Text(name);
    w.Zeros(size - FILE_ITEM_HEADER_SIZE - name.size());
}

void WriteIdList(ByteWriter& w, const LinkProperties& link,
                 const std::vector<std::string>& parts)
{
    w.U16(static_cast<std::uint16_t>(IdListSize(parts)));
    w.Bytes(MY_COMPUTER_ITEM, sizeof(MY_COMPUTER_ITEM));

    w.U16(VOLUME_ITEM_SIZE);
    w.U8(VOLUME_ITEM_CLASS);
    w.Text(link.target.substr(0, 3));
    w.Zeros(VOLUME_ITEM_SIZE - 2 - 1 - 3);

    for ( std::size_t i = 0; i < parts.size(); ++i )
        WriteFileItem(w, parts[i], i + 1 == parts.size());
    w.U16(0);
}

// A fixed drive with serial 0 and an empty label, and the full path; the
// common path suffix is empty.
void WriteLinkInfo(ByteWriter& w, const LinkProperties& link)
{
    const std::uint32_t pathOffset = LINK_INFO_HEADER_SIZE + VOLUME_ID_SIZE;
    const std::uint32_t suffixOffset =
        pathOffset + static_cast<std::uint32_t>(link.target.size()) + 1;
    const std::uint32_t size = suffixOffset + 1;

    w.U32(size);
    w.U32(LINK_INFO_HEADER_SIZE);
    w.U32(VOLUME_ID_AND_LOCAL_BASE_PATH);
    w.U32(LINK_INFO_HEADER_SIZE); // the volume ID follows the header
    w.U32(pathOffset);
    w.U32(0); // no network location
    w.U32(suffixOffset);

    w.U32(VOLUME_ID_SIZE);
    w.U32(DRIVE_FIXED);
    w.U32(0); // serial number
    w.U32(VOLUME_LABEL_OFFSET);
    w.U8(0);  // empty label

    w.Text(link.target);
    w.U8(0);
    w.U8(0); // empty common path suffix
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
    const std::vector<std::string> parts = TargetComponents(link.target);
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
