// The frame header on the wire, byte by byte, and the reading of a client's requests.
#include "tools/corvane-sim/Frame.h"
#include "tools/corvane-sim/RequestReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using corvane_sim::EncodeFrame;
using corvane_sim::Frame;
using corvane_sim::KindOf;
using corvane_sim::RequestReader;

// Takes int values because 0xFF does not fit a signed char and would be refused as a narrowing
// conversion in a list of char; the cast keeps the low byte.
std::string Bytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (int value : values)
        bytes += static_cast<char>(value);
    return bytes;
}

// The count constructor is needed here, as a string built from a literal would stop at its first
// NUL.
std::string Zeros(int count)
{
    return std::string(count, '\0');
}

struct EncodingCase {
    const char* name;
    Frame frame;
    std::string expected;
};

TEST(FrameEncoding, HeaderBytesAreLittleEndianWithTheKindLetterInByte4)
{
    // The expected strings spell out the 36-byte header: port in bytes 0 to 3, kind in 4 to 7,
    // zeros to 27, text length in 28 to 31, zeros to 35, then the text. With an empty text the
    // length is 0 as well, hence Zeros(28) after the first 8 bytes.
    const EncodingCase cases[] = {
        {"port 1 kind I", {1, KindOf('I'), "abc"},
         Bytes({1, 0, 0, 0, 0x49, 0, 0, 0}) + Zeros(20) + Bytes({3, 0, 0, 0}) + Zeros(4) + "abc"},
        {"port info", {0, KindOf('G'), "2;A;B"},
         Bytes({0, 0, 0, 0, 0x47, 0, 0, 0}) + Zeros(20) + Bytes({5, 0, 0, 0}) + Zeros(4) + "2;A;B"},
        {"empty text", {7, KindOf('U'), ""}, Bytes({7, 0, 0, 0, 0x55, 0, 0, 0}) + Zeros(28)},
        {"negative port", {-1, KindOf('S'), "x"},
         Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0x53, 0, 0, 0}) + Zeros(20) + Bytes({1, 0, 0, 0}) + Zeros(4) + "x"},
        {"smallest port", {INT_MIN, KindOf('T'), ""}, Bytes({0, 0, 0, 0x80, 0x54, 0, 0, 0}) + Zeros(28)},
        {"port 0x12345678, all kind bytes", {0x12345678, 0xA1B2C349u, ""},
         Bytes({0x78, 0x56, 0x34, 0x12, 0x49, 0xC3, 0xB2, 0xA1}) + Zeros(28)},
    };
    for (const EncodingCase& c : cases)
        EXPECT_EQ(c.expected, EncodeFrame(c.frame)) << c.name;
}

TEST(FrameEncoding, LengthFieldCountsEveryByteOfALongText)
{
    // The length is 0x11234, or 70196, which needs three bytes: 34 12 01 00 on the wire. A 16-bit
    // length would lose the 01.
    const Frame frame{0, KindOf('I'), std::string(0x1234 + 0x10000, 'x')};
    const std::string bytes = EncodeFrame(frame);
    ASSERT_EQ(36u + frame.text.size(), bytes.size());
    EXPECT_EQ(Bytes({0x34, 0x12, 0x01, 0x00}), bytes.substr(28, 4));
    EXPECT_EQ(frame.text, bytes.substr(36));
}

// Stores the length in byte 28 alone, so data must stay below 256 bytes.
std::string Request(char kind, const std::string& data = "")
{
    std::string header = Zeros(36);
    header[4] = kind;
    header[28] = static_cast<char>(data.size());
    return header + data;
}

TEST(RequestReading, RequestsSplitAnywhereAreReadOnceWhole)
{
    std::string stream = Request('G') + Request('m', "ignored data") + Request('G');
    // Fills header bytes 8 to 11 of the first request, which must not affect the reading. Four
    // bytes replace four, so the requests after it keep their places.
    stream.replace(8, 4, "TEST");
    // The stream is 36 + 48 + 36 = 120 bytes, and every piece size from 1 to 120 is tried, each
    // with a new reader so that nothing is left over from the size before.
    for (std::size_t piece = 1; piece <= stream.size(); ++piece) {
        RequestReader reader;
        std::vector<std::uint16_t> kinds;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            const std::size_t length = std::min(piece, stream.size() - at);
            for (std::uint16_t kind : reader.Feed(stream.data() + at, length))
                kinds.push_back(kind);
        }
        EXPECT_EQ((std::vector<std::uint16_t>{'G', 'm', 'G'}), kinds) << "pieces of " << piece;
    }
}

TEST(RequestReading, KindIsBytes4And5)
{
    std::string request = Request('m');
    // 'm' is 0x6D and byte 5 counts 0x100, giving 0x016D; byte 6 is set to show that it is left
    // out.
    request[5] = 1;
    request[6] = 0x7F;
    RequestReader reader;
    EXPECT_EQ((std::vector<std::uint16_t>{0x016D}), reader.Feed(request.data(), request.size()));
}

}  // namespace
