#include "shapes/geometry.h"
#include "shapes/shape.h"

#include <gtest/gtest.h>

using namespace hlxk;

// The shape's curved outlines are built from its rounded-down points and
// its rounded-down origin.
TEST(ShapeCurvedOutlines, UseRoundedPointsAndOrigin) {
  TU u;
  u.Po = {{0.9, 0.2}, {4.7, 6.9}};
  u.Left = 10.7;
  u.Top = -3.2;
  EXPECT_EQ(u.RoundedOutline(), (TmyPo{{10, -4}, {14, 2}}));
  // Fewer than four points form a trailing group that is copied.
  EXPECT_EQ(u.CubicOutline(), (TmyPo{{10, -4}, {14, 2}}));
}

// A far control point does not multiply the samples of its curve.
TEST(ShapeCurvedOutlines, AFarControlPointGivesBoundedSamples) {
  const TmyPo far = CubicOutlinePoints({{0, 0}, {2'000'000'000, 10}, {-2'000'000'000, 20}, {30, 30}}, 0, 0);
  EXPECT_GE(far.size(), 5u);
  EXPECT_LE(far.size(), static_cast<size_t>(kMaxCurveSteps));
  EXPECT_EQ(far.front(), (TPoint{0, 0}));
  EXPECT_EQ(far.back(), (TPoint{30, 30}));
}

