#include "framework/Frame.h"

#include "framework/View.h"
#include "framework/WinApp.h"

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CLOSE()
    ON_WM_SETFOCUS()
    ON_MESSAGE(WM_INITMENUPOPUP, OnInitMenuPopup)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
END_MESSAGE_MAP()

CFrameWnd* CWnd::GetParentFrame() const
{
    for (HWND parent = ::GetParent(m_hWnd); parent; parent = ::GetParent(parent)) {
        if (auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, CWnd::FromHandlePermanent(parent)))
            return frame;
    }
    return nullptr;
}

CFrameWnd::~CFrameWnd()
{
    // A menu that its window did not take with it.
    if (m_hMenuDefault && ::IsMenu(m_hMenuDefault))
        ::DestroyMenu(m_hMenuDefault);
}

// ---- Creation

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext)
{
    HINSTANCE resources = AfxGetResourceHandle();
    m_nIDHelp = nIDResource;
    CString strings;
    strings.LoadString(nIDResource);
    m_strTitle = strings.Field(0, '\n');
    m_hMenuDefault = ::LoadMenuA(resources, MAKEINTRESOURCEA(nIDResource));
    m_hAccelTable = ::LoadAcceleratorsA(resources, MAKEINTRESOURCEA(nIDResource));
    return CreateFrame(m_strTitle, dwDefaultStyle, pParentWnd, m_hMenuDefault, pContext);
}

BOOL CFrameWnd::CreateFrame(LPCSTR lpszTitle, DWORD dwStyle, CWnd* pParentWnd, HMENU hMenu,
                            CCreateContext* pContext)
{
    CREATESTRUCTA cs = {pContext, AfxGetInstanceHandle(), hMenu,
                        pParentWnd ? pParentWnd->m_hWnd : NULL, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, static_cast<LONG>(dwStyle), lpszTitle,
                        nullptr, 0};
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    fw::CreationHook hook(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y,
                                  cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                                  cs.lpCreateParams);
    if (!hWnd && !hook.Attached())
        PostNcDestroy();
    return hWnd != NULL;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!cs.lpszClass) {
        HICON icon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDHelp));
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), icon);
    }
    m_dwFrameStyle = static_cast<DWORD>(cs.style) & FWS_STYLES;
    cs.style &= ~FWS_STYLES;
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    return TRUE;
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return OnCreateHelper(lpCreateStruct, static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams));
}

int CFrameWnd::OnCreateHelper(LPCREATESTRUCT lpCreateStruct, CCreateContext* pContext)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!OnCreateClient(lpCreateStruct, pContext))
        return -1;
    m_bTitlePending = TRUE;
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    return TRUE;
}

void CFrameWnd::PostNcDestroy()
{
    delete this;
}

// ---- Title, activation, initial update

void CFrameWnd::SetTitle(LPCSTR lpszTitle)
{
    m_strTitle = lpszTitle;
    m_bTitlePending = TRUE;
}

void CFrameWnd::OnUpdateFrameTitle(BOOL)
{
    m_bTitlePending = FALSE;
    if (m_dwFrameStyle & FWS_ADDTOTITLE)
        ShowCaption(m_strTitle);
}

void CFrameWnd::ShowCaption(LPCSTR lpszCaption)
{
    if (m_strCaption == lpszCaption)
        return;
    m_strCaption = lpszCaption;
    SetWindowText(lpszCaption);
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    if (m_bTitlePending)
        OnUpdateFrameTitle(TRUE);
    return 0;
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
        nCmdShow = !IsWindowVisible() ? SW_SHOWNORMAL : ::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    if (IsWindowVisible())
        ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    m_pViewActive = pViewNew;
    if (!bNotify || old == pViewNew)
        return;
    if (old)
        old->OnActivateView(FALSE, pViewNew, old);
    if (pViewNew)
        pViewNew->OnActivateView(TRUE, pViewNew, old);
}

void CFrameWnd::InitialUpdateFrame(BOOL bMakeVisible)
{
    if (!m_pViewActive) {
        CWnd* pane = CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, AFX_IDW_PANE_FIRST));
        if (auto* view = DYNAMIC_DOWNCAST(CView, pane))
            SetActiveView(view, FALSE);
    }
    SendMessageToDescendants(WM_INITIALUPDATE);
    if (bMakeVisible) {
        ActivateFrame();
        if (m_pViewActive)
            m_pViewActive->OnActivateView(TRUE, m_pViewActive, m_pViewActive);
    }
    OnUpdateFrameTitle(TRUE);
}

// ---- Messages

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    if (m_pViewActive)
        m_pViewActive->SetFocus();
    else
        CWnd::OnSetFocus(pOldWnd);
}

LRESULT CFrameWnd::OnInitMenuPopup(WPARAM wParam, LPARAM lParam)
{
    Default();
    if (!HIWORD(lParam))
        UpdateMenuCommands(reinterpret_cast<HMENU>(wParam));
    return 0;
}

void CFrameWnd::UpdateMenuCommands(HMENU hMenu)
{
    // System commands and the MDI window list (0xF000 and above) belong to the system.
    const UINT kSystemCommands = 0xF000;
    int count = ::GetMenuItemCount(hMenu);
    for (int i = 0; i < count; ++i) {
        UINT id = ::GetMenuItemID(hMenu, i);
        if (id == 0 || id == static_cast<UINT>(-1) || id >= kSystemCommands)
            continue;
        CCmdUI state;
        state.m_nID = id;
        state.m_nIndex = static_cast<UINT>(i);
        state.m_hMenu = hMenu;
        state.DoUpdate(this, TRUE);
    }
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    return pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && m_hAccelTable &&
           ::TranslateAcceleratorA(m_hWnd, m_hAccelTable, pMsg);
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

// ---- Layout and bars

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    AFX_SIZEPARENTPARAMS layout = {};
    GetClientRect(&layout.rect);
    layout.bStretch = TRUE;
    layout.hDWP = ::BeginDeferWindowPos(8);
    HWND pane = NULL;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(child) == AFX_IDW_PANE_FIRST)
            pane = child;
        else
            ::SendMessageA(child, WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
    }
    const RECT& rest = layout.rect;
    if (pane && layout.hDWP)
        layout.hDWP = ::DeferWindowPos(layout.hDWP, pane, NULL, rest.left, rest.top,
                                       rest.right - rest.left, rest.bottom - rest.top,
                                       SWP_NOACTIVATE | SWP_NOZORDER);
    if (layout.hDWP)
        ::EndDeferWindowPos(layout.hDWP);
    m_bInRecalcLayout = FALSE;
}

namespace {

using BarMatch = std::function<bool(CControlBar*)>;

CControlBar* FindDescendant(HWND parent, const BarMatch& match)
{
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        auto* bar = DYNAMIC_DOWNCAST(CControlBar, CWnd::FromHandlePermanent(child));
        if (bar && match(bar))
            return bar;
        if (CControlBar* found = FindDescendant(child, match))
            return found;
    }
    return nullptr;
}

// A bar inside one of the frame's owned top-level windows, where a floating bar lives.
CControlBar* FindInOwnedWindows(HWND frame, const BarMatch& match)
{
    struct Search {
        HWND frame;
        const BarMatch& match;
        CControlBar* found;
        static BOOL CALLBACK Visit(HWND window, LPARAM lParam)
        {
            auto* search = reinterpret_cast<Search*>(lParam);
            if (::GetWindow(window, GW_OWNER) == search->frame)
                search->found = FindDescendant(window, search->match);
            return search->found == nullptr;
        }
    } search = {frame, match, nullptr};
    ::EnumThreadWindows(::GetWindowThreadProcessId(frame, NULL), &Search::Visit,
                        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

CControlBar* CFrameWnd::FindControlBar(const std::function<bool(CControlBar*)>& match) const
{
    CControlBar* bar = FindDescendant(m_hWnd, match);
    return bar ? bar : FindInOwnedWindows(m_hWnd, match);
}

void CFrameWnd::ForEachControlBar(const std::function<void(CControlBar*)>& visit) const
{
    FindControlBar([&visit](CControlBar* bar) {
        visit(bar);
        return false;
    });
}

CControlBar* CFrameWnd::GetControlBar(UINT nID)
{
    return FindControlBar([nID](CControlBar* bar) {
        return static_cast<UINT>(::GetDlgCtrlID(bar->m_hWnd)) == nID;
    });
}

void CFrameWnd::NotifyBarsMenuChanged()
{
    ForEachControlBar([](CControlBar* bar) { bar->OnFrameMenuChanged(); });
}

// bDelay is not needed: the layout runs at once, and no caller changes several bars in a row.
void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL)
{
    pBar->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    RecalcLayout();
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    CControlBar* bar = GetControlBar(nID);
    if (!bar)
        return FALSE;
    ShowControlBar(bar, !bar->IsVisible(), FALSE);
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->ContinueRouting();
        return;
    }
    pCmdUI->SetCheck(bar->IsVisible());
}

DWORD AfxDockSide(const CControlBar* pBar, UINT nDockBarID)
{
    const DWORD sides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
    if (nDockBarID >= AFX_IDW_DOCKBAR_TOP && nDockBarID <= AFX_IDW_DOCKBAR_RIGHT)
        return sides[nDockBarID - AFX_IDW_DOCKBAR_TOP];
    DWORD side = pBar->m_dwStyle & pBar->m_dwDockStyle & CBRS_ALIGN_ANY;
    for (DWORD candidate : sides) {
        if (side & candidate)
            return candidate;
    }
    for (DWORD candidate : sides) {
        if (pBar->m_dwDockStyle & candidate)
            return candidate;
    }
    return 0;
}

// Without an installed docking the frame keeps one bar per band, so lpRect has nothing to place.
void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    if (m_pDocking) {
        m_pDocking->DockControlBar(pBar, nDockBarID, lpRect);
        return;
    }
    DWORD side = AfxDockSide(pBar, nDockBarID);
    if (side)
        pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | side;
    pBar->m_pDockSite = this;
    RecalcLayout();
}

// ---- CControlBar

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

void CControlBar::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
    if (m_pDockSite && m_pDockSite->GetDocking())
        m_pDockSite->GetDocking()->OnDockingEnabled(this);
}

CSize CControlBar::CalcFixedLayout(BOOL, BOOL)
{
    CRect rect;
    GetWindowRect(&rect);
    return rect.Size();
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    DWORD side = m_dwStyle & CBRS_ALIGN_ANY;
    if (!IsVisible() || !side)
        return 0;
    BOOL horizontal = (side & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0;
    CSize size = CalcFixedLayout(layout->bStretch, horizontal);
    RECT& free = layout->rect;
    CRect band = free;
    if (side & CBRS_ALIGN_TOP)
        free.top = band.bottom = free.top + size.cy;
    else if (side & CBRS_ALIGN_BOTTOM)
        free.bottom = band.top = free.bottom - size.cy;
    else if (side & CBRS_ALIGN_LEFT)
        free.left = band.right = free.left + size.cx;
    else
        free.right = band.left = free.right - size.cx;
    if (layout->hDWP)
        layout->hDWP = ::DeferWindowPos(layout->hDWP, m_hWnd, NULL, band.left, band.top,
                                        band.Width(), band.Height(), SWP_NOACTIVATE | SWP_NOZORDER);
    else
        MoveWindow(&band);
    return 0;
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    CFrameWnd* target = m_pDockSite ? m_pDockSite : GetParentFrame();
    if (target && IsVisible())
        OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}
