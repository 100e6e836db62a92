/*
 * Runs group distortions and perspective projections on shapes with hand-picked points, then reads
 * back where those points lie on the page. The fixture cases place a probe shape in a fixed frame,
 * apply one distortion to the whole group and compare the probe with literal positions or with its
 * earlier points. The perspective cases take their expected values from the free projection
 * function instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "document/group.h"
#include "group_transform_fixtures.h"
#include "shapes/perspective.h"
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

// A 100 x 100 frame at the origin (centre (50, 50)) and a probe shape.
struct Distort : ::testing::Test {
  TG g;
  TU* probe = nullptr;
  // The tests' points all lie within 0 to 100, so the probe does not widen the frame and the
  // expected numbers can be measured from (50, 50). Call it before the distortion; `probe` is null
  // until then.
  void Probe(std::vector<TPointD> points) {
    AddRect(g, 0, 0, 100, 100);
    probe = &AddPolygon(g, std::move(points));
  }
};

TEST_F(Distort, TiltForwardBackDropsByTheDistanceFromTheCentre) {
  Probe({{100, 50}, {50, 50}, {75, 50}});
  g.TiltForwardBack(45);
  const auto p = PagePoints(*probe);
  // The full half width of 50 drops by 50 * 25 / 50 = 25, while the point on the centre column has
  // distance 0 and stays.
  ExpectNear(p[0], {100, 75});
  ExpectNear(p[1], {50, 50});
  ExpectNear(p[2], {75, 62});  // floor(25 * 25 / 50)
}

TEST_F(Distort, TaperBottomMovesAPointUnderTheCentreToTheRight) {
  Probe({{50, 90}, {80, 90}, {20, 20}});
  g.TaperBottom();
  const auto p = PagePoints(*probe);
  // A point on the centre column moves 12 right, the one at 80 moves 12 left, so the column itself
  // counts with the left side.
  ExpectNear(p[0], {62, 90});
  ExpectNear(p[1], {68, 90});
  ExpectNear(p[2], {20, 20});
}

TEST_F(Distort, QuadrantStretchLeavesTheCentreLines) {
  Probe({{50, 10}, {10, 50}, {80, 20}});
  g.StretchQuadrantV(1);
  const auto p = PagePoints(*probe);
  ExpectNear(p[0], {50, 10});
  ExpectNear(p[1], {10, 50});
  ExpectNear(p[2], {80, 11});  // right and above: up by floor(0.3 * 30)
}

TEST_F(Distort, LeanRightAtNinetyLaysPointsOnTheBottom) {
  Probe({{10, 40}, {30, 100}});
  g.LeanRight(false, 90);
  const auto p = PagePoints(*probe);
  // The point is 60 above the bottom row, so it lands 60 further right: 10 + 60 = 70.
  ExpectNear(p[0], {70, 100});
  ExpectNear(p[1], {30, 100});
}

TEST_F(Distort, LeanOutOfRangeLeavesPoints) {
  Probe({{10, 40}, {30, 70}});
  const auto before = PagePoints(*probe);
  // Values past 90 or below 0 are ignored, not clamped: a lean clamped to 90 would move these
  // points.
  g.LeanLeft(false, 91);
  g.LeanUp(true, -1);
  EXPECT_EQ(PagePoints(*probe), before);
}

TEST_F(Distort, ExpandTopBorderOpensTheTopAndKeepsTheBottom) {
  Probe({{10, 0}, {90, 0}, {10, 100}, {90, 100}});
  g.ExpandTopBorder(0.2);
  const auto p = PagePoints(*probe);
  // The offset of 40 from the centre grows to 40 * 1.2 = 48, giving 50 - 48 = 2 and 50 + 48 = 98.
  ExpectNear(p[0], {2, 0});
  ExpectNear(p[1], {98, 0});
  ExpectNear(p[2], {10, 100});
  ExpectNear(p[3], {90, 100});
}

TEST_F(Distort, SqueezeLeftScalesTheLeftEdgeOnly) {
  TG h;
  TU& a = AddRect(h, 0, 0, 100, 10);
  TU& b = AddPolygon(h, {{0, 0}, {50, 0}, {100, 5}});
  h.SqueezeLeft(0.8);
  // Relative x 0 at the left edge stays 0; the right edge's 100 stays.
  EXPECT_EQ(PagePoints(b)[2].x, 100);
  EXPECT_NEAR(PagePoints(b)[1].x, 40, 1e-9);  // 50 * max(0.8, 0.5)
  EXPECT_EQ(a.Width, 100);
}

TEST_F(Distort, TurnHorizontalUpLiftsTheRightSide) {
  Probe({{100, 50}, {0, 50}});
  g.TurnHorizontalUp(0.8);
  const auto p = PagePoints(*probe);
  // Across, 50 * 0.8 = 40 is left on either side of the centre; both points rise by the same 12.
  ExpectNear(p[0], {90, 38});
  ExpectNear(p[1], {10, 38});
}

TEST_F(Distort, LeanBackWithAFixedModeChangesNothing) {
  Probe({{10, 10}, {90, 10}, {50, 90}});
  const auto before = PagePoints(*probe);
  g.LeanBack("2");
  EXPECT_EQ(PagePoints(*probe), before);
  g.LeanBack("0");
  const auto after = PagePoints(*probe);
  EXPECT_NE(after, before);
  // The bounds centre stays where it was.
  const TRectD b = g.GetBounds();
  EXPECT_NEAR((b.left + b.right) / 2, 50, 1e-6);
  EXPECT_NEAR((b.top + b.bottom) / 2, 50, 1e-6);
}

TEST_F(Distort, StretchAboutRowStretchesBelowAndShrinksAbove) {
  TG h;
  TU& u = AddPolygon(h, {{0, 0}, {0, 50}, {0, 100}});
  h.StretchAboutRow(50, 2, 0.5);
  // Row 50 is the fixed line: above it 50 - 50 * 0.5 = 25, below it 50 + 50 * 2 = 150.
  EXPECT_EQ(u.Po[0].y, 25);
  EXPECT_EQ(u.Po[1].y, 50);
  EXPECT_EQ(u.Po[2].y, 150);
}

TEST(GroupPerspective, PlainShapesMoveAndScaleAsAWhole) {
  TG g;
  AddRect(g, 40, 60, 60, 70);  // centre (50, 65), 20 x 10
  const TPerspectivePoint r = PerspectiveToTop({50, 65}, 0, 20, 100, 100);
  // At a scale of 1 the size checks below would pass even if nothing were resized.
  ASSERT_NE(r.s, 1);
  g.ProjectPerspective(false, 0, 20, 100, 100);
  const TRectD b = g.GetBounds();
  EXPECT_NEAR((b.left + b.right) / 2, r.x, 1e-6);
  EXPECT_NEAR((b.top + b.bottom) / 2, r.y, 1e-6);
  EXPECT_NEAR(b.right - b.left, 20 * r.s, 1e-6);
  EXPECT_NEAR(b.bottom - b.top, 10 * r.s, 1e-6);
}

TEST(GroupPerspective, AllShapesMapTheirOwnPoints) {
  TG g;
  TU& u = AddRect(g, 0, 0, 100, 100);
  g.ProjectPerspective(true, 0, 20, 100, 100);
  const auto p = PagePoints(u);
  // The top row is squeezed to the vanishing row; the bottom row stays.
  const TPerspectivePoint top = PerspectiveToTop({0, 0}, 0, 20, 100, 100);
  ExpectNear(p[0], {top.x, top.y});
  ExpectNear(p[1], {0, 100});
}

}  // namespace
}  // namespace hlxk
