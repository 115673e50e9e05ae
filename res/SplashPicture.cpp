// Draws the splash picture of VornMonitor and writes it as a 24-bit BMP: a night sky over hills,
// an antenna mast sending radio waves, packets on their way, the program's name, and a light panel
// on which the splash window writes its version and date.
//
// Built and run on the build machine: splash-picture <output file>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const int pictureWidth = 500;
const int pictureHeight = 250;

struct Colour {
    double r, g, b;
};

Colour Mix(Colour a, Colour b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double Clamp01(double value)
{
    return std::min(1.0, std::max(0.0, value));
}

class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int width() const { return width_; }
    int height() const { return height_; }

    void Set(int x, int y, Colour colour) { Blend(x, y, colour, 1.0); }

    void Blend(int x, int y, Colour colour, double alpha)
    {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0)
            return;
        Colour& pixel = pixels_[y * width_ + x];
        pixel = Mix(pixel, colour, Clamp01(alpha));
    }

    // Blends colour wherever coverage(x centre, y centre) is above 0, within a bounding box.
    template <class Coverage>
    void Paint(double left, double top, double right, double bottom, Colour colour,
               Coverage coverage)
    {
        for (int y = std::max(0, int(top) - 1); y <= std::min(height_ - 1, int(bottom) + 1); ++y) {
            for (int x = std::max(0, int(left) - 1); x <= std::min(width_ - 1, int(right) + 1); ++x)
                Blend(x, y, colour, coverage(x + 0.5, y + 0.5));
        }
    }

    bool WriteBmp(const char* path) const;

private:
    int width_, height_;
    std::vector<Colour> pixels_;
};

void PutLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

bool Picture::WriteBmp(const char* path) const
{
    const std::uint32_t rowSize = (width_ * 3 + 3) & ~3u;
    const std::uint32_t imageSize = rowSize * height_;
    std::string out = "BM";
    PutLittleEndian(out, 14 + 40 + imageSize, 4);  // file size
    PutLittleEndian(out, 0, 4);
    PutLittleEndian(out, 14 + 40, 4);  // offset of the pixels
    const std::uint32_t header[] = {40, std::uint32_t(width_), std::uint32_t(height_)};
    for (std::uint32_t field : header)
        PutLittleEndian(out, field, 4);
    PutLittleEndian(out, 1, 2);   // planes
    PutLittleEndian(out, 24, 2);  // bits per pixel
    PutLittleEndian(out, 0, 4);   // no compression
    PutLittleEndian(out, imageSize, 4);
    PutLittleEndian(out, 3780, 4);  // 96 pixels per inch, in pixels per metre
    PutLittleEndian(out, 3780, 4);
    PutLittleEndian(out, 0, 4);  // no palette
    PutLittleEndian(out, 0, 4);
    for (int y = height_ - 1; y >= 0; --y) {  // bottom row first
        for (int x = 0; x < width_; ++x) {
            const Colour& c = pixels_[y * width_ + x];
            for (double channel : {c.b, c.g, c.r})
                out.push_back(static_cast<char>(std::lround(Clamp01(channel) * 255)));
        }
        out.append(rowSize - width_ * 3, '\0');
    }
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written;
}

// Coverage of a line of the given width from a to b, smooth at its edges.
auto Line(double ax, double ay, double bx, double by, double width)
{
    return [=](double x, double y) {
        const double dx = bx - ax, dy = by - ay;
        const double t = Clamp01(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy));
        const double distance = std::hypot(x - (ax + t * dx), y - (ay + t * dy));
        return Clamp01(width / 2 + 0.5 - distance);
    };
}

void DrawLine(Picture& p, double ax, double ay, double bx, double by, double width, Colour c)
{
    p.Paint(std::min(ax, bx) - width, std::min(ay, by) - width, std::max(ax, bx) + width,
            std::max(ay, by) + width, c, Line(ax, ay, bx, by, width));
}

// A rounded rectangle, its coverage from the signed distance to its edge.
void DrawRoundedBox(Picture& p, double left, double top, double right, double bottom,
                    double radius, Colour c, double alpha)
{
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
    p.Paint(left, top, right, bottom, c, [=](double x, double y) {
        const double qx = std::max(std::fabs(x - cx) - hx, 0.0);
        const double qy = std::max(std::fabs(y - cy) - hy, 0.0);
        return alpha * Clamp01(0.5 - (std::hypot(qx, qy) - radius));
    });
}

void DrawSky(Picture& p)
{
    const Colour top = {0.03, 0.07, 0.22}, horizon = {0.18, 0.32, 0.55};
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x)
            p.Set(x, y, Mix(top, horizon, double(y) / p.height()));
    }
    // A few stars, placed by a fixed rule so that every build draws the same picture.
    std::uint32_t seed = 2005;
    for (int i = 0; i < 70; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int x = seed >> 8 & 511, y = seed >> 20 & 127;
        p.Blend(x, y, {1, 1, 0.9}, 0.35 + (seed & 3) * 0.15);
    }
}

void DrawHills(Picture& p)
{
    const Colour hill = {0.02, 0.05, 0.10};
    for (int x = 0; x < p.width(); ++x) {
        const double ridge = 205 + 14 * std::sin(x / 47.0) + 8 * std::sin(x / 13.0 + 1.3);
        for (int y = int(ridge); y < p.height(); ++y)
            p.Blend(x, y, hill, y + 1 - ridge);  // the share of the pixel below the ridge
    }
}

// A lattice mast from the hill to its top, with a small beam antenna on it.
void DrawMast(Picture& p, double baseX, double baseY, double topY)
{
    const Colour steel = {0.70, 0.76, 0.84};
    const double halfBase = 16, halfTop = 3;
    auto halfAt = [=](double y) { return halfTop + (halfBase - halfTop) * (y - topY) / (baseY - topY); };
    DrawLine(p, baseX - halfBase, baseY, baseX - halfTop, topY, 2.0, steel);
    DrawLine(p, baseX + halfBase, baseY, baseX + halfTop, topY, 2.0, steel);
    const int bays = 7;
    for (int i = 0; i < bays; ++i) {
        const double y0 = baseY - (baseY - topY) * i / bays, y1 = baseY - (baseY - topY) * (i + 1) / bays;
        DrawLine(p, baseX - halfAt(y0), y0, baseX + halfAt(y1), y1, 1.0, steel);
        DrawLine(p, baseX + halfAt(y0), y0, baseX - halfAt(y1), y1, 1.0, steel);
        DrawLine(p, baseX - halfAt(y1), y1, baseX + halfAt(y1), y1, 1.0, steel);
    }
    DrawLine(p, baseX, topY, baseX, topY - 14, 2.0, steel);
    DrawLine(p, baseX - 18, topY - 10, baseX + 18, topY - 10, 2.0, steel);
    for (int i = -2; i <= 2; ++i)
        DrawLine(p, baseX + i * 8, topY - 16, baseX + i * 8, topY - 4, 1.5, steel);
    p.Paint(baseX - 4, topY - 18, baseX + 4, topY - 10, {1.0, 0.3, 0.2}, [=](double x, double y) {
        return Clamp01(3.0 - std::hypot(x - baseX, y - (topY - 14)));  // the warning light
    });
}

// Arcs that spread from the antenna to the right.
void DrawWaves(Picture& p, double cx, double cy)
{
    const Colour wave = {0.35, 0.95, 0.95};
    for (int i = 0; i < 4; ++i) {
        const double radius = 26 + 20 * i, fade = 0.9 - 0.18 * i;
        p.Paint(cx - radius - 3, cy - radius - 3, cx + radius + 3, cy + radius + 3, wave,
                [=](double x, double y) {
                    const double angle = std::atan2(y - cy, x - cx);
                    if (std::fabs(angle) > 0.75)
                        return 0.0;
                    const double edge = std::fabs(std::hypot(x - cx, y - cy) - radius);
                    return fade * Clamp01(1.5 + 0.5 - edge) * Clamp01((0.75 - std::fabs(angle)) * 8);
                });
    }
}

// Frames on their way: small boxes in a row, brighter toward the front.
void DrawPackets(Picture& p, double left, double y)
{
    for (int i = 0; i < 6; ++i) {
        const double x = left + i * 34;
        const Colour fill = Mix({0.15, 0.45, 0.75}, {0.55, 0.95, 0.70}, i / 5.0);
        DrawRoundedBox(p, x, y, x + 26, y + 12, 3, fill, 0.9);
        DrawRoundedBox(p, x + 3, y + 3, x + 9, y + 9, 1, {0.05, 0.10, 0.25}, 0.8);  // the header
    }
}

// A 5 by 7 pixel font for the letters that the picture shows.
const std::map<char, std::vector<const char*>>& Glyphs()
{
    static const std::map<char, std::vector<const char*>> glyphs = {
        {'V', {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."}},
        {'o', {".....", ".....", ".XXX.", "X...X", "X...X", "X...X", ".XXX."}},
        {'r', {".....", ".....", "X.XX.", "XX..X", "X....", "X....", "X...."}},
        {'n', {".....", ".....", "X.XX.", "XX..X", "X...X", "X...X", "X...X"}},
        {'M', {"X...X", "XX.XX", "X.X.X", "X.X.X", "X...X", "X...X", "X...X"}},
        {'i', {"..X..", ".....", ".XX..", "..X..", "..X..", "..X..", ".XXX."}},
        {'t', {".X...", ".X...", "XXXX.", ".X...", ".X...", ".X..X", "..XX."}},
        {'A', {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"}},
        {'X', {"X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"}},
        {'.', {".....", ".....", ".....", ".....", ".....", ".XX..", ".XX.."}},
        {'2', {".XXX.", "X...X", "....X", "...X.", "..X..", ".X...", "XXXXX"}},
        {'5', {"XXXXX", "X....", "XXXX.", "....X", "....X", "X...X", ".XXX."}},
        {'P', {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}},
        {'C', {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}},
        {'K', {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"}},
        {'E', {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"}},
        {'T', {"XXXXX", "..X..", "..X..", "..X..", "..X..", "..X..", "..X.."}},
        {'O', {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}},
        {'N', {"X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"}},
        {'I', {".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."}},
        {'R', {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}},
        {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
    };
    return glyphs;
}

// Text in the pixel font, each font pixel a square of scale pixels, with a soft shadow.
void DrawText(Picture& p, const std::string& text, int left, int top, int scale, Colour colour)
{
    for (int pass = 0; pass < 2; ++pass) {
        const int offset = pass == 0 ? scale / 2 + 1 : 0;
        const Colour c = pass == 0 ? Colour{0, 0, 0.05} : colour;
        int x = left;
        for (char ch : text) {
            const std::vector<const char*>& rows = Glyphs().at(ch);
            for (int row = 0; row < 7; ++row) {
                for (int column = 0; column < 5; ++column) {
                    if (rows[row][column] != 'X')
                        continue;
                    const double x0 = x + column * scale + offset, y0 = top + row * scale + offset;
                    DrawRoundedBox(p, x0, y0, x0 + scale, y0 + scale, scale / 4.0, c,
                                   pass == 0 ? 0.5 : 1.0);
                }
            }
            x += 6 * scale;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: splash-picture <output file>\n");
        return 2;
    }
    Picture picture(pictureWidth, pictureHeight);
    DrawSky(picture);
    DrawWaves(picture, 90, 58);
    DrawMast(picture, 90, 214, 62);
    DrawHills(picture);
    DrawText(picture, "VornMonitor", 196, 36, 4, {1.0, 0.85, 0.35});
    DrawText(picture, "AX.25 PACKET MONITOR", 206, 84, 2, {0.75, 0.88, 1.0});
    DrawPackets(picture, 214, 134);
    // The panel under the version text, which the splash writes at 223, 203 to 492, 234.
    DrawRoundedBox(picture, 214, 196, 497, 242, 8, {0.93, 0.96, 0.98}, 0.92);
    if (!picture.WriteBmp(argv[1])) {
        std::fprintf(stderr, "splash-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
