/*
 * Copies the primary screen through GDI into a 24-bit memory bitmap, then writes the file header,
 * the info header and the pixels to the path as one BMP. The result is true only if both the copy
 * and the writes succeed.
 */
#include "tests/e2e/Screenshot.h"

#include <windows.h>

#include <fstream>
#include <vector>

namespace e2e {

bool SaveScreenshot(const std::string& path)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // Bitmap rows are padded to a multiple of four bytes: 1366 pixels need 4098 bytes, which
    // rounds up to 4100.
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    // Bottom-up rows of 24-bit pixels, as a BMP file holds them.
    BITMAPINFOHEADER info = {sizeof info, width, height, 1, 24, BI_RGB, stride * static_cast<DWORD>(height), 0, 0, 0, 0};

    const HDC screen = GetDC(NULL);
    const HDC memory = CreateCompatibleDC(screen);
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, NULL, 0);
    bool copied = false;
    if (bitmap != NULL) {
        const HGDIOBJ old = SelectObject(memory, bitmap);
        copied = BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY) != FALSE;
        // GDI may hold the copy back in a batch, so it is flushed before bits is read directly.
        GdiFlush();
        SelectObject(memory, old);
    }
    bool saved = false;
    if (copied) {
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof info;
        file.bfSize = file.bfOffBits + info.biSizeImage;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(&file), sizeof file);
        out.write(reinterpret_cast<const char*>(&info), sizeof info);
        out.write(static_cast<const char*>(bits), info.biSizeImage);
        saved = out.good();
    }
    // The pixels behind bits go with the bitmap, so this has to follow the write.
    if (bitmap != NULL)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(NULL, screen);
    return saved;
}

}  // namespace e2e
