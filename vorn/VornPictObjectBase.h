// A picture object: loads one picture file and draws it, keeping the picture's size as loaded and
// as displayed with two zoom percentages.
#pragma once

#include <windows.h>

class VornPictObjectBase {
public:
    virtual BOOL Load(const char* fileName, HWND window) = 0;
    // Draws the part of the picture at position (display pixels) into destination.
    virtual void OnDraw(HDC dc, RECT* destination, POINT* position, int sourceWidth,
                        int sourceHeight);
    // Draws the whole picture at the device context's origin, at the display size.
    virtual void Draw(HDC dc);
    // The picture's size in pixels of the window's device (the screen for NULL).
    virtual int GetWidth(HWND window) = 0;
    virtual int GetHeight(HWND window) = 0;
    virtual BOOL IsLoaded() = 0;
    // Sets the display size to the largest one with the picture's proportions within rect.
    virtual void FitToRect(RECT* rect) = 0;
    virtual void ResetZoom();
    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual SIZE GetDisplaySize();
    virtual SIZE GetPictureSize(HWND window);
    virtual HDC GetCurDC() = 0;
    virtual void ApplyZoom();
    virtual void UpdateZoom();
    virtual ~VornPictObjectBase();

    RECT displayRect;  // where and how large the picture shows; {0, 0, width, height} after a load
    RECT loadedRect;   // the size as loaded: the reference of the zoom
    int zoomX;         // percent of the loaded width
    int zoomY;         // percent of the loaded height

protected:
    VornPictObjectBase();
    // Sets the display size within rect for a picture of the given width and height.
    void FitPictureToRect(double pictureWidth, double pictureHeight, const RECT* rect);
};
