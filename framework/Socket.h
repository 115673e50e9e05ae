// An asynchronous TCP/UDP socket whose events arrive as virtual notifications on the thread that
// created it, delivered through a hidden window's messages (WSAAsyncSelect).
#pragma once

#include <winsock2.h>

#include "framework/Object.h"

// Starts Windows Sockets 1.1 for the process; FALSE when it cannot be started.
BOOL AfxSocketInit(WSADATA* lpwsaData = NULL);

namespace fw {
class SocketNotifier;
}

class CAsyncSocket : public CObject {
    DECLARE_DYNAMIC(CAsyncSocket)

public:
    CAsyncSocket();
    ~CAsyncSocket() override;

    // A new system socket bound to the address and port (any when NULL and 0), reporting the
    // FD_ events of lEvent as notifications. FALSE on failure, with the error in GetLastError.
    BOOL Create(UINT nSocketPort = 0, int nSocketType = SOCK_STREAM,
                long lEvent = FD_READ | FD_WRITE | FD_OOB | FD_ACCEPT | FD_CONNECT | FD_CLOSE,
                LPCSTR lpszSocketAddress = NULL);

    // Connects to a dotted IPv4 address or to a host name, which is looked up here, blocking.
    // FALSE with WSAEWOULDBLOCK while the connect is under way (OnConnect tells the outcome),
    // with WSAEINVAL when the name cannot be resolved.
    BOOL Connect(LPCSTR lpszHostAddress, UINT nHostPort);

    virtual void Close();
    virtual int Receive(void* lpBuf, int nBufLen, int nFlags = 0);
    virtual int Send(const void* lpBuf, int nBufLen, int nFlags = 0);

    SOCKET m_hSocket;

protected:
    // Called on the creating thread when the matching FD_ event arrives; nErrorCode is the
    // event's error (0 for success). The base versions do nothing.
    virtual void OnReceive(int nErrorCode);
    virtual void OnSend(int nErrorCode);
    virtual void OnOutOfBandData(int nErrorCode);
    virtual void OnAccept(int nErrorCode);
    virtual void OnConnect(int nErrorCode);
    virtual void OnClose(int nErrorCode);

private:
    friend class fw::SocketNotifier;
    void Notify(long event, int errorCode);
    BOOL Bind(UINT nSocketPort, LPCSTR lpszSocketAddress);
};
