// Wrappers of GDI objects, device contexts and image lists. A wrapper deletes the handle it holds
// when it is destroyed, unless the handle was detached first.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "framework/Geometry.h"
#include "framework/Object.h"

class CGdiObject : public CObject {
public:
    CGdiObject() = default;
    ~CGdiObject() override;

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    // Deletes the held object; the system ignores the deletion of a stock object.
    BOOL DeleteObject();
    BOOL CreateStockObject(int nIndex);

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }

    HGDIOBJ m_hObject = NULL;

protected:
    // A wrapper of the given kind that holds the handle without owning it. It stays valid for the
    // thread's life and is the same object for the same handle, so a caller can keep the pointer
    // (an object selected out of a device context, to select it back later).
    template <class Wrapper>
    static Wrapper* TemporaryWrapper(HGDIOBJ hObject);
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    static CPen* FromHandle(HPEN hPen);
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }

    BOOL CreateSolidBrush(COLORREF crColor);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH hBrush);
};

class CFont : public CGdiObject {
public:
    BOOL CreateFontIndirect(const LOGFONTA* lpLogFont);
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT hFont);
};

class CDC : public CObject {
public:
    CDC() = default;
    ~CDC() override;  // deletes a context that is still attached

    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL DeleteDC();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // Each returns the object of that kind that the context held before, or null on failure.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);

    BOOL Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
    BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    COLORREF SetPixel(int x, int y, COLORREF crColor) { return ::SetPixel(m_hDC, x, y, crColor); }
    int GetDeviceCaps(int nIndex) const { return ::GetDeviceCaps(m_hDC, nIndex); }

    HDC m_hDC = NULL;
    BOOL m_bPrinting = FALSE;
};

// The painting of a window's invalid part (BeginPaint to EndPaint), drawn off screen into a bitmap
// of the client area's size and put on the screen in one go, so that a repaint does not flicker.
class CBufferedPaintDC : public CDC {
public:
    explicit CBufferedPaintDC(HWND hWnd);
    ~CBufferedPaintDC() override;
    CBufferedPaintDC(const CBufferedPaintDC&) = delete;
    CBufferedPaintDC& operator=(const CBufferedPaintDC&) = delete;

    const CRect& ClientRect() const { return m_client; }

private:
    HWND m_hWnd;
    PAINTSTRUCT m_paint;
    HDC m_hScreen;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
    CRect m_client;
};

// The size of a single line of text drawn in the font.
CSize AfxMeasureText(HFONT hFont, LPCSTR lpszText, UINT nFormat = DT_SINGLELINE);

class CImageList : public CObject {
public:
    CImageList() = default;
    ~CImageList() override;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    BOOL Attach(HIMAGELIST hImageList);
    HIMAGELIST Detach();
    int GetImageCount() const { return ImageList_GetImageCount(m_hImageList); }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    HIMAGELIST m_hImageList = NULL;
};
