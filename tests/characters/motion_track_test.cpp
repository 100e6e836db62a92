// The motion-track player: track texts read with their origin, frames and
// expressions counted, bodies chosen by facing (the opposite facing shown
// mirrored, a missing one noted), frames built on the paper at given frame
// numbers, built tracks kept, and the material block of all frames.
#include <gtest/gtest.h>

#include <vector>

#include "characters/motion_track.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/bone.h"
#include "shapes/figure/figure_services.h"
#include "shapes/figure_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using figure_fixtures::Bone;
using figure_fixtures::Figure;
using figure_fixtures::Part;

// The standard body as a normalised body text (pose line and bones).
AnsiString BodyText() {
  Figure f;
  AnsiString bones = Bone(9, 0, Part("20,48;32,48;32,93;20,93;")) +
                     Bone(3, 4, Part("-2,130;6,130;6,140;-2,140;"));
  f.ReadBones(bones);
  return "old_track=" + f.GetPoseLine({}) + "\r\nKG=" + EscapeBreaks56(f.WriteBones({})) + "\r\n";
}

// A frame: the standard joints moved by (dx, 0), the line's head at (x, 0).
AnsiString FrameLine(int x, int dx, const char* extra = "") {
  Figure f;
  AnsiString line = "track=" + IntToText(x) + ",0;";
  for (const TPointD& p : f.Po)
    line += IntToText(static_cast<int>(p.x) + dx) + "," + IntToText(static_cast<int>(p.y)) + ";";
  return line + extra;
}

TEST(MotionTrack, ReadsFramesOriginAndSkipsOtherLines) {
  TTrk t;
  const AnsiString text = "name=walk\r\ntrack_bg=abc\r\n" + FrameLine(40, 0) + "\r\n  \r\n" +
                          FrameLine(50, 1) + "\r\nnonsense\r\n" + FrameLine(60, 2) + "\r\n";
  EXPECT_TRUE(t.LoadTrack(text));
  EXPECT_EQ(t.FrameCount(), 3);
  EXPECT_EQ(t.TrackOrigin, "40,0");
  ASSERT_EQ(t.Notes.Count(), 1);  // the line that is no frame
  EXPECT_FALSE(t.ShowFrame(3));
  EXPECT_FALSE(t.ShowFrame(-1));
  EXPECT_EQ(t.FrameBounds(7).right, 0);
}

TEST(MotionTrack, ExpressionsAloneAreFramesAndCycleWithATrack) {
  TTrk t;
  t.LoadBodies(400, 300, BodyText(), {});
  t.Expressions = TStringList("Eye:1;\r\nEye:2;\r\nMouth:3;\r\nTears:1;\r\n");
  EXPECT_EQ(t.FrameCount(), 4);
  EXPECT_TRUE(t.ShowFrame(3));
  EXPECT_FALSE(t.ShowFrame(5));

  t.Expressions = TStringList("Eye:1;\r\nEye:-2;\r\n");
  t.LoadTrack(FrameLine(0, 0) + "\r\n" + FrameLine(0, 0) + "\r\n" + FrameLine(0, 0) + "\r\n" +
              FrameLine(0, 0) + "\r\n");
  for (int i = 0; i <= 3; ++i) ASSERT_TRUE(t.ShowFrame(i));
  EXPECT_EQ(t.Group->FaceExpressionText(), "Eye:-2;");  // frame 3 takes line 1
}

TEST(MotionTrack, BodiesByFacingMirroredOrNoted) {
  TTrk t;
  t.Bodies.Add("front");
  t.Bodies.Add("side");
  t.DirectionIndex.Add("0=0");
  t.DirectionIndex.Add("90=1");
  t.NormalisedBodies.Add("0");
  t.NormalisedBodies.Add("1");
  t.SelectBody("track=0,0;\tbody_ori=-90");
  EXPECT_EQ(t.CurrentBody, "side");
  EXPECT_TRUE(t.Mirrored);
  t.SelectBody("track=0,0;\tBODY_ORI=-90");  // same facing: nothing chosen again
  EXPECT_TRUE(t.Mirrored);
  t.SelectBody("track=0,0;\tbody_ori=30");
  EXPECT_EQ(t.CurrentBody, "side");
  EXPECT_FALSE(t.Mirrored);
  ASSERT_EQ(t.Notes.Count(), 1);
  EXPECT_EQ(t.Notes[0], "缺人体30度方向"_gbk);
  t.SelectBody("track=0,0;");
  EXPECT_EQ(t.CurrentBody, "front");
  EXPECT_EQ(TTrk::FrameDirection("a\tbody_ori1=5\tbody_ori=x"), 0);
}

TEST(MotionTrack, FramesStandCentredAndKeepTheirTrackOffsets) {
  TTrk t;
  t.LoadBodies(400, 300, BodyText(), {});
  t.LoadTrack("name=walk\r\n" + FrameLine(0, 0) + "\r\n" + FrameLine(10, 0) + "\r\n" +
              FrameLine(30, 0) + "\r\n");
  ASSERT_TRUE(t.ShowFrame(0));
  const TRectD first = t.Group->GetBounds();
  EXPECT_NEAR((first.left + first.right) / 2, 200, 1);
  EXPECT_NEAR((first.top + first.bottom) / 2, 150, 1);
  ASSERT_TRUE(t.ShowFrame(2));  // 30 pixels on from the first frame's head
  const TRectD third = t.Group->GetBounds();
  EXPECT_NEAR(third.left - first.left, 30, 1e-6);
  EXPECT_NEAR(third.top, first.top, 1e-6);
  EXPECT_EQ(t.BuiltTracks.Count(), 2);
  EXPECT_EQ(t.BuiltTracks[0].rfind("track=", 0), 0u);
}

TEST(MotionTrack, MaterialBlockHoldsEveryFrame) {
  TTrk t;
  TStringList list;
  t.WriteMaterialBlock("empty", list);
  EXPECT_EQ(list.Text(), "____HL_Block=empty\r\n____HL_BlockEnd\r\n");

  t.LoadBodies(400, 300, BodyText(), {});
  t.LoadTrack(FrameLine(0, 0) + "\r\n" + FrameLine(20, 0) + "\r\n");
  t.WriteMaterialBlock("walk", list);
  ASSERT_EQ(list.Count(), 4);
  EXPECT_EQ(list[0], "____HL_Block=walk");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(list[i].rfind("G\r\n", 0), 0u) << i;
    EXPECT_NE(list[i].find("KG="), AnsiString::npos) << i;
    EXPECT_NE(list[i].find("2020"), AnsiString::npos) << i;  // the common frame
  }
  EXPECT_EQ(list[3], "____HL_BlockEnd");
}

TEST(MotionTrack, BuiltInWalkOnTheStandardBody) {
  TTrk t;
  t.SetPaperSize(800, 600);
  for (int angle : {0, -90}) {
    t.DirectionIndex.Add(IntToText(angle) + "=" + IntToText(t.Bodies.Count()));
    t.Bodies.Add(StandardBodyForAngle(angle));
  }
  const AnsiString walk = GetTrackText("走路"_gbk);
  ASSERT_FALSE(walk.empty());
  t.LoadTrack(walk);
  ASSERT_GE(t.FrameCount(), 4);
  std::vector<AnsiString> poses;
  for (int i = 0; i < t.FrameCount(); ++i) {
    ASSERT_TRUE(t.ShowFrame(i)) << i;
    const TU* figure = t.Group->Unit(t.Group->LastLiveUnit());
    ASSERT_EQ(figure->Shape, kSkeletonFigureKind);
    EXPECT_EQ(figure->Po.size(), 21u) << i;
    EXPECT_EQ(figure->bones.size(), 16u) << i;
    poses.push_back(figure->IntPoText());
  }
  EXPECT_EQ(t.BuiltTracks.Count(), t.FrameCount());
  EXPECT_NE(poses[0], poses[2]);  // a quarter of the step on, the legs have moved
  EXPECT_EQ(t.Notes.Count(), 0);
  const TRectD box = t.FrameBounds(0);
  EXPECT_GT(box.right - box.left, 10);
}

}  // namespace
}  // namespace hlxk
