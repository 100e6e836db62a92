// The selection overlay: box, handles and labels; vertex marks, the pinned
// vertex, the stretch between pin and selection, second outlines and the
// centre cross.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "shapes/shape.h"
#include "tests/shapes/shape_draw_test_support.h"

namespace hlxk {
namespace {

using draw_testing::CountColour;
using draw_testing::CountOther;
using draw_testing::MakeBoxShape;
using draw_testing::MakeShape;
using draw_testing::Page;
using draw_testing::SamePixels;

TEST(ShapeDrawSelection, NothingWhenHiddenDeletedOrATouchRegion) {
  for (int which = 0; which < 3; ++which) {
    auto u = MakeBoxShape(which == 2 ? 2020 : 0, 10, 10, 40, 30);
    u->select = 1;
    if (which == 1) u->deleted = true;
    auto page = Page(80, 60);
    u->DrawSelection(*page, which != 0);
    EXPECT_EQ(CountOther(*page, clWhite), 0) << which;
  }
  auto u = MakeBoxShape(0, 10, 10, 40, 30);
  u->select = 3;
  auto page = Page(80, 60);
  u->DrawSelection(*page, true);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

TEST(ShapeDrawSelection, BoxWithCornerHandles) {
  auto u = MakeBoxShape(0, 10.7, 20.2, 40, 30);
  u->select = 1;
  auto page = Page(80, 70);
  u->DrawSelection(*page, true);
  TCanvas& p = *page->Canvas;
  EXPECT_EQ(p.Pixels(30, 20), clBlack);  // top edge
  EXPECT_EQ(p.Pixels(50, 35), clBlack);  // right edge
  EXPECT_EQ(p.Pixels(30, 50), clBlack);  // bottom edge
  EXPECT_EQ(p.Pixels(10, 35), clBlack);  // left edge
  EXPECT_EQ(p.Pixels(30, 35), clWhite);
  // Handles from corner - 3 to corner + 3 (right and bottom edges out).
  for (TPoint c : {TPoint{10, 20}, TPoint{50, 20}, TPoint{50, 50}, TPoint{10, 50}}) {
    EXPECT_EQ(p.Pixels(c.x - 3, c.y - 3), clBlack);
    EXPECT_EQ(p.Pixels(c.x + 2, c.y + 2), clBlack);
    EXPECT_EQ(p.Pixels(c.x + 3, c.y + 3), clWhite);
  }
  EXPECT_EQ(CountColour(*page, clRed), 0);  // no label without flags
}

TEST(ShapeDrawSelection, LabelsOfSeamAndSkinFlags) {
  struct Case {
    bool up, down, skin;
    const char* label;  // UTF-8
  };
  const Case cases[] = {{true, true, false, "无缝连接件-上下"},
                        {true, false, false, "无缝连接件-上"},
                        {false, true, true, "无缝连接件-下[皮肤]"},
                        {false, false, true, "皮肤"}};
  for (const Case& c : cases) {
    auto u = MakeBoxShape(0, 10, 10, 200, 40);
    u->select = 1;
    u->bl_main_u = c.up;
    u->bl_main_u_d = c.down;
    u->bl_skin = c.skin;
    auto page = Page(240, 70);
    u->DrawSelection(*page, true);

    auto plain = MakeBoxShape(0, 10, 10, 200, 40);
    plain->select = 1;
    auto expected = Page(240, 70);
    plain->DrawSelection(*expected, true);
    TCanvas& e = *expected->Canvas;
    const AnsiString label = platform::Utf8ToGbk(c.label);
    e.Font->Name = "宋体"_gbk;
    e.Font->SetSize(10);
    e.Font->Color = clRed;
    e.Brush->Style = bsClear;
    const TSize size = e.TextExtent(label);
    e.TextOut(10 + (200 - size.cx) / 2, 10 + (40 - size.cy) / 2, label);
    EXPECT_TRUE(SamePixels(*page, *expected)) << c.label;
    EXPECT_GT(CountColour(*page, clRed), 0) << c.label;
  }
}

TEST(ShapeDrawSelection, FigureBoxReplacesTheBoxOverlay) {
  auto u = MakeBoxShape(2222, 20, 20, 40, 30);
  u->select = 1;
  u->hold_parts = true;
  auto page = Page(90, 80);
  u->DrawSelection(*page, true);
  EXPECT_EQ(CountColour(*page, clBlack), 0);
  EXPECT_EQ(page->Canvas->Pixels(40, 20), clRed);
  EXPECT_EQ(page->Canvas->Pixels(15, 20), clRed);  // corner circle of radius 5
}

// A square outline with its vertices at (10, 10), (50, 10), (50, 40),
// (10, 40); the box is 50 x 40 from the origin.
std::unique_ptr<TU> EditedSquare(int code = 0) {
  auto u = MakeShape(code, 0, 0, {{10, 10}, {50, 10}, {50, 40}, {10, 40}});
  u->select = 2;
  return u;
}

TEST(ShapeDrawSelection, VertexSquaresSelectionAndCentreCross) {
  auto u = EditedSquare();
  u->po_idx = 1;
  auto page = Page(70, 60);
  u->DrawSelection(*page, true);
  TCanvas& p = *page->Canvas;
  EXPECT_EQ(p.Pixels(7, 7), clBlack);  // square frame (x - 3 .. x + 3)
  EXPECT_EQ(p.Pixels(10, 10), clWhite);
  EXPECT_EQ(p.Pixels(50, 10), clRed);  // the selected vertex
  EXPECT_EQ(p.Pixels(50, 40), clWhite);
  // Red cross at (floor(50 / 2 + 0), floor(40 / 2 + 0)) = (25, 20).
  for (int d = -4; d <= 4; ++d) {
    EXPECT_EQ(p.Pixels(25 + d, 20), clRed);
    EXPECT_EQ(p.Pixels(25, 20 + d), clRed);
  }
  EXPECT_EQ(p.Pixels(30, 20), clWhite);
}

TEST(ShapeDrawSelection, PinnedVertexAndTheStretchToTheSelection) {
  auto u = EditedSquare();
  u->po_idx = 1;
  u->nail_idx = 3;
  auto page = Page(70, 60);
  u->DrawSelection(*page, true);
  TCanvas& p = *page->Canvas;
  // Pin: red ring of radius 6 with a white disc of radius 3.
  EXPECT_EQ(p.Pixels(14, 40), clRed);
  EXPECT_EQ(p.Pixels(9, 41), clWhite);
  // Going forwards from the pin (3) to the selection (1): vertex 0 is green,
  // vertex 2 is not on the way.
  EXPECT_EQ(p.Pixels(10, 10), clGreen);
  EXPECT_EQ(p.Pixels(51, 41), clWhite);
  // The black line from the pin to the selection passes (30, 25).
  EXPECT_EQ(p.Pixels(30, 25), clBlack);
}

TEST(ShapeDrawSelection, PartEditingFillsTheSquaresGreen) {
  auto u = EditedSquare();
  u->part_editing = true;
  auto page = Page(70, 60);
  u->DrawSelection(*page, true);
  for (TPoint v : {TPoint{10, 10}, TPoint{50, 10}, TPoint{50, 40}, TPoint{10, 40}})
    EXPECT_EQ(page->Canvas->Pixels(v.x, v.y), clGreen);
}

TEST(ShapeDrawSelection, CurvesShowTheirVertexNumbers) {
  auto area = EditedSquare(0);
  auto curve = EditedSquare(81);
  auto page_area = Page(70, 60);
  auto page_curve = Page(70, 60);
  area->DrawSelection(*page_area, true);
  curve->DrawSelection(*page_curve, true);
  EXPECT_GT(CountColour(*page_curve, clBlack), CountColour(*page_area, clBlack));
}

TEST(ShapeDrawSelection, SecondOutlineOfALimb) {
  auto u = EditedSquare(201);
  u->b_po = {{20, 20}, {30, 25}, {40, 30}};
  u->selected_second_vertex = 2;
  auto page = Page(70, 60);
  u->DrawSelection(*page, true);
  TCanvas& p = *page->Canvas;
  EXPECT_EQ(p.Pixels(20, 20), clGreen);  // the first
  EXPECT_EQ(p.Pixels(30, 25), clBlue);   // the others
  EXPECT_EQ(p.Pixels(40, 30), clRed);    // the selected one
  // Only one outline point: no second-outline marks.
  auto single = EditedSquare(201);
  single->b_po = {{20, 20}};
  auto page2 = Page(70, 60);
  single->DrawSelection(*page2, true);
  EXPECT_EQ(CountColour(*page2, clBlue), 0);
}

}  // namespace
}  // namespace hlxk
