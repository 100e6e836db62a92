// Small shape operations: the cut between two picked vertices and its
// distance hint, the line turned into a closed band, the pure-white
// clean-up, the spine length and the two-click bone pick.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shape_test_support.h"
#include "support/fake_ui_services.h"

#include "platform/gbk.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_support::ReadShape;
using testing_support::ScopedSwitches;

// An outline of n vertices along a zigzag: vertex i at (10 i, 0 or 5).
TmyPoD Zigzag(int n) {
  TmyPoD po;
  for (int i = 0; i < n; ++i) po.push_back({10.0 * i, i % 2 ? 5.0 : 0.0});
  return po;
}

struct CutCase {
  int points, previous, picked;
  bool shift, ctrl;
  bool cut;
  int remaining, selected;
};

class DeletePointsBetweenTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(DeletePointsBetweenTest, CutsOnlyWithAKeyAndEnoughPointsLeft) {
  const CutCase c = GetParam();
  TU u;
  u.Po = Zigzag(c.points);
  u.Normalize();
  u.po_idx = c.picked;
  TU::TShiftState keys;
  keys.shift = c.shift;
  keys.ctrl = c.ctrl;
  EXPECT_EQ(u.CutBetweenVertices(c.previous, c.picked, keys), c.cut);
  EXPECT_EQ(static_cast<int>(u.Po.size()), c.remaining);
  EXPECT_EQ(u.po_idx, c.selected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeletePointsBetweenTest,
    ::testing::Values(CutCase{10, 2, 5, true, false, true, 8, 3},   // picks the point after the gap
                      CutCase{10, 5, 2, false, true, true, 8, 2},   // picked the lower one: stays
                      CutCase{8, 1, 7, true, false, false, 8, 7},   // only three would remain
                      CutCase{10, 2, 5, false, false, false, 10, 5},  // no key held
                      CutCase{10, 4, 5, true, false, false, 10, 5},   // neighbours: nothing between
                      CutCase{10, -1, 5, true, false, false, 10, 5}));

TEST(DeletePointsBetweenTest, KeptPointsKeepTheirOrderAndFlags) {
  TU u;
  u.Po = Zigzag(10);
  u.ResetPo3();
  u.Po_3[6].flag = 1;
  TU::TShiftState shift;
  shift.shift = true;
  ASSERT_TRUE(u.CutBetweenVertices(2, 5, shift));
  const TmyPoD expected = {{0, 0}, {10, 5}, {20, 0}, {50, 5}, {60, 0}, {70, 5}, {80, 0}, {90, 5}};
  EXPECT_EQ(u.Po, expected);
  ASSERT_GE(u.Po_3.size(), 5u);
  EXPECT_EQ(u.Po_3[4].flag, 1);  // the old vertex 6
}

TEST(ShowPointDistanceTest, ShowsTheWholePixelDistance) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  TU u;
  u.Po = {{0, 0}, {3, 4}, {10, 10}};
  EXPECT_TRUE(u.ShowVertexDistance(0, 1));
  EXPECT_TRUE(u.ShowVertexDistance(0, 2));  // 14.14 …
  EXPECT_FALSE(u.ShowVertexDistance(0, 3));
  EXPECT_FALSE(u.ShowVertexDistance(-1, 0));
  EXPECT_EQ(ui.hints, (std::vector<AnsiString>{"长度:5"_gbk, "长度:14"_gbk}));
}

TEST(LineToRibbonTest, FivePointLineBecomesAnEightPointBand) {
  ScopedSwitches keep;
  TU u;
  u.Shape = 81;
  u.Po = {{0, 0}, {10, 20}, {20, 0}, {30, 20}, {40, 0}};
  u.ResetPo3();
  u.Po_3[2].flag = 1;
  u.arc_mode = true;
  EXPECT_FALSE(u.LineToRibbon());
  EXPECT_EQ(u.Shape, 0);
  EXPECT_FALSE(u.arc_mode);
  const TmyPoD band = {{0, 0},   {10, 20}, {20, 0},  {30, 20},
                       {40, 0},  {34, 24}, {24, 4},  {14, 24}};
  EXPECT_EQ(u.Po, band);
  // Every arc flag is gone, and the arc list follows the band.
  ASSERT_EQ(u.Po_3.size(), band.size());
  for (const TPo3Point& p : u.Po_3) EXPECT_EQ(p.flag, 0);

  // The band is what is saved.
  u.Normalize();
  auto back = ReadShape(u.BlockText(""));
  EXPECT_EQ(back->Shape, 0);
  EXPECT_EQ(back->Po, u.Po);
}

TEST(LineToRibbonTest, ShortLinesOnlyChangeKindAndTheStyleWordReachesIt) {
  TU two;
  two.Shape = 81;
  two.Po = {{0, 0}, {10, 10}};
  EXPECT_FALSE(two.LineToRibbon());
  EXPECT_EQ(two.Shape, 0);
  EXPECT_EQ(two.Po.size(), 2u);

  TU three;
  three.select = 1;
  three.Shape = 81;
  three.Po = {{0, 0}, {10, 10}, {20, 0}};
  three.DoStyleCommand("line1_to_area_line");
  EXPECT_EQ(three.Po, (TmyPoD{{0, 0}, {10, 10}, {20, 0}, {14, 14}}));
}

TEST(ReplacePureWhiteTest, OnlyPureWhiteChanges) {
  struct {
    int before, after;
  } cases[] = {{0xFFFFFF, 0xFEFEFE}, {0xFFFFFE, 0xFFFFFE}, {0xFEFFFF, 0xFEFFFF},
               {0x000000, 0x000000}, {0xFEFEFE, 0xFEFEFE}};
  for (const auto& c : cases) {
    TU u;
    u.PenColor = c.before;
    u.BrushColor = c.before;
    u.ReplacePureWhite();
    EXPECT_EQ(u.PenColor, c.after) << std::hex << c.before;
    EXPECT_EQ(u.BrushColor, c.after) << std::hex << c.before;
  }
  TU mixed;
  mixed.PenColor = 0xFFFFFF;
  mixed.BrushColor = 0x00FF00;
  mixed.Shape = 2222;
  mixed.ReplacePureWhite();
  EXPECT_EQ(mixed.PenColor, 0xFEFEFE);
  EXPECT_EQ(mixed.BrushColor, 0x00FF00);
}

TmyPoD Joints(int n, TPointD nine) {
  TmyPoD po(static_cast<size_t>(n), TPointD{0, 0});
  if (n > 9) po[9] = nine;
  return po;
}

TEST(SpineLengthTest, DistanceFromJointZeroToNine) {
  TU u;
  u.Shape = 2222;
  u.Po = Joints(21, {30, 40});
  EXPECT_EQ(u.SpineLength(), 50);
  u.Po = Joints(10, {10, 10});
  EXPECT_EQ(u.SpineLength(), 14);  // whole pixels
  u.Po = Joints(9, {});
  EXPECT_EQ(u.SpineLength(), 0);
  u.Po = Joints(21, {30, 40});
  u.Shape = 2777;
  EXPECT_EQ(u.SpineLength(), 0);
}

class PickBoneTest : public ::testing::Test {
 protected:
  PickBoneTest() {
    u.Shape = 2222;
    u.select = 2;
    u.Po = Joints(21, {0, 50});
    for (int end : {1, 2, 9}) {
      auto bone = std::make_unique<TKG>();
      bone->p_idx1 = 0;
      bone->p_idx2 = end;
      u.bones.push_back(std::move(bone));
    }
  }
  TU u;
};

TEST_F(PickBoneTest, NothingIsPickedWithoutAJoint) {
  EXPECT_FALSE(u.PickBoneAt(0, 0));
  EXPECT_EQ(u.selected_joint, -1);
  EXPECT_FALSE(u.part_editing);
}

TEST_F(PickBoneTest, AClickOffEveryBoneKeepsTheSelection) {
  u.selected_joint = 2;
  u.part_editing = true;
  EXPECT_FALSE(u.PickBoneAt(5, 5));
  EXPECT_EQ(u.selected_joint, 2);
  EXPECT_TRUE(u.part_editing);

  // The joint under edit stands in for the selected joint; a joint at which
  // no bone ends leaves the search to the other bones.
  u.selected_joint = -1;
  u.po_idx = 7;
  EXPECT_EQ(u.SelectedJoint(), 7);
  EXPECT_FALSE(u.PickBoneAt(5, 5));
  EXPECT_EQ(u.po_idx, 7);
}

TEST_F(PickBoneTest, OnlySkeletonFiguresPick) {
  u.selected_joint = 1;
  u.Shape = 0;
  EXPECT_FALSE(u.PickBoneAt(0, 0));
  u.Shape = 2222;
  u.deleted = true;
  EXPECT_FALSE(u.PickBoneAt(0, 0));
}

}  // namespace
}  // namespace hlxk
