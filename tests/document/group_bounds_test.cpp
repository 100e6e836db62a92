/*
 * Pins the rectangles a group reports and the shape lookups and edits that go with them. The
 * bounds methods differ in how they treat hidden groups, deleted shapes and positioning blocks, so
 * one group can give several answers. Results relative to the box depend on UpdateBox having run.
 * Deleted shapes stay in the list with a flag, which keeps the indexes of the others steady and
 * lets a frame shape be brought back.
 */
#include <gtest/gtest.h>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "group_rect_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_groups::AddRect;

// GetFullBounds and GetBoundsWithoutBlocks give this when no live shape is left, whereas
// CalcBounds gives an empty rectangle. Left is greater than right, so a width taken from it would
// be -200000.
constexpr TRectD kInverted{100000, 100000, -100000, -100000};

TEST(GroupBounds, PictureRectangleWinsEvenWhenHiddenButFullBoundsAreEmpty) {
  TG g;
  g.graph_file = "a.png";
  g.graph_rect = {5, 6, 105, 206};
  g.G_Hide = true;
  EXPECT_EQ(g.GetBounds(), (TRectD{5, 6, 105, 206}));
  EXPECT_EQ(g.GetFullBounds(), TRectD{});
  // graph_file is cleared before the video is set, so this case does not show which of the two
  // rectangles would win. The video's rectangle is returned even for a deleted group.
  g.graph_file.clear();
  g.MP4_file = "v.mp4";
  g.MP4_rect = {1, 2, 3, 4};
  g.Deleted = true;
  EXPECT_EQ(g.GetBounds(), (TRectD{1, 2, 3, 4}));
}

TEST(GroupBounds, HiddenGroupHasEmptyBoundsUnlessAskedToIgnoreHiding) {
  TG g;
  AddRect(g, 10, 20, 30, 40);
  AddRect(g, 50, 5, 60, 25);
  g.G_Hide = true;
  EXPECT_EQ(g.GetBounds(), TRectD{});
  EXPECT_EQ(g.CalcBounds(false), (TRectD{10, 5, 60, 40}));
  g.G_Hide = false;
  EXPECT_EQ(g.GetBoundsInBox(), (TRectD{10, 5, 60, 40}));  // box not measured yet
  g.UpdateBox();
  // After UpdateBox the same bounds are measured from the box corner at (10, 5): 60 - 10 = 50 and
  // 40 - 5 = 35. The middle is (35, 22.5), which CenterPoint cuts to 22.
  EXPECT_EQ(g.GetBoundsInBox(), (TRectD{0, 0, 50, 35}));
  EXPECT_EQ(g.CenterXY(), (TPointD{35, 22.5}));
  EXPECT_EQ(g.CenterPoint(), (TPoint{35, 22}));
}

TEST(GroupBounds, OnlyDeletedShapesGiveEmptyOrInvertedBounds) {
  TG g;
  AddRect(g, 10, 20, 30, 40).deleted = true;
  EXPECT_EQ(g.CalcBounds(false), TRectD{});
  EXPECT_EQ(g.GetFullBounds(), kInverted);
  EXPECT_EQ(g.GetBoundsWithoutBlocks(), kInverted);
}

TEST(GroupBounds, BoundsWithoutBlocksLeaveOutPositioningBlocks) {
  TG g;
  AddRect(g, 10, 10, 20, 20);
  g.AddPositionBlock({0, 0, 100, 100});
  EXPECT_EQ(g.GetBoundsWithoutBlocks(), (TRectD{10, 10, 20, 20}));
  EXPECT_EQ(g.GetFullBounds(), (TRectD{0, 0, 100, 100}));
  EXPECT_EQ(g.PositionBlockBounds(), (TRectD{0, 0, 100, 100}));
  g.G_Hide = true;
  // Hiding the group empties PositionBlockBounds, but FirstPositionBlockBounds does not look at
  // G_Hide.
  EXPECT_EQ(g.PositionBlockBounds(), TRectD{});
  EXPECT_EQ(g.FirstPositionBlockBounds(), (TRectD{0, 0, 100, 100}));
}

TEST(GroupBounds, FindFrameUnitRevivesADeletedFrame) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  g.AddFrameUnit({0, 0, 50, 50}, false);
  EXPECT_TRUE(g.DropFrameUnits());
  EXPECT_TRUE(g.Unit(1)->deleted);
  EXPECT_FALSE(g.DropFrameUnits());
  // The lookup has a side effect: it clears the deleted flag of the frame it finds. On a deleted
  // group it finds nothing and answers -1.
  EXPECT_EQ(g.FindFrameUnit(), 1);
  EXPECT_FALSE(g.Unit(1)->deleted);
  g.Deleted = true;
  EXPECT_EQ(g.FindFrameUnit(), -1);
  EXPECT_FALSE(g.DropFrameUnits());
}

TEST(GroupBounds, SetFrameUnitRectMakesAFourPointRectangle) {
  TG g;
  g.AddFrameUnit({0, 0, 1, 1}, false);
  g.SetFrameUnitRect(0, {10, 20, 110, 70}, true);
  const TU& u = *g.Unit(0);
  EXPECT_EQ(u.Shape, 2020);
  EXPECT_EQ(u.Left, 10);
  EXPECT_EQ(u.Top, 20);
  // The points are relative to Left and Top, so the page rectangle from (10, 20) to (110, 70)
  // becomes 100 by 50 starting at 0,0.
  EXPECT_EQ(u.Po, (TmyPoD{{0, 0}, {0, 50}, {100, 50}, {100, 0}}));
  EXPECT_EQ(u.Width, 100);
  EXPECT_EQ(u.Height, 50);
  EXPECT_TRUE(u.frame_visible);
  EXPECT_EQ(g.FrameSize(), (TPoint{100, 50}));
}

TEST(GroupBounds, FrameSizeFallsBackToTheBox) {
  TG g;
  AddRect(g, 3.5, 0, 40, 25);
  g.UpdateBox();
  EXPECT_EQ(g.FrameSize(), (TPoint{g.BoxWidth(), g.BoxHeight()}));
  // The left edge 3.5 is cut to the whole pixel 3.
  EXPECT_EQ(g.BoxLeft(), 3);
}

TEST(GroupBounds, PositionBlocksAlwaysShowTheirFrameAndToggleTheirLock) {
  TG g;
  EXPECT_TRUE(g.SetPositionBlock({1, 2, 11, 12}));
  // The second call resizes the existing block and adds no other: UnitCount stays 1 and the width
  // becomes 21 - 1 = 20.
  EXPECT_TRUE(g.SetPositionBlock({1, 2, 21, 22}));
  ASSERT_EQ(g.UnitCount, 1);
  EXPECT_TRUE(g.Unit(0)->frame_visible);
  EXPECT_EQ(g.Unit(0)->Width, 20);
  g.TogglePositionBlockLock();
  EXPECT_TRUE(g.Unit(0)->locked);
  g.TogglePositionBlockLock();
  EXPECT_FALSE(g.Unit(0)->locked);
  TG::SetHidePositionBlocks(true);
  EXPECT_TRUE(HidePositionBlocks);
  // The switch is global and these tests have no fixture to reset it, so it is turned off again
  // here.
  TG::SetHidePositionBlocks(false);
}

TEST(GroupBounds, LocatePoints) {
  TG g;
  g.BoxX = 100;
  g.BoxY = 200;
  EXPECT_EQ(g.LocateAngle(), 0);
  g.Locate_Po[0] = {0, 0};
  g.Locate_Po[1] = {0, 100};
  EXPECT_DOUBLE_EQ(g.LocateAngle(), 0);
  // Locate points are stored relative to BoxX and BoxY, while the query uses page coordinates:
  // (102, 203) lies 2 and 3 pixels from the first point at (100, 200).
  EXPECT_EQ(g.LocatePointAt(102, 203), 0);
  EXPECT_EQ(g.LocatePointAt(100, 298), 1);
  EXPECT_EQ(g.LocatePointAt(120, 250), -1);
  g.Locate_Po[0] = {0, 0};
  g.Locate_Po[1] = {3, 3};
  EXPECT_EQ(g.LocatePointAt(101, 201), 0);  // both near: point 1 first
  g.MoveLocatePoints(10, 20);
  EXPECT_EQ(g.Locate_Po[1], (TPointD{13, 23}));
  g.ClearLocatePoints();
  // Cleared points do not move, so unset points stay at zero.
  g.MoveLocatePoints(10, 20);
  EXPECT_EQ(g.Locate_Po[0], TPointD{});
}

TEST(GroupBounds, PatternFrameTypeLooksAtTheFirstLiveFrameOnly) {
  TG g;
  AddRect(g, 0, 0, 10, 10, 3100).light = 16;
  g.Unit(0)->deleted = true;
  AddRect(g, 0, 0, 10, 10, 3100).light = 3;
  AddRect(g, 0, 0, 10, 10, 3100).light = 16;
  // The live shape with light 3 decides, and the later one with 16 is not consulted; the deleted
  // shape before it is passed over.
  EXPECT_EQ(g.PatternFrameType(), -1);
  g.Unit(1)->light = 18;
  EXPECT_EQ(g.PatternFrameType(), 4);
}

TEST(GroupBounds, ShapeQueries) {
  TG g;
  EXPECT_EQ(g.SingleShapeCode(), "");
  AddRect(g, 0, 0, 10, 10, 3).deleted = true;
  AddRect(g, 0, 0, 10, 10, 81);
  EXPECT_EQ(g.SingleShapeCode(), "81");
  EXPECT_TRUE(g.HasNoPictures());
  // The index counts deleted shapes too, so the only live shape is at 1, and a deleted shape is
  // not found by its code.
  EXPECT_EQ(g.IndexOfShape(81), 1);
  EXPECT_EQ(g.IndexOfShape(3), -1);
  EXPECT_EQ(g.SingleUnitEditState(), 0);
  g.G_select = 2;
  g.Unit(1)->select = 2;
  EXPECT_EQ(g.SingleUnitEditState(), 2);
}

TEST(GroupBounds, GroupNumbersAndDeletion) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  AddRect(g, 0, 0, 10, 10).Group = 4;
  EXPECT_EQ(g.MaxGroupNumber(), 4);
  g.DeleteGroupedUnits();
  EXPECT_FALSE(g.Unit(0)->deleted);
  EXPECT_TRUE(g.Unit(1)->deleted);
  g.SetGroupNumber(2);
  EXPECT_EQ(g.Unit(0)->Group, 2);
  EXPECT_TRUE(g.DeleteWithUnits());
  EXPECT_TRUE(g.Deleted);
  EXPECT_FALSE(g.DeleteWithUnits());
}

TEST(GroupBounds, CenterMarkAtPrefersAVertexOfTheShapeUnderThePoint) {
  TG g;
  AddRect(g, 0, 0, 40, 40);
  TRect mark;
  // A mark reaches 3 pixels to each side of its point: the centre (20, 20) gives 17 to 23, and the
  // corner (0, 0) gives -3 to 3.
  EXPECT_TRUE(g.CenterMarkAt(21, 19, mark));
  EXPECT_EQ(mark, (TRect{17, 17, 23, 23}));
  EXPECT_TRUE(g.CenterMarkAt(1, 1, mark));
  EXPECT_EQ(mark, (TRect{-3, -3, 3, 3}));
  EXPECT_FALSE(g.CenterMarkAt(10, 30, mark));  // inside, but on no mark
  EXPECT_FALSE(g.CenterMarkAt(100, 100, mark));
}

TEST(GroupBounds, OutlineSpanAtY) {
  TG g;
  AddRect(g, 10, 0, 30, 20);
  AddRect(g, 25, 5, 60, 15);
  int l = 0, r = 0;
  // At height 10 the shapes span 10 to 30 and 25 to 60, which join to 10 to 60. Where no outline
  // crosses the height, both ends fall back to the given x.
  g.OutlineSpanAtY(20, 10, l, r);
  EXPECT_EQ(l, 10);
  EXPECT_EQ(r, 60);
  g.OutlineSpanAtY(20, 100, l, r);
  EXPECT_EQ(l, 20);
  EXPECT_EQ(r, 20);
}

}  // namespace
}  // namespace hlxk
