// A picture in any format that the system's OLE picture loader reads, loaded from the whole file
// in memory and drawn with IPicture::Render.
#pragma once

#include "vorn/VornPictObjectBase.h"

#include <ocidl.h>
#include <olectl.h>

class VornPictObjectExplorer : public VornPictObjectBase {
public:
    VornPictObjectExplorer();
    ~VornPictObjectExplorer() override;

    VornPictObjectExplorer(const VornPictObjectExplorer&) = delete;
    VornPictObjectExplorer& operator=(const VornPictObjectExplorer&) = delete;

    // False when the file cannot be read or the loader refuses it. A failure before the loader
    // runs keeps an earlier picture; once the loader runs, the earlier picture is gone.
    BOOL Load(const char* fileName, HWND window) override;
    void OnDraw(HDC dc, RECT* destination, POINT* position, int sourceWidth,
                int sourceHeight) override;
    void Draw(HDC dc) override;
    int GetWidth(HWND window) override;
    int GetHeight(HWND window) override;
    BOOL IsLoaded() override;
    void FitToRect(RECT* rect) override;
    HDC GetCurDC() override;

    IPicture* pictureInterface;

private:
    bool LoadFile(const char* fileName, HWND window);
    void ReleasePicture();
    SIZE HimetricSize();
};
