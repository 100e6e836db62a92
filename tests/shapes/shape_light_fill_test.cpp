// Fill entry of area shapes: plain fill, wireframe, lit fills on tiny
// shapes, drop shadows, the ellipse outline and clipping of the work box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "foundation/ellipse_geometry.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "shapes/colour_math.h"
#include "shapes/coordinate_limit.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

class LitFillTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override { EdgeSmoothing = false; }

  static std::unique_ptr<TBitmap> Page(int w, int h, TColor colour) {
    auto bmp = std::make_unique<TBitmap>(w, h);
    bmp->Canvas->Brush->Color = colour;
    bmp->Canvas->FillRect({0, 0, w, h});
    return bmp;
  }

  // A rectangle (0,0)-(w,h) at (left, top), black pen, given brush.
  static std::unique_ptr<TU> Box(double left, double top, double w, double h, TColor brush) {
    auto u = std::make_unique<TU>();
    u->Po = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    u->Left = left;
    u->Top = top;
    u->Normalize();
    u->BrushColor = brush;
    u->PenColor = clBlack;
    return u;
  }

  static TmyPo PagePoints(const TU& u) {
    TmyPo out;
    for (const TPointD& p : u.Po)
      out.push_back(
          {static_cast<int>(std::floor(u.Left + p.x)), static_cast<int>(std::floor(u.Top + p.y))});
    return out;
  }

  static void Fill(TU& u, TBitmap& page) { u.DrawFill(page, PagePoints(u)); }
};

TEST_F(LitFillTest, HalfTransparentFillBlendsHalfWayWithThePage) {
  auto page = Page(40, 40, clWhite);
  auto u = Box(5, 5, 20, 20, RGB(100, 50, 0));
  u->light = 12;
  Fill(*u, *page);
  // F + (B - F) × 0.5, rounded down.
  EXPECT_EQ(page->Canvas->Pixels(15, 15), RGB(177, 152, 127));
  // The outline is the one-pixel pen, the page outside untouched.
  EXPECT_EQ(page->Canvas->Pixels(5, 15), clBlack);
  EXPECT_EQ(page->Canvas->Pixels(30, 30), clWhite);
}

TEST_F(LitFillTest, CentreDistanceLightFadesIntoThePage) {
  // Box 41 × 41: half 20, light_per 4 gives k = 5 weight per pixel.
  auto page = Page(60, 60, clWhite);
  auto u = Box(10, 10, 40, 40, clBlack);
  u->light = 21;
  u->light_per = 4;
  Fill(*u, *page);
  EXPECT_EQ(page->Canvas->Pixels(30, 30), clBlack);  // centre: full fill
  // d = 4: weight 80, 20 % of the page.
  EXPECT_EQ(GetRValue(page->Canvas->Pixels(34, 30)), 51);
  // d = 19: weight 5, 95 % of the page.
  EXPECT_EQ(GetRValue(page->Canvas->Pixels(30, 11)), 242);
}

TEST_F(LitFillTest, FocusOffsetMovesTheCentreToTheRightEdge) {
  auto page = Page(60, 60, clWhite);
  auto u = Box(10, 10, 40, 40, clBlack);
  u->light = 21;
  u->light_per = 4;
  u->light_x = 10;  // fx = floor(10 × 41 / 20) = 20: centre at x = 40 of the box
  Fill(*u, *page);
  EXPECT_EQ(GetRValue(page->Canvas->Pixels(49, 30)), 12);   // d = 1: weight 95
  EXPECT_EQ(GetRValue(page->Canvas->Pixels(30, 30)), 252);  // d = 20: weight 1
}

TEST_F(LitFillTest, EdgeRampsOfANarrowShapeMeetInTheMiddle) {
  // Ten pixels wide: 2 × 12 exceeds the run, each ramp shortened to 5.
  auto page = Page(40, 80, clWhite);
  auto u = Box(10, 10, 9, 59, clBlack);
  u->light = 31;
  u->light_border = 12;
  Fill(*u, *page);
  const int expected[] = {153, 102, 51, 0, 0, 51, 102, 153};
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(GetRValue(page->Canvas->Pixels(11 + i, 40)), expected[i]) << i;
  // The top ramp of the columns: row 1 of the box has weight floor(2/12 × 100).
  EXPECT_EQ(GetRValue(page->Canvas->Pixels(14, 11)), 214);
}

TEST_F(LitFillTest, BrighteningPatchDrawsNoFillNoShadowNoOutline) {
  auto page = Page(60, 60, RGB(100, 100, 100));
  auto u = Box(10, 10, 40, 40, clRed);
  u->light = 151;
  u->light_shadow = 1;
  u->PenWidth = 3;
  Fill(*u, *page);
  EXPECT_EQ(page->Canvas->Pixels(30, 30), RGB(150, 150, 150));  // centre: B + 50
  // Box edge at d = 20: k = 2.5, weight 50, B + 25; no outline drawn.
  EXPECT_EQ(page->Canvas->Pixels(10, 30), RGB(125, 125, 125));
  // No shadow beside the shape.
  EXPECT_EQ(page->Canvas->Pixels(52, 52), RGB(100, 100, 100));
}

TEST_F(LitFillTest, LightWithoutABlendRuleDrawsTheFillUnlit) {
  auto page = Page(40, 40, clWhite);
  auto u = Box(5, 5, 20, 20, RGB(10, 200, 30));
  u->light = 45;
  Fill(*u, *page);
  EXPECT_EQ(page->Canvas->Pixels(15, 15), RGB(10, 200, 30));
}

class TexturedFillTest : public LitFillTest, public ::testing::WithParamInterface<int> {};

TEST_P(TexturedFillTest, TextureShowsInTheFill) {
  // Pattern 1, variant 2: circles lightened by 30 on a 20-pixel grid, the
  // first at (10, 10) of the box.
  auto page = Page(60, 60, clWhite);
  auto u = Box(10, 10, 40, 40, clBlack);
  u->light = GetParam();
  u->light_texture = 1;
  u->light_textureH = 2;
  Fill(*u, *page);
  EXPECT_EQ(page->Canvas->Pixels(20, 20), RGB(38, 38, 38));
  EXPECT_EQ(page->Canvas->Pixels(30, 30), clBlack);  // between the marks
}

INSTANTIATE_TEST_SUITE_P(UnlitLights, TexturedFillTest, ::testing::Values(0, 45));

TEST_F(LitFillTest, TextureKeepsItsPlaceWhenTheShapeLeavesThePage) {
  // The whole page holds all of the shape, 100 pixels further right and down.
  auto whole = Page(300, 300, clWhite);
  auto part = Page(60, 60, clWhite);
  for (int shift : {100, 0}) {
    auto u = Box(-35 + shift, -47 + shift, 150, 150, RGB(0, 90, 0));
    u->light = 21;
    u->light_texture = 3;
    u->light_textureH = 1;
    u->light_texture_type = 1;
    Fill(*u, shift != 0 ? *whole : *part);
  }
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x)
      ASSERT_EQ(whole->Canvas->Pixels(x + 100, y + 100), part->Canvas->Pixels(x, y))
          << x << "," << y;
}

TEST_F(LitFillTest, VerticalFadeBrightensTheTopOfTheFill) {
  auto page = Page(40, 40, clWhite);
  auto u = Box(5, 5, 20, 19, RGB(0, 0, 0));
  u->light_landscape_bl = 1;
  u->light_landscape = 10;  // g(y) = (20 - y) / 20 × 127.5
  Fill(*u, *page);
  EXPECT_EQ(GetRValue(page->Canvas->Pixels(15, 6)), 121);  // row 1: 19/20 × 127.5
  EXPECT_EQ(GetRValue(page->Canvas->Pixels(15, 15)), 63);  // row 10: 10/20 × 127.5
}

TEST_F(LitFillTest, WireframeLeavesTheInsideAlone) {
  auto page = Page(40, 40, clWhite);
  auto u = Box(5, 5, 20, 20, clRed);
  u->light = 14;
  u->PenColor = clBlue;
  Fill(*u, *page);
  EXPECT_EQ(page->Canvas->Pixels(15, 15), clWhite);
  EXPECT_EQ(page->Canvas->Pixels(5, 15), clBlue);
}

TEST_F(LitFillTest, PlainFillMixesWithThePageUnderTheCentre) {
  auto page = Page(40, 40, RGB(200, 100, 0));
  auto u = Box(5, 5, 20, 20, RGB(0, 0, 200));
  u->color_merge = 1;
  Fill(*u, *page);
  EXPECT_EQ(page->Canvas->Pixels(15, 15), MixColors(RGB(200, 100, 0), RGB(0, 0, 200), 50));
}

struct ShadowCase {
  int direction;
  int x;  // a pixel of the shadow outside the shape
  int y;
};

class FillShadowTest : public LitFillTest, public ::testing::WithParamInterface<ShadowCase> {};

TEST_P(FillShadowTest, ShadowIsOffsetByThePenWidth) {
  const ShadowCase c = GetParam();
  auto page = Page(60, 60, clWhite);
  auto u = Box(20, 20, 20, 20, clRed);
  u->PenWidth = 3;
  u->light_shadow = c.direction;
  u->light_shadowH = 1;  // LightenColor(black, 30)
  Fill(*u, *page);
  EXPECT_EQ(page->Canvas->Pixels(c.x, c.y), RGB(38, 38, 38));
  EXPECT_EQ(page->Canvas->Pixels(30, 30), clRed);
}

INSTANTIATE_TEST_SUITE_P(Directions, FillShadowTest,
                         ::testing::Values(ShadowCase{1, 42, 42}, ShadowCase{2, 18, 42},
                                           ShadowCase{3, 18, 18}, ShadowCase{4, 42, 18},
                                           ShadowCase{9, 42, 18}));

TEST_F(LitFillTest, NoShadowWithoutAPen) {
  auto page = Page(60, 60, clWhite);
  auto u = Box(20, 20, 20, 20, clRed);
  u->PenWidth = 0;
  u->light_shadow = 1;
  Fill(*u, *page);
  EXPECT_EQ(page->Canvas->Pixels(42, 42), clWhite);
}

TEST_F(LitFillTest, EllipseOutlineIsKeptAndFilled) {
  auto page = Page(60, 60, clWhite);
  auto u = Box(10, 10, 30, 20, clRed);
  u->Shape = 2;
  u->DrawEllipse(*page);
  EXPECT_EQ(u->ellipse_cache, EllipsePolygon(10 + 15, 10 + 10, 15, 10));
  EXPECT_EQ(page->Canvas->Pixels(25, 20), clRed);
  EXPECT_EQ(page->Canvas->Pixels(11, 11), clWhite);  // corner of the box
}

// Noise paper (a stray or missing pixel shows) and the ellipse boxes tried
// on it: every box up to 48 x 48 and some long thin and large ones.
void PaintEllipseNoisePaper(TBitmap& noise) {
  std::mt19937 rng(17);
  noise.SetSize(110, 90);
  for (int y = 0; y < noise.Height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(noise.ScanLine(y));
    for (int x = 0; x < noise.Width(); ++x) row[x] = static_cast<std::uint32_t>(rng()) | 0xFF000000u;
  }
}

std::vector<std::pair<int, int>> EllipseTrialSizes() {
  std::vector<std::pair<int, int>> sizes;
  for (int w = 1; w <= 48; ++w)
    for (int h = 1; h <= 48; ++h) sizes.push_back({w, h});
  for (auto wh : {std::pair{200, 3}, {3, 170}, {97, 81}, {150, 150}, {1, 100}, {101, 2}})
    sizes.push_back(wh);
  return sizes;
}

// The outline filled and drawn by the canvas: a one-pixel solid copying pen.
void CanvasPolygon(TBitmap& b, const TmyPo& outline, TColor pen, TColor brush) {
  TCanvas& c = *b.Canvas;
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
  c.Pen->Width = 1;
  c.Pen->Color = pen;
  c.Brush->Style = bsSolid;
  c.Brush->Color = brush;
  c.Polygon(outline);
}

// Trial n's place: inside the page or cut by its left or bottom edge.
TPointD EllipseTrialPlace(int trial, int w, int h) {
  return {trial % 3 == 0 ? -w / 3.0 : 30 + trial % 7, trial % 5 == 0 ? 90 - h / 2.0 : 20 + trial % 11};
}

// Ellipses fill the rows strictly inside their outline themselves: the
// pixels are those of the same outline filled and drawn by the canvas's
// Polygon (the painter's fill), for every box up to 48 x 48, some long
// thin and large ones, inside the page and cut by its edges, over noise
// (a stray or missing pixel shows), with the outline pen of the same or
// another colour and with the brush-coloured pen of smoothed outlines.
TEST_F(LitFillTest, EllipsesFillTheSamePixelsAsThePolygonOfTheirOutline) {
  TBitmap noise;
  PaintEllipseNoisePaper(noise);
  int trial = 0;
  for (auto [w, h] : EllipseTrialSizes()) {
    ++trial;
    const auto [left, top] = EllipseTrialPlace(trial, w, h);
    auto u = Box(left, top, w, h, RGB(200, 40, 90));
    u->Shape = 2;
    u->PenWidth = 1;
    u->PenColor = trial % 2 == 0 ? RGB(10, 220, 30) : u->BrushColor;
    TBitmap got, want;
    got.Assign(noise);
    want.Assign(noise);
    u->DrawEllipse(got);
    const auto [cx, cy] = u->CentreInt();
    CanvasPolygon(want, EllipsePolygon(cx, cy, u->Width / 2, u->Height / 2), u->PenColor,
                  u->BrushColor);
    ASSERT_TRUE(got.Image() == want.Image()) << w << " x " << h << " at " << left << "," << top;
  }
}

// With smoothing, the brush-coloured pen leaves out the short edges, which
// the smoothed outline draws again with its own pen: the pixels are those
// of the whole outline drawn under it, for outline pens of 1, 2 and half a
// pixel (no smoothed outline) and a pen of the brush's own colour.
TEST_F(LitFillTest, SmoothedEllipsesMatchTheirWholeOutlineUnderTheSmoothedOne) {
  EdgeSmoothing = true;
  TBitmap noise;
  PaintEllipseNoisePaper(noise);
  int trial = 0;
  for (auto [w, h] : EllipseTrialSizes()) {
    ++trial;
    const auto [left, top] = EllipseTrialPlace(trial, w, h);
    auto u = Box(left, top, w, h, RGB(200, 40, 90));
    u->Shape = 2;
    const double pens[] = {1, 2, 0.5, 1};
    u->PenWidth = pens[trial % 4];
    u->PenColor = trial % 4 == 3 ? u->BrushColor : RGB(10, 220, 30);
    TBitmap got, want;
    got.Assign(noise);
    want.Assign(noise);
    u->DrawEllipse(got);
    const auto [cx, cy] = u->CentreInt();
    const TmyPo outline = EllipsePolygon(cx, cy, u->Width / 2, u->Height / 2);
    CanvasPolygon(want, outline, u->BrushColor, u->BrushColor);
    DrawSmoothClosedOutline(want, outline, std::min(FloorToInt(u->PenWidth), 1), u->PenColor);
    ASSERT_TRUE(got.Image() == want.Image())
        << w << " x " << h << " at " << left << "," << top << " pen " << u->PenWidth;
  }
}

// A shape placed far beyond the int range is held, whole, at the edge of
// the page square (found by fuzzing: the centre overflowed).
TEST_F(LitFillTest, FarEllipseIsHeldAtTheEdgeOfThePageSquare) {
  auto page = Page(60, 60, clWhite);
  auto u = Box(3e9, 10, 80, 20, clRed);
  u->Shape = 2;
  u->DrawEllipse(*page);
  EXPECT_EQ(u->Width, 80);
  ASSERT_FALSE(u->ellipse_cache.empty());
  for (const TPoint& p : u->ellipse_cache) {
    EXPECT_GE(p.x, kCoordinateLimitInt - 80);
    EXPECT_LE(p.x, kCoordinateLimitInt);
  }
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 60; ++x) EXPECT_EQ(page->Canvas->Pixels(x, y), clWhite);
}

TEST_F(LitFillTest, TurnedEllipseTurnsEveryPointAboutTheCentre) {
  auto page = Page(60, 60, clWhite);
  auto u = Box(10, 10, 30, 20, clRed);
  u->Shape = 2;
  u->angle = 90;
  u->DrawEllipse(*page);
  // Turned a quarter: now taller than wide.
  const TRect b = MyPoBounds(u->ellipse_cache);
  EXPECT_LT(b.right - b.left, b.bottom - b.top);
  EXPECT_EQ(page->Canvas->Pixels(25, 8), clRed);
}

// A shape much larger than the page is worked on only where it shows: the
// pixels match those of the same shape drawn onto a page that holds all of
// it, and a damaged outline does not allocate its whole box.
class ClippedLightTest : public LitFillTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClippedLightTest, ClippedFillMatchesTheWholeFill) {
  const int light = GetParam();
  auto whole = Page(300, 300, clWhite);
  auto part = Page(100, 100, clWhite);
  for (TBitmap* page : {whole.get(), part.get()}) {
    auto u = Box(40, 30, 150, 120, RGB(0, 60, 200));
    u->Po = {{0, 0}, {150, 10}, {130, 120}, {10, 100}};
    u->Normalize();
    u->light = light;
    u->light_per = 3;
    u->light_border = 12;
    Fill(*u, *page);
  }
  int differing = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (whole->Canvas->Pixels(x, y) != part->Canvas->Pixels(x, y)) ++differing;
  EXPECT_EQ(differing, 0) << "light " << light;
}

INSTANTIATE_TEST_SUITE_P(Lights, ClippedLightTest,
                         ::testing::Values(12, 21, 121, 22, 23, 25, 27, 29, 31, 33, 41, 43, 151,
                                           205));

TEST_F(LitFillTest, HugeOutlineDrawsOnlyThePage) {
  auto page = Page(50, 50, clWhite);
  auto u = Box(-100000000, -100000000, 400000000, 300000000, clBlack);
  u->light = 21;
  u->light_per = 2;
  Fill(*u, *page);
  // Far from the focus the fill has faded (k tiny, d huge): some weight lost.
  const TColor c = page->Canvas->Pixels(25, 25);
  EXPECT_NE(c, clWhite);
}

}  // namespace
}  // namespace hlxk
