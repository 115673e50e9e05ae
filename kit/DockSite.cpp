/*
 * Keeps a frame's bars either in child windows along its sides or in small popup windows, and
 * moves them between the two. Dock and Float both start with Detach, so a bar sits in one place at
 * a time, then reparent the bar and end in the frame's RecalcLayout. The layout reaches an area as
 * WM_SIZEPARENT, on which it measures its bars, cuts its band from the free rectangle and places
 * them. Areas and floating windows delete themselves with their windows, so ForgetSite,
 * AreaDestroyed and PostNcDestroy cut the pointers from whichever side goes first.
 */
#include "kit/DockSite.h"

#include <algorithm>

namespace kit {

namespace {

// The position in this array is also the index into areas_ and the order in which HitTest tries
// the sides.
constexpr DWORD kSides[] = {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT};
constexpr UINT kFirstAreaId = AFX_IDW_DOCKBAR_TOP;   // one window id per side, in the order of kSides
constexpr int kDockZone = 16;           // how far into the frame a drop still docks on a side

int SideIndex(DWORD side)
{
    // The first match wins when several side bits are set. Side 0, which stands for floating,
    // gives -1, and Area turns that into null.
    for (int i = 0; i < 4; ++i)
        if (side & kSides[i])
            return i;
    return -1;
}

bool IsVisibleBar(const CExtControlBar* bar)
{
    // Reads the bar's own style bit. IsWindowVisible would also depend on the parents, so bars
    // would count as hidden while their frame is not shown.
    return (bar->GetStyle() & WS_VISIBLE) != 0;
}

DockSide DockSideOf(DWORD side)
{
    return side == CBRS_ALIGN_TOP ? DockSide::Top
         : side == CBRS_ALIGN_BOTTOM ? DockSide::Bottom
         : side == CBRS_ALIGN_LEFT ? DockSide::Left : DockSide::Right;
}

Box BoxOf(const RECT& rect)
{
    return Box{rect.left, rect.top, rect.right, rect.bottom};
}

CRect ScreenRectOf(const CWnd* wnd)
{
    CRect rect;
    wnd->GetWindowRect(&rect);
    return rect;
}

}  // namespace

// ---- DockBar

BEGIN_MESSAGE_MAP(DockBar, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParentMessage)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void DockBar::OnDestroy()
{
    // The object is deleted once its window is gone, so the site must drop its pointer now. site_
    // is null when the site went first.
    if (site_)
        site_->AreaDestroyed(this);
    CControlBar::OnDestroy();
}

void DockBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHandler)
{
    if (site_)
        site_->ForwardIdleUpdate(this, bDisableIfNoHandler);
}

bool DockBar::Create(CFrameWnd* pFrame)
{
    m_dwStyle = side_;
    m_pDockSite = pFrame;
    LPCSTR windowClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    // The window starts with no size; the first WM_SIZEPARENT gives it its band.
    return CreateEx(0, windowClass, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                    CRect(0, 0, 0, 0), pFrame, kFirstAreaId + SideIndex(side_)) != FALSE;
}

// Hidden bars are measured too and only marked as not visible. They also count in row.size(), so a
// bar that shares its row with a hidden one is not measured as alone.
std::vector<DockRow> DockBar::Measure() const
{
    std::vector<DockRow> measured;
    for (const auto& row : rows_) {
        DockRow slots;
        for (const Slot& slot : row) {
            // A bar alone in its row may stretch over the row (the menu bar does).
            CSize size = slot.bar->CalcFixedLayout(row.size() == 1, Horizontal());
            slots.push_back(RowSlot{slot.offset, Horizontal() ? size.cx : size.cy,
                                    Horizontal() ? size.cy : size.cx, IsVisibleBar(slot.bar)});
        }
        measured.push_back(slots);
    }
    return measured;
}

CSize DockBar::CalcFixedLayout(BOOL, BOOL)
{
    int total = 0;
    for (int thickness : RowThicknesses(Measure()))
        total += thickness;
    // Only the thickness matters here: the length comes from the free rectangle in
    // OnSizeParentMessage, so it is left 0.
    return Horizontal() ? CSize(0, total) : CSize(total, 0);
}

LRESULT DockBar::OnSizeParentMessage(WPARAM, LPARAM lParam)
{
    auto* layout = reinterpret_cast<AFX_SIZEPARENTPARAMS*>(lParam);
    CSize size = CalcFixedLayout(TRUE, Horizontal());
    RECT& free = layout->rect;
    // The band starts as the whole free rectangle and both are cut at the same line. With free
    // from 0 to 600 down and a top area 50 thick, the band becomes 0 to 50 and free 50 to 600,
    // which is what the next window in the layout gets.
    CRect band = free;
    if (side_ == CBRS_ALIGN_TOP)
        free.top = band.bottom = free.top + size.cy;
    else if (side_ == CBRS_ALIGN_BOTTOM)
        free.bottom = band.top = free.bottom - size.cy;
    else if (side_ == CBRS_ALIGN_LEFT)
        free.left = band.right = free.left + size.cx;
    else
        free.right = band.left = free.right - size.cx;
    SetWindowPos(nullptr, band.left, band.top, band.Width(), band.Height(),
                 SWP_NOACTIVATE | SWP_NOZORDER);
    // Must follow SetWindowPos, because LayoutBars takes the row length from the new client
    // rectangle.
    LayoutBars();
    return 0;
}

void DockBar::LayoutBars()
{
    CRect client;
    GetClientRect(&client);
    std::vector<std::vector<SlotPlace>> places = LayoutRows(Measure(), Horizontal() ? client.Width() : client.Height());
    for (size_t r = 0; r < rows_.size(); ++r) {
        // LayoutRows returns places for visible bars only, so they are counted apart from the
        // slots. Both sides must use the same visibility test, or the index would run off.
        size_t shown = 0;
        for (Slot& slot : rows_[r]) {
            if (!IsVisibleBar(slot.bar))
                continue;
            const SlotPlace& at = places[r][shown++];
            // Across from the frame's border: from the bottom or right edge on those sides.
            int across = side_ == CBRS_ALIGN_BOTTOM ? client.Height() - at.across - at.thickness
                       : side_ == CBRS_ALIGN_RIGHT ? client.Width() - at.across - at.thickness
                                                   : at.across;
            // In a bottom area 50 high, a first row 20 thick has across 30, so it touches the
            // frame's border and later rows lie above it.
            CRect place = Horizontal() ? CRect(at.along, across, at.along + at.extent, across + at.thickness)
                                       : CRect(across, at.along, across + at.thickness, at.along + at.extent);
            slot.bar->SetWindowPos(nullptr, place.left, place.top, place.Width(), place.Height(),
                                   SWP_NOACTIVATE | SWP_NOZORDER);
            slot.bar->Invalidate(FALSE);
        }
    }
    Invalidate(FALSE);
}

int DockBar::RowAt(int across) const
{
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    return kit::RowAt(RowThicknesses(Measure()), across);
}

void DockBar::Insert(CExtControlBar* bar, int row, bool newRow, int offset)
{
    // A row out of range is clamped, and the row just after the last one is created even when
    // newRow is false. An empty area therefore needs no special case.
    row = std::max(0, std::min(row, RowCount()));
    if (newRow || row == RowCount())
        rows_.insert(rows_.begin() + row, std::vector<Slot>());
    auto& slots = rows_[row];
    // Keeps the row sorted by offset, which LayoutRows relies on to place bars from start to end.
    // With offsets 0 and 100 in the row, 50 goes between them, a second 100 goes last, and -5 goes
    // first and is stored as 0.
    auto at = std::find_if(slots.begin(), slots.end(), [&](const Slot& s) { return s.offset > offset; });
    slots.insert(at, Slot{bar, std::max(0, offset)});
}

bool DockBar::Remove(CExtControlBar* bar)
{
    for (auto& row : rows_) {
        auto found = std::find_if(row.begin(), row.end(), [&](const Slot& s) { return s.bar == bar; });
        if (found != row.end()) {
            row.erase(found);
            // This changes rows_ while the loop walks it, so the method has to return right after.
            // The rows behind a dropped one move up by one.
            DropEmptyRows();
            return true;
        }
    }
    return false;
}

void DockBar::DropEmptyRows()
{
    rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [](const auto& row) { return row.empty(); }),
                rows_.end());
}

bool DockBar::Find(const CExtControlBar* bar, int& row, int& offset) const
{
    for (int r = 0; r < RowCount(); ++r)
        for (const Slot& slot : rows_[r])
            if (slot.bar == bar) {
                row = r;
                CRect place;
                // Read from the window and not from the slot: this is where the last layout put
                // the bar, which differs from the stored offset when LayoutRows had to move it.
                slot.bar->GetWindowRect(&place);
                ::MapWindowPoints(NULL, m_hWnd, reinterpret_cast<POINT*>(&place), 2);
                offset = Horizontal() ? place.left : place.top;
                return true;
            }
    return false;
}

void DockBar::OnPaint()
{
    PAINTSTRUCT ps;
    // BeginPaint also validates the window; without it WM_PAINT would keep coming. The background
    // is filled here as OnEraseBkgnd draws nothing.
    HDC dc = ::BeginPaint(m_hWnd, &ps);
    CRect client;
    GetClientRect(&client);
    g_PaintManager->PainterFor(dc).DockArea(client);
    ::EndPaint(m_hWnd, &ps);
}

// ---- FloatingFrame

BEGIN_MESSAGE_MAP(FloatingFrame, CWnd)
    ON_WM_CLOSE()
    ON_WM_NCLBUTTONDOWN()
END_MESSAGE_MAP()

bool FloatingFrame::Create(CFrameWnd* pOwner, const CRect& screenRect)
{
    char title[128] = "";
    bar_.GetWindowText(title, sizeof title);
    LPCSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW),
                                             reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    // For a WS_POPUP window the handle passed as parent becomes the owner, so the window stays
    // above the frame and is destroyed with it.
    return CreateEx(WS_EX_TOOLWINDOW, windowClass, title,
                    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, screenRect.left,
                    screenRect.top, screenRect.Width(), screenRect.Height(), pOwner->m_hWnd, NULL) != FALSE;
}

void FloatingFrame::FitToBar()
{
    CSize size = bar_.CalcFixedLayout(TRUE, TRUE);
    // The rectangle is grown outwards from the client size, so its left and top turn negative.
    // Only its width and height are used, and the window stays where it is.
    CRect outer(0, 0, size.cx, size.cy);
    ::AdjustWindowRectEx(&outer, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, outer.Width(), outer.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    bar_.SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void FloatingFrame::PostNcDestroy()
{
    // When Detach destroys the window it has cleared this pointer already, and the bar may have
    // been given a new one. It still points here when the window goes with its owner.
    if (bar_.m_pFloatingFrame == this)
        bar_.m_pFloatingFrame = nullptr;
    delete this;
}

void FloatingFrame::OnClose()
{
    // The base handler is not called, since the default answer to WM_CLOSE destroys the window.
    if (CFrameWnd* frame = bar_.m_pDockSite)
        frame->ShowControlBar(&bar_, FALSE, FALSE);
}

void FloatingFrame::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    // Not passing the caption press on keeps Windows from starting its own move loop, which would
    // compete with the bar's drag. The point of this message is in screen coordinates.
    if (nHitTest == HTCAPTION)
        bar_.BeginDrag(point);
    else
        CWnd::OnNcLButtonDown(nHitTest, point);
}

// ---- DockSite

DockSite* DockSite::For(const CFrameWnd* pFrame)
{
    // The cast also gives null for a frame whose docking is of another class.
    return pFrame ? dynamic_cast<DockSite*>(pFrame->GetDocking()) : nullptr;
}

DockSite::~DockSite()
{
    // The areas are not deleted here, as they belong to their windows. They must only stop calling
    // this object.
    for (DockBar* area : areas_)
        if (area)
            area->ForgetSite();
    // The frame goes: bars that outlive it no longer belong to it.
    for (CExtControlBar* bar : bars_)
        bar->m_pDockSite = nullptr;
}

DockSite* DockSite::Enable(CFrameWnd* pFrame, DWORD sides)
{
    // A second call keeps the docking as it is; its sides are not added.
    if (DockSite* existing = For(pFrame))
        return existing;
    // The constructor is private, so std::make_unique could not call it.
    auto owned = std::unique_ptr<DockSite>(new DockSite(pFrame));
    DockSite* site = owned.get();
    for (int i = 0; i < 4; ++i) {
        // The entry stays null for a side not asked for or whose window could not be made, hence
        // the null tests in the loops over areas_.
        if (!(sides & kSides[i]))
            continue;
        auto* area = new DockBar(*site, kSides[i]);
        if (!area->Create(pFrame)) {
            delete area;
            continue;
        }
        site->areas_[i] = area;
    }
    // The areas take their bands before the other bars and windows, in the order of the sides;
    // bars that do not dock (the status bar) stay outside them.
    for (int i = 3; i >= 0; --i)
        if (site->areas_[i])
            ::SetWindowPos(site->areas_[i]->m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Each raised window goes above those raised before, so the loop from 3 down to 0 leaves the
    // top area first. Here the next sibling is fetched before the child is raised; afterwards it
    // would be the former topmost window and the walk would start over.
    for (HWND child = ::GetTopWindow(pFrame->m_hWnd); child;) {
        HWND next = ::GetWindow(child, GW_HWNDNEXT);
        auto* bar = DYNAMIC_DOWNCAST(CControlBar, CWnd::FromHandlePermanent(child));
        if (bar && !bar->m_dwDockStyle && dynamic_cast<DockBar*>(bar) == nullptr)
            ::SetWindowPos(child, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        child = next;
    }
    // The move empties owned, but site still points to the object, which the frame now owns.
    pFrame->SetDocking(std::move(owned));
    // The bars whose docking was enabled before the frame's.
    for (HWND child = ::GetTopWindow(pFrame->m_hWnd); child;) {
        // Fetched before Adopt, which moves the bar into an area; its next sibling would then be
        // one of that area's bars.
        HWND next = ::GetWindow(child, GW_HWNDNEXT);
        auto* bar = DYNAMIC_DOWNCAST(CExtControlBar, CWnd::FromHandlePermanent(child));
        if (bar && bar->m_dwDockStyle)
            site->Adopt(bar);
        child = next;
    }
    pFrame->RecalcLayout();
    return site;
}

void DockSite::ForgetBar(CExtControlBar* bar)
{
    // m_pDockSite is the frame, not the site. It is null for a bar never docked or one whose site
    // is gone, and For passes that null on.
    DockSite* site = For(bar->m_pDockSite);
    if (!site)
        return;
    site->Detach(bar);
    site->bars_.erase(std::remove(site->bars_.begin(), site->bars_.end(), bar), site->bars_.end());
}

bool DockSite::Knows(const CExtControlBar* bar) const
{
    return std::find(bars_.begin(), bars_.end(), bar) != bars_.end();
}

void DockSite::OnDockingEnabled(CControlBar* pBar)
{
    auto* bar = DYNAMIC_DOWNCAST(CExtControlBar, pBar);
    // Docking needs the bar's window, and a bar already taken up stays where it is.
    if (bar && bar->m_hWnd && bar->m_dwDockStyle && !Knows(bar))
        Adopt(bar);
}

void DockSite::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect)
{
    auto* bar = DYNAMIC_DOWNCAST(CExtControlBar, pBar);
    DockBar* area = bar ? Area(AfxDockSide(bar, nDockBarID)) : nullptr;
    if (!area)
        return;
    DockTarget target;
    target.side = area->Side();
    if (lpRect) {
        // The rectangle's corner is the bar's own corner, so the grab distance is zero.
        target = TargetAt(*area, CPoint(lpRect->left, lpRect->top), CSize(0, 0));
    } else if (bar->GetDockSide() == area->Side()) {
        return;   // docked on that side already
    } else {
        // Without a rectangle, a bar coming from elsewhere gets a row of its own after the last
        // one.
        target.row = area->RowCount();
        target.newRow = true;
    }
    Dock(bar, target);
}

void DockSite::AreaDestroyed(DockBar* area)
{
    for (DockBar*& own : areas_)
        if (own == area)
            own = nullptr;
}

DockBar* DockSite::Area(DWORD side) const
{
    int index = SideIndex(side);
    return index < 0 ? nullptr : areas_[index];
}

bool DockSite::IsArea(const CControlBar* bar) const
{
    return std::find(std::begin(areas_), std::end(areas_), bar) != std::end(areas_);
}

void DockSite::Adopt(CExtControlBar* bar)
{
    DockTarget target;
    target.side = AfxDockSide(bar, 0);
    // Runs only as a fallback when the named side has no area: it tries the allowed sides in order
    // and stops changing at the first that has one. A bar that names the left side of a frame with
    // only top and bottom areas goes to the top if its style allows it. If no side fits, Dock does
    // nothing.
    for (DWORD side : kSides)
        if (!Area(target.side) && (bar->m_dwDockStyle & side))
            target.side = side;
    if (DockBar* area = Area(target.side))
        target.row = area->RowCount();
    Dock(bar, target);
}

void DockSite::Detach(CExtControlBar* bar)
{
    for (DockBar* area : areas_)
        if (area)
            area->Remove(bar);
    if (FloatingFrame* floating = bar->m_pFloatingFrame) {
        // Order matters: the pointer is cleared first so that PostNcDestroy has nothing to undo,
        // and the bar moves to the frame before DestroyWindow, which would destroy it along with
        // the other children.
        bar->m_pFloatingFrame = nullptr;
        if (bar->m_hWnd)
            ::SetParent(bar->m_hWnd, frame_->m_hWnd);
        floating->DestroyWindow();
    }
}

void DockSite::Dock(CExtControlBar* bar, const DockTarget& target)
{
    // Checked before Detach, so a target without an area leaves the bar where it was.
    DockBar* area = Area(target.side);
    if (!area)
        return;
    Detach(bar);
    if (!Knows(bar))
        bars_.push_back(bar);
    // Swaps only the side bits and keeps the other style bits of the bar.
    bar->m_dwStyle = (bar->m_dwStyle & ~CBRS_ALIGN_ANY) | target.side;
    bar->m_pDockSite = frame_;
    ::SetParent(bar->m_hWnd, area->m_hWnd);
    area->Insert(bar, target.row, target.newRow, target.offset);
    bar->OnLookChanged();
    // Comes last, because this layout measures and places the bar just inserted.
    frame_->RecalcLayout();
}

void DockSite::Float(CExtControlBar* bar, const CRect& screenRect)
{
    Detach(bar);
    if (!Knows(bar))
        bars_.push_back(bar);
    auto* floating = new FloatingFrame(*bar);
    if (!floating->Create(frame_, screenRect)) {
        delete floating;
        return;
    }
    bar->m_pFloatingFrame = floating;
    bar->m_pDockSite = frame_;
    ::SetParent(bar->m_hWnd, floating->m_hWnd);
    bar->OnLookChanged();
    // Only the corner of screenRect survives: the size is replaced by what the bar needs.
    floating->FitToBar();
    // The window of a hidden bar stays hidden. SW_SHOWNA leaves the activation where it is.
    if (IsVisibleBar(bar))
        floating->ShowWindow(SW_SHOWNA);
    frame_->RecalcLayout();
}

DockTarget DockSite::HitTest(CExtControlBar* bar, CPoint point, CSize grab) const
{
    CRect client;
    frame_->GetClientRect(&client);
    ::MapWindowPoints(frame_->m_hWnd, NULL, reinterpret_cast<POINT*>(&client), 2);
    // The zones overlap at the corners, because those of the top and bottom span the client width.
    // The order of areas_ decides there, so top and bottom win over left and right.
    for (DockBar* area : areas_) {
        if (!area || !(bar->m_dwDockStyle & area->Side()))
            continue;
        if (InDockZone(DockSideOf(area->Side()), BoxOf(ScreenRectOf(area)), BoxOf(client), point.x, point.y,
                       kDockZone))
            return TargetAt(*area, point, grab);
    }
    DockTarget floating;
    CSize size = bar->CalcFixedLayout(TRUE, TRUE);
    // With the cursor at (500, 300) and a grab of (20, 5), the bar's corner goes to (480, 295).
    // The side stays 0, which means floating.
    floating.floatRect = CRect(CPoint(point.x - grab.cx, point.y - grab.cy), size);
    return floating;
}

DockTarget DockSite::TargetAt(const DockBar& area, CPoint point, CSize grab) const
{
    CRect areaRect = ScreenRectOf(&area);
    int across = AcrossArea(DockSideOf(area.Side()), BoxOf(areaRect), point.x, point.y);
    DockTarget target;
    target.side = area.Side();
    // A point on the border side of the area gives a negative distance and is clamped to the first
    // row.
    target.row = area.RowAt(std::max(0, across));
    // On an existing row the bar joins that row; past the last one it opens a new row.
    target.newRow = target.row == area.RowCount();
    // A cursor at x 300, grabbed 20 into the bar, over an area that starts at 100 gives offset
    // 180. A negative result is left for Insert to clamp.
    target.offset = area.Horizontal() ? point.x - grab.cx - areaRect.left : point.y - grab.cy - areaRect.top;
    return target;
}

void DockSite::ForwardIdleUpdate(const DockBar* from, BOOL bDisableIfNoHandler)
{
    // Every area forwards its idle update, but only the first one present gets through, so a
    // floating bar is updated once per round. If just bottom and left exist, bottom is the one.
    const DockBar* first = nullptr;
    for (DockBar* area : areas_)
        first = first ? first : area;
    if (from != first)
        return;
    for (CExtControlBar* bar : bars_)
        if (bar->IsFloating() && IsVisibleBar(bar))
            bar->OnUpdateCmdUI(frame_, bDisableIfNoHandler);
}

}  // namespace kit
