// The shaping operations of one body part: nudges towards a line or inside
// an ellipse, one-sided stretches, the tent bend, the cylinder turn, the
// jaw taper, corner cuts, the nose step and the outline's width at a
// height; and that a box or radius without size leaves the part intact.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "shapes/figure/body_part.h"

namespace hlxk {
namespace {

std::unique_ptr<TKU> MakePart(std::vector<TPointD> points, double left = 0, double top = 0) {
  auto u = std::make_unique<TKU>();
  u->Po = TmyPoD(points.begin(), points.end());
  u->Left = left;
  u->Top = top;
  return u;
}

void ExpectPoints(const TKU& u, const std::vector<TPointD>& want) {
  ASSERT_EQ(u.Po.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(u.Po[i].x, want[i].x, 1e-9) << i;
    EXPECT_NEAR(u.Po[i].y, want[i].y, 1e-9) << i;
  }
}

bool AllFinite(const TKU& u) {
  for (const TPointD& p : u.Po)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  return true;
}

TEST(PartShaping, AdjustDrawsTowardsOrAwayFromALine) {
  struct Case {
    int code;
    TPointD want;  // where (10, 150) goes with the line at x0 = 0, y0 = 100
  };
  const Case cases[] = {{0, {10, 149}}, {1, {10, 151}}, {2, {9.8, 150}}, {3, {10.2, 150}},
                        {8, {10, 150}}, {-1, {10, 150}}};
  for (const Case& c : cases) {
    auto u = MakePart({{10, 100}, {10, 150}});
    u->Adjust(c.code, 0, 100, 0, 0);
    // The point level with the line stays; the other moves by 2 per cent.
    EXPECT_NEAR(u->Po[0].y, 100, 1e-9) << c.code;
    EXPECT_NEAR(u->Po[1].x, c.want.x, 1e-9) << c.code;
    EXPECT_NEAR(u->Po[1].y, c.want.y, 1e-9) << c.code;
  }
  // The pending offset counts: the line is measured in the part frame.
  auto offset = MakePart({{0, 50}}, 0, 50);
  offset->Adjust(0, 0, 100, 0, 0);
  EXPECT_NEAR(offset->Po[0].y, 50, 1e-9);
}

TEST(PartShaping, AdjustLooksAnEyeOrMovesPointsInsideTheEllipse) {
  auto eye = MakePart({{0, 0}, {20, 10}});
  eye->Shape = kPartEye;
  for (int code : {4, 5, 6, 7}) eye->Adjust(code, 0, 0, 100, 100);
  eye->Adjust(4, 0, 0, 100, 100);
  EXPECT_EQ(eye->eyedltx, -2);
  EXPECT_EQ(eye->eyedlty, 0);
  ExpectPoints(*eye, {{0, 0}, {20, 10}});

  auto other = MakePart({{0, 0}, {50, 0}});
  other->Adjust(4, 0, 0, 10, 10);
  other->Adjust(7, 0, 0, 10, 10);
  ExpectPoints(*other, {{-2, 2}, {50, 0}});

  auto removed = MakePart({{0, 0}});
  removed->Removed = true;
  removed->Adjust(5, 0, 0, 10, 10);
  removed->Adjust(1, 0, 50, 0, 0);
  ExpectPoints(*removed, {{0, 0}});
  EXPECT_FALSE(removed->AnyPointInEllipse(0, 0, 10, 10, 0, 0, 0, 0));
}

TEST(PartShaping, EllipseTestsUseFlooredPlacedPoints) {
  auto u = MakePart({{3.7, 0}}, 10, 0);
  // Drawn at 13.7 + translations -> 18 after a shift of 4.5.
  EXPECT_TRUE(u->AnyPointInEllipse(18, 0, 1, 1, 4.5, 0, 0, 0));
  EXPECT_FALSE(u->AnyPointInEllipse(24, 0, 2, 2, 4.5, 0, 0, 0));
  EXPECT_FALSE(u->AnyPointInEllipse(18, 0, 0, 5, 4.5, 0, 0, 0));  // a zero radius holds nothing
  EXPECT_TRUE(u->MovePointsInEllipse(13, 0, 1, 1, 1, 1));
  ExpectPoints(*u, {{4.7, 1}});
  EXPECT_FALSE(u->MovePointsInEllipse(100, 100, 1, 1, 1, 1));
}

TEST(PartShaping, OneSidedStretches) {
  auto u = MakePart({{-10, -10}, {0, 0}, {10, 10}});
  u->ScaleXAbout(0, 1, 2);
  ExpectPoints(*u, {{-10, -10}, {0, 0}, {20, 10}});
  u->ScaleYAbout(0, 0.5, 3);
  ExpectPoints(*u, {{-10, -5}, {0, 0}, {20, 30}});
}

TEST(PartShaping, TentBend) {
  auto u = MakePart({{50, 0}, {25, 0}, {0, 0}, {-20, 0}});
  u->ArchY(TRectD{0, 0, 100, 20}, 10);
  ExpectPoints(*u, {{50, 10}, {25, 5}, {0, 0}, {-20, -4}});
}

TEST(PartShaping, CylinderTurn) {
  // Axis 100, radius 50: a quarter turn takes the axis to the left rim and
  // the right rim to the axis; points beyond the rim are clamped first.
  auto u = MakePart({{100, 0}, {150, 1}, {60, 2}, {300, 3}});
  u->MapX(90, 50, 100);
  ExpectPoints(*u, {{50, 0}, {100, 1}, {50, 2}, {100, 3}});
  auto still = MakePart({{80, 0}, {130, 5}});
  still->MapX(0, 50, 100);
  ExpectPoints(*still, {{80, 0}, {130, 5}});
}

TEST(PartShaping, JawTaperAndLeftSqueeze) {
  const TRectD box{0, 0, 100, 100};
  auto u = MakePart({{20, 10}, {80, 10}, {80, 60}, {80, 90}});
  u->PinchX(box, 0.5);
  // Left half towards the left side; the lower right by depth, the deepest
  // quarter by the full factor; the upper right stays.
  ExpectPoints(*u, {{10, 10}, {80, 10}, {80 * (1 - 0.6 * 0.5 * 0.2), 60}, {80 * (1 - 0.5 * 0.8), 90}});

  auto s = MakePart({{20, 0}, {50, 0}, {70, 0}}, 5, 0);
  s->SqueezeLeftX(box, 0.5);
  // x <= 45 in the point frame is squeezed towards -5; the offset is committed.
  ExpectPoints(*s, {{12.5, 0}, {55, 0}, {75, 0}});
  EXPECT_EQ(s->Left, 0);
}

TEST(PartShaping, CornerCutRemovesAnEmptiedPart) {
  auto u = MakePart({{0, 0}, {0, 50}, {50, 50}});
  u->CutOffCorner(10, 10);
  ExpectPoints(*u, {{0, 0}, {50, 50}});
  EXPECT_FALSE(u->Removed);
  u->CutOffCorner(100, -10);
  EXPECT_TRUE(u->Po.empty());
  EXPECT_TRUE(u->Removed);
}

TEST(PartShaping, NoseStepCutIntoAnOutline) {
  // The band 40..60 left of x = 10 is cut out of a square; the outline
  // starts at its first point in the cut corner and the step of width 8
  // closes it between its last and first remaining points.
  auto u = MakePart({{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 50}});
  u->CutAndClose(40, 60, 8, 10);
  ExpectPoints(*u, {{100, 40}, {92, 60}, {0, 60}, {0, 100}, {0, 0}, {100, 0}, {100, 100}});
  // The other turn of the step when the outline ends lower than it starts.
  auto v = MakePart({{0, 80}, {100, 80}, {100, 100}, {0, 100}, {0, 50}});
  v->CutAndClose(40, 60, 8, 10);
  ExpectPoints(*v, {{0, 60}, {-8, 40}, {0, 40}, {0, 80}, {100, 80}, {100, 100}, {0, 100}});
  auto tiny = MakePart({{0, 50}, {5, 55}});
  tiny->CutAndClose(40, 60, 8, 10);  // fewer than two points would be left
  ExpectPoints(*tiny, {{0, 50}, {5, 55}});
}

TEST(PartShaping, WidthAtAHeight) {
  auto hexagon =
      MakePart({{30, 0}, {70, 0}, {100, 50}, {70, 100}, {30, 100}, {0, 50}}, 10, 0);
  struct Case {
    double y;
    double left, right;
  };
  // Between the nearest points above and below on each side.
  const Case cases[] = {{50, 10, 110}, {25, 25, 95}, {75, 25, 95}};
  for (const Case& c : cases) {
    const TSpanX s = hexagon->SpanAtY(60, c.y);
    EXPECT_NEAR(s.left, c.left, 1e-9) << c.y;
    EXPECT_NEAR(s.right, c.right, 1e-9) << c.y;
  }
  // One point answers its own x; no points the offset; a side without
  // points the line's x.
  EXPECT_EQ(MakePart({{7, 3}}, 2)->SpanAtY(0, 0).right, 9);
  EXPECT_EQ(MakePart({}, 4)->SpanAtY(0, 0).left, 4);
  const TSpanX one_side = MakePart({{0, 0}, {0, 10}})->SpanAtY(50, 5);
  EXPECT_EQ(one_side.left, 0);
  EXPECT_EQ(one_side.right, 50);
}

TEST(PartShaping, BoxesWithoutSizeLeaveThePartIntact) {
  const std::vector<TPointD> points{{0, 0}, {10, 0}, {10, 10}};
  const TRectD flat{5, 5, 5, 5};
  auto u = MakePart(points);
  u->ArchY(flat, 10);
  u->MapX(30, 0, 5);  // radius 0: every x on the axis, nothing undefined
  EXPECT_TRUE(AllFinite(*u));
  auto v = MakePart(points);
  v->PinchX(flat, 0.5);
  v->SqueezeLeftX(flat, 0.5);
  EXPECT_TRUE(AllFinite(*v));
  auto w = MakePart(points);
  w->ArchY(flat, 3);
  ExpectPoints(*w, points);
}

}  // namespace
}  // namespace hlxk
