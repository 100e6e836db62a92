// Figure-wide transforms: parts turned about a point with the joints left
// alone, a whole figure group turned with its parts, the left-right mirror
// (parts, hands, joints, bones, facing), the vertical flip, bone joint
// swaps, part moves, the bounds with parts, and the bone direction and
// part offset that hands and layers use.
#include <gtest/gtest.h>

#include <cmath>

#include "document/group.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/figure_services.h"
#include "shapes/figure_fixtures.h"
#include "shapes/geometry.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::Figure;
using figure_fixtures::Part;

// Where the bone's parts are drawn on the page.
TRectD DrawnBounds(const TU& u, size_t bone) {
  const TKG& b = *u.bones[bone];
  const TPointD start = u.BoneStartPoint(static_cast<int>(bone));
  TRectD r = b.Bounds();
  const double dx = u.Left + start.x - b.anchor_x;
  const double dy = u.Top + start.y - b.anchor_y;
  return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

void ExpectRect(const TRectD& got, const TRectD& want, const char* label = "") {
  EXPECT_NEAR(got.left, want.left, 1e-6) << label;
  EXPECT_NEAR(got.top, want.top, 1e-6) << label;
  EXPECT_NEAR(got.right, want.right, 1e-6) << label;
  EXPECT_NEAR(got.bottom, want.bottom, 1e-6) << label;
}

void ExpectAnchoredOnStartJoints(const TU& u) {
  for (size_t i = 0; i < u.bones.size(); ++i) {
    const TPointD s = u.BoneStartPoint(static_cast<int>(i));
    EXPECT_NEAR(u.bones[i]->anchor_x, s.x, 1e-9) << i;
    EXPECT_NEAR(u.bones[i]->anchor_y, s.y, 1e-9) << i;
  }
}

TEST(FigureTransforms, RotationTurnsPartsAboutThePointAndKeepsJoints) {
  Figure u;
  u.ReadBones(Bone(9, 0, Part("110,100;120,100;120,110;")) + Bone(3, 4, Part("0,0;4,0;4,4;")));
  const TmyPoD joints = u.Po;
  EXPECT_TRUE(u.RotateFigure(90, 100, 100));
  // A quarter turn counter-clockwise on the screen: right of the centre
  // goes above it.
  const TKU& p = *u.bones[0]->parts[0];
  EXPECT_NEAR(p.Po[0].x, 100, 1e-9);
  EXPECT_NEAR(p.Po[0].y, 90, 1e-9);
  EXPECT_NEAR(p.Po[1].x, 100, 1e-9);
  EXPECT_NEAR(p.Po[1].y, 80, 1e-9);
  EXPECT_EQ(u.Po, joints);
  ExpectAnchoredOnStartJoints(u);

  TU plain;
  plain.Shape = 0;
  EXPECT_FALSE(plain.RotateFigure(90, 0, 0));
}

TEST(FigureTransforms, AFigureGroupTurnsWithItsParts) {
  // The part hangs 30 pixels right of its start joint (9); after a turn of
  // the whole group, by its command or by the layer's turn about its
  // centre, it keeps that place against the turned joint.
  for (bool by_command : {true, false}) {
    Figure f;
    f.ReadBones(Bone(9, 0, Part("51,88;61,88;61,98;51,98;")));
    TG g;
    g.LoadText("G\r\nU=1\r\nShape=2222\r\nPo=" + AnsiString(figure_fixtures::kJoints) +
                   "\r\nKG=" + EscapeBreaks56(f.WriteBones({})) + "\r\nUEnd\r\nGEnd\r\n",
               0, 0, false, true);
    ASSERT_EQ(g.FirstUnitShape(), 2222);
    g.UpdateBox();
    auto offset = [&] {
      const TU& u = *g.Unit(0);
      const TRectD b = DrawnBounds(u, 0);
      const TPointD s = u.BoneStartPoint(0);
      return TPointD{(b.left + b.right) / 2 - (u.Left + s.x),
                     (b.top + b.bottom) / 2 - (u.Top + s.y)};
    };
    const TPointD before = offset();
    ASSERT_NEAR(before.x, 30, 1e-9);
    const TPointD hip = g.Unit(0)->Po[10];
    const TPointD waist = g.Unit(0)->Po[9];
    g.G_select = 1;
    if (by_command) ASSERT_TRUE(g.ExecEditCommand(nullptr, "rotate_right90"));
    else g.RotateAtCenter(-90);
    // Turned clockwise on the screen: right of the joint goes below it, and
    // the joints turn too (the hip, below the waist, goes to its left).
    const TPointD after = offset();
    EXPECT_NEAR(after.x, -before.y, 1.5) << by_command;
    EXPECT_NEAR(after.y, before.x, 1.5) << by_command;
    const TPointD hip2 = g.Unit(0)->Po[10];
    const TPointD waist2 = g.Unit(0)->Po[9];
    EXPECT_NEAR(hip2.x - waist2.x, -(hip.y - waist.y), 1.5) << by_command;
    EXPECT_NEAR(hip2.y - waist2.y, hip.x - waist.x, 1.5) << by_command;
  }
}

TEST(FigureTransforms, MirrorSwapsSidesHandsAndFacing) {
  struct Case {
    int facing, mirrored;
  };
  for (const Case c : {Case{45, -45}, Case{180, 180}, Case{0, 0}, Case{-90, 90}}) {
    Figure u;
    // A part on the left hand bone, drawn over x 0..10 of the page.
    u.ReadBones(Bone(3, 4, Part("0,130;10,130;10,140;0,140;")) + Bone(9, 0, Part("20,60;30,60;30,70;")));
    u.Hand_L = "palm";
    u.Hand_L_Ang = 30;
    u.Hand_L_Rotate_H = true;
    u.Body_Ori = c.facing;
    const TPointD left_wrist = u.Po[3];
    u.Mirror(nullptr, 0, 100);  // about x = 50
    EXPECT_EQ(u.Body_Ori, c.mirrored);
    EXPECT_EQ(u.Hand_R, "palm");
    EXPECT_EQ(u.Hand_L, "");
    EXPECT_EQ(u.Hand_R_Ang, 30);
    EXPECT_EQ(u.Hand_L_Ang, 0);
    EXPECT_TRUE(u.Hand_R_Rotate_H);
    EXPECT_FALSE(u.Hand_L_Rotate_H);
    // The bone follows its joints, which changed numbers and sides.
    EXPECT_EQ(u.bones[0]->p_idx1, 7);
    EXPECT_EQ(u.bones[0]->p_idx2, 8);
    EXPECT_NEAR(u.Left + u.Po[7].x, 100 - left_wrist.x, 1e-9);
    EXPECT_NEAR(u.Top + u.Po[7].y, left_wrist.y, 1e-9);
    ExpectRect(DrawnBounds(u, 0), {90, 130, 100, 140});
    ExpectRect(DrawnBounds(u, 1), {70, 60, 80, 70});
    ExpectAnchoredOnStartJoints(u);
  }
}

TEST(FigureTransforms, MirrorStartsFromWherePartsAreDrawn) {
  Figure u;
  u.ReadBones(Bone(9, 0, Part("20,60;30,60;30,70;")));
  u.Po[9].x += 5;  // moved since anchoring: the part is drawn 5 further right
  u.Mirror(nullptr, 0, 100);
  ExpectRect(DrawnBounds(u, 0), {65, 60, 75, 70});
}

TEST(FigureTransforms, VerticalFlipTurnsPartsUpsideDown) {
  Figure u;
  u.ReadBones(Bone(9, 0, Part("20,60;30,60;30,80;")));
  u.MirrorVertical(nullptr, 0, 250);  // about y = 125
  ExpectRect(DrawnBounds(u, 0), {20, 170, 30, 190});
  ExpectAnchoredOnStartJoints(u);
  TU plain;
  EXPECT_FALSE(plain.FlipFigurePartsVertically(10));
}

TEST(FigureTransforms, BoneJointSwaps) {
  struct Case {
    int from, to;      // the bone before
    int from2, to2;    // after swapping joints 4 and 8
  };
  const Case cases[] = {{3, 4, 3, 8}, {4, 9, 8, 9}, {8, 4, 4, 4}, {1, 2, 1, 2}};
  for (const Case& c : cases) {
    Figure u;
    u.ReadBones(Bone(c.from, c.to, Part("0,0;1,1;")));
    u.SwapBoneJoints(4, 8);
    EXPECT_EQ(u.bones[0]->p_idx1, c.from2) << c.from << "," << c.to;
    EXPECT_EQ(u.bones[0]->p_idx2, c.to2) << c.from << "," << c.to;
  }
}

TEST(FigureTransforms, FullBoundsTakeInPartsOnThePage) {
  Figure u;
  u.Left = 100;
  u.Top = 50;
  u.ReadBones(Bone(9, 0, Part("-60,10;-40,10;-40,300;")) + Bone(3, 4, Part("5,5;5,5;")));
  const TRectD own = u.GetBounds();
  const TRectD full = u.GetFullBounds();
  EXPECT_EQ(full.left, 40);
  EXPECT_EQ(full.bottom, 350);
  EXPECT_EQ(full.top, own.top);
  EXPECT_EQ(full.right, own.right);
  u.deleted = true;
  EXPECT_EQ(u.GetFullBounds(), u.GetBounds());
}

TEST(FigureTransforms, BoneDirectionAgainstAHangingBone) {
  struct Case {
    int joint;
    TPointD start, end;
    double angle;
  };
  const Case cases[] = {
      {7, {50, 50}, {50, 80}, 0},    // hanging down
      {7, {50, 50}, {80, 50}, 90},   // to the right
      {7, {50, 50}, {20, 50}, -90},  // to the left
      {20, {50, 50}, {50, 20}, 0},   // the head upright: 180 more than its raw direction
      {0, {50, 50}, {50, 20}, 0},
  };
  for (const Case& c : cases) {
    Figure u;
    u.ReadBones(Bone(6, 7, Part("0,0;1,1;")) + Bone(19, 20, Part("0,0;1,1;")) +
                Bone(9, 0, Part("0,0;1,1;")));
    const int start = c.joint == 7 ? 6 : c.joint == 20 ? 19 : 9;
    u.Po[static_cast<size_t>(start)] = c.start;
    u.Po[static_cast<size_t>(c.joint)] = c.end;
    const double a = u.BoneAngle(c.joint);
    EXPECT_NEAR(std::remainder(a - c.angle, 360.0), 0, 1e-9) << c.joint << " " << a;
    // A hanging material turned by the angle lies along the bone.
    const TPointD tip = RotatePointDeg(0, 0, 0, 10, a);
    const double len = std::hypot(c.end.x - c.start.x, c.end.y - c.start.y);
    const double flip = c.joint == 7 ? 1 : -1;
    EXPECT_NEAR(tip.x, flip * 10 * (c.end.x - c.start.x) / len, 1e-9) << c.joint;
    EXPECT_NEAR(tip.y, flip * 10 * (c.end.y - c.start.y) / len, 1e-9) << c.joint;
  }
  Figure u;
  u.ReadBones(Bone(6, 7, Part("0,0;1,1;")));
  EXPECT_EQ(u.BoneAngle(8), 0);
  EXPECT_EQ(u.BoneAngle(-1), 0);
}

}  // namespace
}  // namespace hlxk
