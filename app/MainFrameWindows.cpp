// The window table: port information builds the child windows, monitored frames reach them.
#include "app/MainFrame.h"

void CMainFrame::OnPortInfo(char* /*text*/) {}

void CMainFrame::DispatchPacket(char* /*data*/, int /*length*/, int /*port*/) {}

void CMainFrame::OnChildClosed(CMDIChildWnd* /*pChild*/) {}

CMainFrame::ModalCommandGuard::ModalCommandGuard(CMainFrame* pFrame) : m_pFrame(pFrame) {
    if (m_pFrame)
        ++m_pFrame->m_nModalCommands;
}

CMainFrame::ModalCommandGuard::~ModalCommandGuard() {
    if (m_pFrame)
        --m_pFrame->m_nModalCommands;
}
