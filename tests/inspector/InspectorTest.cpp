// The inspector program against a fixture program of ours, each a process of its own: what it
// reads of the fixture's windows, and what its messages do there.
#include "tests/support/ChildProcess.h"
#include "tests/support/MessagePump.h"
#include "tools/inspector/InspectorOutput.h"
#include "tools/inspector/RemoteMemory.h"
#include "tools/inspector/WindowReader.h"

#include <gtest/gtest.h>

#include <richedit.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

using testing_support::ChildProcess;
using testing_support::PumpUntil;
using Records = std::vector<std::vector<std::string>>;

struct Inspection {
    DWORD exitCode;
    Records records;
};

Inspection Inspect(const std::string& arguments)
{
    Inspection inspection;
    std::istringstream lines(testing_support::RunToEnd(INSPECTOR_EXE, arguments, inspection.exitCode));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        inspection.records.push_back(inspector::SplitRecord(line));
    }
    return inspection;
}

Records RecordsOf(const Records& records, const std::string& kind)
{
    Records chosen;
    for (const std::vector<std::string>& record : records) {
        if (!record.empty() && record[0] == kind)
            chosen.push_back(std::vector<std::string>(record.begin() + 1, record.end()));
    }
    return chosen;
}

class InspectorTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fixture_.Started());
        ASSERT_TRUE(PumpUntil([&] { return inspector::FindMainWindow(fixture_.Id()) != NULL; }, 20000));
        frame_ = inspector::FindMainWindow(fixture_.Id());
    }

    Inspection Ask(const std::string& action) { return Inspect("--pid " + std::to_string(fixture_.Id()) + " " + action); }

    ChildProcess fixture_{FIXTURE_EXE, ""};
    HWND frame_ = NULL;
};

TEST_F(InspectorTest, ReadsTheFrameTitleTheChildrenTopmostFirstAndTheTabStrip)
{
    EXPECT_EQ(Ask("title").records, (Records{{"title", "Fixture Frame"}}));
    EXPECT_EQ(Ask("rect").records, (Records{{"rect", "50", "50", "690", "530"}}));
    EXPECT_EQ(Ask("children").records, (Records{{"child", "Stations"}, {"child", "Notes"}}));
    EXPECT_EQ(Ask("tabs").records, (Records{{"tab", "Alpha"}, {"tab", "Beta"}, {"tab", "Gamma"}, {"selected", "1"}}));
    // The process found by the start of its window's title answers the same.
    EXPECT_EQ(Inspect("--window-title \"Fixture F\" title").records, (Records{{"title", "Fixture Frame"}}));
}

TEST_F(InspectorTest, ReadsTheRichEditTextAndItsColourRunsAndLeavesTheSelection)
{
    const Inspection inspection = Ask("richedit Notes");
    ASSERT_EQ(inspection.exitCode, 0u);
    EXPECT_EQ(RecordsOf(inspection.records, "text"), (Records{{"Red header\rblack blue tail\rsecond line\rgreen"}}));
    EXPECT_EQ(RecordsOf(inspection.records, "run"), (Records{{"0", "11", "0000FF"},
                                                             {"11", "6", "000000"},
                                                             {"17", "4", "FF0000"},
                                                             {"21", "18", "000000"},
                                                             {"39", "5", "008000"}}));

    const HWND edit = inspector::FindDescendant(inspector::FindMdiChild(frame_, "Notes"), "RichEdit");
    inspector::RemoteMemory memory(edit, sizeof(CHARRANGE));
    SendMessageA(edit, EM_EXGETSEL, 0, memory.At());
    CHARRANGE selection = {};
    ASSERT_TRUE(memory.Read(0, &selection, sizeof selection));
    EXPECT_EQ(selection.cpMin, 2);
    EXPECT_EQ(selection.cpMax, 5);
    // "#1" is the second child from the top.
    EXPECT_EQ(RecordsOf(Ask("richedit #1").records, "text"), RecordsOf(inspection.records, "text"));
}

TEST_F(InspectorTest, ReadsTheListViewColumnsWidthsAndCells)
{
    EXPECT_EQ(Ask("listview Stations").records,
              (Records{{"column", "Call", "90"}, {"column", "Port", "50"}, {"row", "AB1CD-3", "1"}, {"row", "AB2EF", "2"}}));
    EXPECT_EQ(Ask("listview Notes").exitCode, 1u);
    EXPECT_EQ(Ask("richedit Nowhere").exitCode, 1u);
}

TEST_F(InspectorTest, SeesAMessageBoxAndPressesItsButton)
{
    EXPECT_EQ(Ask("command 500").exitCode, 0u);
    Records question;
    ASSERT_TRUE(PumpUntil(
        [&] {
            question.clear();
            for (const std::vector<std::string>& window : RecordsOf(Ask("windows").records, "window")) {
                if (window.size() > 1 && window[1] == "Question")
                    question.push_back(window);
            }
            return !question.empty();
        },
        20000));
    ASSERT_GE(question[0].size(), 3u);
    EXPECT_EQ(question[0][2], "visible");
    const std::vector<std::string> texts(question[0].begin() + 3, question[0].end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Proceed?"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "&No"), texts.end());

    EXPECT_EQ(Ask("press Question Maybe").exitCode, 1u);
    EXPECT_EQ(Ask("press Question No").exitCode, 0u);
    EXPECT_TRUE(PumpUntil([&] { return inspector::WindowTitle(frame_) == "Fixture Frame - no"; }, 20000));
}

TEST_F(InspectorTest, MeasuresTheLongestWaitForAnAnswer)
{
    Ask("command 501");
    const Records records = Ask("watch 50 3000").records;
    const Records worst = RecordsOf(records, "worst_ms");
    ASSERT_EQ(worst.size(), 1u);
    EXPECT_GE(std::atof(worst[0][0].c_str()), 500.0);
    const Records messages = RecordsOf(records, "messages");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_GE(std::atoi(messages[0][0].c_str()), 2);
}

TEST_F(InspectorTest, ReadsTheProcessResources)
{
    const Records records = Ask("resources").records;
    for (const char* kind : {"gdi", "user", "handles", "windows", "workingset", "private"})
        EXPECT_EQ(RecordsOf(records, kind).size(), 1u) << kind;
    const Records handles = RecordsOf(records, "handles");
    const Records workingSet = RecordsOf(records, "workingset");
    ASSERT_FALSE(handles.empty());
    ASSERT_FALSE(workingSet.empty());
    EXPECT_GT(std::atoll(handles[0][0].c_str()), 0);
    // The frame, its tab strip, MDI client, two children, their two controls and the list's
    // header, and whatever windows the system gives the process of its own.
    const Records windows = RecordsOf(records, "windows");
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_GE(std::atoi(windows[0][0].c_str()), 8);
    EXPECT_GT(std::atoll(workingSet[0][0].c_str()), 1000000);
}

TEST_F(InspectorTest, ClosesTheMainWindow)
{
    EXPECT_EQ(Ask("close").exitCode, 0u);
    DWORD exitCode = 0;
    ASSERT_TRUE(fixture_.WaitForExit(20000, &exitCode));
    EXPECT_EQ(exitCode, 7u);
}

TEST(InspectorCommandLineTest, RefusesWhatItCannotDo)
{
    DWORD exitCode = 0;
    testing_support::RunToEnd(INSPECTOR_EXE, "title", exitCode);
    EXPECT_EQ(exitCode, 2u);
    testing_support::RunToEnd(INSPECTOR_EXE, "--pid 12 fly", exitCode);
    EXPECT_EQ(exitCode, 2u);
    testing_support::RunToEnd(INSPECTOR_EXE, "--window-title \"No such window at all\" title", exitCode);
    EXPECT_EQ(exitCode, 1u);
}

}  // namespace
