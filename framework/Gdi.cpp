#include "framework/Gdi.h"

#include <algorithm>
#include <map>
#include <memory>

namespace {

// The handle a wrapper held, which it no longer holds.
template <class Handle>
Handle Take(Handle& held)
{
    Handle handle = held;
    held = NULL;
    return handle;
}

template <class Handle, class Destroy>
BOOL DestroyHeld(Handle& held, Destroy destroy)
{
    return held && destroy(Take(held));
}

// Holds a new handle in place of the old one, which is destroyed.
template <class Handle, class Destroy>
BOOL Replace(Handle& held, Handle fresh, Destroy destroy)
{
    if (!fresh)
        return FALSE;
    DestroyHeld(held, destroy);
    held = fresh;
    return TRUE;
}

}  // namespace

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    return Replace(m_hObject, hObject, ::DeleteObject);
}

HGDIOBJ CGdiObject::Detach()
{
    return Take(m_hObject);
}

BOOL CGdiObject::DeleteObject()
{
    return DestroyHeld(m_hObject, ::DeleteObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    return Attach(::GetStockObject(nIndex));
}

template <class Wrapper>
Wrapper* CGdiObject::TemporaryWrapper(HGDIOBJ hObject)
{
    if (!hObject)
        return nullptr;
    // Kept for the thread's life and never destroyed, so the wrappers never delete their handles.
    static thread_local auto* wrappers = new std::map<HGDIOBJ, std::unique_ptr<Wrapper>>;
    std::unique_ptr<Wrapper>& wrapper = (*wrappers)[hObject];
    if (!wrapper) {
        wrapper.reset(new Wrapper);
        wrapper->m_hObject = hObject;
    }
    return wrapper.get();
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(::CreatePen(nPenStyle, nWidth, crColor));
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return TemporaryWrapper<CPen>(hPen);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return Attach(::CreateSolidBrush(crColor));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return TemporaryWrapper<CBrush>(hBrush);
}

BOOL CFont::CreateFontIndirect(const LOGFONTA* lpLogFont)
{
    return Attach(::CreateFontIndirectA(lpLogFont));
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return TemporaryWrapper<CFont>(hFont);
}

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::Attach(HDC hDC)
{
    return Replace(m_hDC, hDC, ::DeleteDC);
}

HDC CDC::Detach()
{
    return Take(m_hDC);
}

BOOL CDC::DeleteDC()
{
    return DestroyHeld(m_hDC, ::DeleteDC);
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pPen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, pBrush->m_hObject)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont->m_hObject)));
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT previous = {0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

CBufferedPaintDC::CBufferedPaintDC(HWND hWnd) : m_hWnd(hWnd)
{
    m_hScreen = ::BeginPaint(hWnd, &m_paint);
    ::GetClientRect(hWnd, &m_client);
    Attach(::CreateCompatibleDC(m_hScreen));
    m_hBitmap = ::CreateCompatibleBitmap(m_hScreen, std::max<int>(1, m_client.Width()),
                                         std::max<int>(1, m_client.Height()));
    m_hOldBitmap = ::SelectObject(m_hDC, m_hBitmap);
}

CBufferedPaintDC::~CBufferedPaintDC()
{
    ::BitBlt(m_hScreen, 0, 0, m_client.Width(), m_client.Height(), m_hDC, 0, 0, SRCCOPY);
    ::SelectObject(m_hDC, m_hOldBitmap);
    DeleteDC();
    ::DeleteObject(m_hBitmap);
    ::EndPaint(m_hWnd, &m_paint);
}

CSize AfxMeasureText(HFONT hFont, LPCSTR lpszText, UINT nFormat)
{
    HDC dc = ::GetDC(NULL);
    HGDIOBJ old = ::SelectObject(dc, hFont);
    RECT rect = {0, 0, 0, 0};
    ::DrawTextA(dc, lpszText, -1, &rect, nFormat | DT_CALCRECT);
    ::SelectObject(dc, old);
    ::ReleaseDC(NULL, dc);
    return CSize(rect.right, rect.bottom);
}

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::DeleteImageList()
{
    return DestroyHeld(m_hImageList, ImageList_Destroy);
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    return Replace(m_hImageList, hImageList, ImageList_Destroy);
}

HIMAGELIST CImageList::Detach()
{
    return Take(m_hImageList);
}
