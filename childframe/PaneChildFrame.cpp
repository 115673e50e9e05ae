/*
 * Sets up a child window around the pane that a derived class supplies through Pane(). The
 * constructor loads the icon before any window exists, and OnCreate then hands it to the window
 * and creates the pane. From then on focus passes to the pane, and messages go to the owner's menu
 * bar before the base class.
 */
#include "childframe/PaneChildFrame.h"

#include "framework/AfxConstants.h"
#include "framework/WinApp.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CPaneChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CPaneChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_WM_SETFOCUS()
    ON_WM_CREATE()
END_MESSAGE_MAP()

CPaneChildFrame::CPaneChildFrame()
{
    // Without a resource handle m_hIcon stays NULL, and OnCreate sends that NULL on.
    if (HINSTANCE resources = AfxGetResourceHandle())
        m_hIcon = static_cast<HICON>(::LoadImageA(resources, MAKEINTRESOURCEA(IDR_CHILDFRAME), IMAGE_ICON,
                                                  16, 16, LR_DEFAULTCOLOR));
}

CPaneChildFrame::~CPaneChildFrame()
{
    // The icon was loaded without LR_SHARED, so the frame owns it and must destroy it.
    if (m_hIcon)
        ::DestroyIcon(m_hIcon);
}

BOOL CPaneChildFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
    cs.lpszClass = AfxRegisterWndClass(0);
    return TRUE;
}

BOOL CPaneChildFrame::PreTranslateMessage(MSG* pMsg)
{
    ChildFrameOwner* owner = ChildFrameOwner::Of(this);
    if (owner && owner->MenuBar().TranslateMainFrameMessage(pMsg))
        return TRUE;
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

int CPaneChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    // Returning -1 makes the creation of the frame fail too, so no frame is left without its pane.
    return Pane().Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST, nullptr)
               ? 0
               : -1;
}

void CPaneChildFrame::OnSetFocus(CWnd* pOldWnd)
{
    CFrameWnd::OnSetFocus(pOldWnd);
    Pane().SetFocus();
}

void CPaneChildFrame::OnFileClose()
{
    SendMessage(WM_CLOSE);
}
