// One frame of the host protocol: a 36-byte little-endian header and as many data bytes as it says.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace corvane_sim {

constexpr std::size_t kHeaderSize = 36;

// The kind field as one 32-bit value: the letter in byte 4, bytes 5 to 7 zero.
constexpr std::uint32_t KindOf(char letter)
{
    return static_cast<unsigned char>(letter);
}

struct Frame {
    std::int32_t port = 0;
    std::uint32_t kind = 0;  // bytes 4 to 7
    std::string text;        // the data bytes; their count is the header's length field
    // When above 0, a write of the stream must end this many bytes into the frame's header.
    int cutInHeader = 0;
};

// The header (call fields and reserved field zero) followed by the text.
std::string EncodeFrame(const Frame& frame);

struct HeaderFields {
    std::int32_t port;
    std::uint16_t kind;  // bytes 4 and 5, as the receiver compares them
    std::uint32_t dataLen;
};

// Reads the fields of the 36 bytes at header.
HeaderFields DecodeHeader(const unsigned char* header);

}  // namespace corvane_sim
