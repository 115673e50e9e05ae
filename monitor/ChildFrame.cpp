/*
 * Carries one monitor window from creation to deletion. OnCreate makes the view as the frame's
 * first pane, and focus given to the frame goes on to it. The menu's close command becomes a
 * WM_CLOSE, so it too passes through OnClose, where the MonitorOwner may hold it back. Once the
 * window is being destroyed, OnDestroy reports that to the same owner.
 */
#include "monitor/ChildFrame.h"

#include "app/ChildFrames.h"
#include "framework/WinApp.h"
#include "monitor/MonitorOwner.h"
#include "res/resource.h"
#include "vorn/DebugTrace.h"

IMPLEMENT_DYNCREATE(CChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_WM_SETFOCUS()
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CChildFrame::CChildFrame()
{
    HINSTANCE resources = AfxGetResourceHandle();
    if (resources) {
        // Loaded without LR_SHARED, the icon belongs to this frame, so the destructor has to
        // destroy it.
        m_hIcon = static_cast<HICON>(::LoadImageA(resources, MAKEINTRESOURCEA(IDR_CHILDFRAME), IMAGE_ICON,
                                                  16, 16, LR_DEFAULTCOLOR));
    }
}

CChildFrame::~CChildFrame()
{
    DebugTrace("~CChildFrame 1");
    if (m_hIcon)
        ::DestroyIcon(m_hIcon);
    DebugTrace("~CChildFrame 2");
}

BOOL CChildFrame::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CChildFrame::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    // Runs after the base class, so its changes to cs come last.
    ChildFrames::PrepareCreateStruct(cs);
    return TRUE;
}

BOOL CChildFrame::PreTranslateMessage(MSG* pMsg)
{
    if (ChildFrames::MenuBarTakesMessage(pMsg))
        return TRUE;
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

int CChildFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    // The empty rectangle is only a start: the frame's layout sizes the pane that has this ID. A
    // failure returns -1, which cancels the creation of the frame.
    return m_wndView.Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST,
                            nullptr)
               ? 0
               : -1;
}

void CChildFrame::OnSetFocus(CWnd* pOldWnd)
{
    CFrameWnd::OnSetFocus(pOldWnd);
    m_wndView.SetFocus();
}

void CChildFrame::OnFileClose()
{
    SendMessage(WM_CLOSE);
}

void CChildFrame::OnClose()
{
    DebugTrace("CChildFrame::OnClose");
    // Asked to close during one of this monitor's save or print dialogs: closed when it is done.
    MonitorOwner* owner = MonitorOwner::Of(this);
    if (owner && owner->HoldClose(this))
        return;
    CFrameWnd::OnClose();
}

void CChildFrame::OnDestroy()
{
    CMDIChildWnd::OnDestroy();
    if (MonitorOwner* owner = MonitorOwner::Of(this))
        owner->OnChildClosed(this);
}

void CChildFrame::OnNcDestroy()
{
    DebugTrace("CChildFrame::OnNcDestroy");
    // This call ends in the deletion of the frame object, so it stays last.
    CWnd::OnNcDestroy();
}
