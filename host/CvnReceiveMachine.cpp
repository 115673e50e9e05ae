#include "host/CvnReceiveMachine.h"

#include <algorithm>
#include <cstring>

std::uint32_t CvnReceiveMachine::KeptBytes(const CvnFrameHeader& header)
{
    if (header.dataLen <= static_cast<std::uint32_t>(kRxBufSize))
        return header.dataLen;
    return CvnKindOf(header) == kCvnPortInfo ? kRxBufSize : 0;
}

void CvnReceiveMachine::RunPass(CvnReceiveLink& link)
{
    if (!ReadBlock(link))
        return;
    m_rxPos = 0;
    if (m_rxCount == 0)
        return;
    SkipDroppedBytes();
    while (HandleNextFrame(link)) {
    }
}

// One read: into the empty buffer when nothing is held, else behind the held bytes, which move
// to the front first. A read never asks for more than the buffer has room for. False when the
// read failed; what is held then stays as it was.
bool CvnReceiveMachine::ReadBlock(CvnReceiveLink& link)
{
    if (m_rxState == kExpectHeader) {
        const int got = link.Read(m_rxBuf, kEmptyRead);
        if (got < 0)
            return false;
        m_rxCount = got;
        return true;
    }
    const std::int32_t held = m_rxCount - m_rxPos;
    char block[kHeldRead];
    const int got = link.Read(block, std::min<std::int32_t>(kHeldRead, kRxBufSize - held));
    if (got < 0)
        return false;
    if (m_rxPos != 0)
        std::memmove(m_rxBuf, m_rxBuf + m_rxPos, held);
    std::memcpy(m_rxBuf + held, block, got);
    m_rxCount = held + got;
    return true;
}

// Handles the frame at m_rxPos if it is complete; false when the pass ends with it.
bool CvnReceiveMachine::HandleNextFrame(CvnReceiveLink& link)
{
    if (m_rxState != kHeaderHeld) {
        const std::int32_t remainder = m_rxCount - m_rxPos;
        if (remainder == 0) {
            m_rxState = kExpectHeader;
            return false;
        }
        if (remainder < static_cast<std::int32_t>(sizeof m_hdr)) {
            m_rxState = kPartHeaderHeld;
            return false;
        }
        std::memcpy(&m_hdr, m_rxBuf + m_rxPos, sizeof m_hdr);
        m_rxPos += sizeof m_hdr;
        if (m_hdr.port >= kPortLimit)
            m_hdr.port = 0;
    }
    const std::uint32_t kept = KeptBytes(m_hdr);
    if (static_cast<std::uint32_t>(m_rxCount - m_rxPos) < kept) {
        m_rxState = kHeaderHeld;
        return false;
    }
    std::memcpy(m_body, m_rxBuf + m_rxPos, kept);
    m_body[kept] = '\0';
    m_rxPos += kept;
    m_skipLeft = m_hdr.dataLen - kept;
    m_rxState = kExpectHeader;
    HandOver(link, kept);
    SkipDroppedBytes();
    return true;
}

void CvnReceiveMachine::HandOver(CvnReceiveLink& link, std::uint32_t kept)
{
    const std::uint16_t kind = CvnKindOf(m_hdr);
    if (kind == kCvnPortInfo) {
        link.PortInfo(m_body);
        link.SendMonitoringRequest();
    } else if (CvnIsMonitoredKind(kind) && kept == m_hdr.dataLen) {
        link.MonitoredFrame(m_body, static_cast<int>(kept), m_hdr.port);
    }
}

// Drops the bytes at hand that belong to a frame too long for the buffers.
void CvnReceiveMachine::SkipDroppedBytes()
{
    const std::uint32_t atHand = static_cast<std::uint32_t>(m_rxCount - m_rxPos);
    const std::uint32_t dropped = std::min(m_skipLeft, atHand);
    m_rxPos += static_cast<std::int32_t>(dropped);
    m_skipLeft -= dropped;
}
