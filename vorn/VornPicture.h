// The picture that a window holds: chooses the picture object by the file name and forwards to it.
#pragma once

#include "vorn/VornPictObjectBase.h"

#include <memory>

class VornPicture {
public:
    VornPicture();
    ~VornPicture();

    VornPicture(const VornPicture&) = delete;
    VornPicture& operator=(const VornPicture&) = delete;

    // Replaces the picture object and loads the file into the new one, which stays, loaded or not.
    // A name containing ".TIF" in any case chooses the TIFF object.
    BOOL Load(const char* fileName, HWND window);
    void Draw(HDC dc);
    int GetWidth(HWND window);
    int GetHeight(HWND window);
    BOOL IsLoaded();

    std::unique_ptr<VornPictObjectBase> object;
};
