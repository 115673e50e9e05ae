// The connection to the host: an asynchronous socket whose read notifications run the receive
// machine, handing port information and monitored frames to the main frame. The main frame
// creates, connects and deletes it.
#pragma once

#include "framework/Socket.h"
#include "host/CvnReceiveMachine.h"

class CMainFrame;

class CvnSocket : public CAsyncSocket {
    DECLARE_DYNAMIC(CvnSocket)
public:
    explicit CvnSocket(CMainFrame* pOwner);
    ~CvnSocket() override;

    BOOL m_bConnected;  // the connect succeeded and the host has not closed since
    // The receive buffers, the frame body, the receive state and the current header.
    CvnReceiveMachine m_rx;
    CMainFrame* m_pOwner;  // not owned

protected:
    void OnReceive(int nErrorCode) override;
    void OnConnect(int nErrorCode) override;
    void OnClose(int nErrorCode) override;

private:
    class OwnerLink;
    void SendRequest(const CvnFrameHeader& request);
};
