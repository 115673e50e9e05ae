// The heard list's MDI child frame ("Mheard"): holds the heard-list window as its pane and
// cannot be closed by the user (the close request that "&Close" sends is swallowed); it goes only
// with a new port information or the main window. The focus rests on the heard-list window
// itself, not on the list inside it.
#pragma once

#include "childframe/PaneChildFrame.h"
#include "heard/MheardView.h"

class MheardChild : public CPaneChildFrame {
    DECLARE_DYNCREATE(MheardChild)
public:
    ~MheardChild() override;

    MheardView m_wndView;

protected:
    CWnd& Pane() override { return m_wndView; }

    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Swallows every request to close the heard list.
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
