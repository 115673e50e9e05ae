// The frame of the host protocol: a 36-byte little-endian header followed by as many data bytes
// as its length field gives. Every frame in both directions has it; the program sends only the
// two requests below and acts on the kinds listed here.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct CvnFrameHeader {
    std::int32_t port;       // radio port of a received frame; 0 in requests
    std::uint32_t kind;      // kind letter in the first byte, the others zero when sent
    char callFrom[10];       // NUL-padded
    char callTo[10];         // NUL-padded
    std::uint32_t dataLen;   // data bytes behind the header
    std::uint32_t reserved;
};
#pragma pack(pop)

static_assert(sizeof(CvnFrameHeader) == 36, "the header is 36 bytes on the wire");
static_assert(offsetof(CvnFrameHeader, kind) == 4 && offsetof(CvnFrameHeader, callFrom) == 8 &&
                  offsetof(CvnFrameHeader, callTo) == 18 && offsetof(CvnFrameHeader, dataLen) == 28 &&
                  offsetof(CvnFrameHeader, reserved) == 32,
              "the header's fields lie where the host expects them");
// The header is copied to and from the wire as it lies in memory.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "a little-endian machine");

// The kinds that the receiver tells apart, compared with the header's bytes 4 and 5 together.
enum CvnFrameKind : std::uint16_t {
    kCvnPortInfo = 'G',
    kCvnMonitoredI = 'I',
    kCvnMonitoredS = 'S',
    kCvnMonitoredT = 'T',
    kCvnMonitoredU = 'U',
    kCvnMonitoringOn = 'm',  // sent only
};

// Bytes 4 and 5 of the header as one little-endian value; bytes 6 and 7 do not count.
inline std::uint16_t CvnKindOf(const CvnFrameHeader& header)
{
    return static_cast<std::uint16_t>(header.kind & 0xFFFFu);
}

// A frame of one of the kinds that carry monitored traffic ('I', 'S', 'T', 'U').
bool CvnIsMonitoredKind(std::uint16_t kind);

// The request for the host's port information, sent once per connection.
CvnFrameHeader CvnPortInfoRequest();
// The request that switches monitoring on, sent after every port-information answer.
CvnFrameHeader CvnMonitoringRequest();
