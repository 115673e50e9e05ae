// Monitor windows in a main frame: every way of closing one and what the owner hears of it,
// commands and focus going to the active monitor, the view filling its frame, the icon, and keys
// for the main frame's menu bar.
#include "tests/monitor/MonitorWindows.h"

#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using monitor_test::MainFrame;
using Call = monitor_test::MonitorsOwner::Call;
using monitor_test::OpenMonitor;
using monitor_test::PostKey;
using monitor_test::PumpUntil;

// Drives monitor windows inside a main frame with sent messages and posted keys, then looks at the
// windows, the focus, the clipboard and the menu bar. The main frame records in its calls list
// what it hears as the owner, so a test clears that list just before the step it checks. Sent
// messages have acted when the call returns, while posted keys need the message loop to be pumped
// before anything can be checked. This counter outlives the frames it counts, so it can still be
// read when they are gone.
int g_framesDeleted = 0;

// A monitor frame that counts its deletions.
class CountedChildFrame : public CChildFrame {
    // Lets a frame be created from its RUNTIME_CLASS, which is how the closing test asks
    // OpenMonitor for this type. The matching IMPLEMENT_DYNCREATE supplies the creating function
    // and needs a default constructor.
    DECLARE_DYNCREATE(CountedChildFrame)
public:
    ~CountedChildFrame() override { ++g_framesDeleted; }
};

IMPLEMENT_DYNCREATE(CountedChildFrame, CChildFrame)

// Holds the Control key down for the thread's key messages while it lives.
class ControlKeyDown {
public:
    ControlKeyDown()
    {
        // The whole table is saved, so the destructor puts back every key and not only Control.
        GetKeyboardState(saved_);
        BYTE keys[256];
        memcpy(keys, saved_, sizeof keys);
        // The high bit of a key's byte means that the key is down. A posted key message does not
        // change this table, so without it the F4 would arrive as a plain F4.
        keys[VK_CONTROL] = 0x80;
        SetKeyboardState(keys);
    }
    ~ControlKeyDown() { SetKeyboardState(saved_); }

private:
    BYTE saved_[256];
};

class ChildFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MainFrame();
        g_framesDeleted = 0;
    }
    void TearDown() override { monitor_test::CloseMonitors(); }
};

// Each way of closing gets a new counted frame while a second monitor stays open. The checks cover
// the handles, the C++ object, the icon, the monitor left over and the calls to the owner.
TEST_F(ChildFrameTest, EveryWayOfClosingDestroysWindowViewAndFrameOnceAndTellsTheOwner)
{
    const struct {
        const char* name;
        std::function<void(CChildFrame*)> close;
        bool request;  // a close request, which the owner may hold
    } ways[] = {
        {"Close on the File menu", [](CChildFrame*) { MainFrame().SendMessage(WM_COMMAND, ID_FILE_CLOSE); }, true},
        {"WM_CLOSE", [](CChildFrame* frame) { frame->SendMessage(WM_CLOSE); }, true},
        {"Ctrl+F4 through the message loop",
         [](CChildFrame* frame) {
             // The handle is copied because the frame object may be deleted while the loop runs;
             // the condition must not reach through the pointer.
             const HWND hwnd = frame->m_hWnd;
             // Has to live until the pump is done, since the key state is read when the key
             // message is handled, not when it is posted.
             ControlKeyDown control;
             PostKey(frame->m_wndView.m_hWnd, WM_KEYDOWN, VK_F4);
             PumpUntil([hwnd] { return !IsWindow(hwnd); });
         },
         true},
        {"WM_MDIDESTROY", [](CChildFrame* frame) { frame->MDIDestroy(); }, false},
    };
    // Never closed by the loop, so it shows that only the intended monitor goes, and it must
    // become the active one again after each way.
    CChildFrame* other = OpenMonitor();
    ASSERT_NE(nullptr, other);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        g_framesDeleted = 0;
        CChildFrame* frame = OpenMonitor(RUNTIME_CLASS(CountedChildFrame));
        ASSERT_NE(nullptr, frame);
        ASSERT_EQ(frame, MainFrame().MDIGetActive());
        // Taken before the close, because the frame may not be read afterwards. From then on its
        // pointer serves only as a value to compare with the recorded calls.
        const HWND frameWindow = frame->m_hWnd, viewWindow = frame->m_wndView.m_hWnd;
        const HICON icon = frame->m_hIcon;
        ASSERT_NE(HICON(NULL), icon);
        MainFrame().calls.clear();

        way.close(frame);
        // Waits for the first deletion; the later comparison with exactly 1 then also catches a
        // second one.
        EXPECT_TRUE(PumpUntil([&] { return g_framesDeleted > 0; }));
        EXPECT_FALSE(IsWindow(frameWindow));
        EXPECT_FALSE(IsWindow(viewWindow));
        // Looks only in the permanent handle map and makes no temporary object, so null shows that
        // the window was taken out of the map.
        EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(frameWindow));
        EXPECT_EQ(1, g_framesDeleted);
        ICONINFO info = {};
        EXPECT_FALSE(GetIconInfo(icon, &info)) << "the icon is destroyed with the frame";
        EXPECT_TRUE(IsWindow(other->m_hWnd)) << "the other monitor stays";
        EXPECT_EQ(other, MainFrame().MDIGetActive());
        // 'h' stands for the close request and 'c' for the window's going. MDIDestroy asks nobody,
        // so it leaves 'c' alone; the other three ways give 'h' and then 'c'.
        std::vector<Call> told = {{'c', frame}};
        if (way.request)
            told.insert(told.begin(), {'h', frame});
        EXPECT_EQ(told, MainFrame().calls) << "the owner hears of the request and of the window's going";
    }
}

// The menu command and WM_CLOSE must both ask the owner. Two held requests leave two 'h' entries
// and no 'c'.
TEST_F(ChildFrameTest, ACloseThatTheOwnerHoldsLeavesTheMonitorOpen)
{
    CChildFrame* frame = OpenMonitor();
    ASSERT_NE(nullptr, frame);
    MainFrame().calls.clear();
    MainFrame().holdCloses = true;
    MainFrame().SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    frame->SendMessage(WM_CLOSE);
    // Set back before the checks, so that the hold covers only the two requests above.
    MainFrame().holdCloses = false;
    EXPECT_TRUE(IsWindow(frame->m_hWnd));
    EXPECT_EQ((std::vector<Call>{{'h', frame}, {'h', frame}}), MainFrame().calls);
}

// Records what a command update decided.
class EnableProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        // Tells DoUpdate that a handler has decided. Otherwise its TRUE argument would make it
        // call Enable again, by whether a handler exists at all, and a FALSE would be overwritten.
        m_bEnableChanged = TRUE;
        enabled = bOn;
    }
    // Stays -1 if nothing calls Enable, which differs from both TRUE and FALSE.
    int enabled = -1;
};

// Sends the update for Copy to the main frame, the same target that gets the command itself, so
// both have to find their way to the active monitor.
int CopyOffered()
{
    EnableProbe probe;
    probe.m_nID = ID_EDIT_COPY;
    probe.DoUpdate(&MainFrame(), TRUE);
    return probe.enabled;
}

std::string ClipboardText()
{
    std::string text;
    // A text of its own keeps a clipboard that could not be opened apart from one without text,
    // which gives "".
    if (!OpenClipboard(NULL))
        return "(clipboard not open)";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        // The text is copied before the unlock. The memory belongs to the clipboard and must not
        // be freed here.
        text = static_cast<const char*>(GlobalLock(data));
        GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
}

// Gives the two monitors different texts and selections, so the text on the clipboard tells which
// monitor the command reached.
TEST_F(ChildFrameTest, CopyActsOnTheActiveMonitorsSelectionAndIsGreyedWithoutOne)
{
    CChildFrame* first = OpenMonitor();
    CChildFrame* second = OpenMonitor();
    ASSERT_TRUE(first && second);
    monitor_test::Fill(first->m_wndView.GetRichEditCtrl(), "text of the first monitor");
    monitor_test::Fill(second->m_wndView.GetRichEditCtrl(), "text of the second monitor");
    first->m_wndView.GetRichEditCtrl().SetSel(0, 4);
    second->m_wndView.GetRichEditCtrl().SetSel(3, 3);
    ASSERT_EQ(second, MainFrame().MDIGetActive());

    // Emptied first, so that text from an earlier copy cannot pass for the result. EmptyClipboard
    // works only while the clipboard is open.
    ASSERT_TRUE(OpenClipboard(NULL));
    EmptyClipboard();
    CloseClipboard();
    EXPECT_EQ(FALSE, CopyOffered()) << "the active monitor has no selection";
    MainFrame().SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ("", ClipboardText()) << "a greyed command does nothing";

    // Characters 8 to 13 of "text of the second monitor" are "the se"; the end position 14 is not
    // included.
    second->m_wndView.GetRichEditCtrl().SetSel(8, 14);
    EXPECT_EQ(TRUE, CopyOffered());
    MainFrame().SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ("the se", ClipboardText());

    // The first monitor still has its selection from 0 to 4, so Copy now gives "text".
    first->MDIActivate();
    MainFrame().SendMessage(WM_COMMAND, ID_EDIT_COPY);
    EXPECT_EQ("text", ClipboardText());
}

TEST_F(ChildFrameTest, ActivatingAMonitorPutsTheFocusIntoItsView)
{
    CChildFrame* first = OpenMonitor();
    CChildFrame* second = OpenMonitor();
    ASSERT_TRUE(first && second);
    // The monitor opened last has the focus without any call to activate it.
    EXPECT_EQ(second->m_wndView.m_hWnd, GetFocus());
    first->MDIActivate();
    EXPECT_EQ(first->m_wndView.m_hWnd, GetFocus());
    MainFrame().SetFocus();
    first->SetFocus();
    EXPECT_EQ(first->m_wndView.m_hWnd, GetFocus()) << "focus on the frame goes on to the view";
}

TEST_F(ChildFrameTest, TheViewFillsTheClientAreaAfterEveryChangeOfSize)
{
    CChildFrame* frame = OpenMonitor();
    ASSERT_NE(nullptr, frame);
    // The steps build on each other: restoring needs the maximised state before it, and the last
    // two sizes are set on the restored window.
    const std::function<void()> changes[] = {
        [&] { frame->ShowWindow(SW_SHOWMAXIMIZED); },
        [&] { frame->ShowWindow(SW_RESTORE); },
        [&] { frame->SetWindowPos(nullptr, 10, 10, 333, 222, SWP_NOZORDER); },
        [&] { frame->SetWindowPos(nullptr, 0, 0, 150, 420, SWP_NOZORDER | SWP_NOMOVE); },
    };
    for (size_t i = 0; i < sizeof changes / sizeof changes[0]; ++i) {
        changes[i]();
        monitor_test::Pump(0);
        CRect client, view;
        frame->GetClientRect(&client);
        frame->m_wndView.GetWindowRect(&view);
        // GetWindowRect gives screen coordinates. Mapping the rectangle as two points into the
        // frame's client area makes it comparable with the client rectangle, which starts at 0, 0.
        MapWindowPoints(NULL, frame->m_hWnd, reinterpret_cast<POINT*>(&view), 2);
        EXPECT_EQ(client, view) << "change " << i;
    }
}

TEST_F(ChildFrameTest, TheFrameShowsTheMonitorIconInItsOwnWindowClass)
{
    CChildFrame* frame = OpenMonitor();
    ASSERT_NE(nullptr, frame);
    ASSERT_NE(HICON(NULL), frame->m_hIcon);
    EXPECT_EQ(frame->m_hIcon, reinterpret_cast<HICON>(frame->SendMessage(WM_GETICON, ICON_SMALL)));
    EXPECT_EQ(frame->m_hIcon, reinterpret_cast<HICON>(frame->SendMessage(WM_GETICON, ICON_BIG)));
    char className[96] = "";
    GetClassNameA(frame->m_hWnd, className, sizeof className);
    // AfxRegisterWndClass returns the same name for the same arguments, so equal names mean a
    // class registered without an icon, cursor or brush.
    EXPECT_STREQ(AfxRegisterWndClass(0), className);
    EXPECT_EQ(0u, frame->GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_NE(0u, frame->m_wndView.GetExStyle() & WS_EX_CLIENTEDGE) << "the view has the sunken edge";

    // The 16x16 image: a pale window behind at the upper left, a blue-framed one at the lower right.
    ICONINFO info = {};
    // GetIconInfo makes two new bitmaps that the caller owns, hence the two DeleteObject calls
    // below.
    ASSERT_TRUE(GetIconInfo(frame->m_hIcon, &info));
    BITMAP bitmap = {};
    GetObjectA(info.hbmColor, sizeof bitmap, &bitmap);
    EXPECT_EQ(16, bitmap.bmWidth);
    EXPECT_EQ(16, bitmap.bmHeight);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    HDC screen = GetDC(NULL);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 16, 16);
    HGDIOBJ old = SelectObject(dc, canvas);
    RECT all = {0, 0, 16, 16};
    // The white ground makes transparent parts of the icon visible as white, which the check at
    // the upper right corner relies on.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DrawIconEx(dc, 0, 0, frame->m_hIcon, 16, 16, 0, NULL, DI_NORMAL);
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 15, 15)) << "the front window's frame";
    EXPECT_EQ(RGB(0, 0, 255), GetPixel(dc, 5, 10));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(dc, 15, 0)) << "nothing at the upper right";
    const COLORREF back = GetPixel(dc, 0, 0);
    EXPECT_TRUE(back == RGB(128, 128, 128) || back == RGB(192, 192, 192)) << std::hex << back;
    // The canvas has to be out of the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(canvas);
    DeleteDC(dc);
    ReleaseDC(NULL, screen);
}

// Posts the keys to the view, which has the focus, and expects the main frame's menu bar to react.
// Each part ends in mode None, so the next one starts from the same state.
TEST_F(ChildFrameTest, KeysForTheMenuBarOpenItOnceWhileAMonitorHasTheFocus)
{
    CChildFrame* frame = OpenMonitor();
    ASSERT_NE(nullptr, frame);
    CExtMenuControlBar& bar = MainFrame().m_wndMenuBar;
    const HWND view = frame->m_wndView.m_hWnd;
    ASSERT_EQ(view, GetFocus());
    auto waitFor = [&](CExtMenuControlBar::Mode mode) { return PumpUntil([&] { return bar.GetMode() == mode; }, 2000); };

    PostKey(view, WM_SYSKEYDOWN, VK_MENU, true);
    PostKey(view, WM_KEYUP, VK_MENU);
    EXPECT_TRUE(waitFor(CExtMenuControlBar::Mode::Selected)) << "Alt selects the first menu";
    // Pumps on after the mode is reached: a key that acted twice would change the mode again, and
    // the next check would see it.
    monitor_test::Pump(50);
    EXPECT_EQ(CExtMenuControlBar::Mode::Selected, bar.GetMode());
    PostKey(view, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(waitFor(CExtMenuControlBar::Mode::None));

    PostKey(view, WM_SYSKEYDOWN, VK_F10);
    PostKey(view, WM_SYSKEYUP, VK_F10);
    EXPECT_TRUE(waitFor(CExtMenuControlBar::Mode::Selected)) << "F10 selects the first menu";
    monitor_test::Pump(50);
    EXPECT_EQ(CExtMenuControlBar::Mode::Selected, bar.GetMode());
    PostKey(view, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(waitFor(CExtMenuControlBar::Mode::None));

    // The messages of a whole Alt+E stroke in keyboard order: Alt down, E down, its character, E
    // up, Alt up. The release of Alt at the end must not close the menu again.
    PostKey(view, WM_SYSKEYDOWN, VK_MENU, true);
    PostKey(view, WM_SYSKEYDOWN, 'E', true);
    PostKey(view, WM_SYSCHAR, 'e', true);
    PostKey(view, WM_SYSKEYUP, 'E', true);
    PostKey(view, WM_KEYUP, VK_MENU);
    EXPECT_TRUE(waitFor(CExtMenuControlBar::Mode::Open)) << "Alt+E opens the Edit menu";
    monitor_test::Pump(50);
    EXPECT_EQ(CExtMenuControlBar::Mode::Open, bar.GetMode());
    // Items count from 0, so 1 is the second menu of the bar.
    EXPECT_EQ(1, bar.GetHotItem());
    // Two Escapes are posted to get from an open menu back to None, where one was enough from a
    // selected item.
    PostKey(view, WM_KEYDOWN, VK_ESCAPE);
    PostKey(view, WM_KEYDOWN, VK_ESCAPE);
    EXPECT_TRUE(waitFor(CExtMenuControlBar::Mode::None));
}

}  // namespace
