// What the monitor and heard-list windows share: an MDI child frame whose one pane fills its
// client area. It shows the child-window icon, lets the main frame's menu bar see its messages
// first, keeps the keyboard focus on its pane and deletes itself when its window is gone.
#pragma once

#include "framework/MDI.h"
#include "kit/MenuBar.h"

// What a child frame needs of the MDI frame it lives in, the program's main window.
class ChildFrameOwner {
public:
    // The owner of a child frame: its MDI frame, when that frame is one; null otherwise.
    static ChildFrameOwner* Of(const CMDIChildWnd* pChild)
    {
        return pChild ? dynamic_cast<ChildFrameOwner*>(pChild->GetMDIFrame()) : nullptr;
    }

    // The menu bar that gets the first look at every message for a window inside a child frame.
    virtual CExtMenuControlBar& MenuBar() = 0;

protected:
    ~ChildFrameOwner() = default;
};

class CPaneChildFrame : public CMDIChildWnd {
    DECLARE_DYNAMIC(CPaneChildFrame)
public:
    ~CPaneChildFrame() override;

    // No client edge, and the one window class of every such frame: no cursor, brush or icon,
    // so that the frame's icon comes from WM_SETICON.
    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    // The owner's menu bar first.
    BOOL PreTranslateMessage(MSG* pMsg) override;

    HICON m_hIcon = NULL;  // the 16x16 image of the child-window icon, for both window icons

protected:
    CPaneChildFrame();
    // The pane, a member of the frame: created at WM_CREATE as its first pane.
    virtual CWnd& Pane() = 0;

    // Sends WM_CLOSE: the frame may be gone when it returns.
    void OnFileClose();
    void OnSetFocus(CWnd* pOldWnd);
    int OnCreate(LPCREATESTRUCT lpCreateStruct);

    DECLARE_MESSAGE_MAP()
};
