// What a monitor window asks of the frame that holds it: to hold back, while one of its
// commands runs a modal dialog, whatever would destroy the monitor under that command, and to
// hear when the monitor's window goes. The monitor's MDI frame implements it.
#pragma once

#include "framework/MDI.h"

class MonitorOwner {
public:
    // The owner of a monitor window: its MDI frame, when that frame is one; null otherwise.
    static MonitorOwner* Of(const CMDIChildWnd* pMonitor)
    {
        return pMonitor ? dynamic_cast<MonitorOwner*>(pMonitor->GetMDIFrame()) : nullptr;
    }

    // Held by a monitor command that runs a modal dialog (save, print). The dialog's loop goes on
    // dispatching messages: a port information, a close of the main window or of this monitor
    // would destroy the view under the running command, so the owner holds them while any guard
    // lives and carries them out when the last one goes.
    class ModalCommandGuard {
    public:
        explicit ModalCommandGuard(CMDIChildWnd* pMonitor) : m_pOwner(Of(pMonitor)), m_pMonitor(pMonitor)
        {
            if (m_pOwner)
                m_pOwner->BeginModalCommand(m_pMonitor);
        }
        // What was held may destroy the monitor: nothing of it is touched after the guard goes.
        ~ModalCommandGuard()
        {
            if (m_pOwner)
                m_pOwner->EndModalCommand(m_pMonitor);
        }
        ModalCommandGuard(const ModalCommandGuard&) = delete;
        ModalCommandGuard& operator=(const ModalCommandGuard&) = delete;

    private:
        MonitorOwner* m_pOwner;
        CMDIChildWnd* m_pMonitor;
    };

    // A close request for the monitor's frame: true when the owner holds it until the monitor's
    // command is done, false when the frame closes now.
    virtual bool HoldClose(CMDIChildWnd* pMonitor) = 0;
    // The monitor's window is being destroyed: the owner hands it nothing more.
    virtual void OnChildClosed(CMDIChildWnd* pChild) = 0;

protected:
    ~MonitorOwner() = default;

private:
    virtual void BeginModalCommand(CMDIChildWnd* pMonitor) = 0;
    virtual void EndModalCommand(CMDIChildWnd* pMonitor) = 0;
};
