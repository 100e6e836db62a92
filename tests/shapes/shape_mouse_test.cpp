/*
 * Checks how a shape answers mouse editing: presses, vertex and handle drags, followers of a
 * dragged joint, and scaling from stored copies. A gesture is played as MouseDown or BeginDrag,
 * which records the press and the box at that moment, and then MouseDrag or DragHandle, which work
 * from that record. The select field decides the meaning of a drag: 1 moves the whole shape, 2
 * edits single vertices. Points are relative to Left and Top while mouse positions are page
 * pixels, so a vertex is pressed at the sum of the two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "shape_test_support.h"
#include "support/fake_ui_services.h"

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using testing_support::ReadShape;
using testing_support::ScopedSwitches;

// The corners run clockwise from the top left, so Po[2] is the corner at (w, h); the resize tests
// read the new size from it. Normalize comes last because it works out the box from the points.
void MakeBox(TU& u, double left, double top, int w, int h) {
  u.Left = left;
  u.Top = top;
  u.Po = {{0, 0}, {static_cast<double>(w), 0}, {static_cast<double>(w), static_cast<double>(h)},
          {0, static_cast<double>(h)}};
  u.Normalize();
}

// Page positions of the vertices. Dragging a vertex can change Left or Top and shift all the
// relative points with it, so comparing Po alone would report moves that never happened on the
// page.
TmyPoD AbsolutePoints(const TU& u) {
  TmyPoD out;
  for (const TPointD& p : u.Po) out.push_back({u.Left + p.x, u.Top + p.y});
  return out;
}

// The pixel distances in these tests depend on this grip radius: a press one pixel off a vertex
// picks it, while one 5 and 4 pixels off only counts as near it.
class MouseTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override { VertexGripRadius = 6; }
};

// --- Selection and moving -------------------------------------------------------

TEST_F(MouseTest, MovingOnlySelectedLiveShapes) {
  TU u;
  MakeBox(u, 10, 10, 20, 20);
  EXPECT_FALSE(u.MoveIfSelected(5, 5));
  u.select = 1;
  EXPECT_TRUE(u.MoveIfSelected(5, -2));
  EXPECT_EQ(u.Left, 15);
  EXPECT_EQ(u.Top, 8);
  // Point editing: MoveIfSelected accepts select 1 only, so it refuses here, whereas the MoveBy
  // below still moves the shape from 15 to 16.
  u.select = 2;
  EXPECT_FALSE(u.MoveIfSelected(5, 5));

  EXPECT_EQ(u.MoveBy(1, 1), 1);
  EXPECT_EQ(u.Left, 16);
  // A press that just missed a vertex blocks MoveBy, which reports this by returning 0.
  u.press_near_vertex = true;
  EXPECT_EQ(u.MoveBy(1, 1), 0);
  EXPECT_EQ(u.Left, 16);
}

TEST_F(MouseTest, DeselectClearsTheEditState) {
  TU u;
  u.select = 2;
  u.po_idx = 1;
  u.nail_idx = 2;
  u.selected_joint = 1;
  u.repeated_pick = true;
  u.joint_mode = true;
  EXPECT_TRUE(u.Deselect());
  EXPECT_EQ(u.select, 0);
  EXPECT_EQ(u.po_idx, -1);
  EXPECT_EQ(u.nail_idx, -1);
  EXPECT_EQ(u.selected_joint, -1);
  EXPECT_FALSE(u.repeated_pick);
  EXPECT_FALSE(u.joint_mode);
  // The result tells whether anything was selected, so a second call returns false.
  EXPECT_FALSE(u.Deselect());
}

// Drawing with an offset of (20, 5) must give the same bytes as drawing a twin box placed at (22,
// 7), and must leave Left and Top as they were.
TEST_F(MouseTest, DrawingDisplacedLeavesTheShapeWhereItWas) {
  TU u;
  MakeBox(u, 2, 2, 10, 10);
  TU moved;
  MakeBox(moved, 22, 7, 10, 10);
  platform::TBitmap displaced(40, 20), direct(40, 20);
  u.DrawOffset(displaced, nullptr, 20, 5);
  moved.Draw(direct, nullptr);
  EXPECT_EQ(u.Left, 2);
  // The displaced box spans x 22 to 32 and y 7 to 17, so (27, 12) is its middle. Without this
  // check two blank bitmaps would pass the comparison below.
  EXPECT_EQ(u.Top, 2);
  // Green inside the displaced box (blue, green, red, pad).
  EXPECT_EQ(displaced.ScanLine(12)[27 * platform::TBitmap::kBytesPerPixel + 1], 128);
  for (int y = 0; y < 20; ++y) {
    ASSERT_EQ(std::memcmp(displaced.ScanLine(y), direct.ScanLine(y), 40 * platform::TBitmap::kBytesPerPixel), 0)
        << "row " << y;
  }
}

// --- Press and drag -------------------------------------------------------------------

TEST_F(MouseTest, DragWithoutAPickedVertexMovesTheShape) {
  TU u;
  MakeBox(u, 10, 10, 20, 20);
  u.select = 1;
  u.MouseDown(15, 15, {});
  EXPECT_EQ(u.press_point, (TPoint{15, 15}));
  EXPECT_EQ(u.drag_start_left, 10);
  EXPECT_EQ(u.MouseDrag(18, 19, 3, 4), 1);
  EXPECT_EQ(u.Left, 13);
  EXPECT_EQ(u.Top, 14);

  // A picture is moved but keeps its box.
  TU picture;
  // The points span 180 while Width is 50, so a drag that recomputed the box from the points would
  // show up in Width.
  picture.Shape = 3;
  picture.Po = {{0, 0}, {180, 180}};
  picture.Width = 50;
  picture.MouseDown(0, 0, {});
  picture.MouseDrag(1, 1, 1, 1);
  EXPECT_EQ(picture.Left, 1);
  EXPECT_EQ(picture.Width, 50);
}

TEST_F(MouseTest, PointEditingDragsThePickedVertex) {
  TU u;
  MakeBox(u, 100, 100, 20, 20);
  u.select = 2;
  // Vertex 1 lies at (120, 100), one pixel away in each direction.
  u.MouseDown(121, 99, {});
  EXPECT_EQ(u.po_idx, 1);
  EXPECT_EQ(u.selected_joint, 1);
  EXPECT_FALSE(u.repeated_pick);
  // The picked vertex goes to the mouse position and is not moved by the step: 120 + 9 would give
  // 129, but the expected x is 130.
  EXPECT_EQ(u.MouseDrag(130, 90, 9, -9), 1);
  EXPECT_EQ(AbsolutePoints(u), (TmyPoD{{100, 100}, {130, 90}, {120, 120}, {100, 120}}));
  // Vertex 1 is now the highest point, so the top of the box follows it from 100 to 90.
  EXPECT_EQ(u.Top, 90);

  // Picking the same vertex again is a repeated pick.
  u.MouseDown(130, 90, {});
  EXPECT_TRUE(u.repeated_pick);
}

TEST_F(MouseTest, APressNearButNotOnAVertexBlocksTheDrag) {
  TU u;
  MakeBox(u, 100, 100, 20, 20);
  u.select = 2;
  const TmyPoD before = AbsolutePoints(u);
  u.MouseDown(105, 104, {});  // 5 and 4 pixels from vertex 0
  EXPECT_EQ(u.po_idx, -1);
  EXPECT_TRUE(u.press_near_vertex);
  // A missed grab must not shift the whole shape by accident, so the drag returns 0 and changes
  // nothing.
  EXPECT_EQ(u.MouseDrag(110, 110, 5, 6), 0);
  EXPECT_EQ(AbsolutePoints(u), before);

  // Far from every vertex the drag moves the whole shape.
  u.MouseDown(110, 110, {});
  EXPECT_FALSE(u.press_near_vertex);
  EXPECT_EQ(u.MouseDrag(111, 110, 1, 0), 1);
  EXPECT_EQ(u.Left, 101);
}

TEST_F(MouseTest, ShiftPressCutsTheVerticesBetweenTwoPicks) {
  // The fake is declared before the guard that installs it, so it is destroyed after the guard.
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  TU u;
  // Eight vertices, so that cutting two leaves six, which is accepted; the last press would leave
  // four and is refused.
  u.Po = {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {40, 10}, {20, 10}, {0, 10}};
  u.Normalize();
  u.select = 2;
  u.MouseDown(10, 0, {});  // vertex 1
  // No hint yet, because there is no earlier pick to measure from.
  EXPECT_EQ(ui.hints.size(), 0u);
  u.MouseDown(40, 0, {});  // vertex 4, no key held: the distance is shown
  ASSERT_EQ(ui.hints.size(), 1u);
  EXPECT_EQ(ui.hints[0], "长度:30"_gbk);
  EXPECT_TRUE(ui.messages.empty());

  u.MouseDown(10, 0, {});  // back to 1 ...
  TU::TShiftState shift;
  shift.shift = true;
  u.MouseDown(40, 0, shift);  // ... then 4 with Shift: 2 and 3 go
  EXPECT_EQ(u.Po, (TmyPoD{{0, 0}, {10, 0}, {40, 0}, {40, 10}, {20, 10}, {0, 10}}));
  EXPECT_EQ(u.po_idx, 2);  // the picked vertex, now after the lower index
  EXPECT_EQ(u.selected_joint, 2);

  // Too few vertices would remain.
  u.MouseDown(0, 0, {});
  u.MouseDown(40, 10, shift);  // 0 and 3 of six: four would be left
  EXPECT_EQ(u.Po.size(), 6u);
}

TEST_F(MouseTest, BeginDragRecordsThePressWithoutTheStartCopy) {
  TU u;
  MakeBox(u, 10, 20, 30, 40);
  // A marker value: BeginDrag has to leave it alone, where MouseDown would replace it with a copy
  // of the points.
  u.start_po = {{1, 1}};
  u.BeginDrag(5, 6);
  EXPECT_EQ(u.press_point, (TPoint{5, 6}));
  EXPECT_EQ(u.start_width, 30);
  EXPECT_EQ(u.start_height, 40);
  EXPECT_EQ(u.drag_start_top, 20);
  EXPECT_EQ(u.start_po, (TmyPoD{{1, 1}}));

  u.select = 2;
  u.BeginDrag(40, 21);
  EXPECT_EQ(u.po_idx, 1);
  EXPECT_FALSE(u.press_near_vertex);
}

// --- Joints of figures -------------------------------------------------------------------

TEST_F(MouseTest, SkeletonJointsFollowTheDraggedJoint) {
  // Each row lists the joints that move along with the dragged one. Joint 9 carries all the
  // others, joint 0 carries the chains 1 to 4 and 5 to 8 plus 19 and 20, and the rows with an
  // empty list are chain ends.
  struct Case {
    int joint;
    std::vector<int> followers;
  } cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 19, 20}},
      {1, {2, 3, 4}},
      {2, {3, 4}},
      {3, {4}},
      {5, {6, 7, 8}},
      {6, {7, 8}},
      {7, {8}},
      {9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {10, {11, 12, 13, 14, 15, 16, 17, 18}},
      {11, {12, 13, 14}},
      {12, {13, 14}},
      {13, {14}},
      {15, {16, 17, 18}},
      {16, {17, 18}},
      {17, {18}},
      {19, {20}},
      {4, {}},
      {8, {}},
      {14, {}},
      {18, {}},
      {20, {}},
  };
  for (const auto& c : cases) {
    TU u;
    u.Shape = 2222;
    // With every point at the origin, the shift given to a joint can be read directly as its
    // position.
    u.Po.assign(21, TPointD{});
    u.FollowJoint(c.joint, 2, 3);
    for (int j = 0; j < 21; ++j) {
      const bool follows = std::find(c.followers.begin(), c.followers.end(), j) != c.followers.end();
      // The dragged joint is not among its own followers, so FollowJoint leaves it at (0, 0);
      // placing it is up to the caller.
      EXPECT_EQ(u.Po[j], (follows ? TPointD{2, 3} : TPointD{0, 0})) << c.joint << " -> " << j;
    }
  }
  TU frozen;
  frozen.Shape = 2222;
  frozen.Po.assign(21, TPointD{});
  // With hold_parts set, the followers stay where they are.
  frozen.hold_parts = true;
  frozen.FollowJoint(0, 2, 3);
  EXPECT_EQ(frozen.Po[1], (TPointD{0, 0}));
}

// Unlike the skeleton above, no joint listed here carries all the others: joints 0 to 4 each move
// one chain of their own, and joint 5 moves nothing.
TEST_F(MouseTest, StickFigureJointsFollowTheDraggedJoint) {
  struct Case {
    int joint;
    std::vector<int> followers;
  } cases[] = {
      {0, {6, 7}},        {1, {8, 9, 10}},  {2, {11, 12, 13}}, {3, {14, 15, 16}}, {4, {17, 18, 19}},
      {6, {7}},           {8, {9, 10}},     {9, {10}},         {11, {12, 13}},    {12, {13}},
      {14, {15, 16}},     {15, {16}},       {17, {18, 19}},    {18, {19}},        {5, {}},
      {19, {}},
  };
  for (const auto& c : cases) {
    TU u;
    u.Shape = 2777;
    u.Po.assign(20, TPointD{});
    u.FollowStickJoint(c.joint, -1, 1);
    for (int j = 0; j < 20; ++j) {
      const bool follows = std::find(c.followers.begin(), c.followers.end(), j) != c.followers.end();
      EXPECT_EQ(u.Po[j], (follows ? TPointD{-1, 1} : TPointD{0, 0})) << c.joint << " -> " << j;
    }
  }
}

TEST_F(MouseTest, DraggingSkeletonJointOneMovesTheArm) {
  TU u;
  u.Shape = 2222;
  // A grid five joints wide with 10 pixels between neighbours, so a press exactly on a joint
  // cannot be taken for another one.
  for (int i = 0; i < 21; ++i) u.Po.push_back({20.0 + 10 * (i % 5), 20.0 + 10 * (i / 5)});
  u.Normalize();
  u.select = 2;
  const TmyPoD before = AbsolutePoints(u);
  const TPointD j1 = before[1];
  u.MouseDown(static_cast<int>(j1.x), static_cast<int>(j1.y), {});
  ASSERT_EQ(u.po_idx, 1);
  EXPECT_EQ(u.Work().figure_drag.vertex, 1);
  u.MouseDrag(static_cast<int>(j1.x) + 5, static_cast<int>(j1.y), 5, 0);
  const TmyPoD after = AbsolutePoints(u);
  for (int j = 0; j < 21; ++j) {
    // Joint 1 follows the mouse and joints 2 to 4 follow joint 1; everything else has to stay in
    // place.
    const double dx = (j >= 1 && j <= 4) ? 5 : 0;
    EXPECT_EQ(after[j], (TPointD{before[j].x + dx, before[j].y})) << j;
  }
}

// --- Handle drags ---------------------------------------------------------------------------

TEST_F(MouseTest, HandleDragsSetTheBoxAndScaleThePoints) {
  // The start box runs from (10, 20) to (110, 70). Codes 1 to 4 are the corners clockwise from the
  // top left, 5 to 8 the left, top, right and bottom edges; the opposite side stays fixed. With
  // keep, the height follows the mouse and the width follows from the 2:1 ratio: code 1 at y = 10
  // gives height 70 - 10 = 60, width 120 and left 110 - 120 = -10. A coordinate of 999 is one that
  // must be ignored.
  struct Case {
    int code;
    bool keep;
    int x, y;
    double left, top;
    int w, h;
  } cases[] = {
      {1, false, 0, 10, 0, 10, 110, 60},    {1, true, 0, 10, -10, 10, 120, 60},
      {2, false, 130, 10, 10, 10, 120, 60}, {2, true, 999, 10, 10, 10, 120, 60},
      {3, false, 130, 80, 10, 20, 120, 60}, {3, true, 999, 120, 10, 20, 200, 100},
      {4, false, 0, 80, 0, 20, 110, 60},    {4, true, 0, 80, -10, 20, 120, 60},
      {5, false, 0, 999, 0, 20, 110, 50},   {6, false, 999, 10, 10, 10, 100, 60},
      {7, false, 130, 999, 10, 20, 120, 50}, {8, false, 999, 80, 10, 20, 100, 60},
  };
  for (const auto& c : cases) {
    TU u;
    MakeBox(u, 10, 20, 100, 50);
    u.select = 1;
    u.MouseDown(10, 20, {});
    EXPECT_TRUE(u.DragHandle(c.x, c.y, c.code, c.keep)) << c.code;
    EXPECT_EQ(u.Left, c.left) << c.code << " keep " << c.keep;
    EXPECT_EQ(u.Top, c.top) << c.code << " keep " << c.keep;
    EXPECT_EQ(u.Width, c.w) << c.code << " keep " << c.keep;
    EXPECT_EQ(u.Height, c.h) << c.code << " keep " << c.keep;
    // The points scale from the start copy about the new top-left.
    EXPECT_NEAR(u.Po[2].x, c.w, 1e-9) << c.code;
    EXPECT_NEAR(u.Po[2].y, c.h, 1e-9) << c.code;
  }
  TU u;
  MakeBox(u, 10, 20, 100, 50);
  u.MouseDown(10, 20, {});
  // There is no handle 9 on this box, so the call returns false and the size stays.
  EXPECT_FALSE(u.DragHandle(0, 0, 9, false));
  EXPECT_EQ(u.Width, 100);
}

TEST_F(MouseTest, ResizeDragScalesPenAndFontFromThePress) {
  struct Case {
    int shape;
    // A pointer to member lets the same loop test the pen width and the font size.
    double TU::*field;
    double start, cap;
  } cases[] = {
      {81, &TU::PenWidth, 4, 100},
      {281, &TU::PenWidth, 4, 100},
      {4, &TU::FontSize, 20, 350},
      {3000, &TU::FontSize, 20, 350},
  };
  for (const auto& c : cases) {
    TU u;
    MakeBox(u, 0, 0, 100, 50);
    u.Shape = c.shape;
    u.*c.field = c.start;
    u.select = 1;
    u.MouseDown(100, 50, {});
    // Several steps of one drag: each from the value at the press.
    u.DragHandle(200, 100, 3, false);
    EXPECT_DOUBLE_EQ(u.*c.field, 2 * c.start) << c.shape;
    // Repeating the same position must not double the value again, which it would if each step
    // started from the current value.
    u.DragHandle(200, 100, 3, false);
    EXPECT_DOUBLE_EQ(u.*c.field, 2 * c.start) << c.shape;
    u.DragHandle(100, 50, 3, false);
    EXPECT_DOUBLE_EQ(u.*c.field, c.start) << c.shape;
    // The next press starts from what the last drag left.
    u.DragHandle(200, 100, 3, false);
    u.MouseDown(200, 100, {});
    u.DragHandle(400, 200, 3, false);
    // Two doublings give 16 for the pen and 80 for the font, both still below their caps.
    EXPECT_DOUBLE_EQ(u.*c.field, std::min(4 * c.start, c.cap)) << c.shape;
    // Large drags stop at the cap.
    u.DragHandle(100000, 50000, 3, false);
    EXPECT_DOUBLE_EQ(u.*c.field, c.cap) << c.shape;
  }
}

TEST_F(MouseTest, ADragPastTheOppositeEdgeKeepsPenAndFontFinite) {
  TU u;
  MakeBox(u, 100, 100, 100, 50);
  u.Shape = 81;
  u.PenWidth = 4;
  u.select = 1;
  u.MouseDown(200, 150, {});
  u.DragHandle(0, 200, 3, false);  // width -100, height 100
  EXPECT_EQ(u.Width, -100);
  // The factors are -1 for the width and 2 for the height. Their product is negative, and a plain
  // square root of it would be NaN; the expected factor is the root of its absolute value.
  EXPECT_DOUBLE_EQ(u.PenWidth, 4 * std::sqrt(2.0));
}

TEST_F(MouseTest, ResizeToNeedsAStartSizeAndEndsAutoSizing) {
  TU u;
  MakeBox(u, 0, 0, 10, 10);
  // With a start width of zero no scale factor can be formed, so ResizeTo has to leave the points
  // alone.
  u.start_width = 0;
  u.start_po = u.Po;
  u.ResizeTo(20, 20);
  EXPECT_EQ(u.Po[2], (TPointD{10, 10}));

  for (int kind : {3, 4, 33, 4004, 0}) {
    TU v;
    MakeBox(v, 0, 0, 10, 10);
    v.Shape = kind;
    v.BeginScale();
    v.ResizeTo(20, 30);
    // Of the kinds tried, only 0 still sizes itself after a resize; the points are scaled for all
    // of them.
    EXPECT_EQ(v.auto_size, kind == 0) << kind;
    EXPECT_EQ(v.Po[2], (TPointD{20, 30})) << kind;
  }
}

TEST_F(MouseTest, TableBordersFollowTheMouse) {
  TU u;
  u.Shape = 10101;
  // Row heights come first, then column widths. From the corner (10, 10) the row borders lie at y
  // = 30 and 60, the column borders at x = 50 and 100.
  u.Text = "20,30;40,50";
  u.Left = 10;
  u.Top = 10;
  u.Width = 90;
  u.Height = 50;
  u.select = 1;
  // HitHandle has to run before the drag: code 7 only says that a column border is held, and the
  // hit is what settles which one.
  ASSERT_EQ(u.HitHandle(100, 30), 7);  // column border 1
  EXPECT_TRUE(u.DragHandle(120, 30, 7, false));
  // The second column starts at x = 50, so a border at 120 makes it 70 wide.
  EXPECT_EQ(u.Text, "20,30;40,70");
  EXPECT_EQ(u.Width, 90);  // no resize

  ASSERT_EQ(u.HitHandle(40, 30), 8);  // row border 0
  EXPECT_TRUE(u.DragHandle(40, 45, 8, false));
  EXPECT_EQ(u.Text, "35,30;40,70");
  // The row would become 5 - 10 = -5 high. The drag still counts as handled, but the text keeps
  // its last valid heights.
  EXPECT_TRUE(u.DragHandle(40, 5, 8, false));  // would not be positive
  EXPECT_EQ(u.Text, "35,30;40,70");
}

TEST_F(MouseTest, EllipsesDropTheirCachedOutlineWhenResized) {
  TU u;
  u.Shape = 2;
  u.Po = {{0, 0}, {40, 20}};
  u.Normalize();
  // A dummy entry, so that an empty cache afterwards proves that the resize dropped it.
  u.ellipse_cache = {{1, 1}};
  u.MouseDown(40, 20, {});
  u.DragHandle(60, 30, 3, false);
  EXPECT_TRUE(u.ellipse_cache.empty());
  EXPECT_EQ(u.Po[1], (TPointD{60, 30}));
}

// --- Scaling ---------------------------------------------------------------------------------

TEST_F(MouseTest, ScalingFromTheBaseBoundsTheFontSize) {
  // The font scales by the root of fx × fy, from 50: factor 0.01 gives 0.5, raised to 5; factor 10
  // gives 500, cut to 350; 0.5 and 2 cancel out and leave 50.
  struct Case {
    double fx, fy;
    double font;
  } cases[] = {{0.01, 0.01, 5}, {10, 10, 350}, {0.5, 2, 50}, {0.5, 0.5, 25}};
  for (const auto& c : cases) {
    for (bool keep_pen : {false, true}) {
      TU u;
      u.Shape = 4;
      u.ref_font_size = 50;
      u.ref_center_light = 10;
      u.CenterLight = 10;
      u.Po = {{0, 0}, {10, 10}};
      u.StoreBase();
      if (keep_pen)
        u.ScaleFromBaseKeepPen(c.fx, c.fy);
      else
        u.ScaleFromBase(c.fx, c.fy);
      EXPECT_DOUBLE_EQ(u.FontSize, c.font) << c.fx << "," << c.fy;
      // The rounding goes up, so a factor of 0.01 turns 10 into 1 and not 0; the pen-keeping
      // variant does not scale this value at all.
      EXPECT_EQ(u.CenterLight, keep_pen ? 10 : static_cast<int>(std::ceil(10 * std::sqrt(c.fx * c.fy))));
      EXPECT_EQ(u.Width, std::max(1, static_cast<int>(std::floor(10 * c.fx))));
    }
  }
}

TEST_F(MouseTest, ScalingFromTheBaseKeepsTheShadeVisible) {
  TU u;
  u.ref_font_shade_w = 3;
  u.FontShadeW = 3;
  u.Po = {{0, 0}, {10, 10}};
  u.StoreBase();
  u.ScaleFromBase(0, 0);
  EXPECT_EQ(u.FontShadeW, 1);
  u.ScaleFromBase(2, 2);
  // 3 × 2, computed from the base; scaling the current value of 1 would give only 2.
  EXPECT_EQ(u.FontShadeW, 6);
}

// The stored copies are empty here. Scaling from them or restoring them must not replace the
// outline with an empty one.
TEST_F(MouseTest, ScalingWithoutABaseOrStartCopyKeepsTheOutline) {
  TU u;
  MakeBox(u, 0, 0, 10, 10);
  u.ScaleFromBase(2, 2);
  EXPECT_EQ(u.Po.size(), 4u);
  EXPECT_EQ(u.Width, 10);
  u.ScaleFromStart(2, 2);
  EXPECT_EQ(u.Po.size(), 4u);
  u.RestoreFromStart();
  EXPECT_EQ(u.Po.size(), 4u);
}

TEST_F(MouseTest, ScaleAllScalesThePositionToo) {
  TU u;
  MakeBox(u, 10, 20, 10, 10);
  u.dot_xi = 0.5;
  EXPECT_TRUE(u.ScaleAll(2, 3));
  EXPECT_EQ(u.Left, 20);
  EXPECT_EQ(u.Top, 60);
  EXPECT_EQ(u.Width, 20);
  EXPECT_EQ(u.Height, 30);
  // This value takes the horizontal factor: 0.5 × 2.
  EXPECT_DOUBLE_EQ(u.dot_xi, 1.0);
  EXPECT_TRUE(u.ScaleUniform(0.5));
  EXPECT_EQ(u.Left, 10);
  EXPECT_EQ(u.Width, 10);
  u.deleted = true;
  EXPECT_FALSE(u.ScaleAll(2, 2));
}

// --- Warp ------------------------------------------------------------------------------------------

// --- Limbs -------------------------------------------------------------------------------------------

class LimbTest : public MouseTest {
 protected:
  void SetUp() override {
    // The override hides the base version, so it is called explicitly to keep the grip radius.
    MouseTest::SetUp();
    u.Shape = 201;
    u.Po = {{-20, 5}, {10, 5}, {60, 5}, {90, 5}, {90, 30}, {-20, 30}};
    u.b_po = {{0, 0}, {50, 0}, {100, 0}};
    u.Left = 100;
    u.Top = 100;
    // Pressing with select 1 takes the start copy without picking a vertex; only then does the
    // fixture switch to point editing.
    u.select = 1;
    u.MouseDown(0, 0, {});  // start copy of the points
    u.select = 2;
  }
  TU u;
};

TEST_F(LimbTest, BendingTheSecondOutlineMovesThePointsBeyondTheJoint) {
  // Left is 100, so this is (50, 0) of the second outline. The nearest point of the first outline,
  // (60, 5), is 10 pixels away across and is not picked.
  u.MouseDown(150, 100, {});  // b_po vertex 1
  EXPECT_EQ(u.po_idx, -1);
  EXPECT_TRUE(u.second_outline_picked);
  EXPECT_EQ(u.selected_second_vertex, 1);
  EXPECT_EQ(u.MouseDrag(150, 120, 0, 20), 1);
  EXPECT_EQ(u.b_po, (TmyPoD{{0, 0}, {50, 20}, {100, 20}}));
  // Only the points beyond x = 50 move down by 20, together with the end of the second outline;
  // the three before the joint stay.
  EXPECT_EQ(u.Po, (TmyPoD{{-20, 5}, {10, 5}, {60, 25}, {90, 25}, {90, 50}, {-20, 30}}));
}

TEST_F(LimbTest, MovingTheFirstSecondVertexMovesTheWholeSecondOutline) {
  // LimbFollow measures the move against this copy, so it has to be taken before the vertex is
  // changed.
  u.CopySecondOutlineStart();
  u.b_po[0] = {5, 5};
  // The result is 0 although the second outline moves by (5, 5); the first outline stays where it
  // is.
  EXPECT_EQ(u.LimbFollow(0), 0);
  EXPECT_EQ(u.b_po, (TmyPoD{{5, 5}, {55, 5}, {105, 5}}));
  EXPECT_EQ(u.Po[2], (TPointD{60, 5}));
}

TEST_F(LimbTest, DegenerateBendsDoNothing) {
  u.CopySecondOutlineStart();
  // The second outline has vertices 0 to 2, so index 3 is out of range.
  EXPECT_EQ(u.LimbFollow(3), 0);
  // The segment leading to the joint now has no length in the start copy, so there is no direction
  // to bend from.
  u.b_po_start[0] = u.b_po_start[1];
  EXPECT_EQ(u.LimbFollow(1), 0);
  EXPECT_EQ(u.Po[2], (TPointD{60, 5}));
}

// --- Saved after editing -----------------------------------------------------------------------------

TEST_F(MouseTest, ResizedShapesKeepTheirEditsThroughTheBlockText) {
  ScopedSwitches keep;
  TU u;
  MakeBox(u, 10, 20, 100, 50);
  u.Shape = 81;
  u.PenWidth = 3;
  u.select = 1;
  u.MouseDown(110, 70, {});
  u.DragHandle(210, 120, 3, false);
  u.Normalize();
  auto back = ReadShape(u.BlockText(""));
  EXPECT_EQ(back->Shape, 81);
  // The box doubles in both directions, to 200 × 100, and the pen with it, from 3 to 6.
  EXPECT_DOUBLE_EQ(back->PenWidth, 6);
  EXPECT_EQ(back->Left, 10);
  EXPECT_EQ(back->Width, 200);
  EXPECT_EQ(back->Height, 100);
  EXPECT_EQ(back->Po, u.Po);

  TU table;
  table.Shape = 10101;
  table.Text = "20,30;40,50";
  table.Left = 10;
  table.Top = 10;
  table.select = 1;
  // The hit is 2 pixels right of the border at x = 50. The new width is the mouse position minus
  // the column's left edge, 70 - 10 = 60, so that offset does not matter.
  table.HitHandle(52, 40);
  table.DragHandle(70, 40, 7, false);
  auto table_back = ReadShape(table.BlockText(""));
  EXPECT_EQ(table_back->Text, "20,30;60,50");
}

}  // namespace
}  // namespace hlxk
