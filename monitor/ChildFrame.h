// The MDI child frame of one monitor window: its view fills the client area, it shows the
// monitor icon, lets the main frame's menu bar see its messages first, and deletes itself when
// its window is gone, telling its owner (MonitorOwner).
#pragma once

#include "framework/MDI.h"
#include "monitor/MonitorView.h"

class CChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CChildFrame)
public:
    CChildFrame();
    ~CChildFrame() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HICON m_hIcon = NULL;     // the 16x16 image of the monitor icon, for both window icons
    MonitorView m_wndView;

protected:
    // Sends WM_CLOSE: the frame may be gone when it returns.
    void OnFileClose();
    void OnSetFocus(CWnd* pOldWnd);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnClose();
    void OnDestroy();
    void OnNcDestroy();

    DECLARE_MESSAGE_MAP()
};
