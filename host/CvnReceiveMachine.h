// The receive side of the host connection: cuts the byte stream into frames and hands each
// port-information answer and each monitored frame over. Each read notification runs one pass:
// one read, then every frame that is complete in the bytes at hand, in stream order; an
// incomplete frame stays held for the next pass.
#pragma once

#include <cstdint>

#include "host/CvnFrameHeader.h"

// What a pass needs from the connection that it reads and the owner that it hands frames to.
class CvnReceiveLink {
public:
    // Reads up to length bytes into buffer: the count read, 0 when the host has closed its side,
    // negative when nothing could be read (nothing waiting included).
    virtual int Read(char* buffer, int length) = 0;
    // A port-information answer: writable text, NUL-terminated, valid only during the call.
    virtual void PortInfo(char* text) = 0;
    // A monitored frame: data NUL-terminated at length, valid only during the call.
    virtual void MonitoredFrame(char* data, int length, int port) = 0;
    // Switches monitoring on; called after every port-information answer has been handed over.
    virtual void SendMonitoringRequest() = 0;

protected:
    ~CvnReceiveLink() = default;
};

class CvnReceiveMachine {
public:
    enum : std::int32_t {
        kRxBufSize = 3000,   // raw bytes held between passes
        kBodySize = 3001,    // one frame's data and its NUL
        kEmptyRead = 1400,   // read size when nothing is held
        kHeldRead = 500,     // read size when part of a frame is held
        kPortLimit = 250,    // ports from here on count as port 0
    };
    enum State : std::uint8_t {
        kExpectHeader = 0,    // nothing held
        kHeaderHeld = 1,      // m_hdr holds the current frame's header, its data is incomplete
        kPartHeaderHeld = 2,  // 1 to 35 bytes of a header held
    };

    void RunPass(CvnReceiveLink& link);

    // How many of the current frame's data bytes go to m_body: all when they fit; the first
    // kRxBufSize of a longer port-information answer; none of any other longer frame, which is
    // dropped as it arrives.
    static std::uint32_t KeptBytes(const CvnFrameHeader& header);

    char m_rxBuf[kRxBufSize];
    std::int32_t m_rxCount = 0;   // valid bytes in m_rxBuf
    std::int32_t m_rxPos = 0;     // first unconsumed byte in m_rxBuf
    char m_body[kBodySize];
    std::uint8_t m_rxState = kExpectHeader;
    CvnFrameHeader m_hdr = {};
    // Data bytes of a frame too long for the buffers still to be dropped; only in kExpectHeader.
    std::uint32_t m_skipLeft = 0;

private:
    bool ReadBlock(CvnReceiveLink& link);
    bool HandleNextFrame(CvnReceiveLink& link);
    void HandOver(CvnReceiveLink& link, std::uint32_t kept);
    void SkipDroppedBytes();
};
