#include "heard/MheardChild.h"

#include "app/ChildFrames.h"
#include "framework/WinApp.h"
#include "res/resource.h"
#include "vorn/DebugTrace.h"

IMPLEMENT_DYNCREATE(MheardChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(MheardChild, CMDIChildWnd)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
    ON_WM_SETFOCUS()
    ON_WM_CREATE()
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

MheardChild::MheardChild()
{
    if (HINSTANCE resources = AfxGetResourceHandle())
        m_hIcon = static_cast<HICON>(::LoadImageA(resources, MAKEINTRESOURCEA(IDR_CHILDFRAME),
                                                  IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
}

MheardChild::~MheardChild()
{
    DebugTrace("~MheardChild");
    if (m_hIcon)
        ::DestroyIcon(m_hIcon);
}

BOOL MheardChild::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL MheardChild::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!CMDIChildWnd::PreCreateWindow(cs))
        return FALSE;
    ChildFrames::PrepareCreateStruct(cs);
    return TRUE;
}

BOOL MheardChild::PreTranslateMessage(MSG* pMsg)
{
    if (ChildFrames::MenuBarTakesMessage(pMsg))
        return TRUE;
    return CMDIChildWnd::PreTranslateMessage(pMsg);
}

// The close request that this sends is swallowed by OnClose.
void MheardChild::OnFileClose()
{
    SendMessage(WM_CLOSE);
}

// The focus rests on the heard-list window itself, not on the list inside it.
void MheardChild::OnSetFocus(CWnd* pOldWnd)
{
    CFrameWnd::OnSetFocus(pOldWnd);
    m_wndView.SetFocus();
}

int MheardChild::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    DebugTrace("MheardChild::OnCreate 1");
    if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    if (!m_wndView.Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST,
                          nullptr))
        return -1;
    DebugTrace("MheardChild::OnCreate END");
    return 0;
}

void MheardChild::OnClose()
{
    DebugTrace("MheardChild::OnClose");
}

void MheardChild::OnDestroy()
{
    DebugTrace("MheardChild::OnDestroy 1");
    CMDIChildWnd::OnDestroy();
    DebugTrace("MheardChild::OnDestroy 2");
}
