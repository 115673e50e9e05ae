// The made-up traffic: texts that follow the header grammar, ports numbered from 1, variety, and
// the same bytes for the same seed.
#include "tests/sim/FeedDrain.h"
#include "tests/sim/HeaderGrammar.h"
#include "tests/sim/WireFrames.h"
#include "tools/corvane-sim/MonitorText.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using corvane_sim::MonitorHeader;
using corvane_sim::MonitorText;
using corvane_sim::PortLabel;
using sim_test::DrainClient;
using sim_test::ParseMonitoredFrame;
using sim_test::ParsedHeader;
using sim_test::Seeded;
using sim_test::SplitStream;
using sim_test::WireFrame;

std::vector<WireFrame> Traffic(std::uint64_t seed, std::uint64_t count, const char* ports = nullptr)
{
    corvane_sim::Options options = Seeded(seed, count);
    // A null ports keeps the default of Options, while "" really sets an empty list, as the last
    // case of the ports test needs.
    if (ports != nullptr)
        options.ports = ports;
    return SplitStream(DrainClient(options).bytes);
}

// The data lines of a monitored-frame text without the CR that ends the last one.
std::string DataOf(const std::string& text)
{
    // The header ends at the first CR, which the text must contain. "header\rhi\r" gives "hi": the
    // CR after the header and the one at the end are taken off. A text that stops at the header's
    // CR has no data.
    const std::size_t headerEnd = text.find('\r');
    if (headerEnd + 1 >= text.size())
        return "";
    return text.substr(headerEnd + 1, text.size() - headerEnd - 2);
}

TEST(MonitorText, PortsAreNumberedFromOneInTwoCharacters)
{
    // Two characters are the least width, not a limit: index 8 gives " 9", 9 gives "10" and 249
    // gives the three characters of "250".
    const std::pair<int, const char*> cases[] = {{0, " 1"}, {1, " 2"}, {8, " 9"}, {9, "10"}, {98, "99"}, {249, "250"}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, PortLabel(c.first)) << "port " << c.first;
}

TEST(MonitorText, HeaderLineAndDataAsTheHostWritesThem)
{
    MonitorHeader header;
    header.port = 0;
    header.from = "AB1CD-3";
    header.to = "AB2EF";
    header.via = {"AB3GH", "AB4IJ*"};
    header.description = "UI pid=F0";
    header.time = {14, 3, 27};
    // Len counts the 12 characters of data without the CR added after them.
    EXPECT_EQ(" 1:Fm AB1CD-3 To AB2EF Via AB3GH,AB4IJ* <UI pid=F0 Len=12 >[14:03:27]\rhello world!\r",
              MonitorText(header, "hello world!"));
    // An empty via drops the whole " Via " part, and empty data gives Len=0 with no second CR
    // after the header.
    header.via.clear();
    header.description = "RR R3";
    header.port = 11;
    EXPECT_EQ("12:Fm AB1CD-3 To AB2EF <RR R3 Len=0 >[14:03:27]\r", MonitorText(header, ""));
}

TEST(Traffic, EveryTextFollowsTheHeaderGrammarWithValuesAClientKeeps)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        for (const WireFrame& frame : Traffic(seed, 200)) {
            const ParsedHeader parsed = ParseMonitoredFrame(frame.text);
            SCOPED_TRACE("seed " + std::to_string(seed) + ": " + frame.text);
            ASSERT_TRUE(parsed.counted);
            EXPECT_EQ(frame.Port() + 1, parsed.port);
            // Six characters are a two-character label and ":Fm ", which fits port indexes up to
            // 98.
            EXPECT_EQ(PortLabel(frame.Port()) + ":Fm ", frame.text.substr(0, 6));
            EXPECT_LE(parsed.call.size(), 9u);
            EXPECT_LE(parsed.dest.size(), 9u);
            EXPECT_LE(parsed.digi.size(), 11u);
            // CRs between data lines count towards Len; the closing one doesn't.
            EXPECT_EQ(static_cast<int>(DataOf(frame.text).size()), parsed.bytes);
            EXPECT_TRUE(parsed.hour < 24 && parsed.minute < 60 && parsed.second < 60);
            EXPECT_EQ('\r', frame.text.back());
            EXPECT_EQ(std::string::npos, frame.text.find('\n'));
            EXPECT_EQ(frame.DataLen(), frame.text.size());
        }
    }
}

TEST(Traffic, MixesKindsCallsPathsAndData)
{
    std::set<char> kinds;
    bool withSsid = false, withoutSsid = false, direct = false, starred = false, unstarred = false;
    bool multiLine = false, noData = false;
    for (const WireFrame& frame : Traffic(7, 2000)) {
        kinds.insert(frame.KindLetter());
        const ParsedHeader parsed = ParseMonitoredFrame(frame.text);
        (parsed.call.find('-') == std::string::npos ? withoutSsid : withSsid) = true;
        const std::string line = frame.text.substr(0, frame.text.find('\r'));
        direct |= line.find(" Via ") == std::string::npos;
        // A star stands before a space at the last call of the path and before a comma at an
        // earlier one.
        starred |= line.find("* ") != std::string::npos || line.find("*,") != std::string::npos;
        unstarred |= line.find(" Via ") != std::string::npos && line.find('*') == std::string::npos;
        multiLine |= DataOf(frame.text).find('\r') != std::string::npos;
        noData |= DataOf(frame.text).empty();
    }
    for (char kind : {'I', 'S', 'T', 'U'})
        EXPECT_EQ(1u, kinds.count(kind)) << kind;
    // Four letters are required by name above, so six means at least two others. 'G' must not
    // occur, as it marks the answer to a port information request.
    EXPECT_GE(kinds.size(), 6u) << "kinds that a client drops are missing";
    EXPECT_EQ(0u, kinds.count('G'));
    EXPECT_TRUE(withSsid && withoutSsid);
    EXPECT_TRUE(direct && starred && unstarred);
    EXPECT_TRUE(multiLine && noData);
}

TEST(Traffic, FramesGoToThePortsThatThePortInformationCounts)
{
    const std::pair<const char*, std::set<std::int32_t>> cases[] = {
        {"2;1:Radio 144.800;2:Radio 433.500", {0, 1}},
        {"3;a;b;c", {0, 1, 2}},
        {"1;only", {0}},
        {"0", {0}},
        {"", {0}},
    };
    for (const auto& c : cases) {
        std::set<std::int32_t> ports;
        for (const WireFrame& frame : Traffic(3, 300, c.first))
            ports.insert(frame.Port());
        EXPECT_EQ(c.second, ports) << c.first;
    }
    // A count of 400 is held to 250 ports, 0 to 249. It takes many frames for both ends to turn
    // up, and the fixed seed keeps the outcome the same in each run.
    std::set<std::int32_t> ports;
    for (const WireFrame& frame : Traffic(3, 20000, "400;many"))
        ports.insert(frame.Port());
    EXPECT_EQ(0, *ports.begin());
    EXPECT_EQ(249, *ports.rbegin());
}

TEST(Traffic, SameSeedGivesTheSameBytesForEveryClient)
{
    // The second argument of DrainClient differs, 1 against 99, and must not show in the bytes
    // while a seed is set. Without a seed it must.
    const std::string first = DrainClient(Seeded(42, 300), 1).bytes;
    EXPECT_EQ(first, DrainClient(Seeded(42, 300), 99).bytes);
    EXPECT_NE(first, DrainClient(Seeded(43, 300), 1).bytes);
    corvane_sim::Options unseeded;
    unseeded.count = 300;
    EXPECT_NE(DrainClient(unseeded, 1).bytes, DrainClient(unseeded, 2).bytes);
}

TEST(Traffic, SeededStampsStartAtTenAndMoveOnByOneToFourSeconds)
{
    int previous = -1;
    for (const WireFrame& frame : Traffic(5, 500)) {
        const ParsedHeader parsed = ParseMonitoredFrame(frame.text);
        // Times are compared as seconds of the day. 500 frames take at most 499 * 4 = 1996 seconds
        // from 36000, so midnight is not reached and a plain difference will do.
        const int now = parsed.hour * 3600 + parsed.minute * 60 + parsed.second;
        if (previous < 0)
            EXPECT_EQ(10 * 3600, now);
        else
            EXPECT_TRUE(now - previous >= 1 && now - previous <= 4) << frame.text;
        previous = now;
    }
}

}  // namespace
