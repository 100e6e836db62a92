/*
 * Checks line drawing pixel by pixel: thin blended lines, wide bands with caps, polylines and
 * closed outlines. The tests paint a plain or noisy paper, draw on it, and compare the result with
 * a table of expected colours, with a second bitmap drawn another way, or with a slow reference
 * walk written out below. The smoothing switch is shared state that the drawing reads, so the
 * fixture turns it on first and some tests turn it off midway. Whole images are compared exactly,
 * so a small change in rounding can fail a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <utility>
#include <vector>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

TColor Grey(int v) { return RGB(v, v, v); }

// gtest builds a new fixture for each test, so a test that sets EdgeSmoothing to false does not
// leave the next one here without smoothing. The base class is constructed first, so its
// constructor cannot undo the assignment made in this one.
class SmoothLines : public fakes::SwitchesReset {
 protected:
  SmoothLines() { EdgeSmoothing = true; }

  // Calling it again wipes earlier lines and may change the size. The brush stays solid and in the
  // paper colour afterwards.
  static void Paper(TBitmap& b, int w, int h, TColor colour) {
    b.SetSize(w, h);
    b.Canvas->Brush->Style = bsSolid;
    b.Canvas->Brush->Color = colour;
    b.Canvas->FillRect({0, 0, w, h});
  }
  // Every pixel is `paper` except those listed.
  static void ExpectPixels(const TBitmap& b, TColor paper,
                           const std::map<std::pair<int, int>, TColor>& changed) {
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x) {
        // A listed pixel that lies outside the bitmap is never looked up, so a table entry there
        // tests nothing.
        auto it = changed.find({x, y});
        const TColor want = it == changed.end() ? paper : it->second;
        EXPECT_EQ(b.Canvas->Pixels(x, y), want) << "pixel " << x << "," << y;
      }
  }
  static bool SameImage(const TBitmap& a, const TBitmap& b) { return a.Image() == b.Image(); }
};

// At x = 1 the ideal y is 0.25: the upper pixel keeps 0.25 of the white, 63.75 cut to 63, and the
// lower keeps 0.75, 191.25 cut to 191. At x = 4 the line has reached row 1, so the pair is rows 1
// and 2.
TEST_F(SmoothLines, MostlyHorizontalLineSharesItsColourBetweenTwoRows) {
  TBitmap b;
  Paper(b, 8, 4, clWhite);
  AntialiasedLine(b, 0, 0, 4, 1, clBlack);
  // y steps by 1/4: the row below gets the rest of each column's weight;
  // full weight on black gives 1, no weight on white gives 254.
  ExpectPixels(b, clWhite,
               {{{0, 0}, Grey(1)}, {{0, 1}, Grey(254)}, {{1, 0}, Grey(63)}, {{1, 1}, Grey(191)},
                {{2, 0}, Grey(127)}, {{2, 1}, Grey(127)}, {{3, 0}, Grey(191)}, {{3, 1}, Grey(63)},
                {{4, 1}, Grey(1)}, {{4, 2}, Grey(254)}});
}

TEST_F(SmoothLines, ClippedAtColumnZeroAndRowZero) {
  TBitmap b;
  Paper(b, 8, 4, clWhite);
  // Four columns are skipped at 1/4 row each, so y has grown from 0 to 1 at column 0.
  AntialiasedLine(b, -4, 0, 4, 2, clBlack);  // enters the bitmap at (0, 1)
  ExpectPixels(b, clWhite,
               {{{0, 1}, Grey(1)}, {{0, 2}, Grey(254)}, {{1, 1}, Grey(63)}, {{1, 2}, Grey(191)},
                {{2, 1}, Grey(127)}, {{2, 2}, Grey(127)}, {{3, 1}, Grey(191)}, {{3, 2}, Grey(63)},
                {{4, 2}, Grey(1)}, {{4, 3}, Grey(254)}});

  Paper(b, 8, 6, clWhite);
  // Taller than wide, so the walk goes by rows and the pair lies side by side: x grows 2/8 per row
  // and is 1 + 4 × 1/4 = 2 at row 0.
  AntialiasedLine(b, 1, -4, 3, 4, clBlack);  // enters at (2, 0)
  ExpectPixels(b, clWhite,
               {{{2, 0}, Grey(1)}, {{3, 0}, Grey(254)}, {{2, 1}, Grey(63)}, {{3, 1}, Grey(191)},
                {{2, 2}, Grey(127)}, {{3, 2}, Grey(127)}, {{2, 3}, Grey(191)}, {{3, 3}, Grey(63)},
                {{3, 4}, Grey(1)}, {{4, 4}, Grey(254)}});
}

TEST_F(SmoothLines, LinesBeyondTheBitmapStopAtItsEdge) {
  TBitmap b;
  Paper(b, 8, 2, clWhite);
  AntialiasedLine(b, 0, 0, 100000, 0, clBlack);
  AntialiasedLine(b, -100000, 5, -50000, 7, clBlack);  // entirely outside
  std::map<std::pair<int, int>, TColor> row;
  for (int x = 0; x < 8; ++x) {
    row[{x, 0}] = Grey(1);
    row[{x, 1}] = Grey(254);
  }
  ExpectPixels(b, clWhite, row);
}

// The row below has no share of the line and keeps floor(100 × 1) = 100; on white paper the limit
// of 254 would have changed it.
TEST_F(SmoothLines, IntegerRowGetsFullColourAndLeavesTheRowBelowAlone) {
  TBitmap b;
  Paper(b, 16, 6, Grey(100));
  AntialiasedLine(b, 2, 3, 12, 3, clRed);
  std::map<std::pair<int, int>, TColor> row;
  for (int x = 2; x <= 12; ++x) row[{x, 3}] = RGB(254, 1, 1);
  ExpectPixels(b, Grey(100), row);
}

TEST_F(SmoothLines, BlendedPixelsAreNeverPureWhiteOrBlack) {
  TBitmap b;
  Paper(b, 10, 3, clWhite);
  AntialiasedLine(b, 0, 1, 9, 1, clWhite);
  EXPECT_EQ(b.Canvas->Pixels(5, 1), Grey(254));
  Paper(b, 10, 3, clBlack);
  AntialiasedLine(b, 0, 1, 9, 1, clBlack);
  EXPECT_EQ(b.Canvas->Pixels(5, 1), Grey(1));
}

TEST_F(SmoothLines, DirectionDoesNotMatter) {
  TBitmap forward, backward, blank;
  Paper(forward, 16, 16, clWhite);
  Paper(backward, 16, 16, clWhite);
  Paper(blank, 16, 16, clWhite);
  AntialiasedLine(forward, 2, 0, 10, 10, RGB(0, 0, 200));
  AntialiasedLine(backward, 10, 10, 2, 0, RGB(0, 0, 200));
  EXPECT_TRUE(SameImage(forward, backward));
  // Without this check the test would also pass if both calls drew nothing.
  EXPECT_FALSE(SameImage(forward, blank));
}

// The blended walk as plainly as it can be written: the pair of pixels
// across the ideal line at every step of the longer extent, each channel
// floor(old × keep + line × (1 - keep)) held to 1 … 254.
void ReferenceSmoothLine(TBitmap& b, int x1, int y1, int x2, int y2, TColor colour) {
  // Blue comes first to match the byte order of a pixel in the scan line; the fourth byte is left
  // alone by the blend.
  const int line[3] = {GetBValue(colour), GetGValue(colour), GetRValue(colour)};
  auto blend = [&](int x, int y, double keep) {
    // Tested per pixel, not per pair: at an edge one of the two can lie outside while its
    // neighbour still has to be drawn.
    if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return;
    std::uint8_t* p = b.ScanLine(y) + 4 * x;
    for (int c = 0; c < 3; ++c) {
      const double v = std::floor(p[c] * keep + line[c] * (1 - keep));
      p[c] = static_cast<std::uint8_t>(v < 1 ? 1 : v > 254 ? 254 : v);
    }
  };
  // A tie counts as a walk by rows, so an exact 45 degree line blends left and right neighbours,
  // not upper and lower ones.
  const bool x_major = std::abs(x2 - x1) > std::abs(y2 - y1);
  // The loop below counts upwards, so both coordinates are swapped together when the longer extent
  // runs backwards.
  if (x_major ? x2 < x1 : y2 < y1) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  // The divisor is the longer extent, which is zero only when both ends coincide; the caller has
  // to leave such a line out.
  const double slope = x_major ? double(y2 - y1) / (x2 - x1) : double(x2 - x1) / (y2 - y1);
  const int from = x_major ? x1 : y1;
  const int to = x_major ? std::min(x2, b.Width() - 1) : std::min(y2, b.Height() - 1);
  double across = x_major ? y1 : x1;
  int step = from;
  // Starts at the first row or column of the bitmap and moves sideways by what was skipped: from
  // step -4 at slope 0.25, across grows by 1.
  if (step < 0) {
    across -= step * slope;
    step = 0;
  }
  for (; step <= to; ++step, across += slope) {
    // The floor matters left of or above the bitmap: -0.25 gives near -1 and f 0.75, while a plain
    // cast would give 0 and a negative weight.
    const int near = static_cast<int>(std::floor(across));
    const double f = across - near;
    if (x_major) {
      blend(step, near, f);
      blend(step, near + 1, 1 - f);
    } else {
      blend(near, step, f);
      blend(near + 1, step, 1 - f);
    }
  }
}

TEST_F(SmoothLines, BlendedLinesMatchTheChannelRuleOnRandomLines) {
  // Noise paper, lines of every slope reaching past each edge.
  std::mt19937 rng(11);
  TBitmap paper(97, 71);
  for (int y = 0; y < paper.Height(); ++y) {
    // The top byte of each pixel is forced to 255, so the noise varies in the three colour
    // channels alone.
    auto* row = reinterpret_cast<std::uint32_t*>(paper.ScanLine(y));
    for (int x = 0; x < paper.Width(); ++x)
      row[x] = static_cast<std::uint32_t>(rng()) | 0xFF000000u;
  }
  std::uniform_int_distribution<int> coord(-60, 160);
  // The seed is fixed, so a failing trial can be repeated; an added rng call would change the
  // trials after it.
  for (int trial = 0; trial < 300; ++trial) {
    const int x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    if (std::abs(x2 - x1) <= 3 && std::abs(y2 - y1) <= 3) continue;  // the plain pen's
    const TColor colour = static_cast<TColor>(rng() & 0xFFFFFF);
    TBitmap want;
    want.Assign(paper);
    ReferenceSmoothLine(want, x1, y1, x2, y2, colour);
    TBitmap got;
    got.Assign(paper);
    AntialiasedLine(got, x1, y1, x2, y2, colour);
    ASSERT_TRUE(SameImage(got, want)) << x1 << "," << y1 << " to " << x2 << "," << y2;
    // Each lane width the blend runs on, where the processor has it.
    for (TBlendLanes lanes : {TBlendLanes::kPairs, TBlendLanes::kWide}) {
      // Back to fresh paper, since blending over the line already drawn would mix the colour in
      // twice.
      got.Assign(paper);
      BlendedLine(got, x1, y1, x2, y2, colour, lanes);
      ASSERT_TRUE(SameImage(got, want))
          << x1 << "," << y1 << " to " << x2 << "," << y2 << " lanes " << static_cast<int>(lanes);
    }
  }
}

TEST_F(SmoothLines, ShortSegmentsUseThePlainPen) {
  TBitmap smooth, plain;
  Paper(smooth, 16, 16, clWhite);
  Paper(plain, 16, 16, clWhite);
  // Extents of 2 and 3 are both within 3, the same bound by which the random test skips lines; the
  // two tests have to change together.
  AntialiasedLine(smooth, 10, 10, 12, 13, clBlack);
  plain.Canvas->Pen->Color = clBlack;
  plain.Canvas->MoveTo(10, 10);
  plain.Canvas->LineTo(12, 13);
  EXPECT_TRUE(SameImage(smooth, plain));
  EXPECT_EQ(smooth.Canvas->Pixels(10, 10), clBlack);  // pure, not blended
  EXPECT_EQ(smooth.Canvas->Pixels(12, 13), clWhite);  // the pen leaves out the end

  AntialiasedLine(smooth, 3, 3, 3, 3, clBlack);  // no length: nothing
  EXPECT_EQ(smooth.Canvas->Pixels(3, 3), clWhite);
}

TEST_F(SmoothLines, CornersOfTheBand) {
  using Corners = std::array<TPoint, 4>;
  // The corners run round the band: start plus the offset, start minus it, end minus it, end plus
  // it. In the second case -2.83 rounds down to -3 and 2.83 to 2, which gives the uneven offset
  // (2, 3).
  EXPECT_EQ(ThickLineCorners(5, 5, 15, 5, 1), (Corners{{{5, 6}, {5, 4}, {15, 4}, {15, 6}}}));
  // Up and to the right at 45 degrees: sin and cos of -45 times 4 rounded down.
  EXPECT_EQ(ThickLineCorners(0, 0, 10, -10, 4), (Corners{{{2, 3}, {-2, -3}, {8, -13}, {12, -7}}}));
}

TEST_F(SmoothLines, NoWidthDrawsNothing) {
  TBitmap b, blank;
  Paper(b, 10, 10, clWhite);
  Paper(blank, 10, 10, clWhite);
  DrawSmoothLine(b, 1, 1, 8, 8, 0, clBlack);
  DrawSmoothLine(b, 1, 1, 8, 8, -3, clBlack);
  // The width is read differently without smoothing, so zero is tried on that path too.
  EdgeSmoothing = false;
  DrawSmoothLine(b, 1, 1, 8, 8, 0, clBlack);
  EXPECT_TRUE(SameImage(b, blank));
}

TEST_F(SmoothLines, WithoutSmoothingEveryLineIsAPlainBandTwiceTheWidth) {
  EdgeSmoothing = false;
  TBitmap b;
  Paper(b, 20, 10, clWhite);
  DrawSmoothLine(b, 5, 5, 15, 5, 1, clBlack);
  std::map<std::pair<int, int>, TColor> band;
  for (int x = 5; x <= 15; ++x)
    for (int y = 4; y <= 6; ++y) band[{x, y}] = clBlack;
  ExpectPixels(b, clWhite, band);
}

TEST_F(SmoothLines, WidthTwoIsABandWithSquareEndsAndSmoothEdges) {
  TBitmap b;
  Paper(b, 32, 20, clWhite);
  // Row 10 is 1 and not pure black because the blended line on row 9 also writes the row below it.
  DrawSmoothLine(b, 5, 10, 25, 10, 2, clBlack);
  // Band of half-width 1 (rows 9-11); both long edges are blended lines on
  // rows 9 and 11, which hold the band's black at 1 and leave 254 below.
  std::map<std::pair<int, int>, TColor> want;
  for (int x = 5; x <= 25; ++x) {
    for (int y = 9; y <= 11; ++y) want[{x, y}] = Grey(1);
    want[{x, 12}] = Grey(254);
  }
  ExpectPixels(b, clWhite, want);
}

TEST_F(SmoothLines, WideLinesHaveRoundCapsAndHalfTheirWidthWithSmoothing) {
  TBitmap b;
  Paper(b, 40, 24, clWhite);
  DrawSmoothLine(b, 10, 10, 30, 10, 6, clBlack);
  // The reference is used again after the second Paper call, so the canvas object has to survive a
  // SetSize.
  const TCanvas& c = *b.Canvas;
  EXPECT_EQ(c.Pixels(20, 12), clBlack);    // inside the band of half-width 3
  EXPECT_EQ(c.Pixels(20, 13), Grey(1));    // the smooth lower edge
  EXPECT_EQ(c.Pixels(20, 14), Grey(254));
  EXPECT_EQ(c.Pixels(20, 15), clWhite);
  EXPECT_EQ(c.Pixels(20, 6), clWhite);
  EXPECT_EQ(c.Pixels(7, 10), clBlack);     // round cap of radius 3
  EXPECT_EQ(c.Pixels(6, 10), clWhite);

  // The same width now counts as half the band: rows 4 to 16 around y = 10, and a cap reaching x =
  // 10 - 6 = 4.
  EdgeSmoothing = false;
  Paper(b, 40, 24, clWhite);
  DrawSmoothLine(b, 10, 10, 30, 10, 6, clBlack);
  EXPECT_EQ(c.Pixels(20, 16), clBlack);    // half-width 6
  EXPECT_EQ(c.Pixels(20, 4), clBlack);
  EXPECT_EQ(c.Pixels(20, 17), clWhite);
  EXPECT_EQ(c.Pixels(4, 10), clBlack);     // cap of radius 6
  EXPECT_EQ(c.Pixels(3, 10), clWhite);
}

TEST_F(SmoothLines, PolylineJoinsConsecutivePoints) {
  TBitmap poly, pairs, blank;
  Paper(poly, 30, 30, clWhite);
  Paper(pairs, 30, 30, clWhite);
  Paper(blank, 30, 30, clWhite);
  // The polyline stays open: nothing joins the last point back to the first, as the two single
  // lines below show.
  const TmyPo pts = {{2, 2}, {25, 8}, {10, 27}};
  DrawSmoothPolyline(poly, pts, 1, clBlue);
  DrawSmoothLine(pairs, 2, 2, 25, 8, 1, clBlue);
  DrawSmoothLine(pairs, 25, 8, 10, 27, 1, clBlue);
  EXPECT_TRUE(SameImage(poly, pairs));

  const TmyPo one = {{4, 4}};
  DrawSmoothPolyline(blank, one, 3, clBlue);
  DrawSmoothPolyline(blank, {}, 3, clBlue);
  // The roles are reversed here: blank was drawn on, and poly is wiped to serve as the clean
  // sheet.
  Paper(poly, 30, 30, clWhite);
  EXPECT_TRUE(SameImage(poly, blank));
}

// A closed outline draws its runs of short edges as one polyline: the same
// pixels, pen state and pen position as one smooth line per edge, on random
// outlines of short and long edges, with solid, clear and dashed pens and
// with and without smoothing.
TEST_F(SmoothLines, ClosedOutlinesMatchOneLinePerEdge) {
  std::mt19937 rng(5);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const TPenStyle styles[] = {psSolid, psSolid, psInsideFrame, psClear, psDot};
  for (int trial = 0; trial < 300; ++trial) {
    EdgeSmoothing = pick(0, 5) != 0;
    std::vector<TPoint> points{{pick(0, 60), pick(0, 50)}};
    const int n = pick(1, 40);
    for (int i = 0; i < n; ++i) {
      // About a quarter of the edges may reach 30 pixels; the others stay within 3 both ways,
      // short enough for the plain pen, so runs of short edges form between long ones.
      const int reach = pick(0, 3) == 0 ? 30 : 3;
      points.push_back({points.back().x + pick(-reach, reach), points.back().y + pick(-reach, reach)});
    }
    // Mostly width 1; otherwise -1 to 3, which includes widths that draw nothing.
    const int width = pick(0, 4) == 0 ? pick(-1, 3) : 1;
    const TColor colour = RGB(pick(0, 255), pick(0, 255), pick(0, 255));
    TBitmap one, runs;
    Paper(one, 70, 60, RGB(250, 240, 230));
    Paper(runs, 70, 60, RGB(250, 240, 230));
    // Both pens start alike, with a width and colour that the drawing may have to change, so a
    // difference in what is left behind shows in the checks below.
    for (TBitmap* b : {&one, &runs}) {
      b->Canvas->Pen->Style = styles[trial % std::size(styles)];
      b->Canvas->Pen->Color = clBlack;
      b->Canvas->Pen->Width = 3;
    }
    for (size_t i = 0; i < points.size(); ++i) {
      const TPoint& a = points[i];
      // The index wraps, so the last edge leads back to the first point.
      const TPoint& b = points[(i + 1) % points.size()];
      DrawSmoothLine(one, a.x, a.y, b.x, b.y, width, colour);
    }
    DrawSmoothClosedOutline(runs, points, width, colour);
    ASSERT_TRUE(SameImage(one, runs)) << "trial " << trial;
    EXPECT_EQ(one.Canvas->PenPos, runs.Canvas->PenPos) << "trial " << trial;
    EXPECT_EQ(one.Canvas->Pen->Width, runs.Canvas->Pen->Width) << "trial " << trial;
    EXPECT_EQ(one.Canvas->Pen->Color, runs.Canvas->Pen->Color) << "trial " << trial;
  }
}

}  // namespace
}  // namespace hlxk
