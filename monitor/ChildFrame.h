// The MDI child frame of one monitor window: its view fills the client area; the user can close
// it, and it tells its owner (MonitorOwner) when its window is gone.
#pragma once

#include "childframe/PaneChildFrame.h"
#include "monitor/MonitorView.h"

class CChildFrame : public CPaneChildFrame {
    DECLARE_DYNCREATE(CChildFrame)
public:
    ~CChildFrame() override;

    MonitorView m_wndView;

protected:
    CWnd& Pane() override { return m_wndView; }

    void OnClose();
    void OnDestroy();
    void OnNcDestroy();

    DECLARE_MESSAGE_MAP()
};
