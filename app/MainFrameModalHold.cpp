// What the main frame holds back while a monitor command runs a modal dialog (save, print): the
// dialog's loop goes on dispatching the host's traffic and other programs' messages, and a port
// information or a close would destroy the command's view under it.
#include "app/MainFrame.h"

#include <algorithm>
#include <utility>

void CMainFrame::BeginModalCommand(CMDIChildWnd* pMonitor)
{
    m_modalMonitors.push_back(pMonitor);
}

void CMainFrame::EndModalCommand(CMDIChildWnd* pMonitor)
{
    const auto running = std::find(m_modalMonitors.begin(), m_modalMonitors.end(), pMonitor);
    if (running != m_modalMonitors.end())
        m_modalMonitors.erase(running);
    if (!m_modalMonitors.empty())
        return;

    // The last command is done: what came meanwhile is carried out now. The main window's close
    // takes the rest with it, and a port information replaces every monitor, those asked to close
    // among them. Closes come back through the message loop, once the command has returned.
    const bool closeHeld = std::exchange(m_bCloseHeld, false);
    const bool portInfoHeld = std::exchange(m_bPortInfoHeld, false);
    std::string portInfo = std::exchange(m_strHeldPortInfo, std::string());
    const std::vector<HWND> monitorCloses = std::exchange(m_heldMonitorCloses, std::vector<HWND>());
    if (closeHeld) {
        PostMessage(WM_CLOSE);
    } else if (portInfoHeld) {
        OnPortInfo(portInfo.data());
    } else {
        for (HWND monitor : monitorCloses)
            ::PostMessageA(monitor, WM_CLOSE, 0, 0);
    }
}

void CMainFrame::OnClose()
{
    if (!m_modalMonitors.empty()) {
        m_bCloseHeld = true;
        return;
    }
    CMDIFrameWnd::OnClose();
}

bool CMainFrame::HoldClose(CMDIChildWnd* pMonitor)
{
    if (std::find(m_modalMonitors.begin(), m_modalMonitors.end(), pMonitor) == m_modalMonitors.end())
        return false;
    if (std::find(m_heldMonitorCloses.begin(), m_heldMonitorCloses.end(), pMonitor->m_hWnd) ==
        m_heldMonitorCloses.end())
        m_heldMonitorCloses.push_back(pMonitor->m_hWnd);
    return true;
}
