#include "vorn/VornPictObjectTiff.h"

#include "vorn/DebugTrace.h"

VornPictObjectTiff::VornPictObjectTiff() : bitmapHeight(0), bitmapWidth(0), bitmap(NULL) {}

BOOL VornPictObjectTiff::Load(const char*, HWND)
{
    return TRUE;
}

void VornPictObjectTiff::OnDraw(HDC, RECT*, POINT*, int, int)
{
    DebugTrace("OnDrawTiff");
}

void VornPictObjectTiff::Draw(HDC dc)
{
    DebugTrace("DRAWTIFF 1");
    if (!bitmap)
        return;
    DebugTrace("DRAWTIFF 2");
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(memory, bitmap->handle);
    StretchBlt(dc, 0, 0, displayRect.right, displayRect.bottom, memory, 0, 0, bitmapWidth,
               bitmapHeight, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
}

int VornPictObjectTiff::GetWidth(HWND)
{
    return bitmap ? bitmapWidth : 0;
}

int VornPictObjectTiff::GetHeight(HWND)
{
    return bitmap ? bitmapHeight : 0;
}

BOOL VornPictObjectTiff::IsLoaded()
{
    return bitmap != NULL;
}

void VornPictObjectTiff::FitToRect(RECT* rect)
{
    if (bitmap)
        FitPictureToRect(bitmapWidth, bitmapHeight, rect);
}

HDC VornPictObjectTiff::GetCurDC()
{
    return NULL;
}
