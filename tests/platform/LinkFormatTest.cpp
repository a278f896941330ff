// The bytes of a link file, checked against the published layout without
// any file in between.
#include "LinkFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{

typedef std::vector<std::uint8_t> Bytes;

const std::size_t HEADER_SIZE = 0x4C;

std::uint32_t U32(const Bytes& b, std::size_t at)
{
    return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16
           | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}

std::uint16_t U16(const Bytes& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8);
}

// A NUL-terminated 8-bit string.
std::string Chars(const Bytes& b, std::size_t at)
{
    return std::string(reinterpret_cast<const char*>(&b.at(at)));
}

// The item of the target's first folder or file: after the header, the
// list's size field, the My Computer item and the volume item.
const std::size_t FIRST_FILE_ITEM = HEADER_SIZE + 2 + 20 + 25;
// Where a folder or file item keeps its 8-bit name.
const std::size_t ITEM_NAME = 14;

Bytes Build(const lnk::LinkProperties& link)
{
    Bytes bytes;
    EXPECT_TRUE(lnk::BuildLinkFile(link, bytes));
    return bytes;
}

// The strings of the StringData part, in file order, as written.
std::vector<std::u16string> Strings(const Bytes& b)
{
    std::size_t at = HEADER_SIZE;
    const std::uint32_t flags = U32(b, 0x14);
    if ( flags & lnk::HasLinkTargetIDList )
        at += 2 + U16(b, at);
    if ( flags & lnk::HasLinkInfo )
        at += U32(b, at);

    std::vector<std::u16string> strings;
    const std::uint32_t stringFlags = lnk::HasName | lnk::HasWorkingDir
                                      | lnk::HasArguments | lnk::HasIconLocation;
    for ( std::uint32_t bit = lnk::HasName; bit <= lnk::HasIconLocation; bit <<= 1 )
    {
        if ( !(flags & stringFlags & bit) )
            continue;
        std::u16string s;
        const std::uint16_t count = U16(b, at);
        for ( std::uint16_t i = 0; i < count; ++i )
            s.push_back(U16(b, at + 2 + 2 * i));
        strings.push_back(s);
        at += 2 + 2 * count;
    }
    EXPECT_EQ(at + 4, b.size()) << "the terminal block ends the file";
    EXPECT_EQ(0u, U32(b, at));
    return strings;
}

// Every byte of a small link, laid out by hand from the format.
TEST(LinkFormat, SmallLinkByteForByte)
{
    lnk::LinkProperties link;
    link.target = u"C:\\a\\bc.exe";
    link.description = std::u16string(1, u'd');

    const Bytes expected = {
        // header
        0x4C, 0, 0, 0,
        0x01, 0x14, 0x02, 0x00, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46,
        0x87, 0, 0, 0,                  // IDList, LinkInfo, name, Unicode
        0, 0, 0, 0,                     // attributes
        0, 0, 0, 0, 0, 0, 0, 0,         // creation time
        0, 0, 0, 0, 0, 0, 0, 0,         // access time
        0, 0, 0, 0, 0, 0, 0, 0,         // write time
        0, 0, 0, 0,                     // file size
        0, 0, 0, 0,                     // icon index
        1, 0, 0, 0,                     // show command
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        // item-ID list: 20 + 25 + 16 + 22 + 2 bytes
        0x55, 0x00,
        0x14, 0x00, 0x1F, 0x50, 0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A,
        0x69, 0x10, 0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D,
        0x19, 0x00, 0x2F, 'C', ':', '\\', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0,
        0x10, 0x00, 0x31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0x00, 'a', 0,
        0x16, 0x00, 0x32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00,
        'b', 'c', '.', 'e', 'x', 'e', 0, 0,
        0x00, 0x00,
        // LinkInfo
        0x3A, 0, 0, 0, 0x1C, 0, 0, 0, 0x01, 0, 0, 0, 0x1C, 0, 0, 0,
        0x2D, 0, 0, 0, 0x00, 0, 0, 0, 0x39, 0, 0, 0,
        0x11, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0,
        'C', ':', '\\', 'a', '\\', 'b', 'c', '.', 'e', 'x', 'e', 0,
        0,
        // description
        0x01, 0x00, 'd', 0x00,
        // terminal block
        0, 0, 0, 0
    };
    EXPECT_EQ(expected, Build(link));
}

// A target that is not plain ASCII: the 8-bit fields in Windows-1252, and
// the UTF-16 forms in LinkInfo and in the item's extension block.
TEST(LinkFormat, TargetWithAccentByteForByte)
{
    lnk::LinkProperties link;
    link.target = u"C:\\\u00e9";
    const Bytes b = Build(link);

    const Bytes idList = {
        // 20 + 25 + 42 + 2 bytes
        0x59, 0x00,
        0x14, 0x00, 0x1F, 0x50, 0xE0, 0x4F, 0xD0, 0x20, 0xEA, 0x3A,
        0x69, 0x10, 0xA2, 0xD8, 0x08, 0x00, 0x2B, 0x30, 0x30, 0x9D,
        0x19, 0x00, 0x2F, 'C', ':', '\\', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
        0, 0, 0, 0, 0, 0, 0, 0, 0,
        0x2A, 0x00, 0x32, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00, 0xE9, 0,
        // extension block 0xBEEF0004, version 3
        0x1A, 0x00, 0x03, 0x00, 0x04, 0x00, 0xEF, 0xBE, 0, 0, 0, 0, 0, 0, 0, 0,
        0x14, 0x00, 0x00, 0x00, 0xE9, 0x00, 0x00, 0x00,
        0x10, 0x00,                     // where the block starts in the item
        0x00, 0x00,
    };
    const Bytes linkInfo = {
        0x47, 0, 0, 0, 0x24, 0, 0, 0, 0x01, 0, 0, 0, 0x24, 0, 0, 0,
        0x35, 0, 0, 0, 0x00, 0, 0, 0, 0x3A, 0, 0, 0,
        0x3B, 0, 0, 0, 0x45, 0, 0, 0,   // the UTF-16 path and suffix
        0x11, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0, 0x10, 0, 0, 0, 0,
        'C', ':', '\\', 0xE9, 0,
        0,
        'C', 0, ':', 0, '\\', 0, 0xE9, 0, 0, 0,
        0, 0,
    };
    Bytes expected(b.begin(), b.begin() + HEADER_SIZE);
    expected.insert(expected.end(), idList.begin(), idList.end());
    expected.insert(expected.end(), linkInfo.begin(), linkInfo.end());
    expected.insert(expected.end(), { 0, 0, 0, 0 });
    EXPECT_EQ(expected, b);
}

// What Windows-1252 lacks reads '?' in the 8-bit fields; plain ASCII names
// need no UTF-16 form.
TEST(LinkFormat, EightBitFieldsOfOtherScripts)
{
    lnk::LinkProperties link;
    link.target = u"C:\\ab\\\u5b89\U0001F4CF\\\u20ac.exe";
    const Bytes b = Build(link);

    std::size_t at = FIRST_FILE_ITEM;
    const struct
    {
        std::string ansi;
        std::u16string longName;
    } items[] = {
        { "ab", u"" },
        { "??", u"\u5b89\U0001F4CF" },
        { "\x80.exe", u"\u20ac.exe" },
    };
    for ( const auto& item : items )
    {
        const std::uint16_t size = U16(b, at);
        EXPECT_EQ(item.ansi, Chars(b, at + ITEM_NAME));
        const std::size_t nameEnd = ITEM_NAME + item.ansi.size() + 1 + (item.ansi.size() + 1) % 2;
        if ( item.longName.empty() )
        {
            EXPECT_EQ(nameEnd, size) << item.ansi;
        }
        else
        {
            EXPECT_EQ(0xBEEF0004u, U32(b, at + nameEnd + 4)) << item.ansi;
            std::u16string longName;
            for ( std::size_t i = at + nameEnd + 20; U16(b, i) != 0; i += 2 )
                longName.push_back(U16(b, i));
            EXPECT_EQ(item.longName, longName);
            EXPECT_EQ(nameEnd, U16(b, at + size - 2)) << item.ansi;
        }
        at += size;
    }

    const std::size_t linkInfo = at + 2;
    EXPECT_EQ(0x24u, U32(b, linkInfo + 4));
    EXPECT_EQ("C:\\ab\\??\\\x80.exe",
              Chars(b, linkInfo + U32(b, linkInfo + 0x10)));
    std::u16string unicodePath;
    for ( std::size_t i = linkInfo + U32(b, linkInfo + 0x1C); U16(b, i) != 0; i += 2 )
        unicodePath.push_back(U16(b, i));
    EXPECT_EQ(link.target, unicodePath);
}

// Each string is written only when it is not empty, in the format's order,
// and its flag says so.
TEST(LinkFormat, StringsThatAreSet)
{
    const std::u16string d = u"Software", w = u"c:\\dir", a = u"/x", i = u"c:\\dir\\p.exe";
    const struct
    {
        std::u16string description, workingDirectory, arguments, iconLocation;
        std::uint32_t flags;
        std::vector<std::u16string> strings;
    } cases[] = {
        { d, w, a, i, 0x80 | 0x04 | 0x10 | 0x20 | 0x40, { d, w, a, i } },
        { u"", u"", u"", u"", 0x80, {} },
        { d, u"", u"", i, 0x80 | 0x04 | 0x40, { d, i } },
        { u"", w, a, u"", 0x80 | 0x10 | 0x20, { w, a } },
    };

    for ( const auto& c : cases )
    {
        lnk::LinkProperties link;
        link.description = c.description;
        link.workingDirectory = c.workingDirectory;
        link.arguments = c.arguments;
        link.iconLocation = c.iconLocation;
        const Bytes b = Build(link);
        EXPECT_EQ(c.flags, U32(b, 0x14));
        EXPECT_EQ(c.strings, Strings(b));
    }
}

TEST(LinkFormat, HeaderNumbers)
{
    const struct
    {
        int iconIndex;
        int showCommand;
    } cases[] = { { 0, 1 }, { 7, 3 }, { -3, 7 } };

    for ( const auto& c : cases )
    {
        lnk::LinkProperties link;
        link.target = u"C:\\x.exe";
        link.iconIndex = c.iconIndex;
        link.showCommand = c.showCommand;
        const Bytes b = Build(link);
        EXPECT_EQ(static_cast<std::uint32_t>(c.iconIndex), U32(b, 0x38));
        EXPECT_EQ(static_cast<std::uint32_t>(c.showCommand), U32(b, 0x3C));
    }
}

// Directories are typed as directories and the last component as a file;
// every item keeps an even size whatever the length of its name.
TEST(LinkFormat, TargetItems)
{
    lnk::LinkProperties link;
    link.target = u"C:\\Program Files\\VELDRIX-103\\VELDRIX-103.exe";
    const Bytes b = Build(link);

    std::size_t at = FIRST_FILE_ITEM;
    const struct
    {
        std::uint8_t itemClass;
        std::uint16_t attributes;
        std::string name;
    } items[] = {
        { 0x31, 0x10, "Program Files" },
        { 0x31, 0x10, "VELDRIX-103" },
        { 0x32, 0x00, "VELDRIX-103.exe" },
    };
    for ( const auto& item : items )
    {
        const std::uint16_t size = U16(b, at);
        EXPECT_EQ(0, size % 2) << item.name;
        EXPECT_EQ(item.itemClass, b.at(at + 2)) << item.name;
        EXPECT_EQ(item.attributes, U16(b, at + 12)) << item.name;
        EXPECT_EQ(item.name, Chars(b, at + ITEM_NAME)) << item.name;
        at += size;
    }
    EXPECT_EQ(0, U16(b, at)) << "the list ends after the file";
    EXPECT_EQ(at + 2 - HEADER_SIZE - 2, U16(b, HEADER_SIZE));
}

TEST(LinkFormat, NoTargetNoTargetParts)
{
    lnk::LinkProperties link;
    link.description = u"d";
    const Bytes b = Build(link);
    EXPECT_EQ(0x80u | 0x04u, U32(b, 0x14));
    EXPECT_EQ(HEADER_SIZE + 4 + 4, b.size());
}

// Characters outside the BMP take two UTF-16 units, and the count says so.
TEST(LinkFormat, CountsUtf16Units)
{
    lnk::LinkProperties link;
    link.description = u"\u00e9\U0001F4CF";
    const Bytes b = Build(link);
    EXPECT_EQ(3, U16(b, HEADER_SIZE));
    EXPECT_EQ((std::vector<std::u16string>{ u"\u00e9\U0001F4CF" }), Strings(b));
}

// The format's sizes are 16 bits wide: what does not fit is refused, and
// nothing is written.
TEST(LinkFormat, SizesAtTheLimit)
{
    lnk::LinkProperties fits;
    fits.arguments = std::u16string(0xFFFF, u'a');
    Bytes bytes;
    EXPECT_TRUE(lnk::BuildLinkFile(fits, bytes));

    lnk::LinkProperties longString;
    longString.arguments = std::u16string(0x10000, u'a');
    lnk::LinkProperties deepTarget;
    deepTarget.target = u"C:";
    for ( int i = 0; i < 4000; ++i )
        deepTarget.target += u"\\ab";

    for ( const lnk::LinkProperties& link : { longString, deepTarget } )
    {
        Bytes untouched = { 1, 2, 3 };
        EXPECT_FALSE(lnk::BuildLinkFile(link, untouched));
        EXPECT_EQ((Bytes{ 1, 2, 3 }), untouched);
    }
}

} // namespace
