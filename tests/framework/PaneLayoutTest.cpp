// Where a status bar's panes lie: indicators from the end, the message pane stretching, and what
// does not fit cut at the bar's start.
#include "framework/PaneLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace fw {
void PrintTo(const PaneSpan& span, std::ostream* out)
{
    *out << "[" << span.left << ", " << span.right << ")";
}
}  // namespace fw

namespace {

using fw::PaneSpan;

TEST(PaneLayoutTest, IndicatorsLineUpFromTheEndAndTheMessagePaneTakesTheRest)
{
    struct Case {
        const char* name;
        int left, right;
        std::vector<int> widths;
        std::vector<PaneSpan> spans;
    } cases[] = {
        {"message pane and three indicators", 2, 402, {0, 40, 40, 50},
         {{2, 266}, {268, 308}, {310, 350}, {352, 402}}},
        {"indicators only", 0, 100, {30, 20}, {{48, 78}, {80, 100}}},
        {"message pane alone", 2, 98, {0}, {{2, 98}}},
        {"no panes", 0, 100, {}, {}},
        {"too narrow: cut at the start", 0, 50, {0, 30, 30}, {{0, 0}, {0, 18}, {20, 50}}},
        {"no room at all", 10, 10, {0, 30}, {{10, 10}, {10, 10}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.spans, fw::LayoutPanes(c.left, c.right, c.widths, 2)) << c.name;
}

}  // namespace
