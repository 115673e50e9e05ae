#include "monitor/ChildFrame.h"

#include "monitor/MonitorOwner.h"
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
    CWnd::OnNcDestroy();
}
