// The connection to the host: connect, disconnect and the toolbar's connect toggle.
#include "app/MainFrame.h"

#include "framework/WinApp.h"
#include "host/CvnSocket.h"
#include "settings/Settings.h"
#include "vorn/DebugTrace.h"

void CMainFrame::ConnectCvn()
{
    for (;;) {
        if (m_pSocket)
            DisconnectCvn();
        m_pSocket = new CvnSocket(this);
        if (!m_pSocket->Create(0, SOCK_STREAM, 63, NULL)) {
            delete m_pSocket;
            m_pSocket = nullptr;
            return;
        }
        // Read at every attempt, so that changed settings count from the next connect on.
        const CString host = settings::Read(settings::kComputerName);
        const UINT port = settings::Read(settings::kPort);
        if (m_pSocket->Connect(host, port) || GetLastError() == WSAEWOULDBLOCK)
            return;  // connected, or under way: OnConnect tells the outcome
        if (AfxMessageBox("Failed to connect to Corvane\nTry again?", MB_YESNO | MB_ICONINFORMATION,
                          0) != IDYES) {
            delete m_pSocket;
            m_pSocket = nullptr;
            return;
        }
    }
}

void CMainFrame::DisconnectCvn()
{
    DebugTrace("CMainFrame::DisconnectCvn");
    if (!m_pSocket)
        return;
    // The host sees the end of the stream; what it has sent already is read and dropped, without
    // waiting for more.
    shutdown(m_pSocket->m_hSocket, SD_SEND);
    char drain[50];
    while (m_pSocket->Receive(drain, sizeof drain, 0) > 0) {
    }
    m_pSocket->Close();
    delete m_pSocket;
    m_pSocket = nullptr;
    DebugTrace("CMainFrame::DisconnectCvn 1");
}

// The toggle acts on whether a connection object exists; its check mark shows whether the
// connection is up, so the first press after the host closed only discards the dead object.
void CMainFrame::OnConnectCvn()
{
    if (m_pSocket)
        DisconnectCvn();
    else
        ConnectCvn();
}

void CMainFrame::OnUpdateConnectCvn(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_pSocket && m_pSocket->m_bConnected ? 1 : 0);
}
