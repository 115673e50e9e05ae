// The arithmetic of one side's dock area: its rows of bars, where each bar lies, which row a
// distance falls in, and the zone where a dragged bar docks on the side. Distances across the area
// count from its edge at the frame's border; distances along a row from its start.
#pragma once

#include <vector>

namespace kit {

// A bar in a row: where it asks to start along the row, its length along it, its thickness.
struct RowSlot {
    int offset;
    int extent;
    int thickness;
    bool visible;
};

struct SlotPlace {
    int along;
    int across;
    int extent;
    int thickness;
    bool operator==(const SlotPlace& o) const
    {
        return along == o.along && across == o.across && extent == o.extent && thickness == o.thickness;
    }
};

using DockRow = std::vector<RowSlot>;

// Each row as thick as its thickest visible bar (0 when none shows).
std::vector<int> RowThicknesses(const std::vector<DockRow>& rows);

// The visible bars' places, row by row: each at its offset, moved back so that it ends within the
// row's length but never before the end of the bar before it. Hidden bars take no place.
std::vector<std::vector<SlotPlace>> LayoutRows(const std::vector<DockRow>& rows, int length);

// The row at that distance across the area; the row count beyond the last row.
int RowAt(const std::vector<int>& thicknesses, int across);

enum class DockSide { Top, Bottom, Left, Right };

struct Box {
    int left, top, right, bottom;
};

// Whether a point is where a dropped bar docks on the side: on its area or up to reach beyond it
// into the frame, over the whole width of the frame's client area for the top and bottom.
bool InDockZone(DockSide side, const Box& area, const Box& client, int x, int y, int reach);

// How far across the area the point is from the area's edge at the frame's border.
int AcrossArea(DockSide side, const Box& area, int x, int y);

}  // namespace kit
