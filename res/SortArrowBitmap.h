// Writes one of the heard list's sort arrows as a 16-colour BMP of 8 by 7 pixels, from rows of
// letters: R red (the mask colour), S dark grey, F light grey, W white. The greys are those that
// loading with LR_LOADMAP3DCOLORS turns into the system's 3-D shadow and face colours.
//
// Included by the two arrow generators, which are built and run on the build machine:
// <generator> <output file>
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

namespace sort_arrow {

const int kWidth = 8;
const int kHeight = 7;

// The standard 16-colour palette, as blue, green, red, reserved.
const std::uint8_t kPalette[16][4] = {
    {0, 0, 0, 0},       {0, 0, 128, 0},     {0, 128, 0, 0},     {0, 128, 128, 0},
    {128, 0, 0, 0},     {128, 0, 128, 0},   {128, 128, 0, 0},   {192, 192, 192, 0},
    {128, 128, 128, 0}, {0, 0, 255, 0},     {0, 255, 0, 0},     {0, 255, 255, 0},
    {255, 0, 0, 0},     {255, 0, 255, 0},   {255, 255, 0, 0},   {255, 255, 255, 0},
};

inline int PaletteIndex(char letter)
{
    switch (letter) {
    case 'S':
        return 8;   // dark grey (128, 128, 128)
    case 'F':
        return 7;   // light grey (192, 192, 192)
    case 'W':
        return 15;  // white
    default:
        return 9;   // red (255, 0, 0)
    }
}

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

enum Arrow { kUp, kDown };

// Top row first: the arrow pointing up (bitmap 145), the arrow pointing down (bitmap 144).
const char* const kRows[kHeight][2] = {
    {"RRRSWRRR", "SSSSSSSW"},
    {"RRSFFWRR", "SFFFFFFW"},
    {"RRSFFWRR", "RSFFFFWR"},
    {"RSFFFFWR", "RSFFFFWR"},
    {"RSFFFFWR", "RRSFFWRR"},
    {"SFFFFFFW", "RRSFFWRR"},
    {"SSSSSSSW", "RRRSWRRR"},
};

// Writes the arrow to the file named by the one argument; returns the process exit code.
inline int Main(int argc, char** argv, Arrow arrow)
{
    if (argc != 2)
        return 2;
    const char* path = argv[1];
    const std::uint32_t rowBytes = 4;  // 8 pixels of 4 bits: already a multiple of 4 bytes
    const std::uint32_t pixelOffset = 14 + 40 + sizeof kPalette;
    const std::uint32_t fileSize = pixelOffset + rowBytes * kHeight;
    std::vector<std::uint8_t> bmp;
    bmp.push_back('B');
    bmp.push_back('M');
    Put32(bmp, fileSize);
    Put32(bmp, 0);
    Put32(bmp, pixelOffset);
    Put32(bmp, 40);  // BITMAPINFOHEADER
    Put32(bmp, kWidth);
    Put32(bmp, kHeight);
    Put16(bmp, 1);
    Put16(bmp, 4);
    Put32(bmp, 0);  // no compression
    Put32(bmp, rowBytes * kHeight);
    Put32(bmp, 2835);
    Put32(bmp, 2835);
    Put32(bmp, 16);
    Put32(bmp, 16);
    for (const auto& entry : kPalette)
        bmp.insert(bmp.end(), entry, entry + 4);
    // Bottom row first, two pixels a byte, the left one in the high half.
    for (int y = kHeight - 1; y >= 0; --y) {
        for (int x = 0; x < kWidth; x += 2)
            bmp.push_back(static_cast<std::uint8_t>(PaletteIndex(kRows[y][arrow][x]) << 4 |
                                                    PaletteIndex(kRows[y][arrow][x + 1])));
    }
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        std::perror(path);
        return 1;
    }
    const bool written = std::fwrite(bmp.data(), 1, bmp.size(), file) == bmp.size();
    return std::fclose(file) == 0 && written ? 0 : 1;
}

}  // namespace sort_arrow
