// The window base class against real windows: creation and its hooks, the dispatch table and its
// result rules, attaching and subclassing, the menu-state walk, forwarding and reflection, and the
// end of the window.
#include "vorn/VornWnd.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char kClassName[] = "VornWndTestClass";
const char kSinkClassName[] = "VornWndTestSink";

std::string Words(std::initializer_list<long long> values, const char* name)
{
    std::ostringstream out;
    out << name;
    for (long long value : values)
        out << ' ' << value;
    return out.str();
}

// The low and high 16 bits of the lParam copy that pointer handlers receive, in memory order.
std::string PointWords(const char* name, LPARAM* copy)
{
    const short* halves = reinterpret_cast<const short*>(copy);
    return Words({halves[0], halves[1]}, name);
}

// A window object that records each handler call and answers with the result it was told.
class Recorder : public VornWnd {
public:
    std::vector<std::string> calls;
    std::vector<UINT> seen;       // every message that reached WindowProc
    std::vector<UINT> defaulted;  // every message that reached DefWindowProc
    std::map<std::string, LRESULT> results;
    LRESULT defaultResult = 0;  // what a handler answers when results holds nothing for it
    int createResult = 1;
    int createdResult = 1;
    int preDispatchResult = 0;
    std::function<int(CREATESTRUCTA*)> preCreate;
    std::map<UINT, int> commandStates;  // command id -> MF_ flags it reports
    int* deletions = nullptr;
    HWND hwndAtCreate = 0;
    void* createParams = nullptr;

    ~Recorder() override
    {
        if (deletions)
            ++*deletions;
    }

    LRESULT Take(const std::string& call, const char* name)
    {
        calls.push_back(call);
        auto found = results.find(name);
        return found == results.end() ? defaultResult : found->second;
    }

    LRESULT WindowProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        seen.push_back(message);
        return VornWnd::WindowProc(w, message, wParam, lParam);
    }
    LRESULT DefWindowProc(HWND w, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        defaulted.push_back(message);
        return VornWnd::DefWindowProc(w, message, wParam, lParam);
    }
    int PreDispatch(UINT, WPARAM, LPARAM) override { return preDispatchResult; }
    int PreCreateWindow(CREATESTRUCTA* create) override
    {
        return preCreate ? preCreate(create) : VornWnd::PreCreateWindow(create);
    }
    int OnCreate(CREATESTRUCTA* create) override
    {
        hwndAtCreate = hwnd;
        createParams = create->lpCreateParams;
        return createResult;
    }
    int OnCreated() override { return createdResult; }
    int QueryCommandState(HMENU, UINT id, UINT* flags) override
    {
        auto found = commandStates.find(id);
        if (found == commandStates.end())
            return 0;
        *flags = found->second;
        return 1;
    }

    LRESULT OnMove(LPARAM* l) override { return Take(PointWords("OnMove", l), "OnMove"); }
    LRESULT OnSize(WPARAM kind, LPARAM* l) override
    {
        return Take(Words({static_cast<long long>(kind)}, PointWords("OnSize", l).c_str()), "OnSize");
    }
    LRESULT OnSizing(WPARAM edge, LPARAM* l) override
    {
        const RECT* drag = reinterpret_cast<const RECT*>(*l);
        return Take(Words({static_cast<long long>(edge), drag->left, drag->bottom}, "OnSizing"),
                    "OnSizing");
    }
    LRESULT OnLButtonDown(WPARAM keys, LPARAM* l) override
    {
        return Take(Words({static_cast<long long>(keys)}, PointWords("OnLButtonDown", l).c_str()),
                    "OnLButtonDown");
    }
    LRESULT OnContextMenu(WPARAM, LPARAM* l) override
    {
        return Take(PointWords("OnContextMenu", l), "OnContextMenu");
    }
    LRESULT OnActivate(UINT state, UINT minimized, LPARAM other) override
    {
        return Take(Words({state, minimized, static_cast<long long>(other)}, "OnActivate"),
                    "OnActivate");
    }
    LRESULT OnSetCursor(WPARAM window, UINT hitTest, UINT mouseMessage) override
    {
        return Take(Words({static_cast<long long>(window), hitTest, mouseMessage}, "OnSetCursor"),
                    "OnSetCursor");
    }
    LRESULT OnHScroll(UINT code, UINT position, LPARAM bar) override
    {
        return Take(Words({code, position, static_cast<long long>(bar)}, "OnHScroll"), "OnHScroll");
    }
    LRESULT OnVScroll(UINT code, UINT position, LPARAM bar) override
    {
        return Take(Words({code, position, static_cast<long long>(bar)}, "OnVScroll"), "OnVScroll");
    }
    LRESULT OnMenuSelect(UINT item) override { return Take(Words({item}, "OnMenuSelect"), "OnMenuSelect"); }
    LRESULT OnCommand(UINT id, LPARAM control) override
    {
        return Take(Words({id, static_cast<long long>(control)}, "OnCommand"), "OnCommand");
    }
    LRESULT OnCommandNotify(UINT code, UINT id, HWND control) override
    {
        Take(Words({code, id, reinterpret_cast<long long>(control)}, "OnCommandNotify"),
             "OnCommandNotify");
        return VornWnd::OnCommandNotify(code, id, control);
    }
    LRESULT OnTimer(UINT_PTR id) override
    {
        return Take(Words({static_cast<long long>(id)}, "OnTimer"), "OnTimer");
    }
    LRESULT OnKeyDown(WPARAM key, LPARAM flags) override
    {
        return Take(Words({static_cast<long long>(key), static_cast<long long>(flags)}, "OnKeyDown"),
                    "OnKeyDown");
    }
    LRESULT OnSetText(LPARAM text) override
    {
        return Take(std::string("OnSetText ") + reinterpret_cast<const char*>(text), "OnSetText");
    }
    LRESULT OnDestroy() override
    {
        calls.push_back("OnDestroy");
        auto found = results.find("OnDestroy");
        return found == results.end() ? VornWnd::OnDestroy() : found->second;
    }
    LRESULT OnNotifyReflect(WPARAM, NMHDR* header) override
    {
        return Take(Words({static_cast<long long>(header->code)}, "OnNotifyReflect"),
                    "OnNotifyReflect");
    }
    LRESULT OnCtlColorStatic(HDC dc, HWND control) override
    {
        auto found = results.find("OnCtlColorStatic");
        if (found == results.end())
            return VornWnd::OnCtlColorStatic(dc, control);
        calls.push_back("OnCtlColorStatic");
        return found->second;
    }
};

// A recorder of the handlers that Recorder leaves to the class, for the whole dispatch table.
class EveryHandler : public Recorder {
public:
    LRESULT Record(const char* name, std::initializer_list<long long> values)
    {
        return Take(Words(values, name), name);
    }
    // A handler given a word and the address of the lParam copy.
    LRESULT RecordPoint(const char* name, WPARAM wParam, LPARAM* l)
    {
        return Take(Words({static_cast<long long>(wParam)}, PointWords(name, l).c_str()), name);
    }

    LRESULT OnSetFocus(WPARAM previous) override
    {
        return Record("OnSetFocus", {static_cast<long long>(previous)});
    }
    LRESULT OnKillFocus(WPARAM next) override
    {
        return Record("OnKillFocus", {static_cast<long long>(next)});
    }
    LRESULT OnPaint() override { return Record("OnPaint", {}); }
    LRESULT OnClose() override { return Record("OnClose", {}); }
    LRESULT OnNcPaint() override { return Record("OnNcPaint", {}); }
    LRESULT OnEraseBkgnd(WPARAM dc) override
    {
        return Record("OnEraseBkgnd", {static_cast<long long>(dc)});
    }
    LRESULT OnShowWindow(WPARAM shown, LPARAM status) override
    {
        return Record("OnShowWindow", {static_cast<long long>(shown), status});
    }
    LRESULT OnChar(WPARAM code, LPARAM flags) override
    {
        return Record("OnChar", {static_cast<long long>(code), flags});
    }
    LRESULT OnSysKeyDown(WPARAM key, LPARAM flags) override
    {
        return Record("OnSysKeyDown", {static_cast<long long>(key), flags});
    }
    LRESULT OnCtlColorDlg(WPARAM dc, LPARAM dialog) override
    {
        return Record("OnCtlColorDlg", {static_cast<long long>(dc), dialog});
    }
    LRESULT OnDrawItem(WPARAM controlId, DRAWITEMSTRUCT* item) override
    {
        return Record("OnDrawItem", {static_cast<long long>(controlId),
                                     static_cast<long long>(item->CtlID)});
    }
    LRESULT OnNotify(WPARAM wParam, NMHDR* header) override
    {
        return Record("OnNotify", {static_cast<long long>(wParam),
                                   static_cast<long long>(header->code)});
    }
    LRESULT OnSysCommand(WPARAM command, LPARAM* l) override
    {
        return RecordPoint("OnSysCommand", command, l);
    }
    LRESULT OnNcMouseMove(WPARAM hitTest, LPARAM* l) override
    {
        return RecordPoint("OnNcMouseMove", hitTest, l);
    }
    LRESULT OnNcLButtonDown(WPARAM hitTest, LPARAM* l) override
    {
        return RecordPoint("OnNcLButtonDown", hitTest, l);
    }
    LRESULT OnMouseMove(WPARAM keys, LPARAM* l) override { return RecordPoint("OnMouseMove", keys, l); }
    LRESULT OnLButtonUp(WPARAM keys, LPARAM* l) override { return RecordPoint("OnLButtonUp", keys, l); }
    LRESULT OnLButtonDblClk(WPARAM keys, LPARAM* l) override
    {
        return RecordPoint("OnLButtonDblClk", keys, l);
    }
    LRESULT OnRButtonDown(WPARAM keys, LPARAM* l) override
    {
        return RecordPoint("OnRButtonDown", keys, l);
    }
    LRESULT OnRButtonUp(WPARAM keys, LPARAM* l) override { return RecordPoint("OnRButtonUp", keys, l); }
};

// A child whose drawing answers as told or throws.
class DrawingChild : public VornWnd {
public:
    LRESULT answer = 0;
    bool throws = false;
    int draws = 0;
    LRESULT OnDrawItem(WPARAM, DRAWITEMSTRUCT*) override
    {
        ++draws;
        if (throws)
            throw std::runtime_error("drawing failed");
        return answer;
    }
};

// A test's window object destroys its window before it goes, as the class requires.
template <class Base>
class Owned : public Base {
public:
    ~Owned() override
    {
        if (this->hwnd && IsWindow(this->hwnd))
            DestroyWindow(this->hwnd);
    }
};

// Plain windows that receive forwarded messages and remember them.
struct SinkMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
std::vector<SinkMessage> sinkMessages;
LRESULT sinkAnswer = 0;

LRESULT CALLBACK SinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_NOTIFY || message == WM_DRAWITEM) {
        sinkMessages.push_back({window, message, wParam, lParam});
        return sinkAnswer;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class VornWndTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        WNDCLASSEXA wc = {};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = VornWnd::StaticWndProc;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
        wc.lpszClassName = kClassName;
        RegisterClassExA(&wc);
        wc.lpfnWndProc = SinkProc;
        wc.lpszClassName = kSinkClassName;
        RegisterClassExA(&wc);
        // The windows under test are children of a hidden host: hiding a shown top-level window
        // costs seconds on a display without a window manager.
        host = CreateWindowExA(0, kSinkClassName, "host", WS_POPUP, 0, 0, 400, 300, NULL, NULL,
                               GetModuleHandleA(NULL), NULL);
    }

    static void TearDownTestSuite() { DestroyWindow(host); }

    void SetUp() override
    {
        sinkMessages.clear();
        sinkAnswer = 0;
    }

    void TearDown() override
    {
        for (HWND window : windows_) {
            if (IsWindow(window))
                DestroyWindow(window);
        }
    }

    static int CreateTop(VornWnd& object, HWND parentWindow = host)
    {
        return object.Create(parentWindow, GetModuleHandleA(NULL), kClassName, "vorn", NULL,
                             WS_CHILD, 0, 10, 20, 200, 100);
    }

    static void CreateChild(VornWnd& object, HWND parentWindow, int id)
    {
        object.Create(parentWindow, GetModuleHandleA(NULL), kClassName, "child",
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), WS_CHILD, 0, 0, 0, 20, 20);
    }

    HWND Sink()
    {
        HWND window = CreateWindowExA(0, kSinkClassName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL,
                                      GetModuleHandleA(NULL), NULL);
        windows_.push_back(window);
        return window;
    }

    HWND DeadWindow()
    {
        HWND window = Sink();
        DestroyWindow(window);
        return window;
    }

    std::vector<HWND> windows_;
    static HWND host;
};

HWND VornWndTest::host = NULL;

bool Contains(const std::vector<UINT>& messages, UINT message)
{
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

TEST_F(VornWndTest, CreateBindsTheObjectAtCreateAndShowsTheWindow)
{
    Owned<Recorder> object;
    object.createdResult = 7;
    EXPECT_EQ(7, CreateTop(object));  // OnCreated's result, for a style without WS_VISIBLE

    ASSERT_NE(HWND(0), object.hwnd);
    EXPECT_EQ(object.hwnd, object.hwndAtCreate);
    EXPECT_EQ(&object, object.createParams);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&object), GetWindowLongPtrA(object.hwnd, GWLP_USERDATA));
    EXPECT_TRUE(GetWindowLongPtrA(object.hwnd, GWL_STYLE) & WS_VISIBLE);
    // Nothing before WM_CREATE reaches the object, and WM_CREATE itself goes to OnCreate only.
    for (UINT early : {UINT(WM_NCCREATE), UINT(WM_GETMINMAXINFO), UINT(WM_NCCALCSIZE), UINT(WM_CREATE)})
        EXPECT_FALSE(Contains(object.seen, early)) << std::hex << early;

    // A window of a class with a procedure of its own is bound once it exists, and shown too.
    Owned<Recorder> other;
    EXPECT_EQ(1, other.Create(host, GetModuleHandleA(NULL), kSinkClassName, "other", NULL, WS_CHILD,
                              0, 0, 0, 10, 10));
    EXPECT_EQ(HWND(0), other.hwndAtCreate);  // its WM_CREATE never reached the object
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&other), GetWindowLongPtrA(other.hwnd, GWLP_USERDATA));
    EXPECT_TRUE(GetWindowLongPtrA(other.hwnd, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(VornWndTest, CreationHookChangesAllButTheNamesOrVetoesTheCreation)
{
    Owned<Recorder> changed;
    changed.preCreate = [](CREATESTRUCTA* create) {
        create->cx = 123;
        create->x = 33;
        create->lpszName = "other name";
        return 1;
    };
    CreateTop(changed);
    RECT rect;
    GetWindowRect(changed.hwnd, &rect);
    EXPECT_EQ(33, rect.left);
    EXPECT_EQ(123, rect.right - rect.left);
    char title[32] = "";
    GetWindowTextA(changed.hwnd, title, sizeof title);
    EXPECT_STREQ("vorn", title);

    Owned<Recorder> vetoed;
    vetoed.preCreate = [](CREATESTRUCTA*) { return 0; };
    HWND owner = Sink();
    EXPECT_EQ(0, vetoed.Create(owner, GetModuleHandleA(NULL), kClassName, "vetoed", NULL, WS_CHILD,
                               0, 0, 0, 10, 10));
    EXPECT_EQ(HWND(0), vetoed.hwnd);
    EXPECT_EQ(owner, vetoed.parent);
    EXPECT_EQ(HWND(0), FindWindowA(kClassName, "vetoed"));
}

// What the system reports for a window of that class, asked directly.
DWORD ErrorOfCreating(const char* className)
{
    SetLastError(0);
    CreateWindowExA(0, className, "", WS_POPUP, 0, 0, 1, 1, NULL, NULL, GetModuleHandleA(NULL), NULL);
    return GetLastError();
}

TEST_F(VornWndTest, FailedCreationThrowsAndKeepsTheParent)
{
    struct Case {
        const char* what;
        const char* className;
        int createResult;
        bool systemNamesTheError;
    };
    for (const Case& c : {Case{"OnCreate refuses", kClassName, 0, false},
                          Case{"no such class", "NoSuchVornClass", 1, true}}) {
        SCOPED_TRACE(c.what);
        int deletions = 0;
        auto* object = new Recorder;
        object->createResult = c.createResult;
        object->autoDelete = 1;  // the failed window must not take the object with it
        object->deletions = &deletions;
        HWND owner = Sink();
        SetLastError(0);
        try {
            object->Create(owner, GetModuleHandleA(NULL), c.className, "failing", NULL, WS_CHILD, 0,
                           0, 0, 10, 10);
            ADD_FAILURE() << "no exception";
        } catch (const WinException& e) {
            EXPECT_STREQ("Internal error:VORNWND Window Creation Failed.", e.message);
            if (c.systemNamesTheError) {
                EXPECT_EQ(ErrorOfCreating(c.className), e.errorCode);
            }
        }
        EXPECT_EQ(0, deletions);
        EXPECT_EQ(HWND(0), object->hwnd);
        EXPECT_EQ(owner, object->parent);
        delete object;
    }
}

TEST_F(VornWndTest, DispatchTableGivesEachHandlerItsArgumentForm)
{
    Owned<EveryHandler> object;
    CreateTop(object);
    object.defaultResult = 1;  // taken: no default processing sends messages of its own
    HWND control = Sink();
    const LPARAM controlParam = reinterpret_cast<LPARAM>(control);
    RECT drag = {5, 6, 7, 8};
    NMHDR header = {control, 21, NM_CLICK};
    DRAWITEMSTRUCT item = {};
    item.CtlID = 31;
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::string call;
    };
    const Case cases[] = {
        {WM_MOVE, 0, MAKELPARAM(10, 20), "OnMove 10 20"},
        {WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(30, 40), "OnSize 30 40 2"},
        {WM_SIZING, WMSZ_BOTTOM, reinterpret_cast<LPARAM>(&drag), "OnSizing 6 5 8"},
        {WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-3, 4), "OnLButtonDown -3 4 1"},
        {WM_CONTEXTMENU, 0, MAKELPARAM(-1, -1), "OnContextMenu -1 -1"},
        {WM_ACTIVATE, MAKEWPARAM(WA_CLICKACTIVE, 1), 99, "OnActivate 2 1 99"},
        {WM_SETCURSOR, 0, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), "OnSetCursor 0 1 512"},
        {WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 77), 0, "OnHScroll 5 77 0"},
        {WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), 12, "OnVScroll 1 0 12"},
        {WM_MENUSELECT, MAKEWPARAM(4711, MF_POPUP), 0, "OnMenuSelect 4711"},
        {WM_TIMER, 100, 0, "OnTimer 100"},
        {WM_KEYDOWN, VK_F5, 0x3F0001, "OnKeyDown 116 4128769"},
        {WM_SETTEXT, 0, reinterpret_cast<LPARAM>("caption"), "OnSetText caption"},
        // Menu and accelerator commands, and code-0 notifications, go to OnCommand; only a control's
        // non-zero notification goes to OnCommandNotify.
        {WM_COMMAND, MAKEWPARAM(40001, 0), 0, "OnCommand 40001 0"},
        {WM_COMMAND, MAKEWPARAM(40002, 1), 0, "OnCommand 40002 0"},
        {WM_COMMAND, MAKEWPARAM(12, BN_CLICKED), controlParam,
         Words({12, controlParam}, "OnCommand")},
        {WM_COMMAND, MAKEWPARAM(13, EN_CHANGE), controlParam,
         Words({EN_CHANGE, 13, controlParam}, "OnCommandNotify")},
        {WM_SETFOCUS, 0x51, 0, "OnSetFocus 81"},
        {WM_KILLFOCUS, 0x52, 0, "OnKillFocus 82"},
        {WM_PAINT, 0, 0, "OnPaint"},
        {WM_CLOSE, 0, 0, "OnClose"},
        {WM_NCPAINT, 1, 0, "OnNcPaint"},
        {WM_ERASEBKGND, 0x53, 0, "OnEraseBkgnd 83"},
        {WM_SHOWWINDOW, TRUE, SW_PARENTOPENING, "OnShowWindow 1 3"},
        {WM_CHAR, 'x', 0x2D0001, "OnChar 120 2949121"},
        {WM_SYSKEYDOWN, VK_F10, 0x20440001, "OnSysKeyDown 121 541327361"},
        {WM_CTLCOLORDLG, 0x54, controlParam, Words({0x54, controlParam}, "OnCtlColorDlg")},
        {WM_DRAWITEM, 31, reinterpret_cast<LPARAM>(&item), "OnDrawItem 31 31"},
        {WM_NOTIFY, 21, reinterpret_cast<LPARAM>(&header), Words({21, NM_CLICK}, "OnNotify")},
        {WM_SYSCOMMAND, SC_MOVE, MAKELPARAM(8, 9), "OnSysCommand 8 9 61456"},
        {WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(15, -25), "OnNcMouseMove 15 -25 2"},
        {WM_NCLBUTTONDOWN, HTCLOSE, MAKELPARAM(300, 7), "OnNcLButtonDown 300 7 20"},
        {WM_MOUSEMOVE, MK_SHIFT, MAKELPARAM(1, 2), "OnMouseMove 1 2 4"},
        {WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(3, 4), "OnLButtonUp 3 4 8"},
        {WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 6), "OnLButtonDblClk 5 6 1"},
        {WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(7, 8), "OnRButtonDown 7 8 2"},
        {WM_RBUTTONUP, MK_MBUTTON, MAKELPARAM(9, 10), "OnRButtonUp 9 10 16"},
    };
    for (const Case& c : cases) {
        object.calls.clear();
        SendMessageA(object.hwnd, c.message, c.wParam, c.lParam);
        ASSERT_EQ(1u, object.calls.size()) << c.call;
        EXPECT_EQ(c.call, object.calls[0]);
    }
}

TEST_F(VornWndTest, NonZeroResultIsFinalAndZeroSendsTheMessageOn)
{
    Owned<Recorder> object;
    CreateTop(object);

    object.results["OnKeyDown"] = 42;
    EXPECT_EQ(42, SendMessageA(object.hwnd, WM_KEYDOWN, 'A', 0));
    EXPECT_FALSE(Contains(object.defaulted, WM_KEYDOWN));

    // A handler that returns 0 cannot keep the message: the default procedure sets the text.
    SendMessageA(object.hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("passed on"));
    char title[32] = "";
    GetWindowTextA(object.hwnd, title, sizeof title);
    EXPECT_STREQ("passed on", title);
    EXPECT_TRUE(Contains(object.defaulted, WM_SETTEXT));

    object.results["OnSetText"] = 5;
    EXPECT_EQ(5, SendMessageA(object.hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("kept")));
    GetWindowTextA(object.hwnd, title, sizeof title);
    EXPECT_STREQ("passed on", title);

    // A message outside the table reaches the default procedure too.
    SendMessageA(object.hwnd, WM_USER + 5, 0, 0);
    EXPECT_TRUE(Contains(object.defaulted, WM_USER + 5));
}

TEST_F(VornWndTest, PreDispatchTakesTheMessageWithResultOne)
{
    Owned<Recorder> object;
    CreateTop(object);
    object.results["OnKeyDown"] = 42;
    object.preDispatchResult = 9;
    object.calls.clear();
    EXPECT_EQ(1, SendMessageA(object.hwnd, WM_KEYDOWN, 'A', 0));
    EXPECT_EQ(1, SendMessageA(object.hwnd, WM_USER + 1, 0, 0));
    EXPECT_TRUE(object.calls.empty());
    EXPECT_FALSE(Contains(object.defaulted, WM_KEYDOWN));
    EXPECT_FALSE(Contains(object.defaulted, WM_USER + 1));
}

TEST_F(VornWndTest, DestroyTakesDestroyAndResetsAnObjectThatStays)
{
    Owned<Recorder> object;
    object.dlgItemId = 3;
    HWND owner = Sink();
    CreateTop(object, owner);
    EXPECT_EQ(owner, object.parent);
    object.parentOldProc = SinkProc;
    object.notifyChildren.push_back(std::make_unique<ChildControl>(ChildControl{owner, 5}));
    HWND first = object.hwnd;
    EXPECT_EQ(1, object.Destroy());
    EXPECT_FALSE(IsWindow(first));
    EXPECT_EQ(UINT(WM_NCDESTROY), object.seen.back());
    EXPECT_FALSE(Contains(object.defaulted, WM_DESTROY));
    EXPECT_FALSE(Contains(object.defaulted, WM_NCDESTROY));
    EXPECT_TRUE(object.IsDetached());
    EXPECT_EQ(nullptr, object.parentOldProc);
    EXPECT_EQ(3, object.dlgItemId);
    EXPECT_EQ(1u, object.notifyChildren.size());
    EXPECT_EQ(0, object.Destroy());

    // The same object makes a new window; a derived OnDestroy that returns 0 passes WM_DESTROY on.
    object.results["OnDestroy"] = 0;
    CreateTop(object);
    EXPECT_NE(HWND(0), object.hwnd);
    DestroyWindow(object.hwnd);
    EXPECT_TRUE(Contains(object.defaulted, WM_DESTROY));
    EXPECT_EQ(HWND(0), object.hwnd);
}

TEST_F(VornWndTest, AutoDeleteObjectGoesWithItsWindow)
{
    int deletions = 0;
    auto* object = new Recorder;
    object->autoDelete = 1;
    object->deletions = &deletions;
    CreateTop(*object);
    HWND window = object->hwnd;
    SendMessageA(window, WM_CLOSE, 0, 0);  // the class's own OnClose lets DefWindowProcA destroy it
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(1, deletions);
}

TEST_F(VornWndTest, AttachFindsTheDialogItemOrItsParent)
{
    Owned<Recorder> owner;
    CreateTop(owner);
    HWND button = CreateWindowExA(0, "BUTTON", "press", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                  owner.hwnd, reinterpret_cast<HMENU>(7), GetModuleHandleA(NULL), NULL);

    Recorder item;
    item.createdResult = 4;
    EXPECT_EQ(4, item.Attach(owner.hwnd, 7));
    EXPECT_EQ(button, item.hwnd);
    EXPECT_EQ(owner.hwnd, item.parent);
    EXPECT_EQ(7, item.dlgItemId);
    EXPECT_EQ(0, GetWindowLongPtrA(button, GWLP_USERDATA));  // not bound until subclassed

    VornWnd byHandle;
    EXPECT_EQ(1, byHandle.Attach(button, 0));
    EXPECT_EQ(button, byHandle.hwnd);
    EXPECT_EQ(owner.hwnd, byHandle.parent);
    EXPECT_EQ(0, byHandle.dlgItemId);

    VornWnd nothing;
    EXPECT_EQ(0, nothing.Attach(0, 0));

    VornWnd atOnce(owner.hwnd, 7);
    EXPECT_EQ(button, atOnce.hwnd);

    VornWnd missing;
    HWND before = Sink();
    missing.parent = before;
    try {
        missing.Attach(owner.hwnd, 99);
        ADD_FAILURE() << "no exception";
    } catch (const WinException& e) {
        EXPECT_STREQ("Internal error:VORNWND Window Indirect Creation Failed.", e.message);
    }
    EXPECT_EQ(99, missing.dlgItemId);
    EXPECT_EQ(HWND(0), missing.hwnd);
    EXPECT_EQ(before, missing.parent);
    EXPECT_THROW(VornWnd(owner.hwnd, 98), WinException);
}

TEST_F(VornWndTest, SubclassedControlPassesUntakenMessagesToItsOldProcedure)
{
    Owned<Recorder> owner;
    CreateTop(owner);
    HWND button = CreateWindowExA(0, "BUTTON", "press", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20,
                                  owner.hwnd, reinterpret_cast<HMENU>(7), GetModuleHandleA(NULL), NULL);
    const LONG_PTR buttonProc = GetWindowLongPtrA(button, GWLP_WNDPROC);

    Owned<Recorder> control;
    control.Attach(owner.hwnd, 7);
    EXPECT_EQ(1, control.Subclass(VornWnd::StaticWndProc));
    EXPECT_EQ(buttonProc, reinterpret_cast<LONG_PTR>(control.oldProc));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&control), GetWindowLongPtrA(button, GWLP_USERDATA));
    EXPECT_FALSE(control.IsDetached());

    SetWindowTextA(button, "renamed");
    char text[32] = "";
    GetWindowTextA(button, text, sizeof text);
    EXPECT_STREQ("renamed", text);  // the button's own procedure kept the text
    ASSERT_FALSE(control.calls.empty());
    EXPECT_EQ("OnSetText renamed", control.calls.back());
    EXPECT_FALSE(Contains(control.defaulted, WM_SETTEXT));  // not DefWindowProcA

    DestroyWindow(button);
    EXPECT_EQ(HWND(0), control.hwnd);
    EXPECT_EQ(nullptr, control.oldProc);

    VornWnd child;
    child.parent = owner.hwnd;
    const LONG_PTR ownerProc = GetWindowLongPtrA(owner.hwnd, GWLP_WNDPROC);
    EXPECT_EQ(1, child.SubclassParent(SinkProc));
    EXPECT_EQ(ownerProc, reinterpret_cast<LONG_PTR>(child.parentOldProc));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(&child), GetWindowLongPtrA(owner.hwnd, GWLP_USERDATA));
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(SinkProc), GetWindowLongPtrA(owner.hwnd, GWLP_WNDPROC));
    SetWindowLongPtrA(owner.hwnd, GWLP_WNDPROC, ownerProc);
    SetWindowLongPtrA(owner.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&owner));
}

class MenuStateTest : public VornWndTest {
protected:
    void SetUp() override
    {
        VornWndTest::SetUp();
        CreateTop(object);
        menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 101, "known");
        AppendMenuA(menu, MF_STRING | MF_GRAYED, 102, "unknown");
        AppendSub(MF_GRAYED, {202, 201});  // its first item answers enabled, the next grayed
        AppendSub(MF_ENABLED, {301});      // its only item answers grayed
        AppendSub(MF_GRAYED, {401});       // nothing known
        object.commandStates = {{101, MF_GRAYED | MF_CHECKED}, {201, MF_GRAYED}, {202, 0},
                                {301, MF_GRAYED}};
    }
    void TearDown() override
    {
        DestroyMenu(menu);
        VornWndTest::TearDown();
    }

    void AppendSub(UINT state, std::initializer_list<UINT> ids)
    {
        HMENU sub = CreatePopupMenu();
        for (UINT id : ids)
            AppendMenuA(sub, MF_STRING, id, "sub item");
        AppendMenuA(menu, MF_POPUP | state, reinterpret_cast<UINT_PTR>(sub), "sub");
    }

    UINT State(int position) { return GetMenuState(menu, position, MF_BYPOSITION) & (MF_GRAYED | MF_CHECKED); }

    Owned<Recorder> object;
    HMENU menu = NULL;
};

TEST_F(MenuStateTest, PopupTakesEachKnownItemsFlags)
{
    EXPECT_EQ(1, SendMessageA(object.hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                              MAKELPARAM(0, FALSE)));
    EXPECT_EQ(UINT(MF_GRAYED | MF_CHECKED), State(0));
    EXPECT_EQ(UINT(MF_GRAYED), State(1));  // unknown: unchanged
    EXPECT_EQ(0u, State(2));               // enabled by its item 202
    EXPECT_EQ(UINT(MF_GRAYED), State(3));  // the last ask's flags
    EXPECT_EQ(UINT(MF_GRAYED), State(4));  // unknown: unchanged

    UINT flags = 99;
    EXPECT_EQ(0, object.GetMenuItemState(menu, 4, &flags));
    EXPECT_EQ(0u, flags);
}

TEST_F(MenuStateTest, WindowMenuAndItemlessMenuChangeNothing)
{
    SendMessageA(object.hwnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), MAKELPARAM(0, TRUE));
    EXPECT_EQ(0u, State(0));
    EXPECT_EQ(UINT(MF_GRAYED), State(2));
    EXPECT_EQ(0, object.OnInitMenuPopup(menu, 0, TRUE));

    HMENU empty = CreatePopupMenu();
    EXPECT_EQ(1, object.OnInitMenuPopup(empty, 0, FALSE));
    DestroyMenu(empty);
}

TEST_F(VornWndTest, CommandNotificationGoesToEveryMatchingChild)
{
    Owned<Recorder> object;
    CreateTop(object);
    HWND first = Sink(), second = Sink(), other = Sink();
    object.commandChildren.push_back(std::make_unique<ChildControl>(ChildControl{first, 13}));
    object.commandChildren.push_back(std::make_unique<ChildControl>(ChildControl{other, 14}));
    object.commandChildren.push_back(std::make_unique<ChildControl>(ChildControl{DeadWindow(), 13}));
    object.commandChildren.push_back(std::make_unique<ChildControl>(ChildControl{second, 13}));

    HWND control = Sink();
    const WPARAM wParam = MAKEWPARAM(13, EN_CHANGE);
    SendMessageA(object.hwnd, WM_COMMAND, wParam, reinterpret_cast<LPARAM>(control));

    ASSERT_EQ(2u, sinkMessages.size());
    EXPECT_EQ(first, sinkMessages[0].window);
    EXPECT_EQ(second, sinkMessages[1].window);
    for (const SinkMessage& m : sinkMessages) {
        EXPECT_EQ(UINT(WM_COMMAND), m.message);
        EXPECT_EQ(wParam, m.wParam);
        EXPECT_EQ(reinterpret_cast<LPARAM>(control), m.lParam);
    }
    EXPECT_TRUE(Contains(object.defaulted, WM_COMMAND));  // forwarding keeps the message going
}

TEST_F(VornWndTest, NotifyGoesToTheFirstLiveChildOrIsReflected)
{
    Owned<Recorder> object;
    CreateTop(object);
    HWND live = Sink(), later = Sink();
    object.notifyChildren.push_back(std::make_unique<ChildControl>(ChildControl{DeadWindow(), 21}));
    object.notifyChildren.push_back(std::make_unique<ChildControl>(ChildControl{live, 21}));
    object.notifyChildren.push_back(std::make_unique<ChildControl>(ChildControl{later, 21}));
    sinkAnswer = 77;

    NMHDR header = {Sink(), 21, NM_CLICK};
    EXPECT_EQ(77, SendMessageA(object.hwnd, WM_NOTIFY, 21, reinterpret_cast<LPARAM>(&header)));
    ASSERT_EQ(1u, sinkMessages.size());
    EXPECT_EQ(live, sinkMessages[0].window);
    EXPECT_EQ(reinterpret_cast<LPARAM>(&header), sinkMessages[0].lParam);

    // No record for the id: reflected to a child control that is an object, never to a plain one
    // or to the window itself.
    Owned<Recorder> child;
    CreateChild(child, object.hwnd, 22);
    child.results["OnNotifyReflect"] = 55;
    object.calls.clear();
    NMHDR fromChild = {child.hwnd, 22, NM_DBLCLK};
    EXPECT_EQ(55, SendMessageA(object.hwnd, WM_NOTIFY, 22, reinterpret_cast<LPARAM>(&fromChild)));
    EXPECT_EQ(Words({NM_DBLCLK}, "OnNotifyReflect"), child.calls.back());

    object.results["OnNotifyReflect"] = 66;
    NMHDR plain = {Sink(), 23, NM_CLICK};
    NMHDR itself = {object.hwnd, 24, NM_CLICK};
    EXPECT_EQ(0, object.OnNotify(23, &plain));
    EXPECT_EQ(0, object.OnNotify(24, &itself));
    EXPECT_TRUE(object.calls.empty());
}

TEST_F(VornWndTest, DrawItemIsForwardedReflectedOrCaught)
{
    Owned<Recorder> object;
    CreateTop(object);
    HWND live = Sink();
    object.notifyChildren.push_back(std::make_unique<ChildControl>(ChildControl{DeadWindow(), 31}));
    object.notifyChildren.push_back(std::make_unique<ChildControl>(ChildControl{live, 31}));
    sinkAnswer = 12;
    DRAWITEMSTRUCT forwarded = {};
    forwarded.CtlID = 31;
    forwarded.hwndItem = Sink();
    EXPECT_EQ(12, object.OnDrawItem(31, &forwarded));
    ASSERT_EQ(1u, sinkMessages.size());
    EXPECT_EQ(live, sinkMessages[0].window);
    EXPECT_EQ(UINT(WM_DRAWITEM), sinkMessages[0].message);

    Owned<DrawingChild> child;
    CreateChild(child, object.hwnd, 32);
    DRAWITEMSTRUCT item = {};
    item.CtlID = 32;
    item.hwndItem = child.hwnd;
    child.answer = 9;
    EXPECT_EQ(1, object.OnDrawItem(32, &item));
    child.answer = 0;
    EXPECT_EQ(0, object.OnDrawItem(32, &item));
    child.throws = true;
    EXPECT_EQ(0, object.OnDrawItem(32, &item));
    EXPECT_EQ(3, child.draws);

    // A child that keeps the class's own drawing answers 0: it meets its own window.
    Owned<VornWnd> plainChild;
    CreateChild(plainChild, object.hwnd, 33);
    item.CtlID = 33;
    item.hwndItem = plainChild.hwnd;
    EXPECT_EQ(0, object.OnDrawItem(33, &item));
    item.hwndItem = Sink();
    EXPECT_EQ(0, object.OnDrawItem(33, &item));
}

TEST_F(VornWndTest, StaticColourIsAskedOfChildObjectsOnly)
{
    Owned<Recorder> object;
    CreateTop(object);
    HDC dc = GetDC(object.hwnd);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));

    Owned<Recorder> child;
    CreateChild(child, object.hwnd, 41);
    child.results["OnCtlColorStatic"] = reinterpret_cast<LRESULT>(brush);
    EXPECT_EQ(reinterpret_cast<LRESULT>(brush),
              SendMessageA(object.hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                           reinterpret_cast<LPARAM>(child.hwnd)));

    Owned<VornWnd> plainChild;
    CreateChild(plainChild, object.hwnd, 42);
    EXPECT_EQ(0, object.OnCtlColorStatic(dc, plainChild.hwnd));
    HWND label = CreateWindowExA(0, "STATIC", "label", WS_CHILD, 0, 0, 40, 10, object.hwnd, NULL,
                                 GetModuleHandleA(NULL), NULL);
    EXPECT_EQ(0, object.OnCtlColorStatic(dc, label));
    EXPECT_EQ(0, object.OnCtlColorStatic(dc, object.hwnd));

    ReleaseDC(object.hwnd, dc);
    DeleteObject(brush);
}

}  // namespace
