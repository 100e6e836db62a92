// Light maps and blends of the light renderer, and the clipping of its work
// boxes.
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "shapes/light_rendering.h"

namespace hlxk {
namespace {

struct BlendCase {
  int light;
  int fill;
  int background;
  int weight;
  int expected;
};

class LitBlendTest : public ::testing::TestWithParam<BlendCase> {};

// One grey cell of fill over one grey cell of page, each channel alike.
TEST_P(LitBlendTest, ChannelFollowsTheBlendOfItsLight) {
  const BlendCase c = GetParam();
  TBitmap fill(1, 1), background(1, 1), out(1, 1);
  fill.Canvas->SetPixel(0, 0, RGB(c.fill, c.fill, c.fill));
  background.Canvas->SetPixel(0, 0, RGB(c.background, c.background, c.background));
  TLightMap map(1, 1);
  map.At(0, 0) = c.weight;
  BlendLitFill(out, &fill, background, map, c.light);
  EXPECT_EQ(out.Canvas->Pixels(0, 0), RGB(c.expected, c.expected, c.expected))
      << "light " << c.light << " F " << c.fill << " B " << c.background << " a " << c.weight;
}

INSTANTIATE_TEST_SUITE_P(Blends, LitBlendTest,
                         ::testing::Values(
                             // Plain transparency, no map.
                             BlendCase{11, 0, 255, 100, 63}, BlendCase{12, 0, 255, 100, 127},
                             BlendCase{13, 0, 255, 100, 191}, BlendCase{19, 0, 255, 100, 191},
                             BlendCase{12, 255, 0, 100, 127},  // rounded down, also going darker
                             // Fades into the page.
                             BlendCase{21, 0, 255, 80, 51}, BlendCase{31, 200, 100, 50, 150},
                             BlendCase{43, 0, 255, 1, 252},
                             // Glows white.
                             BlendCase{121, 100, 0, 50, 177}, BlendCase{143, 255, 0, 1, 255},
                             // Darkens at most by half.
                             BlendCase{22, 200, 0, 1, 101}, BlendCase{44, 200, 0, 100, 200},
                             // Bright and dark edges.
                             BlendCase{32, 200, 0, 50, 255}, BlendCase{32, 100, 0, 50, 150},
                             BlendCase{35, 100, 0, 25, 25},
                             // 200 opaque, 220 invisible, above 220 overshoots.
                             BlendCase{200, 10, 200, 100, 10}, BlendCase{210, 10, 200, 100, 105},
                             BlendCase{220, 10, 200, 100, 200}, BlendCase{250, 10, 200, 100, 255},
                             BlendCase{250, 200, 10, 100, 0},
                             // The page brightened or darkened, the fill unused.
                             BlendCase{151, 0, 100, 100, 150}, BlendCase{151, 0, 100, 49, 124},
                             BlendCase{152, 0, 100, 49, 75}, BlendCase{152, 0, 10, 100, 0},
                             // No rule: the fill.
                             BlendCase{0, 42, 200, 100, 42}, BlendCase{45, 42, 200, 3, 42},
                             BlendCase{251, 42, 200, 100, 42}));

TEST(LightMapTest, MaskGivesFullWeightWherePaintedWhite) {
  TBitmap mask(4, 3);
  mask.Canvas->Brush->Color = clBlack;
  mask.Canvas->FillRect({0, 0, 4, 3});
  mask.Canvas->SetPixel(1, 2, RGB(0, 0, 9));  // blue byte set
  mask.Canvas->SetPixel(2, 0, RGB(9, 9, 0));  // only red and green
  TLightMap map;
  ASSERT_TRUE(LightMapFromMask(mask, map));
  EXPECT_EQ(map.At(1, 2), 100);
  EXPECT_EQ(map.At(2, 0), 0);
  EXPECT_EQ(map.At(0, 0), 0);
  TBitmap empty;
  EXPECT_FALSE(LightMapFromMask(empty, map));
  EXPECT_TRUE(map.Empty());
}

TLightMap FullMap(int w, int h, int x0, int y0, int x1, int y1) {
  TLightMap map(w, h);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) map.At(x, y) = 100;
  return map;
}

TEST(EdgeMapTest, RampsRunInFromTheCellBeforeEachRun) {
  // Inside cells x 2..13 of a 16-cell row, one row high, ramp 3.
  TLightMap map = FullMap(16, 1, 2, 0, 13, 0);
  ApplyEdgeMap(map, 3);
  // Column pass: every column is one cell at the scan start (ramp of one
  // cell: 100). Row pass: k = 1 (zero, left alone), ramp in 33, 66, 100
  // on cells 1-3; ramp out 100, 66, 33 on cells 11-13.
  const int expected[16] = {0, 0, 66, 100, 100, 100, 100, 100, 100, 100, 100, 100, 66, 33, 0, 0};
  for (int x = 0; x < 16; ++x) EXPECT_EQ(map.At(x, 0), expected[x]) << x;
}

TEST(EdgeMapTest, ColumnPassPaintsTheCellAboveARun) {
  TLightMap map = FullMap(1, 10, 0, 4, 0, 9);
  ApplyEdgeMap(map, 2);
  // Cell 3 (before the run) joins; the run ends at the bottom.
  EXPECT_EQ(map.At(0, 3), 50);
  EXPECT_EQ(map.At(0, 4), 100);
  EXPECT_EQ(map.At(0, 8), 100);
  EXPECT_EQ(map.At(0, 9), 50);
  EXPECT_EQ(map.At(0, 2), 0);
}

TEST(EdgeMapTest, WideRampsKeepEveryInsideCellPainted) {
  TLightMap map = FullMap(3, 300, 0, 0, 2, 299);
  ApplyEdgeMap(map, 150);  // weights of 1/150 would round to 0
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 3; ++x) ASSERT_GE(map.At(x, y), 1) << x << "," << y;
}

TEST(DistanceMapTest, DiagonalsMeasureFromTheirLine) {
  // A 21 × 21 box, half 10, light_per 2: k = 5.
  TLightMap map = FullMap(21, 21, 0, 0, 20, 20);
  const TLightBox box = MakeLightBox(0, 0, 21, 21, 100, 100, 0);
  TmyPo outline = {{0, 0}, {20, 0}, {20, 20}, {0, 20}};
  ApplyDistanceMap(map, box, {41, 2, 0, 0}, outline);
  EXPECT_EQ(map.At(10, 10), 100);  // on the diagonal
  EXPECT_EQ(map.At(10, 14), 80);   // 4 below it: yd = floor(10 × 21 / 21)
  EXPECT_EQ(map.At(0, 20), 1);     // far corner, at least 1
  TLightMap anti = FullMap(21, 21, 0, 0, 20, 20);
  ApplyDistanceMap(anti, box, {43, 2, 0, 0}, outline);
  EXPECT_EQ(anti.At(20, 1), 100);  // yd = floor(1 × 21 / 21) = 1
  EXPECT_EQ(anti.At(0, 0), 1);
}

TEST(DistanceMapTest, NoStrengthNoChange) {
  TLightMap map = FullMap(5, 5, 0, 0, 4, 4);
  const TLightBox box = MakeLightBox(0, 0, 5, 5, 10, 10, 0);
  ApplyDistanceMap(map, box, {21, 0, 0, 0}, TmyPo{});
  EXPECT_EQ(map.At(0, 0), 100);
  TLightMap one(1, 1);
  one.At(0, 0) = 100;
  ApplyDistanceMap(one, MakeLightBox(0, 0, 1, 1, 10, 10, 0), {21, 5, 0, 0}, TmyPo{});
  EXPECT_EQ(one.At(0, 0), 100);  // half = 0
}

TEST(LightBoxTest, WorkPartIsTheVisiblePartPlusTheMargin) {
  const TLightBox b = MakeLightBox(-1000000, 50, 3000000, 20, 200, 100, 10);
  EXPECT_EQ(b.work_left, -10);
  EXPECT_EQ(b.work_width, 220);
  EXPECT_EQ(b.work_top, 50);
  EXPECT_EQ(b.work_height, 20);
  EXPECT_EQ(b.OffsetX(), 999990);
  EXPECT_TRUE(b.ClippedLeft());
  EXPECT_TRUE(b.ClippedRight());
  EXPECT_FALSE(b.ClippedTop());
  EXPECT_TRUE(MakeLightBox(500, 500, 10, 10, 200, 100, 0).Empty());
  // Damaged sizes are limited, never negative work parts.
  const std::int64_t far = std::int64_t{1} << 40;
  const TLightBox huge = MakeLightBox(-far, -far, 2 * far, 2 * far, 64, 64, 0);
  EXPECT_EQ(huge.work_width, 64);
  EXPECT_EQ(huge.work_height, 64);
}

TEST(LightBoxTest, RowLightsWidenWithinTheBudgetOnly) {
  const TLightBox cut = MakeLightBox(-500, 0, 1000, 50, 100, 100, 0);
  const TLightBox wide = WidenLightBox(cut, true, false, 100, 100);
  EXPECT_EQ(wide.work_left, -500);
  EXPECT_EQ(wide.work_width, 1000);
  const TLightBox far = MakeLightBox(-500000000, 0, 1000000000, 50, 100, 100, 0);
  EXPECT_EQ(WidenLightBox(far, true, false, 100, 100).work_width, 100);
}

TEST(DrawRangeTest, FarPolygonsAreCutNotSquashed) {
  // A band 10 pixels high from x = -1e9 to 1e9: cut, it still covers
  // the same rows; clamping the points instead would keep it too, but a
  // slanted edge must keep its slope inside the range.
  const std::vector<TPoint64> slanted = {
      {-1000000000, 0}, {1000000000, 0}, {1000000000, 2000000000}};
  const TmyPo cut = ClipPolygonToDrawRange(slanted);
  ASSERT_GE(cut.size(), 3u);
  // The edge y = x + 1e9 crosses x = 0 at y = 1e9, outside; the point
  // (2^24, 2^24 + ...) region: every point lies within the range.
  for (const TPoint& p : cut) {
    EXPECT_LE(std::abs(p.x), 1 << 24);
    EXPECT_LE(std::abs(p.y), 1 << 24);
  }
  const std::vector<TPoint64> small = {{1, 2}, {3, 4}, {5, 0}};
  EXPECT_EQ(ClipPolygonToDrawRange(small, 10, 20), (TmyPo{{11, 22}, {13, 24}, {15, 20}}));
}

}  // namespace
}  // namespace hlxk
