// Frames against real windows: the command route through an MDI frame, command update of menu
// items and of bar buttons, the pre-translation walk, MDI children with their shared menu and
// titles, self-deleting frames with embedded views, and the layout of bars and pane.
#include "framework/MDI.h"
#include "framework/RichEdit.h"
#include "framework/StatusBar.h"
#include "framework/View.h"
#include "framework/WinApp.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Each id is served differently: kRouted by handlers that may decline it, kDisabled by a handler
// whose update greys it, and kChecked by an update handler alone.
const UINT kRouted = 40001;
const UINT kDisabled = 40002;
const UINT kChecked = 40003;

// Which targets offered a command was shown to, and which of them take it.
struct Route {
    std::vector<std::string> offers;
    std::set<std::string> accepting;
    std::vector<std::string> preTranslated;
    // At most one target takes keys, named here. The walk is expected to stop at it.
    std::string consumesKeys;
    // Final window messages and destructors in the order they happen, which shows whether an
    // object ended with its window and in what order.
    std::vector<std::string> ended;
} g_route;

BOOL Offer(const char* target)
{
    // Logged before the decision, so the last entry is the target that took the command. FALSE
    // from an ON_COMMAND_EX handler passes the command on to the next target.
    g_route.offers.push_back(target);
    return g_route.accepting.count(target) != 0;
}

BOOL PreTranslate(const char* target)
{
    g_route.preTranslated.push_back(target);
    return g_route.consumesKeys == target;
}

// Creates the frame's pane as a child frame's WM_CREATE does: 0, or -1 when it cannot.
int CreatePane(CWnd& pane, CWnd* frame)
{
    // The empty rectangle is enough because the frame's layout sizes the window that carries
    // AFX_IDW_PANE_FIRST. The BOOL becomes what WM_CREATE expects, where -1 makes the creation
    // fail.
    return pane.Create(NULL, NULL, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), frame, AFX_IDW_PANE_FIRST)
               ? 0
               : -1;
}

class RouteView : public CView {
public:
    ~RouteView() override { g_route.ended.push_back("~RouteView"); }
    BOOL PreTranslateMessage(MSG*) override { return PreTranslate("view"); }
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override
    {
        // Noted before the base runs, so the last entry is the view's latest state. MdiTest reads
        // it with back().
        activations.push_back(bActivate);
        CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    }
    std::vector<BOOL> activations;

protected:
    BOOL OnRouted(UINT) { return Offer("view"); }
    // Empty on purpose: its entry in the message map is what makes Copy available while this view
    // is on the route.
    void OnEditCopy() {}
    // It only logs and calls no base handler. The view is a member of its frame, so its memory
    // must go with the frame's and not be freed on its own.
    void OnNcDestroy() { g_route.ended.push_back("RouteView::OnNcDestroy"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RouteView, CView)
    ON_COMMAND_EX(kRouted, OnRouted)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

class RouteChild : public CMDIChildWnd {
    // Dynamic creation is what lets CreateNewChild build the frame from its runtime class, as
    // NewChild asks it to.
    DECLARE_DYNCREATE(RouteChild)
public:
    // The body runs before the members are destroyed, so "~RouteChild" is logged ahead of the
    // view's "~RouteView".
    ~RouteChild() override { g_route.ended.push_back("~RouteChild"); }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // The base is asked only if the test's target did not take the key. Dropping it would also
        // drop the framework's own key handling at this level.
        return PreTranslate("child") || CMDIChildWnd::PreTranslateMessage(pMsg);
    }
    RouteView m_wndView;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        // The base creates its part first. If it reports -1 the pane is not attempted and the
        // failure is passed on.
        return CMDIChildWnd::OnCreate(lpCreateStruct) == -1 ? -1 : CreatePane(m_wndView, this);
    }
    BOOL OnRouted(UINT) { return Offer("child"); }
    // The close is carried out during the call and the frame deletes itself with its window, so
    // nothing may touch the object afterwards.
    void OnFileClose() { SendMessage(WM_CLOSE); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(RouteChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(RouteChild, CMDIChildWnd)
    ON_WM_CREATE()
    ON_COMMAND_EX(kRouted, OnRouted)
    ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
END_MESSAGE_MAP()

class RouteMain : public CMDIFrameWnd {
public:
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // The test's target is asked first. The base then gets the keys it left, among them those
        // in the main frame's accelerator table.
        return PreTranslate("main") || CMDIFrameWnd::PreTranslateMessage(pMsg);
    }

protected:
    BOOL OnRouted(UINT) { return Offer("main"); }
    // The handler exists so that the item is not greyed merely for want of one. What greys it is
    // OnUpdateDisabled.
    void OnDisabledCommand() {}
    void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RouteMain, CMDIFrameWnd)
    ON_COMMAND_EX(kRouted, OnRouted)
    ON_COMMAND(kDisabled, OnDisabledCommand)
    ON_UPDATE_COMMAND_UI(kDisabled, OnUpdateDisabled)
    ON_UPDATE_COMMAND_UI(kChecked, OnUpdateChecked)
END_MESSAGE_MAP()

class FrameTestApp : public CWinApp {
protected:
    // The application logs like the windows do, so its place in the route can be read from the
    // same list.
    BOOL OnRouted(UINT) { return Offer("app"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FrameTestApp, CWinApp)
    ON_COMMAND_EX(kRouted, OnRouted)
END_MESSAGE_MAP()

FrameTestApp theApp;

std::string Caption(HWND hWnd)
{
    char text[256] = "";
    GetWindowTextA(hWnd, text, sizeof text);
    return text;
}

// Offers a key press with the Control key held down to the message loop's pre-translation.
BOOL PreTranslateWithControl(HWND target, UINT key)
{
    // Accelerator translation reads the Control key from the thread's keyboard state, not from the
    // message. The table is therefore changed for the one call and put back afterwards. Left as it
    // was, it would make later key presses look like Control combinations.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    BYTE saved[256];
    memcpy(saved, keys, sizeof keys);
    // The high bit marks a key as held down.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    MSG press = {target, WM_KEYDOWN, key, 0, 0, {0, 0}};
    BOOL translated = theApp.PreTranslateMessage(&press);
    SetKeyboardState(saved);
    return translated;
}

// Dispatches what is queued, the quit message that a destroyed main window leaves included.
void DrainQueue()
{
    MSG msg;
    // Filtering nothing out means that WM_QUIT is taken off the queue too. Left there, it would
    // end the loop of, or be found by, a later test. Dispatching it does nothing, as it belongs to
    // no window.
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE))
        DispatchMessageA(&msg);
}

class MdiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_route = Route();
        // Made with new and never deleted here: the frame deletes itself once its window is
        // destroyed. It must not live on the stack.
        main_ = new RouteMain;
        theApp.m_pMainWnd = main_;
        ASSERT_TRUE(main_->LoadFrame(128, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
        // Hidden: under Wine without a window manager, destroying a shown window takes seconds.
        mainHwnd_ = main_->m_hWnd;
        childMenu_ = LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(129));
    }
    void TearDown() override
    {
        // A test may already have destroyed the main window, and the object behind main_ with it.
        // The saved handle can still be asked, while main_->m_hWnd could not be read.
        if (IsWindow(mainHwnd_))
            main_->DestroyWindow();
        // The destroyed main window leaves a quit message that would otherwise reach the next
        // test.
        DrainQueue();
        // The children only borrow this menu and no frame destroys it, so the fixture that loaded
        // it has to.
        DestroyMenu(childMenu_);
    }

    // A new child frame of the class with the shared menu, or null.
    template <class Child = RouteChild>
    Child* NewChild()
    {
        // The cast holds because the frame is created from Child's own runtime class. A null
        // result passes through it unchanged.
        return static_cast<Child*>(
            main_->CreateNewChild(RUNTIME_CLASS(Child), 129, childMenu_, NULL));
    }

    // The state that the frame's command update gives the item of the popup at position index.
    UINT UpdatedState(int popupIndex, UINT id)
    {
        HMENU popup = GetSubMenu(main_->GetMenu(), popupIndex);
        // This is the message the system sends when a popup is about to open. Sending it runs the
        // command update without showing a menu, and the update is complete when the call returns.
        main_->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), popupIndex);
        return GetMenuState(popup, id, MF_BYCOMMAND) & (MF_GRAYED | MF_CHECKED);
    }

    // Not owned, and no longer valid once the main window is destroyed.
    RouteMain* main_ = nullptr;
    HWND mainHwnd_ = NULL;
    HMENU childMenu_ = NULL;
};

TEST_F(MdiTest, CommandsGoThroughChildViewChildAppAndMainInThisOrder)
{
    ASSERT_NE(nullptr, NewChild());
    struct Case {
        std::set<std::string> accepting;
        std::vector<std::string> offers;
    } cases[] = {
        {{"view", "child", "app", "main"}, {"view"}},
        {{"child", "app", "main"}, {"view", "child"}},
        {{"app", "main"}, {"view", "child", "app"}},
        {{"main"}, {"view", "child", "app", "main"}},
    };
    // Each row drops the previous row's first taker, so the command gets one target further each
    // time. In the third row the view and the child decline, the application takes it, and the
    // main frame is not asked.
    for (const Case& c : cases) {
        g_route.offers.clear();
        g_route.accepting = c.accepting;
        main_->SendMessage(WM_COMMAND, kRouted);
        EXPECT_EQ(c.offers, g_route.offers) << "first taker: " << c.offers.back();
    }
}

TEST_F(MdiTest, WithoutChildCommandsGoToMainThenApp)
{
    g_route.accepting = {"app"};
    // The main frame comes before the application here, while with a child the application is
    // asked first, because it ends the child's own route.
    main_->SendMessage(WM_COMMAND, kRouted);
    EXPECT_EQ((std::vector<std::string>{"main", "app"}), g_route.offers);
}

TEST_F(MdiTest, MenuItemsAreEnabledByTheirRouteAndDisabledWithoutHandler)
{
    const UINT grayed = MF_GRAYED;
    struct Case {
        int popup;
        UINT id;
        UINT state;
    } withoutChild[] = {
        {0, ID_FILE_NEW, grayed},   // no handler anywhere
        {0, ID_FILE_CLOSE, grayed}, // only child frames handle it
        {0, ID_APP_EXIT, 0},        // the application object's
        {1, ID_EDIT_COPY, grayed},  // only the view handles it
        {1, kRouted, 0},
        {1, kDisabled, grayed},     // a handler, but its update disables it
        {1, kChecked, MF_CHECKED},     // only an update handler: it decides
    };
    for (const Case& c : withoutChild)
        EXPECT_EQ(c.state, UpdatedState(c.popup, c.id)) << "command " << c.id;

    ASSERT_NE(nullptr, NewChild());
    // UpdatedState reads the main window's current menu, so the rows below depend on the child's
    // menu having been put in. Its popup at position 2 is the Window menu.
    ASSERT_EQ(childMenu_, main_->GetMenu());
    Case withChild[] = {
        {0, ID_FILE_NEW, grayed},
        {0, ID_FILE_CLOSE, 0},
        {1, ID_EDIT_COPY, 0},
        {2, ID_WINDOW_CASCADE, 0},
        {2, ID_WINDOW_ARRANGE, 0},
    };
    for (const Case& c : withChild)
        EXPECT_EQ(c.state, UpdatedState(c.popup, c.id)) << "command " << c.id;
}

// A bar of check boxes, one per command, updated like toolbar buttons at idle time.
class ButtonBar : public CControlBar {
public:
    BOOL Make(CFrameWnd* frame, std::vector<UINT> ids)
    {
        // The docking side is set before Create, so it is already there for messages sent while
        // the window is being made.
        m_dwStyle = CBRS_TOP;
        if (!Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 24), frame, AFX_IDW_TOOLBAR))
            return FALSE;
        int x = 0;
        for (UINT id : ids) {
            // For a child window the menu argument carries the control's id, which Button and
            // OnUpdateCmdUI look it up by. The id is widened to pointer size before the cast. Four
            // ids land at x = 0, 40, 80 and 120.
            CreateWindowExA(0, "BUTTON", "", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, x, 0, 40, 20,
                            m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), NULL, NULL);
            x += 40;
        }
        return TRUE;
    }
    HWND Button(UINT id) const { return ::GetDlgItem(m_hWnd, static_cast<int>(id)); }

    // Walks the bar's child windows and sends each one's id along the frame's command route, as
    // the menu update does for items. The answer is applied to m_pOther, the button itself. With
    // bDisableIfNoHndler set, a command that nobody handles disables its button.
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override
    {
        for (HWND button = ::GetTopWindow(m_hWnd); button; button = ::GetWindow(button, GW_HWNDNEXT)) {
            CCmdUI state;
            state.m_nID = static_cast<UINT>(::GetDlgCtrlID(button));
            state.m_pOther = CWnd::FromHandle(button);
            state.DoUpdate(pTarget, bDisableIfNoHndler);
        }
    }
};

TEST_F(MdiTest, BarButtonsAreUpdatedAtIdleTime)
{
    ButtonBar bar;
    ASSERT_TRUE(bar.Make(main_, {kRouted, ID_FILE_NEW, kChecked, ID_EDIT_COPY}));
    // No message loop runs in these tests, so the idle pass that updates the bars is called
    // directly.
    theApp.OnIdle(0);
    EXPECT_TRUE(IsWindowEnabled(bar.Button(kRouted)));
    EXPECT_FALSE(IsWindowEnabled(bar.Button(ID_FILE_NEW)));
    EXPECT_EQ(BST_CHECKED, SendMessageA(bar.Button(kChecked), BM_GETCHECK, 0, 0));
    EXPECT_FALSE(IsWindowEnabled(bar.Button(ID_EDIT_COPY)));

    ASSERT_NE(nullptr, NewChild());
    theApp.OnIdle(0);
    EXPECT_TRUE(IsWindowEnabled(bar.Button(ID_EDIT_COPY))) << "the active child's view handles it";
}

TEST_F(MdiTest, PreTranslationWalksFromTheTargetUpToTheMainWindow)
{
    RouteChild* child = NewChild();
    ASSERT_NE(nullptr, child);
    MSG key = {child->m_wndView.m_hWnd, WM_KEYDOWN, 'A', 0, 0, {0, 0}};
    // Nobody takes a plain 'A', so the walk goes all the way from the message's window to the main
    // frame.
    EXPECT_FALSE(theApp.PreTranslateMessage(&key));
    EXPECT_EQ((std::vector<std::string>{"view", "child", "main"}), g_route.preTranslated);

    g_route.preTranslated.clear();
    g_route.consumesKeys = "child";
    // The child now takes the key, so the walk ends there and the main frame is not asked.
    EXPECT_TRUE(theApp.PreTranslateMessage(&key));
    EXPECT_EQ((std::vector<std::string>{"view", "child"}), g_route.preTranslated);
}

TEST_F(MdiTest, MainFrameAcceleratorsWorkWhileAChildIsActive)
{
    RouteChild* child = NewChild();
    ASSERT_NE(nullptr, child);
    g_route.accepting = {"view"};
    MSG f5 = {child->m_wndView.m_hWnd, WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    // The message is addressed to the view, but the accelerator table that knows F5 is the main
    // frame's. The resulting command goes down the active child's route, so the view is offered it
    // first and takes it.
    EXPECT_TRUE(theApp.PreTranslateMessage(&f5));
    EXPECT_EQ(std::vector<std::string>{"view"}, g_route.offers);
}

TEST_F(MdiTest, ControlF4ClosesTheActiveChild)
{
    RouteChild* child = NewChild();
    ASSERT_NE(nullptr, child);
    EXPECT_TRUE(PreTranslateWithControl(child->m_wndView.m_hWnd, VK_F4));
    // Delivers whatever the translated key left in the queue, so that the child is closed before
    // the checks.
    DrainQueue();
    EXPECT_EQ(nullptr, main_->MDIGetActive());
    // The view's window ends while the frame object still exists. The frame is deleted after that,
    // and its member view goes last.
    EXPECT_EQ((std::vector<std::string>{"RouteView::OnNcDestroy", "~RouteChild", "~RouteView"}),
              g_route.ended);
}

TEST_F(MdiTest, ChildFramesShowTheSharedMenuAndTheirFirstTitle)
{
    EXPECT_EQ("Main Title", Caption(mainHwnd_));
    RouteChild* first = NewChild();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("Child Title", Caption(first->m_hWnd));
    EXPECT_EQ(childMenu_, main_->GetMenu());
    EXPECT_EQ("Main Title - Child Title", Caption(mainHwnd_));
    // The "&Window" popup lists the child.
    HMENU windowPopup = GetSubMenu(childMenu_, 2);
    // The system lists a child with a number in front of its title, so the check searches for the
    // title within the item.
    char item[64] = "";
    GetMenuStringA(windowPopup, AFX_IDM_FIRST_MDICHILD, item, sizeof item, MF_BYCOMMAND);
    EXPECT_NE(std::string::npos, std::string(item).find("Child Title")) << item;

    RouteChild* second = NewChild();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(second, main_->MDIGetActive());
    second->SetTitle("Second");
    EXPECT_EQ("Child Title", Caption(second->m_hWnd)) << "a new title waits for the next update";
    // SetTitle only stores the text. The idle pass writes it to the child's caption and to the
    // main window's.
    theApp.OnIdle(0);
    EXPECT_EQ("Second", Caption(second->m_hWnd));
    EXPECT_EQ("Main Title - Second", Caption(mainHwnd_));

    // Closing the active child activates the other and refreshes the main title.
    second->SendMessage(WM_CLOSE);
    // The second frame deleted itself while closing, so only first may be used from here on.
    EXPECT_EQ(first, main_->MDIGetActive());
    EXPECT_EQ("Main Title - Child Title", Caption(mainHwnd_));

    // Goes through the child's own OnFileClose, which sends WM_CLOSE in turn, so this ends first
    // as well.
    first->SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_EQ(nullptr, main_->MDIGetActive());
    // With the last child gone the main frame must return to the menu it was loaded with.
    EXPECT_EQ(main_->m_hMenuDefault, main_->GetMenu());
    EXPECT_EQ("Main Title", Caption(mainHwnd_));
    EXPECT_TRUE(IsMenu(childMenu_)) << "the shared menu is never destroyed with a child";
}

TEST_F(MdiTest, MaximisedChildTitleIsShownBesideTheFrameTitle)
{
    RouteChild* child = NewChild();
    ASSERT_NE(nullptr, child);
    child->ShowWindow(SW_SHOWMAXIMIZED);
    BOOL maximized = FALSE;
    EXPECT_EQ(child, main_->MDIGetActive(&maximized));
    EXPECT_TRUE(maximized);
    // Called directly in place of an idle pass. The brackets in the expected title mark a
    // maximised child.
    main_->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ("Main Title - [Child Title]", Caption(mainHwnd_));
}

TEST_F(MdiTest, WindowCommandsArrangeTheChildren)
{
    main_->ShowWindow(SW_SHOWNORMAL);  // the system arranges visible children only
    RouteChild* first = NewChild();
    RouteChild* second = NewChild();
    ASSERT_TRUE(first && second);
    // Vertical tiling sets the children side by side, with equal tops and different left edges.
    // Horizontal tiling stacks them, which reverses both checks.
    main_->SendMessage(WM_COMMAND, ID_WINDOW_TILE_VERT);
    CRect a, b;
    first->GetWindowRect(&a);
    second->GetWindowRect(&b);
    EXPECT_EQ(a.top, b.top);
    EXPECT_NE(a.left, b.left);
    main_->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ);
    first->GetWindowRect(&a);
    second->GetWindowRect(&b);
    EXPECT_EQ(a.left, b.left);
    EXPECT_NE(a.top, b.top);
}

TEST_F(MdiTest, HeapChildDeletesItselfAndItsEmbeddedViewWithIt)
{
    RouteChild* child = NewChild();
    ASSERT_NE(nullptr, child);
    // The handles are saved first, because the child and its view are gone when MDIDestroy
    // returns.
    HWND childHwnd = child->m_hWnd;
    HWND viewHwnd = child->m_wndView.m_hWnd;
    child->MDIDestroy();
    EXPECT_EQ((std::vector<std::string>{"RouteView::OnNcDestroy", "~RouteChild", "~RouteView"}),
              g_route.ended);
    // A wrapper left in the permanent handle map would point to freed memory, and the system may
    // give the same handle to a new window.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(childHwnd));
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(viewHwnd));
}

TEST_F(MdiTest, ChildOfANonCreatableClassIsRefused)
{
    EXPECT_EQ(nullptr, main_->CreateNewChild(RUNTIME_CLASS(CView), 129, childMenu_, NULL));
    // The refusal must also leave nothing behind in the MDI client.
    EXPECT_EQ(nullptr, main_->MDIGetActive());
}

// A child frame whose pane is a plain window, not a view.
class PlainPane : public CWnd {
public:
    int initialUpdates = 0;

protected:
    // Counts the message and returns 0 through the comma operator. The test expects exactly one
    // delivery.
    LRESULT OnInitialUpdate(WPARAM, LPARAM) { return ++initialUpdates, 0; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PlainPane, CWnd)
    ON_MESSAGE(WM_INITIALUPDATE, OnInitialUpdate)
END_MESSAGE_MAP()

class PlainChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(PlainChild)
public:
    PlainPane m_wndView;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        return CMDIChildWnd::OnCreate(lpCreateStruct) == -1 ? -1 : CreatePane(m_wndView, this);
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(PlainChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(PlainChild, CMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(MdiTest, PlainWindowPaneGetsTheInitialUpdateButIsNoActiveView)
{
    auto* child = NewChild<PlainChild>();
    ASSERT_NE(nullptr, child);
    // The pane has the id of a frame's first pane but is no CView, so the frame must not take it
    // for its active view.
    EXPECT_EQ(nullptr, child->GetActiveView());
    EXPECT_EQ(1, child->m_wndView.initialUpdates);
    g_route.accepting = {"app"};
    main_->SendMessage(WM_COMMAND, kRouted);
    // PlainChild has no handler for kRouted either, so the application is the first target to log
    // the offer.
    EXPECT_EQ(std::vector<std::string>{"app"}, g_route.offers) << "no view on the route";

    // The pane follows the frame's size.
    child->ShowWindow(SW_SHOWMAXIMIZED);
    // The two rectangles are in different coordinates, client and screen, so only their widths and
    // heights can be compared.
    CRect client, pane;
    child->GetClientRect(&client);
    child->m_wndView.GetWindowRect(&pane);
    EXPECT_EQ(client.Width(), pane.Width());
    EXPECT_EQ(client.Height(), pane.Height());
}

TEST_F(MdiTest, FocusOnAChildFrameGoesToItsView)
{
    RouteChild* child = NewChild();
    ASSERT_NE(nullptr, child);
    // Moves the focus out of the child first, so that the next call really has to bring it into
    // the view.
    main_->SetFocus();
    child->SetFocus();
    EXPECT_EQ(child->m_wndView.m_hWnd, ::GetFocus());
}

TEST_F(MdiTest, ViewsHearWhenTheirChildBecomesActiveOrInactive)
{
    RouteChild* first = NewChild();
    ASSERT_NE(nullptr, first);
    // Creation alone has already activated the child, so the list is not empty and back() is
    // valid.
    EXPECT_EQ(TRUE, first->m_wndView.activations.back());
    RouteChild* second = NewChild();
    ASSERT_NE(nullptr, second);
    // Creating the second child activates it, and the first child's view must hear that it lost
    // its place.
    EXPECT_EQ(FALSE, first->m_wndView.activations.back());
    EXPECT_EQ(TRUE, second->m_wndView.activations.back());
    first->MDIActivate();
    EXPECT_EQ(TRUE, first->m_wndView.activations.back());
    EXPECT_EQ(FALSE, second->m_wndView.activations.back());
}

TEST_F(MdiTest, SharedMenuOutlivesTheMainWindow)
{
    ASSERT_NE(nullptr, NewChild());
    ASSERT_EQ(childMenu_, main_->GetMenu());
    // The system destroys the menu that a window still has when it ends. The frame must therefore
    // let go of the shared menu before its window goes.
    main_->DestroyWindow();
    EXPECT_TRUE(IsMenu(childMenu_));
}

// A child frame that asks for an extended style of its own and records what its creation saw.
class StyledChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(StyledChild)
public:
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override
    {
        // The base fills in its own settings first and the extra bit is added to them. A refusal
        // by the base is passed on.
        if (!CMDIChildWnd::PreCreateWindow(cs))
            return FALSE;
        cs.dwExStyle |= WS_EX_ACCEPTFILES;
        return TRUE;
    }
    // A start value that is neither of the tested contexts. Without it the null case could not
    // tell "called with null" from "not called". It is only compared, never dereferenced.
    CCreateContext* contextSeen = reinterpret_cast<CCreateContext*>(1);
    DWORD exStyleAtCreation = 0;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        contextSeen = pContext;
        // Read while the window is still being created, which shows that the style was there from
        // the start and not added later.
        exStyleAtCreation = GetExStyle();
        return CMDIChildWnd::OnCreateClient(lpcs, pContext);
    }
};

IMPLEMENT_DYNCREATE(StyledChild, CMDIChildWnd)

TEST_F(MdiTest, ChildKeepsItsExtendedStyleAndGetsTheContextItWasCreatedWith)
{
    CCreateContext context;
    struct Case {
        CCreateContext* given;
        const char* name;
    } cases[] = {{&context, "a context"}, {nullptr, "no context"}};
    for (const Case& c : cases) {
        auto* child = new StyledChild;
        // LoadFrame is called directly because it takes a context, which NewChild has no parameter
        // for.
        ASSERT_TRUE(child->LoadFrame(129, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, main_, c.given)) << c.name;
        EXPECT_EQ(c.given, child->contextSeen) << c.name;
        EXPECT_TRUE(child->exStyleAtCreation & WS_EX_ACCEPTFILES) << c.name;
        // The MDI child style has to be present beside the class's own bit, so neither may replace
        // the other.
        EXPECT_TRUE(child->GetExStyle() & WS_EX_MDICHILD) << c.name;
        EXPECT_EQ(main_->m_hWndMDIClient, ::GetParent(child->m_hWnd)) << c.name;
        // The frame was made with new and deletes itself here, so there is no delete.
        child->DestroyWindow();
    }
}

// A monitor window as the program builds one: an MDI child frame of the child frames' own window
// class whose pane is an embedded rich-edit view.
class RichView : public CRichEditView {
public:
    ~RichView() override { g_route.ended.push_back("~RichView"); }
    int copies = 0;

protected:
    void OnEditCopy() { ++copies; }
    // The view is part of its frame: its final message deletes nothing.
    void OnNcDestroy() { g_route.ended.push_back("RichView::OnNcDestroy"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RichView, CRichEditView)
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

class RichChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(RichChild)
public:
    ~RichChild() override { g_route.ended.push_back("~RichChild"); }
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override
    {
        if (!CMDIChildWnd::PreCreateWindow(cs))
            return FALSE;
        cs.dwExStyle &= ~WS_EX_CLIENTEDGE;
        // Set after the base call, so that this window class replaces whatever the base chose.
        cs.lpszClass = AfxRegisterWndClass(0);
        return TRUE;
    }
    RichView m_wndView;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        return CMDIChildWnd::OnCreate(lpCreateStruct) == -1 ? -1 : CreatePane(m_wndView, this);
    }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(RichChild, CMDIChildWnd)

BEGIN_MESSAGE_MAP(RichChild, CMDIChildWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(MdiTest, RichViewOfTheActiveChildOffersCopyOnlyWhileItHoldsASelection)
{
    auto* child = NewChild<RichChild>();
    ASSERT_NE(nullptr, child);
    ASSERT_EQ(&child->m_wndView, child->GetActiveView());
    char className[96] = "";
    GetClassNameA(child->m_hWnd, className, sizeof className);
    // Registering with the same arguments gives the same class name again, so a second call
    // supplies the name to compare with.
    EXPECT_STREQ(AfxRegisterWndClass(0), className);

    CRichEditCtrl& control = child->m_wndView.GetRichEditCtrl();
    control.ReplaceSel("monitored text");
    // Equal ends place the caret without selecting anything.
    control.SetSel(3, 3);
    EXPECT_EQ(static_cast<UINT>(MF_GRAYED), UpdatedState(1, ID_EDIT_COPY)) << "no selection";
    // The return value is left unchecked. What counts is that the command did not reach
    // OnEditCopy.
    PreTranslateWithControl(child->m_wndView.m_hWnd, 'C');
    EXPECT_EQ(0, child->m_wndView.copies) << "Ctrl+C is not carried out while Copy is greyed";

    // Positions 0 to 9 cover the word "monitored".
    control.SetSel(0, 9);
    EXPECT_EQ(0u, UpdatedState(1, ID_EDIT_COPY));
    EXPECT_TRUE(PreTranslateWithControl(child->m_wndView.m_hWnd, 'C'));
    EXPECT_EQ(1, child->m_wndView.copies);

    // Closing deletes the frame and, with it, the view, which is never deleted on its own.
    child->SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, main_->MDIGetActive());
    EXPECT_EQ((std::vector<std::string>{"RichView::OnNcDestroy", "~RichChild", "~RichView"}),
              g_route.ended);
}

// A main frame whose creation fails: in its WM_CREATE, or before the system makes its window.
class FailingFrame : public CMDIFrameWnd {
public:
    // The pointer leads to a flag outside the frame, because the frame is already deleted when the
    // test looks at it.
    FailingFrame(bool* deleted, bool refuseWindow) : deleted_(deleted), refuseWindow_(refuseWindow) {}
    ~FailingFrame() override { *deleted_ = true; }
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override
    {
        // With refuseWindow set the base is not called and creation stops before any window
        // exists. Otherwise it goes on as far as OnCreate.
        return !refuseWindow_ && CMDIFrameWnd::PreCreateWindow(cs);
    }

protected:
    // By now the window exists, so returning -1 makes the system destroy it again, and it gets its
    // final messages.
    int OnCreate(LPCREATESTRUCT) { return -1; }
    DECLARE_MESSAGE_MAP()

private:
    bool* deleted_;
    bool refuseWindow_;
};

BEGIN_MESSAGE_MAP(FailingFrame, CMDIFrameWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(FrameCreationTest, FailedMainFrameDeletesItselfAndIsNoLongerTheMainWindow)
{
    for (bool refuseWindow : {false, true}) {
        SCOPED_TRACE(refuseWindow ? "refused before its window" : "failed in WM_CREATE");
        bool deleted = false;
        auto* frame = new FailingFrame(&deleted, refuseWindow);
        // Set before loading, as at start-up, so the failing frame has a pointer to clear. Left
        // alone it would point to a deleted object.
        theApp.m_pMainWnd = frame;
        EXPECT_FALSE(frame->LoadFrame(128));
        EXPECT_TRUE(deleted);
        // Start-up's failure path destroys the main window it still holds.
        EXPECT_EQ(nullptr, theApp.m_pMainWnd);
        MSG quit;
        // In the first pass a window was made and destroyed, so a quit message is expected. In the
        // second there was no window and there must be none. Removing the message also keeps the
        // first pass from spoiling the second.
        EXPECT_EQ(!refuseWindow, PeekMessageA(&quit, NULL, WM_QUIT, WM_QUIT, PM_REMOVE) != FALSE)
            << "only a window's final message ends the message loop";
    }
}

// A frame without MDI whose pane is a view.
class SdiFrame : public CFrameWnd {
public:
    RouteView m_wndView;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct)
    {
        // The same pattern as in the MDI children: the base first, and the pane only if it
        // succeeded.
        return CFrameWnd::OnCreate(lpCreateStruct) == -1 ? -1 : CreatePane(m_wndView, this);
    }
    BOOL OnRouted(UINT) { return Offer("frame"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SdiFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND_EX(kRouted, OnRouted)
END_MESSAGE_MAP()

TEST(SdiTest, CommandsGoToTheActiveViewThenTheFrameThenTheApplication)
{
    g_route = Route();
    auto* frame = new SdiFrame;
    ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW));
    // CreateNewChild does the initial update for the MDI children. A frame made with LoadFrame
    // gets it here, and the view is expected to be active afterwards.
    frame->InitialUpdateFrame(FALSE);
    ASSERT_EQ(&frame->m_wndView, frame->GetActiveView());
    struct Case {
        std::set<std::string> accepting;
        std::vector<std::string> offers;
    } cases[] = {
        {{"view", "frame", "app"}, {"view"}},
        {{"frame", "app"}, {"view", "frame"}},
        {{"app"}, {"view", "frame", "app"}},
    };
    for (const Case& c : cases) {
        g_route.offers.clear();
        g_route.accepting = c.accepting;
        frame->SendMessage(WM_COMMAND, kRouted);
        EXPECT_EQ(c.offers, g_route.offers) << "first taker: " << c.offers.back();
    }
    frame->DestroyWindow();
    // SdiFrame logs nothing itself. "~RouteView" is the proof that the frame was deleted, since
    // the view is its member.
    EXPECT_EQ((std::vector<std::string>{"RouteView::OnNcDestroy", "~RouteView"}), g_route.ended)
        << "the frame and its embedded view end together";
}

// ---- Layout

// A bar of fixed height at the top.
class TopBar : public CControlBar {
public:
    // Only the height counts for a bar at the top. The layout is expected to stretch the width of
    // 0 to the whole client area.
    CSize CalcFixedLayout(BOOL, BOOL) override { return CSize(0, 30); }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
};

// A strip that takes a band at the bottom of the layout itself, through WM_SIZEPARENT.
class BottomStrip : public CWnd {
protected:
    // The message carries the space still free. The strip first cuts its 20 pixels off the bottom,
    // so that later windows do not get them, and then moves into the gap. If the free space ends
    // at 360, it becomes 340 and the strip covers 340 to 360.
    LRESULT OnSizeParent(WPARAM, LPARAM lParam)
    {
        auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
        layout->rect.bottom -= 20;
        MoveWindow(layout->rect.left, layout->rect.bottom, layout->rect.right - layout->rect.left, 20);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BottomStrip, CWnd)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CRect ChildRect(const CWnd& parent, const CWnd& child)
{
    // GetWindowRect gives screen coordinates. The rectangle is then mapped as two points, its
    // corners, into the parent's client area, so that positions can be compared with the layout.
    CRect rect;
    child.GetWindowRect(&rect);
    ::MapWindowPoints(NULL, parent.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST(LayoutTest, BarsTakeTheirBandsAndThePaneGetsTheRest)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW));
    TopBar bar;
    bar.m_dwStyle = CBRS_TOP;
    BottomStrip strip;
    CWnd pane;
    ASSERT_TRUE(bar.Create(NULL, NULL, WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_TOOLBAR));
    ASSERT_TRUE(strip.Create(NULL, NULL, WS_VISIBLE, CRect(0, 0, 10, 10), frame, 42));
    ASSERT_TRUE(pane.Create(NULL, NULL, WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST));
    // The windows were made with a small placeholder size. The change of the frame's size runs the
    // layout that gives them their real places.
    frame->MoveWindow(0, 0, 500, 400);
    CRect client;
    frame->GetClientRect(&client);

    EXPECT_EQ(CRect(0, 0, client.right, 30), ChildRect(*frame, bar));
    EXPECT_EQ(CRect(0, client.bottom - 20, client.right, client.bottom), ChildRect(*frame, strip));
    // For a client height of 360 the bar has 0 to 30, the strip 340 to 360, and the pane the 310
    // pixels between them.
    EXPECT_EQ(CRect(0, 30, client.right, client.bottom - 20), ChildRect(*frame, pane));

    // "Toolbar" hides the bar and gives its band back; the menu item shows the bar's state.
    UINT before = 0, after = 0;
    HMENU view = GetSubMenu(frame->GetMenu(), 2);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 2);
    before = GetMenuState(view, ID_VIEW_TOOLBAR, MF_BYCOMMAND);
    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    // The item's state is refreshed only by a command update, so the message has to be sent again
    // after the bar was hidden.
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 2);
    after = GetMenuState(view, ID_VIEW_TOOLBAR, MF_BYCOMMAND);
    EXPECT_FALSE(bar.IsVisible());
    // The pane now starts at 0, while the strip keeps its band at the bottom.
    EXPECT_EQ(CRect(0, 0, client.right, client.bottom - 20), ChildRect(*frame, pane));
    EXPECT_EQ(static_cast<UINT>(MF_CHECKED), before & (MF_CHECKED | MF_GRAYED));
    // Neither checked nor greyed: the bar is hidden, but the command must stay available to show
    // it again.
    EXPECT_EQ(0u, after & (MF_CHECKED | MF_GRAYED));
    frame->DestroyWindow();
}

TEST(LayoutTest, TheStatusBarTakesTheBottomBandWithTheMessagePaneFirstAndTheIndicatorsAtItsEnd)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW));
    CStatusBar status;
    ASSERT_TRUE(status.Create(frame, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR));
    // The separator stands for the message pane. The other three ids also name the strings that
    // label their panes.
    const UINT panes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    ASSERT_TRUE(status.SetIndicators(panes, 4));
    frame->MoveWindow(0, 0, 500, 400);
    CRect client, bar;
    frame->GetClientRect(&client);
    bar = ChildRect(*frame, status);
    EXPECT_EQ(client.bottom, bar.bottom);
    // The bar's own top is used on both sides, because its height is not fixed here. The check is
    // for the full width and the bottom edge.
    EXPECT_EQ(CRect(0, bar.top, client.right, client.bottom), bar);
    EXPECT_GT(bar.Height(), 10);
    EXPECT_EQ(&status, frame->GetControlBar(AFX_IDW_STATUS_BAR));

    std::vector<std::string> texts;
    for (int i = 0; i < status.GetPaneCount(); ++i)
        texts.push_back(status.GetPaneText(i));
    EXPECT_EQ((std::vector<std::string>{"Ready", "CAP", "NUM", "SCRL"}), texts);
    // Left to right, without overlap, the last pane at the bar's end and the message pane at its start.
    EXPECT_LE(status.GetItemRect(0).left, 4);
    for (int i = 1; i < 4; ++i)
        EXPECT_LT(status.GetItemRect(i - 1).right, status.GetItemRect(i).left) << i;
    EXPECT_GE(status.GetItemRect(3).right, bar.Width() - 4);
    EXPECT_GT(status.GetItemRect(0).Width(), status.GetItemRect(1).Width()) << "the message pane stretches";

    status.SetMessageText("Loaded prompt.");
    EXPECT_EQ("Loaded prompt.", status.GetPaneText(0));
    // The second id has no string, so the call must fail as a whole and not leave a bar with half
    // of the new panes.
    const UINT missing[] = {ID_SEPARATOR, 4711};
    EXPECT_FALSE(status.SetIndicators(missing, 2)) << "an indicator without its string";
    EXPECT_EQ(4, status.GetPaneCount()) << "the panes stay";
    frame->DestroyWindow();
}

TEST(LayoutTest, BarCommandsReachABarThatFloatsInAWindowOfTheFrame)
{
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->LoadFrame(128, WS_OVERLAPPEDWINDOW));
    // A floating bar lives in a small top-level window that the frame owns.
    HWND floating = CreateWindowExA(WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP, 0, 0, 200, 40,
                                    frame->m_hWnd, NULL, NULL, NULL);
    ASSERT_NE(HWND(NULL), floating);
    TopBar bar;
    // The bar's parent is the floating window, so it is not among the frame's own child windows.
    ASSERT_TRUE(bar.Create(NULL, NULL, WS_VISIBLE, CRect(0, 0, 200, 30), CWnd::FromHandle(floating),
                           AFX_IDW_TOOLBAR));
    // The search must go on into the windows that the frame owns. An id that no bar has still
    // gives null.
    EXPECT_EQ(&bar, frame->GetControlBar(AFX_IDW_TOOLBAR));
    EXPECT_EQ(nullptr, frame->GetControlBar(AFX_IDW_STATUS_BAR));

    frame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
    EXPECT_FALSE(bar.IsVisible());
    HMENU view = GetSubMenu(frame->GetMenu(), 2);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(view), 2);
    EXPECT_EQ(0u, GetMenuState(view, ID_VIEW_TOOLBAR, MF_BYCOMMAND) & (MF_CHECKED | MF_GRAYED))
        << "the item stays enabled and shows the floating bar hidden";
    // Destroying an owner destroys the windows it owns, so the floating window and the bar's
    // window end here, before the local bar object does.
    frame->DestroyWindow();
}

}  // namespace
