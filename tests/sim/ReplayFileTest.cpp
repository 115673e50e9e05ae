// Reading a replay file, and sending its frames.
#include "tests/sim/FeedDrain.h"
#include "tests/sim/WireFrames.h"
#include "tools/corvane-sim/ReplayFile.h"
#include "tools/corvane-sim/TrafficPlan.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace {

using corvane_sim::Frame;
using corvane_sim::KindOf;
using corvane_sim::ParseReplay;
using corvane_sim::ReplayParse;

TEST(ReplayFile, ReadsKindPortAndEscapedText)
{
    // A doubled backslash here is a single one in the file, so \\r is an escape for the parser,
    // while the \r\n after the U line is a real line end whose CR must not reach the text. One
    // space ends the port and any further space belongs to the text, which is why the first text
    // starts with a blank.
    const ReplayParse parse = ParseReplay(
        "# a comment\n"
        "I 0  1:Fm AB1CD-3 To AB2EF Via AB3GH,AB4IJ* <UI pid=F0 Len=12 >[14:03:27]\\rhello world!\\r\n"
        "\n"
        "U -1 a\\nb\\tc\\\\d\\x00\\xfF\\x41\r\n"
        "H 1000\n"
        "S 249 \n"
        "0x0149 +7 byte five\n"
        "0xFFFF0055 0 x\n"
        "0x20 2 a blank kind\n"
        "#I 0 not a frame\n");
    ASSERT_EQ("", parse.error);
    const std::vector<Frame> expected = {
        {0, KindOf('I'), " 1:Fm AB1CD-3 To AB2EF Via AB3GH,AB4IJ* <UI pid=F0 Len=12 >[14:03:27]\rhello world!\r"},
        {-1, KindOf('U'), std::string("a\nb\tc\\d\0\xFF" "A", 10)},
        {1000, KindOf('H'), ""},
        {249, KindOf('S'), ""},
        {7, 0x0149, "byte five"},
        {0, 0xFFFF0055u, "x"},
        {2, KindOf(' '), "a blank kind"},
    };
    ASSERT_EQ(expected.size(), parse.frames.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].port, parse.frames[i].port) << i;
        EXPECT_EQ(expected[i].kind, parse.frames[i].kind) << i;
        EXPECT_EQ(expected[i].text, parse.frames[i].text) << i;
    }
}

TEST(ReplayFile, NamesTheLineAtFault)
{
    const std::pair<const char*, const char*> cases[] = {
        {"I 0 ok\nI\n", "line 2: a kind and a port are needed"},
        {"IX 0 text\n", "line 1: the kind is neither"},
        {"0x 0 text\n", "line 1: the kind is neither"},
        {"  2 text\n", "line 1: the kind is neither"},
        {"0x123456789 0 text\n", "line 1: the kind is neither"},
        {"0xG1 0 text\n", "line 1: the kind is neither"},
        {"I one text\n", "line 1: the port is not"},
        {"I 2147483648 text\n", "line 1: the port is not"},
        {"I -2147483649 text\n", "line 1: the port is not"},
        {"I -- text\n", "line 1: the port is not"},
        {"# c\n\nI 0 bad \\q escape\n", "line 3: the text holds a \\"},
        {"I 0 cut \\x4\n", "line 1: the text holds a \\"},
        {"I 0 trailing \\\n", "line 1: the text holds a \\"},
    };
    for (const auto& c : cases) {
        const ReplayParse parse = ParseReplay(c.first);
        // rfind from position 0 can match at the start alone, so this checks how the message
        // begins and leaves the rest of it open.
        EXPECT_EQ(0u, parse.error.rfind(c.second, 0)) << c.first << " gave " << parse.error;
    }
    // The lowest port is still taken. It is written as a subtraction because 2147483648 does not
    // fit an int.
    EXPECT_EQ(-2147483647 - 1, ParseReplay("I -2147483648 x\n").frames.at(0).port);
}

TEST(ReplayFile, FileIsReadAndEachClientGetsItsFramesOnceInOrder)
{
    const std::string path = "sim_replay_test.txt";
    // The unnamed stream is closed at the end of this statement, so the file is complete before it
    // is read. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << "I 0 first\\r\r\nU 1 second\\r\r\nT 0 third\\r\r\n";
    const ReplayParse parse = corvane_sim::ReadReplayFile(path);
    // Removed before the assertion, so that a failed parse leaves no file behind.
    std::remove(path.c_str());
    ASSERT_EQ("", parse.error);
    corvane_sim::Options options;
    options.replay = path;
    options.cut = corvane_sim::CutMode::Random;
    const corvane_sim::TrafficPlan plan(options, parse.frames);
    // Both feeds come from one plan, so the second client shows that the first has not used up the
    // frames.
    for (int client = 0; client < 2; ++client) {
        const auto frames = sim_test::SplitStream(sim_test::Drain(*plan.NewFeed(client)).bytes);
        ASSERT_EQ(3u, frames.size());
        EXPECT_EQ("first\r", frames[0].text);
        EXPECT_EQ(1, frames[1].Port());
        EXPECT_EQ('U', frames[1].KindLetter());
        EXPECT_EQ("third\r", frames[2].text);
    }
    // A count below the three replay frames ends the feed early.
    options.count = 2;
    EXPECT_EQ(2u, sim_test::SplitStream(sim_test::Drain(*corvane_sim::TrafficPlan(options, parse.frames).NewFeed(0)).bytes).size());
}

TEST(ReplayFile, MissingFileIsNamed)
{
    // The error holds the path as it was given.
    EXPECT_EQ("cannot read no-such-replay.txt", corvane_sim::ReadReplayFile("no-such-replay.txt").error);
}

}  // namespace
