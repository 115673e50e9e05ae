// Small window base class written directly on Win32. One object owns one window and receives its
// messages as calls of virtual handlers: the shared window procedure finds the object through the
// window's GWLP_USERDATA slot and dispatches through a table of messages.
//
// Handler results: non-zero marks a message as handled and is what the system receives; 0 sends
// it on to the subclassed procedure or DefWindowProcA.
#pragma once

#include "vorn/WinException.h"

#include <windows.h>

// The class's own DefWindowProc keeps its name: windows.h maps the plain name to DefWindowProcA.
#undef DefWindowProc

#include <memory>
#include <vector>

// One registered child window that forwarded notifications go to.
struct ChildControl {
    HWND hwnd;
    UINT controlId;
};

class VornWnd {
public:
    // With a window and an item id, attaches to that dialog item at once.
    VornWnd(HWND window = 0, int itemId = 0);
    virtual ~VornWnd();

    VornWnd(const VornWnd&) = delete;
    VornWnd& operator=(const VornWnd&) = delete;

    static LRESULT CALLBACK StaticWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    virtual LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    virtual int PreDispatch(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT OnShowWindow(WPARAM shown, LPARAM status);
    virtual HWND GetParentHwnd();
    virtual int PreCreateWindow(CREATESTRUCTA* create);
    virtual int Create(HWND parentWindow, HINSTANCE instance, LPCSTR className, LPCSTR windowName,
                       HMENU menuOrId, DWORD style, DWORD exStyle, int x, int y, int width,
                       int height);
    virtual int Attach(HWND window, int itemId);
    virtual int OnCreated();
    // For objects without autoDelete: an auto-deleting bound object is gone inside DestroyWindow.
    virtual int Destroy();
    virtual int Subclass(WNDPROC newProc);
    virtual int SubclassParent(WNDPROC newProc);
    virtual LRESULT OnMenuSelect(UINT item);
    virtual LRESULT OnInitMenuPopup(HMENU menu, UINT position, UINT windowMenu);
    virtual int GetMenuItemState(HMENU menu, int position, UINT* flags);
    virtual int OnCreate(CREATESTRUCTA* create);
    virtual LRESULT OnCommand(UINT id, LPARAM control);
    virtual LRESULT OnCommandNotify(UINT code, UINT id, HWND control);
    virtual LRESULT OnNotify(WPARAM wParam, NMHDR* header);
    virtual LRESULT OnNotifyReflect(WPARAM wParam, NMHDR* header);
    // The hook of the menu state: return non-zero and leave MF_ flags for a known command.
    virtual int QueryCommandState(HMENU menu, UINT commandId, UINT* flags);
    virtual LRESULT OnCtlColorStatic(HDC dc, HWND control);
    virtual LRESULT OnCtlColorDlg(WPARAM dc, LPARAM dialog);
    virtual LRESULT OnActivate(UINT state, UINT minimized, LPARAM other);
    virtual LRESULT OnClose();
    virtual LRESULT OnDestroy();
    virtual LRESULT OnNcDestroy();
    virtual LRESULT OnTimer(UINT_PTR timerId);
    // Handlers given a pointer get the address of a copy of lParam that lives during the call.
    virtual LRESULT OnSysCommand(WPARAM command, LPARAM* lParam);
    virtual LRESULT OnSize(WPARAM kind, LPARAM* lParam);
    virtual LRESULT OnSizing(WPARAM edge, LPARAM* lParam);
    virtual LRESULT OnMove(LPARAM* lParam);
    virtual LRESULT OnMouseMove(WPARAM keys, LPARAM* lParam);
    virtual LRESULT OnLButtonDblClk(WPARAM keys, LPARAM* lParam);
    virtual LRESULT OnLButtonDown(WPARAM keys, LPARAM* lParam);
    virtual LRESULT OnLButtonUp(WPARAM keys, LPARAM* lParam);
    virtual LRESULT OnRButtonDown(WPARAM keys, LPARAM* lParam);
    virtual LRESULT OnRButtonUp(WPARAM keys, LPARAM* lParam);
    virtual LRESULT OnSetCursor(WPARAM window, UINT hitTest, UINT mouseMessage);
    virtual LRESULT OnContextMenu(WPARAM window, LPARAM* lParam);
    virtual LRESULT OnChar(WPARAM code, LPARAM flags);
    virtual LRESULT OnKeyDown(WPARAM key, LPARAM flags);
    virtual LRESULT OnSysKeyDown(WPARAM key, LPARAM flags);
    virtual LRESULT OnVScroll(UINT code, UINT position, LPARAM scrollBar);
    virtual LRESULT OnHScroll(UINT code, UINT position, LPARAM scrollBar);
    virtual LRESULT OnNcMouseMove(WPARAM hitTest, LPARAM* lParam);
    virtual LRESULT OnNcLButtonDown(WPARAM hitTest, LPARAM* lParam);
    virtual LRESULT OnSetFocus(WPARAM previous);
    virtual LRESULT OnKillFocus(WPARAM next);
    virtual LRESULT OnSetText(LPARAM text);
    virtual HINSTANCE GetInstance();
    virtual LRESULT OnPaint();
    virtual LRESULT OnNcPaint();
    virtual LRESULT OnEraseBkgnd(WPARAM dc);
    virtual int IsDetached();
    virtual LRESULT OnDrawItem(WPARAM controlId, DRAWITEMSTRUCT* item);

    HWND hwnd;
    HWND parent;
    int dlgItemId;
    int autoDelete;  // set by the owner: the object deletes itself when its window is gone
    WNDPROC oldProc;
    WNDPROC parentOldProc;
    std::vector<std::unique_ptr<ChildControl>> notifyChildren;   // searched by OnNotify, OnDrawItem
    std::vector<std::unique_ptr<ChildControl>> commandChildren;  // searched by OnCommandNotify

private:
    // The object bound to a window, or NULL.
    static VornWnd* FromHandle(HWND window);
    static LRESULT BindAtCreate(HWND window, CREATESTRUCTA* create);
    void Bind(HWND window);
    LRESULT ReflectDrawItem(WPARAM controlId, DRAWITEMSTRUCT* item);
};
