/*
 * Checks distances, hit tests with a tolerance, boxes and segment crossings. The hit cases run
 * from a table, one call per row, and cover the separate treatment of vertical, horizontal, nearly
 * flat, narrow and steep segments. The crossing test also fixes that the output point is written
 * only on success.
 */
#include <gtest/gtest.h>

#include "shapes/geometry.h"

namespace hlxk {
namespace {

TEST(GeometryDistances, Basics) {
  EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, 4), 5);
  EXPECT_EQ(PointDistanceInt(0, 0, 7, 7), 9);  // 9.899
  EXPECT_EQ(PointDistanceInt({0, 0}, {-3, -4}), 5);
  EXPECT_TRUE(PointInRect(10, 0, TRect{0, 0, 10, 5}));
  EXPECT_FALSE(PointInRect(11, 0, TRect{0, 0, 10, 5}));
  // The tolerance applies to each axis alone: (13, 7) is 3 off both ways and counts, though its
  // straight distance is 4.24.
  EXPECT_TRUE(PointNearPoint(13, 7, 10, 10, 3));
  EXPECT_FALSE(PointNearPoint(14, 10, 10, 10, 3));
  EXPECT_TRUE(PointInEllipseAt(20, 5, 10, 5, 10, 5));
}

struct SegmentHitCase {
  const char* name;
  int x, y, x1, y1, x2, y2, tol;
  bool hit;
};

class SegmentHits : public ::testing::TestWithParam<SegmentHitCase> {};

TEST_P(SegmentHits, Case) {
  const SegmentHitCase& c = GetParam();
  EXPECT_EQ(PointNearSegment(c.x, c.y, c.x1, c.y1, c.x2, c.y2, c.tol), c.hit) << c.name;
}

// Tolerance extends a vertical segment past its ends but not a horizontal one. Truncation decides
// one flat case: rows -3 and 0 have the middle -1, 3 from row 2, while -2 would be too far. On the
// steep line y = 10x, (1, 50) misses because the line is at row 10 there, although it is only 4
// columns away.
INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentHits,
    ::testing::Values(
        SegmentHitCase{"vertical side", 8, 10, 5, 0, 5, 20, 3, true},
        SegmentHitCase{"vertical too far", 9, 10, 5, 0, 5, 20, 3, false},
        SegmentHitCase{"vertical beyond the end", 5, -3, 5, 0, 5, 20, 3, true},
        SegmentHitCase{"vertical far beyond", 5, -4, 5, 0, 5, 20, 3, false},
        SegmentHitCase{"horizontal", 10, 13, 0, 10, 20, 10, 3, true},
        SegmentHitCase{"horizontal too far", 10, 14, 0, 10, 20, 10, 3, false},
        SegmentHitCase{"horizontal not beyond its ends", 21, 10, 0, 10, 20, 10, 3, false},
        SegmentHitCase{"flat from the middle row", 10, 14, 0, 10, 20, 12, 3, true},
        SegmentHitCase{"flat middle row truncates", 10, 2, 0, -3, 20, 0, 3, true},
        SegmentHitCase{"narrow from the middle column", 5, 10, 0, 0, 3, 20, 4, true},
        SegmentHitCase{"steep on the line", 5, 52, 0, 0, 10, 100, 5, true},
        SegmentHitCase{"steep vertical distance only", 1, 50, 0, 0, 10, 100, 5, false},
        SegmentHitCase{"steep outside the box", 11, 100, 0, 0, 10, 100, 5, false},
        SegmentHitCase{"diagonal", 10, 14, 0, 0, 20, 20, 4, true}));

TEST(GeometrySegments, Boxes) {
  const TRectD box = BoxOfSegment({5, -1}, {2, 3});
  EXPECT_EQ(box, (TRectD{2, -1, 5, 3}));
  EXPECT_TRUE(BoxesOverlap(box, TRectD{5, 3, 9, 9}));  // corner touch
  EXPECT_FALSE(BoxesOverlap(box, TRectD{5.1, 0, 9, 9}));
  EXPECT_TRUE(RealPointInRealBox({2, 3}, box));
  EXPECT_FALSE(RealPointInRealBox({1.9, 0}, box));
  // Only the longer axis is tested, so y = 100 does not matter here.
  EXPECT_TRUE(OnSegmentExtent(5, 100, 0, 0, 10, 1));    // x axis is the longer
  EXPECT_FALSE(OnSegmentExtent(11, 0, 0, 0, 10, 1));
  EXPECT_TRUE(OnSegmentExtent(100, 5, 0, 0, 10, 10));   // tie: y axis
}

TEST(GeometrySegments, Crossing) {
  TPointD at{-1, -1};
  EXPECT_TRUE(SegmentsCross({0, 0}, {10, 10}, {0, 10}, {10, 0}, at));
  EXPECT_EQ(at, (TPointD{5, 5}));
  EXPECT_TRUE(SegmentsCross({0, 0}, {10, 10}, {10, 10}, {20, 0}, at));  // shared end point
  EXPECT_EQ(at, (TPointD{10, 10}));
  // A vertical segment has no finite slope, so each position of one is covered.
  EXPECT_TRUE(SegmentsCross({5, 0}, {5, 10}, {0, 0}, {10, 10}, at));    // first vertical
  EXPECT_EQ(at, (TPointD{5, 5}));
  EXPECT_TRUE(SegmentsCross({0, 2}, {10, 2}, {3, 0}, {3, 9}, at));      // second vertical
  EXPECT_EQ(at, (TPointD{3, 2}));

  // The marker replaces the last crossing, so the final check shows that no failed call wrote to
  // it.
  at = {-1, -1};
  EXPECT_FALSE(SegmentsCross({0, 0}, {10, 10}, {5, 5}, {15, 15}, at));  // collinear overlap
  EXPECT_FALSE(SegmentsCross({0, 0}, {0, 10}, {0, 5}, {0, 15}, at));    // both vertical
  EXPECT_FALSE(SegmentsCross({0, 0}, {1, 1}, {5, 0}, {6, -1}, at));     // apart
  // The lines y = x and y = (x - 6) / 2 meet at (-6, -6), before the start of either segment.
  EXPECT_FALSE(SegmentsCross({0, 0}, {10, 10}, {6, 0}, {10, 2}, at));   // lines meet outside both
  EXPECT_EQ(at, (TPointD{-1, -1}));
}

}  // namespace
}  // namespace hlxk
