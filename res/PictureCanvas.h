// A small drawing surface for the picture generators of the shell's resources: shapes given as
// "is this point inside" functions, painted with 4 x 4 samples a pixel, over an alpha channel;
// written out as a 24-bit BMP on a key colour (toolbar images) or as icon images.
//
// Header-only, for the generators that run on the build machine.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace picture {

struct Colour {
    double r, g, b;   // 0 to 255
};

struct Pixel {
    Colour colour{0, 0, 0};
    double alpha = 0;
};

class Canvas {
public:
    Canvas(int width, int height) : width_(width), height_(height), pixels_(width * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    // Paints colour over the part of every pixel where inside(x, y) holds; x and y are in units
    // of unit pixels (a drawing made for 16 units fills a 32-pixel canvas with unit 2).
    template <class Inside>
    void Fill(Inside inside, Colour colour, double unit = 1.0)
    {
        const int samples = 4;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                int hits = 0;
                for (int sy = 0; sy < samples; ++sy) {
                    for (int sx = 0; sx < samples; ++sx) {
                        double px = (x + (sx + 0.5) / samples) / unit;
                        double py = (y + (sy + 0.5) / samples) / unit;
                        hits += inside(px, py) ? 1 : 0;
                    }
                }
                if (hits)
                    Over(pixels_[y * width_ + x], colour, double(hits) / (samples * samples));
            }
        }
    }

private:
    static void Over(Pixel& pixel, Colour colour, double coverage)
    {
        double alpha = coverage + pixel.alpha * (1 - coverage);
        auto mix = [&](double top, double below) {
            return (top * coverage + below * pixel.alpha * (1 - coverage)) / alpha;
        };
        pixel.colour = {mix(colour.r, pixel.colour.r), mix(colour.g, pixel.colour.g),
                        mix(colour.b, pixel.colour.b)};
        pixel.alpha = alpha;
    }

    int width_, height_;
    std::vector<Pixel> pixels_;
};

// Shapes, as functions of a point.
inline auto Rect(double left, double top, double right, double bottom)
{
    return [=](double x, double y) { return x >= left && x < right && y >= top && y < bottom; };
}

inline auto Circle(double cx, double cy, double radius)
{
    return [=](double x, double y) { return std::hypot(x - cx, y - cy) <= radius; };
}

inline auto Ring(double cx, double cy, double inner, double outer)
{
    return [=](double x, double y) {
        double d = std::hypot(x - cx, y - cy);
        return d >= inner && d <= outer;
    };
}

inline auto RoundRect(double left, double top, double right, double bottom, double radius)
{
    return [=](double x, double y) {
        if (x < left || x >= right || y < top || y >= bottom)
            return false;
        double nx = std::clamp(x, left + radius, right - radius);
        double ny = std::clamp(y, top + radius, bottom - radius);
        return std::hypot(x - nx, y - ny) <= radius;
    };
}

// A stroke of the given width along the segment, with round ends.
inline auto Line(double x1, double y1, double x2, double y2, double width)
{
    return [=](double x, double y) {
        double dx = x2 - x1, dy = y2 - y1;
        double length2 = dx * dx + dy * dy;
        double t = length2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / length2, 0.0, 1.0) : 0;
        return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= width / 2;
    };
}

// The part of a ring between two angles in degrees (0 to the right, counted clockwise on screen).
inline auto Arc(double cx, double cy, double inner, double outer, double fromDegrees, double toDegrees)
{
    return [=](double x, double y) {
        double d = std::hypot(x - cx, y - cy);
        if (d < inner || d > outer)
            return false;
        double angle = std::atan2(y - cy, x - cx) * 180 / M_PI;
        if (angle < fromDegrees)
            angle += 360;
        return angle >= fromDegrees && angle <= toDegrees;
    };
}

template <class A, class B>
auto Without(A shape, B hole)
{
    return [=](double x, double y) { return shape(x, y) && !hole(x, y); };
}

// Writing files.
class Writer {
public:
    explicit Writer(const char* path) : file_(std::fopen(path, "wb")) {}
    ~Writer()
    {
        if (file_)
            std::fclose(file_);
    }
    bool ok() const { return file_ && !failed_; }

    void U8(unsigned value) { Put(&value, 1); }
    void U16(unsigned value) { Put(&value, 2); }
    void U32(uint32_t value) { Put(&value, 4); }
    void I32(int32_t value) { Put(&value, 4); }
    // Closes the file; false when anything could not be written.
    bool Finish()
    {
        bool good = ok() && std::fclose(file_) == 0;
        file_ = nullptr;
        return good;
    }

private:
    void Put(const void* value, size_t size)   // little-endian build machine
    {
        if (!file_ || std::fwrite(value, 1, size, file_) != size)
            failed_ = true;
    }
    FILE* file_;
    bool failed_ = false;
};

inline uint8_t Channel(double value)
{
    return uint8_t(std::lround(std::clamp(value, 0.0, 255.0)));
}

inline void WriteBitmapInfoHeader(Writer& out, int width, int height, int bits, uint32_t imageBytes)
{
    out.U32(40);
    out.I32(width);
    out.I32(height);
    out.U16(1);
    out.U16(bits);
    out.U32(0);            // no compression
    out.U32(imageBytes);
    out.I32(2835);         // 72 dots per inch
    out.I32(2835);
    out.U32(0);
    out.U32(0);
}

// A 24-bit BMP in which every pixel that the drawing covers less than half is the key colour,
// and every other pixel is the drawing's colour at full strength: the toolbar masks the key.
inline bool WriteKeyedBmp(const Canvas& canvas, const char* path, Colour key)
{
    const int rowBytes = (canvas.width() * 3 + 3) & ~3;
    const uint32_t imageBytes = uint32_t(rowBytes * canvas.height());
    Writer out(path);
    out.U8('B');
    out.U8('M');
    out.U32(14 + 40 + imageBytes);
    out.U32(0);
    out.U32(14 + 40);
    WriteBitmapInfoHeader(out, canvas.width(), canvas.height(), 24, imageBytes);
    for (int y = canvas.height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Pixel& pixel = canvas.at(x, y);
            Colour colour = pixel.alpha < 0.5 ? key : pixel.colour;
            out.U8(Channel(colour.b));
            out.U8(Channel(colour.g));
            out.U8(Channel(colour.r));
        }
        for (int pad = canvas.width() * 3; pad < rowBytes; ++pad)
            out.U8(0);
    }
    return out.Finish();
}

// An icon file with one 32-bit image (colour and alpha, plus the mask for older systems) per
// canvas, each canvas square.
inline bool WriteIcon(const std::vector<const Canvas*>& images, const char* path)
{
    auto maskRowBytes = [](int width) { return ((width + 31) / 32) * 4; };
    auto imageBytes = [&](const Canvas& c) {
        return uint32_t(40 + c.width() * c.height() * 4 + maskRowBytes(c.width()) * c.height());
    };
    Writer out(path);
    out.U16(0);
    out.U16(1);   // icon
    out.U16(unsigned(images.size()));
    uint32_t offset = uint32_t(6 + 16 * images.size());
    for (const Canvas* image : images) {
        out.U8(unsigned(image->width() % 256));
        out.U8(unsigned(image->height() % 256));
        out.U8(0);
        out.U8(0);
        out.U16(1);
        out.U16(32);
        out.U32(imageBytes(*image));
        out.U32(offset);
        offset += imageBytes(*image);
    }
    for (const Canvas* image : images) {
        const int w = image->width(), h = image->height();
        WriteBitmapInfoHeader(out, w, h * 2, 32, uint32_t(w * h * 4 + maskRowBytes(w) * h));
        for (int y = h - 1; y >= 0; --y) {
            for (int x = 0; x < w; ++x) {
                const Pixel& pixel = image->at(x, y);
                out.U8(Channel(pixel.colour.b));
                out.U8(Channel(pixel.colour.g));
                out.U8(Channel(pixel.colour.r));
                out.U8(Channel(pixel.alpha * 255));
            }
        }
        for (int y = h - 1; y >= 0; --y) {
            std::vector<uint8_t> row(maskRowBytes(w), 0);
            for (int x = 0; x < w; ++x) {
                if (image->at(x, y).alpha < 0.5)
                    row[x / 8] |= uint8_t(0x80 >> (x % 8));
            }
            for (uint8_t byte : row)
                out.U8(byte);
        }
    }
    return out.Finish();
}

}  // namespace picture
