/*
 * Turns and mirrors groups of rectangles and checks where known points end up on the page. Small
 * probe polygons inside the group's box mark single points without changing the box that sets the
 * pivot or the mirror axis. Page coordinates grow downward, so a positive, counter-clockwise turn
 * carries a point on the right upward to a smaller y. Points are compared within a small tolerance
 * because turning goes through sines and cosines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "document/group.h"
#include "group_transform_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using transform_groups::AddPolygon;
using transform_groups::AddRect;
using transform_groups::PagePoints;

void ExpectNear(TPointD a, TPointD b) {
  EXPECT_NEAR(a.x, b.x, 1e-6);
  EXPECT_NEAR(a.y, b.y, 1e-6);
}

// The probe's first point is 50 to the right of the pivot and ends 50 above it, at y = 25 - 50 =
// -25. The second is 40 away and ends at -15.
TEST(GroupRotate, QuarterTurnAboutTheBoxCentre) {
  TG g;
  AddRect(g, 0, 0, 100, 50);
  TU& probe = AddPolygon(g, {{100, 25}, {90, 25}});
  g.Rotate(90);  // pivot (50, 25), counter-clockwise on the screen
  const auto p = PagePoints(probe);
  ExpectNear(p[0], {50, -25});
  ExpectNear(p[1], {50, -15});
  EXPECT_EQ(probe.angle, 90);
}

// The turn's angle replaces the shape's own and is not added to it: 45 becomes 0 although no point
// moves.
TEST(GroupRotate, ZeroTurnKeepsPointsAndSetsTheAngle) {
  TG g;
  TU& u = AddRect(g, 3, 4, 13, 24);
  u.angle = 45;
  const auto before = PagePoints(u);
  g.Rotate(0);
  const auto after = PagePoints(u);
  for (size_t i = 0; i < before.size(); ++i) ExpectNear(after[i], before[i]);
  EXPECT_EQ(u.angle, 0);
}

// A shape of kind 2 keeps angle 0 and its size, while the rectangle turned in the same call
// records the 30 degrees.
TEST(GroupRotate, EllipseOnlyMovesItsCentre) {
  TG g;
  TU& e = AddRect(g, 0, 0, 20, 10, 2);
  TU& r = AddRect(g, 80, 40, 100, 60);
  g.RotateAbout(50, 50, 30);
  const double a = 30 * M_PI / 180;
  // The ellipse centre (10, 5) turns about (50, 50); its size stays.
  const double ex = 50 + (10 - 50) * std::cos(a) + (5 - 50) * std::sin(a);
  const double ey = 50 - (10 - 50) * std::sin(a) + (5 - 50) * std::cos(a);
  EXPECT_NEAR(e.Left + 10, ex, 1e-6);
  EXPECT_NEAR(e.Top + 5, ey, 1e-6);
  EXPECT_EQ(e.Width, 20);
  EXPECT_EQ(e.angle, 0);
  EXPECT_EQ(r.angle, 30);
}

// The second point is 25 above the pivot (50, 25) and so ends 25 to its left, at (25, 25). The
// turned box starts at (25, -25); measured from there the values would differ.
TEST(GroupRotate, LocatePointsTurnWithTheGroup) {
  TG g;
  AddRect(g, 0, 0, 100, 50);
  g.Locate_Po[0] = {100, 25};
  g.Locate_Po[1] = {50, 0};
  g.Rotate(90);
  // Stored against the box origin as it was before the turn.
  ExpectNear(g.Locate_Po[0], {50, -25});
  ExpectNear(g.Locate_Po[1], {25, 25});
}

// Without a selection the command reports false and leaves both the points and the group's angle
// as they were.
TEST(GroupRotate, RotateAtCommandNeedsASelection) {
  TG g;
  TU& u = AddRect(g, 0, 0, 10, 10);
  const auto before = PagePoints(u);
  EXPECT_FALSE(g.RotateAtCommand(nullptr, "0,0,90"));
  EXPECT_EQ(PagePoints(u), before);
  EXPECT_EQ(g.G_Ang, 0);
}

// The text gives the pivot and then the angle. About (0, 0) the corner (10, 0) goes to (0, -10)
// and (0, 10) goes to (10, 0), so the square ends up directly above its old place.
TEST(GroupRotate, RotateAtCommandTurnsTheWholeGroupAndAddsTheAngle) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  g.G_select = 1;
  ASSERT_TRUE(g.RotateAtCommand(nullptr, "0,0,90"));
  EXPECT_EQ(g.G_Ang, 90);
  ASSERT_EQ(g.UnitCount, 1);  // rebuilt from its own text
  const TRectD b = g.GetBounds();
  EXPECT_NEAR(b.left, 0, 1e-6);
  EXPECT_NEAR(b.top, -10, 1e-6);
  EXPECT_NEAR(b.right, 10, 1e-6);
}

// At left = 300 the axis is x = 350, so 310 goes to 390. A mirror about a fixed page position
// would fail for one of the two places.
TEST(GroupMirror, FlipHorizontalMirrorsAboutTheGroupsOwnCentre) {
  // Two groups in different places each stay where they are.
  for (double left : {0.0, 300.0}) {
    TG g;
    AddRect(g, left, 0, left + 100, 50);
    TU& probe = AddPolygon(g, {{left + 10, 10}, {left + 20, 40}});
    g.FlipHorizontal();
    EXPECT_EQ(g.BoxLeft(), left);
    EXPECT_EQ(g.BoxWidth(), 100);
    const auto p = PagePoints(probe);
    ExpectNear(p[0], {left + 90, 10});
    ExpectNear(p[1], {left + 80, 40});
  }
}

// Mirroring also exchanges the words for left and right in a shape's name, so a left eye becomes a
// right eye. A second flip has to undo both changes.
TEST(GroupMirror, FlipHorizontalTwiceGivesBackPointsAndNames) {
  TG g;
  AddRect(g, 0, 0, 100, 50);
  TU& eye = AddPolygon(g, {{10, 10}, {25, 12}, {17, 30}});
  eye.KUName = "左眼"_gbk;
  const auto before = PagePoints(eye);
  g.FlipHorizontal();
  EXPECT_EQ(eye.KUName, "右眼"_gbk);
  g.FlipHorizontal();
  EXPECT_EQ(eye.KUName, "左眼"_gbk);
  const auto after = PagePoints(eye);
  for (size_t i = 0; i < before.size(); ++i) ExpectNear(after[i], before[i]);
}

// The taller rectangle makes the box 100 high, so the axis is y = 50 and 10 goes to 90. The
// ellipse has no turn to reverse and stays at angle 0.
TEST(GroupMirror, FlipVerticalKeepsAnUnturnedEllipse) {
  TG g;
  TU& e = AddRect(g, 0, 0, 40, 20, 2);
  AddRect(g, 0, 0, 40, 100);
  TU& probe = AddPolygon(g, {{5, 10}, {5, 30}});
  g.FlipVertical();
  EXPECT_EQ(e.angle, 0);
  const auto p = PagePoints(probe);
  ExpectNear(p[0], {5, 90});
  ExpectNear(p[1], {5, 70});
}

}  // namespace
}  // namespace hlxk
