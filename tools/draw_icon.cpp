// Draws the program's 32 x 32 icon in greys: a white square with a dark
// border and rounded corners, the word "VDX" across its upper half, and
// below it a slightly tilted line with a ring hanging from its middle.
// Writes it as a Windows icon file (one 32-bit image with an empty AND
// mask) and as an RGBA PNG for the desktop entry.
//
// Usage: insveldrix_draw_icon <output.ico> <output.png>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

const int IconSize = 32;
const int Supersample = 8;
const double CornerRadius = 5.0;
const double BorderWidth = 2.0;

const int Ink = 0x40;         // lettering
const int LineGrey = 0x50;    // the line and the ring
const int BorderGrey = 0x30;

struct Pixel
{
    uint8_t grey;
    uint8_t alpha;
};

typedef std::vector<Pixel> Picture;   // rows top first

// ---------------------------------------------------------------------------
// Shapes, in pixel coordinates with (0, 0) at the top-left corner.

struct Point
{
    double x, y;
};

double RoundedSquareDistance(Point p)
{
    const double half = IconSize / 2.0;
    const double qx = std::fabs(p.x - half) - half + CornerRadius;
    const double qy = std::fabs(p.y - half) - half + CornerRadius;
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - CornerRadius;
}

double SegmentDistance(Point p, Point a, Point b)
{
    const double abx = b.x - a.x, aby = b.y - a.y;
    double t = ((p.x - a.x) * abx + (p.y - a.y) * aby) / (abx * abx + aby * aby);
    t = std::min(1.0, std::max(0.0, t));
    return std::hypot(p.x - a.x - t * abx, p.y - a.y - t * aby);
}

// 5 x 7 capitals, one string per row.
const char* const GlyphV[7] = { "X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.." };
const char* const GlyphD[7] = { "XXXX.", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXX." };
const char* const GlyphX[7] = { "X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X" };

const char* const* const Word[] = { GlyphV, GlyphD, GlyphX };
const int WordLeft = 7;
const int WordTop = 5;

bool InWord(Point p)
{
    const int x = int(std::floor(p.x)) - WordLeft;
    const int y = int(std::floor(p.y)) - WordTop;
    if ( x < 0 || y < 0 || y >= 7 || x >= 17 || x % 6 == 5 )
        return false;
    return Word[x / 6][y][x % 6] == 'X';
}

// The line runs from lower left to upper right; the ring hangs on a short
// link from its middle.
const Point LineStart = { 4.5, 19.6 };
const Point LineEnd = { 27.5, 16.4 };
const Point LineMiddle = { 16.0, 18.0 };
const Point RingCentre = { 16.0, 24.4 };
const double RingRadius = 3.1;

bool OnLineOrRing(Point p)
{
    if ( SegmentDistance(p, LineStart, LineEnd) < 1.0 )
        return true;
    if ( SegmentDistance(p, LineMiddle, { RingCentre.x, RingCentre.y - RingRadius }) < 0.55 )
        return true;
    return std::fabs(std::hypot(p.x - RingCentre.x, p.y - RingCentre.y) - RingRadius) < 0.7;
}

// The grey at one sample point inside the square.
double SampleGrey(Point p)
{
    if ( RoundedSquareDistance(p) > -BorderWidth )
        return BorderGrey;
    if ( InWord(p) )
        return Ink;
    if ( OnLineOrRing(p) )
        return LineGrey;
    return 255;
}

// Alpha is the share of samples inside the rounded square; the grey is the
// average of those samples only, as the icon's alpha is not premultiplied.
Pixel DrawPixel(int x, int y)
{
    int inside = 0;
    double sum = 0;
    for ( int sy = 0; sy < Supersample; ++sy )
        for ( int sx = 0; sx < Supersample; ++sx )
        {
            const Point p = { x + (sx + 0.5) / Supersample, y + (sy + 0.5) / Supersample };
            if ( RoundedSquareDistance(p) >= 0 )
                continue;
            ++inside;
            sum += SampleGrey(p);
        }
    if ( inside == 0 )
        return { uint8_t(BorderGrey), 0 };
    return { uint8_t(std::lround(sum / inside)),
             uint8_t(std::lround(255.0 * inside / (Supersample * Supersample))) };
}

Picture Draw()
{
    Picture picture;
    for ( int y = 0; y < IconSize; ++y )
        for ( int x = 0; x < IconSize; ++x )
            picture.push_back(DrawPixel(x, y));
    return picture;
}

// ---------------------------------------------------------------------------
// Little-endian and big-endian byte writers.

void PutLe(std::string& out, uint32_t value, int bytes)
{
    for ( int i = 0; i < bytes; ++i )
        out += char(value >> (8 * i) & 0xff);
}

void PutBe(std::string& out, uint32_t value)
{
    for ( int i = 3; i >= 0; --i )
        out += char(value >> (8 * i) & 0xff);
}

bool WriteFile(const char* path, const std::string& data)
{
    FILE* out = std::fopen(path, "wb");
    if ( !out )
        return false;
    const bool written = std::fwrite(data.data(), 1, data.size(), out) == data.size();
    return std::fclose(out) == 0 && written;
}

// ---------------------------------------------------------------------------
// The icon file: directory, one entry, then the image as Windows keeps it
// in a resource: bitmap header, BGRA rows bottom first, AND mask.

std::string IconFile(const Picture& picture)
{
    const uint32_t pixelBytes = IconSize * IconSize * 4;
    const uint32_t maskBytes = IconSize * (IconSize / 8);
    const uint32_t imageBytes = 40 + pixelBytes + maskBytes;

    std::string out;
    PutLe(out, 0, 2);              // reserved
    PutLe(out, 1, 2);              // type: icon
    PutLe(out, 1, 2);              // one image
    out += char(IconSize);
    out += char(IconSize);
    out += char(0);                // colour count: not a palette image
    out += char(0);                // reserved
    PutLe(out, 1, 2);              // planes
    PutLe(out, 32, 2);             // bits per pixel
    PutLe(out, imageBytes, 4);
    PutLe(out, 6 + 16, 4);         // offset of the image

    PutLe(out, 40, 4);
    PutLe(out, IconSize, 4);
    PutLe(out, IconSize * 2, 4);   // colour image and mask together
    PutLe(out, 1, 2);
    PutLe(out, 32, 2);
    PutLe(out, 0, 4);              // no compression
    PutLe(out, pixelBytes + maskBytes, 4);
    out += std::string(16, '\0');    // resolution and palette fields

    for ( int y = IconSize - 1; y >= 0; --y )
        for ( int x = 0; x < IconSize; ++x )
        {
            const Pixel p = picture[size_t(y) * IconSize + x];
            out += std::string(3, char(p.grey));
            out += char(p.alpha);
        }
    out += std::string(maskBytes, '\0');   // the alpha channel alone decides
    return out;
}

// ---------------------------------------------------------------------------
// The PNG file, its image data kept in stored (uncompressed) deflate blocks.

uint32_t Crc32(const std::string& data)
{
    uint32_t crc = 0xffffffff;
    for ( unsigned char byte : data )
    {
        crc ^= byte;
        for ( int k = 0; k < 8; ++k )
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

uint32_t Adler32(const std::string& data)
{
    uint32_t a = 1, b = 0;
    for ( unsigned char byte : data )
    {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void PutChunk(std::string& out, const char* type, const std::string& body)
{
    PutBe(out, uint32_t(body.size()));
    const std::string typed = type + body;
    out += typed;
    PutBe(out, Crc32(typed));
}

std::string ZlibStored(const std::string& raw)
{
    std::string out = "\x78\x01";
    size_t at = 0;
    do
    {
        const size_t length = std::min<size_t>(raw.size() - at, 65535);
        out += char(at + length == raw.size() ? 1 : 0);   // last block?
        PutLe(out, uint32_t(length), 2);
        PutLe(out, uint32_t(~length & 0xffff), 2);
        out += raw.substr(at, length);
        at += length;
    } while ( at < raw.size() );
    PutBe(out, Adler32(raw));
    return out;
}

std::string PngFile(const Picture& picture)
{
    std::string header;
    PutBe(header, IconSize);
    PutBe(header, IconSize);
    header += std::string("\x08\x06\x00\x00\x00", 5);   // 8-bit RGBA, no interlace

    std::string raw;
    for ( int y = 0; y < IconSize; ++y )
    {
        raw += char(0);   // filter: none
        for ( int x = 0; x < IconSize; ++x )
        {
            const Pixel p = picture[size_t(y) * IconSize + x];
            raw += std::string(3, char(p.grey));
            raw += char(p.alpha);
        }
    }

    std::string out = "\x89PNG\r\n\x1a\n";
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", ZlibStored(raw));
    PutChunk(out, "IEND", "");
    return out;
}

} // anonymous namespace

int main(int argc, char** argv)
{
    if ( argc != 3 )
    {
        std::fprintf(stderr, "usage: %s <output.ico> <output.png>\n", argv[0]);
        return 2;
    }
    const Picture picture = Draw();
    for ( int i = 1; i <= 2; ++i )
    {
        const std::string data = i == 1 ? IconFile(picture) : PngFile(picture);
        if ( !WriteFile(argv[i], data) )
        {
            std::perror(argv[i]);
            return 1;
        }
    }
    return 0;
}
