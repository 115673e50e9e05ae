// The kit's status bar: the framework's status bar (message pane, then indicators such as CAP,
// NUM and SCRL) drawn in the installed look with the bars' font.
#pragma once

#include "framework/StatusBar.h"

class CExtStatusControlBar : public CStatusBar {
    DECLARE_DYNAMIC(CExtStatusControlBar)
public:
    // Shows the prompt of the command (its string-table entry up to "\n") in the frame's status
    // bar, or the idle message for id 0.
    static void ShowPrompt(CFrameWnd* pFrame, UINT nID);

protected:
    HFONT GetBarFont() const override;
    void DrawBar(CDC& dc, const CRect& client) override;
};
