/*
 * Runs each pixel effect on a small bitmap whose results can be worked out by hand, then compares
 * single pixels with the expected colour. Paper builds a bitmap of one colour, the effect changes
 * it in place, and At reads the result. Most inputs are greys, so one number stands for all three
 * channels. Round spots and strokes share one rule: the effect fades linearly from the centre or
 * line to nothing at the radius. Extreme coordinates, zero sizes and empty bitmaps are tried as
 * well, since box arithmetic and divisions are most delicate there.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "shapes/pixel_effects.h"

namespace hlxk {
namespace {

TColor Grey(int v) { return RGB(v, v, v); }

// The brush colour is set before SetSize because nothing fills the bitmap afterwards: the tests
// rely on the resize painting the new pixels in the brush's colour.
std::unique_ptr<TBitmap> Paper(int w, int h, TColor colour) {
  auto b = std::make_unique<TBitmap>();
  b->Canvas->Brush->Color = colour;
  b->SetSize(w, h);
  return b;
}

TColor At(const TBitmap& b, int x, int y) { return b.Canvas->Pixels(x, y); }

// --- Spots -------------------------------------------------------------------------

struct SpotCase {
  int x, y;
  int expected;  // grey level after the effect
};

// The distance d is rounded up to a whole number first, and the gain is then ceil((r - d) / r *
// strength). For (16, 16), d = 2 gives 8 / 10 * 100 = 80, so 50 becomes 130.
TEST(PixelSpots, GlowAddsCeilOfFadingStrength) {
  auto b = Paper(30, 30, Grey(50));
  GlowAround(*b, 15, 15, 10, 100);
  const SpotCase cases[] = {
      {15, 15, 150},  // centre: k = 100
      {20, 15, 100},  // d = 5: k = 50
      {18, 19, 100},  // dx 3, dy 4: d = 5
      {16, 16, 130},  // d = ceil(sqrt 2) = 2: k = 80
      {15, 5, 50},    // d = r: k = 0
      {25, 15, 50},   // cx + r lies outside the walked square
      {5, 5, 50},     // corner of the square, d > r
  };
  for (const auto& c : cases) EXPECT_EQ(At(*b, c.x, c.y), Grey(c.expected)) << c.x << "," << c.y;
}

TEST(PixelSpots, GlowStopsAt255AndZeroRadiusDoesNothing) {
  auto b = Paper(5, 5, Grey(200));
  // The centre would reach 200 + 100 = 300, which no longer fits a channel, so the sum has to stop
  // at 255 instead of wrapping round.
  GlowAround(*b, 2, 2, 3, 100);
  EXPECT_EQ(At(*b, 2, 2), Grey(255));
  auto c = Paper(5, 5, Grey(200));
  // The fade is a share of the radius, so a radius of 0 leaves no share to compute and the bitmap
  // must come back unchanged.
  GlowAround(*c, 2, 2, 0, 100);
  EXPECT_EQ(At(*c, 2, 2), Grey(200));
}

// White and the dark grey 10 stay as they are; the grey 10 is not even raised to the floor of 20.
// With r = 1000, a pixel at d = 2 loses ceil(0.998 * 100) = 100, so rounding up restores the full
// strength.
TEST(PixelSpots, ShadeKeepsExtremeGreysAndFloorsAt20) {
  auto b = Paper(4, 1, clWhite);
  b->Canvas->SetPixel(1, 0, Grey(10));
  b->Canvas->SetPixel(2, 0, RGB(240, 240, 239));
  b->Canvas->SetPixel(3, 0, RGB(30, 60, 90));
  // A radius large enough to give every pixel nearly the full strength.
  ShadeAround(*b, 2, 0, 1000, 100);
  EXPECT_EQ(At(*b, 0, 0), clWhite);
  EXPECT_EQ(At(*b, 1, 0), Grey(10));
  // One channel differs by a single level, so this is no pure grey and loses the whole 100.
  EXPECT_EQ(At(*b, 2, 0), RGB(140, 140, 139));
  // 30, 60 and 90 would all fall below zero, so each channel stops at 20 by itself and the hue is
  // lost.
  EXPECT_EQ(At(*b, 3, 0), RGB(20, 20, 20));
}

// The bitmap starts black, so each result is simply the tint colour times the weight (r - d) / r.
// At (13, 10), d = 3 gives 0.7, and 200, 100, 50 become 140, 70, 35.
TEST(PixelSpots, TintMovesTowardsColourByFadingWeight) {
  auto b = Paper(21, 21, clBlack);
  TintAround(*b, 10, 10, 10, RGB(200, 100, 50));
  EXPECT_EQ(At(*b, 10, 10), RGB(200, 100, 50));  // w = 1
  EXPECT_EQ(At(*b, 15, 10), RGB(100, 50, 25));   // w = 1/2
  EXPECT_EQ(At(*b, 13, 10), RGB(140, 70, 35));   // w = 7/10
  EXPECT_EQ(At(*b, 0, 10), clBlack);             // d = r
}

TEST(PixelSpots, HugeRadiusStaysInsideTheBitmap) {
  auto b = Paper(6, 4, Grey(10));
  // The centre lies outside the bitmap and 100 + INT_MAX does not fit an int, so the square around
  // the centre has to be clipped without overflowing. Every pixel still gets ceil(just under 50) =
  // 50.
  GlowAround(*b, -3, 100, INT_MAX, 50);
  ShadeAround(*b, INT_MIN, INT_MAX, INT_MAX, 50);
  TintAround(*b, INT_MAX, INT_MIN, INT_MAX, clWhite);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x) EXPECT_NE(At(*b, x, y), clInvalid);
  EXPECT_EQ(At(*b, 0, 0), Grey(60));  // glow of nearly 50; shade and tint too far to count
}

// --- Strokes -------------------------------------------------------------------------

// One segment as a point list of two.
std::vector<TPoint> Seg(int x1, int y1, int x2, int y2) { return {{x1, y1}, {x2, y2}}; }

// The distance is measured to the endless line through both points, while the box around the
// segment, widened by r, limits which pixels are touched. The box runs from -3 up to but not
// including 13, which is why (12, 12) gets the full 90 and (13, 13) nothing.
TEST(PixelStrokes, SlopedSegmentMeasuresToTheFootOnTheLine) {
  auto b = Paper(20, 20, Grey(100));
  GlowAlongSegments(*b, Seg(0, 0, 10, 10), 3, 90);
  const SpotCase cases[] = {
      {5, 5, 190},    // on the line
      {6, 4, 130},    // foot (5, 5), d = 2: k = 30
      {7, 3, 100},    // d = 3 = r
      {12, 12, 190},  // past the end but inside the box: still on the line
      {13, 13, 100},  // outside the box
  };
  for (const auto& c : cases) EXPECT_EQ(At(*b, c.x, c.y), Grey(c.expected)) << c.x << "," << c.y;
}

TEST(PixelStrokes, ShallowSegmentReachesThePixelsBesideIt) {
  // Segment (0, 0)-(100, 1): the pixel (50, 3) lies about 2.5 pixels from
  // it; its foot is taken as (51, 1), d = 3, k = ceil(2/5 * 100) = 40.
  auto b = Paper(101, 8, Grey(100));
  GlowAlongSegments(*b, Seg(0, 0, 100, 1), 5, 100);
  EXPECT_EQ(At(*b, 50, 3), Grey(140));
  // The exact foot is about (49.995, 0.49995). Rounding both coordinates up gives (50, 1), so a
  // pixel only half a pixel from the line counts as one away and gains 4 / 5 * 100 = 80.
  EXPECT_EQ(At(*b, 50, 0), Grey(180));  // foot (50, 1), d = 1: k = 80
}

TEST(PixelStrokes, AxisSegmentsMeasureToTheClippedBoxMiddle) {
  // Vertical at x = 3, radius 6: the box x -3 .. 9 is clipped to 0 .. 9, so
  // its middle column is 4, not 3.
  auto v = Paper(20, 20, Grey(100));
  GlowAlongSegments(*v, Seg(3, 5, 3, 15), 6, 60);
  EXPECT_EQ(At(*v, 4, 10), Grey(160));
  EXPECT_EQ(At(*v, 3, 10), Grey(150));  // d = 1: k = 50
  EXPECT_EQ(At(*v, 0, 10), Grey(120));  // d = 4: k = 20
  EXPECT_EQ(At(*v, 4, 20 - 1), Grey(160));  // the box reaches y 15 + 6, clipped
  // Column 9 is 5 from the middle and would still gain 10, but the box's right side, 3 + 6 = 9, is
  // itself excluded.
  EXPECT_EQ(At(*v, 9, 10), Grey(100));  // outside the box
  // Horizontal, unclipped: middle row 10.
  auto h = Paper(20, 20, Grey(100));
  // The box covers rows 6 to 13 with its middle at row 10. Row 8 is 2 away and loses half of 100.
  ShadeAlongSegments(*h, Seg(5, 10, 15, 10), 4, 100);
  EXPECT_EQ(At(*h, 10, 10), Grey(0));  // the stroke shade has no floor
  EXPECT_EQ(At(*h, 10, 8), Grey(50));
  EXPECT_EQ(At(*h, 10, 14), Grey(100));
}

TEST(PixelStrokes, PointsPairUpAndAnOddPointIsIgnored) {
  const std::vector<TPoint> three = {{2, 2}, {12, 8}, {18, 18}};
  auto a = Paper(20, 20, Grey(80));
  auto b = Paper(20, 20, Grey(80));
  GlowAlongSegments(*a, three, 4, 60);
  GlowAlongSegments(*b, Seg(2, 2, 12, 8), 4, 60);
  // Comparing whole images shows that the third point adds nothing. If points were chained instead
  // of paired, a second stroke from (12, 8) to (18, 18) would appear in one image only.
  EXPECT_EQ(a->Image(), b->Image());
  auto one = Paper(20, 20, Grey(80));
  TintAlongSegments(*one, std::vector<TPoint>{{5, 5}}, 4, 0, clRed);
  EXPECT_EQ(At(*one, 5, 5), Grey(80));
}

TEST(PixelStrokes, TintAlongSegmentsIgnoresStrength) {
  auto a = Paper(10, 10, clBlack);
  // The strength of 999 must have no influence: the weight comes from the distance alone. The row
  // 5 gets the full colour, and row 3, two of four pixels away, gets half of it.
  TintAlongSegments(*a, std::vector<TPoint>{{0, 5}, {9, 5}}, 4, 999, RGB(200, 100, 40));
  EXPECT_EQ(At(*a, 5, 5), RGB(200, 100, 40));
  EXPECT_EQ(At(*a, 5, 3), RGB(100, 50, 20));
}

TEST(PixelStrokes, HugeRadiusAndFarPointsDoNotEscapeTheBitmap) {
  auto b = Paper(8, 8, Grey(10));
  // The ends are 4,000,000,000 apart, more than an int can hold, so the differences need a wider
  // type.
  GlowAlongSegments(*b, Seg(-2000000000, 5, 2000000000, 7), INT_MAX / 2, 10);
  ShadeAlongSegments(*b, Seg(3, 3, 3, 3), INT_MAX, 5);
  GlowAlongSegments(*b, Seg(INT_MIN, INT_MIN, INT_MAX, INT_MAX), 0, 100);  // r = 0: nothing
  // The glow adds 10 and the shade of the zero-length segment takes 5 away: 10 + 10 - 5 = 15. The
  // last call, with radius 0, adds nothing.
  EXPECT_EQ(At(*b, 7, 7), Grey(15));
}

// --- Key colour ------------------------------------------------------------------------

TEST(PixelKeying, KeyOutCornerColourBlacksTheKeyAndLiftsBlack) {
  const TColor key = RGB(200, 100, 50);
  auto b = Paper(3, 2, clWhite);
  b->Canvas->SetPixel(1, 0, key);
  b->Canvas->SetPixel(0, 1, key);
  b->Canvas->SetPixel(2, 1, clBlack);
  b->Canvas->SetPixel(1, 1, RGB(200, 100, 51));
  // Key pixels become black, the transparent colour, so pixels that were black before have to move
  // to (1, 1, 1) or they would vanish too. The match is exact: (200, 100, 51) is one level off in
  // blue and survives.
  KeyOutCornerColour(*b);
  EXPECT_EQ(At(*b, 1, 0), clBlack);
  EXPECT_EQ(At(*b, 0, 1), clBlack);
  EXPECT_EQ(At(*b, 2, 1), RGB(1, 1, 1));
  EXPECT_EQ(At(*b, 1, 1), RGB(200, 100, 51));
  EXPECT_EQ(At(*b, 0, 0), clWhite);
  EXPECT_TRUE(b->Transparent);
  EXPECT_EQ(b->TransparentColor(), clBlack);
}

TEST(PixelKeying, OnePixelWideBitmapHasNoKeyPixel) {
  auto b = Paper(1, 2, clBlack);
  KeyOutCornerColour(*b);
  // Even without a key pixel the black pixels are lifted and the bitmap is made transparent.
  EXPECT_EQ(At(*b, 0, 0), RGB(1, 1, 1));
  EXPECT_TRUE(b->Transparent);
}

// The two operations differ only in what black turns into. Anything else stays, even (0, 0, 2),
// which is nearly black.
TEST(PixelKeying, LiftAndAvoidPureBlack) {
  struct Case {
    std::function<void(TBitmap&)> op;
    TColor black_becomes;
  } cases[] = {{LiftPureBlack, RGB(1, 1, 1)}, {AvoidPureBlack, RGB(0, 0, 1)}};
  for (const auto& c : cases) {
    auto b = Paper(2, 1, clBlack);
    b->Canvas->SetPixel(1, 0, RGB(0, 0, 2));
    c.op(*b);
    EXPECT_EQ(At(*b, 0, 0), c.black_becomes);
    EXPECT_EQ(At(*b, 1, 0), RGB(0, 0, 2));
  }
}

// --- Grey, threshold, painting effects --------------------------------------------------

TEST(PixelGrey, LuminanceRoundsHalfToEven) {
  // Red weighs 0.3, so 255 gives 76.5 and 5 gives 1.5. Both go to the even neighbour, 76 and 2;
  // rounding halves up would give 77 for the first.
  struct Case {
    TColor in;
    int grey;
  } cases[] = {{clLime, 150}, {clBlue, 28}, {clRed, 76} /* 76.5 */, {clWhite, 255},
               {RGB(5, 0, 0), 2} /* 1.5 */, {RGB(1, 1, 1), 1}};
  for (const auto& c : cases) {
    auto b = Paper(1, 1, c.in);
    GrayscaleBitmap(*b);
    EXPECT_EQ(At(*b, 0, 0), Grey(c.grey)) << std::hex << c.in;
  }
}

// The cut is at 10 + 30 = 40, and 40 itself already counts as white.
TEST(PixelGrey, ThresholdCutsAtLevelPlus30) {
  auto b = Paper(2, 1, Grey(39));
  b->Canvas->SetPixel(1, 0, Grey(40));
  ThresholdBitmap(*b, 10);
  EXPECT_EQ(At(*b, 0, 0), clBlack);
  EXPECT_EQ(At(*b, 1, 0), clWhite);
}

TEST(PixelPainting, QuantiseAndPosterizeChannelTables) {
  // With n = 15 the outputs are multiples of 255 / 15 = 17 and even 0 comes out as 17, whereas the
  // dark variant can return 0. PosterizeStep rounds down to a multiple of n: 149 becomes 100 and
  // 255 becomes 250. A zero or negative n leaves the bitmap unchanged instead of being used as a
  // divisor.
  struct Case {
    void (*op)(TBitmap&, int);
    int n;
    int in;
    int out;
  } cases[] = {
      {QuantizeChannels, 15, 0, 17},       {QuantizeChannels, 15, 254, 255},
      {QuantizeChannels, 15, 16, 34},      {QuantizeChannelsDark, 10, 30, 100},
      {QuantizeChannelsDark, 10, 5, 0},    {QuantizeChannelsDark, 10, 170, 255},
      {QuantizeChannelsDark, 10, 60, 175}, {PosterizeStep, 50, 149, 100},
      {PosterizeStep, 50, 255, 250},       {PosterizeStep, 0, 123, 123},
      {QuantizeChannels, -3, 123, 123},
  };
  for (const auto& c : cases) {
    auto b = Paper(1, 1, Grey(c.in));
    c.op(*b, c.n);
    EXPECT_EQ(At(*b, 0, 0), Grey(c.out)) << "n " << c.n << " in " << c.in;
  }
}

// --- Brightness ----------------------------------------------------------------------------

TEST(PixelBrightness, DarkenAndLightenFloorTheirResults) {
  // Darkening scales the value, lightening closes part of the gap to 255, and both drop the
  // fraction: 100 darkened by 42.5 is 57.5, stored as 57, and 100 lightened by 50 is 100 + 77.5,
  // stored as 177. Percentages above 100 stop at 0 or 255.
  struct Case {
    void (*op)(TBitmap&, double);
    double p;
    int in;
    int out;
  } cases[] = {
      {DarkenBitmap, 25, 200, 150}, {DarkenBitmap, 25, 3, 2},     {DarkenBitmap, 150, 200, 0},
      {DarkenBitmap, 42.5, 100, 57}, {LightenBitmap, 50, 0, 127}, {LightenBitmap, 50, 100, 177},
      {LightenBitmap, 30, 255, 255}, {LightenBitmap, 300, 10, 255},
  };
  for (const auto& c : cases) {
    auto b = Paper(1, 1, Grey(c.in));
    c.op(*b, c.p);
    EXPECT_EQ(At(*b, 0, 0), Grey(c.out)) << "p " << c.p << " in " << c.in;
  }
}

TEST(PixelBrightness, VerticalFadeIsStrongestAtTheTop) {
  auto up = Paper(1, 4, clBlack);
  VerticalFade(*up, 20);  // g = (4 - y) / 4 * 255
  EXPECT_EQ(At(*up, 0, 0), Grey(255));
  EXPECT_EQ(At(*up, 0, 2), Grey(127));
  EXPECT_EQ(At(*up, 0, 3), Grey(63));
  auto down = Paper(1, 4, clWhite);
  VerticalFade(*down, -20);
  EXPECT_EQ(At(*down, 0, 0), Grey(0));
  // The fraction is dropped after the subtraction: 255 - 63.75 = 191.25 gives 191, where
  // subtracting an already floored 63 would give 192.
  EXPECT_EQ(At(*down, 0, 3), Grey(191));
  auto none = Paper(1, 4, Grey(9));
  VerticalFade(*none, 0);
  EXPECT_EQ(At(*none, 0, 0), Grey(9));
}

// --- Overlay blends -------------------------------------------------------------------------

TEST(PixelBlends, StripesCopyAlternateBandsFromRowZero) {
  auto t = Paper(1, 10, clWhite);
  auto o = Paper(1, 10, clBlack);
  BlendStripes(*t, *o, {0, 0, 1, 10}, 2);
  std::vector<int> copied;
  for (int y = 0; y < 10; ++y)
    if (At(*t, 0, y) == clBlack) copied.push_back(y);
  // A row is copied when y / 2 is even, counting from the top, so a last band may be cut short by
  // the rectangle.
  EXPECT_EQ(copied, (std::vector<int>{0, 1, 4, 5, 8, 9}));
}

TEST(PixelBlends, FadedEdgesWeighTheNearerEdge) {
  auto t = Paper(10, 10, clBlack);
  auto o = Paper(10, 10, Grey(200));
  // The weight is the distance to the nearest edge divided by 2, at most 1. Right and bottom count
  // from the excluded edge 10, so column 9 has weight 1/2 while column 0 has 0. At (1, 1) the
  // result is 100: the smaller weight is taken, not the product, which would give 50.
  BlendWithFadedEdges(*t, *o, {0, 0, 10, 10}, 20);  // fade 2 rows and 2 columns
  const SpotCase cases[] = {{0, 5, 0},   {1, 5, 100}, {5, 5, 200}, {8, 5, 200},
                            {9, 5, 100}, {1, 1, 100}, {5, 0, 0},   {5, 9, 100}};
  for (const auto& c : cases) EXPECT_EQ(At(*t, c.x, c.y), Grey(c.expected)) << c.x << "," << c.y;
}

TEST(PixelBlends, NarrowRectanglesDrawNothing) {
  auto o = Paper(40, 4, clWhite);
  auto faded = Paper(40, 4, clBlack);
  BlendWithFadedEdges(*faded, *o, {0, 0, 19, 4}, 5);  // floor(5 * 19 / 100) = 0
  EXPECT_EQ(At(*faded, 10, 2), clBlack);
  BlendWithFadedEdges(*faded, *o, {0, 0, 20, 4}, 5);
  EXPECT_EQ(At(*faded, 10, 2), clWhite);
  auto constant = Paper(40, 4, clBlack);
  BlendConstant(*constant, *o, {0, 0, 1, 4}, 50);
  BlendEllipse(*constant, *o, {0, 0, 1, 4}, true, 50);
  EXPECT_EQ(At(*constant, 0, 0), clBlack);
}

TEST(PixelBlends, ConstantMixFloorsAndClipsToTheTarget) {
  auto t = Paper(4, 2, Grey(100));
  auto o = Paper(10, 10, Grey(201));
  // A negative left is raised to 0 and the overlay still starts at column 0.
  BlendConstant(*t, *o, {-3, 0, 7, 1}, 50);
  EXPECT_EQ(At(*t, 0, 0), Grey(150));
  EXPECT_EQ(At(*t, 3, 0), Grey(150));
  EXPECT_EQ(At(*t, 0, 1), Grey(100));  // below the rectangle
  // The width of this rectangle overflows an int, so it has to be clipped to the bitmaps before
  // any size is computed. At 100 per cent the overlay replaces the target.
  BlendConstant(*t, *o, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, 100);
  EXPECT_EQ(At(*t, 3, 1), Grey(201));
}

TEST(PixelBlends, EllipseCopiesInsideOrOutside) {
  for (bool outside : {false, true}) {
    auto t = Paper(10, 10, clBlack);
    auto o = Paper(10, 10, clWhite);
    // The corner (0, 0) is about 7.1 from the centre, beyond the radius of 5, so the flag swaps
    // exactly which of the two probes is copied.
    BlendEllipse(*t, *o, {0, 0, 10, 10}, outside, 100);  // centre (5, 5), radii 5
    EXPECT_EQ(At(*t, 5, 5), outside ? clBlack : clWhite);
    EXPECT_EQ(At(*t, 0, 0), outside ? clWhite : clBlack);
  }
}

// --- Other operations -----------------------------------------------------------------------

TEST(PixelOther, ReplaceDominantColourInRangeAndClearlyDominant) {
  // Red is the key's strongest channel, so red alone is compared, within 200 plus or minus 10 per
  // cent. Green and blue need not resemble the key's, but red must clearly exceed both: a lead of
  // 4 fails and 6 passes.
  struct Case {
    TColor pixel;
    bool replaced;
  } cases[] = {
      {RGB(190, 100, 100), true},  // red in 180 .. 220
      {RGB(230, 0, 0), false},     // above the range
      {RGB(190, 186, 0), false},   // red only 4 above green
      {RGB(185, 179, 0), true},    // 6 above
      {RGB(180, 0, 0), true},      // range end
  };
  for (const auto& c : cases) {
    auto b = Paper(1, 1, c.pixel);
    ReplaceDominantColour(*b, RGB(200, 50, 40), clBlack, 10);
    EXPECT_EQ(At(*b, 0, 0), c.replaced ? clBlack : c.pixel) << std::hex << c.pixel;
  }
  auto blue = Paper(1, 1, RGB(10, 20, 90));
  ReplaceDominantColour(*blue, RGB(0, 0, 100), clWhite, 100);  // blue 0 .. 200
  EXPECT_EQ(At(*blue, 0, 0), clWhite);
}

TEST(PixelOther, SmoothDiscAveragesInPlaceTopToBottom) {
  auto b = Paper(3, 3, clBlack);
  b->Canvas->SetPixel(1, 1, Grey(255));
  // Each pixel becomes the sum of its four neighbours shifted right by 2, with its own value
  // standing in for a neighbour outside the bitmap. The centre's own 255 does not count: it gets
  // (63 + 63 + 0 + 0) >> 2 = 31, which shows that rows are worked downwards and columns rightwards
  // on the changing bitmap.
  SmoothDisc(*b, 1, 1, 1);
  EXPECT_EQ(At(*b, 1, 0), Grey(63));  // (self 0 + 255 + 0 + 0) >> 2
  EXPECT_EQ(At(*b, 0, 1), Grey(63));
  EXPECT_EQ(At(*b, 1, 1), Grey(31));  // up and left already smoothed
  EXPECT_EQ(At(*b, 0, 0), clBlack);   // d > r
}

TEST(PixelOther, SmoothBordersLeavesTheMiddle) {
  auto b = Paper(25, 25, clBlack);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 25; ++x)
      if ((x + y) % 2 == 0) b->Canvas->SetPixel(x, y, clWhite);
  // In a checkerboard every inner white pixel has four black neighbours, so any smoothing shows.
  // All three probes start white, and only the middle one may stay so.
  SmoothBorders(*b);
  EXPECT_EQ(At(*b, 12, 12), clWhite);
  EXPECT_NE(At(*b, 2, 2), clWhite);
  EXPECT_NE(At(*b, 22, 22), clWhite);
}

TEST(PixelOther, EmptyBitmapsAreLeftAlone) {
  TBitmap empty;
  TBitmap other(3, 3);
  GlowAround(empty, 0, 0, 5, 5);
  GlowAlongSegments(empty, Seg(0, 0, 4, 4), 3, 3);
  GrayscaleBitmap(empty);
  VerticalFade(empty, 5);
  BlendConstant(empty, other, {0, 0, 3, 3}, 50);
  // The empty bitmap serves once as target and once as overlay, because either one alone leaves
  // nothing to blend.
  BlendConstant(other, empty, {0, 0, 3, 3}, 50);
  SmoothBorders(empty);
  KeyOutCornerColour(empty);
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
}  // namespace hlxk
