// Pose lines applied to a standard body: position and joints taken over,
// spine fitting and scales, orient lists mirroring limbs, bone paint order,
// body facing, hand and foot descriptors, widened shoulders, a round trip
// through the pose-line writer, and damaged lines from elsewhere.
#include <gtest/gtest.h>

#include <cmath>

#include "figure_fixtures.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::Figure;
using figure_fixtures::kBones;
using figure_fixtures::Part;

// Every bone of the standard body with one small filled part at its end joint.
struct StandardBody : Figure {
  StandardBody() {
    AnsiString text;
    for (const auto& b : kBones) {
      const TPointD e = Po[static_cast<size_t>(b[1])];
      const AnsiString box = IntToText(static_cast<int>(e.x) - 3) + "," + IntToText(static_cast<int>(e.y) - 2) +
                             ";" + IntToText(static_cast<int>(e.x) + 3) + "," +
                             IntToText(static_cast<int>(e.y) - 2) + ";" + IntToText(static_cast<int>(e.x) + 3) +
                             "," + IntToText(static_cast<int>(e.y) + 6) + ";";
      text += Bone(b[0], b[1], Part(box.c_str()));
    }
    ReadBones(text);
    for (auto& bone : bones) bone->SetAnchor(Po[static_cast<size_t>(bone->p_idx1)].x, Po[static_cast<size_t>(bone->p_idx1)].y);
  }
  TKG& BoneAt(int joint) { return *bones[static_cast<size_t>(FindBoneByEndJoint(joint))]; }
  double Apply(std::string_view line, double sx = 1, double sy = 1, bool fit = false,
               std::string_view expression = {}) {
    return ApplyPoseLine(line, expression, sx, sy, 1, 1, fit);
  }
};

// The standard joints moved by (dx, dy), as a pose line at (x, y).
AnsiString Line(double x, double y, int dx = 0, int dy = 0, const char* keys = "") {
  StandardBody f;
  AnsiString out = IntToText(static_cast<int>(x)) + "," + IntToText(static_cast<int>(y)) + ";";
  for (const TPointD& p : f.Po)
    out += IntToText(static_cast<int>(p.x) + dx) + "," + IntToText(static_cast<int>(p.y) + dy) + ";";
  return out + keys;
}

TEST(PoseLine, EmptyLineResetsFacingAndAppliesTheExpression) {
  StandardBody f;
  f.Body_Ori = -90;
  f.Left = 7;
  EXPECT_EQ(f.Apply("", 1, 1, false, "smile=Eye:2;"), 0);
  EXPECT_EQ(f.Body_Ori, 0);
  EXPECT_EQ(f.KG_Smile_Eye, 2);
  EXPECT_EQ(f.Left, 7);
}

TEST(PoseLine, TakesOverJointsAndMovesByTheLinePosition) {
  StandardBody f;
  f.Left = 100;
  f.Top = 50;
  f.Work().track_origin = {10, 20};
  EXPECT_EQ(f.Apply(Line(30, 25, 5, -4)), 1);
  // On the page each joint lies where the line puts it, moved by the line
  // position less the track origin (the figure is normalised afterwards).
  const TmyPoD joints = StandardBody().Po;
  for (size_t i = 0; i < joints.size(); ++i) {
    EXPECT_DOUBLE_EQ(f.Left + f.Po[i].x, 100 + 20 + joints[i].x + 5) << i;
    EXPECT_DOUBLE_EQ(f.Top + f.Po[i].y, 50 + 5 + joints[i].y - 4) << i;
  }
  EXPECT_EQ(f.select, 2);
  // The parts follow their bones onto the new joints (drawn shifted by
  // the start joint less the bone's anchor).
  TKG& bone = f.BoneAt(4);
  const TRectD hand = bone.PlacedBounds(false);
  const TPointD start = f.BoneStartPoint(f.FindBoneByEndJoint(4));
  const TRectD hand_before = StandardBody().BoneAt(4).PlacedBounds(false);
  EXPECT_NEAR(f.Left + hand.left + start.x - bone.anchor_x, 120 + hand_before.left + 5, 1e-6);
  EXPECT_NEAR(f.Top + hand.top + start.y - bone.anchor_y, 55 + hand_before.top - 4, 1e-6);

  StandardBody g;
  const TmyPoD kept = g.Po;
  g.Left = 100;
  EXPECT_EQ(g.Apply("30,25;1,2;3,4;"), 1);  // three joints short of nothing: kept
  EXPECT_EQ(g.Po, kept);
  EXPECT_DOUBLE_EQ(g.Left, 100);
}

TEST(PoseLine, FitsTheSpineAndScalesEachAxis) {
  {  // joints 0 and 9 coincide: the ratio stays 1
    StandardBody f;
    AnsiString line = "0,0;";
    for (int i = 0; i < 21; ++i) line += "5,5;";
    EXPECT_EQ(f.Apply(line, 1, 1, true), 1);
  }
  {  // a line twice the size: ratio 1/2 and both scales multiplied by it
    StandardBody f;
    StandardBody big;
    for (TPointD& p : big.Po) p = {p.x * 2, p.y * 2};
    double sx = 1, sy = 1;
    const double ratio = f.ApplyPoseLine(big.GetPoseLine({}), {}, sx, sy, 1, 1, true);
    EXPECT_DOUBLE_EQ(ratio, 45.0 / 90);
    EXPECT_DOUBLE_EQ(sx, ratio);
    EXPECT_NEAR(f.Po[13].y, StandardBody().Po[13].y, 1);
  }
  {  // one factor of exactly 1 does not stop the other from scaling
    StandardBody f;
    const TmyPoD joints = f.Po;
    f.Apply(Line(0, 0), 1, 2);
    EXPECT_DOUBLE_EQ(f.Po[13].x, joints[13].x);
    EXPECT_DOUBLE_EQ(f.Po[13].y, 2 * joints[13].y);
  }
}

TEST(PoseLine, OrientListMirrorsTheLimbsItNames) {
  StandardBody f;
  const TmyPoD hand_before = f.BoneAt(4).parts[0]->Po;
  f.Apply(Line(0, 0, 0, 0, "\tORIENT=4,18,;"));
  EXPECT_TRUE(f.IsOrientJoint(4));
  EXPECT_TRUE(f.IsOrientJoint(18));
  EXPECT_FALSE(f.IsOrientJoint(8));
  EXPECT_FALSE(f.BoneAt(4).orient);  // the flag itself stays
  EXPECT_NE(f.BoneAt(4).parts[0]->Po, hand_before);
  f.SetBoneOrientFlags();
  EXPECT_EQ(f.MarkedHandFootJoints(), "4,18,");
  EXPECT_EQ(f.GetPoseLine({}).find("\torient=4,18,;") != AnsiString::npos, true);
}

TEST(PoseLine, PaintOrderFacingAndRoundTrip) {
  StandardBody f;
  const TKG* first = f.bones[0].get();
  f.Apply(Line(0, 0, 0, 0, ("\tpidx_sno=" + f.BoneOrderText({})).c_str()));
  EXPECT_EQ(f.bones[0].get(), first);  // same order: no rebuild

  f.Apply(Line(0, 0, 0, 0, "\tpidx_sno=20,4,99,\tBODY_ORI1=-90"));
  EXPECT_EQ(f.BoneOrderText({}), "20,4,");
  EXPECT_EQ(f.Body_Ori, -90);

  StandardBody source;
  for (TPointD& p : source.Po) p.x += 3;
  source.ReorderBones("19,20,0,2,3,4,6,7,8,10,12,13,14,16,17,18,");
  source.BoneAt(8).orient = true;
  StandardBody target;
  target.Apply(source.GetPoseLine({}));
  for (size_t i = 0; i < source.Po.size(); ++i)
    EXPECT_DOUBLE_EQ(target.Left + target.Po[i].x, source.Left + source.Po[i].x) << i;
  EXPECT_EQ(target.BoneOrderText({}), source.BoneOrderText({}));
  EXPECT_EQ(target.MarkedHandFootJoints(), "");  // the list is read, the flags are the bones'
  EXPECT_TRUE(target.IsOrientJoint(8));
}

TEST(PoseLine, HandAndFootDescriptorsSizeAndPlace) {
  StandardBody f;
  // The hand as high as the bone is long (Xih wins), centred off the joints' middle.
  EXPECT_TRUE(f.FitHandToDescriptor("Xiw:0.5;Xih:1;dx:2;dy:-3;ll:0;", true));
  const TPointD a = f.Po[3], b = f.Po[4];
  const double length = std::floor(std::hypot(b.x - a.x, b.y - a.y));
  const TRectD box = f.BoneAt(4).PlacedBounds(false);
  EXPECT_NEAR(box.bottom - box.top, length, 1e-6);
  EXPECT_NEAR((box.left + box.right) / 2, (a.x + b.x) / 2 - 2, 1e-6);
  EXPECT_NEAR((box.top + box.bottom) / 2, (a.y + b.y) / 2 + 3, 1e-6);
  // A foot with ll twice its length takes half the offset.
  const TPointD c = f.Po[17], d = f.Po[18];
  const double foot = std::floor(std::hypot(d.x - c.x, d.y - c.y));
  EXPECT_TRUE(f.FitFootToDescriptor("dx:4;ll:" + RealToText(foot * 2), false));
  const TRectD shoe = f.BoneAt(18).PlacedBounds(false);
  EXPECT_NEAR((shoe.left + shoe.right) / 2, (c.x + d.x) / 2 - 2, 1e-6);

  // Without a name: angle and flags only, and only on that hand.
  f.Hand_L_Ang = 12;
  EXPECT_FALSE(f.ApplyHandMaterial("Ang:30;H:1;V:true;", false));
  EXPECT_DOUBLE_EQ(f.Hand_R_Ang, 30);
  EXPECT_TRUE(f.Hand_R_Rotate_H);
  EXPECT_TRUE(f.Hand_R_Rotate_V);
  EXPECT_DOUBLE_EQ(f.Hand_L_Ang, 12);
  EXPECT_FALSE(f.FitHandToDescriptor("", true));
}

TEST(PoseLine, ShouldersAndHipsSpreadOnTheTarget) {
  StandardBody f;
  const TmyPoD j = f.Po;
  double sx = 1, sy = 1;
  f.ApplyPoseLine(Line(0, 0), {}, sx, sy, 1.5, 1, false);
  const double out = 0.5 * (j[1].x - j[0].x);  // measured from joint 0, which stays
  const auto from_chest = [&](const TmyPoD& p, int i) { return p[static_cast<size_t>(i)].x - p[0].x; };
  for (int i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(from_chest(f.Po, i), from_chest(j, i) + out) << i;
  EXPECT_DOUBLE_EQ(from_chest(f.Po, 11), from_chest(j, 11));  // hip factor 1
}

TEST(PoseLine, DamagedLinesAreSkippedNotCrashed) {
  const AnsiString many = [] {
    AnsiString s = "1,1;";
    for (int i = 0; i < 100000; ++i) s += "1,2;";
    return s;
  }();
  AnsiString repeated = "\tpidx_sno=";
  for (int i = 0; i < 10000; ++i) repeated += "4,";
  const AnsiString lines[] = {
      "x,y;", ";;;;", "abc", many, "0,0;\t\t\t=\torient=;;", "0,0;a,b;" + AnsiString(19 * 4, ';'),
      Line(0, 0, 0, 0, "\tHand_L=Xiw:0;Xih:0;\tFoot_R=ll:nan;dx:1e308;"), Line(0, 0, 0, 0, repeated.c_str())};
  for (const AnsiString& line : lines) {
    StandardBody f;
    f.Apply(line);
    EXPECT_LE(f.bones.size(), 64u);
    for (const TPointD& p : f.Po) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

}  // namespace
}  // namespace hlxk
