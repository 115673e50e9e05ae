#include "kit/ControlBar.h"

#include "framework/Gdi.h"
#include "kit/DockSite.h"

#include <algorithm>

namespace {

constexpr int kPadding = 2;   // around the bar's content

// The bar being dragged, and the hook that lets Esc cancel its drag wherever the keyboard focus is.
CExtControlBar* g_pDraggedBar = nullptr;
HHOOK g_hDragKeyHook = NULL;

}  // namespace

IMPLEMENT_DYNAMIC(CExtControlBar, CControlBar)

BEGIN_MESSAGE_MAP(CExtControlBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSELEAVE()
    ON_WM_CAPTURECHANGED()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CExtControlBar::~CExtControlBar()
{
    kit::DockSite::ForgetBar(this);
    if (m_hWnd)
        DestroyWindow();
}

BOOL CExtControlBar::Create(LPCSTR lpszWindowName, CWnd* pParentWnd, UINT nID, DWORD dwStyle)
{
    m_dwStyle = (dwStyle & 0xFFFF) | (dwStyle & CBRS_GRIPPER);
    m_pDockSite = pParentWnd ? DYNAMIC_DOWNCAST(CFrameWnd, pParentWnd) : nullptr;
    LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW));
    DWORD windowStyle = (dwStyle & 0xFFFF0000) & ~CBRS_GRIPPER;
    return CreateEx(0, windowClass, lpszWindowName, windowStyle | WS_CHILD | WS_CLIPSIBLINGS,
                    CRect(0, 0, 0, 0), pParentWnd, nID);
}

DWORD CExtControlBar::GetDockSide() const
{
    if (IsFloating())
        return 0;
    kit::DockSite* site = kit::DockSite::For(m_pDockSite);
    for (DWORD side : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
        kit::DockBar* area = site ? site->Area(side) : nullptr;
        int row = 0, offset = 0;
        if (area && area->Find(this, row, offset))
            return side;
    }
    return 0;
}

bool CExtControlBar::IsHorizontal() const
{
    return IsFloating() || !(m_dwStyle & (CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT));
}

bool CExtControlBar::HasGripper() const
{
    return (m_dwStyle & CBRS_GRIPPER) && !IsFloating();
}

CSize CExtControlBar::CalcContentSize(bool)
{
    return CSize(0, 0);
}

CSize CExtControlBar::CalcFixedLayout(BOOL, BOOL bHorz)
{
    CSize size = CalcContentSize(bHorz != FALSE);
    size.cx += 2 * kPadding;
    size.cy += 2 * kPadding;
    if (HasGripper())
        (bHorz ? size.cx : size.cy) += g_PaintManager->GetLook().gripperThickness;
    return size;
}

void CExtControlBar::OnUpdateCmdUI(CFrameWnd*, BOOL)
{
}

CRect CExtControlBar::GetGripperRect() const
{
    CRect client;
    GetClientRect(&client);
    if (!HasGripper())
        return CRect(0, 0, 0, 0);
    int thickness = g_PaintManager->GetLook().gripperThickness;
    if (IsHorizontal())
        client.right = client.left + thickness;
    else
        client.bottom = client.top + thickness;
    return client;
}

CRect CExtControlBar::GetContentRect() const
{
    CRect client;
    GetClientRect(&client);
    CRect gripper = GetGripperRect();
    if (!gripper.IsRectEmpty())
        (IsHorizontal() ? client.left : client.top) = IsHorizontal() ? gripper.right : gripper.bottom;
    client.DeflateRect(kPadding, kPadding);
    return client;
}

void CExtControlBar::PaintContent(HDC, const kit::Painter&, const CRect&)
{
}

void CExtControlBar::OnPaint()
{
    CBufferedPaintDC dc(m_hWnd);
    const CRect& client = dc.ClientRect();
    HGDIOBJ oldFont = ::SelectObject(dc, kit::BarFont());
    kit::Painter painter = g_PaintManager->PainterFor(dc);
    painter.BarBackground(client, IsHorizontal());
    if (HasGripper())
        painter.Gripper(GetGripperRect(), IsHorizontal());
    PaintContent(dc, painter, GetContentRect());
    ::SelectObject(dc, oldFont);
}

void CExtControlBar::OnLButtonDown(UINT, CPoint point)
{
    if (GetGripperRect().PtInRect(point) && kit::DockSite::For(m_pDockSite)) {
        ClientToScreen(&point);
        BeginDrag(point);
    } else {
        OnContentMouseDown(point);
    }
}

void CExtControlBar::OnMouseMove(UINT, CPoint point)
{
    if (!m_bDragging) {
        if (!m_bTrackingMouse) {
            TRACKMOUSEEVENT track = {sizeof track, TME_LEAVE, m_hWnd, 0};
            m_bTrackingMouse = ::TrackMouseEvent(&track) != FALSE;
        }
        OnContentMouseMove(point);
        return;
    }
    ClientToScreen(&point);
    kit::DockSite* site = kit::DockSite::For(m_pDockSite);
    kit::DockTarget target = site->HitTest(this, point, CSize(m_dragGrab.x, m_dragGrab.y));
    CRect frame = target.floatRect;
    if (target.side) {
        CSize size = CalcFixedLayout(TRUE, site->Area(target.side)->Horizontal());
        frame = CRect(CPoint(point.x - m_dragGrab.x, point.y - m_dragGrab.y), size);
    }
    DrawDragFrame();
    m_dragFrame = frame;
    DrawDragFrame();
}

void CExtControlBar::OnMouseLeave()
{
    m_bTrackingMouse = false;
    OnContentMouseLeave();
}

void CExtControlBar::OnLButtonUp(UINT, CPoint point)
{
    if (!m_bDragging) {
        OnContentMouseUp(point);
        return;
    }
    ClientToScreen(&point);
    EndDrag();
    ::ReleaseCapture();
    kit::DockSite* site = kit::DockSite::For(m_pDockSite);
    if (point == m_dragStart)
        return;   // a click on the gripper moves nothing
    kit::DockTarget target = site->HitTest(this, point, CSize(m_dragGrab.x, m_dragGrab.y));
    if (target.side)
        site->Dock(this, target);
    else
        site->Float(this, target.floatRect);
}

void CExtControlBar::OnCaptureChanged(CWnd*)
{
    EndDrag();
}

void CExtControlBar::OnShowWindow(BOOL bShow, UINT nStatus)
{
    if (nStatus == 0 && m_pFloatingFrame)
        m_pFloatingFrame->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    CControlBar::OnShowWindow(bShow, nStatus);
}

void CExtControlBar::OnDestroy()
{
    EndDrag();
    CControlBar::OnDestroy();
}

void CExtControlBar::BeginDrag(CPoint screenPoint)
{
    EndDrag();   // one drag at a time
    CRect window;
    GetWindowRect(&window);
    m_dragStart = screenPoint;
    m_dragGrab = CPoint(screenPoint.x - window.left, screenPoint.y - window.top);
    m_dragFrame = window;
    m_bDragging = true;
    ::SetCapture(m_hWnd);
    g_pDraggedBar = this;
    g_hDragKeyHook = ::SetWindowsHookExA(WH_KEYBOARD, &OnDragKey, NULL, ::GetCurrentThreadId());
    DrawDragFrame();
}

void CExtControlBar::EndDrag()
{
    if (!m_bDragging)
        return;
    DrawDragFrame();
    m_bDragging = false;
    ::UnhookWindowsHookEx(g_hDragKeyHook);
    g_hDragKeyHook = NULL;
    g_pDraggedBar = nullptr;
}

// Esc pressed while a bar is dragged: the drag ends with the bar where it was; the key goes
// nowhere else.
LRESULT CALLBACK CExtControlBar::OnDragKey(int code, WPARAM wParam, LPARAM lParam)
{
    bool pressed = (lParam & 0x80000000) == 0;
    if (code != HC_ACTION || wParam != VK_ESCAPE || !g_pDraggedBar)
        return ::CallNextHookEx(NULL, code, wParam, lParam);
    if (pressed) {
        g_pDraggedBar->EndDrag();
        ::ReleaseCapture();
    }
    return 1;
}

// The drag feedback: a frame inverted on the screen, drawn twice to take it away again.
void CExtControlBar::DrawDragFrame()
{
    if (!m_bDragging)
        return;
    HDC screen = ::GetDC(NULL);
    HBRUSH old = static_cast<HBRUSH>(::SelectObject(screen, ::GetStockObject(GRAY_BRUSH)));
    const CRect& r = m_dragFrame;
    const int t = 3;
    ::PatBlt(screen, r.left, r.top, r.Width(), t, PATINVERT);
    ::PatBlt(screen, r.left, r.bottom - t, r.Width(), t, PATINVERT);
    ::PatBlt(screen, r.left, r.top + t, t, r.Height() - 2 * t, PATINVERT);
    ::PatBlt(screen, r.right - t, r.top + t, t, r.Height() - 2 * t, PATINVERT);
    ::SelectObject(screen, old);
    ::ReleaseDC(NULL, screen);
}
