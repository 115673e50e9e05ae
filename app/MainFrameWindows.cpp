// The window table: port information builds the child windows, monitored frames reach them.
#include "app/MainFrame.h"

#include "app/PortInfo.h"
#include "app/VornMonitorApp.h"
#include "heard/MheardChild.h"
#include "monitor/ChildFrame.h"
#include "res/resource.h"

static_assert(CMainFrame::kMaxPorts == portinfo::kMaxPorts &&
                  CMainFrame::kPortTextSize == portinfo::kDescriptionSize,
              "the window table holds what the port information gives");

CMDIChildWnd* CVornMonitorApp::CreateChild(bool heardList)
{
    auto* mainFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, m_pMainWnd);
    if (!mainFrame)
        return nullptr;
    return mainFrame->CreateNewChild(heardList ? RUNTIME_CLASS(MheardChild)
                                               : RUNTIME_CLASS(CChildFrame),
                                     IDR_CHILDFRAME, mdiMenu, mdiAccel);
}

void CMainFrame::OnPortInfo(char* text)
{
    // A monitor command's modal dialog is open: its view must outlive the command.
    if (!m_modalMonitors.empty()) {
        m_strHeldPortInfo = text;
        m_bPortInfoHeld = true;
        return;
    }
    DestroyPortWindows();
    m_bClosing = FALSE;
    m_nPorts = portinfo::Parse(text, m_szPort);
    CreatePortWindows();
}

void CMainFrame::DestroyPortWindows()
{
    // The heard list and "All Ports" of an answer without ports go too, so none is left behind.
    if (m_nPorts == 0 && !m_pMheard && !m_pAllPorts)
        return;
    for (int port = 0; port < m_nPorts; ++port) {
        if (CChildFrame* monitor = m_pPortMonitor[port]) {
            m_pPortMonitor[port] = nullptr;
            monitor->MDIDestroy();
        }
    }
    m_nPorts = 0;
    MheardChild* mheard = m_pMheard;
    CChildFrame* allPorts = m_pAllPorts;
    m_pMheard = nullptr;
    m_pAllPorts = nullptr;
    if (mheard)
        mheard->MDIDestroy();
    if (allPorts)
        allPorts->MDIDestroy();
    m_wndMDITabs.Update();
}

void CMainFrame::CreatePortWindows()
{
    m_pMheard = DYNAMIC_DOWNCAST(MheardChild, theApp.CreateChild(true));
    if (m_pMheard)
        m_pMheard->SetTitle("Mheard");
    m_pAllPorts = DYNAMIC_DOWNCAST(CChildFrame, theApp.CreateChild(false));
    if (m_pAllPorts)
        m_pAllPorts->SetTitle("All Ports");
    for (int port = 0; port < m_nPorts; ++port) {
        m_pPortMonitor[port] = DYNAMIC_DOWNCAST(CChildFrame, theApp.CreateChild(false));
        if (m_pPortMonitor[port])
            m_pPortMonitor[port]->SetTitle(portinfo::TitleOf(m_szPort[port]));
    }
    if (m_pAllPorts)
        m_pAllPorts->ShowWindow(SW_SHOWMAXIMIZED);
    m_wndMDITabs.SelectTab(1);
}

void CMainFrame::DispatchPacket(char* data, int length, int port)
{
    if (m_bClosing)
        return;
    // A port outside the last answer, or whose monitor was closed, still reaches the others.
    if (port >= 0 && port < m_nPorts && m_pPortMonitor[port])
        m_pPortMonitor[port]->m_wndView.AddPacket(data, length, port);
    if (m_pAllPorts)
        m_pAllPorts->m_wndView.AddPacket(data, length, port);
    if (m_pMheard)
        m_pMheard->m_wndView.AddPacket(data, length, port);
}

void CMainFrame::OnChildClosed(CMDIChildWnd* pChild)
{
    for (CChildFrame*& monitor : m_pPortMonitor) {
        if (monitor == pChild)
            monitor = nullptr;
    }
    if (m_pAllPorts == pChild)
        m_pAllPorts = nullptr;
    if (m_pMheard == pChild)
        m_pMheard = nullptr;
}
