#include "tests/vorn/TestPictures.h"

#include <wincodec.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace picture_files {

namespace {

// Rows of blue, green, red bytes, each padded to four bytes; top row first unless bottomUp.
std::vector<BYTE> BgrRows(int width, int height, const PixelColour& colour, bool bottomUp,
                          UINT* stride)
{
    *stride = (static_cast<UINT>(width) * 3 + 3) & ~3u;
    std::vector<BYTE> rows(*stride * height);
    for (int y = 0; y < height; ++y) {
        BYTE* row = rows.data() + *stride * (bottomUp ? height - 1 - y : y);
        for (int x = 0; x < width; ++x) {
            const COLORREF c = colour(x, y);
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
    return rows;
}

template <class T>
struct Released {
    T* p = nullptr;
    ~Released()
    {
        if (p)
            p->Release();
    }
};

}  // namespace

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

void WriteBmp(const std::string& path, int width, int height, const PixelColour& colour)
{
    UINT stride = 0;
    const std::vector<BYTE> rows = BgrRows(width, height, colour, true, &stride);
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = static_cast<DWORD>(rows.size());
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + info.biSizeImage;
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    bytes.append(reinterpret_cast<const char*>(rows.data()), rows.size());
    WriteBytes(path, bytes);
}

bool WriteJpeg(const std::string& path, int width, int height, const PixelColour& colour)
{
    const bool comStarted = SUCCEEDED(CoInitializeEx(NULL, COINIT_APARTMENTTHREADED));
    bool written = false;
    {
        Released<IWICImagingFactory> factory;
        Released<IWICStream> stream;
        Released<IWICBitmapEncoder> encoder;
        Released<IWICBitmapFrameEncode> frame;
        std::wstring widePath(path.begin(), path.end());
        UINT stride = 0;
        std::vector<BYTE> rows = BgrRows(width, height, colour, false, &stride);
        WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
        written =
            SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, NULL, CLSCTX_INPROC_SERVER,
                                       IID_IWICImagingFactory, reinterpret_cast<void**>(&factory.p))) &&
            SUCCEEDED(factory.p->CreateStream(&stream.p)) &&
            SUCCEEDED(stream.p->InitializeFromFilename(widePath.c_str(), GENERIC_WRITE)) &&
            SUCCEEDED(factory.p->CreateEncoder(GUID_ContainerFormatJpeg, NULL, &encoder.p)) &&
            SUCCEEDED(encoder.p->Initialize(stream.p, WICBitmapEncoderNoCache)) &&
            SUCCEEDED(encoder.p->CreateNewFrame(&frame.p, NULL)) &&
            SUCCEEDED(frame.p->Initialize(NULL)) &&
            SUCCEEDED(frame.p->SetSize(width, height)) &&
            SUCCEEDED(frame.p->SetPixelFormat(&format)) && format == GUID_WICPixelFormat24bppBGR &&
            SUCCEEDED(frame.p->WritePixels(height, stride, static_cast<UINT>(rows.size()), rows.data())) &&
            SUCCEEDED(frame.p->Commit()) && SUCCEEDED(encoder.p->Commit());
    }
    if (comStarted)
        CoUninitialize();
    return written;
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

Canvas::Canvas(int width, int height, COLORREF fill) : width_(width), height_(height)
{
    HDC screen = GetDC(NULL);
    dc_ = CreateCompatibleDC(screen);
    bitmap_ = CreateCompatibleBitmap(screen, width, height);
    ReleaseDC(NULL, screen);
    previous_ = SelectObject(dc_, bitmap_);
    HBRUSH brush = CreateSolidBrush(fill);
    RECT all = {0, 0, width, height};
    FillRect(dc_, &all, brush);
    DeleteObject(brush);
}

Canvas::~Canvas()
{
    SelectObject(dc_, previous_);
    DeleteObject(bitmap_);
    DeleteDC(dc_);
}

std::vector<DWORD> Canvas::Pixels() const
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(width_) * height_);
    SelectObject(dc_, previous_);  // a bitmap is read while no device context holds it
    GetDIBits(dc_, bitmap_, 0, height_, pixels.data(), &info, DIB_RGB_COLORS);
    SelectObject(dc_, bitmap_);
    for (DWORD& pixel : pixels)  // 0x00RRGGBB as COLORREF 0x00BBGGRR
        pixel = RGB(pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF);
    return pixels;
}

bool Canvas::SameAs(const Canvas& other) const
{
    return Pixels() == other.Pixels();
}

int Canvas::Count(COLORREF colour) const
{
    const std::vector<DWORD> pixels = Pixels();
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), colour));
}

}  // namespace picture_files
