#include "monitor/ChildFrame.h"

#include "app/MainFrame.h"
#include "framework/WinApp.h"
#include "vorn/DebugTrace.h"

IMPLEMENT_DYNCREATE(CChildFrame, CPaneChildFrame)

BEGIN_MESSAGE_MAP(CChildFrame, CPaneChildFrame)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CChildFrame::~CChildFrame()
{
    DebugTrace("~CChildFrame 1");
    DebugTrace("~CChildFrame 2");
}

void CChildFrame::OnClose()
{
    DebugTrace("CChildFrame::OnClose");
    CFrameWnd::OnClose();
}

void CChildFrame::OnDestroy()
{
    CMDIChildWnd::OnDestroy();
    if (CMainFrame* pMainFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()))
        pMainFrame->OnChildClosed(this);
}

void CChildFrame::OnNcDestroy()
{
    DebugTrace("CChildFrame::OnNcDestroy");
    CWnd::OnNcDestroy();
}
