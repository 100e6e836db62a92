// Scene operations of the layer: motion modes and actions by name, tracks,
// movement rectangles, binding, making groups, merging and family copies.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/scene_fixtures.h"
#include "document/scene_services.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "platform/gbk.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using scene_fixtures::MakeLayer;
using scene_fixtures::Named;

// The name matches by its base, the part before the $, so a tag that no group has still reaches
// both cats, while the dog keeps its empty mode.
TEST(LayerSceneActionsTest, SetMotionModeStoresTheModeOnTheBase) {
  TRunContext run;
  auto l = MakeLayer({Named("猫"_gbk, 0, 0), Named("猫$1"_gbk, 20, 0), Named("狗"_gbk, 0, 0)});
  // A non-empty act_name marks a running action, which protects act_value. Group 0 has no action
  // and gets the default.
  l->Group(1)->act_name = "跳"_gbk;
  l->Group(1)->act_value = 7;
  EXPECT_TRUE(l->SetMotionMode(run, "猫$5"_gbk, "沿轨迹线"_gbk, {}, "0,0;10,0;", "连续"_gbk,
                               "中速"_gbk, "右"_gbk));
  for (int i : {0, 1}) {
    const TG& g = *l->Group(i);
    EXPECT_EQ(g.mode_style, "沿轨迹线"_gbk);
    EXPECT_EQ(g.mode_ori, "右"_gbk);
    EXPECT_EQ(g.mode_speed, "中速"_gbk);
    EXPECT_EQ(g.mode_continue, "连续"_gbk);
    EXPECT_EQ(g.mode_idx, -1);
    // The track text "0,0;10,0;" holds two points, one for each pair closed by a semicolon.
    EXPECT_EQ(g.TrackPoints.size(), 2u);
    EXPECT_EQ(g.TrackStepDivisor, 5) << "中速 of the speed divisor";
  }
  EXPECT_EQ(l->Group(0)->act_value, 30) << "no action: 30";
  EXPECT_EQ(l->Group(1)->act_value, 7) << "a running action keeps its value";
  EXPECT_EQ(l->Group(2)->mode_style, "");
  EXPECT_FALSE(l->SetMotionMode(run, "nobody", "x", {}, {}, {}, {}, {}));
}

// The offset to the target is (60, 30). The word picks a step length, the larger distance over
// that length gives the divisor, and both parts are divided by it: for 特小 the length is 10, 60 /
// 10 = 6, and (60, 30) becomes (10, 5). For 中 it is 30, so the divisor is 2 and the aim (30, 15).
// A word that isn't known counts as 中.
TEST(LayerSceneActionsTest, DirectionModesAimByTheSizeStep) {
  TRunContext run;
  struct Case {
    AnsiString size;
    TPoint aim;
  };
  // Centre (5, 5), target (65, 35): the larger distance 60 over the step.
  const Case cases[] = {{"中"_gbk, {30, 15}}, {"大"_gbk, {60, 30}}, {"特小"_gbk, {10, 5}},
                        {"别的"_gbk, {30, 15}}};
  for (const Case& c : cases) {
    auto l = MakeLayer({Named("a", 0, 0)});
    l->SetMotionMode(run, "a", "沿目标方向"_gbk, TPointD{65, 35}, {}, {}, {}, c.size);
    EXPECT_EQ(l->Group(0)->AimStep, c.aim) << platform::GbkToUtf8(c.size);
  }
  auto l = MakeLayer({Named("a", 0, 0)});
  l->Group(0)->AimStep = TPoint{9, 9};
  // The target is the centre of the square itself, so both distances are 0 and no direction can be
  // worked out.
  l->SetMotionMode(run, "a", "沿坐标方向"_gbk, TPointD{5, 5}, {}, {}, {}, "中"_gbk);
  EXPECT_EQ(l->Group(0)->AimStep, (TPoint{9, 9})) << "no distance: the aim stays";
}

// Death stops the motion and empties the name, so later calls by name no longer find the group.
// Vanishing takes the shapes away but leaves the group in the list under its name.
TEST(LayerSceneActionsTest, SetActionDeathAndVanish) {
  TRunContext run;
  auto l = MakeLayer({Named("a", 0, 0), Named("b", 0, 0)});
  EXPECT_TRUE(l->SetAction(run, "a", "死亡"_gbk, 3));
  EXPECT_EQ(l->Group(0)->mode_style, "静止"_gbk);
  EXPECT_EQ(l->Group(0)->GName, "");
  EXPECT_EQ(l->Group(0)->act_value, 3);
  EXPECT_EQ(l->Group(0)->mode_idx, 0);
  EXPECT_TRUE(l->SetAction(run, "b", "消失"_gbk, 0));
  EXPECT_EQ(l->Group(1)->UnitCount, 0);
  EXPECT_EQ(l->Group(1)->GName, "b") << "clearing keeps the name";
}

// A track is shifted as a whole so that its first point lands on the given place. From (1, 1) to
// (10, 10) the shift is 9 on both axes, and the second point (5, 2) becomes (14, 11). Group b is
// outside the family and keeps its track.
TEST(LayerSceneActionsTest, TracksAndMoveRects) {
  auto l = MakeLayer({Named("a$1", 0, 0), Named("a$2", 0, 0), Named("b", 0, 0)});
  for (int i = 0; i < 3; ++i) l->Group(i)->ParseTrackPoints("1,1;5,2;");
  EXPECT_FALSE(l->MoveFamilyTracksTo("a", 10, 10)) << "always false";
  EXPECT_EQ(l->Group(1)->TrackPoints[1], (TPoint{14, 11}));
  EXPECT_EQ(l->Group(2)->TrackPoints[0], (TPoint{1, 1}));
  EXPECT_FALSE(l->MoveSelectedTracksTo(0, 0));
  // Now the shift is -1 on both axes, so (5, 2) becomes (4, 1).
  l->Group(2)->G_select = 1;
  EXPECT_TRUE(l->MoveSelectedTracksTo(0, 0));
  EXPECT_EQ(l->Group(2)->TrackPoints[1], (TPoint{4, 1}));
  // The rectangle is stored even though the call returns false, so the result can't be used to
  // tell whether a group was found.
  EXPECT_FALSE(l->SetFamilyMoveRect("a", 1, 2, 3, 4));
  EXPECT_EQ(l->Group(0)->def_move_Rect, (TRect{1, 2, 3, 4}));
  // Group 2 is still selected from the track test above.
  EXPECT_TRUE(l->SetSelectedMoveRect(5, 6, 7, 8));
  EXPECT_EQ(l->Group(2)->def_move_Rect, (TRect{5, 6, 7, 8}));
}

TEST(LayerSceneActionsTest, BindingStoresTheSettings) {
  fakes::ScopedSwitchesReset switches_reset;
  auto l = MakeLayer({Named("a", 0, 0), Named("b", 0, 0)});
  // Starts at a value other than 0, so that the reset of the drift by the binding can be seen.
  l->Group(0)->DriftX = 3;
  TL::TBindArgs args;
  args.target = "b";
  args.place = "头"_gbk;
  args.dx = 4;
  args.dy = 5;
  // This mode stores the binding but leaves it unbound. The mode set further down binds at once,
  // and the same arguments are used again to show that the word alone makes the difference.
  args.mode = "接触绑定"_gbk;
  args.mode_text = "跟随"_gbk;
  args.value = 1.5;
  args.stamp = 42;
  EXPECT_TRUE(l->BindBase("a", args));
  const TG::TBinding& b = l->Group(0)->Binding;
  EXPECT_EQ(b.target, "b");
  EXPECT_EQ(b.place, "头"_gbk);
  EXPECT_EQ(b.dx, 4);
  EXPECT_FALSE(b.bound) << "waits for a touch";
  EXPECT_EQ(b.stamp, 42);
  EXPECT_EQ(l->Group(0)->DriftX, 0);
  EXPECT_EQ(l->Group(1)->Binding.target, "") << "b is not of a's base";
  args.mode = "立即绑定"_gbk;
  l->Group(1)->G_select = 1;
  l->BindSelected(args);
  EXPECT_TRUE(l->Group(1)->Binding.bound);
}

TEST(LayerSceneActionsTest, FramesGroupNamesAndFolder) {
  fakes::ScopedSwitchesReset switches_reset;
  auto l = MakeLayer({Named("a", 0, 0)});
  // The two frames have different sizes, 20 and 30, so that the box width tells which of them
  // became the content of the group.
  const AnsiString material = Named("", 0, 0, 20) + Named("", 0, 0, 30);
  // The tab splits the text: the part before it becomes the group name and the part after it the
  // frame folder. The new group goes behind the existing one, which gives index 1, and becomes the
  // current group. Both frames are kept in action_frames.
  const int i = l->AddFramesGroup("走\tframes"_gbk, material, true, 400, 300, 3);
  ASSERT_EQ(i, 1);
  const TG& g = *l->Group(i);
  EXPECT_EQ(l->CurrentGroup, 1);
  EXPECT_EQ(g.GName, "走"_gbk);
  EXPECT_EQ(g.FrameFolder, "frames");
  EXPECT_EQ(g.run_run_idx, 3);
  EXPECT_EQ(g.mode_style, "连续"_gbk);
  EXPECT_EQ(g.mode_continue, "连续"_gbk);
  EXPECT_EQ(g.G_select, 1);
  EXPECT_EQ(g.Runtime.action_frames.Count(), 2);
  EXPECT_EQ(g.BoxW, 20) << "the first frame is the content";
}

TEST(LayerSceneActionsTest, PictureGroupIsAlwaysSelected) {
  TL l;
  l.AddPictureGroup("--红色--"_gbk, false, 0);
  ASSERT_EQ(l.GroupCount, 1);
  EXPECT_EQ(l.Group(0)->G_select, 1);
  EXPECT_EQ(l.Group(0)->GName, "--红色--"_gbk);
  l.Group(0)->Deleted = true;
  // Setting a picture on a deleted group brings it back, and the name is the last part of the
  // path.
  l.SetPictureGroup(0, "C:\\pics\\missing.png", false, 0);
  EXPECT_FALSE(l.Group(0)->Deleted);
  EXPECT_EQ(l.Group(0)->GName, "missing.png");
  EXPECT_EQ(l.Group(0)->G_select, 1);
  l.SetPictureGroup(5, "x.png", true, 0);  // outside the list: nothing
  EXPECT_EQ(l.GroupCount, 1);
}

// The squares are 10 wide and start at 0, 20 and 40, so the merged group spans 0 to 50. An empty
// name is replaced by "sc_" and the number given; a name that isn't empty is used as it stands. An
// empty layer still returns the name but gets no group.
TEST(LayerSceneActionsTest, MergeIntoOneGroup) {
  auto l = MakeLayer({Named("a", 0, 0), Named("b", 20, 0), Named("c", 40, 0)});
  EXPECT_EQ(l->MergeIntoOneGroup(2, ""), "sc_2");
  ASSERT_EQ(l->GroupCount, 1);
  EXPECT_EQ(l->Group(0)->GName, "sc_2");
  EXPECT_EQ(l->Group(0)->LiveUnitCount(), 3);
  EXPECT_EQ(l->Group(0)->GetBounds(), (TRectD{0, 0, 50, 10}));
  TL empty;
  EXPECT_EQ(empty.MergeIntoOneGroup(0, "x"), "x");
  EXPECT_EQ(empty.GroupCount, 0);
}

TEST(LayerSceneActionsTest, CopyFamilyPastesTheNamedMemberVisible) {
  auto l = MakeLayer({Named("猫$1"_gbk, 0, 0), Named("猫$2"_gbk, 20, 0), Named("狗"_gbk, 0, 0)});
  TStringList list;
  l->CollectFamilyText("猫"_gbk, list);
  ASSERT_EQ(list.Count(), 2);
  // An entry starts with the group name and an equals sign, so the text before the first one is
  // the name.
  EXPECT_EQ(list[0].substr(0, list[0].find('=')), "猫$1"_gbk);
  EXPECT_EQ(l->Group(0)->G_select, 0) << "the selection is put back";

  // The suffix goes between base and tag: 猫$2 becomes 猫b$2. The whole family is pasted behind the
  // three groups, and the member named in the call is the one that is shown and selected. Its left
  // edge moves from 20 to 20 + 100 = 120.
  const int current = l->CopyFamily("猫$2"_gbk, "b", 100, 0);
  ASSERT_EQ(l->GroupCount, 5);
  EXPECT_EQ(current, l->CurrentGroup);
  const TG& first = *l->Group(3);
  const TG& second = *l->Group(4);
  EXPECT_EQ(first.GName, "猫b$1"_gbk);
  EXPECT_EQ(second.GName, "猫b$2"_gbk);
  EXPECT_TRUE(first.G_Hide) << "the other members come hidden";
  EXPECT_EQ(first.G_select, 0);
  EXPECT_FALSE(second.G_Hide);
  EXPECT_EQ(second.G_select, 1);
  EXPECT_EQ(second.GetBounds().left, 120);
  // No family of that name exists, so nothing is pasted and the result is -1, not an index.
  EXPECT_EQ(l->CopyFamily("nobody", "b", 0, 0), -1);
}

}  // namespace
}  // namespace hlxk
