// The toolbar, the status bar, the bar commands, docking by dragging, the looks on live bars,
// and the bar state's round trip through the registry, on a small MDI frame.
#include <gtest/gtest.h>

#include "kit/DockSite.h"
#include "tests/kit/KitFrame.h"
#include "tests/support/TestRegistry.h"

namespace kit_test {
namespace {

// Records what command update sets, for a command that has no menu item or button.
class RecordingCmdUI : public CCmdUI {
public:
    explicit RecordingCmdUI(UINT id) { m_nID = id; }
    void Enable(BOOL bOn) override { enabled = bOn != FALSE; }
    void SetCheck(int nCheck) override { checked = nCheck; }
    bool enabled = false;
    int checked = -1;
};

CRect ScreenRect(HWND hWnd)
{
    CRect rect;
    ::GetWindowRect(hWnd, &rect);
    return rect;
}

CRect ClientScreenRect(HWND hWnd)
{
    CRect rect;
    ::GetClientRect(hWnd, &rect);
    ::MapWindowPoints(hWnd, NULL, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

LPARAM ClientPoint(HWND hWnd, CPoint screen)
{
    ::ScreenToClient(hWnd, &screen);
    return MAKELPARAM(screen.x, screen.y);
}

// Moves the real mouse to the screen point, with the button flags, and lets the frame see it.
void SendMouse(CPoint screen, DWORD buttons)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    int width = ::GetSystemMetrics(SM_CXSCREEN), height = ::GetSystemMetrics(SM_CYSCREEN);
    input.mi.dx = (screen.x * 65536 + width - 1) / width;
    input.mi.dy = (screen.y * 65536 + height - 1) / height;
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    ASSERT_EQ(::SendInput(1, &input, sizeof input), 1u);
    Pump(100);
}

// What the screen shows inside the rectangle, pixel by pixel.
std::vector<DWORD> ScreenPixels(const CRect& rect)
{
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = rect.Width();
    info.bmiHeader.biHeight = -rect.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::BitBlt(memory, 0, 0, rect.Width(), rect.Height(), screen, rect.left, rect.top, SRCCOPY);
    ::GdiFlush();
    const DWORD* first = static_cast<const DWORD*>(bits);
    std::vector<DWORD> pixels(first, first + rect.Width() * rect.Height());
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(NULL, screen);
    return pixels;
}

class BarsTest : public testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetVornRegistry();
        g_PaintManager.InstallPaintManager(RUNTIME_CLASS(CExtPaintManagerOffice2003));
        frame = OpenFrame();
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override { CloseFrame(frame); }

    void Reopen()
    {
        CloseFrame(frame);
        frame = OpenFrame();
        ASSERT_NE(frame, nullptr);
    }
    // Presses the bar's gripper and lets it go at the screen point.
    void DragGripperTo(CExtControlBar& bar, CPoint screen)
    {
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 6));
        bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(bar.m_hWnd, screen));
        bar.SendMessage(WM_LBUTTONUP, 0, ClientPoint(bar.m_hWnd, screen));
        Pump();
    }
    void Click(CExtControlBar& bar, const CRect& rect)
    {
        CPoint centre = rect.CenterPoint();
        bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
        Pump();
    }
    int Row(CExtControlBar& bar)
    {
        int row = -1, offset = 0;
        kit::DockSite::For(frame)->Area(bar.GetDockSide())->Find(&bar, row, offset);
        return row;
    }
    RecordingCmdUI Update(UINT id)
    {
        RecordingCmdUI state(id);
        state.DoUpdate(frame, TRUE);
        return state;
    }

    KitMainFrame* frame = nullptr;
};

TEST_F(BarsTest, TheToolbarHasTheResourcesButtonsAndSeparatorsInOrderWithTipsFromTheMenus)
{
    std::vector<UINT> ids;
    for (const auto& button : frame->m_wndToolBar.GetButtons())
        ids.push_back(button.id);
    std::vector<UINT> expected = {32794, 57607, 57603, 0, 57634, 0, 143, 0, 57664, 32805};
    EXPECT_EQ(ids, expected);
    struct Tip {
        int index;
        const char* text;
    } tips[] = {{0, "Properties"}, {1, "Print"}, {4, "Copy"}, {6, ""}, {8, "About VornMonitor..."}, {9, "Help"}};
    for (const Tip& tip : tips)
        EXPECT_EQ(frame->m_wndToolBar.GetTipText(tip.index), tip.text) << tip.index;
}

TEST_F(BarsTest, TheToolTipsControlHoldsOneToolPerButtonWithAMenuText)
{
    struct Find {
        static BOOL CALLBACK Visit(HWND hWnd, LPARAM param)
        {
            char name[64] = "";
            ::GetClassNameA(hWnd, name, sizeof name);
            auto* found = reinterpret_cast<std::pair<HWND, HWND>*>(param);
            TOOLINFOA first = {};
            first.cbSize = sizeof first;
            if (lstrcmpiA(name, TOOLTIPS_CLASSA) == 0 &&
                ::SendMessageA(hWnd, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&first)) &&
                first.hwnd == found->first)
                found->second = hWnd;
            return TRUE;
        }
    };
    std::pair<HWND, HWND> found(frame->m_wndToolBar.m_hWnd, NULL);
    ::EnumThreadWindows(::GetCurrentThreadId(), &Find::Visit, reinterpret_cast<LPARAM>(&found));
    ASSERT_NE(found.second, nullptr);
    EXPECT_EQ(::SendMessageA(found.second, TTM_GETTOOLCOUNT, 0, 0), 6) << "all buttons but the connect toggle";
    char text[80] = "";
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = frame->m_wndToolBar.m_hWnd;
    tool.uId = 57664;
    tool.lpszText = text;
    ::SendMessageA(found.second, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, "About VornMonitor...");
}

TEST_F(BarsTest, ToolbarButtonsFollowCommandUpdateAtIdleTime)
{
    CExtToolControlBar& bar = frame->m_wndToolBar;
    auto button = [&](int index) { return bar.GetButtons()[index]; };
    EXPECT_TRUE(button(0).enabled) << "Properties has a handler";
    EXPECT_FALSE(button(1).enabled) << "Print has none without a monitor";
    EXPECT_TRUE(button(6).enabled);
    EXPECT_FALSE(button(6).checked);

    Click(bar, bar.GetButtonRect(6));
    EXPECT_TRUE(frame->connected);
    EXPECT_TRUE(button(6).checked) << "the connect toggle shows checked while connected";
    Click(bar, bar.GetButtonRect(6));
    EXPECT_FALSE(button(6).checked);

    Click(bar, bar.GetButtonRect(1));
    std::vector<UINT> expected = {kConnect, kConnect};
    EXPECT_EQ(frame->commands, expected) << "a disabled button runs nothing";
}

TEST_F(BarsTest, TheStatusBarShowsTheMessagePaneFirstAndTheKeyStates)
{
    CExtStatusControlBar& bar = frame->m_wndStatusBar;
    std::vector<std::string> texts;
    for (int i = 0; i < bar.GetPaneCount(); ++i)
        texts.push_back(bar.GetPaneText(i));
    std::vector<std::string> expected = {"Ready", "CAP", "NUM", "SCRL"};
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(bar.IsPaneEnabled(1), (::GetKeyState(VK_CAPITAL) & 1) != 0);
    EXPECT_EQ(bar.IsPaneEnabled(2), (::GetKeyState(VK_NUMLOCK) & 1) != 0);

    const UINT missing[] = {ID_SEPARATOR, 4711};
    EXPECT_FALSE(bar.SetIndicators(missing, 2)) << "an indicator without its string";
}

TEST_F(BarsTest, TheIndicatorsFollowTheKeysAsTheyChange)
{
    ::SetForegroundWindow(frame->m_hWnd);
    ::SetFocus(frame->m_hWnd);
    Pump();
    struct Case {
        int pane;
        WORD vk;
    } cases[] = {{1, VK_CAPITAL}, {2, VK_NUMLOCK}, {3, VK_SCROLL}};
    for (const Case& c : cases) {
        bool before = frame->m_wndStatusBar.IsPaneEnabled(c.pane);
        INPUT press[2] = {};
        press[0].type = press[1].type = INPUT_KEYBOARD;
        press[0].ki.wVk = press[1].ki.wVk = c.vk;
        press[1].ki.dwFlags = KEYEVENTF_KEYUP;
        for (int toggle = 0; toggle < 2; ++toggle) {
            ASSERT_EQ(::SendInput(2, press, sizeof(INPUT)), 2u);
            Pump(100);
            EXPECT_EQ(frame->m_wndStatusBar.IsPaneEnabled(c.pane), toggle == 0 ? !before : before) << c.vk;
        }
    }
}

TEST_F(BarsTest, BarCommandsShowAndHideTheirBarsWithCheckMarks)
{
    struct Case {
        UINT command;
        CControlBar* bar;
    } cases[] = {{kMenuBarId, &frame->m_wndMenuBar},
                 {ID_VIEW_TOOLBAR, &frame->m_wndToolBar},
                 {ID_VIEW_STATUS_BAR, &frame->m_wndStatusBar}};
    for (const Case& c : cases) {
        CRect before = ScreenRect(frame->m_hWndMDIClient);
        EXPECT_EQ(Update(c.command).checked, 1) << c.command;
        frame->SendMessage(WM_COMMAND, c.command);
        Pump();
        EXPECT_FALSE(c.bar->IsVisible()) << c.command;
        EXPECT_EQ(Update(c.command).checked, 0) << c.command;
        EXPECT_NE(ScreenRect(frame->m_hWndMDIClient), before) << "the client area grows: " << c.command;
        frame->SendMessage(WM_COMMAND, c.command);
        Pump();
        EXPECT_TRUE(c.bar->IsVisible()) << c.command;
        EXPECT_EQ(ScreenRect(frame->m_hWndMDIClient), before) << c.command;
    }
}

TEST_F(BarsTest, AtFirstTheMenuBarAndTheToolbarDockAtTheTopInTwoRowsAboveTheClient)
{
    EXPECT_FALSE(frame->stateLoaded);
    EXPECT_EQ(frame->m_wpSaved.showCmd, 0u);
    EXPECT_EQ(frame->m_wndMenuBar.GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(frame->m_wndToolBar.GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(Row(frame->m_wndMenuBar), 0);
    EXPECT_EQ(Row(frame->m_wndToolBar), 1);
    CRect menu = ScreenRect(frame->m_wndMenuBar.m_hWnd), tools = ScreenRect(frame->m_wndToolBar.m_hWnd);
    CRect client = ScreenRect(frame->m_hWndMDIClient), status = ScreenRect(frame->m_wndStatusBar.m_hWnd);
    EXPECT_LE(menu.bottom, tools.top);
    EXPECT_LE(tools.bottom, client.top);
    EXPECT_LE(client.bottom, status.top);
    EXPECT_EQ(status.bottom, ClientScreenRect(frame->m_hWnd).bottom) << "the status bar at the very bottom";
}

TEST_F(BarsTest, DraggingTheGripperDocksOnAnySideFloatsAwayFromThemAndDocksBack)
{
    CExtToolControlBar& bar = frame->m_wndToolBar;
    CRect client = ClientScreenRect(frame->m_hWndMDIClient);
    struct Drop {
        CPoint at;
        DWORD side;
        bool vertical;
    } drops[] = {
        {CPoint(client.left + 4, client.CenterPoint().y), CBRS_ALIGN_LEFT, true},
        {CPoint(client.right - 4, client.CenterPoint().y), CBRS_ALIGN_RIGHT, true},
        {CPoint(client.CenterPoint().x, client.bottom - 4), CBRS_ALIGN_BOTTOM, false},
        {CPoint(client.CenterPoint().x, ClientScreenRect(frame->m_hWnd).top + 4), CBRS_ALIGN_TOP, false},
    };
    for (const Drop& drop : drops) {
        DragGripperTo(bar, drop.at);
        EXPECT_EQ(bar.GetDockSide(), drop.side) << drop.side;
        CRect rect = ScreenRect(bar.m_hWnd);
        EXPECT_EQ(rect.Height() > rect.Width(), drop.vertical) << drop.side;
        client = ClientScreenRect(frame->m_hWndMDIClient);
    }
    EXPECT_EQ(Row(bar), 0) << "dropped on the menu bar's row";
    CRect menu = ScreenRect(frame->m_wndMenuBar.m_hWnd), tools = ScreenRect(bar.m_hWnd);
    EXPECT_EQ(menu.top, tools.top);
    EXPECT_LE(menu.right, tools.left) << "side by side";
    EXPECT_LE(tools.right, ClientScreenRect(frame->m_hWnd).right) << "within the frame";

    DragGripperTo(bar, client.CenterPoint());
    ASSERT_TRUE(bar.IsFloating());
    HWND floating = bar.GetFloatingFrame()->m_hWnd;
    EXPECT_TRUE(::IsWindowVisible(floating));
    EXPECT_EQ(::GetParent(bar.m_hWnd), floating);
    EXPECT_TRUE(::GetWindowLongA(floating, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);

    // Back by the floating window's caption.
    CRect caption = ScreenRect(floating);
    ::SendMessageA(floating, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(caption.left + 10, caption.top + 5));
    CPoint left(client.left + 4, client.CenterPoint().y);
    bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, ClientPoint(bar.m_hWnd, left));
    bar.SendMessage(WM_LBUTTONUP, 0, ClientPoint(bar.m_hWnd, left));
    Pump();
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(bar.GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_FALSE(::IsWindow(floating));
}

TEST_F(BarsTest, EscapeCancelsAGripperDragWithTheRealKeyboardLeavingTheBarAndNoOutline)
{
    ::SetForegroundWindow(frame->m_hWnd);
    Pump();
    CExtToolControlBar& bar = frame->m_wndToolBar;
    CRect before = ScreenRect(bar.m_hWnd);
    CRect client = ClientScreenRect(frame->m_hWndMDIClient);
    CPoint gripper(3, 6);
    bar.ClientToScreen(&gripper);
    SendMouse(gripper, 0);
    CRect area = ScreenRect(frame->m_hWnd);
    std::vector<DWORD> undisturbed = ScreenPixels(area);

    SendMouse(gripper, MOUSEEVENTF_LEFTDOWN);
    SendMouse(client.CenterPoint(), 0);
    EXPECT_NE(ScreenPixels(area), undisturbed) << "the outline shows while dragging";
    INPUT escape[2] = {};
    escape[0].type = escape[1].type = INPUT_KEYBOARD;
    escape[0].ki.wVk = escape[1].ki.wVk = VK_ESCAPE;
    escape[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(::SendInput(2, escape, sizeof(INPUT)), 2u);
    Pump(100);
    EXPECT_EQ(ScreenPixels(area), undisturbed) << "the outline is gone";

    // Letting go over a side afterwards moves nothing.
    CPoint left(client.left + 4, client.CenterPoint().y);
    SendMouse(left, 0);
    SendMouse(left, MOUSEEVENTF_LEFTUP);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(bar.GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(Row(bar), 1);
    EXPECT_EQ(ScreenRect(bar.m_hWnd), before);
}

TEST_F(BarsTest, ABarIsDockedWhenItsDockingIsEnabledAndWhereDockControlBarSays)
{
    // A second toolbar made after the frame's docking: no layout pass is needed to dock it.
    auto* extra = new CExtToolControlBar;
    ASSERT_TRUE(extra->Create(NULL, frame, 4711, 0x5640283C));
    ASSERT_TRUE(extra->LoadToolBar(128));
    extra->EnableDocking(CBRS_ALIGN_ANY);
    EXPECT_EQ(extra->GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(Row(*extra), 2) << "a row of its own below the menu bar and the toolbar";

    kit::DockSite* site = kit::DockSite::For(frame);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(site, frame->GetDocking()) << "the frame owns its docking";
    CRect left = ScreenRect(site->Area(CBRS_ALIGN_LEFT)->m_hWnd);
    CRect place(left.TopLeft(), CSize(30, 200));
    place.OffsetRect(0, 12);
    frame->DockControlBar(extra, AFX_IDW_DOCKBAR_LEFT, &place);
    EXPECT_EQ(extra->GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    // The side's area moved up with the top row that the bar left.
    EXPECT_EQ(ScreenRect(extra->m_hWnd).top - ScreenRect(site->Area(CBRS_ALIGN_LEFT)->m_hWnd).top, 12)
        << "at the rectangle's place along the side";

    // Onto the toolbar's row, to the right of the toolbar.
    CRect tools = ScreenRect(frame->m_wndToolBar.m_hWnd);
    CRect beside(CPoint(tools.right + 20, tools.top), CSize(100, tools.Height()));
    frame->DockControlBar(extra, AFX_IDW_DOCKBAR_TOP, &beside);
    EXPECT_EQ(extra->GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(Row(*extra), Row(frame->m_wndToolBar));
    EXPECT_LE(ScreenRect(frame->m_wndToolBar.m_hWnd).right, ScreenRect(extra->m_hWnd).left);

    // Docking it by its own side again leaves it in its row.
    frame->DockControlBar(extra, 0, nullptr);
    EXPECT_EQ(Row(*extra), Row(frame->m_wndToolBar));

    // The bar outlives its frame: it no longer belongs to it and goes on its own.
    CloseFrame(frame);
    EXPECT_EQ(extra->m_pDockSite, nullptr);
    delete extra;
    frame = OpenFrame();
    ASSERT_NE(frame, nullptr);
}

TEST_F(BarsTest, AFloatingBarsCloseBoxHidesItAndItsCommandShowsItAgain)
{
    CExtMenuControlBar& bar = frame->m_wndMenuBar;
    DragGripperTo(bar, ClientScreenRect(frame->m_hWndMDIClient).CenterPoint());
    ASSERT_TRUE(bar.IsFloating());
    HWND floating = bar.GetFloatingFrame()->m_hWnd;
    ::SendMessageA(floating, WM_CLOSE, 0, 0);
    Pump();
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_FALSE(::IsWindowVisible(floating));
    EXPECT_EQ(Update(kMenuBarId).checked, 0);
    frame->SendMessage(WM_COMMAND, kMenuBarId);
    Pump();
    EXPECT_TRUE(::IsWindowVisible(floating));
    EXPECT_EQ(Update(kMenuBarId).checked, 1);
}

TEST_F(BarsTest, TheBarStateComesBackInANewFrame)
{
    CPoint left(ClientScreenRect(frame->m_hWndMDIClient).left + 4, ClientScreenRect(frame->m_hWndMDIClient).CenterPoint().y);
    DragGripperTo(frame->m_wndToolBar, left);
    frame->SendMessage(WM_COMMAND, ID_VIEW_STATUS_BAR);
    frame->SetWindowPos(nullptr, 60, 70, 700, 500, SWP_NOZORDER);
    Pump();
    Reopen();
    EXPECT_TRUE(frame->stateLoaded);
    EXPECT_EQ(frame->m_wndToolBar.GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_LEFT));
    EXPECT_EQ(frame->m_wndMenuBar.GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_FALSE(frame->m_wndStatusBar.IsVisible()) << "hidden at shutdown";
    EXPECT_NE(frame->m_wpSaved.showCmd, 0u);
    EXPECT_EQ(CRect(frame->m_wpSaved.rcNormalPosition), CRect(60, 70, 760, 570));

    // A floating bar comes back where it floated.
    DragGripperTo(frame->m_wndToolBar, ClientScreenRect(frame->m_hWndMDIClient).CenterPoint());
    ASSERT_TRUE(frame->m_wndToolBar.IsFloating());
    CRect floated = ScreenRect(frame->m_wndToolBar.GetFloatingFrame()->m_hWnd);
    Reopen();
    ASSERT_TRUE(frame->m_wndToolBar.IsFloating());
    EXPECT_EQ(ScreenRect(frame->m_wndToolBar.GetFloatingFrame()->m_hWnd).TopLeft(), floated.TopLeft());
}

TEST_F(BarsTest, AHostileStoredBarStateLeavesEveryBarDockedOrFloatingOnTheScreen)
{
    // The stored form of one bar: side, row, offset, visibility, floating rectangle.
    struct StoredBar {
        DWORD side;
        LONG row, offset, visible;
        RECT floatRect;
    };
    const char* section = "KITBARS\\VornMonitor";
    StoredBar noSide = {0x12345, 0, 0, 1, {-100000, -100000, 100000, 100000}};
    StoredBar farRow = {CBRS_ALIGN_TOP, 0x7FFFFFFF, -5000, 1, {0, 0, 0, 0}};
    BYTE shortRecord[3] = {1, 2, 3};
    WINDOWPLACEMENT placement = {};
    placement.length = 7;
    placement.showCmd = SW_SHOWMAXIMIZED;
    CWinApp& app = App();
    app.WriteProfileBinary(section, "Bar59392", reinterpret_cast<LPBYTE>(&noSide), sizeof noSide);
    app.WriteProfileBinary(section, "Bar32793", reinterpret_cast<LPBYTE>(&farRow), sizeof farRow);
    app.WriteProfileBinary(section, "Bar59393", shortRecord, sizeof shortRecord);
    app.WriteProfileBinary(section, "Placement", reinterpret_cast<LPBYTE>(&placement), sizeof placement);
    // Closing would store the state anew; the frame is destroyed without its shutdown.
    frame->CMDIFrameWnd::DestroyWindow();
    App().m_pMainWnd = nullptr;
    Pump();
    frame = OpenFrame();
    ASSERT_NE(frame, nullptr);

    EXPECT_TRUE(frame->stateLoaded);
    ASSERT_TRUE(frame->m_wndToolBar.IsFloating()) << "no side to dock on";
    CRect floating = ScreenRect(frame->m_wndToolBar.GetFloatingFrame()->m_hWnd);
    CRect screen(0, 0, ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_TRUE(screen.PtInRect(floating.TopLeft())) << "kept on the screen";
    EXPECT_EQ(frame->m_wndMenuBar.GetDockSide(), static_cast<DWORD>(CBRS_ALIGN_TOP));
    EXPECT_EQ(Row(frame->m_wndMenuBar), 0);
    EXPECT_GE(ScreenRect(frame->m_wndMenuBar.m_hWnd).left, ClientScreenRect(frame->m_hWnd).left);
    EXPECT_TRUE(frame->m_wndStatusBar.IsVisible()) << "a record of another size is ignored";
    EXPECT_EQ(frame->m_wpSaved.showCmd, 0u) << "a placement of another length is ignored";
}

TEST_F(BarsTest, SwitchingTheLookRepaintsTheBarsInTheNewLook)
{
    struct Case {
        const CRuntimeClass* look;
    } cases[] = {{RUNTIME_CLASS(CExtPaintManagerStudio2005)}, {RUNTIME_CLASS(CExtPaintManagerXP)},
                 {RUNTIME_CLASS(CExtPaintManagerOffice2003)}};
    for (const Case& c : cases) {
        g_PaintManager.InstallPaintManager(c.look);
        CExtControlBar::stat_RedrawFloatingFrames(frame);
        CExtControlBar::stat_RecalcBarMetrics(frame);
        Pump();
        HDC dc = ::GetDC(frame->m_wndToolBar.m_hWnd);
        COLORREF top = ::GetPixel(dc, 1, 0);
        ::ReleaseDC(frame->m_wndToolBar.m_hWnd, dc);
        EXPECT_EQ(top, g_PaintManager->GetLook().bar.from) << c.look->m_lpszClassName;
    }
}

}  // namespace
}  // namespace kit_test
