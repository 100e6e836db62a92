#include "foundation/ellipse_geometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <gtest/gtest.h>

namespace hlxk {
namespace {

TEST(EllipseGeometry, PointInEllipse) {
  EXPECT_TRUE(PointInEllipse(30, 5, 10, 5, 20, 8));  // v = 1
  EXPECT_FALSE(PointInEllipse(31, 5, 10, 5, 20, 8));
  EXPECT_TRUE(PointInEllipse(10, 13, 10, 5, 20, 8));
  EXPECT_FALSE(PointInEllipse(10, 5, 10, 5, 0, 8));
  EXPECT_FALSE(PointInEllipse(10, 5, 10, 5, 20, 0));
}

TEST(EllipseGeometry, PolygonAlongTheLongerAxis) {
  EXPECT_EQ(EllipsePolygon(0, 0, 2, 1),
            (TmyPo{{-2, 0}, {-1, 0}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-2, 0}}));
  EXPECT_EQ(EllipsePolygon(0, 0, 1, 2),
            (TmyPo{{0, -2}, {0, -1}, {1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -2}}));
  EXPECT_EQ(EllipsePolygon(100, 50, 2, 1)[2], (TPoint{100, 51}));
  EXPECT_EQ(EllipsePolygon(10, 10, 30, 7).size(), 120u);
  EXPECT_TRUE(EllipsePolygon(0, 0, 0, 5).empty());
  EXPECT_TRUE(EllipsePolygon(0, 0, 5, 0).empty());
  EXPECT_TRUE(EllipsePolygon(0, 0, -3, -4).empty());
}

TEST(EllipseGeometry, Bounds) {
  const TmyPo one{{5, -3}};
  EXPECT_EQ(PointsBoundsRect(one), (TRect{5, -3, 5, -3}));
  EXPECT_EQ(PointsBoundsRect({}), (TRect{}));
  EXPECT_EQ(MyPoBounds({{1, 9}, {-4, 2}, {3, 3}}), (TRect{-4, 2, 3, 9}));
  EXPECT_EQ(MyPoDBounds({{1.5, 9}, {-4, 2.25}}), (TRectD{-4, 2.25, 1.5, 9}));
  EXPECT_EQ(PointsBoundsD({}), (TRectD{}));
}

// A huge ellipse is walked in longer steps: a bounded point list whose
// points still lie on the ellipse.
TEST(EllipseGeometry, HugeEllipsesGiveBoundedOutlines) {
  const int rx = 10'000'000, ry = 4'000'000;
  const TmyPo big = EllipsePolygon(0, 0, rx, ry);
  EXPECT_LE(big.size(), static_cast<size_t>(2 * kMaxCurveSteps + 2));
  EXPECT_EQ(big.front(), (TPoint{-rx, 0}));
  for (const TPoint& p : big) {
    const double u = static_cast<double>(p.x) / rx;
    EXPECT_NEAR(std::abs(static_cast<double>(p.y)), ry * std::sqrt(std::max(0.0, 1 - u * u)), 1.0);
  }
  // Near the ends of the int range the points saturate.
  const TmyPo far = EllipsePolygon(INT_MAX / 2, INT_MAX / 2, INT_MAX, INT_MAX);
  EXPECT_LE(far.size(), static_cast<size_t>(2 * kMaxCurveSteps + 2));
  for (const TPoint& p : far) EXPECT_GE(p.x, INT_MIN / 2 - 1);
}

}  // namespace
}  // namespace hlxk
