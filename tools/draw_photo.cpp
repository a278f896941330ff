// Draws the photo shown beside the wizard's pages: a small green circuit
// board with a square chip, a connector at its top end and a red and a
// yellow wire leaving each end, lying on a light backdrop. The scene is
// rendered with supersampling, soft shadows, lighting and film grain, then
// reduced to exactly 256 colours and written as an XPM file with two
// characters per pixel.
//
// Usage: insveldrix_draw_photo <output.xpm>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace
{

const int PhotoWidth = 108;
const int PhotoHeight = 300;
const int Supersample = 4;
const int PaletteSize = 256;

struct Vec
{
    double x, y;
};

struct Vec3
{
    double x, y, z;
};

struct Colour
{
    double r, g, b;
};

Vec operator+(Vec a, Vec b) { return { a.x + b.x, a.y + b.y }; }
Vec operator-(Vec a, Vec b) { return { a.x - b.x, a.y - b.y }; }
Vec operator*(Vec a, double k) { return { a.x * k, a.y * k }; }
double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double Length(Vec a) { return std::sqrt(Dot(a, a)); }

Colour operator*(Colour c, double k) { return { c.r * k, c.g * k, c.b * k }; }
Colour operator+(Colour a, Colour b) { return { a.r + b.r, a.g + b.g, a.b + b.b }; }

Colour Mix(Colour a, Colour b, double t)
{
    return a * (1.0 - t) + b * t;
}

Colour Rgb(int r, int g, int b)
{
    return { r / 255.0, g / 255.0, b / 255.0 };
}

double Clamp01(double v)
{
    return std::min(1.0, std::max(0.0, v));
}

double SmoothStep(double e0, double e1, double v)
{
    const double t = Clamp01((v - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

// ---------------------------------------------------------------------------
// Noise. A fixed generator keeps the output identical from run to run and
// from one standard library to the next.

uint64_t Mix64(uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

class Random
{
public:
    explicit Random(uint64_t seed) : m_state(seed) {}

    double Uniform()
    {
        m_state += 0x9e3779b97f4a7c15ULL;
        return (Mix64(m_state) >> 11) * (1.0 / 9007199254740992.0);
    }

    double Gauss()
    {
        const double u = std::max(Uniform(), 1e-12);
        const double v = Uniform();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }

private:
    uint64_t m_state;
};

// Smooth value noise in [-1, 1] for stains and uneven lighting.
double LatticeValue(int x, int y, uint64_t seed)
{
    const uint64_t h = Mix64(seed ^ (uint64_t(uint32_t(x)) << 32) ^ uint32_t(y));
    return (h >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

double ValueNoise(Vec p, uint64_t seed)
{
    const int x0 = int(std::floor(p.x));
    const int y0 = int(std::floor(p.y));
    const double fx = SmoothStep(0.0, 1.0, p.x - x0);
    const double fy = SmoothStep(0.0, 1.0, p.y - y0);
    const double top = LatticeValue(x0, y0, seed) * (1 - fx) + LatticeValue(x0 + 1, y0, seed) * fx;
    const double bottom = LatticeValue(x0, y0 + 1, seed) * (1 - fx)
                        + LatticeValue(x0 + 1, y0 + 1, seed) * fx;
    return top * (1 - fy) + bottom * fy;
}

// ---------------------------------------------------------------------------
// Light: one soft lamp at the upper left, the camera straight above.

Vec3 Normalise(Vec3 v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return { v.x / l, v.y / l, v.z / l };
}

const Vec3 LightDir = Normalise({ -0.45, -0.65, 0.62 });
const Vec3 HalfDir = Normalise({ LightDir.x, LightDir.y, LightDir.z + 1.0 });

Colour Lit(Colour base, Vec3 n, double shininess, double gloss)
{
    const double diffuse = std::max(0.0, n.x * LightDir.x + n.y * LightDir.y + n.z * LightDir.z);
    const double h = std::max(0.0, n.x * HalfDir.x + n.y * HalfDir.y + n.z * HalfDir.z);
    const double spec = gloss * std::pow(h, shininess);
    return base * (0.42 + 0.72 * diffuse) + Colour{ spec, spec, spec };
}

// The normal of a dome or tube at relative offset s (0 centre, 1 rim)
// in the direction dir.
Vec3 RoundNormal(Vec dir, double s)
{
    s = std::min(s, 0.999);
    return { dir.x * s, dir.y * s, std::sqrt(1.0 - s * s) };
}

// ---------------------------------------------------------------------------
// Shapes.

double RoundedBoxDistance(Vec p, Vec half, double radius)
{
    const Vec q = { std::fabs(p.x) - half.x + radius, std::fabs(p.y) - half.y + radius };
    const Vec outside = { std::max(q.x, 0.0), std::max(q.y, 0.0) };
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0) - radius;
}

double SegmentDistance(Vec p, Vec a, Vec b)
{
    const Vec ab = b - a;
    const double t = Clamp01(Dot(p - a, ab) / Dot(ab, ab));
    return Length(p - (a + ab * t));
}

double PolylineDistance(Vec p, const std::vector<Vec>& line)
{
    double best = 1e9;
    for ( size_t i = 1; i < line.size(); ++i )
        best = std::min(best, SegmentDistance(p, line[i - 1], line[i]));
    return best;
}

// ---------------------------------------------------------------------------
// The board lies slightly turned; its parts are placed in its own frame
// (u to the right, v down, origin at the board's centre).

const Vec BoardCentre = { 54.0, 152.0 };
const Vec BoardHalf = { 31.0, 49.0 };
const double BoardAngle = -0.045;

Vec ToBoard(Vec p)
{
    const Vec d = p - BoardCentre;
    const double c = std::cos(BoardAngle), s = std::sin(BoardAngle);
    return { c * d.x + s * d.y, -s * d.x + c * d.y };
}

Vec FromBoard(Vec q)
{
    const double c = std::cos(BoardAngle), s = std::sin(BoardAngle);
    return { BoardCentre.x + c * q.x - s * q.y, BoardCentre.y + s * q.x + c * q.y };
}

// The board's thickness shows as a thin edge below and right of its face.
const Vec BoardEdgeOffset = { 0.7, 1.5 };

bool OnBoardFace(Vec p)
{
    return RoundedBoxDistance(ToBoard(p), BoardHalf, 2.5) < 0.0;
}

bool OnBoardEdge(Vec p)
{
    return RoundedBoxDistance(ToBoard(p - BoardEdgeOffset), BoardHalf, 2.5) < 0.0;
}

const Vec ChipCentre = { 0.0, 2.0 };
const double ChipHalf = 12.0;
const double LegLength = 2.6;

const std::vector<std::vector<Vec>> Traces = {
    { { -4, -41 }, { -4, -24 }, { -1.7, -21 }, { -1.7, -13 } },
    { { 4, -41 }, { 4, -24 }, { 1.7, -21 }, { 1.7, -13 } },
    { { -6, 40 }, { -6, 26 }, { -5.1, 22 }, { -5.1, 17 } },
    { { 6, 40 }, { 6, 26 }, { 5.1, 22 }, { 5.1, 17 } },
    { { -14.5, -3.1 }, { -18, -3.1 }, { -20, -6 }, { -20, -24 } },
    { { 14.5, -3.1 }, { 18, -3.1 }, { 20, -6 }, { 20, -24 } },
    { { -14.5, 7.1 }, { -18, 7.1 }, { -20, 10 }, { -20, 25 } },
    { { 14.5, 7.1 }, { 18, 7.1 }, { 20, 10 }, { 20, 25 } },
    { { -14.5, 0.3 }, { -24, 0.3 }, { -26, -2 }, { -26, -38 } },
    { { 14.5, 3.7 }, { 25, 3.7 }, { 26.5, 6 }, { 26.5, 36 } },
    { { -8.5, -13 }, { -8.5, -30 }, { -14, -36 }, { -22, -36 } },
    { { 8.5, 17 }, { 8.5, 30 }, { 12, 36 }, { 21, 36 } },
};

const std::vector<Vec> Vias = {
    { -22, -36 }, { 21, 36 }, { -26, -38 }, { 26.5, 36 }, { -12, 40 }, { 13, -40 },
};

const std::vector<Vec> MountingHoles = {
    { -26.5, -44.5 }, { 26.5, -44.5 }, { -26.5, 44.5 }, { 26.5, 44.5 },
};

struct SmallPart
{
    Vec centre;
    Vec half;
    Colour body;
};

const std::vector<SmallPart> SmallParts = {
    { { -20, -27 }, { 1.4, 2.6 }, Rgb(34, 33, 32) },
    { { 20, -27 }, { 1.4, 2.6 }, Rgb(178, 146, 98) },
    { { -20, 28 }, { 1.4, 2.6 }, Rgb(182, 150, 102) },
    { { 20, 28 }, { 1.4, 2.6 }, Rgb(34, 33, 32) },
};

const Vec CrystalCentre = { 0.0, 31.5 };
const Vec CrystalHalf = { 4.2, 1.9 };

// Connector housing at the top end; the top wires run into it.
const Vec ConnectorCentre = { 0.0, -44.5 };
const Vec ConnectorHalf = { 8.5, 3.8 };
const double ConnectorFront = 1.6;

// The bottom wires end in solder joints on these pads.
const std::vector<Vec> SolderPads = { { -6, 40 }, { 6, 40 } };

// ---------------------------------------------------------------------------
// Wires: cubic curves, sampled into short straight pieces.

struct Wire
{
    Colour insulation;
    std::vector<Vec> points;
    double radius;
};

std::vector<Vec> Bezier(Vec p0, Vec p1, Vec p2, Vec p3)
{
    std::vector<Vec> points;
    const int steps = 160;
    for ( int i = 0; i <= steps; ++i )
    {
        const double t = double(i) / steps, s = 1.0 - t;
        points.push_back(p0 * (s * s * s) + p1 * (3 * s * s * t) + p2 * (3 * s * t * t)
                         + p3 * (t * t * t));
    }
    return points;
}

std::vector<Wire> MakeWires()
{
    const Colour red = Rgb(172, 34, 30);
    const Colour yellow = Rgb(218, 182, 44);
    const double r = 1.75;
    const Vec redTop = FromBoard({ -4, -45 });
    const Vec yellowTop = FromBoard({ 4, -45 });
    const Vec redBottom = FromBoard({ -6, 46 });
    const Vec yellowBottom = FromBoard({ 6, 46 });
    return {
        { red, Bezier(redTop, redTop + Vec{ -1, -30 }, { 24, 52 }, { 30, -6 }), r },
        { yellow, Bezier(yellowTop, yellowTop + Vec{ 1, -26 }, { 82, 48 }, { 74, -6 }), r },
        { red, Bezier(redBottom, redBottom + Vec{ -2, 34 }, { 20, 250 }, { 26, 306 }), r },
        { yellow, Bezier(yellowBottom, yellowBottom + Vec{ 2, 30 }, { 90, 262 }, { 80, 306 }), r },
    };
}

struct WireHit
{
    double distance;
    double side;     // signed distance across the wire
    Vec across;      // unit vector across the wire
};

WireHit NearestOnWire(Vec p, const Wire& wire)
{
    WireHit hit = { 1e9, 0.0, { 1.0, 0.0 } };
    for ( size_t i = 1; i < wire.points.size(); ++i )
    {
        const Vec a = wire.points[i - 1], ab = wire.points[i] - a;
        const double t = Clamp01(Dot(p - a, ab) / Dot(ab, ab));
        const Vec d = p - (a + ab * t);
        const double dist = Length(d);
        if ( dist < hit.distance )
        {
            const double l = Length(ab);
            const Vec across = { -ab.y / l, ab.x / l };
            hit = { dist, Dot(d, across), across };
        }
    }
    return hit;
}

// ---------------------------------------------------------------------------
// Soft shadow masks at output resolution, sampled with bilinear filtering.

class Field
{
public:
    Field(int w, int h) : m_w(w), m_h(h), m_v(size_t(w) * h, 0.0) {}

    double& At(int x, int y) { return m_v[size_t(y) * m_w + x]; }

    double Sample(Vec p) const
    {
        const double fx = std::min(std::max(p.x - 0.5, 0.0), m_w - 1.001);
        const double fy = std::min(std::max(p.y - 0.5, 0.0), m_h - 1.001);
        const int x = int(fx), y = int(fy);
        const double tx = fx - x, ty = fy - y;
        const double top = Get(x, y) * (1 - tx) + Get(x + 1, y) * tx;
        const double bottom = Get(x, y + 1) * (1 - tx) + Get(x + 1, y + 1) * tx;
        return top * (1 - ty) + bottom * ty;
    }

    void Blur(double sigma)
    {
        const int r = int(std::ceil(sigma * 3));
        std::vector<double> kernel;
        double sum = 0;
        for ( int i = -r; i <= r; ++i )
        {
            kernel.push_back(std::exp(-i * i / (2 * sigma * sigma)));
            sum += kernel.back();
        }
        for ( double& k : kernel )
            k /= sum;
        Pass(kernel, 1, 0);
        Pass(kernel, 0, 1);
    }

private:
    double Get(int x, int y) const
    {
        return m_v[size_t(std::min(y, m_h - 1)) * m_w + std::min(x, m_w - 1)];
    }

    void Pass(const std::vector<double>& kernel, int dx, int dy)
    {
        const int r = int(kernel.size() / 2);
        std::vector<double> out(m_v.size());
        for ( int y = 0; y < m_h; ++y )
            for ( int x = 0; x < m_w; ++x )
            {
                double acc = 0;
                for ( int i = -r; i <= r; ++i )
                {
                    const int sx = std::min(std::max(x + i * dx, 0), m_w - 1);
                    const int sy = std::min(std::max(y + i * dy, 0), m_h - 1);
                    acc += kernel[i + r] * m_v[size_t(sy) * m_w + sx];
                }
                out[size_t(y) * m_w + x] = acc;
            }
        m_v.swap(out);
    }

    int m_w, m_h;
    std::vector<double> m_v;
};

// ---------------------------------------------------------------------------
// The scene.

class Scene
{
public:
    Scene()
        : m_wires(MakeWires()),
          m_tableShadow(PhotoWidth, PhotoHeight),
          m_contactShadow(PhotoWidth, PhotoHeight),
          m_boardShadow(PhotoWidth, PhotoHeight)
    {
        BuildShadows();
    }

    Colour Shade(Vec p) const
    {
        Colour c = Backdrop(p);
        if ( OnBoardEdge(p) )
            c = BoardEdge(p);
        if ( OnBoardFace(p) )
            c = BoardFace(p);
        DrawBottomJoints(p, c);
        for ( const Wire& wire : m_wires )
            DrawWire(p, wire, c);
        DrawConnector(p, c);
        return c;
    }

private:
    // What casts a shadow: the board, raised a little, and the wires.
    double Occupancy(Vec p, Vec boardShift, Vec wireShift) const
    {
        if ( OnBoardEdge(p - boardShift) || OnBoardFace(p - boardShift) )
            return 1.0;
        for ( const Wire& wire : m_wires )
            if ( NearestOnWire(p - wireShift, wire).distance < wire.radius )
                return 1.0;
        return 0.0;
    }

    // What stands up from the board and shades it: wires, connector, chip.
    double RaisedOccupancy(Vec p, Vec shift) const
    {
        for ( const Wire& wire : m_wires )
            if ( NearestOnWire(p - shift, wire).distance < wire.radius )
                return 1.0;
        const Vec q = ToBoard(p - shift);
        if ( RoundedBoxDistance(q - ConnectorCentre, ConnectorHalf, 0.8) < 0.0 )
            return 1.0;
        if ( std::fabs(q.x - ChipCentre.x) < ChipHalf && std::fabs(q.y - ChipCentre.y) < ChipHalf )
            return 0.8;
        return 0.0;
    }

    void BuildShadows()
    {
        for ( int y = 0; y < PhotoHeight; ++y )
            for ( int x = 0; x < PhotoWidth; ++x )
            {
                double soft = 0, contact = 0, onBoard = 0;
                for ( int s = 0; s < 4; ++s )
                {
                    const Vec p = { x + 0.25 + 0.5 * (s % 2), y + 0.25 + 0.5 * (s / 2) };
                    soft += Occupancy(p, { 2.8, 4.2 }, { 3.2, 4.6 });
                    contact += Occupancy(p, { 0.6, 1.2 }, { 0.8, 1.2 });
                    onBoard += RaisedOccupancy(p, { 1.1, 1.6 });
                }
                m_tableShadow.At(x, y) = soft / 4;
                m_contactShadow.At(x, y) = contact / 4;
                m_boardShadow.At(x, y) = onBoard / 4;
            }
        m_tableShadow.Blur(3.2);
        m_contactShadow.Blur(0.9);
        m_boardShadow.Blur(0.8);
    }

    Colour Backdrop(Vec p) const
    {
        const double t = p.y / PhotoHeight;
        Colour c = Mix(Rgb(238, 236, 230), Rgb(212, 210, 203), t);
        // The lamp at the upper left, and a little fall-off to the edges.
        const double lamp = std::exp(-(Dot(p - Vec{ 10, 20 }, p - Vec{ 10, 20 })) / (2 * 170.0 * 170.0));
        const double edge = SmoothStep(0.0, 16.0, std::min(p.x, PhotoWidth - p.x))
                          * SmoothStep(0.0, 40.0, std::min(p.y, PhotoHeight - p.y));
        c = c * (0.92 + 0.1 * lamp) * (0.94 + 0.06 * edge);
        c = c * (1.0 + 0.012 * ValueNoise(p * 0.08, 11) + 0.006 * ValueNoise(p * 0.3, 12));
        const double shade = 0.42 * m_tableShadow.Sample(p) + 0.3 * m_contactShadow.Sample(p);
        return c * (1.0 - std::min(shade, 0.6));
    }

    Colour BoardEdge(Vec) const
    {
        return Rgb(86, 98, 54);
    }

    Colour BoardFace(Vec p) const
    {
        const Vec q = ToBoard(p);
        Colour c = SolderMask(q);
        c = BoardMarks(q, c);
        c = PartsOnBoard(q, c);
        c = Chip(q, c);
        c = c * (1.0 - 0.45 * m_boardShadow.Sample(p));
        return Sheen(q, Bevel(q, c));
    }

    Colour SolderMask(Vec q) const
    {
        Colour c = Rgb(22, 90, 50);
        double traceDistance = 1e9;
        for ( const std::vector<Vec>& trace : Traces )
            traceDistance = std::min(traceDistance, PolylineDistance(q, trace));
        if ( traceDistance < 0.75 )
            c = Rgb(34, 116, 62) * (traceDistance < 0.35 ? 1.0 : 0.94);
        const double light = 0.97 - 0.0025 * (q.x + q.y * 0.6);
        return c * (light + 0.025 * ValueNoise(q * 0.5, 21));
    }

    // Copper that is not under the mask: vias, mounting holes and pads.
    Colour BoardMarks(Vec q, Colour c) const
    {
        const Colour tin = Rgb(196, 196, 188);
        for ( const Vec& v : Vias )
        {
            const double d = Length(q - v);
            if ( d < 1.15 )
                c = d < 0.5 ? Rgb(40, 52, 36) : Lit(tin, RoundNormal({ 0, 0 }, 0), 30, 0.25);
        }
        for ( const Vec& h : MountingHoles )
        {
            const double d = Length(q - h);
            if ( d < 2.9 )
                c = d < 1.7 ? Rgb(64, 64, 60) : Lit(tin, RoundNormal((q - h) * (1 / d), 0.3), 30, 0.3);
        }
        for ( const Vec& pad : SolderPads )
            if ( RoundedBoxDistance(q - pad, { 2.2, 2.4 }, 0.5) < 0 )
                c = Lit(tin, { 0, 0, 1 }, 30, 0.2);
        return Silkscreen(q, c);
    }

    Colour Silkscreen(Vec q, Colour c) const
    {
        const Colour ink = Rgb(232, 234, 224);
        const double box = std::fabs(RoundedBoxDistance(q - ChipCentre, { 17, 17 }, 0.5));
        const bool marks = box < 0.3
            || std::fabs(RoundedBoxDistance(q - CrystalCentre, { 5.4, 3 }, 1)) < 0.28
            || SegmentDistance(q, { -24, -32 }, { -22, -32 }) < 0.3
            || SegmentDistance(q, { 22, -32 }, { 24, -32 }) < 0.3
            || SegmentDistance(q, { -24, 33 }, { -22, 33 }) < 0.3
            || SegmentDistance(q, { -12, -46 }, { -12, -43 }) < 0.3
            || SegmentDistance(q, { 11, 43 }, { 15, 43 }) < 0.3
            || Length(q - Vec{ -15.5, -15.5 }) < 0.8;
        return marks ? Mix(c, ink, 0.85) : c;
    }

    Colour PartsOnBoard(Vec q, Colour c) const
    {
        for ( const SmallPart& part : SmallParts )
        {
            const Vec d = q - part.centre;
            if ( RoundedBoxDistance(d, part.half, 0.3) >= 0 )
                continue;
            const bool cap = std::fabs(d.y) > part.half.y - 0.9;
            const Colour base = cap ? Rgb(200, 200, 194) : part.body;
            c = Lit(base, RoundNormal({ 1, 0 }, d.x / part.half.x * 0.6), 20, cap ? 0.35 : 0.12);
        }
        const Vec d = q - CrystalCentre;
        if ( RoundedBoxDistance(d, CrystalHalf, 1.6) < 0 )
        {
            const double s = d.y / CrystalHalf.y;
            c = Lit(Rgb(176, 178, 180), RoundNormal({ 0, 1 }, s * 0.8), 14, 0.6);
        }
        return c;
    }

    Colour Chip(Vec q, Colour c) const
    {
        const Vec d = q - ChipCentre;
        const double ax = std::fabs(d.x), ay = std::fabs(d.y);
        // Legs: six on each side, bent down to the board.
        const double along = ax > ay ? d.y : d.x;
        const double out = std::max(ax, ay) - ChipHalf;
        if ( out > 0 && out < LegLength && std::min(ax, ay) < 9.4 )
        {
            const double phase = std::fmod(along + 10.2 + 100 * 3.4, 3.4);
            if ( phase > 1.1 && phase < 2.3 )
                return Lit(Rgb(178, 178, 172), { 0, 0, 1 }, 20, 0.2) * (1.05 - 0.12 * out / LegLength);
        }
        if ( out > 0 && out < 0.9 && std::min(ax, ay) < ChipHalf )
            return c * 0.55;   // the chip's shadow right at its foot
        if ( out >= 0 )
            return c;
        return ChipBody(d, ax, ay);
    }

    Colour ChipBody(Vec d, double ax, double ay) const
    {
        Colour c = Rgb(30, 30, 33) * (1.0 - 0.004 * (d.x + d.y));
        // Moulded edge: lighter towards the lamp, darker away from it.
        const double rim = std::max(ax, ay);
        if ( rim > ChipHalf - 0.9 )
        {
            const Vec n = ax > ay ? Vec{ d.x > 0 ? 1.0 : -1.0, 0 } : Vec{ 0, d.y > 0 ? 1.0 : -1.0 };
            c = Lit(Rgb(40, 40, 44), RoundNormal(n, 0.7), 12, 0.25);
        }
        if ( Length(d - Vec{ -8, -8 }) < 1.4 )
            c = c * 0.6;   // pin-1 dimple
        const bool print = (std::fabs(d.y + 1.5) < 0.45 && ax < 7)
                        || (std::fabs(d.y - 2.5) < 0.4 && d.x > -7 && d.x < 3)
                        || (std::fabs(d.y - 6) < 0.35 && d.x > -7 && d.x < -1);
        if ( print )
            c = Mix(c, Rgb(120, 120, 118), 0.6);
        return c + Colour{ 0.03, 0.03, 0.03 } * SmoothStep(8, -8, d.x + d.y);
    }

    // The board's cut edge catches the light on the lamp's side.
    Colour Bevel(Vec q, Colour c) const
    {
        const double dist = -RoundedBoxDistance(q, BoardHalf, 2.5);
        if ( dist > 0.9 )
            return c;
        const double e = 0.01;
        const Vec n = { RoundedBoxDistance(q + Vec{ e, 0 }, BoardHalf, 2.5)
                            - RoundedBoxDistance(q - Vec{ e, 0 }, BoardHalf, 2.5),
                        RoundedBoxDistance(q + Vec{ 0, e }, BoardHalf, 2.5)
                            - RoundedBoxDistance(q - Vec{ 0, e }, BoardHalf, 2.5) };
        const double facing = -(n.x * LightDir.x + n.y * LightDir.y) / Length(n);
        return c * (1.0 + 0.55 * facing * (1.0 - dist / 0.9));
    }

    // A broad soft reflection of the lamp in the glossy solder mask.
    Colour Sheen(Vec q, Colour c) const
    {
        const double band = (q.x * 0.55 + q.y * 0.84 + 22) / 16;
        const double s = 0.09 * std::exp(-band * band);
        return c + Colour{ s, s, s * 0.95 };
    }

    void DrawBottomJoints(Vec p, Colour& c) const
    {
        const Vec q = ToBoard(p);
        for ( const Vec& pad : SolderPads )
        {
            // The stripped, tinned wire end, then the joint over it.
            const Vec tipStart = pad + Vec{ 0, 1.5 }, tipEnd = pad + Vec{ 0, 6.5 };
            const double tip = SegmentDistance(q, tipStart, tipEnd);
            if ( tip < 0.85 )
                c = Lit(Rgb(198, 176, 140), RoundNormal({ 1, 0 }, (q.x - pad.x) / 0.85), 24, 0.4);
            const Vec d = q - pad;
            const double r = Length(d) / 2.3;
            if ( r < 1 )
                c = Lit(Rgb(186, 188, 184), RoundNormal(d * (1 / std::max(Length(d), 1e-6)), r * 0.95),
                        40, 0.9);
        }
    }

    void DrawWire(Vec p, const Wire& wire, Colour& c) const
    {
        const WireHit hit = NearestOnWire(p, wire);
        if ( hit.distance >= wire.radius )
            return;
        const double s = hit.side / wire.radius;
        const Vec dir = hit.across * (s < 0 ? -1.0 : 1.0);
        Colour w = Lit(wire.insulation, RoundNormal(dir, std::fabs(s)), 26, 0.42);
        // Darker where the wire meets the table, so it does not float.
        w = w * (1.0 - 0.25 * SmoothStep(0.6, 1.0, std::fabs(s)));
        c = w;
    }

    void DrawConnector(Vec p, Colour& c) const
    {
        const Vec q = ToBoard(p);
        const Vec d = q - ConnectorCentre;
        const Vec frontHalf = { ConnectorHalf.x, ConnectorHalf.y + ConnectorFront / 2 };
        if ( RoundedBoxDistance(d - Vec{ 0, ConnectorFront / 2 }, frontHalf, 0.8) >= 0 )
            return;
        const Colour plastic = Rgb(236, 232, 218);
        if ( d.y > ConnectorHalf.y - 0.2 )
        {
            c = plastic * 0.7;   // the face turned towards the camera
            return;
        }
        c = Lit(plastic, { 0, 0, 1 }, 10, 0.05) * (1.0 - 0.01 * (d.x + 8));
        // Openings where the wires enter, and the latch ridge.
        if ( d.y < -1.5 && (std::fabs(d.x - 4) < 2.0 || std::fabs(d.x + 4) < 2.0) )
            c = c * 0.72;
        if ( std::fabs(d.y - 1.6) < 0.5 && std::fabs(d.x) < 5 )
            c = c * 0.86;
        if ( std::fabs(d.y - 1.0) < 0.4 && std::fabs(d.x) < 5 )
            c = c * 1.04;
    }

    std::vector<Wire> m_wires;
    Field m_tableShadow;
    Field m_contactShadow;
    Field m_boardShadow;
};

// ---------------------------------------------------------------------------
// Rendering and film grain.

std::vector<Colour> Render(const Scene& scene)
{
    std::vector<Colour> image(size_t(PhotoWidth) * PhotoHeight);
    const double step = 1.0 / Supersample;
    for ( int y = 0; y < PhotoHeight; ++y )
        for ( int x = 0; x < PhotoWidth; ++x )
        {
            Colour sum = { 0, 0, 0 };
            for ( int sy = 0; sy < Supersample; ++sy )
                for ( int sx = 0; sx < Supersample; ++sx )
                    sum = sum + scene.Shade({ x + (sx + 0.5) * step, y + (sy + 0.5) * step });
            image[size_t(y) * PhotoWidth + x] = sum * (1.0 / (Supersample * Supersample));
        }
    return image;
}

std::vector<Colour> Blur(const std::vector<Colour>& image, const double (&w)[5])
{
    std::vector<Colour> out(image.size());
    for ( int y = 0; y < PhotoHeight; ++y )
        for ( int x = 0; x < PhotoWidth; ++x )
        {
            Colour acc = { 0, 0, 0 };
            for ( int j = -2; j <= 2; ++j )
                for ( int i = -2; i <= 2; ++i )
                {
                    const int sx = std::min(std::max(x + i, 0), PhotoWidth - 1);
                    const int sy = std::min(std::max(y + j, 0), PhotoHeight - 1);
                    acc = acc + image[size_t(sy) * PhotoWidth + sx] * (w[i + 2] * w[j + 2]);
                }
            out[size_t(y) * PhotoWidth + x] = acc;
        }
    return out;
}

// A lens is never perfectly sharp, and with the camera tilted a little the
// focus is on the board: the wire ends towards the top and bottom edges
// go soft.
std::vector<Colour> Focus(const std::vector<Colour>& image)
{
    const double slight[5] = { 0.0, 0.18, 0.64, 0.18, 0.0 };
    const double wide[5] = { 0.1, 0.22, 0.36, 0.22, 0.1 };
    const std::vector<Colour> sharp = Blur(image, slight);
    const std::vector<Colour> soft = Blur(image, wide);
    std::vector<Colour> out(image.size());
    for ( int y = 0; y < PhotoHeight; ++y )
    {
        const double t = SmoothStep(60, 140, std::fabs(y - BoardCentre.y));
        for ( int x = 0; x < PhotoWidth; ++x )
        {
            const size_t i = size_t(y) * PhotoWidth + x;
            out[i] = Mix(sharp[i], soft[i], t);
        }
    }
    return out;
}

std::vector<uint32_t> AddGrain(const std::vector<Colour>& image)
{
    Random random(20240613);
    std::vector<uint32_t> pixels;
    for ( const Colour& c : image )
    {
        const double luma = random.Gauss() * 2.4 / 255;
        const auto channel = [&](double v) {
            return uint32_t(std::lround(255 * Clamp01(v + luma + random.Gauss() * 0.9 / 255)));
        };
        const uint32_t r = channel(c.r), g = channel(c.g), b = channel(c.b);
        pixels.push_back(r << 16 | g << 8 | b);
    }
    return pixels;
}

// ---------------------------------------------------------------------------
// Median cut to exactly 256 colours. Every box is cut between two different
// channel values and keeps at least one colour on each side, so the boxes'
// rounded averages are all different and every one of them is used.

struct ColourCount
{
    std::array<int, 3> rgb;
    long count;
};

struct Box
{
    std::vector<ColourCount> colours;

    double Spread(int channel) const
    {
        double n = 0, sum = 0, sum2 = 0;
        for ( const ColourCount& c : colours )
        {
            n += c.count;
            sum += double(c.rgb[channel]) * c.count;
            sum2 += double(c.rgb[channel]) * c.rgb[channel] * c.count;
        }
        return sum2 - sum * sum / n;
    }

    double Error() const { return Spread(0) + Spread(1) + Spread(2); }

    uint32_t Average() const
    {
        double n = 0, sum[3] = { 0, 0, 0 };
        for ( const ColourCount& c : colours )
        {
            n += c.count;
            for ( int k = 0; k < 3; ++k )
                sum[k] += double(c.rgb[k]) * c.count;
        }
        uint32_t v = 0;
        for ( int k = 0; k < 3; ++k )
            v = v << 8 | uint32_t(std::floor(sum[k] / n + 0.5));
        return v;
    }
};

// Splits along the channel of largest spread, at the median pixel, moved
// onto a boundary between two different values.
std::pair<Box, Box> Split(Box box)
{
    int channel = 0;
    for ( int k = 1; k < 3; ++k )
        if ( box.Spread(k) > box.Spread(channel) )
            channel = k;
    std::sort(box.colours.begin(), box.colours.end(),
              [channel](const ColourCount& a, const ColourCount& b) {
                  return a.rgb[channel] < b.rgb[channel];
              });
    long total = 0;
    for ( const ColourCount& c : box.colours )
        total += c.count;
    size_t cut = 0;
    for ( long seen = 0; cut < box.colours.size() && seen + box.colours[cut].count <= total / 2; ++cut )
        seen += box.colours[cut].count;
    const auto differs = [&](size_t i) {
        return box.colours[i - 1].rgb[channel] != box.colours[i].rgb[channel];
    };
    size_t up = std::max<size_t>(cut, 1), down = up;
    while ( up < box.colours.size() && !differs(up) )
        ++up;
    while ( down > 1 && !differs(down) )
        --down;
    cut = up < box.colours.size() ? up : down;
    const auto middle = box.colours.begin() + std::ptrdiff_t(cut);
    return { Box{ { box.colours.begin(), middle } }, Box{ { middle, box.colours.end() } } };
}

std::vector<Box> MedianCut(const std::vector<uint32_t>& pixels)
{
    std::map<uint32_t, long> histogram;
    for ( uint32_t p : pixels )
        ++histogram[p];
    Box all;
    for ( const auto& entry : histogram )
        all.colours.push_back({ { int(entry.first >> 16), int(entry.first >> 8 & 255),
                                  int(entry.first & 255) }, entry.second });
    std::vector<Box> boxes = { all };
    while ( int(boxes.size()) < PaletteSize )
    {
        size_t worst = boxes.size();
        for ( size_t i = 0; i < boxes.size(); ++i )
        {
            const bool splittable = boxes[i].Error() > 0;   // more than one colour
            if ( splittable && (worst == boxes.size() || boxes[i].Error() > boxes[worst].Error()) )
                worst = i;
        }
        if ( worst == boxes.size() )
            break;   // fewer different colours than the palette holds
        std::pair<Box, Box> halves = Split(boxes[worst]);
        boxes[worst] = halves.first;
        boxes.push_back(halves.second);
    }
    return boxes;
}

// ---------------------------------------------------------------------------
// The XPM file.

std::string Key(int index)
{
    static const char digits[] = "0123456789abcdef";
    return { digits[index / 16], digits[index % 16] };
}

double Luma(uint32_t v)
{
    return 0.299 * (v >> 16) + 0.587 * (v >> 8 & 255) + 0.114 * (v & 255);
}

bool WriteXpm(const char* path, const std::vector<uint32_t>& pixels, const std::vector<Box>& boxes)
{
    // Palette in order of brightness, so the file reads dark to light.
    std::vector<uint32_t> palette;
    for ( const Box& box : boxes )
        palette.push_back(box.Average());
    std::vector<size_t> order(palette.size());
    for ( size_t i = 0; i < order.size(); ++i )
        order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return Luma(palette[a]) < Luma(palette[b]); });
    std::map<uint32_t, int> keyOf;   // source colour -> palette key index
    for ( size_t k = 0; k < order.size(); ++k )
        for ( const ColourCount& c : boxes[order[k]].colours )
            keyOf[uint32_t(c.rgb[0] << 16 | c.rgb[1] << 8 | c.rgb[2])] = int(k);

    FILE* out = std::fopen(path, "w");
    if ( !out )
        return false;
    std::fprintf(out, "/* XPM */\n#ifndef INSVELDRIX_XPM_ROWS_ONLY\n"
                      "static const char* const photo_xpm[] = {\n#endif\n"
                      "/* columns rows colours chars-per-pixel */\n");
    std::fprintf(out, "\"%6d%6d%9d%13d\",\n", PhotoWidth, PhotoHeight, int(palette.size()), 2);
    for ( size_t k = 0; k < order.size(); ++k )
        std::fprintf(out, "\"%s c #%06x\",\n", Key(int(k)).c_str(), palette[order[k]]);
    std::fprintf(out, "/* pixels */\n");
    for ( int y = 0; y < PhotoHeight; ++y )
    {
        std::string row = "\"";
        for ( int x = 0; x < PhotoWidth; ++x )
            row += Key(keyOf[pixels[size_t(y) * PhotoWidth + x]]);
        row += y + 1 < PhotoHeight ? "\",\n" : "\"\n";
        std::fputs(row.c_str(), out);
    }
    std::fprintf(out, "#ifndef INSVELDRIX_XPM_ROWS_ONLY\n};\n#endif\n");
    return std::fclose(out) == 0;
}

} // anonymous namespace

int main(int argc, char** argv)
{
    if ( argc != 2 )
    {
        std::fprintf(stderr, "usage: %s <output.xpm>\n", argv[0]);
        return 2;
    }
    const Scene scene;
    const std::vector<uint32_t> pixels = AddGrain(Focus(Render(scene)));
    const std::vector<Box> boxes = MedianCut(pixels);
    if ( int(boxes.size()) != PaletteSize )
    {
        std::fprintf(stderr, "the picture has fewer than %d colours\n", PaletteSize);
        return 1;
    }
    if ( !WriteXpm(argv[1], pixels, boxes) )
    {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
