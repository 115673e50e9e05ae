// The hostile mix: every kind of malformation turns up, headers are cut by writes at every offset,
// and the texts meant to break the header grammar do while the odd ones still follow it.
#include "tests/sim/FeedDrain.h"
#include "tests/sim/HeaderGrammar.h"
#include "tests/sim/WireFrames.h"
#include "tools/corvane-sim/HostileTexts.h"
#include "tools/corvane-sim/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using corvane_sim::CutMode;
using corvane_sim::Random;
using sim_test::Drained;
using sim_test::DrainClient;
using sim_test::ParseMonitoredFrame;
using sim_test::ParsedHeader;
using sim_test::SplitStream;
using sim_test::WireFrame;

// The fixed seed of 11 and the count give each test a finite stream that is the same for both cut
// modes.
corvane_sim::Options Hostile(std::uint64_t count, CutMode cut = CutMode::Whole)
{
    corvane_sim::Options options = sim_test::Seeded(11, count);
    options.hostile = true;
    options.cut = cut;
    return options;
}

// What a client sees in each frame that it must survive.
std::set<std::string> Malformations(const WireFrame& frame)
{
    std::set<std::string> found;
    const unsigned char byte4 = static_cast<unsigned char>(frame.header[4]);
    if (std::string("IGSTUHKC").find(static_cast<char>(byte4)) == std::string::npos || byte4 == 0)
        found.insert("unknown kind");
    if (frame.header[5] != 0)
        found.insert("byte 5 not 0");
    // Bytes 6 and 7 are looked at when byte 5 is 0, so a kind with several high bytes set is
    // counted under byte 5 alone, and this entry proves that frames with just the upper two bytes
    // set turn up.
    if (frame.header[5] == 0 && (frame.header[6] != 0 || frame.header[7] != 0))
        found.insert("bytes 6 and 7 not 0");
    if (frame.Port() >= 250)
        found.insert("port of 250 or more");
    if (frame.Port() < 0)
        found.insert("negative port");
    if (frame.text.empty())
        found.insert("empty text");
    if (frame.text.size() == 3000)
        found.insert("text of 3000 bytes");
    if (frame.text.size() > 3000)
        found.insert("text above 3000 bytes");
    const ParsedHeader parsed = ParseMonitoredFrame(frame.text);
    // An empty text fails the grammar too, but has its own entry above; leaving it out here makes
    // sure that texts with content break the grammar as well.
    if (!frame.text.empty() && !parsed.counted)
        found.insert("text that breaks the grammar");
    // The parsed fields are used after a complete parse, since a failed one can leave some of them
    // filled and others at their defaults.
    if (parsed.counted && (parsed.call.size() > 9 || parsed.dest.size() > 9))
        found.insert("call longer than 9");
    if (parsed.counted && parsed.hour > 23)
        found.insert("impossible time of day");
    return found;
}

TEST(HostileMix, HoldsEveryKindOfMalformationAndStaysInStep)
{
    const Drained drained = DrainClient(Hostile(600));
    std::string rest;
    const std::vector<WireFrame> frames = SplitStream(drained.bytes, &rest);
    EXPECT_EQ(600u, frames.size());
    // Nothing may be left over: however odd a frame is, its length field must match its text, or
    // all frames after it would be misread.
    EXPECT_TRUE(rest.empty());
    std::map<std::string, int> seen;
    int wellFormed = 0;
    for (const WireFrame& frame : frames) {
        const std::set<std::string> found = Malformations(frame);
        for (const std::string& malformation : found)
            ++seen[malformation];
        // Adds 1 for a frame with no malformation that is also a monitored one.
        wellFormed += found.empty() && frame.Monitored();
    }
    for (const char* malformation :
         {"unknown kind", "byte 5 not 0", "bytes 6 and 7 not 0", "port of 250 or more", "negative port",
          "empty text", "text of 3000 bytes", "text above 3000 bytes", "text that breaks the grammar",
          "call longer than 9", "impossible time of day"})
        EXPECT_GT(seen[malformation], 0) << malformation;
    EXPECT_GT(wellFormed, 200) << "the hostile frames should come among ordinary ones";
}

// Offsets into frame headers at which writes end.
std::set<std::size_t> HeaderOffsetsCutByWrites(const Drained& drained)
{
    // Stream positions at which frames begin, found by adding 36 header bytes and the text's size
    // for each frame.
    std::set<std::size_t> frameStarts;
    std::size_t at = 0;
    for (const WireFrame& frame : SplitStream(drained.bytes)) {
        frameStarts.insert(at);
        at += 36 + frame.text.size();
    }
    std::set<std::size_t> offsets;
    std::size_t end = 0;
    for (const std::string& write : drained.writes) {
        end += write.size();
        auto start = frameStarts.upper_bound(end);
        // upper_bound gives the first frame start beyond the write's end, and the decrement inside
        // the condition steps back to the frame that holds it; the later uses of start rely on
        // that step. With frames at 0 and 39, a write ending at 59 gives offset 20. One ending at
        // 39 gives 0, a clean frame boundary, and is left out. The check against begin() guards
        // the decrement when there are no frames.
        if (start != frameStarts.begin() && end - *--start < 36 && end != *start)
            offsets.insert(end - *start);
    }
    return offsets;
}

TEST(HostileMix, WritesEndInsideHeadersAtEveryOffset)
{
    std::set<std::size_t> everyOffset;
    for (std::size_t offset = 1; offset <= 35; ++offset)
        everyOffset.insert(offset);
    // Whole mode ends writes at frame ends unless a frame asks for a cut, so these offsets come
    // from the cuts that hostile frames ask for. A hundred frames must be enough to cover all 35.
    EXPECT_EQ(everyOffset, HeaderOffsetsCutByWrites(DrainClient(Hostile(100, CutMode::Whole))));
    EXPECT_EQ(everyOffset, HeaderOffsetsCutByWrites(DrainClient(Hostile(100, CutMode::Random))));
    // The counterpart without hostile frames, which shows that the offsets above are not a side
    // effect of the cutting or of the measuring.
    EXPECT_TRUE(HeaderOffsetsCutByWrites(DrainClient(sim_test::Seeded(11, 100))).empty())
        << "whole frames without --hostile";
}

// Three shapes of header: two digipeaters with the second starred, no "Via" at all, and a port of
// two digits with a text of two lines.
const char* const kWellFormedTexts[] = {
    " 1:Fm AB1CD-3 To AB2EF Via AB3GH,AB4IJ* <UI pid=F0 Len=12 >[14:03:27]\rhello world!\r",
    " 2:Fm AB1CD To AB2EF <RR R3 Len=0 >[00:00:00]\r",
    "10:Fm AB1CD-15 To CQ Via AB3GH* <I R2 S5 pid=F0 Len=9 >[23:59:59]\rtest\rtest\r",
};

TEST(HostileTexts, BrokenTextsFailTheGrammarAndOddOnesFollowIt)
{
    Random random(3);
    for (const char* wellFormed : kWellFormedTexts) {
        // The starting text must itself pass, or the broken variants could fail for a reason of
        // its own.
        ASSERT_TRUE(ParseMonitoredFrame(wellFormed).counted) << wellFormed;
        for (int variant = 0; variant < corvane_sim::kBrokenGrammarVariants; ++variant) {
            const std::string broken = corvane_sim::BrokenGrammarText(variant, wellFormed, random);
            EXPECT_FALSE(ParseMonitoredFrame(broken).counted) << "variant " << variant << ": " << broken;
        }
        for (int variant = 0; variant < corvane_sim::kOddValueVariants; ++variant) {
            const std::string odd = corvane_sim::OddValueText(variant, wellFormed, random);
            // An unchanged text would pass the grammar check below, so the variant must be shown
            // to differ.
            EXPECT_NE(wellFormed, odd) << "variant " << variant;
            EXPECT_TRUE(ParseMonitoredFrame(odd).counted) << "variant " << variant << ": " << odd;
        }
    }
}

TEST(HostileTexts, OddValuesAreThoseNamed)
{
    Random random(4);
    const std::string text = kWellFormedTexts[0];
    // Variants are picked by number, so reordering them in OddValueText means changing the numbers
    // here. Hour 25 and length -5 still parse, as the grammar reads digits and a sign without a
    // range check.
    EXPECT_EQ(25, ParseMonitoredFrame(corvane_sim::OddValueText(2, text, random)).hour);
    EXPECT_NE(std::string::npos, corvane_sim::OddValueText(3, text, random).find(">[1:2]\r"));
    EXPECT_EQ(-5, ParseMonitoredFrame(corvane_sim::OddValueText(5, text, random)).bytes);
    const ParsedHeader capitalVia = ParseMonitoredFrame(corvane_sim::OddValueText(6, text, random));
    // The grammar compares the sixth token with exactly "Via". For another spelling the
    // digipeaters are not read as such and become part of the description, where "Len=" is still
    // found, so the frame counts but stays "Direct".
    EXPECT_EQ("Direct", capitalVia.digi);
    EXPECT_EQ(std::string::npos, corvane_sim::OddValueText(7, text, random).find('\r'));
}

TEST(HostileTexts, SizedTextsHaveExactlyTheSizeAndKeepTheirHeaderLine)
{
    // 10 cuts into the header line, and 3000 and 3001 lie on both sides of the size that
    // Malformations tells apart. The first 60 bytes of this text reach to the "[" of the time
    // stamp; for size 10 both sides of the comparison shrink to 10 bytes.
    for (std::size_t size : {10u, 2501u, 3000u, 3001u, 6000u}) {
        const std::string sized = corvane_sim::SizedText(kWellFormedTexts[0], size);
        EXPECT_EQ(size, sized.size());
        EXPECT_EQ(std::string(kWellFormedTexts[0]).substr(0, std::min<std::size_t>(size, 60)), sized.substr(0, 60));
    }
}

TEST(HostileTexts, TextsOfAnotherShapeComeBackUnharmed)
{
    Random random(5);
    // "plain" has none of the header parts a variant could change, so it must come back as it was.
    for (int variant = 0; variant < corvane_sim::kOddValueVariants; ++variant)
        EXPECT_EQ("plain", corvane_sim::OddValueText(variant, "plain", random)) << "variant " << variant;
}

}  // namespace
