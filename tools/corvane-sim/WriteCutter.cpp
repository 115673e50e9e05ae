#include "tools/corvane-sim/WriteCutter.h"

#include <set>

namespace corvane_sim {

namespace {

constexpr int kLongestRandomPiece = 200;

// Where writes end, as offsets into the bytes: the end of the bytes always.
std::set<std::size_t> WriteEnds(const std::vector<Frame>& frames, std::size_t length, CutMode mode,
                                Random& random)
{
    std::set<std::size_t> ends{length};
    std::size_t frameStart = 0;
    for (const Frame& frame : frames) {
        if (frame.cutInHeader > 0)
            ends.insert(frameStart + frame.cutInHeader);
        frameStart += kHeaderSize + frame.text.size();
    }
    if (mode == CutMode::Random) {
        for (std::size_t at = random.Between(1, kLongestRandomPiece); at < length;
             at += random.Between(1, kLongestRandomPiece))
            ends.insert(at);
    } else if (mode == CutMode::Byte) {
        for (std::size_t at = 1; at < length; ++at)
            ends.insert(at);
    }
    return ends;
}

}  // namespace

std::vector<std::string> CutIntoWrites(const std::vector<Frame>& frames, CutMode mode, Random& random)
{
    std::string bytes;
    for (const Frame& frame : frames)
        bytes += EncodeFrame(frame);
    std::vector<std::string> writes;
    std::size_t start = 0;
    for (std::size_t end : WriteEnds(frames, bytes.size(), mode, random)) {
        writes.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return writes;
}

}  // namespace corvane_sim
