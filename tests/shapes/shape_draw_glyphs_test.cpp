// Point glyphs: spots of glow, shade and tint, dots, ovals, polygon glyphs,
// ornament glyphs, eyes and the broken polyline.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "shapes/colour_math.h"
#include "shapes/ornament_glyphs.h"
#include "shapes/pixel_effects.h"
#include "shapes/shape.h"
#include "shapes/symbol_drawing.h"
#include "tests/shapes/shape_draw_test_support.h"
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

// A mid-grey background shows a changed pixel whether it turns lighter or darker; on white, a spot
// that just lightens would leave no trace.
const TColor kGrey = RGB(128, 128, 128);

// Half the short side of the box gives the radius: 40 x 20 and 20 x 80 both give 10 and strength
// 30. The 100 x 60 box gives 30, where the rule has already moved on to 2r, hence 60. The 320 x
// 400 box gives 160, past the limit of 150, so its strength stays at 150. Kind 15 takes no
// strength, and its 0 is not read.
TEST(ShapeDrawGlyphs, SpotBoxesUseTheBoxCentreTheShortSideAndTheStrengthRule) {
  struct Case {
    int code;
    int w, h;
    int r, s;  // expected radius and strength
  };
  // s(r) = 3r below 30, 2r up to 150, else 150.
  const Case cases[] = {{5, 40, 20, 10, 30}, {6, 20, 80, 10, 30},   {5, 100, 60, 30, 60},
                        {6, 320, 400, 160, 150}, {15, 40, 20, 10, 0}};
  for (const Case& c : cases) {
    // The fractional origin has to be rounded down: 10.6 and 20.2 put the box at (10, 20), so the
    // 40 x 20 box has its centre at (30, 30). Rounding to the nearest pixel would shift the spot
    // one pixel to the right.
    auto u = MakeBoxShape(c.code, 10.6, 20.2, c.w, c.h);
    u->BrushColor = clRed;
    auto page = Page(400, 450, kGrey);
    u->Draw(*page, nullptr);
    auto expected = Page(400, 450, kGrey);
    const int cx = 10 + c.w / 2;
    const int cy = 20 + c.h / 2;
    if (c.code == 5) GlowAround(*expected, cx, cy, c.r, c.s);
    if (c.code == 6) ShadeAround(*expected, cx, cy, c.r, c.s);
    if (c.code == 15) TintAround(*expected, cx, cy, c.r, clRed);
    EXPECT_TRUE(SamePixels(*page, *expected)) << "kind " << c.code << " " << c.w << "x" << c.h;
    // Two untouched pages would also compare equal, so this makes sure that something was drawn.
    EXPECT_GT(CountOther(*page, kGrey), 0);
  }
}

TEST(ShapeDrawGlyphs, SpotsAtEveryPoint) {
  struct Case {
    int code;
    double dot_xi, pen_width;
    int r;
  };
  // 7 and 20: r = floor(60 dot_xi); 8 and 16: r = floor((PenWidth + 2) * 3).
  for (Case c : {Case{7, 0.25, 1, 15}, Case{20, 0.1, 1, 6}, Case{8, 1, 2.5, 13}, Case{16, 1, 0, 6}}) {
    auto u = MakeShape(c.code, 0.5, 0.5, {{30, 30}, {80, 40}});
    u->dot_xi = c.dot_xi;
    u->PenWidth = c.pen_width;
    u->BrushColor = clBlue;
    auto page = Page(120, 80, kGrey);
    u->Draw(*page, nullptr);
    auto expected = Page(120, 80, kGrey);
    for (TPoint p : {TPoint{30, 30}, TPoint{80, 40}}) {
      const int s = c.r < 30 ? 3 * c.r : 2 * c.r;
      if (c.code == 7 || c.code == 20) GlowAround(*expected, p.x, p.y, c.r, s);
      if (c.code == 8) ShadeAround(*expected, p.x, p.y, c.r, s);
      if (c.code == 16) TintAround(*expected, p.x, p.y, c.r, clBlue);
    }
    EXPECT_TRUE(SamePixels(*page, *expected)) << "kind " << c.code;
  }
}

TEST(ShapeDrawGlyphs, SegmentStrokesUseThePenWidthAsRadius) {
  for (int code : {17, 18, 19}) {
    auto u = MakeShape(code, 0, 0, {{10, 10}, {60, 30}, {20, 50}, {70, 50}, {5, 5}});
    // The width 6.7 is cut to a radius of 6. The strengths 180 and 120 are fixed per kind and do
    // not follow the rule for round spots, which would give 3 * 6 = 18 here.
    u->PenWidth = 6.7;
    u->BrushColor = clRed;
    auto page = Page(90, 70, kGrey);
    u->Draw(*page, nullptr);
    auto expected = Page(90, 70, kGrey);
    const TmyPo pts = {{10, 10}, {60, 30}, {20, 50}, {70, 50}, {5, 5}};
    if (code == 17) GlowAlongSegments(*expected, pts, 6, 180);
    if (code == 18) ShadeAlongSegments(*expected, pts, 6, 180);
    if (code == 19) TintAlongSegments(*expected, pts, 6, 120, clRed);
    EXPECT_TRUE(SamePixels(*page, *expected)) << "kind " << code;
    EXPECT_GT(CountOther(*page, kGrey), 0);
  }
}

// Very small sizes still give a visible dot: 0.05 gives 10 * 0.05 = 0.5, which rounds down to 0
// and is raised to 1, while 0.02 gives 0.2, under the limit of 0.3, and leaves the page white.
TEST(ShapeDrawGlyphs, DotRadiusFromTheDotSize) {
  struct Case {
    double size;
    int r;  // 0: nothing drawn
  };
  // r = floor(10 s); 0 becomes 1 from 10 s >= 0.3 on.
  for (Case c : {Case{0.5, 5}, Case{0.05, 1}, Case{0.03, 1}, Case{0.02, 0}, Case{0.0, 0}}) {
    auto u = MakeShape(9, 0, 0, {{20, 20}});
    u->dot_xi = c.size;
    u->BrushColor = clBlue;
    auto page = Page(40, 40);
    u->Draw(*page, nullptr);
    if (c.r == 0) {
      EXPECT_EQ(CountOther(*page, clWhite), 0) << c.size;
      continue;
    }
    auto expected = Page(40, 40);
    TCanvas& e = *expected->Canvas;
    e.Pen->Color = clBlue;
    e.Brush->Color = clBlue;
    e.Ellipse(20 - c.r, 20 - c.r, 20 + c.r, 20 + c.r);
    EXPECT_TRUE(SamePixels(*page, *expected)) << c.size;
  }
}

TEST(ShapeDrawGlyphs, PerPointDotSizesOverrideTheShapeSize) {
  auto u = MakeShape(9, 0, 0, {{10, 10}, {30, 10}, {50, 10}});
  u->dot_xi = 0.5;
  // The list may be shorter than the point list and may hold negative entries. Here 0.2 gives
  // radius 2, an ellipse from 8 to 12 around x = 10; the other two points fall back to 0.5 and
  // radius 5, from 25 to 35 and from 45 to 55.
  u->Dot_Size = {0.2, -1};  // second negative: the shape's size; third missing
  u->BrushColor = clBlue;
  auto page = Page(70, 30);
  u->Draw(*page, nullptr);
  auto expected = Page(70, 30);
  TCanvas& e = *expected->Canvas;
  e.Pen->Color = clBlue;
  e.Brush->Color = clBlue;
  e.Ellipse(8, 8, 12, 12);
  e.Ellipse(25, 5, 35, 15);
  e.Ellipse(45, 5, 55, 15);
  EXPECT_TRUE(SamePixels(*page, *expected));
}

TEST(ShapeDrawGlyphs, OvalsAreAlwaysTwentyPixelsWide) {
  for (double size : {0.3, 1.0, 2.0}) {
    auto u = MakeShape(12, 0, 0, {{30, 30}});
    u->dot_xi = size;
    u->PenColor = clRed;
    u->BrushColor = clBlue;
    auto page = Page(60, 60);
    u->Draw(*page, nullptr);
    // Only the height follows the dot size, cut to a whole number before it is halved: 0.3 gives 3
    // / 2 = 1, 1.0 gives 10 / 2 = 5, and 2.0 gives 10, which makes the oval a circle.
    const int h = static_cast<int>(10 * size) / 2;
    auto expected = Page(60, 60);
    TCanvas& e = *expected->Canvas;
    e.Pen->Color = clRed;
    e.Brush->Color = clBlue;
    e.Ellipse(20, 30 - h, 40, 30 + h);
    EXPECT_TRUE(SamePixels(*page, *expected)) << size;
    const TRect ink = InkBox(*page);
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.right, 40);
    EXPECT_GE(ink.right - ink.left, 18);
  }
}

TEST(ShapeDrawGlyphs, PolygonGlyphVertices) {
  // Kind 10 at n = 30 (k = 1): fixed vertices stay one pixel from the point.
  auto p = PolygonGlyphPoints(10, 100, 100, 30);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], (TmyPo{{99, 101}, {83, 104}, {58, 142}, {96, 117}}));
  EXPECT_EQ(p[1], (TmyPo{{101, 101}, {117, 96}, {142, 142}, {104, 117}}));
  EXPECT_EQ(p[2], (TmyPo{{100, 99}, {85, 90}, {100, 53}, {115, 90}}));
  // n = 15: k = 0.5, offsets rounded down (-8.5 -> -9).
  p = PolygonGlyphPoints(11, 0, 0, 15);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[0], (TmyPo{{-9, 0}, {-15, 1}, {-22, 24}, {-6, 5}}));
  p = PolygonGlyphPoints(13, 0, 0, 30);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[2].size(), 7u);
  EXPECT_EQ(p[2][4], (TPoint{39, -45}));
  p = PolygonGlyphPoints(14, 10, 10, 60);
  // At n = 60 the factor k is 2: the vertex (-86, -14) lies (-96, -24) away from the point (10,
  // 10), which is (-48, -12) at k = 1.
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].size(), 12u);
  EXPECT_EQ(p[0][3], (TPoint{-86, -14}));
  // Kind 12 is drawn as an ellipse, so it has no polygons and the result is an empty list.
  EXPECT_TRUE(PolygonGlyphPoints(12, 0, 0, 30).empty());
}

// The glyph size n is the factor times the dot size, so kind 11 gets 6 * 4 = 24 and the others 40.
// The expected page takes its polygons from PolygonGlyphPoints as well, so this test covers size,
// place and colours; a wrong vertex shows up in the test above, not here.
TEST(ShapeDrawGlyphs, PolygonGlyphsAreFilledAtEveryPointWithTheirFactor) {
  struct Case {
    int code;
    int factor;
  };
  for (Case c : {Case{10, 10}, Case{11, 6}, Case{13, 10}, Case{14, 10}}) {
    auto u = MakeShape(c.code, 0, 0, {{60, 60}, {140, 70}});
    u->dot_xi = 4;
    u->PenColor = clRed;
    u->BrushColor = clBlue;
    auto page = Page(200, 140);
    u->Draw(*page, nullptr);
    auto expected = Page(200, 140);
    TCanvas& e = *expected->Canvas;
    e.Pen->Color = clRed;
    e.Brush->Color = clBlue;
    for (TPoint at : {TPoint{60, 60}, TPoint{140, 70}})
      for (const TmyPo& poly : PolygonGlyphPoints(c.code, at.x, at.y, c.factor * 4)) e.Polygon(poly);
    EXPECT_TRUE(SamePixels(*page, *expected)) << "kind " << c.code;
  }
}

TEST(ShapeDrawGlyphs, OrnamentGlyphsUseTheMixedPenForThinPens) {
  // PenWidth 0.5: the pen is 60 per cent pen colour over the brush colour.
  auto u = MakeShape(21, 0, 0, {{30, 30}});
  u->dot_xi = 1.5;
  u->PenWidth = 0.5;
  u->PenColor = clRed;
  u->BrushColor = clBlue;
  auto page = Page(60, 60);
  u->Draw(*page, nullptr);
  auto expected = Page(60, 60);
  expected->Canvas->Pen->Color = MixColors(clRed, clBlue, 60);
  RaysTwelve(*expected->Canvas, 30, 30, 24);
  EXPECT_TRUE(SamePixels(*page, *expected));
  EXPECT_GT(CountColour(*page, MixColors(clRed, clBlue, 60)), 0);
}

// With a dot size of 1 the size passed to the glyph function equals the factor, so each row pins
// the function and the factor of its kind together.
TEST(ShapeDrawGlyphs, OrnamentGlyphSizesPerKind) {
  struct Case {
    int code;
    int factor;
    void (*glyph)(TCanvas&, int, int, int);
  };
  const Case cases[] = {{21, 16, RaysTwelve}, {22, 16, RaysSix},      {23, 10, FlowerFive},
                        {24, 10, BowTriangles}, {25, 25, SunSpiked},  {26, 24, FlowerTwelve},
                        {27, 16, KitesFour},  {28, 28, KitesFourWide}, {31, 22, LeavesFour}};
  for (const Case& c : cases) {
    auto u = MakeShape(c.code, 0, 0, {{50, 50}});
    u->dot_xi = 1;
    u->PenColor = clRed;
    u->BrushColor = clBlue;
    auto page = Page(100, 100);
    u->Draw(*page, nullptr);
    auto expected = Page(100, 100);
    TCanvas& e = *expected->Canvas;
    e.Pen->Color = clRed;
    e.Brush->Color = clBlue;
    c.glyph(e, 50, 50, c.factor);
    EXPECT_TRUE(SamePixels(*page, *expected)) << "kind " << c.code;
  }
  // 76: the shaded ball in the brush colour.
  auto u = MakeShape(76, 0, 0, {{50, 50}});
  u->BrushColor = clBlue;
  auto page = Page(100, 100);
  u->Draw(*page, nullptr);
  auto expected = Page(100, 100);
  ShadedBall(*expected->Canvas, 50, 50, clBlue, 12);
  EXPECT_TRUE(SamePixels(*page, *expected));
}

// An eye 40 x 20 at (20, 10): the white outline polygon, the eyeball of
// radius Width div 4 = 10 in the brush colour, the highlight and the tears.
std::unique_ptr<TU> Eye(int code) {
  // The points are relative to the origin (20, 10), so on the page the eye is a diamond from (20,
  // 10) to (60, 30) with its centre at (40, 20). The pixel positions probed in the eye tests
  // follow from this.
  auto u = MakeShape(code, 20, 10, {{0, 10}, {20, 0}, {40, 10}, {20, 20}});
  u->PenColor = clBlack;
  u->BrushColor = clBlue;
  return u;
}

TEST(ShapeDrawGlyphs, EyeParts) {
  auto u = Eye(100);
  u->CenterLight = 3;
  u->tears = 2;
  auto page = Page(80, 80, kGrey);
  u->Draw(*page, nullptr);
  TCanvas& p = *page->Canvas;
  // Eyeball: ellipse (ex - r + 1, ey - h + 1, ex + r, ey + h) = (31, 11, 50, 30).
  EXPECT_EQ(p.Pixels(35, 20), clBlue);
  // Both x = 35 and x = 45 lie within the eyeball, from 31 to 50, but outside the highlight, which
  // reaches from 37 to 43, so the brush colour must show on either side of it.
  EXPECT_EQ(p.Pixels(45, 20), clBlue);
  EXPECT_EQ(p.Pixels(24, 20), clWhite);  // eye white outside the eyeball
  // Highlight of radius 3 round the eye centre (40, 20).
  EXPECT_EQ(p.Pixels(40, 20), clWhite);
  EXPECT_EQ(p.Pixels(38, 18), clWhite);
  // Tears: s = 40 div 6 = 6, below the eye at y = 10 + 20 + 6 = 36 and 54;
  // grey rim (122, 122, 122), white inside, a black rim one pixel lower right.
  EXPECT_EQ(p.Pixels(40, 36), clWhite);
  EXPECT_EQ(p.Pixels(40, 54), clWhite);
  // The rim is probed at the ends of the first tear: 40 - 6 = 34 on the left and 40 + 6 = 46 on
  // the right.
  EXPECT_EQ(p.Pixels(34, 36), RGB(122, 122, 122));
  EXPECT_EQ(p.Pixels(46, 36), clBlack);
  EXPECT_EQ(p.Pixels(40, 63), kGrey);  // only two tears
}

TEST(ShapeDrawGlyphs, EyeWithoutEyeballAndOffsetEyeball) {
  auto plain = Eye(100);
  plain->no_eyeball = true;
  // A tear is asked for on purpose: no_eyeball has to suppress it together with the eyeball, so
  // the page stays grey at (40, 36), where the first tear would be.
  plain->tears = 1;
  auto page = Page(80, 80, kGrey);
  plain->Draw(*page, nullptr);
  EXPECT_EQ(CountColour(*page, clBlue), 0);
  EXPECT_EQ(page->Canvas->Pixels(40, 36), kGrey);  // no tears either

  auto moved = Eye(100);
  // The shift moves the eyeball from 31..50 to 23..42, so x = 25 turns from eye white to the brush
  // colour and x = 48 goes back to white.
  moved->eyedltx = -8;
  auto page2 = Page(80, 80, kGrey);
  moved->Draw(*page2, nullptr);
  EXPECT_EQ(page2->Canvas->Pixels(25, 20), clBlue);
  EXPECT_EQ(page2->Canvas->Pixels(48, 20), clWhite);
}

TEST(ShapeDrawGlyphs, SimpleEye) {
  auto u = Eye(3030);
  auto page = Page(80, 40, kGrey);
  u->Draw(*page, nullptr);
  TCanvas& p = *page->Canvas;
  // White polygon outlined in the pen colour, the eyeball in the brush
  // colour and a white ellipse of r div 4 = 2, h div 4 = 2 at its centre.
  EXPECT_EQ(p.Pixels(40, 10), clBlack);
  EXPECT_EQ(p.Pixels(24, 20), clWhite);
  EXPECT_EQ(p.Pixels(35, 20), clBlue);
  EXPECT_EQ(p.Pixels(40, 20), clWhite);
  EXPECT_EQ(p.Pixels(44, 20), clBlue);
}

TEST(ShapeDrawGlyphs, BrokenPolylineSkipsItsSecondAndSecondLastSegments) {
  fakes::ScopedSwitchesReset switches_reset;
  EdgeSmoothing = false;
  struct Case {
    double y0, y1, y4, y5;
    bool first, last;
  };
  // The first segment is drawn when it falls by more than 10 pixels, the
  // last when it rises by more than 10.
  for (Case c : {Case{10, 40, 40, 10, true, true}, Case{40, 10, 10, 40, false, false},
                 Case{10, 20, 20, 10, false, false}, Case{10, 21, 21, 10, true, true}}) {
    // Since y grows downwards, a fall is y1 - y0: from 10 to 20 it is exactly 10 and the segment
    // is left out, from 10 to 21 it is drawn. From 40 to 10 the line rises, so it is left out
    // however long it is. The last segment mirrors this, and the middle one is drawn in each case.
    auto u = MakeShape(102, 0, 0, {{10, c.y0}, {30, c.y1}, {50, 60}, {70, 60}, {90, c.y4}, {110, c.y5}});
    u->PenWidth = 1;
    u->PenColor = clRed;
    auto page = Page(130, 80);
    u->Draw(*page, nullptr);
    auto expected = Page(130, 80);
    auto seg = [&](TPoint a, TPoint b) { DrawSmoothLine(*expected, a.x, a.y, b.x, b.y, 1, clRed); };
    const int y0 = static_cast<int>(c.y0), y1 = static_cast<int>(c.y1);
    const int y4 = static_cast<int>(c.y4), y5 = static_cast<int>(c.y5);
    if (c.first) seg({10, y0}, {30, y1});
    seg({50, 60}, {70, 60});
    if (c.last) seg({90, y4}, {110, y5});
    EXPECT_TRUE(SamePixels(*page, *expected)) << c.y0 << " " << c.y1;
  }
  // Fewer than four points: nothing.
  auto u = MakeShape(102, 0, 0, {{10, 10}, {30, 40}, {50, 60}});
  auto page = Page(60, 70);
  u->Draw(*page, nullptr);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

}  // namespace
}  // namespace hlxk
