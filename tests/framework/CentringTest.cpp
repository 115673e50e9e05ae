// Where a centred window lies along one axis: on the middle of what it is centred on, moved back
// into the work area, its start edge kept visible when it is larger than the area.
#include "framework/Centring.h"

#include <gtest/gtest.h>

namespace {

TEST(CentringTest, MiddleOnMiddleThenBackInsideTheWorkArea)
{
    struct Case {
        const char* name;
        int centreStart, centreEnd, size, areaStart, areaEnd;
        int start;
    } cases[] = {
        {"room on both sides", 100, 500, 200, 0, 1280, 200},
        {"odd sizes round towards the start", 100, 401, 101, 0, 1280, 200},
        {"past the area's end: moved back", 1100, 1400, 400, 0, 1280, 880},
        {"before the area's start: moved on", -300, -100, 200, 0, 1280, 0},
        {"a work area that starts below a bar", 0, 100, 300, 30, 1024, 30},
        {"larger than the area: its start shows", 0, 1280, 2000, 0, 1280, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.start, fw::CentredStart(c.centreStart, c.centreEnd, c.size, c.areaStart, c.areaEnd)) << c.name;
}

}  // namespace
