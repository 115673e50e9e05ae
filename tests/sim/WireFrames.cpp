/*
 * Decodes frame headers from raw bytes, low byte first, and uses the length found at byte 28 to
 * step through a stream of 36-byte headers and their texts.
 */
#include "tests/sim/WireFrames.h"

namespace sim_test {

namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t offset, int size)
{
    std::uint32_t value = 0;
    // Goes from the top byte down: 2C 01 00 00 gives 0, 0, 1, then 0x12C = 300. The unsigned cast
    // keeps bytes from 0x80 up from being sign-extended.
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

}  // namespace

std::int32_t WireFrame::Port() const
{
    return static_cast<std::int32_t>(LittleEndian(header, 0, 4));
}

std::uint16_t WireFrame::Kind() const
{
    return static_cast<std::uint16_t>(LittleEndian(header, 4, 2));
}

std::uint32_t WireFrame::DataLen() const
{
    return LittleEndian(header, 28, 4);
}

bool WireFrame::Monitored() const
{
    const std::uint16_t kind = Kind();
    return kind == 'I' || kind == 'S' || kind == 'T' || kind == 'U';
}

std::vector<WireFrame> SplitStream(const std::string& bytes, std::string* rest)
{
    std::vector<WireFrame> frames;
    std::size_t at = 0;
    while (bytes.size() - at >= 36) {
        WireFrame frame;
        frame.header = bytes.substr(at, 36);
        // When the text is incomplete, at stays on its header, so rest gets the whole partial
        // frame.
        if (bytes.size() - at - 36 < frame.DataLen())
            break;
        frame.text = bytes.substr(at + 36, frame.DataLen());
        frames.push_back(frame);
        at += 36 + frame.DataLen();
    }
    if (rest != nullptr)
        *rest = bytes.substr(at);
    return frames;
}

}  // namespace sim_test
