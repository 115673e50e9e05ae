// The splash window on the real desktop: its place and size for a picture, the version and date
// text, closing on its timer and on a left click, the report of a picture that cannot be loaded,
// and the object deleting itself with its window.
#include "tests/support/DebuggerOutput.h"
#include "tests/support/MessagePump.h"
#include "tests/vorn/TestPictures.h"
#include "vorn/VornSplash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace picture_files;
using testing_support::DebuggerOutput;
using testing_support::PumpUntil;

const RECT versionRect = {223, 203, 492, 234};
const COLORREF teal = RGB(0, 128, 128);

// The report of a picture that cannot be loaded.
const char kLoadError[] = "VornSplash::Error Load Picture";

// A splash that counts its own deletion.
class ObservedSplash : public VornSplash {
public:
    ObservedSplash(const char* file, int minor, int* deletions)
        : VornSplash(file, 2005, minor), deletions_(deletions)
    {
        autoDelete = 1;
    }
    ~ObservedSplash() override { ++*deletions_; }

private:
    int* deletions_;
};

class VornSplashTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WriteBmp(picture500x300, 500, 300, [](int, int) { return RGB(200, 220, 240); });
        WriteBmp(picture501x301, 501, 301, [](int, int) { return RGB(200, 220, 240); });
        WriteBmp(pictureWide, 1400, 100, [](int, int) { return RGB(200, 220, 240); });
        WriteBytes(refused, "no picture here\r\n");
    }

    static void TearDownTestSuite()
    {
        for (const std::string* path : {&picture500x300, &picture501x301, &pictureWide, &refused})
            DeleteFileA(path->c_str());
    }

    void TearDown() override
    {
        // No splash outlives its test.
        for (HWND window = FindWindowA("VornSplash", NULL); window; window = FindWindowA("VornSplash", NULL))
            DestroyWindow(window);
    }

    // A shown splash whose deletion this test counts.
    HWND ShowSplash(const char* file, int minor = 310)
    {
        auto* splash = new ObservedSplash(file, minor, &deletions);
        EXPECT_EQ(1, splash->Show());
        return splash->hwnd;
    }

    bool GoneAndDeleted(HWND window, int expectedDeletions = 1)
    {
        return PumpUntil([&] { return !IsWindow(window) && deletions == expectedDeletions; }, 10000);
    }

    static SIZE Screen()
    {
        HDC dc = GetDC(NULL);
        const SIZE size = {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
        ReleaseDC(NULL, dc);
        return size;
    }

    static std::string Text(const RECT& r)
    {
        return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
               std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
    }

    int deletions = 0;
    static const std::string picture500x300, picture501x301, pictureWide, refused;
};

const std::string VornSplashTest::picture500x300 = TempPath("vorn_splash_500x300.bmp");
const std::string VornSplashTest::picture501x301 = TempPath("vorn_splash_501x301.bmp");
const std::string VornSplashTest::pictureWide = TempPath("vorn_splash_1400x100.bmp");
const std::string VornSplashTest::refused = TempPath("vorn_splash_refused.sys");

TEST_F(VornSplashTest, WindowIsAsLargeAsThePictureAndCentred)
{
    const SIZE screen = Screen();
    struct Case {
        const std::string* file;
        int width, height;
    };
    std::vector<RECT> shown;
    for (const Case& c : {Case{&picture500x300, 500, 300}, Case{&picture501x301, 501, 301},
                          Case{&pictureWide, 1400, 100}}) {
        SCOPED_TRACE(*c.file);
        DebuggerOutput output;
        HWND window = ShowSplash(c.file->c_str());
        RECT rect;
        GetWindowRect(window, &rect);
        shown.push_back(rect);
        const int left = screen.cx / 2 - c.width / 2, top = screen.cy / 2 - c.height / 2;
        const RECT expected = {left, top, left + c.width, top + c.height};
        EXPECT_TRUE(EqualRect(&expected, &rect)) << Text(rect) << " for " << Text(expected);
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_TRUE(GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_TOPMOST);
        EXPECT_EQ(LONG_PTR(0x90800008), GetWindowLongPtrA(window, GWL_STYLE) & ~WS_CLIPSIBLINGS);
        EXPECT_EQ(0u, output.Count(kLoadError));
        DestroyWindow(window);
    }
    EXPECT_EQ(3, deletions);
    // Each half truncates, so one pixel more does not move the window.
    EXPECT_EQ(shown[0].left, shown[1].left);
    EXPECT_EQ(shown[0].top, shown[1].top);
    EXPECT_LT(shown[2].left, 0);  // wider than the screen
}

TEST_F(VornSplashTest, ClassTakesNoDoubleClicksAndPaintsWithTheWindowColour)
{
    HWND window = ShowSplash("vornmonitor.sys");
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof wc;
    ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(NULL), "VornSplash", &wc));
    EXPECT_EQ(0u, wc.style);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(VornWnd::StaticWndProc), wc.lpfnWndProc);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), wc.hbrBackground);
    EXPECT_EQ(LoadCursorA(NULL, IDC_ARROW), wc.hCursor);
    DestroyWindow(window);
}

TEST_F(VornSplashTest, ProgramsPictureCarriesTheVersionText)
{
    DebuggerOutput output;
    HWND window = ShowSplash("vornmonitor.sys");
    RECT client;
    GetClientRect(window, &client);
    RECT onPicture;
    EXPECT_TRUE(IntersectRect(&onPicture, &client, &versionRect));
    EXPECT_TRUE(EqualRect(&onPicture, &versionRect)) << Text(client);
    EXPECT_EQ(0u, output.Count(kLoadError));

    // What the window shows is the picture with the text over it.
    PumpUntil([] { return false; }, 200);
    Canvas shown(client.right, client.bottom), expected(client.right, client.bottom);
    HDC dc = GetDC(window);
    BitBlt(shown.dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    VornSplash reference("vornmonitor.sys", 2005, 310);
    ASSERT_TRUE(reference.picture.Load("vornmonitor.sys", NULL));
    reference.DrawVersion(expected.dc());
    EXPECT_TRUE(shown.SameAs(expected));
    EXPECT_GT(shown.Count(teal), 0);
    DestroyWindow(window);
}

TEST_F(VornSplashTest, DateComesFromTheVersionNumbers)
{
    struct Case {
        int versionMinor;
        const char* text;
    };
    const Case cases[] = {
        {310, "Version 2005.310\r\n10Mar2005"},
        {1231, "Version 2005.1231\r\n31Dec2005"},
        {10315, "Version 2005.10315\r\n31Oct2005"},  // the first four digits count
    };
    for (const Case& c : cases) {
        VornSplash splash("vornmonitor.sys", 2005, c.versionMinor);  // no window, no picture
        Canvas drawn(500, 250), expected(500, 250);
        splash.DrawVersion(drawn.dc());
        SetTextColor(expected.dc(), teal);
        SetBkMode(expected.dc(), TRANSPARENT);
        RECT rect = versionRect;
        DrawTextA(expected.dc(), c.text, -1, &rect, DT_CENTER);
        EXPECT_TRUE(drawn.SameAs(expected)) << c.text;
        EXPECT_GT(drawn.Count(teal), 0) << c.text;
    }
}

TEST_F(VornSplashTest, AnyTimerMessageClosesTheSplash)
{
    for (WPARAM timer : {WPARAM(100), WPARAM(7)}) {
        deletions = 0;
        HWND window = ShowSplash("vornmonitor.sys");
        SendMessageA(window, WM_TIMER, timer, 0);
        EXPECT_TRUE(IsWindow(window)) << "the close is posted, not sent";
        EXPECT_TRUE(GoneAndDeleted(window)) << timer;
    }
}

TEST_F(VornSplashTest, LeftClickClosesTheSplashAtOnce)
{
    HWND window = ShowSplash("vornmonitor.sys");
    RECT rect;
    GetWindowRect(window, &rect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ASSERT_EQ(2u, SendInput(2, click, sizeof(INPUT)));
    EXPECT_TRUE(GoneAndDeleted(window));

    // A double click message, which the class never receives from the system, closes it too.
    HWND second = ShowSplash("vornmonitor.sys");
    SendMessageA(second, WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    EXPECT_TRUE(GoneAndDeleted(second, 2));
}

TEST_F(VornSplashTest, PictureThatCannotBeLoadedGivesAnEmptySplashThatStillCloses)
{
    const SIZE screen = Screen();
    for (const std::string& file : {TempPath("vorn_splash_missing.sys"), refused}) {
        SCOPED_TRACE(file);
        deletions = 0;
        DebuggerOutput output;
        HWND window = ShowSplash(file.c_str());
        EXPECT_EQ(1u, output.Count(kLoadError));
        RECT rect;
        GetWindowRect(window, &rect);
        const RECT centre = {screen.cx / 2, screen.cy / 2, screen.cx / 2, screen.cy / 2};
        EXPECT_TRUE(EqualRect(&centre, &rect)) << Text(rect);
        // Its own five-second timer closes it.
        EXPECT_TRUE(GoneAndDeleted(window));
    }
}

}  // namespace
