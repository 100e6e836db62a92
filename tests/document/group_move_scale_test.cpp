/*
 * Moves, scales, fits and region-edits small groups of rectangles and compares the resulting
 * coordinates with values worked out by hand. Each test builds its own group, runs an operation
 * and reads back the box, the bounds or the single shapes. The box and the bounds are separate
 * readings: box values are checked as whole pixels, while the bounds can carry fractions. Tests
 * that scale from a stored base call StoreBase on the shapes first, because SetBox and FitToBox
 * start from it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "document/group.h"
#include "group_transform_fixtures.h"
#include "platform/string_list.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using transform_groups::AddRect;
using transform_groups::PagePoints;

// The two shapes together span (30, 20) to (80, 90). Moving that corner to (100, 5) shifts
// everything by (70, -15), so the second shape goes from 50 to 120.
TEST(GroupMove, MoveXYPutsTheBoxOriginAtThePoint) {
  TG g;
  AddRect(g, 30, 40, 80, 60);
  AddRect(g, 50, 20, 60, 90);
  ASSERT_TRUE(g.MoveXY(100, 5));
  EXPECT_EQ(g.BoxLeft(), 100);
  EXPECT_EQ(g.BoxTop(), 5);
  EXPECT_EQ(g.BoxWidth(), 50);
  EXPECT_EQ(g.BoxHeight(), 70);
  EXPECT_EQ(g.Unit(1)->Left, 120);
}

TEST(GroupMove, MoveByMovesAVideoRectangleWithItsPlaceholder) {
  TG g;
  AddRect(g, 0, 0, 40, 30);
  g.MP4_file = "clip.mp4";
  g.MP4_rect = {0, 0, 40, 30};
  g.MoveBy(10, 5);
  EXPECT_EQ(g.MP4_rect, (TRectD{10, 5, 50, 35}));
  EXPECT_EQ(g.Unit(0)->Left, 10);
  EXPECT_EQ(g.Unit(0)->Top, 5);
}

// With dashes around the name the two numbers are a destination and not a shift. The centre starts
// at (20, 10), so a plain shift would have ended at (120, 90).
TEST(GroupMove, MoveByOfADashedNameTakesATargetForTheCentre) {
  TG g;
  g.GName = "--ab--";
  AddRect(g, 0, 0, 40, 20);
  g.MoveBy(100, 80);
  const TRectD b = g.GetBounds();
  EXPECT_EQ((b.left + b.right) / 2, 100);
  EXPECT_EQ((b.top + b.bottom) / 2, 80);
}

// The group travels along the line from the given point through its centre. A negative distance
// brings it back toward the point: 150 - 100 = 50.
TEST(GroupMove, MoveAwayFromAndBackToward) {
  TG g;
  AddRect(g, 90, -10, 110, 10);  // centre (100, 0)
  g.MoveAwayFrom(0, 0, 50);
  EXPECT_NEAR(g.CenterXY().x, 150, 1e-9);
  EXPECT_NEAR(g.CenterXY().y, 0, 1e-9);
  g.MoveAwayFrom(0, 0, -100);
  EXPECT_NEAR(g.CenterXY().x, 50, 1e-9);
}

TEST(GroupScale, ZoomAtCenterKeepsTheWholePixelCentre) {
  TG g;
  AddRect(g, 10, 10, 30, 30);  // box (10, 10, 20, 20), centre (20, 20)
  g.ZoomAtCenter(2);
  EXPECT_EQ(g.BoxLeft(), 0);
  EXPECT_EQ(g.BoxTop(), 0);
  EXPECT_EQ(g.BoxWidth(), 40);
  EXPECT_EQ(g.BoxHeight(), 40);
}

// The rectangle shrinks about its centre (50, 25) and keeps its half pixels. The placeholder shape
// follows, its left edge going from 0 to 25.
TEST(GroupScale, ZoomAtCenterOfAPictureGroupZoomsItsRectangle) {
  TG g;
  AddRect(g, 0, 0, 100, 50);
  g.graph_file = "a.png";
  g.graph_rect = {0, 0, 100, 50};
  g.ZoomAtCenter(0.5);
  EXPECT_EQ(g.graph_rect, (TRectD{25, 12.5, 75, 37.5}));
  EXPECT_EQ(g.Unit(0)->Left, 25);
}

// The sides are odd (21 x 7), so the centre (20.5, 13.5) lies between pixels. Rounding it would
// break the exact comparison.
TEST(GroupScale, ScaleAboutBoundsCenterKeepsTheCentreExactly) {
  TG g;
  AddRect(g, 10, 10, 31, 17);
  const TPointD c0 = g.CenterXY();
  g.ScaleAboutBoundsCenter(1.5);
  EXPECT_EQ(g.CenterXY(), c0);
  const TRectD b = g.GetBounds();
  EXPECT_NEAR(b.right - b.left, 31.5, 1e-9);
}

TEST(GroupScale, ScaleMovesLocatePointsButScaleXYDoesNot) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  g.Locate_Po[0] = {2, 2};
  g.Locate_Po[1] = {4, 8};
  g.ScaleXY(2, 3);
  EXPECT_EQ(g.Locate_Po[1], (TPointD{4, 8}));
  g.Scale(2);
  EXPECT_EQ(g.Locate_Po[1], (TPointD{8, 16}));
}

TEST(GroupFit, ZoomToFitWithNoLiveShapesChangesNothing) {
  TG g;
  AddRect(g, 5, 5, 25, 15).deleted = true;
  EXPECT_FALSE(g.ZoomToFit(200, 200));
  EXPECT_EQ(g.Unit(0)->Left, 5);
}

// The possible factors are 200 / 20 = 10 and 200 / 10 = 20. The smaller one wins, giving 200 x 100
// with 50 left above and below.
TEST(GroupFit, ZoomToFitCentresInTheSize) {
  TG g;
  AddRect(g, 5, 5, 25, 15);  // 20 x 10
  ASSERT_TRUE(g.ZoomToFit(200, 200));
  EXPECT_EQ(g.GetBounds(), (TRectD{0, 50, 200, 150}));
}

// Each axis gets its own factor, here 4 and 2, so the proportions change. The centre (5, 10) stays
// in place.
TEST(GroupFit, ResizeSelectedNeedsASelection) {
  TG g;
  AddRect(g, 0, 0, 10, 20);
  EXPECT_FALSE(g.ResizeSelected(40, 40));
  g.G_select = 1;
  EXPECT_TRUE(g.ResizeSelected(40, 40));
  EXPECT_EQ(g.GetBounds(), (TRectD{-15, -10, 25, 30}));
}

// The part before the "$" is compared without regard to case, and the tags themselves may differ:
// "Tree$2" answers to "tree$1". A group without a tag is refused even when the name fits.
TEST(GroupFit, ZoomTaggedNeedsTheSameNameAndATag) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  g.GName = "tree";
  EXPECT_FALSE(g.ZoomTagged("tree$1", 2));
  g.GName = "Tree$2";
  EXPECT_FALSE(g.ZoomTagged("bush$1", 2));
  EXPECT_TRUE(g.ZoomTagged("tree$1", 2));
  EXPECT_EQ(g.LastZoom, 2);
  EXPECT_EQ(g.BoxWidth(), 20);
}

// The factor across is 81 / 40 = 2.025, so the second shape's offset of 20 becomes 40.5 and is
// floored to 40. The box fields report the size asked for, whatever the flooring does to the
// shapes.
TEST(GroupFit, SetBoxScalesFromTheBaseAndKeepsTheRequestedSize) {
  TG g;
  AddRect(g, 10, 10, 30, 20).StoreBase();
  AddRect(g, 30, 20, 50, 40).StoreBase();  // box (10, 10, 40, 30)
  EXPECT_FALSE(g.SetBox(100, 200, 81, 61));
  EXPECT_EQ(g.BoxX, 100);
  EXPECT_EQ(g.BoxY, 200);
  EXPECT_EQ(g.BoxW, 81);
  EXPECT_EQ(g.BoxH, 61);
  // The second shape sits at the doubled offset (floored) and is doubled.
  EXPECT_EQ(g.Unit(1)->Left, 100 + std::floor(81.0 / 40 * 20));
  EXPECT_NEAR(g.Unit(1)->Width, 40, 1);
}

// The smaller factor is used for both axes. In the first case it is 100 / 50 = 2, leaving (400 -
// 200) / 2 = 100 at the left. In the second it is 20 / 50 = 0.4, leaving (200 - 40) / 2 = 80.
TEST(GroupFit, FitToBoxPutsALargerAxisAtZeroAndCentresTheOther) {
  TG g;
  AddRect(g, 50, 50, 150, 100).StoreBase();  // 100 x 50
  g.FitToBox(400, 100, 0, 0, false, true);    // scaled to 200 x 100
  EXPECT_EQ(g.BoxLeft(), 100);
  EXPECT_EQ(g.BoxTop(), 0);
  EXPECT_EQ(g.BoxWidth(), 200);
  EXPECT_EQ(g.BoxHeight(), 100);
  TG h;
  AddRect(h, 0, 0, 100, 50).StoreBase();
  h.AddFrameUnit({0, 0, 100, 50}, false);
  h.Unit(1)->StoreBase();
  h.FitToBox(200, 20, 0, 0, false, true);  // frame 40 x 20, wider target
  EXPECT_EQ(h.BoxLeft(), 80);
  EXPECT_EQ(h.BoxTop(), 0);
}

TEST(GroupRegion, DragMovesSelectedShapesAndThePointsThatStartedInside) {
  TG g;
  TU& picked = AddRect(g, 0, 0, 10, 10);
  TU& other = AddRect(g, 100, 0, 200, 10);
  picked.select = 1;
  ASSERT_TRUE(g.BeginRegionDrag(100, 5, 20, 20));  // holds other's left edge
  g.RegionDragStep(100, 5, 20, 20, 5, 0);
  // The shift is per step and not a running total, so two steps of 5 add up to 10.
  g.RegionDragStep(100, 5, 20, 20, 5, 0);
  EXPECT_EQ(picked.Left, 10);
  const auto p = PagePoints(other);
  EXPECT_EQ(p[0].x, 110);
  EXPECT_EQ(p[2].x, 200);
}

TEST(GroupRegion, ZeroRadiusFindsNothing) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  EXPECT_FALSE(g.MarkUnitsInEllipse(5, 5, 0, 10));
  EXPECT_FALSE(g.SelectUnitsInEllipse(5, 5, 10, 0));
}

// The first square's corners lie about 7 from the centre, inside the radius of 20. The second
// shape starts inside but reaches x = 100, so it is left out.
TEST(GroupRegion, SelectUnitsInEllipseTakesWholeShapesOnly) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  AddRect(g, 0, 0, 100, 10);
  ASSERT_TRUE(g.SelectUnitsInEllipse(5, 5, 20, 20));
  EXPECT_EQ(g.Unit(0)->select, 2);
  EXPECT_EQ(g.Unit(1)->select, 0);
  EXPECT_EQ(g.G_select, 2);
  TStringList list;
  g.ListSelectedIndexes(list);
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0], "0");
}

TEST(GroupRegion, ReplaceSelectedUnitsPutsTheNewShapesWhereTheSelectionWas) {
  TG source;
  AddRect(source, 0, 0, 10, 10);
  const AnsiString text = source.WriteText(false, {});
  ASSERT_FALSE(text.empty());
  TG g;
  AddRect(g, 0, 0, 5, 5);
  TU& old = AddRect(g, 100, 100, 140, 120);  // centre (120, 110)
  EXPECT_FALSE(g.ReplaceSelectedUnits(text, 2));
  old.select = 1;
  ASSERT_TRUE(g.ReplaceSelectedUnits(text, 2));
  EXPECT_TRUE(old.deleted);
  // The replaced shape is only marked deleted and keeps its slot, so the new one is appended at
  // index 2.
  ASSERT_EQ(g.UnitCount, 3);
  const TU& added = *g.Unit(2);
  EXPECT_EQ(added.select, 2);
  // The 10 x 10 source is doubled to 20 x 20 and centred on (120, 110), which puts its corner at
  // (110, 100).
  EXPECT_EQ(added.Width, 20);
  EXPECT_EQ(added.Left, 110);
  EXPECT_EQ(added.Top, 100);
}

}  // namespace
}  // namespace hlxk
