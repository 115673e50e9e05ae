// The docking of one frame: four dock areas (top, bottom, left, right), each holding rows of bars,
// and the small tool windows that floating bars live in.
#pragma once

#include <memory>
#include <vector>

#include "kit/ControlBar.h"
#include "kit/DockRows.h"

namespace kit {

// Where a dragged bar goes: a side (with a row, new or existing, and a position along it), or
// floating at a screen rectangle (side 0).
struct DockTarget {
    DWORD side = 0;
    int row = 0;
    bool newRow = false;
    int offset = 0;
    CRect floatRect;
};

// One side's dock area: a child of the frame that takes its band in the frame's layout and lays
// out its bars in rows.
class DockBar : public CControlBar {
public:
    DockBar(DockSite& site, DWORD side) : site_(&site), side_(side) {}
    bool Create(CFrameWnd* pFrame);

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override;
    // The first area also updates the floating bars, which are no descendants of the frame.
    void OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHandler) override;

    DWORD Side() const { return side_; }
    bool Horizontal() const { return (side_ & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0; }
    void Insert(CExtControlBar* bar, int row, bool newRow, int offset);
    bool Remove(CExtControlBar* bar);
    // The row and position of the bar, false when it is not here.
    bool Find(const CExtControlBar* bar, int& row, int& offset) const;
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The row at a distance across the area from its frame-side edge; RowCount() beyond the rows.
    int RowAt(int across) const;
    void LayoutBars();
    // The docking is gone before the area's window (its frame object deleted with the window).
    void ForgetSite() { site_ = nullptr; }

protected:
    // Takes the area's band of the frame and places its bars in it.
    LRESULT OnSizeParentMessage(WPARAM, LPARAM);
    void OnDestroy();
    void OnPaint();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()

private:
    struct Slot {
        CExtControlBar* bar;
        int offset;
    };
    // The rows as the bars measure themselves now.
    std::vector<DockRow> Measure() const;
    void DropEmptyRows();

    DockSite* site_;
    DWORD side_;
    std::vector<std::vector<Slot>> rows_;
};

// The small tool window of one floating bar.
class FloatingFrame : public CWnd {
public:
    explicit FloatingFrame(CExtControlBar& bar) : bar_(bar) {}
    bool Create(CFrameWnd* pOwner, const CRect& screenRect);
    // Sizes the window to the bar's horizontal size.
    void FitToBar();
    CExtControlBar& Bar() { return bar_; }

protected:
    // The close box hides the bar.
    void OnClose();
    // A press on the caption drags the bar.
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    // Gone with its owner frame: the bar no longer floats in it.
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    CExtControlBar& bar_;
};

// The kit's docking of one frame, which the frame owns from Enable on. Bars are taken up when
// their docking is enabled (or when docking is enabled for the frame after theirs), when they are
// docked and when a drag ends; the frame's layout only measures and places them.
class DockSite : public CFrameDocking {
public:
    ~DockSite() override;

    // The docking of the frame, made by Enable; null when the frame has none.
    static DockSite* For(const CFrameWnd* pFrame);
    static DockSite* Enable(CFrameWnd* pFrame, DWORD sides);
    // A bar that goes: no area or floating window of its frame keeps it.
    static void ForgetBar(CExtControlBar* bar);

    void OnDockingEnabled(CControlBar* pBar) override;
    void DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) override;

    CFrameWnd* Frame() const { return frame_; }
    DockBar* Area(DWORD side) const;
    // Whether the bar is one of the dock areas.
    bool IsArea(const CControlBar* bar) const;
    const std::vector<CExtControlBar*>& Bars() const { return bars_; }

    void Dock(CExtControlBar* bar, const DockTarget& target);
    void Float(CExtControlBar* bar, const CRect& screenRect);
    // Where the bar would go if dropped with the cursor at this screen point, its grab point
    // being that far into it.
    DockTarget HitTest(CExtControlBar* bar, CPoint screenPoint, CSize grab) const;
    // Undocks or unfloats the bar, which then belongs to no area.
    void Detach(CExtControlBar* bar);
    void ForwardIdleUpdate(const DockBar* from, BOOL bDisableIfNoHandler);
    void AreaDestroyed(DockBar* area);

private:
    explicit DockSite(CFrameWnd* frame) : frame_(frame) {}
    bool Knows(const CExtControlBar* bar) const;
    // Docks a bar whose docking is enabled in a new row of the side its styles name.
    void Adopt(CExtControlBar* bar);
    // Where on the area a bar goes whose top left corner is at the screen point.
    DockTarget TargetAt(const DockBar& area, CPoint point, CSize grab) const;

    CFrameWnd* frame_;
    DockBar* areas_[4] = {};
    std::vector<CExtControlBar*> bars_;
};

}  // namespace kit
