// A dock area's arithmetic: rows and their thickness, where bars lie along a row, which row a
// distance falls in, and the zones where a dropped bar docks.
#include "kit/DockRows.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kit {
// Google Test finds this printer by argument lookup, so it has to stay in the namespace of
// SlotPlace. Without it a failed comparison would show raw bytes instead of the four numbers.
void PrintTo(const SlotPlace& p, std::ostream* out)
{
    *out << "{along " << p.along << ", across " << p.across << ", " << p.extent << "x" << p.thickness << "}";
}
}  // namespace kit

namespace {

using kit::DockRow;
using kit::SlotPlace;

// Along a row a bar starts at its offset or at the end of the bar before, whichever is further. It
// is pulled back when it would pass the row's end: offset 450 with extent 100 in a row of 500
// gives 400. Two bars of 300 cannot both fit, and the second then stays at 300, since not
// overlapping counts for more than fitting.
TEST(DockRowsTest, BarsLieAtTheirOffsetsInsideTheRowAndNeverOverEachOther)
{
    struct Case {
        const char* name;
        std::vector<DockRow> rows;
        int length;
        // One inner list per input row, even when all its bars are hidden, so row indexes stay the
        // same. The thickness is that of the row's thickest visible bar, which is why the bar of
        // 20 beside one of 24 comes out as 24.
        std::vector<std::vector<SlotPlace>> places;
    } cases[] = {
        {"two rows of one bar", {{{0, 300, 24, true}}, {{10, 200, 30, true}}}, 500,
         {{{0, 0, 300, 24}}, {{10, 24, 200, 30}}}},
        {"side by side", {{{0, 100, 24, true}, {150, 80, 20, true}}}, 500, {{{0, 0, 100, 24}, {150, 0, 80, 24}}}},
        {"pushed on by the bar before", {{{0, 100, 24, true}, {40, 80, 24, true}}}, 500,
         {{{0, 0, 100, 24}, {100, 0, 80, 24}}}},
        {"moved back to end inside the row", {{{450, 100, 24, true}}}, 500, {{{400, 0, 100, 24}}}},
        {"never before the bar before, even beyond the row",
         {{{0, 300, 24, true}, {100, 300, 24, true}}}, 500, {{{0, 0, 300, 24}, {300, 0, 300, 24}}}},
        {"a hidden bar takes no place and no thickness",
         {{{0, 100, 40, false}, {0, 80, 20, true}}, {{0, 50, 30, false}}}, 500, {{{0, 0, 80, 20}}, {}}},
        {"a negative offset starts at the row's start", {{{-20, 100, 24, true}}}, 500, {{{0, 0, 100, 24}}}},
        {"no rows", {}, 500, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.places, kit::LayoutRows(c.rows, c.length)) << c.name;
}

TEST(DockRowsTest, TheRowOfADistanceAcrossTheArea)
{
    const std::vector<int> rows = kit::RowThicknesses({{{0, 10, 24, true}, {0, 10, 30, true}}, {{0, 10, 20, true}}});
    ASSERT_EQ((std::vector<int>{30, 20}), rows);
    // With thicknesses 30 and 20, row 0 covers 0 to 29 and row 1 covers 30 to 49. From 50 on the
    // answer is 2, one past the last row, and a negative distance counts as row 0.
    struct Case {
        int across, row;
    } cases[] = {{0, 0}, {29, 0}, {30, 1}, {49, 1}, {50, 2}, {1000, 2}, {-5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.row, kit::RowAt(rows, c.across)) << c.across;
    EXPECT_EQ(0, kit::RowAt({}, 0)) << "an empty area: a new first row";
}

// The reach of 16 extends the zone inwards: a top area ending at 50 still takes y 65 but not 66.
// Top and bottom accept x over the whole client width, while left and right accept y only within
// their own area, so y 560 misses an area ending at 550.
TEST(DockRowsTest, TheDockZoneReachesBeyondTheAreaAndTopAndBottomSpanTheFrame)
{
    using kit::DockSide;
    const kit::Box client = {0, 0, 800, 600};
    struct Case {
        const char* name;
        DockSide side;
        kit::Box area;
        int x, y;
        bool inside;
        int across;
    } cases[] = {
        {"top, on the area", DockSide::Top, {10, 0, 790, 50}, 400, 20, true, 20},
        {"top, just below it", DockSide::Top, {10, 0, 790, 50}, 400, 65, true, 65},
        {"top, beyond the reach", DockSide::Top, {10, 0, 790, 50}, 400, 66, false, 66},
        {"top, beside the area but within the frame", DockSide::Top, {10, 0, 790, 50}, 2, 20, true, 20},
        {"empty bottom area", DockSide::Bottom, {0, 600, 800, 600}, 300, 590, true, 10},
        {"bottom, above the reach", DockSide::Bottom, {0, 560, 800, 600}, 300, 543, false, 57},
        {"left, inside the reach", DockSide::Left, {0, 50, 0, 550}, 10, 300, true, 10},
        {"left, below the area", DockSide::Left, {0, 50, 0, 550}, 10, 560, false, 10},
        {"right, inside the reach", DockSide::Right, {770, 50, 800, 550}, 760, 300, true, 40},
        {"right, outside", DockSide::Right, {770, 50, 800, 550}, 700, 300, false, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.inside, kit::InDockZone(c.side, c.area, client, c.x, c.y, 16)) << c.name;
        // The distance runs inwards from the area's outer edge, for example 800 - 760 = 40 on the
        // right, and it is defined outside the zone too.
        EXPECT_EQ(c.across, kit::AcrossArea(c.side, c.area, c.x, c.y)) << c.name;
    }
}

}  // namespace
