#include "framework/MDI.h"

#include "framework/View.h"
#include "framework/WinApp.h"

IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_DESTROY()
    ON_COMMAND_EX(ID_WINDOW_ARRANGE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_CASCADE, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_HORZ, OnMDIWindowCmd)
    ON_COMMAND_EX(ID_WINDOW_TILE_VERT, OnMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_ARRANGE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_CASCADE, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_HORZ, OnUpdateMDIWindowCmd)
    ON_UPDATE_COMMAND_UI(ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

namespace {

// The popup that lists the child windows: the one holding the window arrangement commands.
HMENU WindowPopupOf(HMENU menu)
{
    int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        HMENU popup = ::GetSubMenu(menu, i);
        int items = popup ? ::GetMenuItemCount(popup) : 0;
        for (int j = 0; j < items; ++j) {
            UINT id = ::GetMenuItemID(popup, j);
            if (id >= ID_WINDOW_ARRANGE && id <= ID_WINDOW_TILE_VERT)
                return popup;
        }
    }
    return NULL;
}

bool IsKeyMessage(const MSG* pMsg)
{
    return pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST;
}

}  // namespace

// ---- CMDIFrameWnd

BOOL CMDIFrameWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    CFrameWnd::PreCreateWindow(cs);
    // The sunken edge belongs to the MDI client.
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return TRUE;
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext*)
{
    CLIENTCREATESTRUCT client = {WindowPopupOf(m_hMenuDefault), AFX_IDM_FIRST_MDICHILD};
    m_hWndMDIClient = ::CreateWindowExA(
        WS_EX_CLIENTEDGE, "MDIClient", NULL,
        WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL, 0, 0,
        0, 0, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(AFX_IDW_PANE_FIRST)),
        AfxGetInstanceHandle(), &client);
    return m_hWndMDIClient != NULL;
}

LRESULT CMDIFrameWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefFrameProcA(m_hWnd, m_hWndMDIClient, message, wParam, lParam);
}

void CMDIFrameWnd::OnDestroy()
{
    if (m_hMenuDefault && ::GetMenu(m_hWnd) != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    Default();
}

CMDIChildWnd* CMDIFrameWnd::CreateNewChild(const CRuntimeClass* pClass, UINT nResource, HMENU hMenu,
                                           HACCEL hAccel)
{
    CObject* object = pClass ? pClass->CreateObject() : nullptr;
    auto* child = DYNAMIC_DOWNCAST(CMDIChildWnd, object);
    if (!child) {
        delete object;
        return nullptr;
    }
    child->m_hMenuShared = hMenu;
    child->m_hAccelTable = hAccel;
    // A child whose window cannot be made has deleted itself.
    if (!child->LoadFrame(nResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, this, nullptr))
        return nullptr;
    child->InitialUpdateFrame(TRUE);
    return child;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    BOOL maximized = FALSE;
    HWND active = m_hWndMDIClient ? reinterpret_cast<HWND>(::SendMessageA(
                                        m_hWndMDIClient, WM_MDIGETACTIVE, 0,
                                        reinterpret_cast<LPARAM>(&maximized)))
                                  : NULL;
    if (pbMaximized)
        *pbMaximized = active && maximized;
    return DYNAMIC_DOWNCAST(CMDIChildWnd, CWnd::FromHandlePermanent(active));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* active = MDIGetActive();
    return active ? static_cast<CFrameWnd*>(active) : this;
}

void CMDIFrameWnd::ShowMenuFor(CMDIChildWnd* pActiveChild)
{
    HMENU menu = pActiveChild && pActiveChild->m_hMenuShared ? pActiveChild->m_hMenuShared
                                                             : m_hMenuDefault;
    if (!menu || GetMenu() == menu)
        return;
    ::SendMessageA(m_hWndMDIClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                   reinterpret_cast<LPARAM>(WindowPopupOf(menu)));
    // The new menu's window list is filled with the children that exist already.
    ::SendMessageA(m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    // A bar that shows the menu itself takes it off the window before it is drawn there.
    NotifyBarsMenuChanged();
    DrawMenuBar();
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CMDIChildWnd* active = MDIGetActive();
    if (active && active->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    // Ctrl+F4, Ctrl+F6 and the child's system menu keys.
    if (IsKeyMessage(pMsg) && MDIGetActive() && ::TranslateMDISysAccel(m_hWndMDIClient, pMsg))
        return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    m_bTitlePending = FALSE;
    if (!(m_dwFrameStyle & FWS_ADDTOTITLE))
        return;
    // A maximised child's title is shown by the system beside the frame's own.
    BOOL maximized = FALSE;
    CMDIChildWnd* active = MDIGetActive(&maximized);
    CString caption = m_strTitle;
    if (bAddToTitle && active && !maximized && !active->GetTitle().IsEmpty())
        caption += CString(" - ") + active->GetTitle();
    ShowCaption(caption);
}

BOOL CMDIFrameWnd::OnMDIWindowCmd(UINT nID)
{
    switch (nID) {
    case ID_WINDOW_ARRANGE:
        ::SendMessageA(m_hWndMDIClient, WM_MDIICONARRANGE, 0, 0);
        return TRUE;
    case ID_WINDOW_CASCADE:
        ::SendMessageA(m_hWndMDIClient, WM_MDICASCADE, 0, 0);
        return TRUE;
    case ID_WINDOW_TILE_HORZ:
        ::SendMessageA(m_hWndMDIClient, WM_MDITILE, MDITILE_HORIZONTAL, 0);
        return TRUE;
    case ID_WINDOW_TILE_VERT:
        ::SendMessageA(m_hWndMDIClient, WM_MDITILE, MDITILE_VERTICAL, 0);
        return TRUE;
    }
    return FALSE;
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

// ---- CMDIChildWnd

IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_MDIACTIVATE, OnMDIActivate)
END_MESSAGE_MAP()

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    CString strings;
    strings.LoadString(nIDResource);
    m_strTitle = strings.Field(1, '\n');
    return CreateFrame(m_strTitle, dwDefaultStyle, pParentWnd, NULL, pContext);
}

BOOL CMDIChildWnd::CreateFrame(LPCSTR lpszTitle, DWORD dwStyle, CWnd* pParentWnd, HMENU,
                               CCreateContext* pContext)
{
    auto* frame = DYNAMIC_DOWNCAST(CMDIFrameWnd, pParentWnd ? pParentWnd : AfxGetMainWnd());
    CREATESTRUCTA cs = {pContext, AfxGetInstanceHandle(), NULL,
                        frame ? frame->m_hWndMDIClient : NULL, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, static_cast<LONG>(dwStyle), lpszTitle,
                        nullptr, 0};
    if (!cs.hwndParent || !PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    // Created by CreateWindowEx rather than WM_MDICREATE, which has no room for an extended style.
    // The system hands the child an MDI creation structure whose lParam is the context.
    fw::CreationHook hook(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle | WS_EX_MDICHILD, cs.lpszClass, cs.lpszName, cs.style,
                                  cs.x, cs.y, cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance,
                                  cs.lpCreateParams);
    if (!hWnd && !hook.Attached())
        PostNcDestroy();
    return hWnd != NULL;
}

LRESULT CMDIChildWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    HWND client = ::GetParent(m_hWnd);
    return DYNAMIC_DOWNCAST(CMDIFrameWnd, CWnd::FromHandlePermanent(client ? ::GetParent(client) : NULL));
}

void CMDIChildWnd::MDIDestroy()
{
    ::SendMessageA(::GetParent(m_hWnd), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIActivate()
{
    ::SendMessageA(::GetParent(m_hWnd), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

BOOL CMDIChildWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    CMDIFrameWnd* frame = GetMDIFrame();
    MDIDestroy();  // the object is gone from here on
    if (frame)
        frame->OnUpdateFrameTitle(TRUE);
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
        nCmdShow = ::IsIconic(m_hWnd) ? SW_RESTORE : SW_SHOW;
    ShowWindow(nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame)
        frame->OnUpdateFrameTitle(bAddToTitle);
    CString before = m_strCaption;
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
    // The main frame's title shows the child's, so a new caption refreshes it once more.
    if (frame && m_strCaption != before)
        frame->OnUpdateFrameTitle(bAddToTitle);
}

BOOL CMDIChildWnd::PreTranslateMessage(MSG* pMsg)
{
    CMDIFrameWnd* frame = GetMDIFrame();
    return IsKeyMessage(pMsg) && m_hAccelTable && frame &&
           ::TranslateAcceleratorA(frame->m_hWnd, m_hAccelTable, pMsg);
}

int CMDIChildWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    auto* mdi = static_cast<MDICREATESTRUCTA*>(lpCreateStruct->lpCreateParams);
    return OnCreateHelper(lpCreateStruct, mdi ? reinterpret_cast<CCreateContext*>(mdi->lParam) : nullptr);
}

void CMDIChildWnd::OnDestroy()
{
    Default();
}

LRESULT CMDIChildWnd::OnMDIActivate(WPARAM, LPARAM lParam)
{
    LRESULT result = Default();
    auto activated = reinterpret_cast<HWND>(lParam);
    BOOL active = activated == m_hWnd;
    CMDIFrameWnd* frame = GetMDIFrame();
    if (frame && (active || !activated))
        frame->ShowMenuFor(active ? this : nullptr);
    if (m_pViewActive)
        m_pViewActive->OnActivateView(active, active ? m_pViewActive : nullptr,
                                      active ? nullptr : m_pViewActive);
    if (active)
        OnUpdateFrameTitle(TRUE);
    else if (!activated && frame)
        frame->OnUpdateFrameTitle(TRUE);
    return result;
}
