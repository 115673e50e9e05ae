// The connection to the host: an asynchronous socket whose read notifications run the receive
// machine, handing port information and monitored frames to its owner, which creates, connects
// and deletes it.
#pragma once

#include "framework/Socket.h"
#include "host/CvnReceiveMachine.h"

// The owner of a connection. Both calls come inside the socket's read notification, with text
// that is valid only during the call.
class CvnSocketOwner {
public:
    // A port-information answer, NUL-terminated and writable: the owner may cut it up in place.
    // The monitoring request goes out after the call returns.
    virtual void OnPortInfo(char* text) = 0;
    // A monitored frame: the data, NUL-terminated at its length, and the frame's port.
    virtual void DispatchPacket(char* data, int length, int port) = 0;

protected:
    ~CvnSocketOwner() = default;
};

class CvnSocket : public CAsyncSocket {
    DECLARE_DYNAMIC(CvnSocket)
public:
    explicit CvnSocket(CvnSocketOwner* pOwner);
    ~CvnSocket() override;

    BOOL m_bConnected;  // the connect succeeded and the host has not closed since
    // The receive buffers, the frame body, the receive state and the current header.
    CvnReceiveMachine m_rx;
    CvnSocketOwner* m_pOwner;  // not owned

protected:
    void OnReceive(int nErrorCode) override;
    void OnConnect(int nErrorCode) override;
    void OnClose(int nErrorCode) override;

private:
    class OwnerLink;
    void SendRequest(const CvnFrameHeader& request);
};
