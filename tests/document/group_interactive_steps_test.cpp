// Press, drag, release and commit sequences of a mouse edit of a group.
#include <gtest/gtest.h>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "group_transform_fixtures.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using transform_groups::AddRect;
using transform_groups::PagePoints;

using Points = std::vector<TPointD>;

TEST(GroupPress, DeletedOrHiddenGroupsRecordNothing) {
  for (const bool deleted : {true, false}) {
    TG g;
    AddRect(g, 10, 10, 60, 40);
    g.G_select = 3;
    g.Deleted = deleted;
    // The first round has a deleted but visible group, the second a hidden one that is not
    // deleted, so each condition is tested alone.
    g.G_Hide = !deleted;
    // An accepted press clears this flag, so its staying true shows that the press was turned away
    // early.
    g.FrameStretched = true;
    g.PressForTransform(60, 25, false, false, false);
    g.PressForShapes(60, 25);
    EXPECT_EQ(g.PressW, 0);
    EXPECT_EQ(g.PressHandle, -1);
    EXPECT_TRUE(g.FrameStretched);
  }
}

TEST(GroupPress, TransformPressTakesTheBoxAndRecordsByState) {
  TG g;
  TU& u = AddRect(g, 10, 20, 60, 40);
  u.select = 1;
  g.BoxX = 999;  // stale: the press measures the box again
  g.FrameStretched = true;

  g.G_select = 1;
  g.PressForTransform(0, 0, false, false, false);
  EXPECT_EQ((TRectD{g.PressX, g.PressY, g.PressW, g.PressH}), (TRectD{10, 20, 50, 20}));
  EXPECT_EQ((TRectD{g.EditX, g.EditY, g.EditW, g.EditH}), (TRectD{10, 20, 50, 20}));
  EXPECT_EQ(u.start_left, 10);
  EXPECT_FALSE(g.FrameStretched);

  // State 2 hands the press to the shapes.
  g.G_select = 2;
  // Moving the shape first makes the recorded start differ from the earlier one, which shows that
  // this press takes the current position.
  u.Left = 15;
  g.PressForTransform(30, 30, false, false, false);
  EXPECT_EQ(u.drag_start_left, 15);
  EXPECT_EQ(u.press_point, (TPoint{30, 30}));

  // State 3 takes the edit-frame handle under the press: the right side.
  g.G_select = 3;
  // The shape now spans 15 to 65, so the freshly measured right side is at 65. With the old side
  // at 60 this press would be out of reach.
  g.PressForTransform(65, 30, false, false, false);
  EXPECT_EQ(g.PressHandle, 7);
}

TEST(GroupPress, ShapePressTakesTheHandleInEveryState) {
  TG g;
  TU& u = AddRect(g, 0, 0, 50, 50);
  u.select = 2;
  g.G_select = 1;
  // In state 1 the corner of the group's box is taken as handle 3, although the shape has a vertex
  // at the same place.
  g.PressForShapes(50, 50);
  EXPECT_EQ(u.po_idx, -1) << "state 1 does not pass the press to the shapes";
  EXPECT_EQ(g.PressHandle, 3);
  g.G_select = 2;
  g.PressForShapes(51, 49);
  // Outline points run from the top left down and round, so index 2 is the bottom right vertex
  // (50, 50), one pixel from the press on each axis.
  EXPECT_EQ(u.po_idx, 2) << "the vertex within 3 pixels is picked";
}

// State 3: a 100 x 100 frame with a square left and one right of the pivot.
TEST(GroupEditSequence, RightSideDragThenFinishRebasesTheEditFrame) {
  TG g;
  AddRect(g, 0, 40, 20, 60);
  TU& right = AddRect(g, 80, 40, 100, 60);
  AddRect(g, 0, 0, 100, 100);
  g.G_select = 3;
  g.PressForTransform(100, 50, false, false, false);
  ASSERT_EQ(g.PressHandle, 7);
  EXPECT_TRUE(g.DragStep(200, 50, 100, 0));
  EXPECT_EQ(g.BoxW, 200);
  // The factor is the new box width over the pressed one, 200 / 100 = 2, applied from the pivot at
  // x = 50: 80 becomes 50 + 30 * 2 = 110 and 100 becomes 150.
  EXPECT_EQ(PagePoints(right), (Points{{110, 40}, {110, 60}, {150, 60}, {150, 40}}));
  EXPECT_FALSE(g.ReleaseUnits(200, 50)) << "no shape was dragged by itself";
  EXPECT_TRUE(g.FinishEdit());
  // Finishing measures the shapes, which end at 150, and drops the dragged width of 200. The
  // stretched outline also becomes the new base.
  EXPECT_EQ(g.EditW, 150);
  EXPECT_EQ(right.base_po, right.Po);
}

TEST(GroupEditSequence, PivotPressMovesOnlyThePivot) {
  TG g;
  TU& u = AddRect(g, 0, 0, 100, 100);
  g.G_select = 3;
  g.PressForTransform(50, 50, false, false, false);
  ASSERT_EQ(g.PressHandle, 0);
  const Points before = PagePoints(u);
  EXPECT_TRUE(g.DragStep(55, 47, 5, -3));
  EXPECT_EQ(g.PivotDX, 5);
  EXPECT_EQ(g.PivotDY, -3);
  EXPECT_EQ(PagePoints(u), before);
  // A pivot drag stretches nothing, so there is no edit to finish.
  EXPECT_FALSE(g.FinishEdit());
}

// State 2: the left square is point-edited, the right one is not.
class GroupVertexDrag : public ::testing::Test {
 protected:
  void SetUp() override {
    // This pointer is taken before the second shape is added, so the fixture relies on shapes
    // keeping their address while the group grows.
    edited = &AddRect(g, 0, 0, 50, 50);
    other = &AddRect(g, 100, 0, 150, 50);
    // The base is stored before any edit, so a reset without a commit goes back to the square with
    // its vertex at (50, 50).
    g.StoreBase();
    edited->select = 2;
    // Point editing needs state 2 on the group as well as on the shape.
    g.G_select = 2;
  }
  TG g;
  TU* edited = nullptr;
  TU* other = nullptr;
};

TEST_F(GroupVertexDrag, PressDragReleaseMovesThePickedVertexOnly) {
  g.PressForShapes(50, 50);
  // The vertex picked by the press moves by the step (10, 20), from (50, 50) to (60, 70).
  // Releasing then makes the new outline the start of the next drag.
  EXPECT_TRUE(g.DragStep(60, 70, 10, 20));
  EXPECT_EQ(PagePoints(*edited), (Points{{0, 0}, {0, 50}, {60, 70}, {50, 0}}));
  EXPECT_EQ(PagePoints(*other), (Points{{100, 0}, {100, 50}, {150, 50}, {150, 0}}));
  EXPECT_TRUE(g.ReleaseUnits(60, 70));
  EXPECT_EQ(edited->start_po, edited->Po);
  EXPECT_FALSE(g.ReleaseUnits(60, 70)) << "the release commits a drag once";
}

TEST_F(GroupVertexDrag, CommittedDragIsTheNewBaseOfLaterResizes) {
  g.PressForShapes(50, 50);
  g.DragStep(60, 70, 10, 20);
  g.ReleaseUnits(60, 70);
  // The release alone updates the start outline; this call, made while the group is still in state
  // 2, also updates the base that resets and resizes work from.
  g.CommitVertexDrag();
  EXPECT_EQ(edited->start_po, edited->Po);
  // Resetting to the base keeps the edit; a resize to twice the size
  // doubles the edited outline.
  g.ResetToBase();
  EXPECT_EQ(PagePoints(*edited)[2], (TPointD{60, 70}));
  g.G_select = 1;
  // Resizing scales by the ratio of the new size to the pressed one, so the press has to hold the
  // box after the edit: 150 by 70, because the vertex now reaches y = 70. Going to 300 by 140
  // doubles (60, 70) to (120, 140).
  g.PressW = g.BoxW;
  g.PressH = g.BoxH;
  ASSERT_EQ(g.BoxWidth(), 150);
  ASSERT_EQ(g.BoxHeight(), 70);
  ASSERT_TRUE(g.ResizeByHandle(300, 140, 3, false));
  EXPECT_EQ(PagePoints(*edited)[2], (TPointD{120, 140}));
}

TEST_F(GroupVertexDrag, CommitOutsideStateTwoKeepsTheBase) {
  g.PressForShapes(50, 50);
  g.DragStep(60, 70, 10, 20);
  // Leaving state 2 before the commit makes it do nothing, and the reset brings the vertex back to
  // (50, 50).
  g.G_select = 1;
  g.CommitVertexDrag();
  g.ResetToBase();
  EXPECT_EQ(PagePoints(*edited)[2], (TPointD{50, 50}));
}

TEST_F(GroupVertexDrag, EditedVerticesMoveByTheStepWhereverThePointerIs) {
  g.PressForShapes(50, 50);
  other->select = 1;
  // The pointer position is ignored and only the step counts. The other shape is selected but not
  // point-edited, so it stays.
  EXPECT_TRUE(g.DragEditedVertices(999, 999, 10, 20));
  EXPECT_EQ(PagePoints(*edited)[2], (TPointD{60, 70}));
  EXPECT_EQ(other->Left, 100);
  EXPECT_TRUE(g.ReleaseUnits(0, 0));
}

TEST_F(GroupVertexDrag, NoPickedVertexDragsNothing) {
  // The middle of the square is out of reach of its vertices, so none is picked and the following
  // drag has nothing to move.
  g.PressForShapes(25, 25);
  EXPECT_FALSE(g.DragEditedVertices(35, 35, 10, 10));
  EXPECT_EQ(PagePoints(*edited)[2], (TPointD{50, 50}));
}

TEST_F(GroupVertexDrag, MovedShapesAreCommittedPendingOnce) {
  edited->select = 1;
  EXPECT_TRUE(g.MoveSelectionBy(5, 0));
  // The move leaves the shape pending. Committing stores its size as base and the given point as
  // press point, then ends the pending state, so a second commit reports false.
  EXPECT_TRUE(g.CommitPendingUnits(7, 8));
  EXPECT_EQ(edited->base_width, edited->Width);
  EXPECT_EQ(edited->press_point, (TPoint{7, 8}));
  EXPECT_FALSE(g.CommitPendingUnits(7, 8));
}

TEST(GroupClickPoints, OnlyPointEditingStatesTakeTheClick) {
  struct Case {
    int group_state, shape_state;
    size_t points;  // of the clicked shape afterwards
  };
  // State 2 needs the shape itself in point editing, while state 3 takes the click even for an
  // unselected shape. An accepted click on the top edge at (25, 0) adds one point, making five.
  const Case cases[] = {{0, 2, 4}, {1, 2, 4}, {2, 1, 4}, {2, 2, 5}, {3, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group_state << "/" << c.shape_state);
    TG g;
    TU& u = AddRect(g, 0, 0, 50, 50);
    g.G_select = c.group_state;
    u.select = c.shape_state;
    EXPECT_EQ(g.ClickPoints(25, 0), c.points == 5);
    EXPECT_EQ(u.Po.size(), c.points);
  }
}

// The stretch tool's drag rotation; the switch is put back afterwards.
class GroupDragRotate : public ::testing::Test {
 protected:
  void SetUp() override { StretchMode = true; }
  // The switch is global, so leaving it on would change the presses of later tests.
  fakes::ScopedSwitchesReset switches_reset;
};

// One pixel of tolerance on each side leaves room for the rounding of turned points.
void ExpectBox(const TG& g, double l, double t, double r, double b) {
  const TRectD box = g.GetBounds();
  EXPECT_NEAR(box.left, l, 1);
  EXPECT_NEAR(box.top, t, 1);
  EXPECT_NEAR(box.right, r, 1);
  EXPECT_NEAR(box.bottom, b, 1);
}

TEST_F(GroupDragRotate, PressStartsARotationInsteadOfAnEdit) {
  TG g;
  AddRect(g, 0, 40, 100, 60);
  g.G_select = 3;
  g.PressForTransform(150, 50, false, false, false);
  // The centre comes from the box, 0 to 100 across and 40 to 60 down.
  EXPECT_EQ(g.RotateCentre, (TPoint{50, 50}));
  EXPECT_EQ(g.RotatePress, (TPoint{150, 50}));
  EXPECT_EQ(g.PressW, 0) << "no edit press is recorded";
  EXPECT_EQ(g.PressHandle, -1);
}

TEST_F(GroupDragRotate, DragOutsideTurnsInsideMoves) {
  TG g;
  AddRect(g, 0, 40, 100, 60);
  g.G_select = 1;
  g.PressForTransform(150, 50, false, false, false);
  // A quarter turn counter-clockwise at the same distance.
  EXPECT_TRUE(g.DragStep(50, -50, -100, -100));
  // The pointer went from right of the centre to straight above it, and the step (-100, -100) is
  // ignored. The 100 by 20 bar becomes 20 by 100 about the same centre.
  ExpectBox(g, 40, 0, 60, 100);
  // Inside the bounds the group only moves.
  EXPECT_TRUE(g.DragStep(50, 50, 5, 7));
  // The pointer is now within the turned bounds, so the step (5, 7) counts and the angle does not
  // change.
  ExpectBox(g, 45, 7, 65, 107);
}

TEST_F(GroupDragRotate, SeveralShapesTurnAboutTheGroupCentre) {
  TG g;
  TU& left = AddRect(g, 0, 40, 20, 60);
  TU& right = AddRect(g, 80, 40, 100, 60);
  g.G_select = 1;
  g.PressForTransform(150, 50, false, false, false);
  EXPECT_TRUE(g.DragStep(50, -50, 0, 0));
  // The right square's centre (90, 50) swings up to (50, 10), and the left one's (10, 50) swings
  // down to (50, 90). Turning each about its own centre would leave both in place.
  EXPECT_NEAR(right.Left, 40, 1);
  EXPECT_NEAR(right.Top, 0, 1);
  EXPECT_NEAR(left.Left, 40, 1);
  EXPECT_NEAR(left.Top, 80, 1);
}

TEST_F(GroupDragRotate, SwitchOffNeitherTurnsNorMoves) {
  TG g;
  TU& u = AddRect(g, 0, 40, 100, 60);
  g.G_select = 1;
  g.PressForTransform(150, 50, false, false, false);
  // The press was taken as the start of a rotation and recorded no edit, so with the switch off a
  // drag can neither turn the group nor move it.
  StretchMode = false;
  EXPECT_FALSE(g.RotateDragTo(50, -50));
  EXPECT_FALSE(g.DragStep(50, 50, 5, 5));
  EXPECT_EQ(u.Left, 0);
}

}  // namespace
}  // namespace hlxk
