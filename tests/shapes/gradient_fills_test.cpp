#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "shapes/colour_math.h"
#include "shapes/gradient_fills.h"

namespace hlxk {
namespace {

std::unique_ptr<TBitmap> Paper(int w, int h, TColor colour = clWhite) {
  auto b = std::make_unique<TBitmap>();
  b->Canvas->Brush->Color = colour;
  b->SetSize(w, h);
  return b;
}

TColor At(const TBitmap& b, int x, int y) { return b.Canvas->Pixels(x, y); }

TEST(GradientFills, MulDivRoundsHalvesAwayFromZero) {
  struct Case {
    int a, b, c, out;
  } cases[] = {{1, 1, 2, 1},       {-1, 1, 2, -1},      {3, 5, 0, -1},
               {128, 160, 255, 80}, {255, -160, 255, -160}, {7, 100, 256, 3}};
  for (const auto& c : cases) EXPECT_EQ(MulDivRound(c.a, c.b, c.c), c.out) << c.a << "*" << c.b << "/" << c.c;
}

TEST(NamedBackgrounds, NamesIgnoreCaseAndUnknownNamesFillPlain) {
  const TColor page = RGB(200, 100, 50);
  auto lower = Paper(60, 40);
  auto upper = Paper(60, 40);
  EXPECT_TRUE(PaintNamedBackground(*lower->Canvas, "bk1", page, 20, 60, 40));
  EXPECT_TRUE(PaintNamedBackground(*upper->Canvas, "BK1", page, 20, 60, 40));
  EXPECT_EQ(lower->Image(), upper->Image());
  for (const char* name : {"", "bk14", "bk0", "bkb9", "sky"}) {
    auto b = Paper(6, 4);
    EXPECT_FALSE(PaintNamedBackground(*b->Canvas, name, page, 20, 6, 4)) << name;
    EXPECT_EQ(At(*b, 0, 0), page) << name;
    EXPECT_EQ(At(*b, 5, 3), page) << name;
  }
  auto strips = Paper(100, 200);
  auto direct = Paper(100, 200);
  EXPECT_TRUE(PaintNamedBackground(*strips->Canvas, "BkB8", page, 20, 100, 200));
  PatternStripsDarkerDown(*direct->Canvas, page, 100, 200);
  EXPECT_EQ(strips->Image(), direct->Image());
}

TEST(NamedBackgrounds, Bk1RunsFromTwentyPercentToThePageColour) {
  auto b = Paper(256, 3);
  PaintNamedBackground(*b->Canvas, "bk1", RGB(200, 100, 50), 20, 256, 3);
  EXPECT_EQ(At(*b, 0, 1), RGB(40, 20, 10));
  EXPECT_EQ(At(*b, 128, 1), RGB(120, 60, 30));  // band 128: muldiv(128, 160, 255) = 80 …
  EXPECT_EQ(At(*b, 255, 1), RGB(200, 100, 50));
}

TEST(GradientFills, EveryColumnOfANarrowStyle0IsPainted) {
  auto b = Paper(100, 2);
  GradientFillRect(*b->Canvas, 0, RGB(0, 0, 0), RGB(0, 0, 255), {0, 0, 100, 2});
  int previous = -1;
  for (int x = 0; x < 100; ++x) {
    const TColor c = At(*b, x, 0);
    EXPECT_EQ(c & 0x00FFFF, 0) << x;  // no white column left
    EXPECT_GE(GetBValue(c), previous) << x;
    previous = GetBValue(c);
  }
  // Band 255 starts at muldiv(255, 100, 256) = 100: band 254 is the last seen.
  EXPECT_EQ(At(*b, 99, 0), RGB(0, 0, 254));
}

TEST(GradientFills, Style4MeetsInTheMiddleRow) {
  auto b = Paper(3, 11);
  GradientFillRect(*b->Canvas, 4, RGB(0, 0, 0), RGB(250, 250, 250), {0, 0, 3, 11});
  // N = 5 bands: band i is grey 50 i, on rows i and 10 - i.
  for (int y = 0; y < 11; ++y) {
    const int band = y <= 5 ? y : 10 - y;
    EXPECT_EQ(At(*b, 1, y), RGB(50 * band, 50 * band, 50 * band)) << y;
  }
}

TEST(GradientFills, EveryStyleRunsFromItsStartToItsEnd) {
  // Probe pixels two in from where each style starts and ends.
  struct Case {
    int style;
    int sx, sy;  // near the start colour
    int ex, ey;  // near the end colour
  } cases[] = {
      {0, 1, 30, 98, 30}, {1, 30, 1, 30, 98},  {2, 1, 1, 50, 50},   {3, 1, 1, 50, 50},
      {4, 30, 1, 30, 50}, {5, 1, 30, 50, 30},  {6, 2, 2, 97, 97},   {7, 97, 2, 2, 97},
      {8, 97, 97, 2, 2},  {9, 2, 97, 97, 2},   {11, 50, 0, 99, 98},
  };
  for (const auto& c : cases) {
    auto b = Paper(100, 100);
    GradientFillRect(*b->Canvas, c.style, RGB(0, 0, 0), RGB(255, 255, 255), {0, 0, 100, 100});
    EXPECT_LE(GetRValue(At(*b, c.sx, c.sy)), 16) << "style " << c.style;
    EXPECT_GE(GetRValue(At(*b, c.ex, c.ey)), 239) << "style " << c.style;
  }
}

TEST(GradientFills, DiagonalStylesReachTheFarEdges) {
  // Their border paths run along the last row and column, which a fill of
  // the bands alone would leave out.
  for (int style = 6; style <= 9; ++style) {
    auto b = Paper(50, 30);
    GradientFillRect(*b->Canvas, style, RGB(0, 0, 0), RGB(0, 0, 255), {0, 0, 50, 30});
    int unpainted = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 50; ++x)
        if (At(*b, x, y) == clWhite) ++unpainted;
    EXPECT_EQ(unpainted, 0) << "style " << style;
  }
}

TEST(GradientFills, PinwheelAndFoldLeaveNoGapsInside) {
  for (int style : {10, 12}) {
    auto b = Paper(64, 48, RGB(1, 2, 3));
    GradientFillRect(*b->Canvas, style, RGB(0, 0, 0), RGB(0, 0, 255), {0, 0, 64, 48});
    int unpainted = 0;
    for (int y = 1; y < 47; ++y)
      for (int x = 1; x < 63; ++x)
        if (At(*b, x, y) == clWhite) ++unpainted;
    EXPECT_EQ(unpainted, 0) << "style " << style;
  }
}

TEST(GradientFills, UnknownStyleCopiesTheBlankPictureAndSizesAreClipped) {
  auto b = Paper(10, 10, clRed);
  GradientFillRect(*b->Canvas, 13, clBlack, clBlue, {0, 0, 5, 5});
  EXPECT_EQ(At(*b, 4, 4), clWhite);
  EXPECT_EQ(At(*b, 5, 5), clRed);
  // A huge gradient is drawn only where it lands on the 10 x 10 canvas:
  // all of it lies in the first band of 100000 / 256 pixels.
  auto big = Paper(10, 10, clRed);
  GradientFillRect(*big->Canvas, 0, RGB(7, 8, 9), clWhite, {0, 0, 100000, 2000000000});
  EXPECT_EQ(At(*big, 9, 9), RGB(7, 8, 9));
  auto none = Paper(4, 4, clRed);
  GradientFillRect(*none->Canvas, 0, clBlack, clBlack, {0, 0, 0, 4});
  GradientFillRect(*none->Canvas, 0, clBlack, clBlack, {0, 0, -5, -5});
  EXPECT_EQ(At(*none, 0, 0), clRed);
}

TEST(PatternFills, StepColoursFollowTheirFigures) {
  const TColor page = RGB(100, 120, 140);
  struct Case {
    void (*fill)(TCanvas&, TColor, int, int);
    int x, y;
    TColor expected;
  } cases[] = {
      // 40 x 40: rings of radius 20 … 2 (19 steps), the centre lightest.
      {PatternRings, 20, 20, LightenColor(page, 19)},
      {PatternRings, 0, 0, page},
      // Bands round the middle row: half-heights 20 … 1.
      {PatternBandsLighterMiddle, 5, 0, LightenColor(page, 1)},
      {PatternBandsLighterMiddle, 5, 20, LightenColor(page, 20)},
      {PatternBandsDarkerMiddle, 5, 19, DarkenColor(page, 20)},
      // Bands of 20 rows moving up from the bottom / down from the top.
      {PatternBandsLighterUp, 5, 39, LightenColor(page, 1)},
      {PatternBandsLighterUp, 5, 0, LightenColor(page, 40)},
      {PatternBandsLighterDown, 5, 0, LightenColor(page, 1)},
      {PatternBandsLighterDown, 5, 39, LightenColor(page, 40)},
      {PatternBandsDarkerUp, 5, 0, DarkenColor(page, 40)},
      // Strips of max(1, 40 div 100) = 1 row.
      {PatternStripsDarkerDown, 5, 0, DarkenColor(page, 1)},
      {PatternStripsDarkerDown, 5, 39, DarkenColor(page, 40)},
  };
  for (const auto& c : cases) {
    auto b = Paper(40, 40);
    c.fill(*b->Canvas, page, 40, 40);
    EXPECT_EQ(At(*b, c.x, c.y), c.expected) << c.x << "," << c.y;
  }
}

TEST(PatternFills, RaysBurstFromTheCentreAndTinyAreasOnlyFill) {
  const TColor page = RGB(100, 120, 140);
  auto rays = Paper(40, 40);
  PatternRays(*rays->Canvas, page, 40, 40);
  EXPECT_EQ(At(*rays, 20, 20), LightenColor(page, 19));
  EXPECT_EQ(At(*rays, 39, 20), LightenColor(page, 1));  // the first ray's last pixel
  EXPECT_EQ(At(*rays, 39, 0), page);                     // beyond the first radius
  for (auto fill : {PatternBandsLighterMiddle, PatternBandsLighterUp, PatternStripsDarkerDown,
                    PatternRings}) {
    auto b = Paper(3, 40);  // w div 2 = 1: no steps
    fill(*b->Canvas, page, 3, 40);
    EXPECT_EQ(At(*b, 1, 20), page);
  }
}

}  // namespace
}  // namespace hlxk
