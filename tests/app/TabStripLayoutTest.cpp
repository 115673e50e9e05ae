#include "app/TabStripLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(TabStripLayout, TakesItsBandAndLiesTwoRowsOverTheClientArea)
{
    const struct {
        bool onTop;
        bool showIcons;
        tabstrip::LayoutRect before;
        tabstrip::LayoutRect after;
        tabstrip::StripPlacement strip;
    } cases[] = {
        // rows 50 to 77, the rest from 76
        {true, false, {0, 50, 640, 500}, {0, 76, 640, 500}, {0, 50, 640, 28}},
        // with icons rows 50 to 78, the rest from 77
        {true, true, {0, 50, 640, 500}, {0, 77, 640, 500}, {0, 50, 640, 29}},
        // below: the rest ends at 474, the strip spans 472 to 499
        {false, false, {0, 50, 640, 500}, {0, 50, 640, 474}, {0, 472, 640, 28}},
        {false, true, {0, 50, 640, 500}, {0, 50, 640, 473}, {0, 471, 640, 29}},
        // the width is the rectangle's, from its left
        {true, false, {12, 0, 300, 200}, {12, 26, 300, 200}, {12, 0, 288, 28}},
    };
    for (const auto& c : cases) {
        tabstrip::LayoutRect layout = c.before;
        const tabstrip::StripPlacement strip = tabstrip::TakeBand(layout, c.onTop, c.showIcons);
        SCOPED_TRACE(testing::Message() << "on top " << c.onTop << ", icons " << c.showIcons
                                        << ", left " << c.before.left);
        EXPECT_EQ(c.after.left, layout.left);
        EXPECT_EQ(c.after.top, layout.top);
        EXPECT_EQ(c.after.right, layout.right);
        EXPECT_EQ(c.after.bottom, layout.bottom);
        EXPECT_EQ(c.strip.x, strip.x);
        EXPECT_EQ(c.strip.y, strip.y);
        EXPECT_EQ(c.strip.width, strip.width);
        EXPECT_EQ(c.strip.height, strip.height);
    }
}

}  // namespace
