// The command line, and the port count read from the port information.
#include "tools/corvane-sim/Options.h"
#include "tools/corvane-sim/PortCount.h"

#include <gtest/gtest.h>

namespace {

using corvane_sim::CutMode;
using corvane_sim::Options;
using corvane_sim::ParsedOptions;
using corvane_sim::ParseOptions;

TEST(Options, DefaultsAreThoseOfTheHelp)
{
    const ParsedOptions parsed = ParseOptions({});
    // An assertion, because the option values below mean little if the parse failed.
    ASSERT_EQ("", parsed.error);
    const Options& o = parsed.options;
    EXPECT_EQ("127.0.0.1", o.bind);
    EXPECT_EQ(8000u, o.port);
    EXPECT_EQ("2;1:Radio 144.800;2:Radio 433.500", o.ports);
    EXPECT_EQ(2u, o.rate);
    EXPECT_FALSE(o.count.has_value());
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_EQ(CutMode::Whole, o.cut);
    EXPECT_EQ("", o.replay);
    EXPECT_FALSE(o.hostile);
    EXPECT_FALSE(o.help);
}

TEST(Options, EveryOptionIsTaken)
{
    // 0 is the lowest port allowed, and the seed is 2^64 - 1, the largest value 64 bits hold.
    const ParsedOptions parsed =
        ParseOptions({"--bind", "0.0.0.0", "--port", "0", "--ports", "1;A:B", "--rate", "0", "--count", "12",
                      "--seed", "18446744073709551615", "--cut", "byte", "--replay", "f.txt", "--hostile", "--help"});
    ASSERT_EQ("", parsed.error);
    const Options& o = parsed.options;
    EXPECT_EQ("0.0.0.0", o.bind);
    EXPECT_EQ(0u, o.port);
    EXPECT_EQ("1;A:B", o.ports);
    EXPECT_EQ(0u, o.rate);
    EXPECT_EQ(12u, o.count.value());
    EXPECT_EQ(18446744073709551615u, o.seed.value());
    EXPECT_EQ(CutMode::Byte, o.cut);
    EXPECT_EQ("f.txt", o.replay);
    EXPECT_TRUE(o.hostile);
    EXPECT_TRUE(o.help);
    EXPECT_EQ(CutMode::Random, ParseOptions({"--cut", "random"}).options.cut);
    // An option given twice takes its last value.
    EXPECT_EQ(CutMode::Whole, ParseOptions({"--cut", "byte", "--cut", "whole"}).options.cut);
    // An empty text is a valid value for --ports, while an empty number is an error, as the --rate
    // case in the next test shows.
    EXPECT_EQ("", ParseOptions({"--ports", ""}).options.ports);
}

TEST(Options, WrongCommandLinesAreNamed)
{
    // The numbers sit just outside what is taken: 65536 is one above the highest port, and
    // 18446744073709551616 is 2^64, which must be refused and not wrap to 0. Signs and trailing
    // letters are refused too, so "+1" and "80x" are errors.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--port", "65536"}, "--port takes a number from 0 to 65535"},
        {{"--port", "-1"}, "--port takes a number from 0 to 65535"},
        {{"--port", "80x"}, "--port takes a number from 0 to 65535"},
        {{"--rate", ""}, "--rate takes a number"},
        {{"--count", "18446744073709551616"}, "--count takes a number"},
        {{"--seed", "+1"}, "--seed takes a number"},
        {{"--cut", "pieces"}, "--cut takes whole, random or byte"},
        {{"--count"}, "--count needs a value"},
        {{"--verbose"}, "unknown option --verbose"},
        {{"8000"}, "unknown option 8000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, ParseOptions(c.first).error) << c.first[0];
}

TEST(Options, HelpShowsEveryOption)
{
    const std::string help = corvane_sim::HelpText();
    // The value names are part of the search: "--port N" is not found inside "--ports TEXT", so
    // each of the two needs its own entry in the help.
    for (const char* option : {"--bind ADDR", "--port N", "--ports TEXT", "--rate N", "--count N", "--seed N",
                               "--cut MODE", "--replay FILE", "--hostile", "--help", "whole", "random", "byte"})
        EXPECT_NE(std::string::npos, help.find(option)) << option;
}

TEST(PortCount, FirstNonEmptyFieldReadAsADecimalNumber)
{
    // This reading is looser than that of the command line: blanks and a sign may lead, and
    // "12abc" gives 12. Empty fields are skipped, so ";;3;a" gives 3, but a field that is not a
    // number still counts as the first: "abc;2" and " ;5" give 0, not 2 or 5.
    const std::pair<const char*, int> cases[] = {
        {"2;1:Radio 144.800;2:Radio 433.500", 2}, {"2;;A;;B;", 2}, {";;3;a", 3}, {" \t+4;x", 4},
        {"-1;x", -1}, {"abc;2", 0}, {"", 0}, {"0", 0}, {"12abc", 12}, {";", 0}, {" ;5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.second, corvane_sim::PortCount(c.first)) << c.first;
}

}  // namespace
