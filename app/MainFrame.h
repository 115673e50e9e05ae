// The main frame: bars, looks, the host connection and the table of child windows that the
// host's port information fills.
#pragma once

#include "app/MDITabs.h"
#include "framework/MDI.h"
#include "kit/MenuBar.h"

class CvnSocket;
class CChildFrame;
class MheardChild;

class CMainFrame : public CMDIFrameWnd {
    DECLARE_DYNAMIC(CMainFrame)
public:
    enum { kMaxPorts = 100, kPortTextSize = 180 };

    CMainFrame();
    ~CMainFrame() override;

    // Host connection (connection life).
    void ConnectCvn();
    void DisconnectCvn();

    // Window table: called by the host link inside its receive notification.
    void OnPortInfo(char* text);
    void DispatchPacket(char* data, int length, int port);

    // A child frame whose window goes tells the table, so no frame reaches it afterwards.
    void OnChildClosed(CMDIChildWnd* pChild);

    // Held by a monitor command that runs a modal dialog (save, print): port information that
    // arrives meanwhile would destroy the view under its running handler, so it is kept and
    // applied when the last guard goes.
    class ModalCommandGuard {
    public:
        explicit ModalCommandGuard(CMainFrame* pFrame);
        ~ModalCommandGuard();
        ModalCommandGuard(const ModalCommandGuard&) = delete;
        ModalCommandGuard& operator=(const ModalCommandGuard&) = delete;

    private:
        CMainFrame* m_pFrame;
    };

    CExtMenuControlBar m_wndMenuBar;

    CvnSocket* m_pSocket = nullptr;
    int m_nPorts = 0;
    char m_szPort[kMaxPorts][kPortTextSize] = {};
    CChildFrame* m_pPortMonitor[kMaxPorts] = {};
    BOOL m_bClosing = FALSE;
    CChildFrame* m_pAllPorts = nullptr;
    MheardChild* m_pMheard = nullptr;
    CMDITabs m_wndMDITabs;

protected:
    void OnConnectCvn();
    void OnUpdateConnectCvn(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    int m_nModalCommands = 0;
};
