// Windows with message maps against real windows: dispatch through chained maps, the handle map,
// subclassing of system controls, reflection of notifications to the control's own object, and
// the final message of a window made on the heap.
#include "framework/Gdi.h"
#include "framework/Wnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sends real messages to real windows and checks which handler ran, with what arguments and with
// what result. Handlers note their calls in public members, so a test clears the record, sends,
// and compares the record with what it expects. SendMessage returns only after the handler has
// run, so no message loop is needed. Windows made through CreateEx have an object in the handle
// map; those made by the plain API have none until they are subclassed. The reflection tests share
// a fixture with one button of each kind under one parent.
const UINT kPing = WM_APP + 1;
const UINT kOnlyBase = WM_APP + 2;
// No map here has an entry for this one, so it falls through to the default procedure, which
// answers 0.
const UINT kUnmapped = WM_APP + 3;

class BaseWindow : public CWnd {
public:
    // Handlers append in the order they run, so comparing the whole vector catches an extra call
    // as well as a missing one.
    std::vector<std::string> calls;

protected:
    // The size that arrives is the client area's, so the test compares it with GetClientRect and
    // not with the size it asked for.
    void OnSize(UINT, int cx, int cy)
    {
        calls.push_back("base size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    // The comma records the call and then yields 1. The derived handler yields 2, so the result
    // alone tells which of the two answered.
    LRESULT OnPing(WPARAM, LPARAM) { return calls.push_back("base ping"), 1; }
    // Doubling the argument shows that wParam arrives and the result travels back: 21 gives 42.
    LRESULT OnOnlyBase(WPARAM wParam, LPARAM) { return calls.push_back("only base"), wParam * 2; }
    DECLARE_MESSAGE_MAP()
};

// The second name links this map to the base class's map, where the search goes on when no entry
// here matches.
BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
    ON_WM_SIZE()
    ON_MESSAGE(kPing, OnPing)
    ON_MESSAGE(kOnlyBase, OnOnlyBase)
END_MESSAGE_MAP()

class DerivedWindow : public BaseWindow {
public:
    // An overlapped window gets a caption even when its style does not ask for one, so its client
    // area is smaller than the given rectangle.
    BOOL Make() { return CreateEx(0, NULL, "derived", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0); }

protected:
    // Runs inside CreateEx, before Make returns. The base's result is handed on because -1 from
    // WM_CREATE would make the creation fail.
    int OnCreate(LPCREATESTRUCT cs)
    {
        calls.push_back(std::string("create ") + cs->lpszName);
        return CWnd::OnCreate(cs);
    }
    LRESULT OnPing(WPARAM, LPARAM) { return calls.push_back("derived ping"), 2; }
    // Records first, then lets the base class do its own part of the destruction.
    void OnDestroy()
    {
        calls.push_back("destroy");
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

// kPing stands in both maps and this one is searched first, so it hides the base entry. WM_SIZE
// and kOnlyBase are missing here and are found in BaseWindow's map.
BEGIN_MESSAGE_MAP(DerivedWindow, BaseWindow)
    ON_WM_CREATE()
    ON_MESSAGE(kPing, OnPing)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

TEST(MessageMapTest, DerivedEntriesWinAndBaseEntriesStillAnswer)
{
    DerivedWindow window;
    ASSERT_TRUE(window.Make());
    // The permanent map must give back this very object, not a wrapper made for the handle.
    ASSERT_EQ(&window, CWnd::FromHandlePermanent(window.m_hWnd));
    ASSERT_FALSE(window.calls.empty());
    // Only the first call is checked, because creation may send further recorded messages such as
    // WM_SIZE.
    EXPECT_EQ("create derived", window.calls.front()) << "WM_CREATE reaches the object's map";

    // Drops what creation recorded, so that the list expected below is exact.
    window.calls.clear();
    EXPECT_EQ(2, window.SendMessage(kPing));
    EXPECT_EQ(42, window.SendMessage(kOnlyBase, 21));
    EXPECT_EQ(0, window.SendMessage(kUnmapped));
    // The default handling of the position change sends WM_SIZE during this call, so the size is
    // recorded by the time it returns.
    window.MoveWindow(0, 0, 300, 150);
    RECT client;
    window.GetClientRect(&client);
    std::vector<std::string> expected = {"derived ping", "only base",
                                         "base size " + std::to_string(client.right) + "x" +
                                             std::to_string(client.bottom)};
    EXPECT_EQ(expected, window.calls);

    // Kept because m_hWnd is NULL after the destruction, while the last check needs the old value
    // to look up.
    HWND hWnd = window.m_hWnd;
    window.calls.clear();
    window.DestroyWindow();
    EXPECT_EQ(std::vector<std::string>{"destroy"}, window.calls);
    EXPECT_EQ(NULL, window.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

// A system control without an object of its own, counting the pings it is sent.
int g_plainPings = 0;
// The control's former procedure, filled in when CountPings is installed; CountPings cannot pass a
// message on without it.
WNDPROC g_plainProcedure = nullptr;
// Passes each message on, pings included, so the control goes on working as a Static while it is
// counted.
LRESULT CALLBACK CountPings(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kPing)
        ++g_plainPings;
    return CallWindowProcA(g_plainProcedure, hWnd, message, wParam, lParam);
}

// The tree is parent, child, and below child both grandchild and the plain control. The popup
// belongs to parent but lies outside that tree.
TEST(MessageMapTest, DescendantsGetTheMessageAndWithOnlyPermOnlyThoseWithAnObject)
{
    BaseWindow parent, child, grandchild, outside;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    ASSERT_TRUE(child.CreateEx(0, NULL, "child", WS_CHILD, CRect(0, 0, 100, 50), &parent, 1));
    ASSERT_TRUE(grandchild.CreateEx(0, NULL, "grandchild", WS_CHILD, CRect(0, 0, 50, 20), &child, 2));
    // With WS_POPUP the window given here becomes the owner and not the parent, so a walk through
    // child windows does not meet this one.
    ASSERT_TRUE(outside.CreateEx(0, NULL, "outside", WS_POPUP, CRect(0, 0, 50, 20), &parent, 0));
    // Made by the plain API, so the handle map has no object for it. It sits beside grandchild,
    // two levels down, which also tests the descent past the first level.
    const HWND plain = CreateWindowExA(0, "Static", "plain", WS_CHILD, 0, 0, 20, 20, child.m_hWnd, NULL, NULL, NULL);
    ASSERT_NE(HWND(NULL), plain);
    // Installs the counter and keeps the procedure it replaces in one step.
    g_plainProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(plain, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountPings)));
    const std::vector<std::string> pinged = {"base ping"};

    // The first pass reaches the plain control and counts one ping, the second leaves it out and
    // counts none. The windows with objects get one ping in both.
    for (BOOL onlyPerm : {FALSE, TRUE}) {
        SCOPED_TRACE(onlyPerm ? "only windows with an object" : "every window");
        for (BaseWindow* window : {&parent, &child, &grandchild, &outside})
            window->calls.clear();
        // Reset for each pass, or the count of the first would still stand in the second.
        g_plainPings = 0;
        parent.SendMessageToDescendants(kPing, 0, 0, onlyPerm);
        EXPECT_TRUE(parent.calls.empty()) << "not the window itself";
        EXPECT_EQ(pinged, child.calls);
        EXPECT_EQ(pinged, grandchild.calls);
        EXPECT_TRUE(outside.calls.empty()) << "an owned window is no descendant";
        EXPECT_EQ(onlyPerm ? 0 : 1, g_plainPings);
    }
    DestroyWindow(plain);
    outside.DestroyWindow();
    // Destroying the parent takes child and grandchild with it, so they need no call of their own.
    parent.DestroyWindow();
}

// A window with an entry for each standard message whose handler unpacks its arguments.
class EntryWindow : public CWnd {
public:
    BOOL Make() { return CreateEx(0, NULL, "entries", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0); }
    // What the latest handler noted. It is emptied before each message, so a handler that did not
    // run shows as an empty string.
    std::string last;

protected:
    // Compares pointers, so "self" appears only when the entry turned the handle into this very
    // object; a wrapper for the same window would give "other".
    std::string Who(CWnd* pWnd) const { return pWnd == this ? "self" : pWnd ? "other" : "none"; }
    // The coordinates are printed signed: a point packed as -5,-6 must not come out as
    // 65531,65530.
    void Mouse(const char* name, UINT flags, CPoint point)
    {
        last = std::string(name) + " " + std::to_string(flags) + " " + std::to_string(point.x) + "," +
               std::to_string(point.y);
    }
    void OnPaint() { last = "paint"; }
    // The condition picks the text, the assignment stores it, and the comma then yields 7, a value
    // that shows the handler's own result was returned.
    BOOL OnEraseBkgnd(CDC* pDC) { return last = pDC && pDC->m_hDC ? "erase with dc" : "erase", 7; }
    void OnShowWindow(BOOL bShow, UINT nStatus) { last = "show " + std::to_string(bShow) + " " + std::to_string(nStatus); }
    void OnTimer(UINT_PTR nIDEvent) { last = "timer " + std::to_string(nIDEvent); }
    void OnMouseMove(UINT nFlags, CPoint point) { Mouse("move", nFlags, point); }
    void OnMouseLeave() { last = "leave"; }
    void OnRButtonDown(UINT nFlags, CPoint point) { Mouse("rdown", nFlags, point); }
    void OnRButtonUp(UINT nFlags, CPoint point) { Mouse("rup", nFlags, point); }
    void OnRButtonDblClk(UINT nFlags, CPoint point) { Mouse("rdbl", nFlags, point); }
    void OnNcLButtonDown(UINT nHitTest, CPoint point) { Mouse("ncldown", nHitTest, point); }
    void OnCaptureChanged(CWnd* pWnd) { last = "capture " + Who(pWnd); }
    void OnCancelMode() { last = "cancel mode"; }
    void OnKillFocus(CWnd* pNewWnd) { last = "killfocus " + Who(pNewWnd); }
    // Returns 5 rather than TRUE, so the test sees whether the handler's value comes back
    // unchanged.
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        return last = "cursor " + Who(pWnd) + " " + std::to_string(nHitTest) + " " + std::to_string(message), 5;
    }
    int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message)
    {
        last = "activate " + Who(pDesktopWnd) + " " + std::to_string(nHitTest) + " " + std::to_string(message);
        return MA_NOACTIVATE;
    }
    // The repeat count is the low word of lParam and the flags the high word, so MAKELPARAM(3,
    // 0x1E) arrives as 3 and 30.
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        last = "key " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " + std::to_string(nFlags);
    }
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        last = "char " + std::to_string(nChar) + " " + std::to_string(nRepCnt) + " " + std::to_string(nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(EntryWindow, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
    ON_WM_TIMER()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_CAPTURECHANGED()
    ON_WM_CANCELMODE()
    ON_WM_KILLFOCUS()
    ON_WM_SETCURSOR()
    ON_WM_MOUSEACTIVATE()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
END_MESSAGE_MAP()

TEST(MessageMapTest, EachStandardEntryHandsItsHandlerTheMessagesArguments)
{
    EntryWindow window;
    ASSERT_TRUE(window.Make());
    // WM_ERASEBKGND carries a device context in wParam, and the entry must wrap it in a CDC, so
    // that row needs a real one.
    HDC dc = ::GetDC(window.m_hWnd);
    // The window's own handle serves as the window argument of several rows, where the handler
    // should get the object and note "self".
    auto self = reinterpret_cast<WPARAM>(window.m_hWnd);
    // The handled text is both the expected note and the label of a failure. In the WM_SETCURSOR
    // row the low word HTCLIENT gives 1 and the high word WM_MOUSEMOVE gives 512, hence "cursor
    // self 1 512".
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* handled;
        LRESULT result;
    } cases[] = {
        {WM_PAINT, 0, 0, "paint", 0},
        {WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, "erase with dc", 7},
        {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, "show 1 3", 0},
        {WM_TIMER, 77, 0, "timer 77", 0},
        {WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(12, 34), "move 1 12,34", 0},
        {WM_MOUSEMOVE, 0, MAKELPARAM(-5, -6), "move 0 -5,-6", 0},
        {WM_MOUSELEAVE, 0, 0, "leave", 0},
        {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 2), "rdown 2 1,2", 0},
        {WM_RBUTTONUP, 0, MAKELPARAM(3, 4), "rup 0 3,4", 0},
        {WM_RBUTTONDBLCLK, MK_RBUTTON, MAKELPARAM(5, 6), "rdbl 2 5,6", 0},
        {WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(300, 400), "ncldown 2 300,400", 0},
        {WM_CAPTURECHANGED, 0, static_cast<LPARAM>(self), "capture self", 0},
        {WM_CANCELMODE, 0, 0, "cancel mode", 0},
        {WM_KILLFOCUS, 0, 0, "killfocus none", 0},
        {WM_SETCURSOR, self, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "cursor self 1 512", 5},
        {WM_MOUSEACTIVATE, self, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN), "activate self 1 513", MA_NOACTIVATE},
        {WM_KEYDOWN, 'A', MAKELPARAM(3, 0x1E), "key 65 3 30", 0},
        {WM_CHAR, 'a', MAKELPARAM(1, 0x1E), "char 97 1 30", 0},
    };
    for (const Case& c : cases) {
        // Without this a message that reached no handler could pass on the note of the row before,
        // as two rows may expect much the same.
        window.last.clear();
        EXPECT_EQ(c.result, window.SendMessage(c.message, c.wParam, c.lParam)) << c.handled;
        EXPECT_EQ(c.handled, window.last);
    }
    ::ReleaseDC(window.m_hWnd, dc);
    window.DestroyWindow();
}

TEST(MessageMapTest, DefaultRunsTheSystemHandlingOfTheCurrentMessage)
{
    DerivedWindow window;
    ASSERT_TRUE(window.Make());
    // WM_SETTEXT has no entry: the default procedure stores the text.
    window.SetWindowText("renamed");
    // Starts empty, so a read that stores nothing cannot pass.
    char text[32] = "";
    window.GetWindowText(text, sizeof text);
    EXPECT_STREQ("renamed", text);
}

TEST(MessageMapTest, FromHandleMakesTemporaryObjectsForForeignWindows)
{
    HWND foreign = CreateWindowExA(0, "STATIC", "plain", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_NE(HWND(NULL), foreign);
    // Asking the permanent map creates nothing, so a window made by the plain API is not found.
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(foreign));
    CWnd* temporary = CWnd::FromHandle(foreign);
    ASSERT_NE(nullptr, temporary);
    EXPECT_EQ(foreign, temporary->m_hWnd);
    // A second lookup must find the temporary object already made and not make another.
    EXPECT_EQ(temporary, CWnd::FromHandle(foreign));
    // Deletes the object behind the pointer above, which must not be used from here on; only the
    // handle stays valid.
    fw::DeleteTemporaryWindows();
    EXPECT_TRUE(IsWindow(foreign)) << "a temporary object never destroys its window";
    // The test made this window by the plain API, so it has to destroy it as well.
    DestroyWindow(foreign);
    EXPECT_EQ(nullptr, CWnd::FromHandle(NULL));
}

// A push button whose object takes its own click and custom notifications by reflection.
class ReflectingButton : public CWnd {
public:
    int clicks = 0;
    int notifies = 0;
    int drawn = 0;

protected:
    void OnClicked() { ++clicks; }
    // Derives the answer from the sender's id, so 101 gives 1101, which cannot be mistaken for the
    // parent's 7.
    void OnCustom(NMHDR* header, LRESULT* result)
    {
        ++notifies;
        *result = static_cast<LRESULT>(header->idFrom) + 1000;
    }
    // WM_DRAWITEM is taken here, and TRUE reports it as handled. The other reflected messages must
    // go on to CWnd, or its handling of them would be lost.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message != WM_DRAWITEM)
            return CWnd::OnChildNotify(message, wParam, lParam, pResult);
        ++drawn;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

// Notification codes are unsigned, so -900 is stored as 4294966396. The maps and the header use
// this one constant and therefore agree.
const UINT kCustomNotify = static_cast<UINT>(-900);

BEGIN_MESSAGE_MAP(ReflectingButton, CWnd)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_NOTIFY_REFLECT(kCustomNotify, OnCustom)
END_MESSAGE_MAP()

class ParentWindow : public CWnd {
public:
    int clicks = 0;
    int notifies = 0;

protected:
    void OnButton() { ++clicks; }
    // Answers with a fixed 7, so the result of the message tells that the parent handled it.
    void OnCustom(NMHDR*, LRESULT* result)
    {
        ++notifies;
        *result = 7;
    }
    DECLARE_MESSAGE_MAP()
};

// Both ids are mapped, so a notification of button 101 that got past its object would be counted
// here. A count of 1 thus proves that it stopped there.
BEGIN_MESSAGE_MAP(ParentWindow, CWnd)
    ON_COMMAND(101, OnButton)
    ON_COMMAND(102, OnButton)
    ON_NOTIFY(kCustomNotify, 101, OnCustom)
    ON_NOTIFY(kCustomNotify, 102, OnCustom)
END_MESSAGE_MAP()

class ReflectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here also skips the test body, so the tests can rely on all three
        // windows.
        ASSERT_TRUE(parent_.CreateEx(0, NULL, "parent", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
        // Button 101 is subclassed by its object; button 102 has none.
        ASSERT_TRUE(reflecting_.CreateEx(0, "BUTTON", "mine", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                                         CRect(0, 0, 80, 20), &parent_, 101));
        // For a child window the menu argument carries the control's id, here 102.
        plain_ = CreateWindowExA(0, "BUTTON", "plain", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 30,
                                 80, 20, parent_.m_hWnd, reinterpret_cast<HMENU>(102), NULL, NULL);
        ASSERT_NE(HWND(NULL), plain_);
    }
    // Destroys both buttons along with the parent, while the fixture's objects still exist.
    void TearDown() override { parent_.DestroyWindow(); }

    // The header can live on the stack because SendMessage returns only once it has been handled.
    // The return value is what the handler wrote to its result.
    LRESULT Notify(HWND from, UINT id)
    {
        NMHDR header = {from, id, kCustomNotify};
        return parent_.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
    }

    ParentWindow parent_;
    ReflectingButton reflecting_;
    HWND plain_ = NULL;
};

TEST_F(ReflectionTest, ControlNotificationsGoToTheControlsObjectFirst)
{
    // BM_CLICK makes the button send its parent a WM_COMMAND with BN_CLICKED, and the parent's
    // side hands that back to the button's object.
    reflecting_.SendMessage(BM_CLICK);
    SendMessageA(plain_, BM_CLICK, 0, 0);
    EXPECT_EQ(1, reflecting_.clicks);
    EXPECT_EQ(1, parent_.clicks) << "only the plain button's click reaches the parent";
}

TEST_F(ReflectionTest, NotificationsGoToTheControlsObjectFirst)
{
    // The control's object answers 101 + 1000, and the parent's handler must stay out of it.
    EXPECT_EQ(1101, Notify(reflecting_.m_hWnd, 101));
    EXPECT_EQ(7, Notify(plain_, 102));
    EXPECT_EQ(1, reflecting_.notifies);
    EXPECT_EQ(1, parent_.notifies);
}

TEST_F(ReflectionTest, DrawItemIsReflectedByTheParentsDefaultHandling)
{
    // Built by hand, since a plain push button does not ask its parent to draw it. No device
    // context is needed, as the button merely counts the call.
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = 101;
    item.hwndItem = reflecting_.m_hWnd;
    parent_.SendMessage(WM_DRAWITEM, 101, reinterpret_cast<LPARAM>(&item));
    EXPECT_EQ(1, reflecting_.drawn);
}

TEST(SubclassTest, SubclassedControlKeepsItsOwnBehaviour)
{
    ParentWindow parent;
    ASSERT_TRUE(parent.CreateEx(0, NULL, "parent", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    // An automatic check box changes its own state on a click, which makes the work of the
    // system's procedure visible.
    HWND check = CreateWindowExA(0, "BUTTON", "check", WS_CHILD | BS_AUTOCHECKBOX, 0, 0, 80, 20,
                                 parent.m_hWnd, reinterpret_cast<HMENU>(101), NULL, NULL);
    ReflectingButton button;
    ASSERT_TRUE(button.SubclassDlgItem(101, &parent));
    EXPECT_EQ(&button, CWnd::FromHandlePermanent(check));
    // A failed lookup must leave the button attached to the check box, as the click below relies
    // on it.
    EXPECT_FALSE(button.SubclassDlgItem(999, &parent)) << "no such control";

    button.SendMessage(BM_CLICK);
    EXPECT_EQ(1, button.clicks);
    EXPECT_EQ(BST_CHECKED, button.SendMessage(BM_GETCHECK)) << "the button's own procedure still runs";

    // Gives back the handle and detaches the object. The next click then finds no object to
    // reflect to and reaches the parent, whose count goes from 0 to 1.
    EXPECT_EQ(check, button.UnsubclassWindow());
    SendMessageA(check, BM_CLICK, 0, 0);
    EXPECT_EQ(1, button.clicks);
    EXPECT_EQ(1, parent.clicks);
    parent.DestroyWindow();
}

// A window made on the heap that deletes itself when its window is gone.
class SelfDeleting : public CWnd {
public:
    // The flag must outlive the object, since the destructor writes to it.
    explicit SelfDeleting(bool* deleted) : deleted_(deleted) {}
    ~SelfDeleting() override { *deleted_ = true; }

protected:
    // Nothing may touch the object after this, and it must have been made with new.
    void PostNcDestroy() override { delete this; }

private:
    bool* deleted_;
};

TEST(MessageMapTest, HeapWindowDeletesItselfAtItsFinalMessage)
{
    bool deleted = false;
    auto* window = new SelfDeleting(&deleted);
    ASSERT_TRUE(window->CreateEx(0, NULL, "heap", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // Copied now, because the object is gone once the window is destroyed and cannot be asked for
    // its handle.
    HWND hWnd = window->m_hWnd;
    DestroyWindow(hWnd);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hWnd));
}

}  // namespace

namespace {

// Comparing two LPCSTR with EXPECT_EQ compares addresses, so equal arguments must give back the
// same stored name. EXPECT_STRNE compares the text, so another cursor must give another name.
TEST(WindowClassTest, SameArgumentsGiveTheSameRegisteredClass)
{
    LPCSTR plain = AfxRegisterWndClass(0);
    EXPECT_EQ(plain, AfxRegisterWndClass(0, NULL, NULL, NULL));
    LPCSTR withCursor = AfxRegisterWndClass(0, LoadCursor(NULL, IDC_ARROW));
    EXPECT_STRNE(plain, withCursor);
    WNDCLASSA wc = {};
    // Looks the class up under the program's module. The checks after it show that arguments left
    // out stay zero and get no default cursor, brush or icon.
    ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(NULL), plain, &wc));
    EXPECT_EQ(0u, wc.style);
    EXPECT_EQ(HCURSOR(NULL), wc.hCursor);
    EXPECT_EQ(HBRUSH(NULL), wc.hbrBackground);
    EXPECT_EQ(HICON(NULL), wc.hIcon);
}

}  // namespace
