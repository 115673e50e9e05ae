// Message maps: each class's map is a static table of entries plus a link to its base class's map;
// one lookup walks the chain from the most derived map to CCmdTarget's. An entry names what it
// answers (message, notification code, command id range), the handler, and the invoker that
// unpacks the message's parameters into the handler's signature.
#pragma once

#include <windows.h>

#include <cstring>

#include "framework/AfxConstants.h"

class CCmdTarget;
class CWnd;
class CCmdUI;
class CDC;
class CPoint;

namespace fw {

using GenericHandler = void (CCmdTarget::*)();

// What a handler is called with: a window message, or a command routed through OnCmdMsg.
struct HandlerCall {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    UINT id;        // command id
    void* extra;    // CCmdUI* for command update, NotifyCall* for notifications
    LRESULT result;
};

// The extra data of a WM_NOTIFY routed through OnCmdMsg.
struct NotifyCall {
    NMHDR* header;
    LRESULT* result;
};

// Calls the handler; FALSE when the handler declined (ON_COMMAND_EX returning FALSE).
using Invoker = BOOL (*)(CCmdTarget* target, GenericHandler handler, HandlerCall& call);

struct MessageEntry {
    UINT message;   // 0 ends the table
    UINT code;      // control notification code (of WM_NOTIFY: its low word), CN_COMMAND or
                    // CN_UPDATE_COMMAND_UI
    UINT firstId;
    UINT lastId;
    Invoker invoke;
    GenericHandler handler;
};

struct MessageMap {
    const MessageMap* (*base)();   // null for the root map
    const MessageEntry* entries;
};

// A handler in the generic form that entries store, and back in its exact type. Handlers of one
// class hierarchy without virtual bases share one representation.
template <class Handler>
GenericHandler Erase(Handler handler)
{
    static_assert(sizeof(Handler) == sizeof(GenericHandler), "handler of another representation");
    GenericHandler generic;
    std::memcpy(&generic, &handler, sizeof generic);
    return generic;
}

template <class Handler>
Handler Restore(GenericHandler generic)
{
    Handler handler;
    std::memcpy(&handler, &generic, sizeof handler);
    return handler;
}

// Reflected entries carry this offset on top of the message that the parent received.
constexpr UINT kReflectBase = 0xBC00;

// OnCmdMsg's code for a WM_NOTIFY notification; command codes have a zero high word.
inline int NotifyCode(UINT code) { return static_cast<int>(MAKELONG(LOWORD(code), WM_NOTIFY)); }

// The first entry, most derived map first, that answers the message with this code and id.
const MessageEntry* FindEntry(const MessageMap* map, UINT message, UINT code, UINT id);

// Invokers, one per handler signature.
BOOL InvokeVoid(CCmdTarget*, GenericHandler, HandlerCall&);          // void () of a target
BOOL InvokeWndVoid(CCmdTarget*, GenericHandler, HandlerCall&);       // void () of a window
BOOL InvokeCreate(CCmdTarget*, GenericHandler, HandlerCall&);        // int (LPCREATESTRUCT)
BOOL InvokeSize(CCmdTarget*, GenericHandler, HandlerCall&);          // void (UINT, int, int)
BOOL InvokeFocus(CCmdTarget*, GenericHandler, HandlerCall&);         // void (CWnd*)
BOOL InvokeContextMenu(CCmdTarget*, GenericHandler, HandlerCall&);   // void (CWnd*, CPoint)
BOOL InvokeMouse(CCmdTarget*, GenericHandler, HandlerCall&);         // void (UINT, CPoint)
BOOL InvokeEraseBkgnd(CCmdTarget*, GenericHandler, HandlerCall&);    // BOOL (CDC*)
BOOL InvokeTimer(CCmdTarget*, GenericHandler, HandlerCall&);         // void (UINT_PTR)
BOOL InvokeCaptureChanged(CCmdTarget*, GenericHandler, HandlerCall&);  // void (CWnd*) of lParam
BOOL InvokeSetCursor(CCmdTarget*, GenericHandler, HandlerCall&);     // BOOL (CWnd*, UINT, UINT)
BOOL InvokeMouseActivate(CCmdTarget*, GenericHandler, HandlerCall&); // int (CWnd*, UINT, UINT)
BOOL InvokeShowWindow(CCmdTarget*, GenericHandler, HandlerCall&);    // void (BOOL, UINT)
BOOL InvokeKey(CCmdTarget*, GenericHandler, HandlerCall&);           // void (UINT, UINT, UINT)
BOOL InvokeDrawItem(CCmdTarget*, GenericHandler, HandlerCall&);      // void (int, LPDRAWITEMSTRUCT)
BOOL InvokeMessage(CCmdTarget*, GenericHandler, HandlerCall&);       // LRESULT (WPARAM, LPARAM)
BOOL InvokeCommandEx(CCmdTarget*, GenericHandler, HandlerCall&);     // BOOL (UINT)
BOOL InvokeCommandRange(CCmdTarget*, GenericHandler, HandlerCall&);  // void (UINT)
BOOL InvokeUpdate(CCmdTarget*, GenericHandler, HandlerCall&);        // void (CCmdUI*)
BOOL InvokeNotify(CCmdTarget*, GenericHandler, HandlerCall&);        // void (NMHDR*, LRESULT*)

}  // namespace fw

#define DECLARE_MESSAGE_MAP()                                  \
protected:                                                     \
    static const ::fw::MessageMap* GetThisMessageMap();        \
    const ::fw::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                       \
    const ::fw::MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const ::fw::MessageMap* theClass::GetThisMessageMap()                            \
    {                                                                                \
        [[maybe_unused]] typedef theClass ThisClass;  /* unused by a map without entries */ \
        typedef baseClass TheBaseClass;                                              \
        static const ::fw::MessageEntry entries[] = {

#define END_MESSAGE_MAP()                                                        \
            {0, 0, 0, 0, nullptr, nullptr}};                                     \
        static const ::fw::MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
        return &map;                                                             \
    }

// A handler of the given signature, checked against it, stored in the generic form.
#define FW_HANDLER(signature, member) ::fw::Erase(static_cast<signature>(&ThisClass::member))

#define FW_WM_ENTRY(message, invoker, signature, member) \
    {message, 0, 0, 0, &::fw::invoker, FW_HANDLER(signature, member)},

// Window messages.
#define ON_WM_CREATE() FW_WM_ENTRY(WM_CREATE, InvokeCreate, int (CWnd::*)(LPCREATESTRUCT), OnCreate)
#define ON_WM_DESTROY() FW_WM_ENTRY(WM_DESTROY, InvokeWndVoid, void (CWnd::*)(), OnDestroy)
#define ON_WM_NCDESTROY() FW_WM_ENTRY(WM_NCDESTROY, InvokeWndVoid, void (CWnd::*)(), OnNcDestroy)
#define ON_WM_CLOSE() FW_WM_ENTRY(WM_CLOSE, InvokeWndVoid, void (CWnd::*)(), OnClose)
#define ON_WM_SIZE() FW_WM_ENTRY(WM_SIZE, InvokeSize, void (CWnd::*)(UINT, int, int), OnSize)
#define ON_WM_SETFOCUS() FW_WM_ENTRY(WM_SETFOCUS, InvokeFocus, void (CWnd::*)(CWnd*), OnSetFocus)
#define ON_WM_CONTEXTMENU() \
    FW_WM_ENTRY(WM_CONTEXTMENU, InvokeContextMenu, void (CWnd::*)(CWnd*, CPoint), OnContextMenu)
#define ON_WM_LBUTTONDOWN() \
    FW_WM_ENTRY(WM_LBUTTONDOWN, InvokeMouse, void (CWnd::*)(UINT, CPoint), OnLButtonDown)
#define ON_WM_LBUTTONUP() \
    FW_WM_ENTRY(WM_LBUTTONUP, InvokeMouse, void (CWnd::*)(UINT, CPoint), OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() \
    FW_WM_ENTRY(WM_LBUTTONDBLCLK, InvokeMouse, void (CWnd::*)(UINT, CPoint), OnLButtonDblClk)
#define ON_WM_KILLFOCUS() FW_WM_ENTRY(WM_KILLFOCUS, InvokeFocus, void (CWnd::*)(CWnd*), OnKillFocus)
#define ON_WM_PAINT() FW_WM_ENTRY(WM_PAINT, InvokeWndVoid, void (CWnd::*)(), OnPaint)
#define ON_WM_ERASEBKGND() \
    FW_WM_ENTRY(WM_ERASEBKGND, InvokeEraseBkgnd, BOOL (CWnd::*)(CDC*), OnEraseBkgnd)
#define ON_WM_SHOWWINDOW() \
    FW_WM_ENTRY(WM_SHOWWINDOW, InvokeShowWindow, void (CWnd::*)(BOOL, UINT), OnShowWindow)
#define ON_WM_TIMER() FW_WM_ENTRY(WM_TIMER, InvokeTimer, void (CWnd::*)(UINT_PTR), OnTimer)
#define ON_WM_MOUSEMOVE() \
    FW_WM_ENTRY(WM_MOUSEMOVE, InvokeMouse, void (CWnd::*)(UINT, CPoint), OnMouseMove)
#define ON_WM_MOUSELEAVE() FW_WM_ENTRY(WM_MOUSELEAVE, InvokeWndVoid, void (CWnd::*)(), OnMouseLeave)
#define ON_WM_RBUTTONDOWN() \
    FW_WM_ENTRY(WM_RBUTTONDOWN, InvokeMouse, void (CWnd::*)(UINT, CPoint), OnRButtonDown)
#define ON_WM_RBUTTONUP() \
    FW_WM_ENTRY(WM_RBUTTONUP, InvokeMouse, void (CWnd::*)(UINT, CPoint), OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() \
    FW_WM_ENTRY(WM_RBUTTONDBLCLK, InvokeMouse, void (CWnd::*)(UINT, CPoint), OnRButtonDblClk)
#define ON_WM_NCLBUTTONDOWN() \
    FW_WM_ENTRY(WM_NCLBUTTONDOWN, InvokeMouse, void (CWnd::*)(UINT, CPoint), OnNcLButtonDown)
#define ON_WM_CAPTURECHANGED() \
    FW_WM_ENTRY(WM_CAPTURECHANGED, InvokeCaptureChanged, void (CWnd::*)(CWnd*), OnCaptureChanged)
#define ON_WM_CANCELMODE() FW_WM_ENTRY(WM_CANCELMODE, InvokeWndVoid, void (CWnd::*)(), OnCancelMode)
#define ON_WM_SETCURSOR() \
    FW_WM_ENTRY(WM_SETCURSOR, InvokeSetCursor, BOOL (CWnd::*)(CWnd*, UINT, UINT), OnSetCursor)
#define ON_WM_MOUSEACTIVATE() \
    FW_WM_ENTRY(WM_MOUSEACTIVATE, InvokeMouseActivate, int (CWnd::*)(CWnd*, UINT, UINT), \
                OnMouseActivate)
#define ON_WM_KEYDOWN() \
    FW_WM_ENTRY(WM_KEYDOWN, InvokeKey, void (CWnd::*)(UINT, UINT, UINT), OnKeyDown)
#define ON_WM_CHAR() FW_WM_ENTRY(WM_CHAR, InvokeKey, void (CWnd::*)(UINT, UINT, UINT), OnChar)
#define ON_WM_DRAWITEM() \
    FW_WM_ENTRY(WM_DRAWITEM, InvokeDrawItem, void (CWnd::*)(int, LPDRAWITEMSTRUCT), OnDrawItem)
#define ON_MESSAGE(message, member) \
    FW_WM_ENTRY(message, InvokeMessage, LRESULT (CWnd::*)(WPARAM, LPARAM), member)

// Commands, command update and notifications, routed through OnCmdMsg.
#define ON_COMMAND(id, member) \
    {WM_COMMAND, CN_COMMAND, (id), (id), &::fw::InvokeVoid, FW_HANDLER(void (CCmdTarget::*)(), member)},
#define ON_COMMAND_EX(id, member)                               \
    {WM_COMMAND, CN_COMMAND, (id), (id), &::fw::InvokeCommandEx, \
     FW_HANDLER(BOOL (CCmdTarget::*)(UINT), member)},
#define ON_COMMAND_RANGE(firstId, lastId, member)                            \
    {WM_COMMAND, CN_COMMAND, (firstId), (lastId), &::fw::InvokeCommandRange, \
     FW_HANDLER(void (CCmdTarget::*)(UINT), member)},
#define ON_UPDATE_COMMAND_UI(id, member)                                                \
    {WM_COMMAND, static_cast<UINT>(CN_UPDATE_COMMAND_UI), (id), (id), &::fw::InvokeUpdate, \
     FW_HANDLER(void (CCmdTarget::*)(CCmdUI*), member)},
#define ON_NOTIFY(code, id, member)                                                 \
    {WM_NOTIFY, LOWORD(code), (id), (id), &::fw::InvokeNotify,       \
     FW_HANDLER(void (CCmdTarget::*)(NMHDR*, LRESULT*), member)},

// Notifications that the parent reflects back to the control's own object.
#define ON_NOTIFY_REFLECT(code, member)                                                   \
    {::fw::kReflectBase + WM_NOTIFY, LOWORD(code), 0, 0, &::fw::InvokeNotify,              \
     FW_HANDLER(void (CCmdTarget::*)(NMHDR*, LRESULT*), member)},
#define ON_CONTROL_REFLECT(code, member)                                               \
    {::fw::kReflectBase + WM_COMMAND, static_cast<UINT>(code), 0, 0, &::fw::InvokeVoid, \
     FW_HANDLER(void (CCmdTarget::*)(), member)},
