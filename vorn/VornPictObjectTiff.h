// The object chosen for TIFF files. It decodes nothing: it draws a bitmap only when one has been
// handed to it.
#pragma once

#include "vorn/VornPictObjectBase.h"

// A decoded picture: one GDI bitmap.
struct VornBitmap {
    HBITMAP handle;
};

class VornPictObjectTiff : public VornPictObjectBase {
public:
    VornPictObjectTiff();

    // Reads nothing and succeeds.
    BOOL Load(const char* fileName, HWND window) override;
    void OnDraw(HDC dc, RECT* destination, POINT* position, int sourceWidth,
                int sourceHeight) override;
    void Draw(HDC dc) override;
    int GetWidth(HWND window) override;
    int GetHeight(HWND window) override;
    BOOL IsLoaded() override;
    void FitToRect(RECT* rect) override;
    HDC GetCurDC() override;

    int bitmapHeight;
    int bitmapWidth;
    VornBitmap* bitmap;  // not owned; NULL when none
};
