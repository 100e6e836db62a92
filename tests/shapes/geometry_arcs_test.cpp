#include <gtest/gtest.h>

#include <cmath>

#include "shapes/geometry.h"

namespace hlxk {
namespace {

TEST(ArcThroughThree, HalfCircleSkipsTheGivenPoints) {
  const TmyPo arc = ArcThroughThree({0, 0}, {10, -10}, {20, 0});
  TmyPo expected;
  for (int x = 1; x <= 19; ++x) {
    if (x == 10) continue;
    expected.push_back({x, static_cast<int>(std::floor(-std::sqrt(100.0 - (x - 10) * (x - 10))))});
  }
  EXPECT_EQ(arc, expected);
}

TEST(ArcThroughThree, WalksRightToLeftToo) {
  const TmyPo arc = ArcThroughThree({20, 0}, {10, -10}, {0, 0});
  ASSERT_EQ(arc.size(), 18u);
  EXPECT_EQ(arc.front(), (TPoint{19, -5}));  // floor(-4.36)
  EXPECT_EQ(arc.back(), (TPoint{1, -5}));
  for (const TPoint& p : arc) EXPECT_LT(p.y, 0);
}

TEST(ArcThroughThree, LowerArcLiesBeyondItsChords) {
  const TmyPo arc = ArcThroughThree({0, 0}, {10, 10}, {20, 0});
  ASSERT_EQ(arc.size(), 18u);
  for (const TPoint& p : arc) EXPECT_GT(p.y, 0);
}

TEST(ArcThroughThree, FailuresGiveNothing) {
  EXPECT_TRUE(ArcThroughThree({0, 0}, {10, 0}, {20, 5}).empty());    // horizontal first chord
  EXPECT_TRUE(ArcThroughThree({0, 5}, {10, 0}, {20, 0}).empty());    // horizontal second chord
  EXPECT_TRUE(ArcThroughThree({0, 0}, {10, 10}, {20, 20}).empty());  // collinear
  EXPECT_TRUE(ArcThroughThree({0, 0}, {3, -3}, {6, 0}).empty());     // only four points
  EXPECT_TRUE(ArcThroughThree({5, 0}, {5, 10}, {5, 20}).empty());    // vertical chords
  EXPECT_TRUE(ArcThroughThree({0, 0}, {1e300, -1e300}, {-1e300, 5}).empty());
}

// A far middle point makes a wide arc: it is walked in longer steps, so
// the list stays bounded and its points stay on the circle.
TEST(ArcThroughThree, AFarPointGivesABoundedArc) {
  const TmyPo arc = ArcThroughThree({0, 0}, {2e7, 1e7}, {4e7, 0});
  ASSERT_GT(arc.size(), 4u);
  EXPECT_LE(arc.size(), static_cast<size_t>(2 * kMaxCurveSteps));
  for (const TPoint& p : arc) EXPECT_NEAR(std::hypot(p.x - 2e7, p.y + 1.5e7), 2.5e7, 2.0);
}

}  // namespace
}  // namespace hlxk
