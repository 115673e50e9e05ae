// Pictures for the tests: BMP and JPEG files drawn by a colour function and files of given bytes,
// written into the temporary folder, and a canvas in memory to draw on.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempFiles.h"

namespace picture_files {

using PixelColour = std::function<COLORREF(int x, int y)>;

using testing_support::TempPath;

// A 24-bit BMP, x from the left and y from the top.
void WriteBmp(const std::string& path, int width, int height, const PixelColour& colour);

// A JPEG, through the system's imaging codecs; false when no encoder is available.
bool WriteJpeg(const std::string& path, int width, int height, const PixelColour& colour);

void WriteBytes(const std::string& path, const std::string& bytes);

// Whether two colours are alike within a tolerance per channel (lossy formats, scaling).
bool Near(COLORREF a, COLORREF b, int tolerance = 24);

// A bitmap in a memory device context, filled with one colour.
class Canvas {
public:
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255));
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC dc() const { return dc_; }
    COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }
    // Whether every pixel equals the other canvas's.
    bool SameAs(const Canvas& other) const;
    // How many pixels have exactly this colour.
    int Count(COLORREF colour) const;

private:
    std::vector<DWORD> Pixels() const;

    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

}  // namespace picture_files
