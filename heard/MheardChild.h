// The heard list's MDI child frame ("Mheard"): holds the heard-list window as its pane and
// cannot be closed by the user; it goes only with a new port information or the main window.
#pragma once

#include "framework/MDI.h"
#include "heard/MheardView.h"

class MheardChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(MheardChild)
public:
    MheardChild();
    ~MheardChild() override;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HICON m_hIcon = NULL;
    MheardView m_wndView;

protected:
    void OnFileClose();
    void OnSetFocus(CWnd* pOldWnd);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Swallows every request to close the heard list.
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
