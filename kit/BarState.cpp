// The bars' docking state and the frame's placement, kept through the application's profile.
#include "kit/ControlBar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/WinApp.h"
#include "kit/AppProfile.h"
#include "kit/DockSite.h"

namespace {

// One bar as stored: where it is docked (side 0: floating), whether it shows, and where it floats.
struct StoredBar {
    DWORD side;
    LONG row;
    LONG offset;
    LONG visible;
    RECT floatRect;
};

constexpr char kPlacement[] = "Placement";

std::string SectionOf(LPCSTR barProfile)
{
    return std::string("KITBARS\\") + (barProfile ? barProfile : "");
}

std::string EntryOf(const CControlBar* bar)
{
    return "Bar" + std::to_string(bar->GetDlgCtrlID());
}

// The kit bar when it docks, or null for a bar that stays in its place.
CExtControlBar* Docking(CControlBar* bar)
{
    auto* docking = DYNAMIC_DOWNCAST(CExtControlBar, bar);
    return docking && docking->m_dwDockStyle ? docking : nullptr;
}

StoredBar Describe(const kit::DockSite& site, CControlBar* kept)
{
    StoredBar stored = {};
    stored.visible = kept->IsVisible();
    CExtControlBar* bar = Docking(kept);
    if (!bar)
        return stored;
    if (kit::FloatingFrame* floating = bar->GetFloatingFrame()) {
        floating->GetWindowRect(&stored.floatRect);
        return stored;
    }
    stored.side = bar->GetDockSide();
    int row = 0, offset = 0;
    if (kit::DockBar* area = site.Area(stored.side))
        area->Find(bar, row, offset);
    stored.row = row;
    stored.offset = offset;
    return stored;
}

// Reads a fixed-size record; false when it is absent or of another size.
template <class Record>
bool ReadRecord(CWinApp* app, const std::string& section, const std::string& entry, Record& record)
{
    LPBYTE data = nullptr;
    UINT bytes = 0;
    if (!app->GetProfileBinary(section.c_str(), entry.c_str(), &data, &bytes))
        return false;
    bool whole = bytes == sizeof(Record);
    if (whole)
        memcpy(&record, data, sizeof(Record));
    delete[] data;
    return whole;
}

template <class Record>
void WriteRecord(CWinApp* app, const std::string& section, const std::string& entry, Record record)
{
    app->WriteProfileBinary(section.c_str(), entry.c_str(), reinterpret_cast<LPBYTE>(&record),
                            sizeof(Record));
}

// Floating rectangles from another screen layout are kept on the screen.
CRect OnScreen(const RECT& stored)
{
    CRect screen(0, 0, ::GetSystemMetrics(SM_CXVIRTUALSCREEN), ::GetSystemMetrics(SM_CYVIRTUALSCREEN));
    CRect rect = stored;
    rect.OffsetRect(std::max<int>(0, std::min<int>(rect.left, screen.right - 40)) - rect.left,
                    std::max<int>(0, std::min<int>(rect.top, screen.bottom - 20)) - rect.top);
    return rect;
}

// Where the state of one frame's bars is kept: the application's profile under the section of
// the bar profile. Empty when the application does not work under the key and profile given or
// the frame has no docking.
struct StateStore {
    CWinApp* app;
    kit::DockSite* site;
    std::string section;

    StateStore(CFrameWnd* pFrame, LPCSTR key, LPCSTR profile, LPCSTR barProfile)
        : app(kit::AppProfileFor(key, profile)), site(kit::DockSite::For(pFrame)), section(SectionOf(barProfile))
    {
    }
    explicit operator bool() const { return app && site; }
};

using StoredBars = std::vector<std::pair<CControlBar*, StoredBar>>;

// The bars whose state is kept: those that dock, and those that stay in their place (the status
// bar), of which only the visibility is kept.
std::vector<CControlBar*> KeptBars(CFrameWnd* pFrame, const kit::DockSite& site)
{
    std::vector<CControlBar*> bars(site.Bars().begin(), site.Bars().end());
    for (HWND child = ::GetTopWindow(pFrame->m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        auto* bar = DYNAMIC_DOWNCAST(CControlBar, CWnd::FromHandlePermanent(child));
        if (bar && !bar->m_dwDockStyle && !site.IsArea(bar))
            bars.push_back(bar);
    }
    return bars;
}

// Rows rebuilt side by side in their stored order: each bar goes into its stored row.
void RestoreBars(kit::DockSite& site, StoredBars& stored)
{
    std::stable_sort(stored.begin(), stored.end(), [](const auto& a, const auto& b) {
        return a.second.side != b.second.side ? a.second.side < b.second.side
             : a.second.row != b.second.row   ? a.second.row < b.second.row
                                              : a.second.offset < b.second.offset;
    });
    for (auto& entry : stored)
        if (CExtControlBar* bar = Docking(entry.first))
            site.Detach(bar);
    for (auto& [kept, record] : stored) {
        kept->ShowWindow(record.visible ? SW_SHOWNA : SW_HIDE);
        CExtControlBar* bar = Docking(kept);
        if (!bar)
            continue;
        bool oneSide = record.side == CBRS_ALIGN_TOP || record.side == CBRS_ALIGN_BOTTOM ||
                       record.side == CBRS_ALIGN_LEFT || record.side == CBRS_ALIGN_RIGHT;
        kit::DockBar* area = oneSide ? site.Area(record.side) : nullptr;
        if (!area || !(bar->m_dwDockStyle & record.side)) {
            site.Float(bar, OnScreen(record.floatRect));
            continue;
        }
        kit::DockTarget target;
        target.side = record.side;
        target.row = std::min<int>(std::max<LONG>(0, record.row), area->RowCount());
        target.newRow = target.row == area->RowCount();
        target.offset = record.offset;
        site.Dock(bar, target);
    }
}

}  // namespace

bool CExtControlBar::ProfileBarStateSave(CFrameWnd* pFrame, LPCSTR key, LPCSTR profile,
                                         LPCSTR barProfile, LPWINDOWPLACEMENT pPlacement)
{
    StateStore store(pFrame, key, profile, barProfile);
    if (!store)
        return false;
    for (CControlBar* bar : KeptBars(pFrame, *store.site))
        WriteRecord(store.app, store.section, EntryOf(bar), Describe(*store.site, bar));
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    if (!pFrame->GetWindowPlacement(&placement))
        return false;
    // A program closed while minimised comes back in its normal size.
    if (placement.showCmd == SW_SHOWMINIMIZED || placement.showCmd == SW_MINIMIZE)
        placement.showCmd = (placement.flags & WPF_RESTORETOMAXIMIZED) ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    if (pPlacement)
        *pPlacement = placement;
    WriteRecord(store.app, store.section, kPlacement, placement);
    return true;
}

bool CExtControlBar::ProfileBarStateLoad(CFrameWnd* pFrame, LPCSTR key, LPCSTR profile,
                                         LPCSTR barProfile, LPWINDOWPLACEMENT pPlacement)
{
    StateStore store(pFrame, key, profile, barProfile);
    if (!store)
        return false;
    StoredBars stored;
    for (CControlBar* bar : KeptBars(pFrame, *store.site)) {
        StoredBar record;
        if (ReadRecord(store.app, store.section, EntryOf(bar), record))
            stored.emplace_back(bar, record);
    }
    WINDOWPLACEMENT placement;
    bool placed = ReadRecord(store.app, store.section, kPlacement, placement) && placement.length == sizeof placement;
    if (placed && pPlacement)
        *pPlacement = placement;
    if (!stored.empty()) {
        RestoreBars(*store.site, stored);
        pFrame->RecalcLayout();
    }
    return placed || !stored.empty();
}
