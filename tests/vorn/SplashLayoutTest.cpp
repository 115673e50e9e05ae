// The splash window's arithmetic: the date that the minor version's digits give, and centring.
#include "vorn/SplashLayout.h"

#include <gtest/gtest.h>

namespace {

using namespace splash_layout;

TEST(SplashLayout, MinorVersionDigitsGiveMonthAndDay)
{
    struct Case {
        int versionMinor, month, day;
    };
    const Case cases[] = {
        {310, 3, 10},     // three digits: one for the month
        {1231, 12, 31},   // four: two and two
        {10315, 10, 31},  // five or more: the first four count
        {123456, 12, 34},
        {101, 1, 1},      // "01" reads as 1
        {1005, 10, 5},
        {99, 99, 0},      // too few digits: no day
        {7, 7, 0},
        {0, 0, 0},
        {-310, -3, 10},   // the sign is a character like the digits
        {-31, 0, 31},     // three characters: "-" is the month
    };
    for (const Case& c : cases) {
        const MonthDay got = DateDigits(c.versionMinor);
        EXPECT_EQ(c.month, got.month) << c.versionMinor;
        EXPECT_EQ(c.day, got.day) << c.versionMinor;
    }
}

TEST(SplashLayout, EachHalfTruncatesBeforeTheSubtraction)
{
    EXPECT_EQ(262, CentredStart(1024, 500));
    EXPECT_EQ(234, CentredStart(768, 300));
    EXPECT_EQ(262, CentredStart(1024, 501));  // 512 - 250, where (1024 - 501) / 2 is 261
    EXPECT_EQ(234, CentredStart(768, 301));
    EXPECT_EQ(-60, CentredStart(1280, 1400)); // wider than the screen
    EXPECT_EQ(640, CentredStart(1280, 0));
}

}  // namespace
