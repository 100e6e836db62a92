/*
 * Checks the arithmetic of resizing, moving, stretching, scaling and recolouring a group by
 * calling single steps with the press fields mostly filled in by hand. Resizes work from the
 * stored base and stretches from the outline recorded at the press, so repeated drag steps replace
 * each other and do not add up. That recording therefore has to come before the first step, and
 * finishing an edit-frame stretch makes its result the next starting point. Which shapes a move or
 * a colour reaches depends on the group's G_select and each shape's select.
 */
#include <gtest/gtest.h>

#include "document/group.h"
#include "group_transform_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using transform_groups::AddRect;
using transform_groups::PagePoints;

// Two rectangles making a 200 x 100 box at (0, 0), base recorded and the
// press taken from that box.
class GroupResize : public ::testing::Test {
 protected:
  void SetUp() override {
    AddRect(g, 0, 0, 100, 100);
    AddRect(g, 100, 50, 200, 100);
    g.StoreBase();
    g.G_select = 1;
    // These sizes are what a new size is divided by to get the scale, so they must match the box
    // at the start of the drag.
    g.PressW = g.BoxW;
    g.PressH = g.BoxH;
  }
  TG g;
};

TEST_F(GroupResize, KeepAspectOnTheCornerFollowsTheHeight) {
  // The height goes from 100 to 50, so the width is halved to 100 and the pointer's x of 500 has
  // no say.
  ASSERT_TRUE(g.ResizeByHandle(500, 50, 3, true));
  EXPECT_EQ(g.BoxWidth(), 100);
  EXPECT_EQ(g.BoxHeight(), 50);
}

TEST_F(GroupResize, HandlesMoveTheirOwnSidesOnly) {
  struct Case { int handle, x, y, l, t, w, h; };
  // A side handle ignores the other coordinate, hence the 999 entries. A corner moves two sides:
  // handle 1 at (50, 20) leaves 200 - 50 = 150 by 100 - 20 = 80, with the right and bottom edges
  // still at 200 and 100.
  const Case cases[] = {
      {1, 50, 20, 50, 20, 150, 80}, {2, 300, 20, 0, 20, 300, 80},
      {3, 100, 50, 0, 0, 100, 50},  {4, 50, 150, 50, 0, 150, 150},
      {5, 40, 999, 40, 0, 160, 100}, {6, 999, 40, 0, 40, 200, 60},
      {7, 100, 999, 0, 0, 100, 100}, {8, 999, 200, 0, 0, 200, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handle);
    // A new group for each handle makes every case start from the same 200 by 100 box.
    TG h;
    AddRect(h, 0, 0, 100, 100);
    AddRect(h, 100, 50, 200, 100);
    h.StoreBase();
    h.G_select = 1;
    h.PressW = 200;
    h.PressH = 100;
    ASSERT_TRUE(h.DragResizeHandle(c.x, c.y, c.handle, false));
    EXPECT_EQ(h.BoxLeft(), c.l);
    EXPECT_EQ(h.BoxTop(), c.t);
    EXPECT_EQ(h.BoxWidth(), c.w);
    EXPECT_EQ(h.BoxHeight(), c.h);
  }
}

TEST_F(GroupResize, RepeatedDragsDoNotAccumulateRounding) {
  // Widths 137 to 139 do not divide evenly. Since each call scales the stored base, returning to
  // 200 by 100 gives the exact original points.
  for (int k = 0; k < 20; ++k) g.ResizeByHandle(137 + k % 3, 77, 3, false);
  g.ResizeByHandle(200, 100, 3, false);
  EXPECT_EQ(PagePoints(*g.Unit(1)), (std::vector<TPointD>{{100, 50}, {100, 100},
                                                         {200, 100}, {200, 50}}));
}

// A two-shape group from x = 100 to 300 dragged by its left handle to 61 in
// 13 small moves, and by its top-left corner likewise: the opposite sides
// stay where they were during the drag; measured afterwards from the floored
// layout they are off by at most the one pixel of a single rounding.
TEST(GroupResizeCreep, SmallMovesKeepTheOppositeSidesStill) {
  for (const int handle : {5, 1}) {
    SCOPED_TRACE(handle);
    TG g;
    AddRect(g, 100, 100, 201, 150);
    AddRect(g, 201, 130, 300, 200);
    g.StoreBase();
    g.G_select = 1;
    g.PressW = g.BoxW;
    g.PressH = g.BoxH;
    ASSERT_EQ(g.BoxLeft() + g.BoxWidth(), 300);
    for (int step = 1; step <= 13; ++step)
      ASSERT_TRUE(g.DragResizeHandle(100 - 3 * step, 100 - 2 * step, handle, false));
    // Thirteen steps of 3 pixels move the left side by 39, from 100 to 61; the width must grow to
    // 239 to keep the right side at 300.
    EXPECT_EQ(g.BoxLeft(), 61);
    EXPECT_EQ(g.BoxLeft() + g.BoxWidth(), 300);
    EXPECT_EQ(g.BoxTop() + g.BoxHeight(), 200);
    // Until here the box held the values set by the drag; now it is measured from the shapes,
    // whose rounding may show.
    g.UpdateBox();
    EXPECT_NEAR(g.BoxLeft() + g.BoxWidth(), 300, 1);
    EXPECT_NEAR(g.BoxTop() + g.BoxHeight(), 200, 1);
  }
}

TEST_F(GroupResize, OtherHandlesChangeNothing) {
  // Valid resize handles are 1 to 8, so the values just outside that range are refused.
  EXPECT_FALSE(g.ResizeByHandle(10, 10, 0, false));
  EXPECT_FALSE(g.ResizeByHandle(10, 10, 9, false));
  EXPECT_EQ(g.BoxWidth(), 200);
}

TEST_F(GroupResize, AGroupHoldingASkeletonFigureIsNotResized) {
  // One figure blocks the resize for the whole group, including the plain rectangles in it.
  AddRect(g, 0, 0, 10, 10, 2222);
  g.StoreBase();
  const auto before = PagePoints(*g.Unit(0));
  EXPECT_FALSE(g.DragResizeHandle(500, 50, 3, false));
  EXPECT_EQ(PagePoints(*g.Unit(0)), before);
}

TEST(GroupMoveSelection, WholeGroupMovesEveryShape) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  g.G_select = 1;
  // Marking the box as measured lets the test see the move clear the mark, because a measured box
  // no longer fits once shapes have moved.
  g.BoxMeasured = true;
  EXPECT_TRUE(g.MoveSelectionBy(5, -3));
  EXPECT_EQ(g.Unit(0)->Left, 5);
  EXPECT_EQ(g.Unit(0)->Top, -3);
  EXPECT_FALSE(g.BoxMeasured);
}

TEST(GroupMoveSelection, ADeletedSelectedShapeMovesNothing) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  g.G_select = 2;
  g.Unit(0)->select = 1;
  g.Unit(0)->deleted = true;
  // A source rectangle follows only a real move. The selected shape is deleted, so nothing moves
  // and the rectangle has to stay as well.
  g.graph_file = "a.png";
  g.graph_rect = {0, 0, 10, 10};
  EXPECT_FALSE(g.MoveSelectionBy(4, 4));
  EXPECT_EQ(g.graph_rect, (TRectD{0, 0, 10, 10}));
}

TEST(GroupMoveSelection, SelectedShapesCarryTheSourceRectangles) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  AddRect(g, 20, 0, 30, 10);
  g.G_select = 2;
  g.Unit(1)->select = 1;
  g.gsc_file = "a.gsc";
  g.MP4_file = "a.mp4";
  g.graph_rect = {0, 0, 10, 10};
  g.MP4_rect = {1, 1, 2, 2};
  // The rectangles shift by the same (4, 5) as the selected shape, once for the whole call, even
  // though the first shape stays behind.
  EXPECT_TRUE(g.MoveSelectionBy(4, 5));
  EXPECT_EQ(g.Unit(0)->Left, 0);
  EXPECT_EQ(g.Unit(1)->Left, 24);
  EXPECT_EQ(g.graph_rect, (TRectD{4, 5, 14, 15}));
  EXPECT_EQ(g.MP4_rect, (TRectD{5, 6, 6, 7}));
}

TEST(GroupBaseOutlines, RestoreKeepsThePosition) {
  TG g;
  TU& u = AddRect(g, 10, 10, 20, 20);
  g.StoreBase();
  const auto base = u.Po;
  for (TPointD& p : u.Po) p.x *= 3;
  u.Left = 40;
  // Only the outline points come back; the position set after the base was stored remains 40.
  EXPECT_TRUE(g.RestoreBaseOutlines());
  EXPECT_EQ(u.Po, base);
  EXPECT_EQ(u.Left, 40);
}

// A 100 x 100 box at (0, 0) in edit-frame state, pressed on the given handle;
// one square left of the centre, one right of it.
class GroupEditFrame : public ::testing::Test {
 protected:
  void Press(int handle) {
    AddRect(g, 0, 40, 20, 60);
    AddRect(g, 80, 40, 100, 60);
    // This third rectangle fills the frame, so the box is 100 by 100 and the pivot lies at its
    // centre (50, 50).
    AddRect(g, 0, 0, 100, 100);
    g.G_select = 3;
    g.PressW = g.EditW = g.BoxW;
    g.PressH = g.EditH = g.BoxH;
    g.PressX = g.EditX = g.BoxX;
    g.PressY = g.EditY = g.BoxY;
    // Each shape records its present outline, from which every drag step is then worked out.
    for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->BeginTransform();
    g.PressHandle = handle;
  }
  TG g;
};

TEST_F(GroupEditFrame, DraggingThePivotMovesOnlyThePivot) {
  Press(0);
  const auto before = PagePoints(*g.Unit(0));
  EXPECT_TRUE(g.DragEditFrame(0, 0, 5, -3));
  EXPECT_EQ(g.PivotDX, 5);
  EXPECT_EQ(g.PivotDY, -3);
  // The flag stays false for a pivot move, which is how finishing later knows that there is no
  // stretch to take over.
  EXPECT_FALSE(g.FrameStretched);
  EXPECT_EQ(PagePoints(*g.Unit(0)), before);
}

TEST_F(GroupEditFrame, RightSideStretchLeavesTheLeftAlone) {
  Press(7);
  const auto left = PagePoints(*g.Unit(0));
  EXPECT_TRUE(g.DragEditFrame(200, 50, 100, 0));
  EXPECT_TRUE(g.FrameStretched);
  EXPECT_EQ(g.BoxW, 200);
  EXPECT_EQ(g.BoxH, 100);
  EXPECT_EQ(PagePoints(*g.Unit(0)), left);
  // The right square's points are twice as far from the pivot (50, 50).
  EXPECT_EQ(PagePoints(*g.Unit(1)), (std::vector<TPointD>{{110, 40}, {110, 60},
                                                         {150, 60}, {150, 40}}));
}

TEST_F(GroupEditFrame, EachStepStartsFromThePress) {
  Press(7);
  g.DragEditFrame(300, 50, 200, 0);
  // The pointer is back at the pressed width of 100, so the factor is 1 and the square returns
  // exactly, whatever the step before did.
  g.DragEditFrame(100, 50, -200, 0);
  EXPECT_EQ(PagePoints(*g.Unit(1)), (std::vector<TPointD>{{80, 40}, {80, 60},
                                                         {100, 60}, {100, 40}}));
}

TEST_F(GroupEditFrame, NoHandleOrNoPressSizeDoesNothing) {
  Press(-1);
  EXPECT_FALSE(g.DragEditFrame(10, 10, 1, 1));
  g.PressHandle = 3;
  // A pressed width of zero gives no ratio to scale by, so the drag is refused even with a valid
  // handle.
  g.PressW = 0;
  EXPECT_FALSE(g.DragEditFrame(10, 10, 1, 1));
  EXPECT_FALSE(g.FrameStretched);
}

TEST(GroupBaseOutlines, ResetShowsTheBaseOutlineAtTheBasePosition) {
  TG g;
  TU& u = AddRect(g, 10, 10, 20, 20);
  u.StoreBase();
  const auto page = PagePoints(u);
  for (TPointD& p : u.Po) p.x *= 3;
  u.Left = 40;
  // Unlike RestoreBaseOutlines, this brings back the position too, and the box afterwards fits the
  // restored shape.
  EXPECT_TRUE(g.ResetToBase());
  EXPECT_EQ(PagePoints(u), page);
  EXPECT_EQ(g.BoxLeft(), 10);
  EXPECT_EQ(g.BoxWidth(), 10);
}

TEST_F(GroupEditFrame, FinishAfterAStretchRebasesTheBox) {
  Press(7);
  g.DragEditFrame(200, 50, 100, 0);
  EXPECT_TRUE(g.FinishEdit());
  // The frame's corners lie outside the right wedge: the measured box ends
  // at the stretched square.
  EXPECT_EQ(g.EditW, 150);
  EXPECT_EQ(g.Unit(1)->start_po, g.Unit(1)->Po);
}

TEST_F(GroupEditFrame, FinishWithoutAStretchKeepsTheEditFrame) {
  Press(0);
  g.DragEditFrame(0, 0, 5, 5);
  // Both ways of finishing report false when only the pivot was moved, and the edit frame keeps
  // its width.
  EXPECT_FALSE(g.FinishEdit());
  EXPECT_FALSE(g.FinishEditKeepBox());
  EXPECT_EQ(g.EditW, 100);
}

TEST(GroupColourSetting, UnselectedGroupOnlyRecoloursSelectedShapes) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  AddRect(g, 20, 0, 30, 10);
  // With neither the group nor a shape selected, nothing is coloured and the call says so.
  EXPECT_FALSE(g.SetBrushColour(255));
  EXPECT_FALSE(g.SetPenColour(255));
  EXPECT_EQ(g.Unit(0)->PenColor, 0);
  g.Unit(1)->select = 1;
  EXPECT_TRUE(g.SetPenColour(255));
  EXPECT_EQ(g.Unit(0)->PenColor, 0);
  EXPECT_EQ(g.Unit(1)->PenColor, 255);
}

TEST(GroupColourSetting, SelectedGroupRecoloursEveryShape) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  AddRect(g, 20, 0, 30, 10);
  g.G_select = 1;
  EXPECT_TRUE(g.SetPenColour(255));
  EXPECT_EQ(g.Unit(0)->PenColor, 255);
  EXPECT_EQ(g.Unit(1)->PenColor, 255);
}

TEST(GroupColourSetting, PointEditingInTheEditFrameRecoloursOnlyThatShape) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  AddRect(g, 20, 0, 30, 10);
  g.G_select = 3;
  // A point-edited shape narrows the colour to itself, although the group is in the edit-frame
  // state.
  g.Unit(1)->select = 2;
  EXPECT_TRUE(g.SetPenColour(255));
  EXPECT_EQ(g.Unit(0)->PenColor, 0);
  EXPECT_EQ(g.Unit(1)->PenColor, 255);
}

TEST(GroupScaleFromPress, StepsScaleFromThePressNotFromEachOther) {
  TG g;
  AddRect(g, 10, 10, 20, 20);
  AddRect(g, 30, 10, 40, 20);
  g.BeginGroupTransform();
  g.ScaleFromPress(3, 3);
  // Scaling starts at the group's top left corner (10, 10): 30 becomes 10 + 20 * 2 = 50 and 40
  // becomes 70, while y keeps its value with factor 1. Adding to the earlier step would put the
  // first at 10 + 20 * 6 = 130.
  g.ScaleFromPress(2, 1);
  EXPECT_EQ(PagePoints(*g.Unit(1)), (std::vector<TPointD>{{50, 10}, {50, 20},
                                                         {70, 20}, {70, 10}}));
  EXPECT_EQ(g.Unit(0)->Left, 10);
}

}  // namespace
}  // namespace hlxk
