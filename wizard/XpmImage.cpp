#include "XpmImage.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{

// A colour as 0xrrggbb, or NO_COLOUR for a key the data does not define.
const long NO_COLOUR = -1;

// The table index of the key at the start of text, perPixel characters long.
std::size_t KeyIndex(const char* text, int perPixel)
{
    std::size_t index = 0;
    for ( int i = 0; i < perPixel; ++i )
        index = index << 8 | static_cast<unsigned char>(text[i]);
    return index;
}

int HexDigit(char c)
{
    if ( c >= '0' && c <= '9' )
        return c - '0';
    if ( c >= 'a' && c <= 'f' )
        return c - 'a' + 10;
    if ( c >= 'A' && c <= 'F' )
        return c - 'A' + 10;
    return -1;
}

// The colour of a colour line's definition, which must read exactly
// " c #rrggbb"; NO_COLOUR for any other.
long ParseColour(const char* definition)
{
    if ( std::strncmp(definition, " c #", 4) != 0 || std::strlen(definition) != 10 )
        return NO_COLOUR;
    long colour = 0;
    for ( const char* c = definition + 4; *c != '\0'; ++c )
    {
        const int digit = HexDigit(*c);
        if ( digit < 0 )
            return NO_COLOUR;
        colour = colour << 4 | digit;
    }
    return colour;
}

// The image, or an invalid one when the data is not of the simple kind.
wxImage ReadSimpleXpm(const char* const* xpm)
{
    int width, height, colours, perPixel;
    char rest;
    if ( std::sscanf(xpm[0], "%d %d %d %d %c", &width, &height, &colours,
                     &perPixel, &rest) != 4
         || width <= 0 || height <= 0 || colours <= 0
         || perPixel < 1 || perPixel > 2 )
        return wxImage();

    std::vector<long> table(std::size_t(1) << (8 * perPixel), NO_COLOUR);
    for ( int i = 1; i <= colours; ++i )
    {
        if ( std::strlen(xpm[i]) < static_cast<std::size_t>(perPixel) )
            return wxImage();
        const long colour = ParseColour(xpm[i] + perPixel);
        if ( colour == NO_COLOUR )
            return wxImage();
        table[KeyIndex(xpm[i], perPixel)] = colour;
    }

    wxImage image(width, height, false);
    unsigned char* out = image.GetData();
    for ( int y = 0; y < height; ++y )
    {
        const char* row = xpm[1 + colours + y];
        if ( std::strlen(row) != static_cast<std::size_t>(width) * perPixel )
            return wxImage();
        for ( int x = 0; x < width; ++x, row += perPixel )
        {
            const long colour = table[KeyIndex(row, perPixel)];
            if ( colour == NO_COLOUR )
                return wxImage();
            *out++ = static_cast<unsigned char>(colour >> 16);
            *out++ = static_cast<unsigned char>(colour >> 8);
            *out++ = static_cast<unsigned char>(colour);
        }
    }
    return image;
}

} // namespace

wxImage ImageFromXpm(const char* const* xpm)
{
    const wxImage image = ReadSimpleXpm(xpm);
    return image.IsOk() ? image : wxImage(xpm);
}
