// Appending monitored frames to a real monitor: which frames are taken, the line ends, the header
// and data pieces with their colours, the trim at the line limit, and the caret that follows the
// newest text or the selection that stays on its characters.
#include "tests/monitor/MonitorWindows.h"
#include "tests/support/TestRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using monitor_test::ColourRun;
using monitor_test::Runs;
using monitor_test::Selection;
using monitor_test::Text;

// Feeds frames through AddPacket into the rich edit control of an opened monitor and reads back
// its text, colours, selection, scroll position and painting. The fixture opens a monitor for each
// test; the tests with a table of cases destroy it and open another for every case, so that no
// text, limit or selection carries over. Line limit, own call and selection are set before the
// append they are meant to affect. Expected positions are worked out from lines and frames of
// known length, counting each line end as one character.
const COLORREF kHead = 0xFF0000;
// A COLORREF holds blue in its high byte: the header colour above is pure blue, and this one is
// half green and half blue, a teal.
const COLORREF kOwn = 0x808000;

class MonitorAppendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testing_support::ResetVornRegistry(); }
    void SetUp() override
    {
        frame_ = monitor_test::OpenMonitor();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use frame_
        // without a check of their own.
        ASSERT_NE(nullptr, frame_);
        textColour_ = GetSysColor(COLOR_WINDOWTEXT);
    }
    void TearDown() override { monitor_test::CloseMonitors(); }

    MonitorView& View() { return frame_->m_wndView; }
    CRichEditCtrl& Control() { return View().GetRichEditCtrl(); }
    // The length is passed on its own, so a frame with a NUL byte inside is handed over whole.
    void Add(const std::string& frame) { View().AddPacket(frame.data(), static_cast<int>(frame.size()), 0); }

    // Not deleted here, since the frame goes with its window. After MDIDestroy the pointer is dead
    // until OpenMonitor gives a new one.
    CChildFrame* frame_ = nullptr;
    COLORREF textColour_ = 0;
};

// Lengths 9 and 3001 are refused, 10 and 3000 are still taken. The length passed in decides, not
// the text: "abc" with a NUL behind it is taken at 13 bytes, but its text ends at the NUL.
TEST_F(MonitorAppendTest, FramesOfTenToThreeThousandBytesAreTaken)
{
    const struct {
        std::string frame;
        std::string text;
    } cases[] = {
        {std::string(9, 'a'), ""},
        {std::string(3001, 'a'), ""},
        {std::string(10, 'b'), std::string(10, 'b') + "\n"},
        {std::string(3000, '\n'), std::string(2699, '\n')},
        {std::string("abc\0defghijkl", 13), "abc\n"},
        {std::string("\0abcdefghijk", 12), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame of " << c.frame.size() << " bytes starting \""
                                        << c.frame.substr(0, 12) << "\"");
        frame_->MDIDestroy();
        frame_ = monitor_test::OpenMonitor();
        ASSERT_NE(nullptr, frame_);
        Add(c.frame);
        EXPECT_EQ(c.text, Text(Control()));
        EXPECT_NE(0u, View().GetStyle() & ES_READONLY) << "read-only outside an append";
    }
}

// The first line of a frame gets a line end even if the frame has none. Data behind it does not,
// so in the first case the next header follows "ghij" on the same line.
TEST_F(MonitorAppendTest, HeaderLinesEndTheirLineAndDataComesAsTheHostSentIt)
{
    const std::string header = " 1:Fm AB1CD-3 To AB2EF Via AB3GH* <UI pid=F0 Len=12 >[14:03:27]";
    const struct {
        const char* name;
        // CR LF, LF CR and a lone CR each become one LF, so "A\n\rB\rC" comes out as three lines.
        std::vector<std::string> frames;
        // Searched for as plain text with exact case: "AB1C" is found inside AB1CD-3, "ab2ef" is
        // not found, and an empty call is found in every header.
        const char* ownCall;
        // The header colours depend on "Fm" after exactly three characters: " 1:Fm" has it there,
        // "123:Fm" does not, and the data "xyzFm text" does. Neighbouring pieces of one colour are
        // read back as a single run, as in the last case.
        std::vector<ColourRun> runs;
    } cases[] = {
        {"data without a line end", {"abcdef\r\nghij", header + "\r"}, "NOCALL",
         {{"abcdef\nghij", textColour_}, {header + "\n", kHead}}},
        {"CR LF, LF CR, lone CR", {header + "\r\nA\n\rB\rC\r\n\r\n"}, "NOCALL",
         {{header + "\n", kHead}, {"A\nB\nC\n\n", textColour_}}},
        {"no line end at all", {"just one line of text"}, "NOCALL", {{"just one line of text\n", textColour_}}},
        {"header and one line end", {header + "\r"}, "NOCALL", {{header + "\n", kHead}}},
        {"leading line ends are dropped", {"\r\r\n\n" + header + "\rdata\r"}, "NOCALL",
         {{header + "\n", kHead}, {"data\n", textColour_}}},
        {"ten line ends", {std::string(10, '\n')}, "NOCALL", {{std::string(11, '\n'), textColour_}}},
        {"own call in the header", {header + "\rdata\r"}, "AB3GH", {{header + "\n", kOwn}, {"data\n", textColour_}}},
        {"own call begins a longer call", {header + "\r"}, "AB1C", {{header + "\n", kOwn}}},
        {"own call in the other letter case", {header + "\r"}, "ab2ef", {{header + "\n", kHead}}},
        {"empty own call", {header + "\r"}, "", {{header + "\n", kOwn}}},
        {"three-character port field", {"123:Fm AB1CD To AB2EF <UI>[14:03:27]\r"}, "",
         {{"123:Fm AB1CD To AB2EF <UI>[14:03:27]\n", textColour_}}},
        {"own data and data like a header", {header + "\r:>own text\r", header + "\rxyzFm text\r"}, "NOCALL",
         {{header + "\n", kHead}, {":>own text\n", kOwn}, {header + "\nxyzFm text\n", kHead}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame_->MDIDestroy();
        frame_ = monitor_test::OpenMonitor();
        ASSERT_NE(nullptr, frame_);
        // Cuts a longer call to the size of the array and always ends it with a NUL.
        lstrcpynA(View().m_szMyCall, c.ownCall, sizeof View().m_szMyCall);
        for (const std::string& frame : c.frames)
            Add(frame);
        EXPECT_EQ(c.runs, Runs(Control()));
    }
}

// Each line takes its own length plus one for the line end. With the default text that is 11, so
// line n starts at character 11 * n, which the tests below use for their positions.
std::string Lines(int count, const char* line = "0123456789")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::string(line) + "\n";
    return text;
}

TEST_F(MonitorAppendTest, PastTheLineLimitAsManyCharactersGoAsTheNewTextHas)
{
    const std::string frame = std::string(79, 'f') + "\r";  // 80 characters once fixed
    const struct {
        int limit;
        int lines;   // line ends already in the monitor: the control reports one line more
        // The trim starts when the line count is above the limit. 1000 line ends report 1001 lines
        // and are trimmed, 999 report 1000 and are not. Limits of 0 and below are passed at once,
        // as even an empty control reports one line.
        bool trimmed;
    } cases[] = {
        {1000, 1000, true},
        {1000, 999, false},
        {0, 0, true},
        {-5, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << ", " << c.lines + 1 << " lines");
        frame_->MDIDestroy();
        frame_ = monitor_test::OpenMonitor();
        ASSERT_NE(nullptr, frame_);
        View().m_nBufferLines = c.limit;
        const std::string before = Lines(c.lines, "line of the monitor") + "last";
        monitor_test::Fill(Control(), before);
        Add(frame);
        // With no full line the monitor holds only "last", 4 characters where 80 should go. The
        // minimum makes everything go and keeps substr from throwing for a start beyond the end.
        const std::string kept = c.trimmed ? before.substr(std::min<size_t>(before.size(), 80)) : before;
        EXPECT_EQ(kept + std::string(79, 'f') + "\n", Text(Control()));
    }
}

TEST_F(MonitorAppendTest, WithALimitOfZeroEveryAppendRemovesFirst)
{
    View().m_nBufferLines = 0;
    Add("first frame\r");         // 12 characters into an empty monitor
    Add("second frame here\r");   // 18 characters: the 12 of the first frame go
    Add("third line\r");          // 11 characters, from the middle of a line
    // The 11 characters removed last are "second fram": the trim counts characters and does not
    // stop at a line end.
    EXPECT_EQ("e here\nthird line\n", Text(Control()));
}

// The blocks in use in the process's heaps.
size_t HeapBlocksInUse()
{
    HANDLE heaps[256];
    // GetProcessHeaps returns the number of heaps even if that is more than the array holds, so
    // the count is limited to the array.
    const DWORD count = std::min<DWORD>(GetProcessHeaps(256, heaps), 256);
    size_t inUse = 0;
    for (DWORD i = 0; i < count; ++i) {
        // HeapWalk starts at the beginning of a heap only with an empty entry, so each heap needs
        // a fresh one.
        PROCESS_HEAP_ENTRY entry = {};
        // Keeps other threads from changing the heap during the walk.
        HeapLock(heaps[i]);
        while (HeapWalk(heaps[i], &entry))
            inUse += (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ? 1 : 0;
        HeapUnlock(heaps[i]);
    }
    return inUse;
}

TEST_F(MonitorAppendTest, TrimmedLinesLeaveNothingBehindInTheHeap)
{
    View().m_nBufferLines = 50;
    const std::string frame = "1:Fm PA0ABC To DB0XYZ <UI C>[12:34:56]\rsome data of the frame\r";
    // 100 frames of two lines each go well past the limit of 50, so trimming is already under way
    // when the first count is taken and the growth up to that point is left out.
    for (int i = 0; i < 100; ++i)
        Add(frame);
    const size_t before = HeapBlocksInUse();
    // A walk that finds nothing would give 0 both times and let the comparison below pass without
    // meaning.
    ASSERT_GT(before, 0u);
    for (int i = 0; i < 1000; ++i)
        Add(frame);
    // Each append removes two lines: a block left behind for each would make 2,000.
    EXPECT_LT(HeapBlocksInUse(), before + 500);
}

TEST_F(MonitorAppendTest, TheCaretAtTheEndFollowsTheNewestText)
{
    CRichEditCtrl& control = Control();
    // Makes 400 lines, two for each frame, so a first visible line above 300 can only come from
    // scrolling down with the text.
    for (int i = 0; i < 200; ++i)
        Add(" 1:Fm AB1CD To AB2EF <UI>[14:03:27]\rline " + std::to_string(i) + "\r");
    // The default length counts a line end as one character, as selection positions do, so the two
    // can be compared.
    const long end = control.GetTextLengthEx(GTL_DEFAULT);
    EXPECT_EQ(end, Selection(control).cpMin);
    EXPECT_EQ(end, Selection(control).cpMax);
    EXPECT_NE(0u, View().GetStyle() & WS_VISIBLE) << "the control draws again after the append";
    EXPECT_TRUE(GetUpdateRect(View().m_hWnd, NULL, FALSE)) << "one repaint waits for the idle queue";
    EXPECT_TRUE(monitor_test::PumpUntil([&] { return !GetUpdateRect(View().m_hWnd, NULL, FALSE); }));
    const int first = static_cast<int>(control.SendMessage(EM_GETFIRSTVISIBLELINE));
    EXPECT_GT(first, 300) << "the newest lines are in view";
}

// Counts the paints of one window, whose procedure it wraps for its life.
class PaintCounter {
public:
    explicit PaintCounter(HWND window) : window_(window)
    {
        // A window procedure gets no object pointer, so it finds the counter through this static.
        // That allows only one counter at a time, and it must be set before the procedure is put
        // in place.
        counter_ = this;
        original_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintCounter::Procedure)));
    }
    ~PaintCounter()
    {
        // The old procedure goes back first; a message arriving after counter_ is cleared would
        // otherwise reach through a null pointer.
        SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
        counter_ = nullptr;
    }
    PaintCounter(const PaintCounter&) = delete;
    PaintCounter& operator=(const PaintCounter&) = delete;
    int paints = 0;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PAINT)
            ++counter_->paints;
        // Every message still goes to the original procedure, so the window paints as before and
        // is only counted.
        return CallWindowProcA(counter_->original_, window, message, wParam, lParam);
    }
    static PaintCounter* counter_;
    HWND window_;
    WNDPROC original_ = nullptr;
};
PaintCounter* PaintCounter::counter_ = nullptr;

TEST_F(MonitorAppendTest, AMonitorBehindAMaximisedOneIsPaintedOnceItComesToTheTop)
{
    CChildFrame* front = monitor_test::OpenMonitor();
    ASSERT_NE(nullptr, front);
    front->ShowWindow(SW_SHOWMAXIMIZED);
    const HWND back = View().m_hWnd;
    // Waits until the paints left over from opening are done, so that the counter starts with none
    // pending.
    ASSERT_TRUE(monitor_test::PumpUntil([&] { return !GetUpdateRect(back, NULL, FALSE); }));
    PaintCounter counter(back);
    for (int i = 0; i < 60; ++i)
        Add(" 1:Fm AB1CD To AB2EF <UI>[14:03:27]\rline " + std::to_string(i) + " behind\r");
    // Gives unwanted paints time to arrive; a check right after the appends would find 0 in any
    // case.
    monitor_test::Pump(200);
    EXPECT_EQ(0, counter.paints) << "nothing of the monitor behind can be seen";

    frame_->MDIActivate();
    EXPECT_TRUE(monitor_test::PumpUntil([&] { return counter.paints > 0; }))
        << "the monitor that comes to the top is painted";
}

TEST_F(MonitorAppendTest, AViewThatDoesNotFollowKeepsShowingTheSameCharactersThroughATrim)
{
    CRichEditCtrl& control = Control();
    monitor_test::Fill(control, Lines(100));   // lines of 11 characters
    POINTL top = {}, second = {};
    control.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&top), 0);
    // Character 11 begins the second line, so the distance between the two positions is the height
    // of one line.
    control.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&second), 11);
    const LONG lineHeight = second.y - top.y;
    ASSERT_GT(lineHeight, 0);
    control.SetSel(45 * 11, 45 * 11);
    POINT reading = {0, 40 * lineHeight};
    control.SendMessage(EM_SETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&reading));
    View().m_nBufferLines = 0;
    Add(std::string(21, 'x') + "\r");          // 22 characters: two lines go
    // The 22 characters removed are two lines of 11: the caret goes from 495 to 473, and the
    // scroll position from 40 lines to 38.
    EXPECT_EQ(43 * 11, Selection(control).cpMin);
    monitor_test::Pump(20);
    POINT shown = {};
    control.SendMessage(EM_GETSCROLLPOS, 0, reinterpret_cast<LPARAM>(&shown));
    EXPECT_EQ(38 * lineHeight, shown.y) << "the same lines at the top, two lines further up";
}

// The pixels of the view's client area on the screen that show the selection's highlight.
int HighlightedPixels(CWnd& view)
{
    CRect client;
    view.GetClientRect(&client);
    HDC dc = GetDC(view.m_hWnd);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    int count = 0;
    // Looks at every second pixel in both directions, so the result is about a quarter of the
    // highlighted area and good only for a rough threshold.
    for (int y = 0; y < client.bottom; y += 2)
        for (int x = 0; x < client.right; x += 2)
            count += GetPixel(dc, x, y) == highlight;
    ReleaseDC(view.m_hWnd, dc);
    return count;
}

TEST_F(MonitorAppendTest, TheSelectionIsShownAgainAfterATrim)
{
    CRichEditCtrl& control = Control();
    monitor_test::Fill(control, Lines(30));
    control.SetSel(11, 55);
    // Brings the selected lines, the second to the fifth, into view, since only pixels on the
    // screen can be counted.
    control.SendMessage(WM_VSCROLL, SB_TOP);
    monitor_test::Pump(20);
    ASSERT_GT(HighlightedPixels(View()), 100) << "the selected lines are highlighted before";
    View().m_nBufferLines = 0;
    Add(std::string(9, 'x') + "\r");
    // The new text has 10 characters, so the selection's start moves from 11 to 1.
    ASSERT_EQ(1, Selection(control).cpMin);
    monitor_test::Pump(20);
    // Paints whatever is still pending at once, before the pixels are read.
    View().UpdateWindow();
    EXPECT_GT(HighlightedPixels(View()), 100) << "and again after the trim";
}

// Both ends of the selection move back by the characters removed, but not below 0. With 20
// removed, 50 to 60 becomes 30 to 40, and 5 to 25 becomes 0 to 5. Under the limit of 1000 nothing
// is removed and the positions stay.
TEST_F(MonitorAppendTest, ACaretOrSelectionElsewhereStaysOnItsCharactersAndMovesWithTheTrim)
{
    const std::string frame = std::string(19, 'n') + "\r";  // 20 characters
    const struct {
        const char* name;
        CHARRANGE selection;
        int limit;
        CHARRANGE after;
    } cases[] = {
        {"caret inside", {5, 5}, 1000, {5, 5}},
        {"selection ending before the end", {3, 30}, 1000, {3, 30}},
        {"selection moved by the trim", {50, 60}, 0, {30, 40}},
        {"selection reaching into the removed text", {5, 25}, 0, {0, 5}},
        {"caret in the removed text", {7, 7}, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame_->MDIDestroy();
        frame_ = monitor_test::OpenMonitor();
        ASSERT_NE(nullptr, frame_);
        CRichEditCtrl& control = Control();
        monitor_test::Fill(control, Lines(100));
        View().m_nBufferLines = c.limit;
        // A copy, because SetSel takes a reference that is not const and the table is const.
        CHARRANGE selection = c.selection;
        control.SetSel(selection);
        control.SendMessage(WM_VSCROLL, SB_TOP);
        Add(frame);
        EXPECT_EQ(c.after.cpMin, Selection(control).cpMin);
        EXPECT_EQ(c.after.cpMax, Selection(control).cpMax);
        monitor_test::Pump(20);
        EXPECT_EQ(0, control.SendMessage(EM_GETFIRSTVISIBLELINE)) << "the view does not scroll";
    }
}

}  // namespace
