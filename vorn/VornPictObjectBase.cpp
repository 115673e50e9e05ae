#include "vorn/VornPictObjectBase.h"

#include "vorn/PictureZoom.h"

using namespace picture_zoom;

VornPictObjectBase::VornPictObjectBase()
    : displayRect{0, 0, 0, 0}, loadedRect{0, 0, 0, 0}, zoomX(0), zoomY(0)
{
}

VornPictObjectBase::~VornPictObjectBase() = default;

void VornPictObjectBase::OnDraw(HDC, RECT*, POINT*, int, int) {}
void VornPictObjectBase::Draw(HDC) {}

void VornPictObjectBase::ResetZoom()
{
    zoomX = 100;
    zoomY = 100;
    displayRect = loadedRect;
}

void VornPictObjectBase::ZoomIn()
{
    UpdateZoom();
    zoomX = ZoomedIn(zoomX);
    zoomY = ZoomedIn(zoomY);
    ApplyZoom();
}

void VornPictObjectBase::ZoomOut()
{
    UpdateZoom();
    zoomX = ZoomedOut(zoomX);
    zoomY = ZoomedOut(zoomY);
    ApplyZoom();
}

SIZE VornPictObjectBase::GetDisplaySize()
{
    if (!IsLoaded())
        return {0, 0};
    return {displayRect.right - displayRect.left, displayRect.bottom - displayRect.top};
}

SIZE VornPictObjectBase::GetPictureSize(HWND window)
{
    return {GetWidth(window), GetHeight(window)};
}

void VornPictObjectBase::ApplyZoom()
{
    const Span across = ZoomedAcross({displayRect.left, displayRect.right},
                                     loadedRect.right - loadedRect.left, zoomX);
    const Span down = ZoomedDown({displayRect.top, displayRect.bottom},
                                 loadedRect.bottom - loadedRect.top, zoomY);
    displayRect = {across.low, down.low, across.high, down.high};
}

void VornPictObjectBase::UpdateZoom()
{
    zoomX = ZoomPercent(displayRect.right - displayRect.left, loadedRect.right - loadedRect.left);
    zoomY = ZoomPercent(displayRect.bottom - displayRect.top, loadedRect.bottom - loadedRect.top);
}

void VornPictObjectBase::FitPictureToRect(double pictureWidth, double pictureHeight,
                                          const RECT* rect)
{
    const Extent fitted = FitToBox(pictureWidth, pictureHeight, rect->right - rect->left,
                                   rect->bottom - rect->top);
    displayRect.right = fitted.width;
    displayRect.bottom = fitted.height;
}
