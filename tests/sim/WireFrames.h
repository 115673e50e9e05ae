// Reads a byte stream from the stand-in host back into frames, the way a client does, so the
// tests check the bytes on the wire rather than the sim's own structures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sim_test {

struct WireFrame {
    std::string header;  // the 36 header bytes
    std::string text;

    std::int32_t Port() const;
    char KindLetter() const { return header[4]; }
    // Bytes 4 and 5 as the client compares them.
    std::uint16_t Kind() const;
    std::uint32_t DataLen() const;
    // A kind that the client passes on as a monitored frame: 'I', 'S', 'T' or 'U' with byte 5 zero.
    bool Monitored() const;
};

// The whole frames at the start of the bytes; what is left after them goes to rest.
std::vector<WireFrame> SplitStream(const std::string& bytes, std::string* rest = nullptr);

}  // namespace sim_test
