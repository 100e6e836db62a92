/*
 * Exercises editing a shape's vertices by mouse and keyboard, together with colour changes, rubber
 * band overlap and contour texts. The PointEdit tests share one square that SetUp rebuilds; they
 * click, delete or move the selection, then check the points along with the state that refers to
 * them by index: po_idx, nail_idx, po_del and Po_3. A limb with its second outline picked sends
 * the same clicks and deletions to b_po instead. The colour, overlap and contour tests build their
 * own shapes and need no selection unless they set one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "shapes/figure/bone.h"
#include "shapes/shape.h"
#include "shapes/shape_test_support.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using testing_support::ReadShape;

// Absolute whole positions of the outline.
std::vector<TPoint> Absolute(const TU& u) {
  // Positions are compared as Left plus point, because an edit may shift the origin and the
  // relative points against each other without moving a vertex on the page. Fractions are dropped.
  std::vector<TPoint> out;
  for (const TPointD& p : u.Po) out.push_back({static_cast<int>(u.Left + p.x), static_cast<int>(u.Top + p.y)});
  return out;
}

// A 40 x 40 square at (100, 100) in point editing:
//   v0 (100,100)  v1 (140,100)  v2 (140,140)  v3 (100,140)
class PointEdit : public ::testing::Test {
 protected:
  // Table tests call this again between cases on the same shape, so a field that a case changes
  // has to be reset here or it leaks into the next one.
  void SetUp() override {
    u.Shape = 0;
    u.select = 2;
    u.Left = 100;
    u.Top = 100;
    u.Po = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    u.po_idx = -1;
    u.nail_idx = -1;
    u.po_del.clear();
    u.arc_mode = false;
    u.Po_3.clear();
    u.press_consumed = false;
    u.arc_flag_counter = 0;
    // Brings Width and Height in line with the new points; has to come after they are set.
    u.Normalize();
  }
  TU u;
};

// --- Clicks ----------------------------------------------------------------------------

TEST_F(PointEdit, ClickInsertsAfterTheStartOfTheEdgeUnderIt) {
  struct Case {
    const char* name;
    int x, y;
    int index;  // of the new vertex
  } cases[] = {
      {"on edge 0", 120, 101, 1},
      {"on edge 1", 139, 125, 2},
      {"on the closing edge: appended", 101, 120, 4},
      {"inside, no edge within 5: nearest midpoint (edge 3)", 110, 120, 4},
      {"centre: all midpoints tie, edge 0 wins", 120, 120, 1},
      {"outside, nearest midpoint of edge 1", 160, 121, 2},
  };
  // Edge k runs from vertex k to the next, so the new vertex gets index k + 1; edge 3 closes the
  // outline and its vertex is appended at 4. At (110, 120) the left edge is 10 pixels away, beyond
  // the limit of 5, and its midpoint (100, 120) is the nearest, which again gives 4.
  for (const auto& c : cases) {
    SetUp();
    // Marked indices would point at other vertices once one is inserted, so the insert has to
    // empty the list.
    u.po_del = {1, 2};
    const TU::PointClick click = u.ClickPoint(c.x, c.y);
    ASSERT_EQ(u.Po.size(), 5u) << c.name;
    EXPECT_EQ(u.po_idx, c.index) << c.name;
    // The vertex takes the click position itself and is not projected onto the edge: (120, 101)
    // keeps its y of 101.
    EXPECT_EQ(Absolute(u)[static_cast<size_t>(c.index)], (TPoint{c.x, c.y})) << c.name;
    EXPECT_EQ(click, TU::PointClick::kPointChanged) << c.name;
    EXPECT_TRUE(u.po_del.empty()) << c.name;
    EXPECT_FALSE(u.press_consumed) << c.name;
  }
}

TEST_F(PointEdit, ClickWithinThreePixelsOfTheSelectedVertexRemovesIt) {
  u.po_idx = 1;  // (140, 100)
  u.po_del = {3};
  // Three pixels off in both x and y still hits, so the tolerance counts per axis; the straight
  // distance would be about 4.2.
  const TU::PointClick click = u.ClickPoint(143, 97);
  EXPECT_EQ(Absolute(u), (std::vector<TPoint>{{100, 100}, {140, 140}, {100, 140}}));
  EXPECT_EQ(u.po_idx, -1);
  // A removal marks the press as used up, whereas an insert leaves the flag false.
  EXPECT_TRUE(u.press_consumed);
  EXPECT_EQ(click, TU::PointClick::kPointChanged);
  EXPECT_EQ(u.po_del, (std::vector<int>{3}));  // a removal by a click leaves it
}

TEST_F(PointEdit, ClickFourPixelsAwayInsertsOnTheNearestEdgeInstead) {
  u.po_idx = 1;
  u.ClickPoint(144, 100);  // on edge 1's tolerance band, beyond vertex 1's 3 px
  ASSERT_EQ(u.Po.size(), 5u);
  EXPECT_EQ(u.po_idx, 2);
  EXPECT_FALSE(u.press_consumed);
}

TEST_F(PointEdit, ClickIsRefusedOrIgnored) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  const TmyPoD before = u.Po;

  // A non-empty po_break makes the shape a text: the click leaves a hint, changes no point and
  // reports kNothing. Kinds without point editing, and a shape whose select is not 2, report
  // kRefused instead.
  u.po_break = "3,";
  EXPECT_EQ(u.ClickPoint(120, 100), TU::PointClick::kNothing);
  EXPECT_EQ(u.Po, before);
  ASSERT_EQ(ui.hints.size(), 1u);
  EXPECT_EQ(ui.hints[0], "文字不允许加点"_gbk);
  EXPECT_TRUE(ui.messages.empty());
  u.po_break.clear();

  for (int kind : {2, 5, 6, 15, 17, 78, 200, 281, 2777, 3000, 3100}) {
    u.Shape = kind;
    EXPECT_EQ(u.ClickPoint(120, 100), TU::PointClick::kRefused) << kind;
    EXPECT_EQ(u.Po, before) << kind;
  }
  u.Shape = 0;
  u.select = 1;
  EXPECT_EQ(u.ClickPoint(120, 100), TU::PointClick::kRefused);
  EXPECT_EQ(u.Po, before);

  u.select = 2;
  // A single point has no edge to insert into, so the click has no effect even though the kind and
  // select would allow it.
  u.Po.resize(1);
  EXPECT_EQ(u.ClickPoint(120, 100), TU::PointClick::kNothing);  // nothing else
  EXPECT_EQ(u.Po.size(), 1u);
}

TEST_F(PointEdit, ArcModeHandsOutFlagsByTheKindsCycle) {
  struct Case {
    int kind;
    std::vector<int> flags;  // of four vertices inserted one after the other
  } cases[] = {
      {29, {0, 1, 2, 0}},
      {300, {0, 1, 2, 0}},
      {30, {0, 1, 0, 1}},
      {0, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    // Also sets arc_flag_counter back to 0; without that the cycle would continue from the
    // previous kind and the first flag would not be 0.
    SetUp();
    u.Shape = c.kind;
    u.arc_mode = true;
    u.ResetPo3();
    u.Po_3.resize(2);  // shorter than the outline: grown before the insert
    std::vector<int> got;
    for (int k = 0; k < 4; ++k) {
      // One pixel from the left edge and 5 pixels below the previous click. That is beyond the 3
      // pixel reach of the vertex just inserted and selected, so the click inserts again instead
      // of removing it.
      u.ClickPoint(101, 103 + 5 * k);  // near the left edge
      ASSERT_EQ(u.Po_3.size(), u.Po.size()) << c.kind;
      // The click leaves the new vertex selected, so po_idx finds its flag wherever it was
      // inserted.
      got.push_back(u.Po_3[static_cast<size_t>(u.po_idx)].flag);
    }
    EXPECT_EQ(got, c.flags) << c.kind;
  }
}

TEST_F(PointEdit, ArcModeRemovalKeepsPo3InStep) {
  u.arc_mode = true;
  u.ResetPo3();
  u.Po_3[2].flag = 1;
  u.po_idx = 1;
  // Hits the selected vertex 1 exactly and so removes it; the flag has to travel with its point
  // from index 2 to index 1, or the arc would change vertex.
  u.ClickPoint(140, 100);
  ASSERT_EQ(u.Po.size(), 3u);
  ASSERT_EQ(u.Po_3.size(), 3u);
  EXPECT_EQ(u.Po_3[1].flag, 1);  // the arc vertex moved down with its point
  EXPECT_EQ(u.Po_3[1].x, u.Po[1].x);
}

TEST_F(PointEdit, PinStaysOnItsVertexAndItsBaseIsSavedAgain) {
  // The pin is an index, so an insert before it has to raise it from 2 to 3 to keep it at (140,
  // 140). pin_base is saved again with the fifth point. Removing the pinned vertex itself clears
  // the pin to -1.
  u.nail_idx = 2;
  u.ClickPoint(120, 100);  // inserts at 1
  EXPECT_EQ(u.nail_idx, 3);
  EXPECT_EQ(u.pin_base.size(), 5u);
  EXPECT_EQ(Absolute(u)[3], (TPoint{140, 140}));

  u.po_idx = 3;
  u.ClickPoint(140, 140);  // removes the pinned vertex
  EXPECT_EQ(u.nail_idx, -1);
}

TEST_F(PointEdit, SingleShapeEditingStoresTheBaseOutlineAgain) {
  u.ClickPoint(120, 100);
  EXPECT_TRUE(u.base_po.empty());
  // The base copy, with its origin, is refreshed by a click while this is on; the click before it
  // left base_po empty.
  u.single_shape_edit = true;
  u.ClickPoint(139, 120);
  EXPECT_EQ(u.base_po, u.Po);
  EXPECT_EQ(u.base_left, u.Left);
}

TEST_F(PointEdit, InsertedVerticesSurviveTheTextBlock) {
  u.arc_mode = true;
  u.Shape = 29;
  u.ResetPo3();
  u.ClickPoint(120, 100);
  u.ClickPoint(139, 120);
  u.ClickPoint(120, 139);
  // Writes the shape as text and reads it back. Three inserts on kind 29 hand out flags 0, 1 and
  // 2, so a flag lost on the way shows up in Po_3.
  auto back = ReadShape(u.BlockText(""));
  EXPECT_EQ(back->Po_3, u.Po_3);
  EXPECT_EQ(back->Po, u.Po);
}

// --- Second outline of a limb -------------------------------------------------------------

TEST_F(PointEdit, LimbClicksWorkOnTheSecondOutline) {
  u.Shape = 201;
  u.b_po = {{0, 10}, {40, 10}};
  u.second_outline_picked = true;
  // Copy for comparison: clicks and deletions on b_po must leave these points as they were.
  const TmyPoD outline = u.Po;

  u.ClickPoint(120, 111);  // on the b_po edge
  ASSERT_EQ(u.b_po.size(), 3u);
  EXPECT_EQ(u.selected_second_vertex, 1);
  // b_po is relative to Left and Top like the main points: (120, 111) minus (100, 100) is (20,
  // 11).
  EXPECT_EQ(u.b_po[1], (TPointD{20, 11}));
  // The start copy has to follow the edit.
  EXPECT_EQ(u.b_po_start, u.b_po);
  EXPECT_EQ(u.Po, outline);

  EXPECT_EQ(u.ClickPoint(121, 112), TU::PointClick::kPointChanged);  // on the selected b_po vertex: removed
  EXPECT_EQ(u.b_po.size(), 2u);
  EXPECT_EQ(u.selected_second_vertex, -1);
  EXPECT_TRUE(u.press_consumed);

  // Delete key: no selection selects vertex 0, then removes with the
  // selection kept; one vertex left leaves no selection.
  u.b_po = {{0, 10}, {20, 10}, {40, 10}};
  u.DeleteSelectedPoint();
  EXPECT_EQ(u.selected_second_vertex, 0);
  EXPECT_EQ(u.b_po.size(), 3u);
  // Removing the last of three vertices leaves indices 0 and 1, so the kept selection is clamped
  // from 2 to 1.
  u.selected_second_vertex = 2;
  u.DeleteSelectedPoint();
  EXPECT_EQ(u.b_po.size(), 2u);
  EXPECT_EQ(u.selected_second_vertex, 1);
  u.DeleteSelectedPoint();
  EXPECT_EQ(u.b_po.size(), 1u);
  EXPECT_EQ(u.selected_second_vertex, -1);
  // With one vertex left the key removes nothing more, so b_po does not become empty.
  u.DeleteSelectedPoint();
  EXPECT_EQ(u.b_po.size(), 1u);
  EXPECT_EQ(u.Po, outline);
}

// --- Markers --------------------------------------------------------------------------------

TEST_F(PointEdit, EdgeSearchSkipsDeletedShapes) {
  // The result is the index of the edge, or -1 when none lies within reach.
  EXPECT_EQ(u.FindEdgeAt(120, 100), 0);
  EXPECT_EQ(u.FindEdgeAt(120, 105), 0) << "within 5 pixels";
  EXPECT_EQ(u.FindEdgeAt(120, 108), -1);
  u.deleted = true;
  EXPECT_EQ(u.FindEdgeAt(120, 100), -1);
}

// --- Selection ------------------------------------------------------------------------------

TEST_F(PointEdit, NeighbourSelection) {
  // A triangle whose top vertex has both neighbours further left, and the
  // square of the fixture.
  //   triangle t0 (0,0)  t1 (50,20)  t2 (0,40)
  enum Dir { L, U, D, R };
  // A neighbour is taken when it lies strictly further in the direction asked for; otherwise the
  // selection stays. For the vertex at x = 40, y = 40 the previous vertex (40, 0) answers "up"
  // with 1. In the rounding row the x values 10.2, 10.9 and 10.5 all come down to 10, so no
  // neighbour is further left.
  struct Case {
    const char* name;
    TmyPoD points;
    int from;
    Dir dir;
    int want;
  } cases[] = {
      {"left: the previous vertex lies left", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 1, L, 0},
      {"left from the leftmost: stays", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 0, L, 0},
      {"left: both further left, the previous wins", {{0, 0}, {50, 20}, {0, 40}}, 1, L, 0},
      {"right: the next vertex", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 0, R, 1},
      {"right from the last: the previous vertex", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 3, R, 2},
      {"up", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 2, U, 1},
      {"down wraps to the last vertex", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 0, D, 3},
      {"down from the bottom: stays", {{0, 0}, {40, 0}, {40, 40}, {0, 40}}, 2, D, 2},
      {"equal after rounding: stays", {{10.2, 0}, {10.9, 5}, {10.5, 10}}, 1, L, 1},
      {"no selection: vertex 0", {{0, 0}, {40, 0}}, -1, R, 0},
  };
  for (const auto& c : cases) {
    u.Po = c.points;
    u.po_idx = c.from;
    // -9 is not a possible index, so a direction the switch does not handle fails the check.
    int got = -9;
    switch (c.dir) {
      case L: got = u.SelectNeighbourLeft(c.from); break;
      case U: got = u.SelectNeighbourUp(c.from); break;
      case D: got = u.SelectNeighbourDown(c.from); break;
      case R: got = u.SelectNeighbourRight(c.from); break;
    }
    EXPECT_EQ(got, c.want) << c.name;
    // The choice is both returned and stored, and the two have to agree.
    EXPECT_EQ(u.po_idx, c.want) << c.name;
  }
  u.po_idx = 1;
  EXPECT_EQ(u.SelectNeighbourLeft(7), 1);  // beyond the outline: unchanged
}

TEST_F(PointEdit, NeighbourSelectionResavesThePinBase) {
  u.nail_idx = 0;
  u.po_idx = 1;
  // Emptied so that a fresh save is visible; the save depends on po_idx changing while a pin is
  // set.
  u.pin_base.clear();
  u.SelectNeighbourLeft(0);  // stays on 0 (po_idx was 1: a change)
  EXPECT_EQ(u.pin_base, u.Po);
}

// --- Deleting ------------------------------------------------------------------------------

TEST_F(PointEdit, DeletePoint) {
  u.po_del = {2};
  // The result is the index removed, or -1 when nothing was removed. A first call without a
  // selection just selects vertex 0, so it takes a second one to delete.
  EXPECT_EQ(u.DeletePoint(), -1);  // nothing selected: vertex 0 becomes selected
  EXPECT_EQ(u.po_idx, 0);
  EXPECT_EQ(u.Po.size(), 4u);

  u.po_idx = 2;
  u.nail_idx = 2;
  EXPECT_EQ(u.DeletePoint(), 2);
  EXPECT_EQ(Absolute(u), (std::vector<TPoint>{{100, 100}, {140, 100}, {100, 140}}));
  EXPECT_EQ(u.po_idx, -1);
  EXPECT_EQ(u.nail_idx, -1);
  // Unlike a removal by click, this one empties the marked list.
  EXPECT_TRUE(u.po_del.empty());

  u.Po.resize(1);
  // Removing the sole vertex marks the whole shape as deleted and leaves the point in place.
  u.po_idx = 0;
  u.DeletePoint();
  EXPECT_TRUE(u.deleted);  // never an empty outline
  EXPECT_EQ(u.Po.size(), 1u);
}

TEST_F(PointEdit, DeletePointIsRefusedForTextsAndOtherKinds) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  u.po_idx = 1;
  // Texts are refused with a hint of their own, different from the one a refused insert gives;
  // kind 3000 below is refused too.
  u.po_break = "2,";
  u.DeletePoint();
  EXPECT_EQ(u.Po.size(), 4u);
  ASSERT_EQ(ui.hints.size(), 1u);
  EXPECT_EQ(ui.hints[0], "文字不允许减点"_gbk);
  EXPECT_TRUE(ui.messages.empty());
  u.po_break.clear();
  u.Shape = 3000;
  u.DeletePoint();
  EXPECT_EQ(u.Po.size(), 4u);
}

TEST_F(PointEdit, DeleteSelectedPointKeepsASelectionAtTheSameIndex) {
  u.DeleteSelectedPoint();
  EXPECT_EQ(u.po_idx, 0);
  EXPECT_EQ(u.Po.size(), 4u);
  // Unlike DeletePoint, this keeps a selection, so repeated presses go on removing: index 1 stays
  // valid with three vertices left, while index 2, the last of three, falls back to 1.
  u.po_idx = 1;
  u.DeleteSelectedPoint();
  EXPECT_EQ(u.po_idx, 1);
  EXPECT_EQ(u.Po.size(), 3u);
  u.po_idx = 2;
  u.DeleteSelectedPoint();
  EXPECT_EQ(u.po_idx, 1);  // clamped to the last vertex
  EXPECT_EQ(u.Po.size(), 2u);
}

// --- After a pick -------------------------------------------------------------------------------

TEST_F(PointEdit, ReanchorKeepsALimbsStartCopy) {
  u.Shape = 201;
  u.start_po.clear();
  // With vertex 2 selected a limb's start_po is left as it is; with vertex 1 the current points
  // are copied into it.
  u.po_idx = 2;
  u.ReanchorBones();
  EXPECT_TRUE(u.start_po.empty());
  u.po_idx = 1;
  u.ReanchorBones();
  EXPECT_EQ(u.start_po, u.Po);
}

// --- Colours --------------------------------------------------------------------------------

TEST(ShapeColours, BrushColourSwitchesTheKindVariants) {
  constexpr int kWhite = 16777215;
  constexpr int kRed = 255;
  // Kinds 5, 6 and 15 form one family, and 7, 8 and 16 another: white gives the first, black the
  // second, another colour the third. Kind 15 with black becomes 6, and 6 with red becomes 15
  // again. Asking for the colour a kind already stands for returns 0 and changes nothing.
  struct Case {
    int kind;
    int colour;
    int result;
    int kind_after;
    int brush_after;
  } cases[] = {
      {5, kWhite, 0, 5, 1}, {5, kRed, 1, 15, kRed},   {6, 0, 0, 6, 1},
      {6, kRed, 1, 15, kRed}, {15, 0, 1, 6, 0},       {15, kWhite, 1, 5, kWhite},
      {15, kRed, 1, 15, kRed}, {7, kWhite, 0, 7, 1},  {7, kRed, 1, 16, kRed},
      {8, 0, 0, 8, 1},         {8, kRed, 1, 16, kRed}, {16, 0, 1, 8, 0},
      {16, kWhite, 1, 7, kWhite}, {16, kRed, 1, 16, kRed}, {77, 0, 1, 77, 0},
      {0, kRed, 1, 0, kRed},
  };
  for (const auto& c : cases) {
    TU u;
    u.Shape = c.kind;
    // A value no case asks for, so an untouched brush can be told from one that was set.
    u.BrushColor = 1;
    EXPECT_EQ(u.SetBrushColour(c.colour, false), c.result) << c.kind << "/" << c.colour;
    EXPECT_EQ(u.Shape, c.kind_after) << c.kind << "/" << c.colour;
    EXPECT_EQ(u.BrushColor, c.brush_after) << c.kind << "/" << c.colour;
  }
}

TEST(ShapeColours, BrushColourOfOtherKinds) {
  // Some kinds pass the brush colour on to the pen, depending on light or light_type: kind 3000
  // does so with light 7 but not with 6, kind 1 with light_type 0 but not with 1. In the rows for
  // kinds 0 and 102 a light of 14 is also reset to 0.
  struct Case {
    int kind;
    int light;
    int light_type;
    bool pen_follows;
    int light_after;
  } cases[] = {
      {0, 14, 0, false, 0},  {1, 0, 0, true, 0},     {1, 0, 1, false, 0},
      {281, 3, 0, true, 3},  {3000, 7, 0, true, 7},  {3000, 6, 0, false, 6},
      {102, 14, 0, true, 0},
  };
  for (const auto& c : cases) {
    TU u;
    u.Shape = c.kind;
    u.light = c.light;
    u.light_type = c.light_type;
    u.PenColor = 5;
    EXPECT_EQ(u.SetBrushColour(0x123456, false), 1);
    EXPECT_EQ(u.BrushColor, 0x123456);
    EXPECT_EQ(u.PenColor, c.pen_follows ? 0x123456 : 5) << c.kind;
    EXPECT_EQ(u.light, c.light_after) << c.kind;
  }
  TU u;
  // The second argument limits the change to selected shapes; a new shape is not selected, so the
  // call returns 0.
  EXPECT_EQ(u.SetBrushColour(7, true), 0);  // not selected
  EXPECT_NE(u.BrushColor, 7);
}

TEST(ShapeColours, PenColour) {
  TU u;
  EXPECT_FALSE(u.SetPenColour(9, true));
  EXPECT_NE(u.PenColor, 9);
  // A pen of width 0 would leave the new colour invisible, so setting a colour raises the width to
  // 1.
  u.PenWidth = 0;
  EXPECT_TRUE(u.SetPenColour(9, false));
  EXPECT_EQ(u.PenColor, 9);
  EXPECT_EQ(u.PenWidth, 1);
  EXPECT_EQ(u.BrushColor, 32768);
  // For these kinds the pen colour also has to reach the brush.
  for (int kind : {77, 78}) {
    TU s;
    s.Shape = kind;
    s.select = 1;
    EXPECT_TRUE(s.SetPenColour(9, true));
    EXPECT_EQ(s.BrushColor, 9) << kind;
  }
  TU figure;
  figure.Shape = 2222;
  figure.select = 1;
  EXPECT_TRUE(figure.SetPenColour(9, true));
  EXPECT_EQ(figure.PenColor, 0);  // the bones' parts take it
}

// --- Rubber band and contours ---------------------------------------------------------------

TEST(ShapeOverlap, StrictOnEveryEdge) {
  TU u;
  u.Left = 10;
  u.Top = 20;
  u.Width = 30;
  u.Height = 40;
  // The box covers x 10 to 40 and y 20 to 60. One pixel of overlap counts, while a shared border
  // does not, as the four rows below check side by side. Locked or deleted shapes do not overlap
  // at all.
  EXPECT_TRUE(u.OverlapsRect(0, 0, 11, 21));
  EXPECT_FALSE(u.OverlapsRect(0, 0, 10, 30));   // x2 = Left
  EXPECT_FALSE(u.OverlapsRect(0, 0, 30, 20));   // y2 = Top
  EXPECT_FALSE(u.OverlapsRect(40, 0, 90, 90));  // x1 = Left + Width
  EXPECT_FALSE(u.OverlapsRect(0, 60, 90, 90));  // y1 = Top + Height
  EXPECT_TRUE(u.OverlapsRect(39, 59, 90, 90));
  u.locked = true;
  EXPECT_FALSE(u.OverlapsRect(0, 0, 90, 90));
  u.locked = false;
  u.deleted = true;
  EXPECT_FALSE(u.OverlapsRect(0, 0, 90, 90));
}

TEST(ShapeContours, LowerAndUpperChains) {
  // A diamond at (10, 20): left (0,10), top (10,0), right (20,10), bottom (10,20).
  TU u;
  // Fractions are dropped after adding the origin: 20.7 + 10 gives 30, and 10.5 + 20 gives 30.
  u.Left = 10.5;
  u.Top = 20.7;
  u.Po = {{0, 10}, {10, 0}, {20, 10}, {10, 20}};
  // The lower text runs from the leftmost vertex to the rightmost, the upper one back again, so
  // both contain the two end points. y grows downwards, which is why the lower chain passes
  // through 40.
  EXPECT_EQ(u.LowerContourText(), "10,30;20,40;30,30;");
  EXPECT_EQ(u.UpperContourText(), "30,30;20,20;10,30;");

  // The leftmost vertex after the rightmost: every other vertex is outer.
  u.Po = {{20, 10}, {10, 0}, {0, 10}, {10, 20}};
  // Vertices are assigned by their index between the two ends, not by height, so (20, 20) lands in
  // the lower text here and the upper one keeps just its ends.
  EXPECT_EQ(u.LowerContourText(), "10,30;20,20;20,40;30,30;");
  EXPECT_EQ(u.UpperContourText(), "30,30;10,30;");

  // The base variants use base_po with its own origin and ignore Left and Top: (5, 10) plus (1, 2)
  // gives 6,12.
  u.base_po = {{0, 5}, {5, 0}, {10, 5}, {5, 10}};
  u.base_left = 1;
  u.base_top = 2;
  EXPECT_EQ(u.BaseLowerContourText(), "1,7;6,12;11,7;");
  EXPECT_EQ(u.BaseUpperContourText(), "11,7;6,2;1,7;");

  u.Po.clear();
  EXPECT_EQ(u.LowerContourText(), "");
}

}  // namespace
}  // namespace hlxk
