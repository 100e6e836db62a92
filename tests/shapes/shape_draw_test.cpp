// The drawing entry: what is not drawn at all, the common pen, the open
// Bézier outline, kinds that draw nothing, the drawer of every kind drawing
// at the shape's place, the touch-region frame, figures and the drawing
// hand.
#include <gtest/gtest.h>

#include <QPainterPath>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/shape.h"
#include "tests/shapes/shape_draw_test_support.h"
#include "support/painted_reference.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using draw_testing::CountColour;
using draw_testing::CountOther;
using draw_testing::InkBox;
using draw_testing::MakeBoxShape;
using draw_testing::MakeShape;
using draw_testing::Page;
using draw_testing::SamePixels;

TEST(ShapeDraw, HiddenClearAndDeletedShapesDrawNothing) {
  for (int which = 0; which < 3; ++which) {
    auto u = MakeBoxShape(0, 10, 10, 40, 30);
    u->PenColor = clRed;
    u->BrushColor = clBlue;
    if (which == 0) u->BrushClear = true;
    if (which == 1) u->Hide = true;
    if (which == 2) u->deleted = true;
    auto page = Page(80, 60);
    u->Draw(*page, nullptr);
    EXPECT_EQ(CountOther(*page, clWhite), 0) << "case " << which;
  }
}

TEST(ShapeDraw, KindsThatDrawNothing) {
  struct Case {
    int code;
    int light_type;
  };
  for (Case c : {Case{5555, 0}, Case{101, 0}, Case{381, 2}, Case{382, 0}, Case{383, 1}, Case{384, 11}}) {
    auto u = MakeShape(c.code, 10, 10, {{0, 20}, {20, 10}, {40, 20}, {60, 10}, {80, 20}});
    u->light_type = c.light_type;
    u->PenColor = clRed;
    auto page = Page(120, 60);
    u->Draw(*page, nullptr);
    EXPECT_EQ(CountOther(*page, clWhite), 0) << "kind " << c.code;
  }
}

TEST(ShapeDraw, OpenBezierIsOneCurvePerThreePointsAndLinesAfter) {
  // Four points: one curve.
  {
    auto u = MakeShape(1, 10.7, 10.2, {{0, 0}, {10, 30}, {30, 30}, {40, 0}});
    u->PenColor = clRed;
    auto page = Page(80, 60);
    u->Draw(*page, nullptr);
    auto expected = Page(80, 60);
    expected->Canvas->Pen->Color = clRed;
    expected->Canvas->PolyBezier({{10, 10}, {20, 40}, {40, 40}, {50, 10}});
    EXPECT_TRUE(SamePixels(*page, *expected));
    EXPECT_GT(CountColour(*page, clRed), 0);
  }
  // Six points: the curve 0-3, then lines 3-4-5.
  {
    auto u = MakeShape(1, 0, 0, {{10, 10}, {20, 40}, {40, 40}, {50, 10}, {60, 40}, {70, 10}});
    u->PenColor = clRed;
    auto page = Page(80, 60);
    u->Draw(*page, nullptr);
    auto expected = Page(80, 60);
    TCanvas& c = *expected->Canvas;
    c.Pen->Color = clRed;
    c.MoveTo(50, 10);
    c.LineTo(60, 40);
    c.LineTo(70, 10);
    c.PolyBezier({{10, 10}, {20, 40}, {40, 40}, {50, 10}});
    EXPECT_TRUE(SamePixels(*page, *expected));
  }
}

TEST(ShapeDraw, ThinPenOutlineTakesTheBrushColour) {
  auto u = MakeShape(1, 0, 0, {{10, 10}, {20, 40}, {40, 40}, {50, 10}});
  u->PenColor = clRed;
  u->BrushColor = clBlue;
  u->PenWidth = 0.5;
  auto page = Page(80, 60);
  u->Draw(*page, nullptr);
  EXPECT_EQ(CountColour(*page, clRed), 0);
  EXPECT_GT(CountColour(*page, clBlue), 0);
}

TEST(ShapeDraw, CubicAreaIsFilledWithTheShapesBrush) {
  auto u = MakeShape(99, 5, 5, {{0, 20}, {20, 0}, {40, 0}, {60, 20}, {40, 40}, {20, 40}, {0, 20}});
  u->PenColor = clRed;
  u->BrushColor = clBlue;
  auto page = Page(80, 60);
  u->Draw(*page, nullptr);
  auto expected = Page(80, 60);
  TCanvas& c = *expected->Canvas;
  c.Pen->Color = clRed;
  c.Brush->Color = clBlue;
  c.Polygon(u->CubicOutline());
  EXPECT_TRUE(SamePixels(*page, *expected));
  EXPECT_GT(CountColour(*page, clBlue), 100);
  // Independently of the shape's own outline: points go in groups of four,
  // the first a cubic Bezier curve, the last three kept as corners; drawn by
  // QPainter at the shape's place (5, 5).
  QPainterPath area(QPointF(5, 25));
  area.cubicTo(QPointF(25, 5), QPointF(45, 5), QPointF(65, 25));
  area.lineTo(45, 45);
  area.lineTo(25, 45);
  area.lineTo(5, 25);
  const auto result = testing_pictures::CompareWithMask(
      page->Image(), {0, 0}, testing_pictures::PainterMask(80, 60, [&](QPainter& p) { p.drawPath(area); }), 2,
      testing_pictures::IsColour(qRgb(0, 0, 255)), testing_pictures::IsColour(qRgb(255, 255, 255)));
  EXPECT_TRUE(result.Agrees()) << result.missing << " missing, " << result.stray << " stray, the first at ("
                               << result.first.x() << ", " << result.first.y() << ")";
}

// Every drawer draws at the shape's own place: with the shape's box at
// (100, 100)-(160, 140) on a grey page, something changes, and nothing
// changes further than 30 pixels from the box.
TEST(ShapeDraw, EveryKindDrawsAtTheShapesPlace) {
  const TColor grey = RGB(128, 128, 128);
  const int codes[] = {0,  1,  2,  5,  6,  7,  8,  9,  10, 11, 12,  13,  14,  15,  16,  17,   18,   19,   20,
                       21, 22, 23, 24, 25, 26, 27, 28, 31, 76, 78,  81,  98,  99,  100, 102,  133,  200,  201,
                       250, 251, 281, 3000, 3030, 3100, 4, 4004, 4005, 4006, 5000, 10101};
  for (int code : codes) {
    auto u = MakeShape(code, 100, 100,
                       {{0, 20}, {10, 0}, {20, 5}, {30, 0}, {40, 5}, {50, 0}, {60, 20}, {50, 40}, {40, 35},
                        {30, 40}, {20, 35}, {10, 40}});
    u->PenColor = clRed;
    u->BrushColor = clBlue;
    u->PenWidth = 3;
    u->dot_xi = 0.5;
    u->FontSize = 12;
    u->Text = "Ab";
    u->light = code == 3000 ? 1 : code == 3100 ? 4 : 0;
    u->Hand_R_Ang = 270;
    if (code == 10101) u->Text = "20,20;30,30";
    if (code == 133) {
      QImage face(20, 20, QImage::Format_RGB32);
      face.fill(Qt::red);
      u->face_picture = std::make_shared<QImage>(face);
    }
    auto page = Page(260, 240, grey);
    u->Draw(*page, nullptr);
    EXPECT_GT(CountOther(*page, grey), 0) << "kind " << code << " drew nothing";
    const TRect ink = InkBox(*page, grey);
    EXPECT_GE(ink.left, 70) << "kind " << code;
    EXPECT_GE(ink.top, 70) << "kind " << code;
    EXPECT_LE(ink.right, 190) << "kind " << code;
    EXPECT_LE(ink.bottom, 170) << "kind " << code;
  }
}

TEST(ShapeDraw, PositioningBlocksHideWhileSwitchedOff) {
  fakes::ScopedSwitchesReset switches_reset;
  HidePositionBlocks = true;
  auto u = MakeBoxShape(5000, 10, 10, 60, 40);
  auto page = Page(100, 80);
  u->Draw(*page, nullptr);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

TEST(ShapeDraw, TouchRegionShowsAYellowBoxOnlyWhenVisible) {
  auto u = MakeBoxShape(2020, 10, 10, 40, 30);
  auto page = Page(80, 60);
  u->Draw(*page, nullptr);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
  u->frame_visible = true;
  u->Draw(*page, nullptr);
  // The frame of the bounds (10, 10)-(50, 40), right and bottom edges
  // excluded as the canvas draws rectangles.
  EXPECT_EQ(page->Canvas->Pixels(10, 10), clYellow);
  EXPECT_EQ(page->Canvas->Pixels(49, 39), clYellow);
  EXPECT_EQ(page->Canvas->Pixels(30, 25), clWhite);
  EXPECT_EQ(CountColour(*page, clYellow), 2 * 40 + 2 * 28);
}

TEST(ShapeDraw, FiguresDrawNothingYetAndLoseNothing) {
  for (int code : {2222, 2777}) {
    auto u = MakeBoxShape(code, 10, 10, 40, 30);
    u->ReadBones("bone text\r\nmore");
    const AnsiString before = u->BlockText("");
    auto page = Page(80, 60);
    u->Draw(*page, nullptr);
    EXPECT_EQ(CountOther(*page, clWhite), 0) << code;
    EXPECT_EQ(u->BlockText(""), before) << code;
  }
}

TEST(ShapeDraw, DrawingHandStartsAtTheFirstPointOfAShapeInProgress) {
  draw_testing::ScopedDrawingHand keep;
  auto u = MakeShape(9, 20.5, 30.9, {{5, 6}, {30, 20}});
  u->draw_in_progress = true;
  u->draw_hand_follows = false;
  DrawnPoints = {};
  auto page = Page(80, 60);
  u->Draw(*page, nullptr);
  EXPECT_EQ(DrawnPoints.first_x, -100);  // the hand does not follow it: left alone
  u->draw_hand_follows = true;
  u->Draw(*page, nullptr);
  EXPECT_EQ(DrawnPoints.first_x, 25);
  EXPECT_EQ(DrawnPoints.first_y, 36);
  EXPECT_EQ(DrawnPoints.last_x, 25);
  EXPECT_EQ(DrawnPoints.last_y, 36);
  // A shape that is not in progress leaves them alone.
  u->draw_in_progress = false;
  u->Left = 0;
  u->Draw(*page, nullptr);
  EXPECT_EQ(DrawnPoints.first_x, 25);
}

}  // namespace
}  // namespace hlxk
