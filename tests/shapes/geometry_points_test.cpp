/*
 * Checks the angle, rotation, projection and ray helpers against values worked out by hand. Rows
 * grow downwards, so a positive angle in the direction and rotation tests turns towards negative
 * y. Results in doubles are mostly compared within a small tolerance, while whole-pixel results
 * must match exactly, which fixes how each helper rounds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "shapes/geometry.h"

namespace hlxk {
namespace {

constexpr double kEps = 1e-9;

struct DirectionCase {
  double x2, y2;
  double direction;  // PointDirectionDeg from (0, 0)
  double line_angle; // LineAngleDeg from (0, 0)
};

class Directions : public ::testing::TestWithParam<DirectionCase> {};

// The two conventions name the same direction but differ by 360 in three cases: (-1, -1) is -225
// in one and 135 in the other. A zero-length line has no direction and gives 0 and 90.
TEST_P(Directions, BothConventions) {
  const DirectionCase& c = GetParam();
  EXPECT_NEAR(PointDirectionDeg(0, 0, c.x2, c.y2), c.direction, kEps);
  EXPECT_NEAR(PointDirectionIntDeg(0, 0, static_cast<int>(c.x2), static_cast<int>(c.y2)),
              c.direction, kEps);
  EXPECT_NEAR(LineAngleDeg(0, 0, c.x2, c.y2), c.line_angle, kEps);
}

INSTANTIATE_TEST_SUITE_P(Cases, Directions,
                         ::testing::Values(DirectionCase{1, 0, 0, 0},
                                           DirectionCase{1, -1, 45, 45},
                                           DirectionCase{0, -1, 90, 90},
                                           DirectionCase{-1, -1, -225, 135},
                                           DirectionCase{-1, 0, 180, 180},
                                           DirectionCase{-1, 1, -135, 225},
                                           DirectionCase{0, 1, -90, 270},
                                           DirectionCase{1, 1, -45, 315},
                                           DirectionCase{0, 0, 0, 90}));

TEST(GeometryAngles, BetweenLines) {
  // The lines lie at 0 and 90 degrees, so the sign shows the second angle being taken from the
  // first.
  EXPECT_NEAR(AngleBetweenLines({0, 0}, {10, 0}, {0, 0}, {0, -10}), -90, kEps);
}

// Exact comparison matters here: std::sin of a double near pi gives a tiny non-zero value, which
// would fail these checks.
TEST(GeometryAngles, TrigInDegreesIsExactOnTheAxes) {
  EXPECT_EQ(SinDeg(180), 0);
  EXPECT_EQ(CosDeg(90), 0);
  EXPECT_EQ(SinDeg(-90), -1);
  EXPECT_EQ(CosDeg(-180), -1);
  EXPECT_EQ(TanDeg(45), 1);
  EXPECT_NEAR(SinDeg(30), 0.5, kEps);
  EXPECT_NEAR(CosDeg(420), 0.5, kEps);
  EXPECT_NEAR(TanDeg(-60), -std::sqrt(3.0), kEps);
  EXPECT_NEAR(ArcSinRatioDeg(1, 2), 30, kEps);
  // A ratio above 1 has no arcsine and is held at 90 degrees; a zero divisor gives 0.
  EXPECT_NEAR(ArcSinRatioDeg(20, 10), 90, kEps);
  EXPECT_EQ(ArcSinRatioDeg(1, 0), 0);
}

// The values fit 10 * sin(30 - angle), where 30 is the arcsine of 5 / 10: angle -60 gives sin(90),
// hence 10, and angle 120 gives sin(-90), hence -10.
TEST(GeometryAngles, CylinderOffset) {
  EXPECT_NEAR(CylinderOffset(5, 10, 0), 5, kEps);
  EXPECT_NEAR(CylinderOffset(5, 10, 30), 0, kEps);
  EXPECT_EQ(CylinderOffset(5, 10, -60), 10);
  EXPECT_EQ(CylinderOffset(5, 10, 120), -10);
  EXPECT_EQ(CylinderOffset(5, 0, 0), 0);
}

TEST(GeometryPoints, Rotation) {
  const TPointD p = RotatePointDeg(0, 0, 10, 0, 90);
  EXPECT_NEAR(p.x, 0, kEps);
  EXPECT_NEAR(p.y, -10, kEps);
  EXPECT_EQ(RotatePointIntDeg(0, 0, 10, 0, 90), (TPoint{0, -10}));
  EXPECT_EQ(RotatePointIntDeg(5, 5, 15, 5, 180), (TPoint{-5, 5}));
  // The y is -7, whereas flooring -7.07 itself would give -8.
  EXPECT_EQ(RotatePointIntDeg(0, 0, 10, 0, 45), (TPoint{7, -7}));  // floor(7.07)
}

TEST(GeometryPoints, AlongAndAcrossALine) {
  // The distance counts from the first point towards the second, so a negative one lands behind
  // the start.
  const TPointD behind = PointAlongLine(0, 0, 10, 0, -5);
  EXPECT_NEAR(behind.x, -5, kEps);
  EXPECT_NEAR(behind.y, 0, kEps);
  const TPointD down = PointAlongLine(3, 0, 3, 10, 4);
  EXPECT_NEAR(down.x, 3, kEps);
  EXPECT_NEAR(down.y, 4, kEps);

  const auto [above, below] = CrossBarPoints(0, 0, 10, 0, 5, 2);
  EXPECT_NEAR(above.y, -2, kEps);
  EXPECT_NEAR(below.y, 2, kEps);
  EXPECT_NEAR(above.x, 5, kEps);

  // Downward line: the unrounded x of the second point is smaller, so it
  // comes first.
  const auto [first, second] = CrossBarPointsInt(0, 0, 0, 10, 5.5, 2.5);
  // Each coordinate is floored: -2.5 becomes -3, 2.5 becomes 2 and 5.5 becomes 5.
  EXPECT_EQ(first, (TPoint{-3, 5}));
  EXPECT_EQ(second, (TPoint{2, 5}));
}

TEST(GeometryPoints, FootMirrorAndMidpoint) {
  const TPointD f = FootOfPerpendicular(0, 10, 0, 0, 10, 10);
  EXPECT_NEAR(f.x, 5, kEps);
  EXPECT_NEAR(f.y, 5, kEps);
  EXPECT_EQ(FootOfPerpendicular(3, 7, 0, 2, 10, 2), (TPointD{3, 2}));
  EXPECT_EQ(FootOfPerpendicular(3, 7, 1, 0, 1, 10), (TPointD{1, 7}));
  // The foot (5, 5) lies halfway between the point and its mirror image, so (0, 10) goes to (10,
  // 0).
  const TPointD mirror = MirrorPointOverLine(0, 10, 0, 0, 10, 10);
  EXPECT_NEAR(mirror.x, 10, kEps);
  EXPECT_NEAR(mirror.y, 0, kEps);
  const TPointD half = MidpointToFoot(0, 10, 0, 0, 10, 10);
  EXPECT_NEAR(half.x, 2.5, kEps);
  EXPECT_NEAR(half.y, 7.5, kEps);
}

TEST(GeometryPoints, WholePixelHelpers) {
  EXPECT_EQ(PointOnCircleInt(100, 100, 10, 90), (TPoint{100, 90}));
  // Column 13 is 3 from the centre, and sqrt(25 - 9) = 4 gives the two rows, larger first.
  EXPECT_EQ(CircleYsAt(13, 10, 0, 5), (std::pair<double, double>{4, -4}));
  // A column outside the circle gives the centre row twice.
  EXPECT_EQ(CircleYsAt(20, 10, 1, 5), (std::pair<double, double>{1, 1}));
  EXPECT_EQ(RealPointToInt({-0.5, 2.9}), (TPoint{-1, 2}));
  EXPECT_EQ(SqrtDiffInt(5, 3), 4);
  EXPECT_EQ(SqrtDiffInt(3, 2), 2);
  EXPECT_EQ(SqrtDiffInt(3, 5), 0);
  EXPECT_EQ(SqrtDiffInt(5, 5), 0);
}

TEST(GeometryPoints, RayHitsSegment) {
  TPoint out{9, 9};
  // Vertical segment.
  EXPECT_EQ(RayHitsSegment(45, 10, -20, 10, 20, out), 10);
  EXPECT_EQ(out, (TPoint{10, 10}));
  EXPECT_EQ(RayHitsSegment(90, 10, -20, 10, 20, out), 0);
  EXPECT_EQ(out, (TPoint{10, 0}));
  EXPECT_EQ(RayHitsSegment(80, 10, -20, 10, 20, out), 57);  // ceil(56.7), outside
  EXPECT_EQ(out, (TPoint{0, 0}));
  // Slanted segment y = x - 10.
  EXPECT_EQ(RayHitsSegment(0, 10, 0, 20, 10, out), 0);
  EXPECT_EQ(out, (TPoint{10, 0}));
  out = {9, 9};
  // The ray y = x * tan(30) meets y = x - 10 at about (23.66, 13.66), rounded up to (24, 14). The
  // row is still returned on a miss, but out is zeroed.
  EXPECT_EQ(RayHitsSegment(30, 10, 0, 20, 10, out), 14);  // (24, 14) lies beyond the end
  EXPECT_EQ(out, (TPoint{0, 0}));
  // A segment of y = -2x + 10 whose ends lie further apart than an int holds.
  EXPECT_EQ(RayHitsSegment(45, -1000000000, 2000000010, 1070000000, -2139999990, out), 4);
  // y = x meets the line at 10 / 3, which rounds up to 4.
  EXPECT_EQ(out, (TPoint{4, 4}));
  // Parallel.
  out = {9, 9};
  // A real hit on row 0 also returns 0, so out is what tells the two apart.
  EXPECT_EQ(RayHitsSegment(0, 0, 10, 20, 10, out), 0);
  EXPECT_EQ(out, (TPoint{0, 0}));
}

}  // namespace
}  // namespace hlxk
