// The built-in pictures as the program reads them, and the files that go
// into the Windows executable's resources and the desktop entry.
#include "FileBytes.h"
#include "Images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{

std::string ReadAsset(const std::string& name)
{
    return ReadWholeFile(std::string(INSVELDRIX_ASSETS_DIR) + "/" + name);
}

// ---------------------------------------------------------------------------
// XPM images

struct XpmCase
{
    const char* name;
    const char* const* xpm;
    int width, height, colours, charsPerPixel;
    bool greysOnly;
};

void PrintTo(const XpmCase& c, std::ostream* os)
{
    *os << c.name;
}

class XpmTest : public testing::TestWithParam<XpmCase>
{
protected:
    // Reads the header first: the rows behind it are only safe to read
    // once it promises no more of them than the image has.
    void SetUp() override
    {
        const XpmCase& c = GetParam();
        int values[4] = { 0, 0, 0, 0 };
        ASSERT_EQ(std::sscanf(c.xpm[0], "%d %d %d %d", &values[0], &values[1], &values[2],
                              &values[3]), 4) << c.xpm[0];
        ASSERT_EQ(values[0], c.width);
        ASSERT_EQ(values[1], c.height);
        ASSERT_EQ(values[2], c.colours);
        ASSERT_EQ(values[3], c.charsPerPixel);
    }

    std::string Key(const char* line) const
    {
        return std::string(line, GetParam().charsPerPixel);
    }

    const char* ColourLine(int i) const { return GetParam().xpm[1 + i]; }
    const char* PixelRow(int y) const { return GetParam().xpm[1 + GetParam().colours + y]; }
};

TEST_P(XpmTest, ColoursAreDistinctOpaqueRgbValues)
{
    std::set<std::string> keys;
    std::set<unsigned> values;
    for ( int i = 0; i < GetParam().colours; ++i )
    {
        const std::string line = ColourLine(i);
        SCOPED_TRACE(line);
        // "<key> c #rrggbb": a transparent "None" entry cannot take this form.
        ASSERT_EQ(line.size(), size_t(GetParam().charsPerPixel) + 10);
        ASSERT_EQ(line.substr(GetParam().charsPerPixel, 4), " c #");
        const std::string hex = line.substr(GetParam().charsPerPixel + 4);
        ASSERT_EQ(hex.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos);
        const unsigned rgb = unsigned(std::stoul(hex, nullptr, 16));
        EXPECT_TRUE(keys.insert(Key(line.c_str())).second) << "key used twice";
        EXPECT_TRUE(values.insert(rgb).second) << "colour given twice";
        if ( GetParam().greysOnly )
        {
            EXPECT_TRUE((rgb >> 16) == (rgb & 0xff) && ((rgb >> 8) & 0xff) == (rgb & 0xff));
        }
    }
}

TEST_P(XpmTest, RowsHaveTheWidthAndUseEveryDeclaredColour)
{
    std::map<std::string, long> uses;
    for ( int i = 0; i < GetParam().colours; ++i )
        uses[Key(ColourLine(i))] = 0;
    const size_t cpp = size_t(GetParam().charsPerPixel);
    for ( int y = 0; y < GetParam().height; ++y )
    {
        const std::string row = PixelRow(y);
        ASSERT_EQ(row.size(), GetParam().width * cpp) << "row " << y;
        for ( size_t x = 0; x < row.size(); x += cpp )
        {
            const auto it = uses.find(row.substr(x, cpp));
            ASSERT_NE(it, uses.end()) << "undeclared key in row " << y;
            ++it->second;
        }
    }
    for ( const auto& entry : uses )
        EXPECT_GT(entry.second, 0) << "colour '" << entry.first << "' is never used";
}

INSTANTIATE_TEST_SUITE_P(
    Images, XpmTest,
    testing::Values(
        XpmCase{ "FrameIcon", FrameIconXpm, 16, 16, 8, 1, true },
        XpmCase{ "Photo", PhotoXpm, 108, 300, 256, 2, false }),
    [](const testing::TestParamInfo<XpmCase>& info) { return std::string(info.param.name); });

TEST(FrameIconTest, HeaderRowIsSpelledExactly)
{
    EXPECT_STREQ(FrameIconXpm[0], "    16    16        8            1");
}

// ---------------------------------------------------------------------------
// Application icon: ICONDIR, one ICONDIRENTRY, then the image.

const size_t IconImageOffset = 22;
const size_t IconPixelsOffset = IconImageOffset + 40;
const size_t IconMaskOffset = IconPixelsOffset + 32 * 32 * 4;
const size_t IconFileSize = IconMaskOffset + 32 * 4;

class IconTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_ico = ReadAsset("insVELDRIX.ico");
        ASSERT_EQ(m_ico.size(), IconFileSize);
    }

    uint32_t Field(size_t offset, int bytes) const
    {
        uint32_t value = 0;
        for ( int i = bytes - 1; i >= 0; --i )
            value = value << 8 | uint8_t(m_ico[offset + i]);
        return value;
    }

    // x, y from the top-left corner; the file keeps the bottom row first.
    const uint8_t* Pixel(int x, int y) const
    {
        return reinterpret_cast<const uint8_t*>(m_ico.data()) + IconPixelsOffset
             + size_t(31 - y) * 128 + size_t(x) * 4;
    }

    static bool InCorner(int x, int y)
    {
        return (x < 6 || x >= 26) && (y < 6 || y >= 26);
    }

    std::string m_ico;
};

TEST_F(IconTest, HeadersDescribeOne32BitImage)
{
    struct Row
    {
        size_t offset;
        int bytes;
        uint32_t value;
        const char* what;
    };
    const Row rows[] = {
        { 0, 2, 0, "directory: reserved" },
        { 2, 2, 1, "directory: type icon" },
        { 4, 2, 1, "directory: image count" },
        { 6, 1, 32, "entry: width" },
        { 7, 1, 32, "entry: height" },
        { 8, 1, 0, "entry: colour count" },
        { 9, 1, 0, "entry: reserved" },
        { 10, 2, 1, "entry: planes" },
        { 12, 2, 32, "entry: bits per pixel" },
        { 14, 4, 4264, "entry: image bytes" },
        { 18, 4, uint32_t(IconImageOffset), "entry: image offset" },
        { 22, 4, 40, "bitmap: header size" },
        { 26, 4, 32, "bitmap: width" },
        { 30, 4, 64, "bitmap: height of colour image and mask" },
        { 34, 2, 1, "bitmap: planes" },
        { 36, 2, 32, "bitmap: bits per pixel" },
        { 38, 4, 0, "bitmap: compression" },
        { 42, 4, 4224, "bitmap: image size" },
        { 46, 4, 0, "bitmap: horizontal resolution" },
        { 50, 4, 0, "bitmap: vertical resolution" },
        { 54, 4, 0, "bitmap: colours used" },
        { 58, 4, 0, "bitmap: important colours" },
    };
    for ( const Row& row : rows )
        EXPECT_EQ(Field(row.offset, row.bytes), row.value) << row.what;
}

TEST_F(IconTest, MaskIsEmptyAndPixelsAreGrey)
{
    EXPECT_EQ(m_ico.substr(IconMaskOffset), std::string(128, '\0'));
    for ( int y = 0; y < 32; ++y )
        for ( int x = 0; x < 32; ++x )
        {
            const uint8_t* p = Pixel(x, y);
            EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << "pixel " << x << "," << y;
        }
}

TEST_F(IconTest, OpaqueButForTheRoundedCorners)
{
    for ( int y = 0; y < 32; ++y )
        for ( int x = 0; x < 32; ++x )
        {
            if ( !InCorner(x, y) )
            {
                EXPECT_EQ(Pixel(x, y)[3], 255) << "pixel " << x << "," << y;
            }
        }

    for ( int cx : { 0, 26 } )
        for ( int cy : { 0, 26 } )
        {
            SCOPED_TRACE(testing::Message() << "corner at " << cx << "," << cy);
            const int outerX = cx == 0 ? 0 : 31, outerY = cy == 0 ? 0 : 31;
            EXPECT_LT(Pixel(outerX, outerY)[3], 64);
            bool fades = false;
            for ( int y = cy; y < cy + 6; ++y )
                for ( int x = cx; x < cx + 6; ++x )
                    fades = fades || (Pixel(x, y)[3] > 0 && Pixel(x, y)[3] < 255);
            EXPECT_TRUE(fades) << "the corner is cut, not faded";
        }
}

// The lettering, the darkest grey inside the border, belongs to the upper
// half: this fails when the rows are stored top first.
TEST_F(IconTest, LetteringIsInTheUpperHalf)
{
    int darkest = 255;
    for ( int y = 3; y < 29; ++y )
        for ( int x = 3; x < 29; ++x )
            darkest = std::min<int>(darkest, Pixel(x, y)[0]);
    int upper = 0, lower = 0;
    for ( int y = 3; y < 29; ++y )
        for ( int x = 3; x < 29; ++x )
            if ( Pixel(x, y)[0] == darkest )
                ++(y < 16 ? upper : lower);
    EXPECT_GT(upper, 20);
    EXPECT_EQ(lower, 0);
}

TEST(IconPngTest, Is32By32Rgba)
{
    const std::string png = ReadAsset("insVELDRIX.png");
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // width, height, bit depth 8, colour type 6 (RGBA)
    EXPECT_EQ(png.substr(16, 10), std::string("\0\0\0\x20\0\0\0\x20\x08\x06", 10));
}

// ---------------------------------------------------------------------------
// Application manifest

class ManifestTest : public testing::Test
{
protected:
    void SetUp() override { m_text = ReadAsset("insVELDRIX.manifest"); }

    // The opening tag reached by finding each of path's tag starts in turn.
    std::string Element(const std::vector<std::string>& path) const
    {
        size_t at = 0;
        for ( const std::string& start : path )
        {
            at = m_text.find(start, at);
            if ( at == std::string::npos )
                return "";
        }
        return m_text.substr(at, m_text.find('>', at) - at);
    }

    static std::string Attribute(const std::string& element, const std::string& name)
    {
        const std::string marker = name + "=\"";
        for ( size_t at = element.find(marker); at != std::string::npos;
              at = element.find(marker, at + 1) )
        {
            if ( at > 0 && std::isspace(static_cast<unsigned char>(element[at - 1])) )
            {
                const size_t begin = at + marker.size();
                return element.substr(begin, element.find('"', begin) - begin);
            }
        }
        return "<missing>";
    }

    std::string m_text;
};

TEST_F(ManifestTest, Is670BytesWithCrLfLinesAndNoBom)
{
    EXPECT_EQ(m_text.size(), 670u);
    EXPECT_EQ(m_text.compare(0, 6, "<?xml "), 0) << "starts with a byte order mark or blank";
    for ( size_t i = 0; i < m_text.size(); ++i )
    {
        if ( m_text[i] == '\n' )
        {
            EXPECT_TRUE(i > 0 && m_text[i - 1] == '\r') << "bare line feed at " << i;
        }
        if ( m_text[i] == '\r' )
        {
            EXPECT_TRUE(i + 1 < m_text.size() && m_text[i + 1] == '\n') << "bare return at " << i;
        }
    }
    EXPECT_EQ(m_text.substr(m_text.size() - 2), "\r\n");
}

TEST_F(ManifestTest, ElementsCarryTheirValues)
{
    struct Row
    {
        std::vector<std::string> path;
        const char* attribute;
        const char* value;
    };
    const std::vector<std::string> declaration = { "<?xml" };
    const std::vector<std::string> assembly = { "<assembly " };
    const std::vector<std::string> identity = { "<assembly ", "<assemblyIdentity" };
    const std::vector<std::string> controls = { "<dependency", "<dependentAssembly",
                                                "<assemblyIdentity" };
    const Row rows[] = {
        { declaration, "version", "1.0" },
        { declaration, "encoding", "UTF-8" },
        { declaration, "standalone", "yes" },
        { assembly, "xmlns", "urn:schemas-microsoft-com:asm.v1" },
        { assembly, "manifestVersion", "1.0" },
        { identity, "name", "insVELDRIX" },
        { identity, "processorArchitecture", "x86" },
        { identity, "version", "1.0.0.0" },
        { identity, "type", "win32" },
        { controls, "type", "win32" },
        { controls, "name", "Microsoft.Windows.Common-Controls" },
        { controls, "version", "6.0.0.0" },
        { controls, "processorArchitecture", "x86" },
        { controls, "publicKeyToken", "6595b64144ccf1df" },
        { controls, "language", "*" },
    };
    for ( const Row& row : rows )
        EXPECT_EQ(Attribute(Element(row.path), row.attribute), row.value)
            << row.path.back() << " " << row.attribute;

    EXPECT_NE(m_text.find("<description>insVELDRIX</description>"), std::string::npos);
}

} // anonymous namespace
