/*
 * Turns rows of bars into rectangles and a point back into a side and a row, with plain integers
 * and no window calls. RowThicknesses is the base: LayoutRows stacks the rows by its numbers and
 * RowAt walks the same numbers, so placing and hit testing agree on where a row ends.
 */
#include "kit/DockRows.h"

#include <algorithm>

namespace kit {

std::vector<int> RowThicknesses(const std::vector<DockRow>& rows)
{
    std::vector<int> thicknesses;
    for (const DockRow& row : rows) {
        int thickness = 0;
        for (const RowSlot& slot : row)
            if (slot.visible)
                thickness = std::max(thickness, slot.thickness);
        thicknesses.push_back(thickness);
    }
    return thicknesses;
}

std::vector<std::vector<SlotPlace>> LayoutRows(const std::vector<DockRow>& rows, int length)
{
    std::vector<int> thicknesses = RowThicknesses(rows);
    std::vector<std::vector<SlotPlace>> places;
    int across = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        std::vector<SlotPlace> row;
        int along = 0;
        for (const RowSlot& slot : rows[r]) {
            if (!slot.visible)
                continue;
            // With length 100, offset 80 and extent 30 the bar starts at 70. If the bar before it
            // ends at 75, it starts there instead and runs past the row's end.
            int start = std::max(along, std::min(slot.offset, length - slot.extent));
            row.push_back(SlotPlace{start, across, slot.extent, thicknesses[r]});
            along = start + slot.extent;
        }
        places.push_back(row);
        across += thicknesses[r];
    }
    return places;
}

int RowAt(const std::vector<int>& thicknesses, int across)
{
    int reached = 0;
    for (size_t i = 0; i < thicknesses.size(); ++i) {
        reached += thicknesses[i];
        // For thicknesses 20, 0 and 30, distance 19 gives row 0 and 20 gives row 2: a row of
        // thickness 0 is never hit.
        if (across < reached)
            return static_cast<int>(i);
    }
    return static_cast<int>(thicknesses.size());
}

bool InDockZone(DockSide side, const Box& area, const Box& client, int x, int y, int reach)
{
    Box zone = area;
    switch (side) {
    // An empty area has no thickness, so reach alone lets it take its first bar.
    case DockSide::Top: zone.bottom += reach, zone.left = client.left, zone.right = client.right; break;
    case DockSide::Bottom: zone.top -= reach, zone.left = client.left, zone.right = client.right; break;
    case DockSide::Left: zone.right += reach; break;
    case DockSide::Right: zone.left -= reach; break;
    }
    return x >= zone.left && x < zone.right && y >= zone.top && y < zone.bottom;
}

int AcrossArea(DockSide side, const Box& area, int x, int y)
{
    switch (side) {
    case DockSide::Top: return y - area.top;
    case DockSide::Bottom: return area.bottom - y;
    case DockSide::Left: return x - area.left;
    case DockSide::Right: return area.right - x;
    }
    return 0;
}

}  // namespace kit
