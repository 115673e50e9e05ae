// The menu bar: the frame's current menu (its own while no child window is active, the child's
// shared menu while one is) as a row of buttons that open popups, with keyboard access through
// TranslateMainFrameMessage. The popup named by SetMdiWindowPopupName lists the open child windows;
// a maximised child's system-menu icon and its minimise, restore and close buttons sit on the bar.
#pragma once

#include <string>
#include <vector>

#include "kit/ControlBar.h"
#include "kit/PopupMenu.h"

class CExtMenuControlBar : public CExtControlBar, private CExtPopupMenuWnd::Listener {
    DECLARE_DYNAMIC(CExtMenuControlBar)
public:
    ~CExtMenuControlBar() override;

    BOOL Create(LPCSTR lpszWindowName, CWnd* pParentWnd, UINT nID, DWORD dwStyle) override;
    void SetMdiWindowPopupName(LPCSTR lpszName) { m_windowPopupName = lpszName ? lpszName : ""; }

    // Nonzero when the message was used for keyboard or mouse access to the menus; the caller
    // then neither translates nor dispatches it.
    BOOL TranslateMainFrameMessage(MSG* pMsg);

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    CSize CalcContentSize(bool bHorizontal) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnLookChanged() override;
    // Takes up the frame's new menu at once, so the window never shows it itself.
    void OnFrameMenuChanged() override { SyncWithFrame(); }

    // What the bar shows, for its owner and its tests.
    enum class Mode { None, Selected, Open };
    Mode GetMode() const { return m_mode; }
    int GetHotItem() const { return m_hot; }
    // The buttons' texts, the system-menu icon of a maximised child first as "".
    std::vector<std::string> GetItemTexts() const;
    CExtPopupMenuWnd* GetOpenPopup() const { return m_pPopup; }
    HWND GetMaximizedChild() const { return m_hMaximizedChild; }
    CRect GetItemRect(int index) const;
    // The minimise, restore and close buttons of a maximised child (0, 1, 2).
    CRect GetMdiButtonRect(int button) const;
    // Takes up the frame's menu when the frame shows one of its own, and the MDI state.
    void SyncWithFrame();

protected:
    void PaintContent(HDC hDC, const kit::Painter& painter, const CRect& content) override;
    void OnContentMouseDown(CPoint point) override;
    void OnContentMouseMove(CPoint point) override;
    void OnContentMouseUp(CPoint point) override;
    void OnContentMouseLeave() override;
    LRESULT OnSync(WPARAM, LPARAM);
    // Keeps taking up the frame's menu while the bar is hidden, too.
    LRESULT OnIdleSync(WPARAM, LPARAM);
    // While menus are open: they close when the frame is no longer the active window.
    void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    struct BarItem {
        std::string text;
        HMENU popup;     // the system menu for the maximised child's icon
        UINT id;         // a command right on the bar, without popup
        bool systemMenu;
    };
    enum class Key { Unused, Used };

    CFrameWnd* Frame() const;
    HWND MdiClient() const;
    void RebuildItems();
    int ItemCount() const { return static_cast<int>(m_items.size()); }
    int ItemAt(CPoint point) const;
    int MdiButtonAt(CPoint point) const;
    int FindMnemonic(UINT vk) const;

    Key OnKeyDown(UINT vk, bool alt);
    Key OnKeyUp(UINT vk);
    Key OnKeyWhileOpen(UINT vk);
    Key OnKeyWhileSelected(UINT vk);
    bool OnMouseOutside(const MSG& msg);
    // Whether the message is for the frame's own windows (not a dialog or another top window).
    bool IsForFrame(const MSG& msg) const;

    void Select(int index);
    void WatchActivation();
    void OpenPopup(int index, bool highlightFirst);
    void ClosePopup();
    void Leave();
    // Tells the popup's owner (the frame, or the maximised child for its system menu) that the
    // popup opens, so that command update sets its items' states.
    void PreparePopup(const BarItem& item);
    // The items of the popup as they stand, with the window list where it belongs.
    std::vector<CExtPopupMenuWnd::Item> PopupItems(const BarItem& item);
    void AddWindowList(std::vector<CExtPopupMenuWnd::Item>& items);
    void ChooseItem(const CExtPopupMenuWnd::Item& item);

    void OnPopupHighlight(int index) override;
    void OnPopupChoose(int index) override;

    HMENU m_hMenu = NULL;
    std::vector<BarItem> m_items;
    std::string m_windowPopupName;
    std::vector<HWND> m_children;          // the open child windows in the order they appeared
    HWND m_hMaximizedChild = NULL;
    HWND m_hPopupChild = NULL;             // the child whose system menu is open
    Mode m_mode = Mode::None;
    int m_hot = -1;                        // the selected or open item
    int m_mouseHot = -1;                   // the item under the mouse while no menu is open
    int m_mdiPressed = -1;
    bool m_altArmed = false;               // Alt went down with no other key so far
    UINT m_swallowKeyUp = 0;               // the key whose release belongs to a used key press
    CExtPopupMenuWnd* m_pPopup = nullptr;
    bool m_syncPosted = false;
};
