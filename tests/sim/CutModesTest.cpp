// How the stream is cut into writes, and the feed that batches frames and stops at the count.
#include "tests/sim/FeedDrain.h"
#include "tests/sim/WireFrames.h"
#include "tools/corvane-sim/WriteCutter.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using corvane_sim::CutMode;
using corvane_sim::Frame;
using corvane_sim::KindOf;
using sim_test::Drained;
using sim_test::DrainClient;

// The default of 300 frames makes the feed end, which DrainClient needs; seed and count stay equal
// between modes, so just the cutting differs.
corvane_sim::Options Cut(CutMode cut, std::uint64_t seed = 21, std::uint64_t count = 300)
{
    corvane_sim::Options options = sim_test::Seeded(seed, count);
    options.cut = cut;
    return options;
}

TEST(CutModes, EveryModeCarriesTheSameBytesForTheSameSeed)
{
    // Each DrainClient call builds a new plan with the same default entropy, so the three streams
    // can be compared byte for byte. The count of 300 is checked as well, since three empty
    // streams would also be equal.
    for (bool hostile : {false, true}) {
        corvane_sim::Options whole = Cut(CutMode::Whole), random = Cut(CutMode::Random), byte = Cut(CutMode::Byte);
        whole.hostile = random.hostile = byte.hostile = hostile;
        const std::string expected = DrainClient(whole).bytes;
        EXPECT_EQ(300u, sim_test::SplitStream(expected).size());
        EXPECT_EQ(expected, DrainClient(random).bytes) << "random, hostile " << hostile;
        EXPECT_EQ(expected, DrainClient(byte).bytes) << "byte, hostile " << hostile;
    }
}

TEST(CutModes, WholeSendsOneToFourWholeFramesAWrite)
{
    const Drained drained = DrainClient(Cut(CutMode::Whole));
    // In this mode a batch is one write, so writes[i] and framesPerBatch[i] belong together; the
    // loop's indexing relies on it.
    ASSERT_EQ(drained.writes.size(), drained.framesPerBatch.size());
    bool several = false;
    for (std::size_t i = 0; i < drained.writes.size(); ++i) {
        std::string rest;
        const auto frames = sim_test::SplitStream(drained.writes[i], &rest);
        EXPECT_EQ(static_cast<std::size_t>(drained.framesPerBatch[i]), frames.size());
        EXPECT_TRUE(rest.empty());
        EXPECT_TRUE(frames.size() >= 1 && frames.size() <= 4);
        // Without this flag, a cutter that put a single frame in each write would pass the range
        // check of 1 to 4.
        several |= frames.size() > 1;
    }
    EXPECT_TRUE(several);
    EXPECT_EQ(300, std::accumulate(drained.framesPerBatch.begin(), drained.framesPerBatch.end(), 0));
}

TEST(CutModes, ByteWritesOneByteAtATime)
{
    // A frame is at least its 36 header bytes, so even 20 frames make 720 writes or more; a larger
    // count would add time and no coverage.
    const Drained drained = DrainClient(Cut(CutMode::Byte, 21, 20));
    EXPECT_EQ(drained.bytes.size(), drained.writes.size());
    for (const std::string& write : drained.writes)
        ASSERT_EQ(1u, write.size());
}

TEST(CutModes, RandomPiecesFallAnywhere)
{
    const Drained drained = DrainClient(Cut(CutMode::Random));
    std::size_t shortest = SIZE_MAX, longest = 0, endingAtFrameEnd = 0;
    for (const std::string& write : drained.writes) {
        shortest = std::min(shortest, write.size());
        longest = std::max(longest, write.size());
    }
    std::string sent;
    for (const std::string& write : drained.writes) {
        sent += write;
        std::string rest;
        sim_test::SplitStream(sent, &rest);
        // SplitStream is run again on everything sent so far, and an empty rest means this write
        // ended exactly at a frame's end. The comparison adds 1 or 0.
        endingAtFrameEnd += rest.empty();
    }
    EXPECT_LE(longest, 200u);
    // The bounds need both a piece under 20 bytes and one over 100, so pieces of one constant size
    // would fail.
    EXPECT_LT(shortest, 20u);
    EXPECT_GT(longest, 100u);
    EXPECT_LT(endingAtFrameEnd, drained.writes.size() / 2) << "writes should mostly end inside frames";
}

TEST(CutModes, AFrameCanAskForAWriteToEndInsideItsHeader)
{
    std::vector<Frame> frames(2);
    frames[0] = {1, KindOf('I'), "abc"};
    // The fourth value asks for a write to end 20 bytes into this frame. The first write is then
    // the whole first frame, 36 + 3 bytes, plus 20 header bytes, 59 in all; the second holds the
    // other 16 header bytes and the text "de", 18 in all.
    frames[1] = {2, KindOf('U'), "de", 20};
    corvane_sim::Random random(1);
    const std::vector<std::string> writes = corvane_sim::CutIntoWrites(frames, CutMode::Whole, random);
    ASSERT_EQ(2u, writes.size());
    EXPECT_EQ(36u + 3 + 20, writes[0].size());
    EXPECT_EQ(16u + 2, writes[1].size());
}

TEST(FrameFeed, StopsAtTheCount)
{
    // With 0 the first batch is already empty and the drain ends at once. Batches hold up to four
    // frames, so the last one may have to be shorter to meet the count.
    for (std::uint64_t count : {0u, 1u, 5u, 37u}) {
        const Drained drained = DrainClient(Cut(CutMode::Whole, 2, count));
        EXPECT_EQ(count, sim_test::SplitStream(drained.bytes).size()) << count;
    }
}

}  // namespace
