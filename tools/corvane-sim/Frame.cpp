#include "tools/corvane-sim/Frame.h"

namespace corvane_sim {

namespace {

void PutLittleEndian(std::string& bytes, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t GetLittleEndian(const unsigned char* bytes, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

}  // namespace

std::string EncodeFrame(const Frame& frame)
{
    std::string bytes(kHeaderSize, '\0');
    PutLittleEndian(bytes, 0, static_cast<std::uint32_t>(frame.port));
    PutLittleEndian(bytes, 4, frame.kind);
    PutLittleEndian(bytes, 28, static_cast<std::uint32_t>(frame.text.size()));
    return bytes + frame.text;
}

HeaderFields DecodeHeader(const unsigned char* header)
{
    HeaderFields fields;
    fields.port = static_cast<std::int32_t>(GetLittleEndian(header, 4));
    fields.kind = static_cast<std::uint16_t>(GetLittleEndian(header + 4, 2));
    fields.dataLen = GetLittleEndian(header + 28, 4);
    return fields;
}

}  // namespace corvane_sim
