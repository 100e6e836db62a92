// Symbol boxes, tables, pies, rounded boxes and the small drawing helpers.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"
#include "tests/shapes/shape_draw_test_support.h"

namespace hlxk {
namespace {

using draw_testing::CountColour;
using draw_testing::CountOther;
using draw_testing::InkBox;
using draw_testing::MakeBoxShape;
using draw_testing::Page;
using draw_testing::SamePixels;

TEST(SymbolPolygons, BlockArrows) {
  EXPECT_EQ(ArrowRightPoints(0, 0, 100, 40),
            (TmyPo{{100, 20}, {80, 40}, {80, 25}, {0, 25}, {0, 15}, {80, 15}, {80, 0}}));
  EXPECT_EQ(ArrowLeftPoints(0, 0, 100, 40),
            (TmyPo{{0, 20}, {20, 0}, {20, 15}, {100, 15}, {100, 25}, {20, 25}, {20, 40}}));
  EXPECT_EQ(ArrowUpPoints(10, 0, 40, 100),
            (TmyPo{{30, 0}, {50, 20}, {35, 20}, {35, 100}, {25, 100}, {25, 20}, {10, 20}}));
  EXPECT_EQ(ArrowDownPoints(0, 10, 40, 100),
            (TmyPo{{20, 110}, {0, 90}, {15, 90}, {15, 10}, {25, 10}, {25, 90}, {40, 90}}));
}

TEST(SymbolPolygons, CornerArrowsShareTheSquareOfThePointedCorner) {
  // Side 40, head legs 20, shaft offset 5.
  EXPECT_EQ(ArrowDownRightPoints(0, 0, 100, 40),
            (TmyPo{{100, 40}, {80, 40}, {85, 35}, {60, 10}, {70, 0}, {95, 25}, {100, 20}}));
  EXPECT_EQ(ArrowDownLeftPoints(0, 0, 100, 40),
            (TmyPo{{0, 40}, {20, 40}, {15, 35}, {40, 10}, {30, 0}, {5, 25}, {0, 20}}));
  EXPECT_EQ(ArrowUpLeftPoints(0, 0, 100, 40),
            (TmyPo{{0, 0}, {20, 0}, {15, 5}, {40, 30}, {30, 40}, {5, 15}, {0, 20}}));
  // A tall box: the square at its top right.
  EXPECT_EQ(ArrowUpRightPoints(0, 0, 40, 100),
            (TmyPo{{40, 0}, {20, 0}, {25, 5}, {0, 30}, {10, 40}, {35, 15}, {40, 20}}));
}

TEST(SymbolPolygons, SignsInTheCentredSquare) {
  // A wide box 140 x 100: the square of side 100 moved right by 20.
  const TmyPo cross = CrossSignPoints(0, 0, 140, 100);
  ASSERT_EQ(cross.size(), 16u);
  EXPECT_EQ(cross[0], (TPoint{20, 0}));
  EXPECT_EQ(cross[2], (TPoint{70, 45}));
  EXPECT_EQ(cross[8], (TPoint{120, 100}));
  const TmyPo plus = PlusPolygonPoints(0, 0, 100, 140);  // tall: moved down by 20
  ASSERT_EQ(plus.size(), 12u);
  EXPECT_EQ(plus[0], (TPoint{45, 20}));
  EXPECT_EQ(plus[3], (TPoint{100, 65}));
  EXPECT_EQ(MinusSignPoints(0, 0, 100, 100), (TmyPo{{0, 45}, {100, 45}, {100, 55}, {0, 55}}));
  // Tick 2h wide, centred in the width: h = 40, e = 2, f = 5, g = 16.
  EXPECT_EQ(TickSignPoints(0, 0, 100, 40),
            (TmyPo{{10, 0}, {12, 0}, {28, 35}, {88, 0}, {90, 0}, {90, 2}, {26, 40}, {10, 2}}));
  // Narrower than 2h: not moved.
  EXPECT_EQ(TickSignPoints(0, 0, 50, 40)[0], (TPoint{0, 0}));
}

TEST(ShapeSymbols, SymbolBoxChoosesBySymbolNumber) {
  auto draw = [](int light) {
    auto u = MakeBoxShape(3100, 10, 10, 100, 40);
    u->light = light;
    u->PenColor = clRed;
    u->BrushColor = clBlue;
    auto page = Page(130, 60);
    u->Draw(*page, nullptr);
    return page;
  };
  // 15 to 18 repeat 4 to 1.
  EXPECT_TRUE(SamePixels(*draw(15), *draw(4)));
  EXPECT_TRUE(SamePixels(*draw(16), *draw(3)));
  EXPECT_TRUE(SamePixels(*draw(17), *draw(2)));
  EXPECT_TRUE(SamePixels(*draw(18), *draw(1)));
  EXPECT_FALSE(SamePixels(*draw(4), *draw(3)));
  // The right arrow filled in the brush colour, outlined in the pen colour.
  auto right = draw(4);
  auto expected = Page(130, 60);
  expected->Canvas->Pen->Color = clRed;
  expected->Canvas->Brush->Color = clBlue;
  expected->Canvas->Polygon(ArrowRightPoints(10, 10, 100, 40));
  EXPECT_TRUE(SamePixels(*right, *expected));
  for (int light : {0, 13, 19, 21}) EXPECT_EQ(CountOther(*draw(light), clWhite), 0) << light;
  for (int light = 1; light <= 12; ++light) EXPECT_GT(CountColour(*draw(light), clBlue), 0) << light;
}

TEST(ShapeSymbols, RingUsesTheBrushColourAndAClampedPen) {
  for (int width : {0, 3, 500}) {
    auto u = MakeBoxShape(3100, 10, 10, 80, 60);
    u->light = 20;
    u->light_type = width;
    u->BrushColor = clBlue;
    u->PenColor = clRed;
    auto page = Page(300, 300);
    u->Left = 100;
    u->Top = 100;
    u->Draw(*page, nullptr);
    auto expected = Page(300, 300);
    RingSign(*expected->Canvas, 100, 100, 80, 60, std::clamp(width, 1, 100), clBlue, clRed);
    EXPECT_TRUE(SamePixels(*page, *expected)) << width;
    EXPECT_EQ(CountColour(*page, clRed), 0);
    EXPECT_EQ(page->Canvas->Pixels(140, 130), width == 500 ? clBlue : clWhite);
  }
}

TEST(ShapeSymbols, TableLinesAndItsBox) {
  auto u = MakeBoxShape(10101, 10, 10, 5, 5);
  u->Text = "20,20;30,40";
  u->PenColor = clRed;
  auto page = Page(100, 70);
  u->Draw(*page, nullptr);
  EXPECT_EQ(u->Width, 70);
  EXPECT_EQ(u->Height, 40);
  auto expected = Page(100, 70);
  TCanvas& e = *expected->Canvas;
  e.Pen->Color = clRed;
  for (int y : {10, 30, 50}) {
    e.MoveTo(10, y);
    e.LineTo(80, y);
  }
  for (int x : {10, 40, 80}) {
    e.MoveTo(x, 10);
    e.LineTo(x, 50);
  }
  EXPECT_TRUE(SamePixels(*page, *expected));
  // Lines of length 70 and 40 (their last pixels left out, as lines end).
  EXPECT_EQ(CountColour(*page, clRed, 0, 30, 80, 31), 70);
  EXPECT_EQ(CountColour(*page, clRed, 40, 0, 41, 50), 40);
}

TEST(ShapeSymbols, TableRowsAreSummedAsReals) {
  auto u = MakeBoxShape(10101, 0, 0, 5, 5);
  u->Text = "10.5,10.5,x;20";
  u->PenColor = clRed;
  auto page = Page(40, 40);
  u->Draw(*page, nullptr);
  EXPECT_EQ(u->Height, 21);
  EXPECT_EQ(u->Width, 20);
  // Lines at 0, 10 (10.5), 21 and 21 again (a bad number counts 0).
  EXPECT_EQ(page->Canvas->Pixels(5, 10), clRed);
  EXPECT_EQ(page->Canvas->Pixels(5, 21), clRed);
  EXPECT_EQ(page->Canvas->Pixels(5, 11), clWhite);
}

TEST(ShapeSymbols, PieRimBelowTheCentreLine) {
  auto draw = [](double from, double to) {
    auto u = MakeBoxShape(250, 20, 20, 100, 60);
    u->Hand_L_Ang = from;
    u->Hand_R_Ang = to;
    u->PenColor = clBlack;
    u->BrushColor = clBlue;
    auto page = Page(140, 100);
    u->Draw(*page, nullptr);
    return page;
  };
  const TColor rim = PercentOfColor(clBlue, 50);
  auto upper = draw(0, 90);
  EXPECT_EQ(CountColour(*upper, rim), 0);
  EXPECT_GT(CountColour(*upper, clBlue), 0);
  auto lower = draw(180, 360);
  EXPECT_GT(CountColour(*lower, rim), 0);
  // The rim shows below the wedge, down to 3 pixels under the ellipse.
  const TRect ink = InkBox(*lower);
  EXPECT_EQ(ink.bottom, 80 + 3);
  // A flat box draws nothing.
  auto u = MakeBoxShape(250, 20, 20, 100, 0);
  u->Height = 0;
  auto page = Page(140, 100);
  u->Draw(*page, nullptr);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

TEST(ShapeSymbols, RoundBoxOverTheBounds) {
  auto u = MakeBoxShape(251, 10.5, 10.5, 80, 40);
  u->PenColor = clRed;
  u->BrushColor = clBlue;
  auto page = Page(110, 70);
  u->Draw(*page, nullptr);
  auto expected = Page(110, 70);
  TCanvas& e = *expected->Canvas;
  e.Pen->Color = clRed;
  e.Brush->Color = clBlue;
  e.RoundRect(10, 10, 90, 50, 5, 5);
  EXPECT_TRUE(SamePixels(*page, *expected));
}

TEST(SymbolDrawing, FillAndPolylines) {
  TBitmap bmp(20, 10);
  FillBitmap(bmp, clBlue);
  EXPECT_EQ(CountColour(bmp, clBlue), 200);
  TCanvas& c = *bmp.Canvas;
  c.Pen->Color = clRed;
  DrawPolyline(c, TmyPo{{0, 0}});  // one point: nothing
  EXPECT_EQ(CountColour(bmp, clRed), 0);
  DrawPolyline(c, TmyPo{{0, 0}, {10, 0}, {10, 5}});
  EXPECT_EQ(CountColour(bmp, clRed), 15);
  FillBitmap(bmp, clBlue);
  DrawClosedPolyline(c, TmyPo{{0, 0}, {10, 0}, {10, 5}});
  EXPECT_EQ(c.Pixels(0, 0), clRed);
  EXPECT_GT(CountColour(bmp, clRed), 15);  // the closing line from (10, 5) back to (0, 0)
}

TEST(SymbolDrawing, LabelBoxes) {
  auto page = Page(100, 40);
  DrawButtonBox(*page->Canvas, 0, 0, 50, 40, "A");
  DrawButtonBoxLit(*page->Canvas, 50, 0, 100, 40, "B");
  EXPECT_EQ(page->Canvas->Pixels(0, 0), clBlack);
  EXPECT_EQ(page->Canvas->Pixels(3, 3), RGB(220, 220, 220));
  EXPECT_EQ(page->Canvas->Pixels(53, 3), RGB(180, 233, 180));
  EXPECT_GT(CountColour(*page, clBlack), 4 * 40);  // frames and labels
}

TEST(SymbolDrawing, PointInBoxesCountTheirEdges) {
  EXPECT_TRUE(PointInBox(0, 0, 0, 0, 10, 10));
  EXPECT_TRUE(PointInBox(10, 10, 0, 0, 10, 10));
  EXPECT_FALSE(PointInBox(11, 5, 0, 0, 10, 10));
}

TEST(SymbolDrawing, FaceNames) {
  for (const char* name : {"face", "FACE", "Face", "head_face", "a_b_FaCe"}) EXPECT_TRUE(IsFaceName(name)) << name;
  for (const char* name : {"faces", "face_1", "myface", "", "_"}) EXPECT_FALSE(IsFaceName(name)) << name;
}

}  // namespace
}  // namespace hlxk
