// The popup menus of the menu bar: a window that lists the items of one menu in the installed
// look, never takes the activation from the frame, and reports the item the user chose to its
// owner. The keyboard reaches it through the menu bar.
#pragma once

#include <string>
#include <vector>

#include "framework/Wnd.h"

class CExtPopupMenuWnd : public CWnd {
public:
    // True: items of commands that were never chosen stay hidden until the user expands the menu.
    static bool g_bMenuExpanding;
    // True: such items, once shown, are marked as rarely used.
    static bool g_bMenuHighlightRarely;

    struct Item {
        UINT id = 0;
        std::string text;   // "Text\tShortcut"
        bool separator = false;
        bool enabled = true;
        bool checked = false;
        bool rarelyUsed = false;
    };

    // Told of highlighted and chosen items; the index is into the items given to Open.
    class Listener {
    public:
        virtual void OnPopupHighlight(int index) = 0;
        virtual void OnPopupChoose(int index) = 0;

    protected:
        ~Listener() = default;
    };

    CExtPopupMenuWnd(Listener& listener, std::vector<Item> items);

    // Shows the popup with its top left corner at the screen point, owned by the window.
    bool Open(CWnd* pOwner, CPoint topLeft);
    const std::vector<Item>& Items() const { return m_items; }
    int GetHighlighted() const { return m_highlight; }
    void Highlight(int index);
    // The next selectable item up (-1) or down (+1), wrapping around.
    void MoveHighlight(int direction);
    // The first item whose mnemonic is the character, or -1.
    int FindMnemonic(char c) const;
    // Whether rarely used items are hidden behind the expand entry (the last item).
    bool IsCollapsed() const { return m_collapsed; }
    void Expand();
    CRect ItemRect(int index) const;

protected:
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    int OnMouseActivate(CWnd*, UINT, UINT) { return MA_NOACTIVATE; }
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    bool IsShown(int index) const;
    int ItemAt(CPoint point) const;
    CSize Measure() const;

    Listener& m_listener;
    std::vector<Item> m_items;
    int m_highlight = -1;
    bool m_collapsed = false;
};
