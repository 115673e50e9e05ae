// The MDI tab strip in a real MDI frame with real child windows: tabs that follow the children,
// the strip's band in the frame's layout, and what clicks on the tabs do.
#include "app/MDITabs.h"

#include "framework/MDI.h"
#include "framework/WinApp.h"
#include "tests/app/TabTexts.h"
#include "tests/support/MessagePump.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

class TabsTestApp : public CWinApp {};
TabsTestApp app;

// A main frame that keeps the strip as the program's does: created last in OnCreate, updated at
// every title refresh (unless the test holds the updates back).
class TabsFrame : public CMDIFrameWnd {
public:
    explicit TabsFrame(DWORD flags) : m_flags(flags) {}
    void OnUpdateFrameTitle(BOOL bAddToTitle) override
    {
        CMDIFrameWnd::OnUpdateFrameTitle(bAddToTitle);
        // holdUpdates lets a test add several children and then bring the strip up to date with a
        // single Update().
        if (!holdUpdates)
            m_wndMDITabs.Update();
    }
    CMDITabs m_wndMDITabs;
    bool holdUpdates = false;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The base class goes first because the strip is created as a child of this frame; a
        // result of -1 makes the window's creation fail.
        m_wndMDITabs.Create(this, m_flags);
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    // Kept from the constructor because the window, and with it the strip, is only created later,
    // in LoadFrame.
    DWORD m_flags;
};

BEGIN_MESSAGE_MAP(TabsFrame, CMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

// The pane of a child window; it offers a menu of its own to the strip when it has one.
class TabView : public CWnd {
public:
    // Borrowed: the test that sets it also destroys it. While it is NULL, the answer to
    // WM_TABSTRIPMENU is 0 and the strip shows the window's system menu instead.
    HMENU menu = NULL;

protected:
    LRESULT OnTabStripMenu(WPARAM, LPARAM) { return reinterpret_cast<LRESULT>(menu); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TabView, CWnd)
    ON_MESSAGE(WM_TABSTRIPMENU, OnTabStripMenu)
END_MESSAGE_MAP()

// The system commands that reached child windows, in order; a closed child's stay here.
struct SysCommand {
    HWND window;
    WPARAM command;
    // Needed to compare whole vectors of commands with EXPECT_EQ.
    bool operator==(const SysCommand& other) const
    {
        return window == other.window && command == other.command;
    }
};
// Cleared in SetUp, so each test sees its own commands only. The handles may belong to destroyed
// windows; they are compared and not used for calls.
std::vector<SysCommand> g_sysCommands;

class TabChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(TabChild)
public:
    TabView m_wndView;

    // A class with an icon, so that the strip has small icons to show.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override
    {
        // The base class fills in cs first; only the window class is then replaced.
        if (!CMDIChildWnd::PreCreateWindow(cs))
            return FALSE;
        cs.lpszClass = AfxRegisterWndClass(0, NULL, NULL, ::LoadIconA(NULL, IDI_APPLICATION));
        return TRUE;
    }

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        if (CMDIChildWnd::OnCreate(lpCreateStruct) == -1)
            return -1;
        // The view starts with an empty rectangle, as the pane id leaves its placing to the
        // frame's layout. If it cannot be made, the child's creation fails too.
        return m_wndView.Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this,
                                AFX_IDW_PANE_FIRST)
                   ? 0
                   : -1;
    }
    LRESULT OnSysCommand(WPARAM wParam, LPARAM)
    {
        // Recorded before Default(), since a close command can destroy this window while Default()
        // runs. Default() is still needed for the command to take effect.
        g_sysCommands.push_back({m_hWnd, wParam});
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(TabChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(TabChild, CMDIChildWnd)
    ON_WM_CREATE()
    ON_MESSAGE(WM_SYSCOMMAND, OnSysCommand)
END_MESSAGE_MAP()

// Waits on a thread of its own for the popup menu that the test's thread opens, notes which menu
// it shows and where, and then types a key into it as a person would.
class PopupMenuAnswer {
public:
    // key: a character chooses the item with that mnemonic; VK_ESCAPE closes the menu.
    explicit PopupMenuAnswer(UINT key)
        : m_uiThread(::GetCurrentThreadId()), m_key(key), m_watcher([this] { Watch(); }) {}
    // Stops the watcher even when no menu ever opened, so leaving the scope cannot hang on a
    // thread that is still polling.
    ~PopupMenuAnswer()
    {
        m_stop = true;
        m_watcher.join();
    }
    // Menu() and Rect() hold real values only once this is true.
    bool Opened() const { return m_opened; }
    HMENU Menu() const { return m_menu; }
    RECT Rect() const { return m_rect; }

private:
    static BOOL CALLBACK FindPopup(HWND hWnd, LPARAM lParam)
    {
        char className[16] = "";
        ::GetClassNameA(hWnd, className, sizeof className);
        // "#32768" is the system's window class for popup menus. A hidden one is passed over and
        // the enumeration goes on.
        if (std::string(className) != "#32768" || !::IsWindowVisible(hWnd))
            return TRUE;
        *reinterpret_cast<HWND*>(lParam) = hWnd;
        return FALSE;
    }
    void Watch()
    {
        // Polls from its own thread because the thread that opens the menu stays inside the menu's
        // modal loop until the menu closes.
        while (!m_stop) {
            HWND popup = NULL;
            ::EnumThreadWindows(m_uiThread, FindPopup, reinterpret_cast<LPARAM>(&popup));
            if (popup) {
                // The menu's own thread answers this from within its modal loop.
                m_menu = reinterpret_cast<HMENU>(::SendMessageA(popup, MN_GETHMENU, 0, 0));
                ::GetWindowRect(popup, &m_rect);
                // Set after the handle and the rectangle: the atomic store publishes those two
                // plain members to the test's thread. Setting it earlier would let the test read
                // them half-written.
                m_opened = true;
                // Escape works as a key press, whereas a mnemonic is matched from the character
                // message. Both are posted, so the watcher need not wait for the menu to act on
                // them.
                if (m_key == VK_ESCAPE)
                    ::PostMessageA(popup, WM_KEYDOWN, VK_ESCAPE, 0);
                else
                    ::PostMessageA(popup, WM_CHAR, m_key, 0);
                // One object answers one menu; a test that opens a second menu makes a second
                // object.
                return;
            }
            ::Sleep(10);
        }
    }

    DWORD m_uiThread;
    UINT m_key;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    HMENU m_menu = NULL;
    RECT m_rect = {};
    // Must stay the last member: members are initialised in the order of declaration, and the
    // thread starts reading the others as soon as it is constructed.
    std::thread m_watcher;
};

class TabStripTest : public ::testing::Test {
protected:
    void SetUp() override { g_sysCommands.clear(); }
    void TearDown() override
    {
        // Destroys the frame only while its window still exists, which the saved handle tells
        // without touching the frame object.
        if (m_frame && ::IsWindow(m_mainHwnd))
            m_frame->DestroyWindow();
        // Lets messages left over from the destruction run before the children's menu is
        // destroyed.
        testing_support::PumpFor(20);
        if (m_childMenu)
            ::DestroyMenu(m_childMenu);
    }

    void Open(DWORD flags)
    {
        m_frame = new TabsFrame(flags);
        app.m_pMainWnd = m_frame;
        // A failed ASSERT in this helper leaves only Open(), not the test that called it.
        ASSERT_TRUE(m_frame->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        m_mainHwnd = m_frame->m_hWnd;
        // A fixed size, so that the layout does not depend on the default the system would choose.
        m_frame->MoveWindow(40, 40, 700, 500);
        m_frame->ShowWindow(SW_SHOWNORMAL);
        m_childMenu = ::LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(129));
        testing_support::PumpFor(20);
    }

    TabChild* NewChild(const char* title)
    {
        auto* child = static_cast<TabChild*>(
            m_frame->CreateNewChild(RUNTIME_CLASS(TabChild), 129, m_childMenu, NULL));
        if (child) {
            child->SetTitle(title);
            // The title refresh is what carries the new title to the strip, through the frame's
            // OnUpdateFrameTitle.
            child->OnUpdateFrameTitle(TRUE);
        }
        return child;
    }

    CMDITabs& Strip() { return m_frame->m_wndMDITabs; }
    HWND Client() const { return m_frame->m_hWndMDIClient; }
    HWND Active() const
    {
        CMDIChildWnd* active = m_frame->MDIGetActive();
        return active ? active->m_hWnd : NULL;
    }
    // Reads the strip's own style bit; IsWindowVisible would also depend on its parents being
    // visible.
    bool StripShown() { return (Strip().GetStyle() & WS_VISIBLE) != 0; }

    std::vector<std::string> Tabs() { return shell_test::TabTexts(Strip()); }
    HWND WindowOfTab(int index)
    {
        TCITEMA item = {};
        item.mask = TCIF_PARAM;
        // Each tab carries its child window's handle as its item data; NULL here means that there
        // is no such tab.
        return Strip().GetItem(index, &item) ? reinterpret_cast<HWND>(item.lParam) : NULL;
    }
    // The centre of a tab, in the strip's client coordinates.
    CPoint CentreOf(int index)
    {
        CRect r;
        // The message expects a plain RECT, so the CRect is first converted to a RECT pointer.
        Strip().SendMessage(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(static_cast<RECT*>(&r)));
        return r.CenterPoint();
    }
    // The window's rectangle in the frame's client coordinates.
    CRect PlaceInFrame(HWND hWnd)
    {
        CRect r;
        ::GetWindowRect(hWnd, &r);
        ::MapWindowPoints(NULL, m_mainHwnd, reinterpret_cast<POINT*>(&r), 2);
        // MapWindowPoints treated the rectangle as two points, its top left and bottom right
        // corners.
        return r;
    }
    void Click(UINT down, UINT up, CPoint point)
    {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        // The messages go straight to the strip in its client coordinates, and the real pointer is
        // not moved. For a right click that opens a menu, a PopupMenuAnswer has to be running
        // already, or nothing would close the menu.
        Strip().SendMessage(down, down == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON, at);
        Strip().SendMessage(up, 0, at);
        testing_support::PumpFor(20);
    }

    TabsFrame* m_frame = nullptr;
    HWND m_mainHwnd = NULL;
    HMENU m_childMenu = NULL;
};

TEST_F(TabStripTest, StripIsCreatedAsTheLastChildBeforeTheClient)
{
    Open(CMDITabs::kOnTop);
    char className[32] = "";
    ::GetClassNameA(Strip(), className, sizeof className);
    EXPECT_STREQ(WC_TABCONTROLA, className);
    EXPECT_EQ(42, Strip().GetDlgCtrlID());
    // Shown or hidden by the layout; never taking the focus; tabs at the top.
    const DWORD kStyles = WS_CHILD | WS_CLIPSIBLINGS | TCS_FOCUSNEVER;
    // TCS_BOTTOM is in the mask but not in the expected value, so the check also proves that this
    // bit is off.
    EXPECT_EQ(kStyles, Strip().GetStyle() & (kStyles | TCS_BOTTOM));
    EXPECT_TRUE(Strip().GetExStyle() & WS_EX_CLIENTEDGE);
    EXPECT_EQ(::GetStockObject(DEFAULT_GUI_FONT),
              reinterpret_cast<HGDIOBJ>(Strip().SendMessage(WM_GETFONT)));
    EXPECT_EQ(Client(), ::GetWindow(Strip(), GW_HWNDNEXT));
    // With the line before, this puts the strip directly above the client and the client at the
    // very bottom of the z-order.
    EXPECT_EQ(Client(), ::GetWindow(Strip(), GW_HWNDLAST));
}

TEST_F(TabStripTest, FirstChildShowsTheStripAndTheLastOneGoneHidesIt)
{
    Open(CMDITabs::kOnTop);
    EXPECT_EQ(0, Strip().GetItemCount());
    EXPECT_FALSE(StripShown());

    TabChild* child = NewChild("Mheard");
    ASSERT_NE(nullptr, child);
    EXPECT_EQ(std::vector<std::string>{"Mheard"}, Tabs());
    EXPECT_EQ(0, Strip().GetCurSel());
    EXPECT_EQ(child->m_hWnd, WindowOfTab(0));
    EXPECT_TRUE(StripShown());

    child->SendMessage(WM_CLOSE);
    testing_support::PumpFor(20);
    EXPECT_EQ(0, Strip().GetItemCount());
    EXPECT_FALSE(StripShown());
}

TEST_F(TabStripTest, NewWindowsAreAppendedTopmostFirstAndClosedOnesLoseTheirTabs)
{
    Open(CMDITabs::kOnTop);
    ASSERT_NE(nullptr, NewChild("Mheard"));
    // With updates held back, three windows wait for one Update(). They are then added in z-order
    // from the top, so the newest, "third", comes right after the tab that was already there.
    m_frame->holdUpdates = true;
    ASSERT_NE(nullptr, NewChild("first"));
    TabChild* second = NewChild("second");
    ASSERT_NE(nullptr, second);
    TabChild* third = NewChild("third");
    ASSERT_NE(nullptr, third);
    m_frame->holdUpdates = false;
    Strip().Update();
    EXPECT_EQ((std::vector<std::string>{"Mheard", "third", "second", "first"}), Tabs());
    EXPECT_EQ(1, Strip().GetCurSel());  // the active window's tab
    EXPECT_EQ(third->m_hWnd, WindowOfTab(1));

    second->SendMessage(WM_CLOSE);
    testing_support::PumpFor(20);
    // The remaining tabs keep their order; only the closed window's tab drops out.
    EXPECT_EQ((std::vector<std::string>{"Mheard", "third", "first"}), Tabs());
}

TEST_F(TabStripTest, TabsShowTheWindowsTitlesUpTo255Characters)
{
    Open(CMDITabs::kOnTop);
    TabChild* child = NewChild("All Ports");
    ASSERT_NE(nullptr, child);
    const std::string longTitle(300, 'x');
    child->SetTitle(longTitle.c_str());
    child->OnUpdateFrameTitle(TRUE);
    // Of the 300 characters set, the tab keeps the first 255.
    EXPECT_EQ(std::vector<std::string>{longTitle.substr(0, 255)}, Tabs());
}

TEST_F(TabStripTest, SelectTabBringsItsWindowToTheTop)
{
    Open(CMDITabs::kOnTop);
    TabChild* mheard = NewChild("Mheard");
    TabChild* allPorts = NewChild("All Ports");
    ASSERT_NE(nullptr, NewChild("port 0"));
    // The result is the tab selected before: the newest child, "port 0", held index 2. An index
    // without a tab gives -1, as index 7 does below with three tabs.
    EXPECT_EQ(2, Strip().SelectTab(1));
    testing_support::PumpFor(20);
    EXPECT_EQ(1, Strip().GetCurSel());
    EXPECT_EQ(allPorts->m_hWnd, Active());

    EXPECT_EQ(-1, Strip().SelectTab(7));  // no such tab: no window moves
    EXPECT_EQ(allPorts->m_hWnd, Active());
    EXPECT_NE(mheard->m_hWnd, Active());
}

TEST_F(TabStripTest, ClickOnAnotherTabActivatesItsWindowAndDoubleClickMaximisesIt)
{
    Open(CMDITabs::kOnTop);
    TabChild* mheard = NewChild("Mheard");
    TabChild* allPorts = NewChild("All Ports");
    ASSERT_EQ(allPorts->m_hWnd, Active());

    // Clicking the selected tab must leave its window active.
    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, CentreOf(1));  // the tab already selected
    EXPECT_EQ(allPorts->m_hWnd, Active());

    Click(WM_LBUTTONDOWN, WM_LBUTTONUP, CentreOf(0));
    EXPECT_EQ(mheard->m_hWnd, Active());
    EXPECT_EQ(0, Strip().GetCurSel());
    EXPECT_FALSE(::IsZoomed(mheard->m_hWnd));

    // Sent on its own, without the clicks that come before a real double click; tab 0 is already
    // selected here.
    Strip().SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(CentreOf(0).x, CentreOf(0).y));
    testing_support::PumpFor(20);
    EXPECT_TRUE(::IsZoomed(mheard->m_hWnd));
    EXPECT_FALSE(::IsZoomed(allPorts->m_hWnd));
}

TEST_F(TabStripTest, RightClickOpensTheWindowsSystemMenuAtThePointer)
{
    Open(CMDITabs::kOnTop);
    TabChild* mheard = NewChild("Mheard");
    ASSERT_NE(nullptr, NewChild("All Ports"));
    // Handles are copied now because choosing Close destroys the child, after which its object
    // must not be used.
    const HWND mheardHwnd = mheard->m_hWnd;
    const HMENU systemMenu = ::GetSystemMenu(mheardHwnd, FALSE);
    const CPoint point = CentreOf(0);
    CPoint screen = point;
    // The strip is clicked in client coordinates, but the menu's rectangle is in screen
    // coordinates.
    Strip().ClientToScreen(&screen);
    {
        // Created before the click, since the click does not finish until the menu has been
        // answered. The inner scope ends the watcher before the checks on the window.
        PopupMenuAnswer answer('c');  // &Close
        Click(WM_RBUTTONDOWN, WM_RBUTTONUP, point);
        ASSERT_TRUE(answer.Opened());
        EXPECT_EQ(systemMenu, answer.Menu());
        const RECT menu = answer.Rect();
        EXPECT_EQ(screen.x, menu.left);
        EXPECT_NEAR(screen.y, (menu.top + menu.bottom) / 2, 2);  // centred on the pointer
    }
    // The chosen item reaches the child as a WM_SYSCOMMAND, here exactly one.
    EXPECT_EQ((std::vector<SysCommand>{{mheardHwnd, SC_CLOSE}}), g_sysCommands);
    EXPECT_FALSE(::IsWindow(mheardHwnd));
    EXPECT_EQ(std::vector<std::string>{"All Ports"}, Tabs());
}

TEST_F(TabStripTest, ViewMayOfferItsOwnMenuAndADismissedMenuSendsSysCommandZero)
{
    Open(CMDITabs::kOnTop);
    TabChild* child = NewChild("Mheard");
    HMENU own = ::CreatePopupMenu();
    ::AppendMenuA(own, MF_STRING, 0x7770, "&Own item");
    // From now on the view answers the strip's WM_TABSTRIPMENU with this menu in place of the
    // system menu.
    child->m_wndView.menu = own;
    {
        PopupMenuAnswer answer('o');
        Click(WM_RBUTTONDOWN, WM_RBUTTONUP, CentreOf(0));
        ASSERT_TRUE(answer.Opened());
        EXPECT_EQ(own, answer.Menu());
    }
    {
        PopupMenuAnswer answer(VK_ESCAPE);
        Click(WM_RBUTTONDOWN, WM_RBUTTONUP, CentreOf(0));
        ASSERT_TRUE(answer.Opened());
    }
    const HWND window = child->m_hWnd;
    // The chosen item sends its id, and the menu closed with Escape still sends a command, with
    // the value 0.
    EXPECT_EQ((std::vector<SysCommand>{{window, 0x7770}, {window, 0}}), g_sysCommands);
    ::DestroyMenu(own);
}

TEST_F(TabStripTest, RightClickBesideTheTabsOpensNoMenu)
{
    Open(CMDITabs::kOnTop);
    ASSERT_NE(nullptr, NewChild("Mheard"));
    PopupMenuAnswer answer(VK_ESCAPE);
    CRect strip;
    Strip().GetClientRect(&strip);
    // Five pixels from the right edge, well past the single short tab.
    Click(WM_RBUTTONDOWN, WM_RBUTTONUP, CPoint(strip.right - 5, strip.CenterPoint().y));
    EXPECT_FALSE(answer.Opened());
    EXPECT_TRUE(g_sysCommands.empty());
}

// The band that the strip takes from the frame's client area, for each placement.
TEST_F(TabStripTest, StripTakesItsBandAndOverlapsTheClientByTwoRows)
{
    struct LayoutCase {
        DWORD flags;
        bool onTop;
        int stripHeight;
        int band;
    };
    // The band is two rows less than the strip's height, because the strip overlaps the client: 28
    // - 2 = 26, and with icons 29 - 2 = 27.
    const LayoutCase cases[] = {
        {CMDITabs::kOnTop, true, 28, 26},
        {CMDITabs::kOnTop | CMDITabs::kShowIcons, true, 29, 27},
        {0, false, 28, 26},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "flags " << c.flags);
        Open(c.flags);
        ASSERT_NE(nullptr, NewChild("Mheard"));
        CRect area;
        m_frame->GetClientRect(&area);
        const CRect strip = PlaceInFrame(Strip());
        const CRect client = PlaceInFrame(Client());
        EXPECT_EQ(area.left, strip.left);
        EXPECT_EQ(area.Width(), strip.Width());
        EXPECT_EQ(c.stripHeight, strip.Height());
        if (c.onTop) {
            EXPECT_EQ(area.top, strip.top);
            EXPECT_EQ(area.top + c.band, client.top);
            EXPECT_EQ(area.bottom, client.bottom);
        } else {
            EXPECT_EQ(area.bottom - c.band, client.bottom);
            // For the strip at the bottom, the client ends 26 rows above the area's end and the
            // strip starts two rows higher, at 28, so its 28 rows reach the bottom edge exactly.
            EXPECT_EQ(client.bottom - 2, strip.top);
            EXPECT_EQ(area.top, client.top);
        }
        EXPECT_EQ(!c.onTop, (Strip().GetStyle() & TCS_BOTTOM) != 0);
        // Each case needs a frame of its own, so the fixture's clean-up runs by hand. Clearing the
        // pointers afterwards keeps the final TearDown from using the old frame or destroying the
        // menu twice.
        TearDown();
        m_frame = nullptr;
        m_childMenu = NULL;
    }
}

TEST_F(TabStripTest, WithTheTwoTabsFlagOneWindowLeavesTheStripHidden)
{
    Open(CMDITabs::kOnTop | CMDITabs::kFromTwoTabs);
    ASSERT_NE(nullptr, NewChild("Mheard"));
    // The tab exists although the strip is hidden, and the client then starts at the very top with
    // no band taken from it.
    EXPECT_EQ(1, Strip().GetItemCount());
    EXPECT_FALSE(StripShown());
    CRect area;
    m_frame->GetClientRect(&area);
    EXPECT_EQ(area.top, PlaceInFrame(Client()).top);

    ASSERT_NE(nullptr, NewChild("All Ports"));
    EXPECT_TRUE(StripShown());
}

TEST_F(TabStripTest, IconsFollowTheTabs)
{
    Open(CMDITabs::kOnTop | CMDITabs::kShowIcons);
    HIMAGELIST icons = reinterpret_cast<HIMAGELIST>(Strip().SendMessage(TCM_GETIMAGELIST));
    ASSERT_NE(nullptr, icons);
    TabChild* mheard = NewChild("Mheard");
    ASSERT_NE(nullptr, NewChild("All Ports"));
    EXPECT_EQ(2, ImageList_GetImageCount(icons));
    mheard->SendMessage(WM_CLOSE);
    testing_support::PumpFor(20);
    EXPECT_EQ(1, Strip().GetItemCount());
    // Closing a window must remove its icon along with its tab, or the image list would grow with
    // each window opened.
    EXPECT_EQ(1, ImageList_GetImageCount(icons));
}

}  // namespace
