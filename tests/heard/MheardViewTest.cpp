// The heard-list window under Wine with its real report list: frames counted through AddPacket,
// cells read back from the list, sorting by clicks on the column titles, the sort arrows, and
// the column widths in the registry of the test prefix.
#include "heard/MheardView.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "tests/heard/GrammarCases.h"
#include "tests/heard/HeardFrame.h"
#include "tests/support/TestRegistry.h"

// Every heap allocation of the test program's own code goes through here; a test counts those
// of its own thread while it asks for them. Kept out of line: inlined, their malloc() and free()
// read to the compiler as pairs mismatched with new and delete.
std::atomic<DWORD> g_countedThread{0};
// Atomic because threads other than the counted one also pass through operator new while a count
// is running.
std::atomic<int> g_allocations{0};

// Replaces the global operator for the whole program; the default array form calls it too.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    // No thread has the id 0, so a g_countedThread of 0 switches the counting off.
    if (g_countedThread == ::GetCurrentThreadId())
        ++g_allocations;
    // malloc(0) may return null, which would look like a failure, so an empty request asks for one
    // byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// Has to pair with the malloc in operator new.
[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

// The sized form, which the compiler may call when it knows the size; free doesn't need it.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using namespace heard_test;

// Runs the work on the calling thread and returns how many allocations that thread made meanwhile.
// The std::function is built by the caller before counting starts, so its own memory is not
// included.
int AllocationsDuring(const std::function<void()>& work)
{
    g_allocations = 0;
    g_countedThread = ::GetCurrentThreadId();
    work();
    g_countedThread = 0;
    return g_allocations;
}

// The list's column numbers from left to right, 0 for kPort to 7 for kDigi, as Cell, Column and
// ClickColumn take them.
enum { kPort, kCall, kDest, kFirstHeard, kLastHeard, kPackets, kBytes, kDigi };

// The date as an English locale writes "ddd','ddMMMyyyy", and a time of day as "HH:mm:ss".
std::string EnglishDate(const SYSTEMTIME& t)
{
    // Fixed names rather than a locale's, so the expected text is the same on every system.
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    // wDayOfWeek counts from 0 for Sunday, but wMonth from 1, hence the subtraction. A Monday the
    // 5th of March begins "Mon,05Mar".
    std::snprintf(text, sizeof text, "%s,%02u%s%04u", days[t.wDayOfWeek], t.wDay, months[t.wMonth - 1],
                  t.wYear);
    return text;
}

std::string TimeOfDay(int hour, int minute, int second)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

std::string ClockText(const SYSTEMTIME& t)
{
    return EnglishDate(t) + " " + TimeOfDay(t.wHour, t.wMinute, t.wSecond);
}

// Frame(1, "AB1CD", "AB2EF", nullptr, 20, "14:05:09") gives the header " 1:Fm AB1CD To AB2EF <UI
// pid=F0 Len=20 >[14:05:09]" and a data line. The length is only what the header claims; the data
// is the word "data" whatever the number.
std::string Frame(int port, const char* call, const char* dest, const char* via, int length,
                  const char* stamp)
{
    std::string text = " " + std::to_string(port) + ":Fm " + call + " To " + dest;
    // A null via leaves the whole part out, which the heard list shows as "Direct".
    if (via)
        text += std::string(" Via ") + via;
    return text + " <UI pid=F0 Len=" + std::to_string(length) + " >[" + stamp + "]\rdata\r";
}

// Opens only the main frame in SetUp. The tests call Open themselves, so that they can write
// column widths into the registry before the heard list reads them.
class HeardListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetVornRegistry();
        frame = OpenMainFrame();
        ASSERT_NE(nullptr, frame);
    }
    void TearDown() override { CloseMainFrame(frame); }

    // Sets both child and list, which the other helpers and the tests rely on. A failed check here
    // ends this function only.
    void Open()
    {
        child = OpenHeardList(frame);
        ASSERT_NE(nullptr, child);
        list = ListOf(child);
        ASSERT_NE(nullptr, list);
    }
    // The port is the one the host passes along with the frame, not the one in the header line.
    void Add(const std::string& text, int port = 0)
    {
        child->m_wndView.AddPacket(text.data(), static_cast<int>(text.size()), port);
    }
    // Destroys the heard list as a new port information does.
    void Replace()
    {
        // The old window has to be gone before Open runs, as its widths are saved when it goes and
        // the new one reads them. A test that keeps the old list handle must take the new one from
        // the member.
        child->MDIDestroy();
        Pump();
        Open();
    }

    OwnerFrame* frame = nullptr;
    MheardChild* child = nullptr;
    HWND list = NULL;
};

// ---- Frames counted

class HeardListGrammarTest : public HeardListTest, public ::testing::WithParamInterface<GrammarCase> {};

TEST_P(HeardListGrammarTest, CountsTheFrameInOneRowOrNotAtAll)
{
    const GrammarCase& c = GetParam();
    Open();
    // The clock is read on both sides of AddPacket, because a second or a day may turn over in
    // between; either reading is accepted.
    SYSTEMTIME before, after;
    ::GetLocalTime(&before);
    // No row of the table has port 99, so the port check below would fail if the host's port were
    // shown.
    Add(c.text, 99);
    ::GetLocalTime(&after);
    ASSERT_EQ(c.counted ? 1 : 0, RowCount(list));
    if (!c.counted)
        return;
    EXPECT_EQ(std::to_string(c.port), Cell(list, 0, kPort));
    EXPECT_EQ(c.call, Cell(list, 0, kCall));
    EXPECT_EQ(c.dest, Cell(list, 0, kDest));
    EXPECT_EQ("1", Cell(list, 0, kPackets));
    EXPECT_EQ(std::to_string(c.bytes), Cell(list, 0, kBytes));
    EXPECT_EQ(c.digi, Cell(list, 0, kDigi));

    std::vector<std::string> expected;
    if (c.hour >= 0) {
        const std::string stamp = TimeOfDay(c.hour, c.minute, c.second);
        // The stamp has no date, so the date comes from the clock, while the time comes from the
        // frame.
        expected = {EnglishDate(before) + " " + stamp, EnglishDate(after) + " " + stamp};
    } else {
        expected = {ClockText(before), ClockText(after)};
    }
    const std::string first = Cell(list, 0, kFirstHeard);
    EXPECT_TRUE(first == expected[0] || first == expected[1]) << first << " is not " << expected[0];
    // The first frame of a station sets both times to the same value.
    EXPECT_EQ(first, Cell(list, 0, kLastHeard));
}

INSTANTIATE_TEST_SUITE_P(Frames, HeardListGrammarTest, ::testing::ValuesIn(GrammarCases()),
                         [](const ::testing::TestParamInfo<GrammarCase>& info) {
                             return TestName(info.param);
                         });

TEST_F(HeardListTest, ALaterFrameOfTheStationUpdatesItsRow)
{
    Open();
    Add(Frame(1, "AB1CD", "AB2EF", "AB3GH,AB4IJ*", 12, "14:03:27"));
    Add(Frame(1, "AB1CD", "AB2EF", nullptr, 20, "14:05:09"));
    ASSERT_EQ(1, RowCount(list));
    EXPECT_EQ("2", Cell(list, 0, kPackets));
    // The sum of both frames, 12 and 20.
    EXPECT_EQ("32", Cell(list, 0, kBytes));
    EXPECT_EQ("Direct", Cell(list, 0, kDigi)) << "the latest frame came directly";
    EXPECT_NE(std::string::npos, Cell(list, 0, kFirstHeard).find(" 14:03:27"));
    EXPECT_NE(std::string::npos, Cell(list, 0, kLastHeard).find(" 14:05:09"));
}

TEST_F(HeardListTest, OnlyANewStationTakesMemoryForItsRecord)
{
    Open();
    // The three texts are built before any counting, so their own memory doesn't disturb it.
    const std::string first = Frame(1, "AB1CD", "AB2EF", nullptr, 12, "14:03:27");
    const std::string again = Frame(1, "AB1CD", "AB2EF", "AB3GH*", 20, "14:03:28");
    const std::string other = Frame(1, "EF5GH", "AB2EF", nullptr, 12, "14:03:29");
    Add(first);
    // This frame differs in digipeater, length and time but has the same call, so it goes into the
    // existing record.
    EXPECT_EQ(0, AllocationsDuring([&] { Add(again); })) << "a known station's frame is merged in place";
    EXPECT_GE(AllocationsDuring([&] { Add(other); }), 1) << "a new station's record";
    // AB1CD was heard twice and EF5GH once.
    EXPECT_EQ((std::vector<std::string>{"2", "1"}), Column(list, kPackets));
}

TEST_F(HeardListTest, PortAndDestinationStayThoseOfTheFirstFrameAndTheHostsPortIsNotUsed)
{
    Open();
    // The header says port 2 and the host says 7; the row has to show 2.
    Add(Frame(2, "AB1CD", "AB2EF", nullptr, 1, "10:00:00"), 7);
    Add(Frame(3, "AB1CD", "AB9ZZ", "AB3GH*", 1, "10:00:01"), 8);
    ASSERT_EQ(1, RowCount(list));
    EXPECT_EQ("2", Cell(list, 0, kPort));
    EXPECT_EQ("AB2EF", Cell(list, 0, kDest));
    // Unlike port and destination, the digipeater follows the latest frame.
    EXPECT_EQ("AB3GH*", Cell(list, 0, kDigi));
    EXPECT_EQ("2", Cell(list, 0, kPackets));
}

TEST_F(HeardListTest, CallsThatDifferInCaseAreTwoStations)
{
    Open();
    Add(Frame(1, "AB1CD", "AB2EF", nullptr, 1, "10:00:00"));
    // The same letters in lower case must give a second row rather than a second packet in the
    // first.
    Add(Frame(1, "ab1cd", "AB2EF", nullptr, 1, "10:00:00"));
    EXPECT_EQ((std::vector<std::string>{"AB1CD", "ab1cd"}), Column(list, kCall));
}

TEST_F(HeardListTest, ListHasEightColumnsWithTheirTitlesAlignmentAndWidths)
{
    Open();
    EXPECT_EQ(MheardView::kListId, ::GetDlgCtrlID(list));
    EXPECT_EQ(LVS_REPORT, ::GetWindowLongA(list, GWL_STYLE) & LVS_TYPEMASK);
    EXPECT_EQ(0x471, ::SendMessageA(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    struct Expected {
        const char* title;
        int format;
        int width;
    } const columns[] = {{"RPort", LVCFMT_LEFT, 50},      {"Call", LVCFMT_LEFT, 80},
                         {"Destination", LVCFMT_LEFT, 80}, {"First Heard", LVCFMT_LEFT, 100},
                         {"Last Heard", LVCFMT_LEFT, 100},  {"Packets", LVCFMT_RIGHT, 80},
                         {"Bytes", LVCFMT_RIGHT, 50},      {"Digi", LVCFMT_LEFT, 100}};
    auto header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
    ASSERT_EQ(8, ::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < 8; ++i) {
        char title[32] = "";
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
        column.pszText = title;
        column.cchTextMax = sizeof title;
        ASSERT_TRUE(::SendMessageA(list, LVM_GETCOLUMNA, i, reinterpret_cast<LPARAM>(&column))) << i;
        EXPECT_STREQ(columns[i].title, title);
        // The format may carry other bits besides the alignment, so these are masked off.
        EXPECT_EQ(columns[i].format, column.fmt & LVCFMT_JUSTIFYMASK) << title;
        EXPECT_EQ(columns[i].width, column.cx) << title;
    }
}

TEST_F(HeardListTest, ListFillsTheWindowAtEverySize)
{
    Open();
    // Growing and shrinking are both tried, since the list has to follow the window in each
    // direction.
    for (int show : {SW_MAXIMIZE, SW_RESTORE}) {
        child->ShowWindow(show);
        Pump();
        RECT client = {}, view = {}, shown = {};
        child->GetClientRect(&client);
        ::GetWindowRect(child->m_wndView.m_hWnd, &view);
        ::MapWindowPoints(NULL, child->m_hWnd, reinterpret_cast<POINT*>(&view), 2);
        // GetWindowRect gives screen coordinates. Mapped into the parent's client area, the
        // rectangle must equal that area exactly; the list inside the view is compared in the same
        // way.
        EXPECT_TRUE(::EqualRect(&client, &view)) << show;
        RECT viewClient = {};
        ::GetClientRect(child->m_wndView.m_hWnd, &viewClient);
        ::GetWindowRect(list, &shown);
        ::MapWindowPoints(NULL, child->m_wndView.m_hWnd, reinterpret_cast<POINT*>(&shown), 2);
        EXPECT_TRUE(::EqualRect(&viewClient, &shown)) << show;
    }
}

// ---- Sorting

class HeardListSortTest : public HeardListTest {
protected:
    void SetUp() override
    {
        HeardListTest::SetUp();
        Open();
        // Heard in this order; first heard in the order BRAVO, ALPHA, CHARLIE. Packets 2, 1, 3;
        // bytes 60, 10, 75.
        Add(Frame(2, "ALPHA", "D1", nullptr, 30, "10:00:00"));
        // Arrives second but has the earliest stamp, so the order of arrival and the order of
        // first hearing differ and the tests can tell them apart.
        Add(Frame(1, "BRAVO", "D2", "AB3GH*", 10, "09:00:00"));
        Add(Frame(3, "CHARLIE", "D3", nullptr, 25, "11:00:00"));
        Add(Frame(3, "CHARLIE", "D3", nullptr, 25, "11:00:01"));
        Add(Frame(3, "CHARLIE", "D3", nullptr, 25, "11:00:02"));
        Add(Frame(2, "ALPHA", "D1", nullptr, 30, "10:00:01"));
    }
    // The column and image of every title that shows an arrow.
    std::vector<std::pair<int, int>> Arrows()
    {
        auto header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
        std::vector<std::pair<int, int>> arrows;
        for (int i = 0; i < 8; ++i) {
            HDITEMA item = {};
            item.mask = HDI_FORMAT | HDI_IMAGE;
            ::SendMessageA(header, HDM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
            // The image number means something only while the title's format says that it shows an
            // image.
            if (item.fmt & HDF_IMAGE)
                arrows.emplace_back(i, item.iImage);
        }
        return arrows;
    }
    using Calls = std::vector<std::string>;
    using ArrowList = std::vector<std::pair<int, int>>;
};

// The cycle belongs to the list and not to a column: the first click sorts ascending, the second
// descending and the third returns to first heard, even when each click is on another title. The
// third step therefore clicks Bytes and expects no arrow, and the fourth starts again with
// ascending.
TEST_F(HeardListSortTest, ClicksCycleAscendingDescendingAndBackToFirstHeard)
{
    // Image numbers in the header's list. An ascending sort shows the down arrow and a descending
    // one the up arrow.
    const int up = 0, down = 1;
    struct Step {
        int column;
        Calls order;
        ArrowList arrows;
    } const steps[] = {
        {kPackets, {"BRAVO", "ALPHA", "CHARLIE"}, {{kPackets, down}}},
        {kCall, {"CHARLIE", "BRAVO", "ALPHA"}, {{kCall, up}}},
        {kBytes, {"BRAVO", "ALPHA", "CHARLIE"}, {}},
        {kDest, {"ALPHA", "BRAVO", "CHARLIE"}, {{kDest, down}}},
        {kPort, {"CHARLIE", "ALPHA", "BRAVO"}, {{kPort, up}}},
        {kPort, {"BRAVO", "ALPHA", "CHARLIE"}, {}},
        {kLastHeard, {"BRAVO", "ALPHA", "CHARLIE"}, {{kLastHeard, down}}},
        {kBytes, {"CHARLIE", "ALPHA", "BRAVO"}, {{kBytes, up}}},
    };
    int click = 0;
    for (const Step& step : steps) {
        ClickColumn(list, step.column);
        ++click;
        EXPECT_EQ(step.order, Column(list, kCall)) << "click " << click << " on column " << step.column;
        EXPECT_EQ(step.arrows, Arrows()) << "click " << click << " on column " << step.column;
    }
}

TEST_F(HeardListSortTest, ANewStationWhileSortedComesAtTheEnd)
{
    ClickColumn(list, kCall);
    // The first click sorts ascending and this second one descending.
    ClickColumn(list, kCall);
    ASSERT_EQ((Calls{"CHARLIE", "BRAVO", "ALPHA"}), Column(list, kCall));
    Add(Frame(1, "AARDVARK", "D4", nullptr, 1, "08:00:00"));
    EXPECT_EQ((Calls{"CHARLIE", "BRAVO", "ALPHA", "AARDVARK"}), Column(list, kCall));
}

TEST_F(HeardListSortTest, AMergeWhileSortedRepaintsTheStationsOwnRow)
{
    ClickColumn(list, kCall);
    ClickColumn(list, kCall);  // CHARLIE, BRAVO, ALPHA: ALPHA (record 0) on row 2
    ::UpdateWindow(list);
    ::ValidateRect(list, NULL);
    // The list has just been painted and its update region emptied, so whatever needs repainting
    // afterwards comes from this frame.
    Add(Frame(2, "ALPHA", "D1", nullptr, 1, "12:00:00"));

    auto rowCentre = [this](int row) {
        RECT rect = {};
        // LVM_GETITEMRECT reads from left which part of the row is wanted, and then overwrites it
        // with the result.
        rect.left = LVIR_BOUNDS;
        ::SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&rect));
        return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    };
    // GetUpdateRgn fills a region that must already exist, so an empty one is made here and
    // deleted after the checks.
    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    ::GetUpdateRgn(list, region, FALSE);
    // ALPHA is record 0 but stands on row 2 in this order. Invalidating by record number would
    // repaint CHARLIE's row instead.
    EXPECT_TRUE(::PtInRegion(region, rowCentre(2).x, rowCentre(2).y)) << "ALPHA's row";
    EXPECT_FALSE(::PtInRegion(region, rowCentre(0).x, rowCentre(0).y)) << "the row at ALPHA's index";
    ::DeleteObject(region);
    EXPECT_EQ("3", Cell(list, 2, kPackets));
}

TEST_F(HeardListTest, LargeCountsWrapAroundAndStillSortInOrder)
{
    Open();
    Add(Frame(1, "BIG", "D", nullptr, 2000000000, "10:00:00"));
    // A negative length is taken as it stands, as the grammar reads signed decimals.
    Add(Frame(1, "LOW", "D", nullptr, -2000000000, "10:00:00"));
    Add(Frame(1, "MID", "D", nullptr, 5, "10:00:00"));
    // Twice 2147483647 is 4294967294, which is -2 in a signed 32-bit number.
    Add(Frame(1, "WRAP", "D", nullptr, 2147483647, "10:00:00"));
    Add(Frame(1, "WRAP", "D", nullptr, 2147483647, "10:00:00"));
    EXPECT_EQ("-2", Cell(list, 3, kBytes));
    ClickColumn(list, kBytes);
    // Comparing by subtraction would fail here: 2000000000 minus -2000000000 doesn't fit into 32
    // bits and would come out negative.
    EXPECT_EQ((std::vector<std::string>{"-2000000000", "-2", "5", "2000000000"}), Column(list, kBytes));
}

// ---- Sort arrows

// The rows of the arrows from the top: R red, S dark grey, F light grey, W white.
const char* const kArrowUp[] = {"RRRSWRRR", "RRSFFWRR", "RRSFFWRR", "RSFFFFWR",
                                "RSFFFFWR", "SFFFFFFW", "SSSSSSSW"};
// The rows of kArrowUp from the last to the first.
const char* const kArrowDown[] = {"SSSSSSSW", "SFFFFFFW", "RSFFFFWR", "RSFFFFWR",
                                  "RRSFFWRR", "RRSFFWRR", "RRRSWRRR"};

// Loads the bitmap from the program's resources and compares each of its 56 pixels with the
// letters. With mapped set, Windows replaces the two greys by the system's 3-D shadow and face
// colours, so the expected values change with it, while white and red stay the same.
void ExpectArrow(int id, const char* const (&rows)[7], bool mapped)
{
    SCOPED_TRACE("bitmap " + std::to_string(id) + (mapped ? " with 3-D colours" : ""));
    auto bitmap = static_cast<HBITMAP>(::LoadImageA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(id),
                                                    IMAGE_BITMAP, 0, 0, mapped ? LR_LOADMAP3DCOLORS : 0));
    ASSERT_NE(nullptr, bitmap);
    BITMAP info = {};
    ::GetObjectA(bitmap, sizeof info, &info);
    EXPECT_EQ(8, info.bmWidth);
    EXPECT_EQ(7, info.bmHeight);
    const COLORREF shadow = mapped ? ::GetSysColor(COLOR_3DSHADOW) : RGB(128, 128, 128);
    const COLORREF face = mapped ? ::GetSysColor(COLOR_3DFACE) : RGB(192, 192, 192);
    HDC dc = ::CreateCompatibleDC(NULL);
    // The earlier bitmap is kept so that it can be selected again at the end; a bitmap can't be
    // deleted while a device context holds it.
    HGDIOBJ old = ::SelectObject(dc, bitmap);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 8; ++x) {
            const char letter = rows[y][x];
            // Letters other than S, F and W count as red.
            const COLORREF expected = letter == 'S' ? shadow : letter == 'F' ? face
                                    : letter == 'W' ? RGB(255, 255, 255) : RGB(255, 0, 0);
            EXPECT_EQ(expected, ::GetPixel(dc, x, y)) << "x " << x << ", y " << y;
        }
    }
    ::SelectObject(dc, old);
    ::DeleteDC(dc);
    ::DeleteObject(bitmap);
}

TEST(SortArrowBitmapTest, AreSixteenColourPicturesOfTheArrows)
{
    for (bool mapped : {false, true}) {
        ExpectArrow(145, kArrowUp, mapped);
        ExpectArrow(144, kArrowDown, mapped);
    }
    // Loaded as a DIB section, the bitmap keeps the colour depth of the resource instead of taking
    // on that of the display.
    auto dib = static_cast<HBITMAP>(::LoadImageA(::GetModuleHandleA(NULL), MAKEINTRESOURCEA(145),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    DIBSECTION section = {};
    // GetObject fills the whole DIBSECTION only for a real DIB section, so the returned size
    // proves the kind of bitmap.
    ASSERT_EQ(static_cast<int>(sizeof section), ::GetObjectA(dib, sizeof section, &section));
    // Four bits for each pixel make sixteen colours.
    EXPECT_EQ(4, section.dsBmih.biBitCount);
    ::DeleteObject(dib);
}

TEST_F(HeardListTest, TheHeaderHoldsTheTwoArrowsMasked)
{
    Open();
    auto header = reinterpret_cast<HWND>(::SendMessageA(list, LVM_GETHEADER, 0, 0));
    auto images = reinterpret_cast<HIMAGELIST>(::SendMessageA(header, HDM_GETIMAGELIST, 0, 0));
    ASSERT_NE(nullptr, images);
    EXPECT_EQ(2, ::ImageList_GetImageCount(images));
    int cx = 0, cy = 0;
    ::ImageList_GetIconSize(images, &cx, &cy);
    EXPECT_EQ(8, cx);
    EXPECT_EQ(7, cy);
    // Drawn masked on white, the red background stays white and the tips are where they belong.
    for (int image = 0; image < 2; ++image) {
        // Image 0 is the up arrow and image 1 the down arrow, the numbers that the sorting tests
        // expect in the titles.
        const char* const(&rows)[7] = image == 0 ? kArrowUp : kArrowDown;
        HDC screen = ::GetDC(NULL);
        HDC dc = ::CreateCompatibleDC(screen);
        // Compatible with the screen and not with dc: a new memory context holds a monochrome
        // bitmap, and a canvas made from it would have no colours.
        HBITMAP canvas = ::CreateCompatibleBitmap(screen, 8, 7);
        ::ReleaseDC(NULL, screen);
        HGDIOBJ old = ::SelectObject(dc, canvas);
        RECT all = {0, 0, 8, 7};
        ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        ::ImageList_Draw(images, image, dc, 0, 0, ILD_TRANSPARENT);
        for (int y = 0; y < 7; ++y) {
            for (int x = 0; x < 8; ++x) {
                const bool background = rows[y][x] == 'R';
                const bool white = ::GetPixel(dc, x, y) == RGB(255, 255, 255);
                // A background pixel must have stayed white and a dark grey one must not be white.
                // The F and W pixels are not compared; a white edge can't be told from the canvas
                // anyway.
                if (background || rows[y][x] == 'S') {
                    EXPECT_EQ(background, white) << "image " << image << " x " << x << " y " << y;
                }
            }
        }
        ::SelectObject(dc, old);
        ::DeleteObject(canvas);
        ::DeleteDC(dc);
    }
}

// ---- Column widths

const int kInitialWidths[] = {50, 80, 80, 100, 100, 80, 50, 100};

// Creates the section's key when it is missing, so a test can store values before a heard list has
// ever been opened.
void WriteWidthValue(const char* name, DWORD value)
{
    HKEY key = NULL;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExA(HKEY_CURRENT_USER, ProfileSectionPath("MHEARD").c_str(), 0, NULL,
                                               0, KEY_WRITE, NULL, &key, NULL));
    ::RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(key);
}

bool ReadWidthValue(const char* name, DWORD& value)
{
    DWORD size = sizeof value;
    // Gives false for a value that is missing as well as for one of another type, since only a
    // DWORD is accepted.
    return ::RegGetValueA(HKEY_CURRENT_USER, ProfileSectionPath("MHEARD").c_str(), name, RRF_RT_REG_DWORD, NULL,
                          &value, &size) == ERROR_SUCCESS;
}

// Goes by column number, so the order in which the titles are shown makes no difference.
std::vector<int> Widths(HWND list)
{
    std::vector<int> widths;
    for (int i = 0; i < 8; ++i)
        widths.push_back(static_cast<int>(::SendMessageA(list, LVM_GETCOLUMNWIDTH, i, 0)));
    return widths;
}

TEST_F(HeardListTest, StoredWidthsApplyOnlyWhenStoredForEightColumns)
{
    const std::vector<int> initial(std::begin(kInitialWidths), std::end(kInitialWidths));
    struct Case {
        const char* name;
        int count;   // -1: no "HOWMANYCOLUMNS"
        std::vector<int> expected;
    } const cases[] = {
        {"nothing stored", -1, initial},
        {"stored for seven columns", 7, initial},
        {"stored for eight", 8, {50, 123, 80, 77, 100, 80, 50, 140}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also clears what the window of the round before left in the registry when it was
        // destroyed.
        testing_support::ResetVornRegistry();
        if (c.count >= 0)
            WriteWidthValue("HOWMANYCOLUMNS", static_cast<DWORD>(c.count));
        // The four widths are written in all three cases, so the stored column count alone decides
        // whether they apply. Columns 0, 4, 5 and 6 have no value and keep their initial width
        // even in the last case.
        WriteWidthValue("Col1", 123);
        WriteWidthValue("Col2", 10000000);       // not stored
        // The value is 65613, of which 77 remains.
        WriteWidthValue("Col3", 65536 + 77);     // the low 16 bits
        WriteWidthValue("Col7", 140);
        Open();
        EXPECT_EQ(c.expected, Widths(list));
        // The window goes before the next round resets the registry and opens another one.
        child->MDIDestroy();
        Pump();
    }
}

TEST_F(HeardListTest, WidthsAreSavedWhenTheWindowGoesAndTheNextOneOpensWithThem)
{
    Open();
    Add(Frame(1, "AB1CD", "AB2EF", nullptr, 1, "10:00:00"));
    // All different and none of them an initial width, so a value that is mixed up or not saved
    // shows at once.
    const int widths[] = {61, 62, 63, 64, 65, 66, 67, 68};
    for (int i = 0; i < 8; ++i)
        ::SendMessageA(list, LVM_SETCOLUMNWIDTH, i, widths[i]);
    // The user drags the titles into another order.
    int order[] = {7, 6, 5, 4, 3, 2, 1, 0};
    ASSERT_TRUE(::SendMessageA(list, LVM_SETCOLUMNORDERARRAY, 8, reinterpret_cast<LPARAM>(order)));
    // From here on child and list stand for the new window.
    Replace();

    DWORD value = 0;
    ASSERT_TRUE(ReadWidthValue("HOWMANYCOLUMNS", value));
    EXPECT_EQ(8u, value);
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Col" + std::to_string(i);
        ASSERT_TRUE(ReadWidthValue(name.c_str(), value)) << name;
        EXPECT_EQ(static_cast<DWORD>(widths[i]), value) << name << ": stored by column, not by place";
    }
    EXPECT_EQ(std::vector<int>(std::begin(widths), std::end(widths)), Widths(list));
    EXPECT_EQ(0, RowCount(list)) << "a new heard list starts empty";
    int shown[8] = {};
    ::SendMessageA(list, LVM_GETCOLUMNORDERARRAY, 8, reinterpret_cast<LPARAM>(shown));
    // The order of the titles isn't kept: the new list shows its columns from 0 to 7 again, with
    // the stored widths at their own columns.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}), std::vector<int>(shown, shown + 8));
}

TEST_F(HeardListTest, WidthsAreSavedWhenTheMainWindowCloses)
{
    Open();
    ::SendMessageA(list, LVM_SETCOLUMNWIDTH, 4, 222);
    // Here the heard list isn't destroyed on its own but goes down with its main frame, and its
    // widths have to be saved on that path too.
    CloseMainFrame(frame);
    // TearDown closes whatever frame points to, so it must not see the frame that is already
    // closed.
    frame = nullptr;
    DWORD value = 0;
    ASSERT_TRUE(ReadWidthValue("Col4", value));
    EXPECT_EQ(222u, value);
}

}  // namespace
