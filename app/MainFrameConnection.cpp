// The connection to the host: connect, disconnect and the toolbar's connect toggle.
#include "app/MainFrame.h"

void CMainFrame::ConnectCvn() {}

void CMainFrame::DisconnectCvn() {}

void CMainFrame::OnConnectCvn() {}

void CMainFrame::OnUpdateConnectCvn(CCmdUI* /*pCmdUI*/) {}
