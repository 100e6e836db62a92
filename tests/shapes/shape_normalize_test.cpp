/*
 * Checks how Normalize makes a shape's box and its points agree: the smallest x and y move out of
 * the points into Left and Top, and Width and Height come from the extent that remains. The table
 * test sets a position and points, normalises, then compares the box and the shifted points. The
 * other tests cover what is skipped (deleted and empty shapes) and what arc_mode keeps in step
 * (Po_3 and arc_outline).
 */
#include <gtest/gtest.h>

#include <cmath>

#include "shapes/coordinate_limit.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// Width starts at 100 although the preset points span 80, so box values read before the first
// Normalize do not describe the points.
TEST(ShapeNormalize, NewShapeReportsItsBoxUntilNormalised) {
  TU u;
  EXPECT_EQ(u.Width, 100);
  EXPECT_FALSE(u.Normalize());
  EXPECT_EQ(u.Width, 80);
  EXPECT_EQ(u.Height, 80);
  EXPECT_EQ(u.Left, 0);
  EXPECT_EQ(u.Top, 0);
  EXPECT_TRUE(u.normalised_once);
}

TEST(ShapeNormalize, BoxFollowsTheAbsolutePoints) {
  // First row, worked: the smallest coordinates are -5 and -3, so the box moves from (10, 10) to
  // (5, 7) and the points shift by (+5, +3); (-5, 2) becomes (0, 5). In the NaN row it is the
  // absolute x that reads as 0, not the relative one, which gives Left 0 and a width of 10 + 80 =
  // 90.
  struct Case {
    const char* name;
    double left, top;
    TmyPoD points;
    double want_left, want_top;
    int want_w, want_h;
    TmyPoD want_points;
  } cases[] = {
      {"negative points", 10, 10, {{-5, 2}, {5, -3}}, 5, 7, 10, 5, {{0, 5}, {10, 0}}},
      {"fractions round the extent down", 0.5, 0, {{0, 0}, {2.9, 1.99}}, 0.5, 0, 2, 1, {{0, 0}, {2.9, 1.99}}},
      {"a single point is at least 1 x 1", 3, 4, {{1, 1}}, 4, 5, 1, 1, {{0, 0}}},
      {"already normalised", 7, 8, {{0, 0}, {4, 4}}, 7, 8, 4, 4, {{0, 0}, {4, 4}}},
      // The box is the points' own, wherever they lie on a large paper.
      {"wholly beyond +100000", 100010, 100020, {{0, 0}, {80, 40}}, 100010, 100020, 80, 40, {{0, 0}, {80, 40}}},
      {"wholly beyond -100000", -100090, -200000, {{10, 5}, {90, 45}}, -100080, -199995, 80, 40,
       {{0, 0}, {80, 40}}},
      // Past the edge of the page square an outline that fits moves in
      // whole; one that does not is squeezed onto the edges; NaN reads as 0.
      {"past the right edge", 3e9, 10, {{0, 0}, {80, 40}}, kCoordinateLimit - 80, 10, 80, 40, {{0, 0}, {80, 40}}},
      {"past the top edge", 5, -1e300, {{0, 0}, {80, 40}}, 5, -kCoordinateLimit, 80, 40, {{0, 0}, {80, 40}}},
      {"wider than the square", 0, 0, {{-1e300, 0}, {1e300, 40}}, -kCoordinateLimit, 0, 2 * kCoordinateLimitInt, 40,
       {{0, 0}, {2 * kCoordinateLimit, 40}}},
      {"a NaN point", 10, 10, {{std::nan(""), 5}, {80, 40}}, 0, 15, 90, 35, {{0, 0}, {90, 35}}},
  };
  for (const auto& c : cases) {
    TU u;
    u.Left = c.left;
    u.Top = c.top;
    u.Po = c.points;
    u.Normalize();
    EXPECT_DOUBLE_EQ(u.Left, c.want_left) << c.name;
    EXPECT_DOUBLE_EQ(u.Top, c.want_top) << c.name;
    EXPECT_EQ(u.Width, c.want_w) << c.name;
    EXPECT_EQ(u.Height, c.want_h) << c.name;
    // Stops at a length mismatch, because the loop below indexes both lists.
    ASSERT_EQ(u.Po.size(), c.want_points.size()) << c.name;
    for (size_t i = 0; i < u.Po.size(); ++i) {
      EXPECT_NEAR(u.Po[i].x, c.want_points[i].x, 1e-12) << c.name;
      EXPECT_NEAR(u.Po[i].y, c.want_points[i].y, 1e-12) << c.name;
    }
  }
}

TEST(ShapeNormalize, DeletedOrEmptyShapesAreLeftAlone) {
  TU deleted;
  deleted.Left = 5;
  deleted.Po = {{-5, -5}};
  deleted.deleted = true;
  deleted.Normalize();
  EXPECT_EQ(deleted.Left, 5);
  EXPECT_EQ(deleted.Po[0].x, -5);
  EXPECT_FALSE(deleted.normalised_once);

  TU empty;
  empty.Po.clear();
  empty.Normalize();
  // Still the starting value: without points there is no extent to measure.
  EXPECT_EQ(empty.Width, 100);
  EXPECT_FALSE(empty.normalised_once);
}

TEST(ShapeNormalize, ArcPointsFollowTheOutline) {
  TU u;
  u.arc_mode = true;
  u.Po = {{-2, 0}, {8, 0}, {8, 10}};
  u.Po_3 = {{99, 99, 1}, {0, 0, 0}};  // shorter than Po: the new vertex gets flag 0
  u.Normalize();
  // Coordinates come from the shifted points, so the 99s are overwritten, while flag 1 stays at
  // index 0.
  EXPECT_EQ(u.Po_3, (TPo3List{{0, 0, 1}, {10, 0, 0}, {10, 10, 0}}));
  EXPECT_EQ(u.arc_outline, (TmyPo{{0, 0}, {10, 0}, {10, 10}}));

  u.Po.pop_back();
  u.Normalize();
  EXPECT_EQ(u.Po_3.size(), 2u);
}

TEST(ShapeNormalize, PathStampsKeepTheirArcOutline) {
  TU u;
  u.Shape = 40;
  u.arc_mode = true;
  u.Po = {{0, 0}, {5, 5}};
  u.Po_3 = {{0, 0, 3}, {0, 0, 1}};
  // A marker unrelated to the points: for kind 40 it has to survive, although Po_3 still takes the
  // new coordinates.
  u.arc_outline = {{7, 7}};
  u.Normalize();
  EXPECT_EQ(u.Po_3, (TPo3List{{0, 0, 3}, {5, 5, 1}}));
  EXPECT_EQ(u.arc_outline, (TmyPo{{7, 7}}));
}

TEST(ShapeNormalize, WithoutArcModeThePo3ListIsUntouched) {
  TU u;
  u.Po_3 = {{3, 3, 1}};
  u.Po = {{-1, -1}, {1, 1}};
  u.Normalize();
  EXPECT_EQ(u.Po_3, (TPo3List{{3, 3, 1}}));
  EXPECT_TRUE(u.arc_outline.empty());
}

}  // namespace
}  // namespace hlxk
