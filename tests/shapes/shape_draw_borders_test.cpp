// The thick border band of areas and the thick polyline of lines.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "shapes/shape.h"
#include "tests/shapes/shape_draw_test_support.h"

namespace hlxk {
namespace {

using draw_testing::CountColour;
using draw_testing::CountOther;
using draw_testing::MakeBoxShape;
using draw_testing::Page;
using draw_testing::SamePixels;

// A 100 x 100 box at (10, 10); its outline in page pixels.
const TmyPo kBox = {{10, 10}, {10, 110}, {110, 110}, {110, 10}};

TEST(ShapeDrawBorders, BandThicknessFromTheBorderWidth) {
  struct Case {
    int border_width;
    bool drawn;
    int m;  // band thickness: max(W e / 2, H e / 2)
  };
  // 2 and below, and below 0.005, draw nothing; above 0.9 counts as 0.9.
  for (Case c : {Case{2, false, 0}, Case{4, false, 0}, Case{100, true, 5}, Case{200, true, 10},
                 Case{950, true, 45}}) {
    auto u = MakeBoxShape(0, 10, 10, 100, 100);
    u->border_width = c.border_width;
    u->PenColor = clRed;
    auto page = Page(130, 130);
    u->DrawThickBorderBand(*page, kBox);
    if (!c.drawn) {
      EXPECT_EQ(CountOther(*page, clWhite), 0) << c.border_width;
      continue;
    }
    // The inner outline, scaled towards the box by (W - 2m) / W and (H - 2m) / H.
    const double ex = (100.0 - 2 * c.m) / 100;
    const double ey = (100.0 - 2 * c.m) / 100;
    auto inner = [&](TPoint p) {
      return TPoint{static_cast<int>(10 + c.m + (p.x - 10) * ex), static_cast<int>(10 + c.m + (p.y - 10) * ey)};
    };
    auto expected = Page(130, 130);
    TCanvas& e = *expected->Canvas;
    e.Pen->Color = clRed;
    e.Brush->Color = clRed;
    e.Polygon({kBox[0], kBox[1], kBox[2], kBox[3], kBox[0], inner(kBox[0]), inner(kBox[3]), inner(kBox[2]),
               inner(kBox[1]), inner(kBox[0])});
    EXPECT_TRUE(SamePixels(*page, *expected)) << c.border_width;
    // The ring: border pixels are red, the middle is left alone.
    EXPECT_EQ(page->Canvas->Pixels(60, 10 + c.m / 2), clRed) << c.border_width;
    EXPECT_EQ(page->Canvas->Pixels(60, 60), clWhite) << c.border_width;
  }
}

TEST(ShapeDrawBorders, NoBandWhenTheInnerOutlineVanishes) {
  // 0.9 of a 100 x 60 box: the band of 45 pixels leaves no inner height.
  auto u = MakeBoxShape(0, 10, 10, 100, 60);
  u->border_width = 950;
  auto page = Page(130, 90);
  u->DrawThickBorderBand(*page, {{10, 10}, {10, 70}, {110, 70}, {110, 10}});
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

TEST(ShapeDrawBorders, BandNeedsAnAreaAndAPositiveInnerScale) {
  auto u = MakeBoxShape(0, 10, 10, 100, 100);
  u->border_width = 500;
  auto page = Page(130, 130);
  u->DrawThickBorderBand(*page, {{10, 10}, {110, 110}});  // two points only
  u->Width = 0;
  u->DrawThickBorderBand(*page, kBox);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

TEST(ShapeDrawBorders, ThickPolylineWidthIsTheRoundedUpBandThickness) {
  auto u = MakeBoxShape(81, 10, 10, 100, 60);
  u->border_width = 30;  // max(1.5, 0.9) rounded up: 2
  u->PenColor = clBlue;
  const TmyPo line = {{10, 40}, {60, 20}, {110, 40}};
  auto page = Page(130, 90);
  u->DrawThickPolyline(*page, line);
  auto expected = Page(130, 90);
  TCanvas& e = *expected->Canvas;
  e.Pen->Color = clBlue;
  e.Pen->Width = 2;
  e.MoveTo(10, 40);
  e.LineTo(60, 20);
  e.LineTo(110, 40);
  EXPECT_TRUE(SamePixels(*page, *expected));
  EXPECT_GT(CountColour(*page, clBlue), 0);
  // Not for border widths of 2 or below, nor for a single point.
  auto page2 = Page(130, 90);
  u->border_width = 2;
  u->DrawThickPolyline(*page2, line);
  u->border_width = 30;
  u->DrawThickPolyline(*page2, {{10, 40}});
  EXPECT_EQ(CountOther(*page2, clWhite), 0);
}

}  // namespace
}  // namespace hlxk
