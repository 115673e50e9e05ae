#include "framework/MessageMap.h"

#include "framework/Gdi.h"
#include "framework/Wnd.h"

namespace fw {

const MessageEntry* FindEntry(const MessageMap* map, UINT message, UINT code, UINT id)
{
    for (; map; map = map->base ? map->base() : nullptr) {
        for (const MessageEntry* entry = map->entries; entry->message; ++entry) {
            if (entry->message == message && entry->code == code && id >= entry->firstId &&
                id <= entry->lastId)
                return entry;
        }
    }
    return nullptr;
}

namespace {

// The handler back in the exact type that its entry was made from.
template <class Signature>
Signature As(GenericHandler handler)
{
    return Restore<Signature>(handler);
}

CWnd* Window(CCmdTarget* target)
{
    return static_cast<CWnd*>(target);
}

CPoint PointOf(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

}  // namespace

BOOL InvokeVoid(CCmdTarget* target, GenericHandler handler, HandlerCall&)
{
    (target->*handler)();
    return TRUE;
}

BOOL InvokeWndVoid(CCmdTarget* target, GenericHandler handler, HandlerCall&)
{
    (Window(target)->*As<void (CWnd::*)()>(handler))();
    return TRUE;
}

BOOL InvokeCreate(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onCreate = As<int (CWnd::*)(LPCREATESTRUCT)>(handler);
    call.result = (Window(target)->*onCreate)(reinterpret_cast<LPCREATESTRUCT>(call.lParam));
    return TRUE;
}

BOOL InvokeSize(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onSize = As<void (CWnd::*)(UINT, int, int)>(handler);
    (Window(target)->*onSize)(static_cast<UINT>(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam));
    return TRUE;
}

BOOL InvokeFocus(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onFocus = As<void (CWnd::*)(CWnd*)>(handler);
    (Window(target)->*onFocus)(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)));
    return TRUE;
}

BOOL InvokeContextMenu(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onContextMenu = As<void (CWnd::*)(CWnd*, CPoint)>(handler);
    (Window(target)->*onContextMenu)(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)),
                                     PointOf(call.lParam));
    return TRUE;
}

BOOL InvokeMouse(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onMouse = As<void (CWnd::*)(UINT, CPoint)>(handler);
    (Window(target)->*onMouse)(static_cast<UINT>(call.wParam), PointOf(call.lParam));
    return TRUE;
}

BOOL InvokeEraseBkgnd(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onEraseBkgnd = As<BOOL (CWnd::*)(CDC*)>(handler);
    CDC dc;
    dc.Attach(reinterpret_cast<HDC>(call.wParam));
    call.result = (Window(target)->*onEraseBkgnd)(&dc);
    dc.Detach();
    return TRUE;
}

BOOL InvokeTimer(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    (Window(target)->*As<void (CWnd::*)(UINT_PTR)>(handler))(call.wParam);
    return TRUE;
}

BOOL InvokeCaptureChanged(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onCaptureChanged = As<void (CWnd::*)(CWnd*)>(handler);
    (Window(target)->*onCaptureChanged)(CWnd::FromHandle(reinterpret_cast<HWND>(call.lParam)));
    return TRUE;
}

BOOL InvokeSetCursor(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onSetCursor = As<BOOL (CWnd::*)(CWnd*, UINT, UINT)>(handler);
    call.result = (Window(target)->*onSetCursor)(CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)),
                                                 LOWORD(call.lParam), HIWORD(call.lParam));
    return TRUE;
}

BOOL InvokeMouseActivate(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onMouseActivate = As<int (CWnd::*)(CWnd*, UINT, UINT)>(handler);
    call.result = (Window(target)->*onMouseActivate)(
        CWnd::FromHandle(reinterpret_cast<HWND>(call.wParam)), LOWORD(call.lParam), HIWORD(call.lParam));
    return TRUE;
}

BOOL InvokeShowWindow(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onShowWindow = As<void (CWnd::*)(BOOL, UINT)>(handler);
    (Window(target)->*onShowWindow)(static_cast<BOOL>(call.wParam), static_cast<UINT>(call.lParam));
    return TRUE;
}

BOOL InvokeKey(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onKey = As<void (CWnd::*)(UINT, UINT, UINT)>(handler);
    (Window(target)->*onKey)(static_cast<UINT>(call.wParam), LOWORD(call.lParam), HIWORD(call.lParam));
    return TRUE;
}

BOOL InvokeDrawItem(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onDrawItem = As<void (CWnd::*)(int, LPDRAWITEMSTRUCT)>(handler);
    (Window(target)->*onDrawItem)(static_cast<int>(call.wParam),
                                  reinterpret_cast<LPDRAWITEMSTRUCT>(call.lParam));
    call.result = TRUE;
    return TRUE;
}

BOOL InvokeMessage(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto onMessage = As<LRESULT (CWnd::*)(WPARAM, LPARAM)>(handler);
    call.result = (Window(target)->*onMessage)(call.wParam, call.lParam);
    return TRUE;
}

BOOL InvokeCommandEx(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    return (target->*As<BOOL (CCmdTarget::*)(UINT)>(handler))(call.id);
}

BOOL InvokeCommandRange(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    (target->*As<void (CCmdTarget::*)(UINT)>(handler))(call.id);
    return TRUE;
}

BOOL InvokeUpdate(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto* state = static_cast<CCmdUI*>(call.extra);
    state->m_bContinueRouting = FALSE;
    (target->*As<void (CCmdTarget::*)(CCmdUI*)>(handler))(state);
    return !state->m_bContinueRouting;
}

BOOL InvokeNotify(CCmdTarget* target, GenericHandler handler, HandlerCall& call)
{
    auto* notify = static_cast<NotifyCall*>(call.extra);
    (target->*As<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(handler))(notify->header, notify->result);
    return TRUE;
}

}  // namespace fw
