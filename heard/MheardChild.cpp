/*
 * Passes creation on to the pane frame's base class and ends close requests here, with a trace of
 * each step.
 */
#include "heard/MheardChild.h"

#include "vorn/DebugTrace.h"

IMPLEMENT_DYNCREATE(MheardChild, CPaneChildFrame)

BEGIN_MESSAGE_MAP(MheardChild, CPaneChildFrame)
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

MheardChild::~MheardChild()
{
    DebugTrace("~MheardChild");
}

int MheardChild::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    DebugTrace("MheardChild::OnCreate 1");
    if (CPaneChildFrame::OnCreate(lpCreateStruct) == -1)
        return -1;
    DebugTrace("MheardChild::OnCreate END");
    return 0;
}

void MheardChild::OnClose()
{
    // Neither the base handler nor DestroyWindow is called, and that keeps the window open.
    DebugTrace("MheardChild::OnClose");
}

void MheardChild::OnDestroy()
{
    DebugTrace("MheardChild::OnDestroy 1");
    CMDIChildWnd::OnDestroy();
    DebugTrace("MheardChild::OnDestroy 2");
}
