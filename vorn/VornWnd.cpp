#include "vorn/VornWnd.h"

#include <algorithm>
#include <iterator>

namespace {

// One row of the dispatch table: a message and the call of its handler.
struct Route {
    UINT message;
    LRESULT (*call)(VornWnd& window, WPARAM wParam, LPARAM lParam);
};

// Handlers that take a point, size or rectangle get the address of a copy of lParam.
template <LRESULT (VornWnd::*Handler)(WPARAM, LPARAM*)>
LRESULT WithCopy(VornWnd& window, WPARAM wParam, LPARAM lParam)
{
    LPARAM copy = lParam;
    return (window.*Handler)(wParam, &copy);
}

LRESULT RouteCommand(VornWnd& window, WPARAM wParam, LPARAM lParam)
{
    // Only a control's notification with a non-zero code goes to OnCommandNotify; menu and
    // accelerator commands and code-0 notifications such as BN_CLICKED go to OnCommand.
    if (lParam != 0 && HIWORD(wParam) != 0)
        return window.OnCommandNotify(HIWORD(wParam), LOWORD(wParam), reinterpret_cast<HWND>(lParam));
    return window.OnCommand(LOWORD(wParam), lParam);
}

const Route routes[] = {
    {WM_DESTROY, [](VornWnd& w, WPARAM, LPARAM) { return w.OnDestroy(); }},
    {WM_MOVE, [](VornWnd& w, WPARAM, LPARAM l) { LPARAM copy = l; return w.OnMove(&copy); }},
    {WM_SIZE, WithCopy<&VornWnd::OnSize>},
    {WM_ACTIVATE, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnActivate(LOWORD(p), HIWORD(p), l); }},
    {WM_SETFOCUS, [](VornWnd& w, WPARAM p, LPARAM) { return w.OnSetFocus(p); }},
    {WM_KILLFOCUS, [](VornWnd& w, WPARAM p, LPARAM) { return w.OnKillFocus(p); }},
    {WM_SETTEXT, [](VornWnd& w, WPARAM, LPARAM l) { return w.OnSetText(l); }},
    {WM_PAINT, [](VornWnd& w, WPARAM, LPARAM) { return w.OnPaint(); }},
    {WM_CLOSE, [](VornWnd& w, WPARAM, LPARAM) { return w.OnClose(); }},
    {WM_ERASEBKGND, [](VornWnd& w, WPARAM p, LPARAM) { return w.OnEraseBkgnd(p); }},
    {WM_SHOWWINDOW, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnShowWindow(p, l); }},
    {WM_SETCURSOR, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnSetCursor(p, LOWORD(l), HIWORD(l)); }},
    {WM_DRAWITEM, [](VornWnd& w, WPARAM p, LPARAM l) {
         return w.OnDrawItem(p, reinterpret_cast<DRAWITEMSTRUCT*>(l)); }},
    {WM_NOTIFY, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnNotify(p, reinterpret_cast<NMHDR*>(l)); }},
    {WM_CONTEXTMENU, WithCopy<&VornWnd::OnContextMenu>},
    {WM_NCDESTROY, [](VornWnd& w, WPARAM, LPARAM) { return w.OnNcDestroy(); }},
    {WM_NCPAINT, [](VornWnd& w, WPARAM, LPARAM) { return w.OnNcPaint(); }},
    {WM_NCMOUSEMOVE, WithCopy<&VornWnd::OnNcMouseMove>},
    {WM_NCLBUTTONDOWN, WithCopy<&VornWnd::OnNcLButtonDown>},
    {WM_KEYDOWN, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnKeyDown(p, l); }},
    {WM_CHAR, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnChar(p, l); }},
    {WM_SYSKEYDOWN, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnSysKeyDown(p, l); }},
    {WM_COMMAND, RouteCommand},
    {WM_SYSCOMMAND, WithCopy<&VornWnd::OnSysCommand>},
    {WM_TIMER, [](VornWnd& w, WPARAM p, LPARAM) { return w.OnTimer(p); }},
    {WM_HSCROLL, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnHScroll(LOWORD(p), HIWORD(p), l); }},
    {WM_VSCROLL, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnVScroll(LOWORD(p), HIWORD(p), l); }},
    {WM_INITMENUPOPUP, [](VornWnd& w, WPARAM p, LPARAM l) {
         return w.OnInitMenuPopup(reinterpret_cast<HMENU>(p), LOWORD(l), HIWORD(l)); }},
    {WM_MENUSELECT, [](VornWnd& w, WPARAM p, LPARAM) { return w.OnMenuSelect(LOWORD(p)); }},
    {WM_CTLCOLORDLG, [](VornWnd& w, WPARAM p, LPARAM l) { return w.OnCtlColorDlg(p, l); }},
    {WM_CTLCOLORSTATIC, [](VornWnd& w, WPARAM p, LPARAM l) {
         return w.OnCtlColorStatic(reinterpret_cast<HDC>(p), reinterpret_cast<HWND>(l)); }},
    {WM_MOUSEMOVE, WithCopy<&VornWnd::OnMouseMove>},
    {WM_LBUTTONDOWN, WithCopy<&VornWnd::OnLButtonDown>},
    {WM_LBUTTONUP, WithCopy<&VornWnd::OnLButtonUp>},
    {WM_LBUTTONDBLCLK, WithCopy<&VornWnd::OnLButtonDblClk>},
    {WM_RBUTTONDOWN, WithCopy<&VornWnd::OnRButtonDown>},
    {WM_RBUTTONUP, WithCopy<&VornWnd::OnRButtonUp>},
    {WM_SIZING, WithCopy<&VornWnd::OnSizing>},
};

const Route* FindRoute(UINT message)
{
    auto found = std::find_if(std::begin(routes), std::end(routes),
                              [message](const Route& route) { return route.message == message; });
    return found == std::end(routes) ? nullptr : found;
}

}  // namespace

VornWnd::VornWnd(HWND window, int itemId)
    : hwnd(0), parent(0), dlgItemId(0), autoDelete(0), oldProc(0), parentOldProc(0)
{
    if (window && itemId)
        Attach(window, itemId);
}

VornWnd::~VornWnd() = default;

VornWnd* VornWnd::FromHandle(HWND window)
{
    return reinterpret_cast<VornWnd*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

void VornWnd::Bind(HWND window)
{
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

LRESULT CALLBACK VornWnd::StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return BindAtCreate(window, reinterpret_cast<CREATESTRUCTA*>(lParam));
    VornWnd* object = FromHandle(window);
    if (!object)
        return ::DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = object->WindowProc(window, message, wParam, lParam);
    if (result)
        return result;  // the object may have deleted itself: touch it no more
    if (object->oldProc)
        return CallWindowProcA(object->oldProc, window, message, wParam, lParam);
    return object->DefWindowProc(window, message, wParam, lParam);
}

LRESULT VornWnd::BindAtCreate(HWND window, CREATESTRUCTA* create)
{
    VornWnd* object = static_cast<VornWnd*>(create->lpCreateParams);
    if (!object)
        return ::DefWindowProcA(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(create));
    object->hwnd = window;
    object->Bind(window);
    if (object->OnCreate(create))
        return 0;
    // The failed creation sends WM_NCDESTROY next; unbound, the object outlives it, so that
    // Create can report the failure on an object that still exists.
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    return -1;
}

LRESULT VornWnd::WindowProc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (PreDispatch(message, wParam, lParam))
        return 1;
    const Route* route = FindRoute(message);
    return route ? route->call(*this, wParam, lParam) : 0;
}

LRESULT VornWnd::DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProcA(window, message, wParam, lParam);
}

int VornWnd::PreDispatch(UINT, WPARAM, LPARAM) { return 0; }
HWND VornWnd::GetParentHwnd() { return parent; }
int VornWnd::PreCreateWindow(CREATESTRUCTA*) { return 1; }
int VornWnd::OnCreated() { return 1; }
int VornWnd::OnCreate(CREATESTRUCTA*) { return 1; }
int VornWnd::QueryCommandState(HMENU, UINT, UINT*) { return 0; }
LRESULT VornWnd::OnNotifyReflect(WPARAM, NMHDR*) { return 0; }
HINSTANCE VornWnd::GetInstance() { return GetModuleHandleA(NULL); }
int VornWnd::IsDetached() { return !hwnd && !parent && !oldProc; }

int VornWnd::Create(HWND parentWindow, HINSTANCE instance, LPCSTR className, LPCSTR windowName,
                    HMENU menuOrId, DWORD style, DWORD exStyle, int x, int y, int width, int height)
{
    parent = parentWindow;
    CREATESTRUCTA create = {};
    create.lpCreateParams = this;
    create.hInstance = instance;
    create.hMenu = menuOrId;
    create.hwndParent = parentWindow;
    create.x = x;
    create.y = y;
    create.cx = width;
    create.cy = height;
    create.style = static_cast<LONG>(style);
    create.dwExStyle = exStyle;
    create.lpszName = windowName;
    create.lpszClass = className;
    if (!PreCreateWindow(&create))
        return 0;
    hwnd = CreateWindowExA(create.dwExStyle, className, windowName, create.style, create.x,
                           create.y, create.cx, create.cy, create.hwndParent, create.hMenu,
                           create.hInstance, create.lpCreateParams);
    if (!hwnd)
        throw WinException(GetLastError(), "Internal error:VORNWND Window Creation Failed.");
    ShowWindow(hwnd, SW_SHOW);
    Bind(hwnd);
    return OnCreated();
}

int VornWnd::Attach(HWND window, int itemId)
{
    dlgItemId = itemId;
    if (itemId) {
        hwnd = GetDlgItem(window, itemId);
        if (!hwnd)
            throw WinException(GetLastError(),
                               "Internal error:VORNWND Window Indirect Creation Failed.");
        parent = window;
    } else {
        hwnd = window;
        parent = GetAncestor(window, GA_PARENT);
    }
    return hwnd ? OnCreated() : 0;
}

int VornWnd::Destroy()
{
    if (!hwnd)
        return 0;
    DestroyWindow(hwnd);
    hwnd = 0;
    return 1;
}

int VornWnd::Subclass(WNDPROC newProc)
{
    Bind(hwnd);
    oldProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(newProc));
    return 1;
}

int VornWnd::SubclassParent(WNDPROC newProc)
{
    Bind(parent);
    parentOldProc = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(parent, GWLP_WNDPROC));
    SetWindowLongPtrA(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(newProc));
    return 1;
}

LRESULT VornWnd::OnNcDestroy()
{
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    if (autoDelete) {
        delete this;
        return 1;
    }
    hwnd = 0;
    parent = 0;
    oldProc = 0;
    parentOldProc = 0;
    return 1;
}

LRESULT VornWnd::OnInitMenuPopup(HMENU menu, UINT, UINT windowMenu)
{
    if (windowMenu)
        return 0;
    const int count = GetMenuItemCount(menu);  // -1 when unreadable: treated as empty
    for (int i = 0; i < count; ++i) {
        UINT flags = 0;
        if (GetMenuItemState(menu, i, &flags)) {
            EnableMenuItem(menu, i, flags | MF_BYPOSITION);
            CheckMenuItem(menu, i, flags | MF_BYPOSITION);
        }
    }
    return 1;
}

int VornWnd::GetMenuItemState(HMENU menu, int position, UINT* flags)
{
    *flags = 0;
    const UINT id = GetMenuItemID(menu, position);
    if (id != static_cast<UINT>(-1))
        return QueryCommandState(menu, id, flags);
    // An item that opens a sub-menu is known once one of its items is known, and enabled as soon
    // as one of them is.
    HMENU sub = GetSubMenu(menu, position);
    const int count = GetMenuItemCount(sub);
    int known = 0;
    for (int i = 0; i < count; ++i) {
        if (GetMenuItemState(sub, i, flags)) {
            known = 1;
            if (*flags == 0)
                return 1;
        }
    }
    return known;
}

LRESULT VornWnd::OnCommandNotify(UINT code, UINT id, HWND control)
{
    for (const auto& child : commandChildren) {
        if (child->controlId == id)
            SendMessageA(child->hwnd, WM_COMMAND, MAKEWPARAM(id, code),
                         reinterpret_cast<LPARAM>(control));
    }
    return 0;
}

namespace {

// The first registered child of that id whose window still exists.
const ChildControl* FindLiveChild(const std::vector<std::unique_ptr<ChildControl>>& children,
                                  UINT_PTR id)
{
    for (const auto& child : children) {
        if (child->controlId == id && IsWindow(child->hwnd))
            return child.get();
    }
    return nullptr;
}

}  // namespace

LRESULT VornWnd::OnNotify(WPARAM wParam, NMHDR* header)
{
    if (const ChildControl* child = FindLiveChild(notifyChildren, header->idFrom))
        return SendMessageA(child->hwnd, WM_NOTIFY, wParam, reinterpret_cast<LPARAM>(header));
    if (header->hwndFrom != hwnd) {
        if (VornWnd* control = FromHandle(header->hwndFrom))
            return control->OnNotifyReflect(wParam, header);
    }
    return 0;
}

LRESULT VornWnd::OnDrawItem(WPARAM controlId, DRAWITEMSTRUCT* item)
{
    try {
        return ReflectDrawItem(controlId, item);
    } catch (...) {
        return 0;
    }
}

LRESULT VornWnd::ReflectDrawItem(WPARAM controlId, DRAWITEMSTRUCT* item)
{
    if (const ChildControl* child = FindLiveChild(notifyChildren, controlId))
        return SendMessageA(child->hwnd, WM_DRAWITEM, controlId, reinterpret_cast<LPARAM>(item));
    if (item->hwndItem != hwnd) {
        if (VornWnd* control = FromHandle(item->hwndItem))
            return control->OnDrawItem(controlId, item) ? 1 : 0;
    }
    return 0;
}

LRESULT VornWnd::OnCtlColorStatic(HDC dc, HWND control)
{
    if (control == hwnd)
        return 0;
    VornWnd* object = FromHandle(control);
    return object ? object->OnCtlColorStatic(dc, control) : 0;
}

LRESULT VornWnd::OnDestroy() { return 1; }

// The class's own versions of the remaining handlers take nothing: the message goes on to the
// subclassed procedure or DefWindowProcA.
LRESULT VornWnd::OnShowWindow(WPARAM, LPARAM) { return 0; }
LRESULT VornWnd::OnMenuSelect(UINT) { return 0; }
LRESULT VornWnd::OnCommand(UINT, LPARAM) { return 0; }
LRESULT VornWnd::OnCtlColorDlg(WPARAM, LPARAM) { return 0; }
LRESULT VornWnd::OnActivate(UINT, UINT, LPARAM) { return 0; }
LRESULT VornWnd::OnClose() { return 0; }
LRESULT VornWnd::OnTimer(UINT_PTR) { return 0; }
LRESULT VornWnd::OnSysCommand(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnSize(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnSizing(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnMove(LPARAM*) { return 0; }
LRESULT VornWnd::OnMouseMove(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnLButtonDblClk(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnLButtonDown(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnLButtonUp(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnRButtonDown(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnRButtonUp(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnSetCursor(WPARAM, UINT, UINT) { return 0; }
LRESULT VornWnd::OnContextMenu(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnChar(WPARAM, LPARAM) { return 0; }
LRESULT VornWnd::OnKeyDown(WPARAM, LPARAM) { return 0; }
LRESULT VornWnd::OnSysKeyDown(WPARAM, LPARAM) { return 0; }
LRESULT VornWnd::OnVScroll(UINT, UINT, LPARAM) { return 0; }
LRESULT VornWnd::OnHScroll(UINT, UINT, LPARAM) { return 0; }
LRESULT VornWnd::OnNcMouseMove(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnNcLButtonDown(WPARAM, LPARAM*) { return 0; }
LRESULT VornWnd::OnSetFocus(WPARAM) { return 0; }
LRESULT VornWnd::OnKillFocus(WPARAM) { return 0; }
LRESULT VornWnd::OnSetText(LPARAM) { return 0; }
LRESULT VornWnd::OnPaint() { return 0; }
LRESULT VornWnd::OnNcPaint() { return 0; }
LRESULT VornWnd::OnEraseBkgnd(WPARAM) { return 0; }
