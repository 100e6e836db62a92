/*
 * Checks which handle, shape or vertex of a group lies under a point, and how selection states
 * change what is found. The group's G_select chooses between the resize handles, the shapes' own
 * handles and the edit frame, while each shape's select tells whether it is selected or
 * point-edited. Most tests place a box or a few rectangles by hand and compare the returned codes,
 * where -1 means no hit. The last ones cover the bounds of selected shapes, the box and the base
 * rectangle.
 */
#include <gtest/gtest.h>

#include <memory>

#include "document/figure_part_services.h"
#include "document/group.h"
#include "group_rect_fixtures.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_groups::AddRect;

// Writes the box directly, without shapes behind it, so the tests using it must not measure the
// box again.
void SetBox(TG& g, double x, double y, double w, double h) {
  g.BoxX = x;
  g.BoxY = y;
  g.BoxW = w;
  g.BoxH = h;
}

TEST(GroupHitTests, GroupHandleCodes) {
  TG g;
  SetBox(g, 100, 100, 50, 40);
  struct Case {
    int x, y, code;
  };
  // Corners count 1 to 4 clockwise from the top left, sides 5 to 8 from the left through top and
  // right to the bottom. The reach is 3 pixels: x = 97 hits the corner and 96 misses. At y = 104
  // the corner is out of reach and the left side answers.
  const Case cases[] = {
      {100, 100, 1}, {97, 103, 1}, {150, 100, 2}, {153, 140, 3}, {100, 140, 4},
      {100, 120, 5}, {125, 100, 6}, {150, 120, 7}, {125, 142, 8}, {125, 120, -1},
      {96, 100, -1}, {100, 103, 1},   {100, 104, 5},
  };
  for (const Case& c : cases)
    EXPECT_EQ(g.GroupHandleAt(c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST(GroupHitTests, SideHandlesNeedMoreThanTenPixels) {
  TG g;
  SetBox(g, 100, 100, 8, 40);
  EXPECT_EQ(g.GroupHandleAt(100, 120), -1);  // left side of a narrow box
  EXPECT_EQ(g.GroupHandleAt(108, 120), -1);
  // Width governs the left and right sides, height the top and bottom. At 40 by 8 the top gives no
  // hit, yet the left side still answers.
  SetBox(g, 100, 100, 40, 8);
  EXPECT_EQ(g.GroupHandleAt(120, 100), -1);
  EXPECT_EQ(g.GroupHandleAt(100, 104), 5);
}

TEST(GroupHitTests, EditFrameHandlesSitAtThePivot) {
  TG g;
  SetBox(g, 0, 0, 100, 60);
  g.PivotDX = 10;
  // The pivot is the box centre plus the offset, 50 + 10 and 30 - 10. The side handles line up
  // with it instead of with the middle of each side.
  g.PivotDY = -10;  // pivot (60, 20)
  EXPECT_EQ(g.EditFrameHandleAt(60, 20), 0);
  EXPECT_EQ(g.EditFrameHandleAt(0, 20), 5);
  EXPECT_EQ(g.EditFrameHandleAt(0, 30), -1);  // the middle of the side is no handle
  EXPECT_EQ(g.EditFrameHandleAt(60, 0), 6);
  EXPECT_EQ(g.EditFrameHandleAt(100, 20), 7);
  EXPECT_EQ(g.EditFrameHandleAt(60, 60), 8);
  EXPECT_EQ(g.EditFrameHandleAt(100, 60), 3);
  // A tiny frame: the pivot comes before the corner.
  SetBox(g, 0, 0, 4, 4);
  g.PivotDX = g.PivotDY = 0;
  // The point is one pixel away on each axis from both the corner (0, 0) and the pivot (2, 2).
  EXPECT_EQ(g.EditFrameHandleAt(1, 1), 0);
}

TEST(GroupHitTests, HandleAtByState) {
  TG g;
  AddRect(g, 0, 0, 50, 50);
  AddRect(g, 0, 0, 50, 50);
  g.UpdateBox();
  g.G_select = 1;
  EXPECT_EQ(g.HandleAt(50, 50), 3);
  g.G_select = 3;
  EXPECT_EQ(g.HandleAt(25, 25), 220);  // the pivot
  // Inside the frame but away from its handles the code is 221.
  EXPECT_EQ(g.HandleAt(12, 40), 221);
  g.G_select = 2;
  g.Unit(0)->select = 1;
  // In state 2 the answer comes from the selected shape's own handle test.
  const int code = g.HandleAt(50, 50);
  EXPECT_EQ(code, g.Unit(0)->HitHandle(50, 50));
  g.G_Hide = true;
  EXPECT_EQ(g.HandleAt(50, 50), -1);
}

TEST(GroupHitTests, UnitAtPrefersTheNearestCentreAndTheTopShapeOnTies) {
  TG g;
  AddRect(g, 0, 0, 40, 40);
  AddRect(g, 0, 0, 40, 40);
  // Both centres coincide, so the shape added last wins.
  EXPECT_EQ(g.UnitAt(20, 20), 1);
  AddRect(g, 10, 10, 100, 100);
  // The small squares' centre (20, 20) is about 7 pixels away, the large shape's (55, 55) about
  // 57.
  EXPECT_EQ(g.UnitAt(15, 15), 1);
  EXPECT_EQ(g.UnitAt(80, 80), 2);
  EXPECT_EQ(g.UnitAt(300, 300), -1);
}

TEST(GroupHitTests, PickUnitForPointEditPicksTheVertex) {
  TG g;
  AddRect(g, 0, 0, 40, 40).select = 1;
  AddRect(g, 100, 100, 140, 140);
  g.PickUnitForPointEdit(101, 101);
  EXPECT_EQ(g.Unit(0)->select, 0);
  EXPECT_EQ(g.Unit(1)->select, 2);
  // Vertex 0 is the corner (100, 100), one pixel away on each axis. Picking it also clears the
  // other shape's selection.
  EXPECT_EQ(g.Unit(1)->po_idx, 0);
}

TEST(GroupHitTests, SelectStateTwoOnlyForShapesThatAllowPointEditing) {
  TG g;
  AddRect(g, 0, 0, 40, 40, 2);  // ellipse
  AddRect(g, 0, 0, 40, 40, 0);
  g.SetUnitsSelectState(2, false);
  // The ellipse falls back to plain selection, state 1.
  EXPECT_EQ(g.Unit(0)->select, 1);
  EXPECT_EQ(g.Unit(1)->select, 2);
  // The result tells whether some shape left point editing, so the second call gives false.
  EXPECT_TRUE(g.LeaveVertexMode());
  EXPECT_EQ(g.Unit(1)->select, 1);
  EXPECT_FALSE(g.LeaveVertexMode());
  EXPECT_EQ(g.FirstShapeSelectState(), 1);
  g.SetUnitsSelectState(0, false);
  EXPECT_EQ(g.FirstShapeSelectState(), 0);
}

TEST(GroupHitTests, SkeletonFiguresStepIntoJointThenPartEditing) {
  TG g;
  TU& figure = AddRect(g, 0, 0, 40, 40, 2222);
  g.SetUnitsSelectState(2, true);
  EXPECT_EQ(figure.select, 2);
  EXPECT_TRUE(figure.joint_mode);
  EXPECT_FALSE(figure.part_editing);
  // Repeating the same call moves the figure on from joints to parts; state 1 clears both modes.
  g.SetUnitsSelectState(2, true);
  EXPECT_TRUE(figure.part_editing);
  g.SetUnitsSelectState(1, false);
  EXPECT_FALSE(figure.joint_mode);
  EXPECT_FALSE(figure.part_editing);
}

TEST(GroupHitTests, DeselectAnswersForAWholeSelection) {
  TG g;
  AddRect(g, 0, 0, 40, 40);
  g.G_select = 1;
  EXPECT_TRUE(g.Deselect());
  EXPECT_EQ(g.G_select, 0);
  EXPECT_FALSE(g.Deselect());
}

TEST(GroupHitTests, SelectedUnitsBounds) {
  TG g;
  AddRect(g, 0, 0, 40, 40);
  AddRect(g, 100, 50, 140, 90);
  // With nothing selected the result is an inverted rectangle, left greater than right, which a
  // caller must not use as real bounds.
  EXPECT_EQ(g.SelectedUnitsBounds(), (TRectD{100000, 100000, -100000, -100000}));
  g.Unit(1)->select = 1;
  EXPECT_EQ(g.SelectedUnitsBounds(), (TRectD{100, 50, 140, 90}));
}

TEST(GroupHitTests, PointOnSelectionAndBoundsArea) {
  TG g;
  AddRect(g, 0, 0, 40, 30);
  g.UpdateBox();
  EXPECT_EQ(g.BoundsArea(), 1200);
  EXPECT_FALSE(g.PointOnSelection(20, 20));
  g.G_select = 1;
  EXPECT_TRUE(g.PointOnSelection(20, 20));
  EXPECT_FALSE(g.PointOnSelection(60, 20));
  // The right and bottom edges belong to the box; one pixel further is outside.
  EXPECT_TRUE(g.BoxContains(40, 30));
  EXPECT_FALSE(g.BoxContains(41, 30));
  EXPECT_TRUE(g.NearBox(45, 30, 5));
}

TEST(GroupHitTests, BaseRectCoversEveryShape) {
  TG g;
  TU& a = AddRect(g, 0, 0, 10, 10);
  a.base_left = 5.5;
  a.base_top = 7;
  a.base_width = 10;
  a.base_height = 20;
  TU& b = AddRect(g, 0, 0, 10, 10);
  // Deleted shapes still count. The union runs from 5.5 to 35 across and from 1 to 27 down, and
  // 5.5 is cut to 5; left and top are also kept in BaseLeft and BaseTop.
  b.deleted = true;
  b.base_left = 30;
  b.base_top = 1;
  b.base_width = 5;
  b.base_height = 5;
  EXPECT_EQ(g.GetBaseRect(), (TRect{5, 1, 35, 27}));
  EXPECT_EQ(g.BaseLeft, 5);
  EXPECT_EQ(g.BaseTop, 1);
}

}  // namespace
}  // namespace hlxk
