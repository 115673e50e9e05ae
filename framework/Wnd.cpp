#include "framework/Wnd.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "framework/WinApp.h"

namespace {

// The windows of one thread: objects attached for the window's life, objects made on demand by
// FromHandle, the object whose window is being created, and the message being dispatched.
struct ThreadWindows {
    std::unordered_map<HWND, CWnd*> permanent;
    std::unordered_map<HWND, std::unique_ptr<CWnd>> temporary;
    fw::CreationHook* pending = nullptr;
    HHOOK hook = NULL;
    int hookDepth = 0;
    MSG current = {};

    ~ThreadWindows()
    {
        for (auto& entry : temporary)
            entry.second->m_hWnd = NULL;
    }
};

ThreadWindows& Windows()
{
    thread_local ThreadWindows windows;
    return windows;
}

}  // namespace

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

// ---- Handle map

CWnd::~CWnd()
{
    // A main window that ends without its window's final message (its creation refused before
    // the window existed) leaves the application no pointer to it.
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this)
        app->m_pMainWnd = nullptr;
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this) {
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        if (m_hWnd)
            Detach();
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    auto& permanent = Windows().permanent;
    auto found = permanent.find(hWnd);
    return found == permanent.end() ? nullptr : found->second;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    if (CWnd* permanent = FromHandlePermanent(hWnd))
        return permanent;
    std::unique_ptr<CWnd>& temporary = Windows().temporary[hWnd];
    if (!temporary) {
        temporary.reset(new CWnd);
        temporary->m_hWnd = hWnd;
    }
    return temporary.get();
}

void fw::DeleteTemporaryWindows()
{
    ThreadWindows& windows = Windows();
    for (auto& entry : windows.temporary)
        entry.second->m_hWnd = NULL;
    windows.temporary.clear();
}

std::vector<HWND> fw::PermanentWindows()
{
    std::vector<HWND> windows;
    for (const auto& entry : Windows().permanent)
        windows.push_back(entry.first);
    return windows;
}

BOOL CWnd::Attach(HWND hWnd)
{
    if (!hWnd || m_hWnd || FromHandlePermanent(hWnd))
        return FALSE;
    Windows().permanent[hWnd] = this;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    if (hWnd && FromHandlePermanent(hWnd) == this)
        Windows().permanent.erase(hWnd);
    m_hWnd = NULL;
    return hWnd;
}

void CWnd::AttachCreated(HWND hWnd)
{
    Attach(hWnd);
    auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC));
    if (procedure != fw::WindowProcedure) {
        m_pfnSuper = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fw::WindowProcedure)));
    }
}

void CWnd::DetachDestroyed()
{
    Detach();
    m_pfnSuper = nullptr;
}

// ---- Creation

fw::CreationHook::CreationHook(CWnd* pWnd) : target_(pWnd)
{
    ThreadWindows& windows = Windows();
    previous_ = windows.pending;
    windows.pending = this;
    if (windows.hookDepth++ == 0)
        windows.hook = SetWindowsHookExA(WH_CBT, &CreationHook::OnCbt, NULL, GetCurrentThreadId());
}

fw::CreationHook::~CreationHook()
{
    ThreadWindows& windows = Windows();
    windows.pending = previous_;
    if (--windows.hookDepth == 0) {
        UnhookWindowsHookEx(windows.hook);
        windows.hook = NULL;
    }
}

LRESULT CALLBACK fw::CreationHook::OnCbt(int code, WPARAM wParam, LPARAM lParam)
{
    ThreadWindows& windows = Windows();
    CreationHook* pending = windows.pending;
    if (code == HCBT_CREATEWND && pending && pending->target_) {
        CWnd* pWnd = pending->target_;
        pending->target_ = nullptr;
        pending->attached_ = true;
        pWnd->AttachCreated(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(windows.hook, code, wParam, lParam);
}

LPCSTR fw::DefaultWindowClass()
{
    return AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(NULL, IDC_ARROW),
                               reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), NULL);
}

BOOL CWnd::PreCreateWindow(CREATESTRUCTA& cs)
{
    if (!cs.lpszClass)
        cs.lpszClass = fw::DefaultWindowClass();
    return TRUE;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    int x, int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu,
                    LPVOID lpParam)
{
    CREATESTRUCTA cs = {lpParam, AfxGetInstanceHandle(), nIDorHMenu, hWndParent,
                        nHeight, nWidth, y, x, static_cast<LONG>(dwStyle), lpszWindowName,
                        lpszClassName, dwExStyle};
    if (!PreCreateWindow(cs))
        return FALSE;
    fw::CreationHook hook(this);
    // A window whose creation fails may take its object with it: nothing here touches it after.
    return ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx,
                             cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams) != NULL;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top,
                    pParentWnd ? pParentWnd->m_hWnd : NULL,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID,
                    pContext);
}

BOOL CWnd::DestroyWindow()
{
    // The object may be deleted while its window goes.
    HWND hWnd = m_hWnd;
    return hWnd ? ::DestroyWindow(hWnd) : FALSE;
}

void CWnd::PostNcDestroy()
{
}

void CWnd::PreSubclassWindow()
{
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(fw::WindowProcedure)));
    if (previous != fw::WindowProcedure)
        m_pfnSuper = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWnd = pParent ? ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID)) : NULL;
    return hWnd && SubclassWindow(hWnd);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper)
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// ---- Dispatch

LRESULT CALLBACK fw::WindowProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    ThreadWindows& windows = Windows();
    MSG outer = windows.current;
    windows.current = MSG{hWnd, message, wParam, lParam, 0, {0, 0}};
    LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    windows.current = outer;
    // A handler of the final message that skipped CWnd's still leaves no stale map entry.
    if (message == WM_NCDESTROY) {
        if (CWnd* still = CWnd::FromHandlePermanent(hWnd))
            still->DetachDestroyed();
    }
    return result;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        *pResult = 0;
        return OnCommand(wParam, lParam);
    }
    if (message == WM_NOTIFY) {
        *pResult = 0;
        return OnNotify(wParam, lParam, pResult);
    }
    const fw::MessageEntry* entry = fw::FindEntry(GetMessageMap(), message, 0, 0);
    if (!entry)
        return FALSE;
    fw::HandlerCall call = {message, wParam, lParam, 0, nullptr, 0};
    entry->invoke(this, entry->handler, call);
    *pResult = call.result;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& current = Windows().current;
    return DefWindowProc(current.message, current.wParam, current.lParam);
}

namespace {

// Learns whether a command's update handler leaves it enabled.
class EnabledProbe : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        enabled = bOn;
    }
    void SetCheck(int) override {}
    BOOL enabled = TRUE;
};

}  // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    auto hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hWndCtrl) {
        CWnd* control = FromHandlePermanent(hWndCtrl);
        LRESULT result = 0;
        if (control && control->OnChildNotify(WM_COMMAND, wParam, lParam, &result))
            return TRUE;
    } else {
        // A menu command or an accelerator: not carried out while its update handler disables it.
        nCode = CN_COMMAND;
        EnabledProbe probe;
        probe.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &probe, nullptr);
        if (!probe.enabled)
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    CWnd* control = FromHandlePermanent(header->hwndFrom);
    if (control && control->OnChildNotify(WM_NOTIFY, 0, lParam, pResult))
        return TRUE;
    fw::NotifyCall notify = {header, pResult};
    return OnCmdMsg(static_cast<UINT>(header->idFrom), fw::NotifyCode(header->code), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    UINT code = 0;
    fw::NotifyCall notify = {reinterpret_cast<NMHDR*>(lParam), pResult};
    if (message == WM_COMMAND)
        code = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        code = LOWORD(notify.header->code);
    const fw::MessageEntry* entry = fw::FindEntry(GetMessageMap(), fw::kReflectBase + message, code, 0);
    if (!entry)
        return FALSE;
    fw::HandlerCall call = {message, wParam, lParam, 0, &notify, 0};
    entry->invoke(this, entry->handler, call);
    return TRUE;
}

// ---- Default handlers

int CWnd::OnCreate(LPCREATESTRUCT)
{
    return static_cast<int>(Default());
}

void CWnd::OnDestroy()
{
    Default();
}

void CWnd::OnNcDestroy()
{
    Default();
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    DetachDestroyed();
    PostNcDestroy();
}

void CWnd::OnClose()
{
    Default();
}

void CWnd::OnSize(UINT, int, int)
{
    Default();
}

void CWnd::OnSetFocus(CWnd*)
{
    Default();
}

void CWnd::OnKillFocus(CWnd*)
{
    Default();
}

void CWnd::OnContextMenu(CWnd*, CPoint)
{
    Default();
}

void CWnd::OnPaint()
{
    Default();
}

BOOL CWnd::OnEraseBkgnd(CDC*)
{
    return static_cast<BOOL>(Default());
}

void CWnd::OnShowWindow(BOOL, UINT)
{
    Default();
}

void CWnd::OnTimer(UINT_PTR)
{
    Default();
}

void CWnd::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CWnd::OnMouseLeave()
{
    Default();
}

void CWnd::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnLButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonUp(UINT, CPoint)
{
    Default();
}

void CWnd::OnRButtonDblClk(UINT, CPoint)
{
    Default();
}

void CWnd::OnNcLButtonDown(UINT, CPoint)
{
    Default();
}

void CWnd::OnCaptureChanged(CWnd*)
{
    Default();
}

void CWnd::OnCancelMode()
{
    Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    return static_cast<BOOL>(Default());
}

int CWnd::OnMouseActivate(CWnd*, UINT, UINT)
{
    return static_cast<int>(Default());
}

void CWnd::OnKeyDown(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnChar(UINT, UINT, UINT)
{
    Default();
}

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CWnd* control = lpDrawItemStruct->CtlType == ODT_MENU
                        ? nullptr
                        : FromHandlePermanent(lpDrawItemStruct->hwndItem);
    LRESULT result = 0;
    if (control && control->OnChildNotify(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(lpDrawItemStruct),
                                          &result))
        return;
    Default();
}

// ---- Window classes

LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    // The names stay valid for the program's life.
    static std::unordered_map<std::string, bool> registered;
    char name[96];
    wsprintfA(name, "FwWnd:%x:%p:%p:%p", nClassStyle, static_cast<void*>(hCursor),
              static_cast<void*>(hbrBackground), static_cast<void*>(hIcon));
    auto entry = registered.emplace(name, false).first;
    if (!entry->second) {
        WNDCLASSA wc = {};
        wc.style = nClassStyle;
        wc.lpfnWndProc = fw::WindowProcedure;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = entry->first.c_str();
        entry->second = ::RegisterClassA(&wc) != 0 ||
                        GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
    }
    return entry->first.c_str();
}
