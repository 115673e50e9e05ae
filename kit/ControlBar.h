// The kit's bars: a control bar with a gripper, painted in the installed look, that docks in rows
// on any side of its frame or floats in a small tool window; and the frame-wide operations of the
// kit's docking (enabling it, bar commands, looks, the bar state in the registry).
#pragma once

#include "framework/Frame.h"
#include "kit/PaintManager.h"

namespace kit {
class DockSite;
class FloatingFrame;
struct DockTarget;
}

class CExtControlBar : public CControlBar {
    DECLARE_DYNAMIC(CExtControlBar)
public:
    CExtControlBar() = default;
    ~CExtControlBar() override;

    // A child of the frame with the given id and CBRS_ styles.
    virtual BOOL Create(LPCSTR lpszWindowName, CWnd* pParentWnd, UINT nID, DWORD dwStyle);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHandler) override;

    bool IsFloating() const { return m_pFloatingFrame != nullptr; }
    // The side the bar is docked on (CBRS_ALIGN_TOP...), 0 while it floats.
    DWORD GetDockSide() const;
    bool IsHorizontal() const;
    kit::FloatingFrame* GetFloatingFrame() const { return m_pFloatingFrame; }

    // Lets the frame's bars dock on the given sides: creates its dock areas and docks there every
    // bar that docking was enabled for.
    static bool FrameEnableDocking(CFrameWnd* pFrame, DWORD dwDockStyle = CBRS_ALIGN_ANY,
                                   bool bFixedMode = true);
    // The bars' sides, rows, positions, visibility and floating rectangles, and the frame's window
    // placement, under the profile; the load fills *pPlacement and answers false when nothing
    // was stored.
    static bool ProfileBarStateSave(CFrameWnd* pFrame, LPCSTR key, LPCSTR profile,
                                    LPCSTR barProfile, LPWINDOWPLACEMENT pPlacement = nullptr);
    static bool ProfileBarStateLoad(CFrameWnd* pFrame, LPCSTR key, LPCSTR profile,
                                    LPCSTR barProfile, LPWINDOWPLACEMENT pPlacement = nullptr);
    // The command whose id is a bar's window id shows the bar if hidden and hides it if shown;
    // its menu item is checked while the bar is visible.
    static bool DoFrameBarCheckCmd(CFrameWnd* pFrame, UINT nID, bool bResizableCheckmarks = false);
    static void DoFrameBarCheckUpdate(CFrameWnd* pFrame, CCmdUI* pCmdUI, bool bResizableCheckmarks = false);
    // After a change of look: floating bars' frames repainted, docked bars measured and painted again.
    static void stat_RedrawFloatingFrames(CFrameWnd* pFrame);
    static void stat_RecalcBarMetrics(CFrameWnd* pFrame);

    // The size of what the bar shows, without gripper and borders.
    virtual CSize CalcContentSize(bool bHorizontal);
    // Called when the look changed: the bar measures itself anew.
    virtual void OnLookChanged() {}

protected:
    CRect GetContentRect() const;
    CRect GetGripperRect() const;
    bool HasGripper() const;
    virtual void PaintContent(HDC hDC, const kit::Painter& painter, const CRect& content);

    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnLButtonDown(UINT nFlags, CPoint point);
    // A double click on the gripper starts a drag as a press does.
    void OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnMouseLeave();
    void OnCaptureChanged(CWnd* pWnd);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();

    // Content mouse handling of the derived bars (client coordinates).
    virtual void OnContentMouseDown(CPoint) {}
    virtual void OnContentMouseMove(CPoint) {}
    virtual void OnContentMouseUp(CPoint) {}
    virtual void OnContentMouseLeave() {}

    DECLARE_MESSAGE_MAP()

private:
    friend class kit::DockSite;
    friend class kit::FloatingFrame;
    // The drag of the gripper or the floating frame's caption, from this screen point.
    void BeginDrag(CPoint screenPoint);
    // Takes the drag feedback away; the bar stays where it is.
    void EndDrag();
    static LRESULT CALLBACK OnDragKey(int code, WPARAM wParam, LPARAM lParam);
    void DrawDragFrame();

    kit::FloatingFrame* m_pFloatingFrame = nullptr;
    bool m_bDragging = false;
    bool m_bTrackingMouse = false;
    CPoint m_dragStart, m_dragGrab;
    CRect m_dragFrame;
};
