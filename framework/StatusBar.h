// The status bar: a message pane first ("Ready", or the program's idle string 57345, while idle),
// then indicator panes whose texts are the string-table entries of their ids; the CAP, NUM and
// SCRL indicators show their keys' toggle states, updated at idle time. A bar kit derives from it
// to draw the bar in its own look.
#pragma once

#include <string>
#include <vector>

#include "framework/Frame.h"

class CStatusBar : public CControlBar {
    DECLARE_DYNAMIC(CStatusBar)
public:
    // A child of the frame at its bottom, with WS_ and CBRS_ styles.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM,
                        UINT nID = AFX_IDW_STATUS_BAR);
    // The panes of the ids, each indicator's text the string-table entry of its id; id 0 is the
    // message pane. False, with the panes unchanged, when an indicator has no string.
    bool SetIndicators(const UINT* lpIDArray, int nIDCount);

    void SetMessageText(LPCSTR lpszText);
    // The text that the message pane shows while nothing else is to be said.
    static std::string IdleMessage();
    std::string GetPaneText(int nIndex) const;
    bool IsPaneEnabled(int nIndex) const;
    int GetPaneCount() const { return static_cast<int>(m_panes.size()); }
    UINT GetItemID(int nIndex) const;
    // The pane's rectangle in the bar's client area.
    CRect GetItemRect(int nIndex) const;

    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;

protected:
    // The font of the panes' texts: the system's status font.
    virtual HFONT GetBarFont() const;
    // Draws the background and the panes into the off-screen picture of the bar.
    virtual void DrawBar(CDC& dc, const CRect& client);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    DECLARE_MESSAGE_MAP()

private:
    struct Pane {
        UINT id;
        std::string text;
        int width;   // 0: the message pane, which takes the room the indicators leave
        bool enabled;
    };

    std::vector<Pane> m_panes;
};
