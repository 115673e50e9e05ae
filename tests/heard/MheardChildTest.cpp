// The heard list's frame under Wine in an MDI main frame with a menu bar: every way of closing a
// window leaves the heard list open with its rows, while it closes an ordinary child window; the
// monitors' commands are not offered, "&Close" is and does nothing; the focus rests on the
// heard-list window.
#include "heard/MheardChild.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/heard/HeardFrame.h"
#include "tests/support/TestRegistry.h"

namespace {

using namespace heard_test;

// One countable frame, so that the heard list has a row whose survival can be checked after each
// close request. The tests set two kinds of child side by side in one main frame: ClosableChild
// shows that a request really closes a window, and CountedHeardList shows that the same request
// arrived at the heard list and was declined there.
const char kFrame[] = " 1:Fm AB1CD To AB2EF <UI pid=F0 Len=12 >[14:03:27]\rhello\r";

// A child window that the user can close, as a monitor is: "&Close" sends it WM_CLOSE.
class ClosableChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(ClosableChild)
protected:
    // Sent, not posted, so the window has handled the close request before the command returns.
    void OnFileClose() { SendMessage(WM_CLOSE); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(ClosableChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(ClosableChild, CMDIChildWnd)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

int g_closeRequests = 0;

// The heard list, counting the close requests that reach it.
class CountedHeardList : public MheardChild {
    DECLARE_DYNCREATE(CountedHeardList)
protected:
    void OnClose()
    {
        // Counts first and then runs the handler of MheardChild, so the behaviour under test
        // remains the program's own.
        ++g_closeRequests;
        MheardChild::OnClose();
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CountedHeardList, MheardChild)

BEGIN_MESSAGE_MAP(CountedHeardList, MheardChild)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

INPUT Key(WORD vk, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    // Without a flag the event is a key press.
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

class HeardChildTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes before the frame is opened, so that nothing stored by an earlier test is read.
        testing_support::ResetVornRegistry();
        frame = OpenMainFrame();
        ASSERT_NE(nullptr, frame);
        heardList = static_cast<MheardChild*>(
            childframe_test::OpenChild(frame, RUNTIME_CLASS(CountedHeardList), "Mheard"));
        ASSERT_NE(nullptr, heardList);
        heardList->m_wndView.AddPacket(kFrame, static_cast<int>(sizeof kFrame - 1), 1);
        ::SetForegroundWindow(frame->m_hWnd);
        // SendInput delivers keys to the foreground window, so the Ctrl+F4 case depends on this.
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == frame->m_hWnd; }));
    }
    void TearDown() override { CloseMainFrame(frame); }

    // An ordinary child window beside the heard list, which the same requests do close.
    CMDIChildWnd* OpenOrdinaryChild()
    {
        return frame->CreateNewChild(RUNTIME_CLASS(ClosableChild), 129, ChildMenu(), NULL);
    }
    void Activate(CMDIChildWnd* child)
    {
        // The fatal check below leaves only this helper; the calling test goes on.
        child->MDIActivate();
        ASSERT_TRUE(PumpUntil([&] { return frame->MDIGetActive() == child; }));
    }
    // The enabled state of a command in a popup of the child menu, as the frame updates it when
    // the popup opens.
    bool Offered(int popup, UINT id)
    {
        HMENU menu = ::GetSubMenu(ChildMenu(), popup);
        // The message makes the frame update the popup's items, so the state is current when it is
        // read. A command missing from the popup also counts as not offered, because GetMenuState
        // then returns a value with all bits set.
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), popup);
        return !(::GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED);
    }

    OwnerFrame* frame = nullptr;
    MheardChild* heardList = nullptr;
};

// One way of asking a window to close. The request gets both the frame and the child, since some
// requests go to the frame and others straight to the child.
struct ClosePath {
    const char* name;
    std::function<void(OwnerFrame*, CMDIChildWnd*)> request;
};

TEST_F(HeardChildTest, NoWayOfClosingAWindowClosesTheHeardList)
{
    const ClosePath paths[] = {
        {"File Close", [](OwnerFrame* f, CMDIChildWnd*) { f->SendMessage(WM_COMMAND, ID_FILE_CLOSE); }},
        {"close box and system menu",
         [](OwnerFrame*, CMDIChildWnd* c) { c->SendMessage(WM_SYSCOMMAND, SC_CLOSE); }},
        {"Ctrl+F4",
         [](OwnerFrame*, CMDIChildWnd* c) {
             c->SetFocus();
             // Control goes down before F4 and up after it. The events pass through the input
             // queue, so the message loop handles them as it does real typing.
             INPUT keys[] = {Key(VK_CONTROL, false), Key(VK_F4, false), Key(VK_F4, true), Key(VK_CONTROL, true)};
             ::SendInput(4, keys, sizeof(INPUT));
         }},
        {"the menu bar's close button of a maximised child",
         [](OwnerFrame* f, CMDIChildWnd* c) {
             c->ShowWindow(SW_SHOWMAXIMIZED);
             // The buttons appear only after the menu bar has noticed the maximised child, so the
             // click has to wait until the rectangle is no longer empty.
             ASSERT_TRUE(PumpUntil([&] { return !f->m_wndMenuBar.GetMdiButtonRect(2).IsRectEmpty(); }))
                 << "the menu bar shows the maximised child's buttons";
             CRect close = f->m_wndMenuBar.GetMdiButtonRect(2);
             // A point three pixels inside the button's corner.
             const LPARAM at = MAKELPARAM(close.left + 3, close.top + 3);
             f->m_wndMenuBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
             f->m_wndMenuBar.SendMessage(WM_LBUTTONUP, 0, at);
         }},
        {"WM_CLOSE", [](OwnerFrame*, CMDIChildWnd* c) { c->SendMessage(WM_CLOSE); }},
    };
    // Each request goes to an ordinary child first. Without that proof, a request that does
    // nothing at all would look like a heard list that stays open.
    for (const ClosePath& path : paths) {
        SCOPED_TRACE(path.name);
        CMDIChildWnd* ordinary = OpenOrdinaryChild();
        ASSERT_NE(nullptr, ordinary);
        // After the request only the handle is used, since the child object may be gone together
        // with its window.
        HWND ordinaryWindow = ordinary->m_hWnd;
        Activate(ordinary);
        path.request(frame, ordinary);
        EXPECT_TRUE(PumpUntil([&] { return !::IsWindow(ordinaryWindow); }))
            << "the request does close an ordinary window";

        Activate(heardList);
        // The counter runs on over all paths, so each round compares with its value just before
        // the request.
        const int requests = g_closeRequests;
        path.request(frame, heardList);
        EXPECT_TRUE(PumpUntil([&] { return g_closeRequests == requests + 1; })) << "the request reached it";
        ASSERT_TRUE(::IsWindow(heardList->m_hWnd));
        // The window still has its original C++ object attached, and the row checks below show
        // that its contents survived too.
        EXPECT_EQ(heardList, CWnd::FromHandlePermanent(heardList->m_hWnd));
        EXPECT_EQ(1, RowCount(ListOf(heardList)));
        EXPECT_EQ("AB1CD", Cell(ListOf(heardList), 0, 1));
        // Undoes the maximising of the close-button case; otherwise the next child would open
        // maximised as well.
        heardList->ShowWindow(SW_RESTORE);
        ASSERT_TRUE(PumpUntil([&] { return !::IsZoomed(heardList->m_hWnd); }));
    }
}

TEST_F(HeardChildTest, OffersCloseButNotTheMonitorsCommands)
{
    // Positions of the popups in the child menu.
    const int file = 0, edit = 1;
    Activate(heardList);
    EXPECT_TRUE(Offered(file, ID_FILE_CLOSE));
    EXPECT_FALSE(Offered(file, ID_FILE_SAVE));
    EXPECT_FALSE(Offered(file, 32804));
    EXPECT_FALSE(Offered(file, ID_FILE_PRINT));
    EXPECT_FALSE(Offered(edit, ID_EDIT_COPY));
}

TEST_F(HeardChildTest, TheFocusRestsOnTheHeardListWindowNotOnTheListInside)
{
    CMDIChildWnd* ordinary = OpenOrdinaryChild();
    ASSERT_NE(nullptr, ordinary);
    Activate(ordinary);
    // Makes sure that the focus is elsewhere, so that the next activation has to bring it back.
    ASSERT_NE(heardList->m_wndView.m_hWnd, ::GetFocus());
    Activate(heardList);
    EXPECT_EQ(heardList->m_wndView.m_hWnd, ::GetFocus());

    HWND list = ListOf(heardList);
    ::SetFocus(list);
    // The focus was put on the inner list just before, so the click has to hand it back to the
    // heard-list window.
    ClickColumn(list, 1);
    EXPECT_EQ(heardList->m_wndView.m_hWnd, ::GetFocus()) << "after a click on a column title";
}

TEST_F(HeardChildTest, ShowsTheSmallChildWindowIconAtBothSizes)
{
    ASSERT_NE(nullptr, heardList->m_hIcon);
    EXPECT_EQ(reinterpret_cast<LRESULT>(heardList->m_hIcon), heardList->SendMessage(WM_GETICON, ICON_SMALL));
    EXPECT_EQ(reinterpret_cast<LRESULT>(heardList->m_hIcon), heardList->SendMessage(WM_GETICON, ICON_BIG));
    ICONINFO info = {};
    // GetIconInfo makes copies of both bitmaps, which the caller has to delete; the width of the
    // mask gives the icon's real size.
    ASSERT_TRUE(::GetIconInfo(heardList->m_hIcon, &info));
    BITMAP mask = {};
    ::GetObjectA(info.hbmMask, sizeof mask, &mask);
    EXPECT_EQ(16, mask.bmWidth);
    ::DeleteObject(info.hbmMask);
    ::DeleteObject(info.hbmColor);
}

}  // namespace
