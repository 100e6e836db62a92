// Line light fills: colour bands on both sides of a line, bounded by the
// page, and the one-sided bands of kinds 381-384 bounded by their box.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

std::unique_ptr<TBitmap> WhitePage(int w, int h) {
  auto bmp = std::make_unique<TBitmap>(w, h);
  bmp->Canvas->Brush->Color = clWhite;
  bmp->Canvas->FillRect({0, 0, w, h});
  return bmp;
}

// A horizontal line across a 200 × 100 page at y = 50 (Height 1): above,
// D = 51, band i moved by floor(0.51 i); below, D = 49.
std::unique_ptr<TU> Horizon(int light_type, int light_per) {
  auto u = std::make_unique<TU>();
  u->Shape = 81;
  u->Po = {{0, 0}, {100, 0}, {200, 0}};
  u->Left = 0;
  u->Top = 50;
  u->Normalize();
  u->light_type = light_type;
  u->light_per = light_per;
  u->PenColor = RGB(0, 0, 200);
  u->BrushColor = RGB(0, 160, 0);
  return u;
}

TEST(LineBandsTest, SkyFadesFromWhiteAtTheLineToThePenAtTheTop) {
  auto page = WhitePage(200, 100);
  auto u = Horizon(1, 200);
  ASSERT_EQ(u->Height, 1);
  u->DrawLineBands(*page);
  // Row 49 is last covered by band 3 (moved by 1), row 25 by band 50; band
  // 99 would lie on the top edge, so the bands stop there and row 0 is
  // band 98.
  EXPECT_EQ(page->Canvas->Pixels(100, 49), LightenColor(RGB(0, 0, 200), 200 - 6));
  EXPECT_EQ(page->Canvas->Pixels(100, 25), LightenColor(RGB(0, 0, 200), 200 - 100));
  EXPECT_EQ(page->Canvas->Pixels(100, 0), LightenColor(RGB(0, 0, 200), 4));
  // Ground (D = 49): row 51 by band 4 (moved by 1), the bottom row by band
  // 99; the line's own row by band 2, the last one not moved.
  EXPECT_EQ(page->Canvas->Pixels(100, 51), LightenColor(RGB(0, 160, 0), 200 - 8));
  EXPECT_EQ(page->Canvas->Pixels(100, 99), LightenColor(RGB(0, 160, 0), 2));
  EXPECT_EQ(page->Canvas->Pixels(100, 50), LightenColor(RGB(0, 160, 0), 196));
}

TEST(LineBandsTest, ReversedGradientStartsWithTheBaseColour) {
  auto page = WhitePage(200, 100);
  auto u = Horizon(11, 200);
  u->DrawLineBands(*page);
  EXPECT_EQ(page->Canvas->Pixels(100, 49), LightenColor(RGB(0, 0, 200), 6));
  EXPECT_EQ(page->Canvas->Pixels(100, 0), LightenColor(RGB(0, 0, 200), 196));
}

TEST(LineBandsTest, LowPercentDarkensEveryBand) {
  auto page = WhitePage(200, 100);
  auto u = Horizon(1, 100);
  u->PenColor = clBlack;
  u->DrawLineBands(*page);
  EXPECT_EQ(page->Canvas->Pixels(100, 0), DarkenColor(LightenColor(clBlack, 4), 100));
  EXPECT_EQ(page->Canvas->Pixels(100, 99), DarkenColor(LightenColor(RGB(0, 160, 0), 2), 100));
  EXPECT_EQ(page->Canvas->Pixels(100, 49), DarkenColor(LightenColor(clBlack, 194), 100));
}

TEST(LineBandsTest, HighPercentLightensEveryBandAgain) {
  auto page = WhitePage(200, 100);
  auto u = Horizon(1, 260);
  u->DrawLineBands(*page);
  EXPECT_EQ(page->Canvas->Pixels(100, 0), LightenColor(LightenColor(RGB(0, 0, 200), 4), 60));
}

TEST(LineBandsTest, SideBandsLightenByTheirShareOfThePercent) {
  // A vertical line at x = 100 of a 200 × 100 page; light_type 12: band i is
  // lightened by floor(light_per / 100 × i).
  auto page = WhitePage(200, 100);
  TU u;
  u.Shape = 81;
  u.Po = {{0, 0}, {0, 100}};
  u.Left = 100;
  u.Top = 0;
  u.Normalize();
  u.light_type = 12;
  u.light_per = 100;
  u.PenColor = RGB(200, 0, 0);
  u.BrushColor = RGB(0, 0, 200);
  u.DrawLineBands(*page);
  // Left: D = 101, band 99 (moved by 99) still reaches column 1.
  EXPECT_EQ(page->Canvas->Pixels(0, 50), LightenColor(RGB(200, 0, 0), 99));
  // Right: D = 99; column 199 is covered by band 99 (moved by 98).
  EXPECT_EQ(page->Canvas->Pixels(199, 50), LightenColor(RGB(0, 0, 200), 99));
  // type 2: light_per minus the share.
  auto page2 = WhitePage(200, 100);
  u.light_type = 2;
  u.DrawLineBands(*page2);
  EXPECT_EQ(page2->Canvas->Pixels(0, 50), LightenColor(RGB(200, 0, 0), 1));
}

TEST(LineBandsTest, OtherLightTypesDrawNothing) {
  auto page = WhitePage(200, 100);
  auto u = Horizon(3, 200);
  u->DrawLineBands(*page);
  EXPECT_EQ(page->Canvas->Pixels(100, 10), clWhite);
  u->Shape = 381;
  u->light_type = 2;
  u->DrawLineBands(*page);
  EXPECT_EQ(page->Canvas->Pixels(100, 10), clWhite);
}

// Kind 381: a curve with the four vertices that close it along its box.
std::unique_ptr<TU> UpperArea(double curve_y) {
  auto u = std::make_unique<TU>();
  u->Shape = 381;
  u->Po = {{0, curve_y}, {100, curve_y}, {100, curve_y}, {100, 0}, {0, 0}, {0, curve_y}};
  u->Left = 50;
  u->Top = 20;
  u->Normalize();
  u->light_type = 1;
  u->light_per = 200;
  u->PenColor = clRed;
  return u;
}

TEST(LineBandsTest, OneSidedBandsStayInTheirBox) {
  auto page = WhitePage(200, 100);
  auto u = UpperArea(40);
  u->DrawLineBands(*page);
  // D = Height = 40: the box top (row 20) is band 99, the page above it untouched.
  EXPECT_EQ(page->Canvas->Pixels(100, 20), LightenColor(clRed, 2));
  EXPECT_EQ(page->Canvas->Pixels(100, 19), clWhite);
  EXPECT_EQ(page->Canvas->Pixels(100, 70), clWhite);  // below the curve
}

TEST(LineBandsTest, CurveAtTheEdgeStopsTheBandsAtOnce) {
  auto page = WhitePage(200, 100);
  auto u = UpperArea(40);
  u->Po = {{0, 0}, {100, 0}, {100, 0}, {100, 0}, {0, 0}, {0, 0}};
  u->Normalize();
  u->DrawLineBands(*page);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) ASSERT_EQ(page->Canvas->Pixels(x, y), clWhite) << x << "," << y;
}

}  // namespace
}  // namespace hlxk
