// The MDI tab strip: one tab per child window of the frame's MDI client, kept between the docked
// bars and the client area. A click brings a tab's window to the top, a double click maximises
// it, a right click opens its system menu.
#pragma once

#include "framework/Controls.h"
#include "framework/Gdi.h"

#include <vector>

class CFrameWnd;

// Sent to a tab's view before its context menu opens: the menu it wants shown, or 0 for the
// window's system menu.
#define WM_TABSTRIPMENU (WM_APP + 0x394)

class CMDITabs : public CTabCtrl {
public:
    // Create flags.
    enum {
        kOnTop = 1,         // tabs above the client area, else below it
        kShowIcons = 2,     // each tab shows its window's small icon
        kFromTwoTabs = 4,   // the strip shows only from two tabs on
    };

    CMDITabs() = default;
    ~CMDITabs() override;

    // Creates the strip in the frame, after the frame's MDI client exists.
    void Create(CFrameWnd* pMainFrame, DWORD dwFlags);
    // Brings the tabs in line with the MDI client's child windows; nothing before Create.
    void Update();
    // Selects the tab and brings its window to the top; the tab selected before, or -1.
    virtual int SelectTab(int nTab);

protected:
    void OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    LRESULT OnSizeParent(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // Tabs of windows that still exist keep their places, with the window's text and icon, and
    // leave the list; the others go.
    void UpdateKeptTabs(std::vector<HWND>& windows, HWND active);
    // The windows still listed get tabs at the end, topmost first.
    void AppendTabs(const std::vector<HWND>& windows, HWND active);
    // The strip appears or disappears only through the frame's layout.
    void ShowThroughLayout();
    HWND WindowOfTab(int nTab) const;
    HICON SmallIconOf(HWND hWnd) const;

    HWND m_hClientWnd = NULL;
    int m_nStripHeight = 0;
    int m_nStripWidth = 0;
    CImageList m_imlIcons;
    int m_nShowMinimum = 0;
    bool m_bShowIcons = false;
    bool m_bOnTop = false;
};
