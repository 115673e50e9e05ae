// The main frame: bars, looks, the host connection and the table of child windows that the
// host's port information fills.
#pragma once

#include <string>
#include <vector>

#include "app/MDITabs.h"
#include "framework/MDI.h"
#include "kit/MenuBar.h"
#include "kit/StatusBar.h"
#include "kit/ToolBar.h"
#include "monitor/MonitorOwner.h"

class CvnSocket;
class CChildFrame;
class MheardChild;

class CMainFrame : public CMDIFrameWnd, public MonitorOwner {
    DECLARE_DYNAMIC(CMainFrame)
public:
    enum { kMaxPorts = 100, kPortTextSize = 180 };

    CMainFrame();
    ~CMainFrame() override;

    // Marks the frame as closing, disconnects and saves the bar and command state first.
    BOOL DestroyWindow() override;
    // The menu bar gets the first look at every message.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    // The placement stored at the last shutdown applies at the first activation only.
    void ActivateFrame(int nCmdShow = -1) override;
    // Keeps the tab strip in line with the child windows.
    void OnUpdateFrameTitle(BOOL bAddToTitle) override;

    // Installs the look that the setting GUIINTERFACE names, unless it is installed already.
    void SetGuiInterface();

    // Host connection (connection life).
    void ConnectCvn();
    void DisconnectCvn();

    // Window table: called by the host link inside its receive notification.
    void OnPortInfo(char* text);
    void DispatchPacket(char* data, int length, int port);

    // A child frame whose window goes tells the table, so no frame reaches it afterwards.
    void OnChildClosed(CMDIChildWnd* pChild) override;
    // A monitor's close waits while that monitor's command runs a modal dialog.
    bool HoldClose(CMDIChildWnd* pMonitor) override;

    WINDOWPLACEMENT m_wpSaved = {};
    CExtMenuControlBar m_wndMenuBar;
    CExtStatusControlBar m_wndStatusBar;
    CExtToolControlBar m_wndToolBar;

    CvnSocket* m_pSocket = nullptr;
    int m_nPorts = 0;
    char m_szPort[kMaxPorts][kPortTextSize] = {};
    CChildFrame* m_pPortMonitor[kMaxPorts] = {};
    BOOL m_bClosing = FALSE;
    CChildFrame* m_pAllPorts = nullptr;
    MheardChild* m_pMheard = nullptr;
    CMDITabs m_wndMDITabs;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Waits while a monitor command runs a modal dialog.
    void OnClose();
    // The settings dialog; OK applies the look again.
    void OnProperties();
    void OnHelp();
    BOOL OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    void OnConnectCvn();
    void OnUpdateConnectCvn(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    // Window table: the windows of the last port information go, the new set comes.
    void DestroyPortWindows();
    void CreatePortWindows();

    // While a monitor command runs a modal dialog (save, print), a port information, a close of
    // the main window and a close of that monitor are held, and carried out when the last
    // command is done.
    void BeginModalCommand(CMDIChildWnd* pMonitor) override;
    void EndModalCommand(CMDIChildWnd* pMonitor) override;

    std::vector<CMDIChildWnd*> m_modalMonitors;  // one entry per running command
    std::string m_strHeldPortInfo;   // the latest port information held while a command runs
    bool m_bPortInfoHeld = false;
    bool m_bCloseHeld = false;
    std::vector<HWND> m_heldMonitorCloses;
};
