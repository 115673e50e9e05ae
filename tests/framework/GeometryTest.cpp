// Point, size and rectangle arithmetic.
#include "framework/Geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(GeometryTest, RectangleMeasures)
{
    const CRect r(10, 20, 110, 70);
    EXPECT_EQ(100, r.Width());
    EXPECT_EQ(50, r.Height());
    EXPECT_EQ(CSize(100, 50), r.Size());
    EXPECT_EQ(CPoint(10, 20), r.TopLeft());
    EXPECT_EQ(CPoint(110, 70), r.BottomRight());
    EXPECT_EQ(CPoint(60, 45), r.CenterPoint());
    EXPECT_EQ(CRect(CPoint(10, 20), CSize(100, 50)), r);
    EXPECT_EQ(CRect(CPoint(10, 20), CPoint(110, 70)), r);
}

TEST(GeometryTest, PointsInsideIncludeTheTopLeftEdgeAndExcludeTheBottomRight)
{
    const CRect r(0, 0, 10, 5);
    struct Case { int x, y; BOOL inside; } cases[] = {
        {0, 0, TRUE}, {9, 4, TRUE}, {10, 4, FALSE}, {9, 5, FALSE}, {-1, 0, FALSE}, {5, 2, TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(c.inside, r.PtInRect(CPoint(c.x, c.y))) << c.x << "," << c.y;
}

TEST(GeometryTest, EmptyAndNullRectangles)
{
    EXPECT_TRUE(CRect().IsRectNull());
    EXPECT_TRUE(CRect().IsRectEmpty());
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    EXPECT_TRUE(CRect(5, 5, 2, 9).IsRectEmpty());
    EXPECT_FALSE(CRect(5, 5, 2, 9).IsRectNull());
    EXPECT_FALSE(CRect(0, 0, 1, 1).IsRectEmpty());
}

TEST(GeometryTest, MovingGrowingAndNormalising)
{
    CRect r(0, 0, 10, 10);
    r.OffsetRect(5, -3);
    EXPECT_EQ(CRect(5, -3, 15, 7), r);
    r += CPoint(1, 1);
    EXPECT_EQ(CRect(6, -2, 16, 8), r);
    EXPECT_EQ(CRect(4, -4, 14, 6), r - CPoint(2, 2));
    r.InflateRect(2, 1);
    EXPECT_EQ(CRect(4, -3, 18, 9), r);
    r.DeflateRect(2, 1);
    EXPECT_EQ(CRect(6, -2, 16, 8), r);

    CRect flipped(10, 20, 0, 5);
    flipped.NormalizeRect();
    EXPECT_EQ(CRect(0, 5, 10, 20), flipped);
}

TEST(GeometryTest, IntersectionAndUnion)
{
    const CRect a(0, 0, 10, 10), b(5, 5, 20, 8), apart(30, 30, 40, 40);
    CRect r;
    EXPECT_TRUE(r.IntersectRect(a, b));
    EXPECT_EQ(CRect(5, 5, 10, 8), r);
    EXPECT_FALSE(r.IntersectRect(a, apart));
    EXPECT_TRUE(r.IsRectEmpty());
    EXPECT_TRUE(r.UnionRect(a, b));
    EXPECT_EQ(CRect(0, 0, 20, 10), r);
}

TEST(GeometryTest, PointAndSizeArithmetic)
{
    CPoint p(3, 4);
    EXPECT_EQ(CSize(2, -1), CPoint(5, 3) - p);
    EXPECT_EQ(CPoint(13, 24), p + CSize(10, 20));
    EXPECT_EQ(CPoint(-7, -16), p - CSize(10, 20));
    p += CSize(1, 1);
    EXPECT_EQ(CPoint(4, 5), p);
    p -= CSize(4, 5);
    EXPECT_EQ(CPoint(0, 0), p);
    EXPECT_EQ(CSize(4, 6), CSize(1, 2) + CSize(3, 4));
    EXPECT_EQ(CSize(-2, -2), CSize(1, 2) - CSize(3, 4));
    EXPECT_NE(CPoint(1, 2), CPoint(2, 1));
}

}  // namespace
