// The status bar: the message pane first ("Ready" while idle, a menu item's prompt while the item
// is highlighted), then indicator panes such as CAP, NUM and SCRL that show the keyboard states.
#pragma once

#include <string>
#include <vector>

#include "kit/ControlBar.h"

class CExtStatusControlBar : public CExtControlBar {
    DECLARE_DYNAMIC(CExtStatusControlBar)
public:
    using CExtControlBar::Create;
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                UINT nID = AFX_IDW_STATUS_BAR);
    // The panes of the ids, each indicator's text the string-table entry of its id; id 0 is the
    // message pane. False when an indicator has no string.
    bool SetIndicators(const UINT* lpIDArray, int nIDCount);

    void SetMessageText(LPCSTR lpszText);
    std::string GetPaneText(int nIndex) const;
    bool IsPaneEnabled(int nIndex) const;
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }

    // Shows the prompt of the command (its string-table entry up to "\n") in the frame's status
    // bar, or the idle message for id 0.
    static void ShowPrompt(CFrameWnd* pFrame, UINT nID);

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    void PaintContent(HDC hDC, const kit::Painter& painter, const CRect& content) override;

private:
    struct Pane {
        UINT id;
        std::string text;
        int width;
        bool enabled;
    };
    CRect PaneRect(int index) const;

    std::vector<Pane> m_panes;
};
