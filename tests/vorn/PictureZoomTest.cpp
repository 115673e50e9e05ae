// The picture objects' arithmetic: rounding, HIMETRIC conversion, zoom steps, zoomed spans and
// fitting.
#include "vorn/PictureZoom.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace picture_zoom;

TEST(PictureZoom, MulDivRoundsHalvesAwayFromZeroAndRefusesWhatCannotBe)
{
    struct Case {
        int a, b, c, expected;
    };
    const Case cases[] = {
        {48, 110, 100, 53},     // 52.8
        {96, 110, 100, 106},    // 105.6
        {5, 1, 2, 3},           // 2.5 rounds up
        {-5, 1, 2, -3},         // -2.5 rounds down
        {7, -1, 2, -4},         // -3.5
        {1, 1, -2, -1},         // -0.5
        {-1, 1, -2, 1},         // 0.5
        {1, 7, -2, -4},         // -3.5
        {1, 1, 3, 0},           // 0.33
        {2, 1, 3, 1},           // 0.67
        {10, 10, 0, -1},        // no divisor
        {INT_MAX, 2, 1, -1},    // too large
        {INT_MIN, 1, 1, -1},    // below -INT_MAX
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product does not overflow on the way
        {100000, 100000, 100000, 100000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, MulDivRound(c.a, c.b, c.c)) << c.a << " * " << c.b << " / " << c.c;
}

TEST(PictureZoom, HimetricTurnsIntoPixelsOfTheDevice)
{
    EXPECT_EQ(96, HimetricToPixels(2540, 96));
    EXPECT_EQ(48, HimetricToPixels(1270, 96));
    EXPECT_EQ(500, HimetricToPixels(13229, 96));
    EXPECT_EQ(120, HimetricToPixels(2540, 120));
    EXPECT_EQ(2540, PixelsToHimetric(96, 96));
    EXPECT_EQ(1323, PixelsToHimetric(50, 96));  // 1322.9
    EXPECT_EQ(-1, PixelsToHimetric(10, 0));
}

TEST(PictureZoom, ZoomPercentOfTheLoadedExtent)
{
    EXPECT_EQ(100, ZoomPercent(96, 96));
    EXPECT_EQ(110, ZoomPercent(106, 96));  // 110.4
    EXPECT_EQ(110, ZoomPercent(53, 48));   // 110.4
    EXPECT_EQ(204, ZoomPercent(98, 48));   // 204.2
    EXPECT_EQ(-1, ZoomPercent(50, 0));
    EXPECT_EQ(-50, ZoomPercent(-50, 100));  // a mirrored span
}

TEST(PictureZoom, ZoomStepsStopGrowingAt500AndShrinkingAt10)
{
    struct Case {
        int zoom, in, out;
    };
    const Case cases[] = {
        {100, 110, 90}, {490, 500, 480}, {495, 505, 485}, {499, 509, 489}, {500, 500, 490},
        {505, 505, 495}, {20, 30, 10},   {15, 25, 10},    {10, 20, 10},    {-1, 9, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.in, ZoomedIn(c.zoom)) << c.zoom;
        EXPECT_EQ(c.out, ZoomedOut(c.zoom)) << c.zoom;
    }
}

TEST(PictureZoom, ZoomedSpansKeepOneEnd)
{
    struct Case {
        const char* what;
        Span (*zoomed)(Span, int, int);
        Span display;
        int loaded, zoom;
        Span expected;
    };
    const Case cases[] = {
        {"across", ZoomedAcross, {0, 96}, 96, 110, {0, 106}},
        {"across, moved", ZoomedAcross, {20, 116}, 96, 50, {20, 68}},
        {"across, width 0 keeps left", ZoomedAcross, {30, 30}, 100, 90, {30, 120}},
        {"across, mirrored keeps right", ZoomedAcross, {100, 0}, 100, 50, {50, 0}},
        {"down", ZoomedDown, {0, 48}, 48, 110, {0, 53}},
        {"down, height 0 keeps bottom", ZoomedDown, {40, 40}, 50, 100, {90, 40}},
        {"down, mirrored keeps bottom", ZoomedDown, {50, 0}, 50, 200, {100, 0}},
    };
    for (const Case& c : cases) {
        const Span got = c.zoomed(c.display, c.loaded, c.zoom);
        EXPECT_EQ(c.expected.low, got.low) << c.what;
        EXPECT_EQ(c.expected.high, got.high) << c.what;
    }
}

TEST(PictureZoom, FitKeepsThePicturesProportions)
{
    struct Case {
        double width, height;
        int boxWidth, boxHeight;
        Extent expected;
    };
    const Case cases[] = {
        {2646, 1323, 100, 100, {100, 50}},   // wider than the box
        {2646, 1323, 300, 100, {200, 100}},  // narrower than the box
        {2646, 1323, 200, 100, {200, 100}},  // the same shape
        {100, 300, 100, 100, {33, 100}},     // 33.3 truncates
        {300, 100, 100, 100, {100, 33}},
        {100, 50, 100, 0, {0, 0}},           // a box without height
        {0, 0, 100, 100, {100, 100}},        // no picture size: the ratio is undefined
        {1, 0, 100, 100, {100, 0}},
        {1e12, 1, 100, 1, {100, 0}},
        {1, 1e12, 1, 100, {0, 100}},
        {0, 100, -100, 100, {-100, INT_MIN}},  // an infinite height is held to the int range
    };
    for (const Case& c : cases) {
        const Extent got = FitToBox(c.width, c.height, c.boxWidth, c.boxHeight);
        EXPECT_EQ(c.expected.width, got.width) << c.width << "x" << c.height << " in " << c.boxWidth
                                               << "x" << c.boxHeight;
        EXPECT_EQ(c.expected.height, got.height) << c.width << "x" << c.height << " in "
                                                 << c.boxWidth << "x" << c.boxHeight;
    }
}

TEST(PictureZoom, DisplayPositionScalesToLoadedPixels)
{
    EXPECT_EQ(50, DisplayToLoaded(100, 100, 200));
    EXPECT_EQ(33, DisplayToLoaded(100, 100, 300));  // truncated
    EXPECT_EQ(-33, DisplayToLoaded(-100, 100, 300));
    EXPECT_EQ(0, DisplayToLoaded(10, 100, 0));
    EXPECT_EQ(2000000000, DisplayToLoaded(100000, 2000000000, 100000));  // no overflow on the way
}

}  // namespace
