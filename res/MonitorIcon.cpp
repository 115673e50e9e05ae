// Draws the icon of the monitor windows and writes it as an .ico file with two images: 32x32 in
// 16 colours and 16x16 in 256 colours. Both show two overlapping window outlines, a pale one
// behind at the upper left and a blue-framed one in front at the lower right, whose client area
// holds a few lines of coloured monitor text.
//
// Built and run on the build machine: monitor-icon <output file>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

enum Ink { Clear, White, Pale, Grey, Navy, Blue, Black, Teal, InkCount };

struct Rgb {
    std::uint8_t r, g, b;
};

// The colour of each ink; the 16-colour image finds them in the standard 16-colour palette.
const Rgb kInkColours[InkCount] = {
    {0, 0, 0},       {255, 255, 255}, {192, 192, 192}, {128, 128, 128},
    {0, 0, 128},     {0, 0, 255},     {0, 0, 0},       {0, 128, 128},
};

const Rgb kStandardPalette[16] = {
    {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
    {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
};

class Image {
public:
    explicit Image(int size) : size_(size), inks_(size * size, Clear) {}

    int size() const { return size_; }
    Ink At(int x, int y) const { return inks_[y * size_ + x]; }

    void Fill(int left, int top, int right, int bottom, Ink ink)
    {
        for (int y = top; y <= bottom; ++y)
            for (int x = left; x <= right; ++x)
                if (x >= 0 && y >= 0 && x < size_ && y < size_)
                    inks_[y * size_ + x] = ink;
    }

    // A window: one-pixel frame, a title bar in the frame's colour, a white client area.
    void Window(int left, int top, int right, int bottom, Ink frame, Ink title)
    {
        const int titleHeight = size_ / 8;
        Fill(left, top, right, bottom, frame);
        Fill(left + 1, top + 1, right - 1, top + titleHeight, title);
        Fill(left + 1, top + titleHeight + 1, right - 1, bottom - 1, White);
    }

private:
    int size_;
    std::vector<Ink> inks_;
};

Image Draw(int size)
{
    Image image(size);
    const int back = size * 11 / 16 - 1;
    image.Window(0, 0, back, back - size / 16, Grey, Pale);
    const int left = size * 5 / 16, top = size * 6 / 16, last = size - 1;
    image.Window(left, top, last, last, Blue, Navy);
    // Monitor text: a header line, data, an own line.
    const int textLeft = left + 2, lineStep = size >= 32 ? 4 : 2;
    const Ink lines[] = {Blue, Black, Black, Teal, Blue};
    int y = top + size / 8 + 2;
    for (Ink ink : lines) {
        if (y > last - 2)
            break;
        const int length = ink == Black ? (last - textLeft) * 2 / 3 : last - textLeft - 2;
        image.Fill(textLeft, y, textLeft + length - 1, y + lineStep / 2 - 1, ink);
        y += lineStep;
    }
    return image;
}

int PaletteIndex(Ink ink, int bitCount)
{
    if (ink == Clear)
        return 0;
    if (bitCount == 8)
        return ink;
    const Rgb& c = kInkColours[ink];
    for (int i = 0; i < 16; ++i)
        if (kStandardPalette[i].r == c.r && kStandardPalette[i].g == c.g && kStandardPalette[i].b == c.b)
            return i;
    return 0;
}

void Put(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// One image of the icon: header, palette, colour pixels and transparency mask, rows bottom-up.
std::string Encode(const Image& image, int bitCount)
{
    const int size = image.size();
    const int colours = 1 << bitCount;
    const int colourRow = (size * bitCount / 8 + 3) & ~3;
    const int maskRow = (size / 8 + 3) & ~3;
    std::string out;
    Put(out, 40, 4);
    Put(out, size, 4);
    Put(out, size * 2, 4);  // colour pixels and mask
    Put(out, 1, 2);
    Put(out, bitCount, 2);
    Put(out, 0, 4);
    Put(out, (colourRow + maskRow) * size, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    Put(out, 0, 4);
    for (int i = 0; i < colours; ++i) {
        Rgb c = bitCount == 8 ? (i < InkCount ? kInkColours[i] : Rgb{0, 0, 0}) : kStandardPalette[i];
        out.push_back(static_cast<char>(c.b));
        out.push_back(static_cast<char>(c.g));
        out.push_back(static_cast<char>(c.r));
        out.push_back(0);
    }
    for (int y = size - 1; y >= 0; --y) {
        std::string row(colourRow, '\0');
        for (int x = 0; x < size; ++x) {
            const int index = PaletteIndex(image.At(x, y), bitCount);
            if (bitCount == 8)
                row[x] = static_cast<char>(index);
            else
                row[x / 2] = static_cast<char>(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out += row;
    }
    for (int y = size - 1; y >= 0; --y) {
        std::string row(maskRow, '\0');
        for (int x = 0; x < size; ++x)
            if (image.At(x, y) == Clear)
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: monitor-icon <output file>\n");
        return 2;
    }
    const std::string images[] = {Encode(Draw(32), 4), Encode(Draw(16), 8)};
    const int sizes[] = {32, 16};
    const int colourCounts[] = {16, 0};
    const int bitCounts[] = {4, 8};
    std::string out;
    Put(out, 0, 2);
    Put(out, 1, 2);  // an icon
    Put(out, 2, 2);
    std::uint32_t offset = 6 + 16 * 2;
    for (int i = 0; i < 2; ++i) {
        out.push_back(static_cast<char>(sizes[i]));
        out.push_back(static_cast<char>(sizes[i]));
        out.push_back(static_cast<char>(colourCounts[i]));
        out.push_back(0);
        Put(out, 1, 2);
        Put(out, bitCounts[i], 2);
        Put(out, static_cast<std::uint32_t>(images[i].size()), 4);
        Put(out, offset, 4);
        offset += static_cast<std::uint32_t>(images[i].size());
    }
    out += images[0];
    out += images[1];
    FILE* file = std::fopen(argv[1], "wb");
    if (!file)
        return 1;
    const bool written = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}
