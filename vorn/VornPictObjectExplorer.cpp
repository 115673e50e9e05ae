#include "vorn/VornPictObjectExplorer.h"

#include "vorn/PictureZoom.h"
#include "vorn/VornFile.h"

using namespace picture_zoom;

namespace {

// A device's pixels per inch across (LOGPIXELSX) or down (LOGPIXELSY); NULL is the screen.
int DotsPerInch(HWND window, int axis)
{
    HDC dc = GetDC(window);
    const int dots = GetDeviceCaps(dc, axis);
    ReleaseDC(window, dc);
    return dots;
}

// The whole file in a stream on global memory, which the stream frees; NULL when any step fails.
IStream* ReadIntoStream(VornFile& file, DWORD size)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return NULL;
    void* bytes = GlobalLock(memory);  // NULL for an empty file's block
    const DWORD got = bytes ? file.Read(bytes, size) : 0;
    if (bytes)
        GlobalUnlock(memory);
    IStream* stream = NULL;
    if (got == 0 || CreateStreamOnHGlobal(memory, TRUE, &stream) != S_OK) {
        GlobalFree(memory);
        return NULL;
    }
    return stream;
}

}  // namespace

VornPictObjectExplorer::VornPictObjectExplorer() : pictureInterface(NULL) {}

VornPictObjectExplorer::~VornPictObjectExplorer()
{
    ReleasePicture();
}

void VornPictObjectExplorer::ReleasePicture()
{
    if (pictureInterface)
        pictureInterface->Release();
    pictureInterface = NULL;
}

BOOL VornPictObjectExplorer::Load(const char* fileName, HWND window)
{
    try {
        return LoadFile(fileName, window);
    } catch (...) {
        return FALSE;
    }
}

bool VornPictObjectExplorer::LoadFile(const char* fileName, HWND window)
{
    VornFile file;
    if (!file.Open(fileName, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING))
        return false;
    const DWORD size = GetFileSize(file.handle, NULL);
    IStream* stream = ReadIntoStream(file, size);
    if (!stream)
        return false;
    ReleasePicture();
    const HRESULT loaded = OleLoadPicture(stream, static_cast<LONG>(size), FALSE, IID_IPicture,
                                          reinterpret_cast<void**>(&pictureInterface));
    stream->Release();
    if (loaded != S_OK) {
        ReleasePicture();
        return false;
    }
    displayRect = {0, 0, GetWidth(window), GetHeight(window)};
    loadedRect = displayRect;
    UpdateZoom();
    file.Close();
    return true;
}

SIZE VornPictObjectExplorer::HimetricSize()
{
    OLE_XSIZE_HIMETRIC width = 0;
    OLE_YSIZE_HIMETRIC height = 0;
    pictureInterface->get_Width(&width);
    pictureInterface->get_Height(&height);
    return {width, height};
}

int VornPictObjectExplorer::GetWidth(HWND window)
{
    if (!pictureInterface)
        return 0;
    return HimetricToPixels(HimetricSize().cx, DotsPerInch(window, LOGPIXELSX));
}

int VornPictObjectExplorer::GetHeight(HWND window)
{
    if (!pictureInterface)
        return 0;
    return HimetricToPixels(HimetricSize().cy, DotsPerInch(window, LOGPIXELSY));
}

BOOL VornPictObjectExplorer::IsLoaded()
{
    return pictureInterface != NULL;
}

void VornPictObjectExplorer::Draw(HDC dc)
{
    if (!pictureInterface)
        return;
    const SIZE size = HimetricSize();
    pictureInterface->Render(dc, 0, 0, displayRect.right, displayRect.bottom, 0, size.cy, size.cx,
                             -size.cy, NULL);
}

void VornPictObjectExplorer::OnDraw(HDC dc, RECT* destination, POINT* position, int sourceWidth,
                                    int sourceHeight)
{
    if (!pictureInterface)
        return;
    const LONG height = HimetricSize().cy;
    const SIZE display = GetDisplaySize();
    position->x = DisplayToLoaded(position->x, loadedRect.right - loadedRect.left, display.cx);
    position->y = DisplayToLoaded(position->y, loadedRect.bottom - loadedRect.top, display.cy);
    const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
    pictureInterface->Render(dc, destination->left, destination->top,
                             destination->right - destination->left,
                             destination->bottom - destination->top,
                             PixelsToHimetric(position->x, dpiX),
                             height - PixelsToHimetric(position->y, dpiY),
                             PixelsToHimetric(sourceWidth, dpiX),
                             -PixelsToHimetric(sourceHeight, dpiY), NULL);
}

void VornPictObjectExplorer::FitToRect(RECT* rect)
{
    if (!pictureInterface)
        return;
    const SIZE size = HimetricSize();
    FitPictureToRect(size.cx, size.cy, rect);
}

HDC VornPictObjectExplorer::GetCurDC()
{
    HDC dc = NULL;
    if (pictureInterface)
        pictureInterface->get_CurDC(&dc);
    return dc;
}
