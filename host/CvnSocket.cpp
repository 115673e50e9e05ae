#include "host/CvnSocket.h"

IMPLEMENT_DYNAMIC(CvnSocket, CAsyncSocket)

// Carries one receive pass's reads, hand-overs and requests to this socket and its owner.
class CvnSocket::OwnerLink : public CvnReceiveLink {
public:
    explicit OwnerLink(CvnSocket& socket) : m_socket(socket) {}

    int Read(char* buffer, int length) override { return m_socket.Receive(buffer, length, 0); }
    void PortInfo(char* text) override { m_socket.m_pOwner->OnPortInfo(text); }
    void MonitoredFrame(char* data, int length, int port) override
    {
        m_socket.m_pOwner->DispatchPacket(data, length, port);
    }
    void SendMonitoringRequest() override { m_socket.SendRequest(CvnMonitoringRequest()); }

private:
    CvnSocket& m_socket;
};

CvnSocket::CvnSocket(CvnSocketOwner* pOwner) : m_bConnected(FALSE), m_pOwner(pOwner) {}

CvnSocket::~CvnSocket() = default;

void CvnSocket::OnReceive(int nErrorCode)
{
    CAsyncSocket::OnReceive(nErrorCode);
    OwnerLink link(*this);
    m_rx.RunPass(link);
}

void CvnSocket::OnConnect(int nErrorCode)
{
    if (nErrorCode == 0)
        m_bConnected = TRUE;
    CAsyncSocket::OnConnect(nErrorCode);
    // After a failed connect both of these fail too; nothing is reported.
    const int keepAlive = 1;
    setsockopt(m_hSocket, SOL_SOCKET, SO_KEEPALIVE, reinterpret_cast<const char*>(&keepAlive),
               sizeof keepAlive);
    SendRequest(CvnPortInfoRequest());
}

void CvnSocket::OnClose(int nErrorCode)
{
    m_bConnected = FALSE;
    CAsyncSocket::OnClose(nErrorCode);
}

// A request is one header; a failed or short send is not retried.
void CvnSocket::SendRequest(const CvnFrameHeader& request)
{
    Send(&request, sizeof request, 0);
}
