// The inspector's pure logic: its command line, its output records and the colour-run search.
#include "tools/inspector/ColourRuns.h"
#include "tools/inspector/InspectorOutput.h"
#include "tools/inspector/InspectorRequest.h"

#include <gtest/gtest.h>

namespace {

using inspector::Action;
using inspector::ColourRun;
using inspector::ParseRequest;

TEST(InspectorRequestTest, ReadsTheProcessTheActionAndItsOperands)
{
    const auto parsed = ParseRequest({"--pid", "42", "watch", "50", "60000"});
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.request.processId, 42u);
    EXPECT_EQ(parsed.request.action, Action::Watch);
    EXPECT_EQ(parsed.request.intervalMs, 50u);
    EXPECT_EQ(parsed.request.durationMs, 60000u);

    const auto press = ParseRequest({"--window-title", "VornMonitor", "press", "VornMonitor", "No"});
    ASSERT_EQ(press.error, "");
    EXPECT_EQ(press.request.windowTitle, "VornMonitor");
    EXPECT_EQ(press.request.caption, "VornMonitor");
    EXPECT_EQ(press.request.button, "No");

    const auto command = ParseRequest({"--pid", "1", "command", "143"});
    EXPECT_EQ(command.request.action, Action::Command);
    EXPECT_EQ(command.request.commandId, 143u);
    EXPECT_EQ(ParseRequest({"--pid", "1", "richedit", "All Ports"}).request.child, "All Ports");
    EXPECT_TRUE(ParseRequest({"--help"}).help);
}

TEST(InspectorRequestTest, RefusesIncompleteOrWrongCommandLines)
{
    const std::vector<std::vector<std::string>> wrong = {
        {},
        {"title"},                                    // no process
        {"--pid", "1", "--window-title", "V", "title"},  // two ways at once
        {"--pid", "0", "title"},
        {"--pid", "-3", "title"},
        {"--pid", "99999999999", "title"},
        {"--pid"},
        {"--pid", "1"},                               // no action
        {"--pid", "1", "fly"},
        {"--pid", "1", "richedit"},                   // operand missing
        {"--pid", "1", "title", "extra"},
        {"--pid", "1", "command", "0"},
        {"--pid", "1", "command", "65536"},
        {"--pid", "1", "command", "1x"},
        {"--pid", "1", "watch", "50"},
        {"--pid", "1", "watch", "0", "100"},
        {"--window-title", "", "title"},
        {"--colour", "red", "title"},
    };
    for (const auto& args : wrong) {
        std::string line;
        for (const std::string& arg : args)
            line += arg + " ";
        EXPECT_NE(ParseRequest(args).error, "") << line;
    }
}

TEST(InspectorOutputTest, EscapedFieldsComeBackAsTheyWere)
{
    const std::vector<std::string> fields = {"text", "line\rnext\nend\tcell\\x", std::string("\x01\x7F\xE9", 3), ""};
    const std::string line = inspector::Record(fields);
    EXPECT_EQ(line, "text\tline\\rnext\\nend\\tcell\\\\x\t\\x01\\x7F\xE9\t\n");
    EXPECT_EQ(inspector::SplitRecord(line.substr(0, line.size() - 1)), fields);
    EXPECT_EQ(inspector::Unescape("cut \\x4"), "cut \\x4");
    EXPECT_EQ(inspector::Unescape("odd \\q end\\"), "odd \\q end\\");
}

// A control that knows each character's colour and counts the questions it is asked.
struct ColouredText {
    std::string text;
    std::vector<std::uint32_t> colours;
    int questions = 0;

    void Add(const std::string& piece, std::uint32_t colour)
    {
        text += piece;
        colours.insert(colours.end(), piece.size(), colour);
    }

    std::vector<ColourRun> Runs()
    {
        return inspector::FindColourRuns(text, [this](long begin, long end) -> std::optional<std::uint32_t> {
            EXPECT_LT(begin, end);
            EXPECT_LE(end, static_cast<long>(text.size()));
            ++questions;
            for (long i = begin + 1; i < end; ++i) {
                if (colours[i] != colours[begin])
                    return std::nullopt;
            }
            return colours[begin];
        });
    }
};

TEST(ColourRunsTest, FindsRunsThatEndWithinLinesAtLineEndsAndAcrossLines)
{
    ColouredText control;
    control.Add("Red header\r", 0xFF);
    control.Add("black ", 0);
    control.Add("b", 0xFF0000);
    control.Add(" tail\rsecond line\rthird\r", 0);
    control.Add("g", 0x8000);
    EXPECT_EQ(control.Runs(), (std::vector<ColourRun>{
                                  {0, 11, 0xFF}, {11, 6, 0}, {17, 1, 0xFF0000}, {18, 24, 0}, {42, 1, 0x8000}}));
    EXPECT_EQ(ColouredText().Runs(), std::vector<ColourRun>{});
}

TEST(ColourRunsTest, AsksFewQuestionsOfAMonitorFullOfLines)
{
    ColouredText control;
    for (int frame = 0; frame < 500; ++frame) {
        control.Add(" 1:Fm AB1CD-3 To AB2EF Via AB3GH* <UI pid=F0 Len=12 >[14:03:27]\r", 0xFF0000);
        control.Add("hello world!\rsecond data line of the frame\r", 0);
    }
    const std::vector<ColourRun> runs = control.Runs();
    ASSERT_EQ(runs.size(), 1000u);
    EXPECT_EQ(runs[999].start + runs[999].length, static_cast<long>(control.text.size()));
    EXPECT_LT(control.questions, 20000) << "one question per character would be " << control.text.size();
}

}  // namespace
