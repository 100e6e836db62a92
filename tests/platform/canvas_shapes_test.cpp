// Pixel rules of lines, figures and fills.
#include <gtest/gtest.h>

#include <QPainterPath>
#include <QPolygon>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "platform/canvas.h"
#include "support/painted_reference.h"
#include "tests/platform/canvas_test_support.h"

namespace hlxk::platform {
namespace {

using testing::Blank;
using testing::Count;
using testing::InkBounds;
using testing::Picture;

// --- lines ------------------------------------------------------------------

struct LineCase {
  TPoint from, to;
  int pixels;  // drawn pixels: the longer extent, the end point left out
};

class LineToTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineToTest, LeavesOutTheLastPixel) {
  const LineCase& c = GetParam();
  auto bmp = Blank(20, 20);
  bmp->Canvas->MoveTo(c.from.x, c.from.y);
  bmp->Canvas->LineTo(c.to.x, c.to.y);
  EXPECT_EQ(Count(*bmp, clBlack), c.pixels) << Picture(*bmp);
  // A line without length has the same start and end, and the end is expected to be white.
  if (c.pixels > 0) {
    EXPECT_EQ(bmp->Canvas->Pixels(c.from.x, c.from.y), clBlack);
  }
  EXPECT_EQ(bmp->Canvas->Pixels(c.to.x, c.to.y), clWhite);
  // The pen moves to the end point although that pixel was not drawn, so a following LineTo begins
  // with it.
  EXPECT_EQ(bmp->Canvas->PenPos, c.to);
}

// Straight lines run in both directions, because the pixel left out must be the end and not simply
// the right or lower one. The line from (1, 1) to (13, 5) extends 12 by 4 and so draws 12 pixels.
INSTANTIATE_TEST_SUITE_P(Lines, LineToTest,
                         ::testing::Values(LineCase{{1, 1}, {6, 1}, 5}, LineCase{{6, 3}, {1, 3}, 5},
                                           LineCase{{2, 1}, {2, 9}, 8}, LineCase{{2, 9}, {2, 1}, 8},
                                           LineCase{{0, 0}, {10, 10}, 10},
                                           LineCase{{10, 0}, {0, 10}, 10},
                                           LineCase{{1, 1}, {13, 5}, 12},
                                           LineCase{{3, 3}, {3, 3}, 0}));

TEST(CanvasLines, HorizontalAndVerticalLinesStayOnTheirRowAndColumn) {
  auto bmp = Blank(12, 12);
  bmp->Canvas->MoveTo(2, 4);
  bmp->Canvas->LineTo(9, 4);
  bmp->Canvas->MoveTo(6, 1);
  bmp->Canvas->LineTo(6, 11);
  EXPECT_EQ(Count(*bmp, clBlack, 0, 4, 12, 5), 7) << Picture(*bmp);
  EXPECT_EQ(Count(*bmp, clBlack, 6, 0, 7, 12), 10) << Picture(*bmp);
  // The two lines cross at (6, 4), which is counted once: 7 + 10 - 1 = 16.
  EXPECT_EQ(Count(*bmp, clBlack), 7 + 10 - 1);
}

TEST(CanvasLines, PolylineDrawsCornersButNotTheLastPoint) {
  auto bmp = Blank(12, 12);
  // The position lies off the polyline, so a polyline that moved the pen would be noticed.
  bmp->Canvas->PenPos = TPoint{7, 7};
  bmp->Canvas->Polyline({{1, 1}, {8, 1}, {8, 6}});
  EXPECT_EQ(bmp->Canvas->Pixels(8, 1), clBlack);
  EXPECT_EQ(bmp->Canvas->Pixels(8, 5), clBlack);
  EXPECT_EQ(bmp->Canvas->Pixels(8, 6), clWhite);
  // The first segment draws columns 1 to 7 and the second rows 1 to 5. The corner (8, 1) comes
  // from the second segment, as the first leaves its end out.
  EXPECT_EQ(Count(*bmp, clBlack), 7 + 5);
  EXPECT_EQ(bmp->Canvas->PenPos, (TPoint{7, 7})) << "Polyline leaves the pen position alone";
}

TEST(CanvasLines, ClippedLinesFarOutsideTheBitmapFinishAndDrawTheirVisiblePart) {
  auto bmp = Blank(10, 10);
  // Walking such a line pixel by pixel from its start would take about a thousand million steps
  // before the bitmap is reached.
  bmp->Canvas->MoveTo(INT_MIN / 2, 5);
  bmp->Canvas->LineTo(INT_MAX / 2, 5);
  EXPECT_EQ(Count(*bmp, clBlack, 0, 5, 10, 6), 10);
  // A wide diagonal from far corner to far corner crosses the whole bitmap.
  bmp->Canvas->Pen->Width = 3;
  // The extent of 4,000,000,000 does not fit an int, so the clipping of wide lines needs a wider
  // type.
  bmp->Canvas->MoveTo(-2000000000, -2000000000);
  bmp->Canvas->LineTo(2000000000, 2000000000);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bmp->Canvas->Pixels(i, i), clBlack) << i << Picture(*bmp);
  EXPECT_EQ(bmp->Canvas->Pixels(9, 0), clWhite);
  EXPECT_EQ(bmp->Canvas->Pixels(0, 9), clWhite);
  // A triangle whose corners are far outside holds the whole bitmap: its
  // brush covers every pixel and its outline none.
  bmp->Canvas->Brush->Color = clRed;
  bmp->Canvas->Polygon({{-1000000000, -1000000000}, {1000000000, 0}, {0, 1000000000}});
  EXPECT_EQ(Count(*bmp, clRed), 10 * 10) << Picture(*bmp);
}

TEST(CanvasLines, WidePenCoversItsWidthAcrossTheLine) {
  auto bmp = Blank(30, 20);
  bmp->Canvas->Pen->Width = 5;
  bmp->Canvas->MoveTo(5, 10);
  bmp->Canvas->LineTo(25, 10);
  // Columns near the two ends are left out, so the check does not depend on the shape of the
  // line's ends. Five rows centred on row 10 are rows 8 to 12, which is why rows 0 to 7 must be
  // empty.
  for (int x = 8; x < 22; ++x) EXPECT_EQ(Count(*bmp, clBlack, x, 0, x + 1, 20), 5) << x << Picture(*bmp);
  EXPECT_EQ(Count(*bmp, clBlack, 0, 0, 30, 8), 0);
}

TEST(CanvasLines, DashedPenLeavesGapsThatASolidBrushFills) {
  auto bmp = Blank(60, 4);
  TCanvas& c = *bmp->Canvas;
  c.Pen->Style = psDash;
  // A clear brush leaves the page visible in the gaps, so dashes and page pixels together make up
  // all 60.
  c.Brush->Style = bsClear;
  c.MoveTo(0, 1);
  c.LineTo(60, 1);
  int black = Count(*bmp, clBlack, 0, 1, 60, 2);
  EXPECT_GT(black, 20);
  EXPECT_LT(black, 60) << "a dashed line has gaps";
  EXPECT_EQ(Count(*bmp, clWhite, 0, 1, 60, 2), 60 - black);

  c.Brush->Style = bsSolid;
  c.Brush->Color = clRed;
  c.MoveTo(0, 2);
  c.LineTo(60, 2);
  // The same number of black pixels is expected as on row 1: the brush fills the gaps but does not
  // move the dashes.
  EXPECT_EQ(Count(*bmp, clBlack, 0, 2, 60, 3), black);
  EXPECT_EQ(Count(*bmp, clRed, 0, 2, 60, 3), 60 - black);
}

TEST(CanvasLines, ClearPenDrawsNothing) {
  auto bmp = Blank(10, 10);
  bmp->Canvas->Pen->Style = psClear;
  bmp->Canvas->MoveTo(0, 0);
  bmp->Canvas->LineTo(9, 9);
  // With the brush cleared as well, neither the outline nor the inside of the rectangle may leave
  // a mark.
  bmp->Canvas->Brush->Style = bsClear;
  bmp->Canvas->Rectangle(1, 1, 8, 8);
  EXPECT_EQ(Count(*bmp, clWhite), 100);
}

// A step to any of the eight neighbours draws its start pixel alone, in the
// pen's mode, from every place in and just outside the bitmap; a dashed pen
// draws the same pixel while its pattern is on.
TEST(CanvasLines, StepsToANeighbourDrawTheirStartOnly) {
  const TColor page = RGB(10, 200, 30);
  const TColor pen = RGB(255, 0, 255);
  struct ModeCase {
    TPenMode mode;
    TPenStyle style;
    TColor drawn;
  };
  // Xor is worked out per channel. The pen's green is 0, so the page's 200 stays, while red and
  // blue are inverted: 10 becomes 245 and 30 becomes 225.
  const ModeCase modes[] = {{pmCopy, psSolid, pen},
                            {pmXor, psSolid, RGB(10 ^ 255, 200, 30 ^ 255)},
                            {pmCopy, psDot, pen}};
  for (const ModeCase& m : modes)
    for (int y = -1; y <= 5; ++y)
      for (int x = -1; x <= 6; ++x)
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            // No step at all is a line without length, which draws nothing and is covered by the
            // LineTo cases.
            if (dx == 0 && dy == 0) continue;
            auto bmp = Blank(6, 5, page);
            TCanvas& c = *bmp->Canvas;
            c.Pen->Mode = m.mode;
            c.Pen->Style = m.style;
            c.Pen->Color = pen;
            c.MoveTo(x, y);
            c.LineTo(x + dx, y + dy);
            const bool inside = x >= 0 && x < 6 && y >= 0 && y < 5;
            // A start inside changes one of the 30 pixels. A start outside changes none, even when
            // the step leads into the bitmap, because the end pixel is left out.
            EXPECT_EQ(Count(*bmp, page), inside ? 29 : 30) << x << "," << y << " by " << dx << "," << dy;
            if (inside) {
              EXPECT_EQ(c.Pixels(x, y), m.drawn) << x << "," << y << " by " << dx << "," << dy;
            }
            // This byte belongs to pixel (0, 0), which many of the steps do draw on.
            EXPECT_EQ(bmp->ScanLine(0)[3], 0xFF) << "the pad byte stays 0xFF";
          }
}

// --- pen modes -----------------------------------------------------------------

TEST(CanvasPenModes, XorTwiceRestoresAndNotInverts) {
  auto bmp = Blank(10, 10, RGB(10, 200, 30));
  TCanvas& c = *bmp->Canvas;
  c.Pen->Mode = pmXor;
  c.Pen->Color = RGB(255, 0, 255);
  c.Brush->Color = RGB(0, 255, 0);
  // The second pass meets the result of the first, and x ^ p ^ p is x again.
  for (int i = 0; i < 2; ++i) {
    c.MoveTo(0, 2);
    c.LineTo(10, 2);
  }
  EXPECT_EQ(Count(*bmp, RGB(10, 200, 30)), 100);

  c.Rectangle(1, 1, 6, 6);  // outline and fill are both xor-ed
  // The outline uses the pen, with green 0, and changes red and blue. The inside uses the brush,
  // which has green alone, and changes just that channel.
  EXPECT_EQ(c.Pixels(1, 1), RGB(10 ^ 255, 200, 30 ^ 255));
  EXPECT_EQ(c.Pixels(3, 3), RGB(10, 200 ^ 255, 30));
  EXPECT_EQ(bmp->ScanLine(3)[3 * 4 + 3], 0xFF) << "the pad byte stays 0xFF";

  c.Pen->Mode = pmNot;
  c.Brush->Style = bsClear;
  // Row 8 lies below the rectangle drawn before, so it still has the page colour that the next
  // check inverts.
  c.Polygon({{0, 8}, {9, 8}, {9, 9}, {0, 9}});
  EXPECT_EQ(c.Pixels(4, 8), RGB(255 - 10, 255 - 200, 255 - 30));
}

TEST(CanvasPenModes, MaskAndMergeCombineWithThePage) {
  auto bmp = Blank(4, 1, RGB(0xF0, 0x0F, 0x33));
  TCanvas& c = *bmp->Canvas;
  c.Pen->Color = RGB(0x3C, 0x3C, 0x3C);
  c.Pen->Mode = pmMask;
  // The line covers a single pixel, so each mode gets one pixel of its own. Mask gives 0xF0 & 0x3C
  // = 0x30 for red, and merge gives 0xF0 | 0x3C = 0xFC on the next pixel.
  c.MoveTo(0, 0);
  c.LineTo(1, 0);
  c.Pen->Mode = pmMerge;
  c.MoveTo(1, 0);
  c.LineTo(2, 0);
  EXPECT_EQ(c.Pixels(0, 0), RGB(0x30, 0x0C, 0x30));
  EXPECT_EQ(c.Pixels(1, 0), RGB(0xFC, 0x3F, 0x3F));
}

// --- boxes ---------------------------------------------------------------------

TEST(CanvasBoxes, RectangleLeavesOutTheRightAndBottomEdges) {
  auto bmp = Blank(10, 10);
  TCanvas& c = *bmp->Canvas;
  c.Brush->Color = clRed;
  c.Rectangle(2, 2, 7, 6);
  EXPECT_EQ(InkBounds(*bmp), (TRect{2, 2, 7, 6})) << Picture(*bmp);
  // The box is 5 wide and 4 high: two full rows of 5, then two side pixels in each of the 2 rows
  // between. That leaves 3 x 2 for the brush.
  EXPECT_EQ(Count(*bmp, clBlack), 2 * 5 + 2 * 2);
  EXPECT_EQ(Count(*bmp, clRed), 3 * 2);
  c.Rectangle(TRect{8, 9, 8, 10});  // no width: nothing
  EXPECT_EQ(c.Pixels(8, 9), clWhite);
}

TEST(CanvasBoxes, RectangleGivenBackwardsIsTheSameBox) {
  auto a = Blank(10, 10), b = Blank(10, 10);
  a->Canvas->Rectangle(2, 2, 7, 6);
  // Both corners are swapped. The excluded edges must still be the right and lower ones after
  // sorting, not the second pair of numbers.
  b->Canvas->Rectangle(7, 6, 2, 2);
  EXPECT_EQ(Picture(*a), Picture(*b));
}

TEST(CanvasBoxes, ClearPenMakesTheFilledFiguresOnePixelSmaller) {
  auto bmp = Blank(10, 10);
  TCanvas& c = *bmp->Canvas;
  c.Pen->Style = psClear;
  c.Brush->Color = clBlack;
  c.Rectangle(2, 2, 7, 6);
  // Without a pen the box loses one column and one row on the right and at the bottom: 7 becomes 6
  // and 6 becomes 5.
  EXPECT_EQ(InkBounds(*bmp), (TRect{2, 2, 6, 5})) << Picture(*bmp);
}

// Runs filled together set the pixels FillRect sets run by run: runs inside,
// across and beyond the edges and the clip box, given backwards, and of no
// width, with a solid, a hatched and a clear brush, with and without a clip.
TEST(CanvasBoxes, FillRunsIsFillRectOfEachRun) {
  std::mt19937 rng(3);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const TBrushStyle brushes[] = {bsSolid, bsSolid, bsDiagCross, bsClear};
  for (int trial = 0; trial < 200; ++trial) {
    std::vector<TPixelRun> runs;
    // The ranges go past the 12 x 11 bitmap on each side. The two ends of a run are drawn
    // independently, so backward runs occur, and a trial may have no runs at all.
    for (int i = pick(0, 12); i > 0; --i) runs.push_back({pick(-3, 14), pick(-4, 16), pick(-4, 16)});
    auto together = Blank(12, 11, RGB(1, 2, 3));
    auto one_by_one = Blank(12, 11, RGB(1, 2, 3));
    const TColor brush = RGB(pick(0, 255), 90, 200);
    for (auto* b : {together.get(), one_by_one.get()}) {
      b->Canvas->Brush->Color = brush;
      b->Canvas->Brush->Style = brushes[trial % 4];
    }
    // A run includes its pixel x1, so the rectangle that matches it below ends at x1 + 1. When x1
    // + 1 equals x0, the run has no width.
    together->Canvas->FillRuns(runs);
    for (const TPixelRun& run : runs)
      one_by_one->Canvas->FillRect(TRect{run.x0, run.y, run.x1 + 1, run.y + 1});
    ASSERT_TRUE(together->Image() == one_by_one->Image()) << "trial " << trial;
  }
}

TEST(CanvasBoxes, FillRectAndFrameRectUseTheBrushOnly) {
  auto bmp = Blank(10, 10);
  TCanvas& c = *bmp->Canvas;
  c.Brush->Color = clBlue;
  // An xor pen would change the expected colours if either call used the pen mode.
  c.Pen->Mode = pmXor;  // not used by either
  c.FillRect(TRect{1, 1, 4, 3});
  EXPECT_EQ(InkBounds(*bmp), (TRect{1, 1, 4, 3}));
  EXPECT_EQ(Count(*bmp, clBlue), 6);
  c.Brush->Color = clRed;
  c.FrameRect(TRect{5, 5, 9, 9});
  // The frame is one pixel wide: a 4 x 4 box minus its 2 x 2 inside leaves 12 pixels, and the
  // inside stays white.
  EXPECT_EQ(Count(*bmp, clRed), 12);
  EXPECT_EQ(c.Pixels(8, 8), clRed);
  EXPECT_EQ(c.Pixels(9, 9), clWhite);
  EXPECT_EQ(c.Pixels(6, 6), clWhite);
}

TEST(CanvasBoxes, EllipseStaysInsideItsBoxAndTouchesEveryEdge) {
  auto bmp = Blank(14, 12);
  bmp->Canvas->Brush->Color = clRed;
  bmp->Canvas->Ellipse(1, 2, 11, 10);
  // The bounds must equal the box, so the outline may not cross an edge nor stop short of one.
  EXPECT_EQ(InkBounds(*bmp), (TRect{1, 2, 11, 10})) << Picture(*bmp);
  EXPECT_EQ(bmp->Canvas->Pixels(6, 6), clRed);
  EXPECT_EQ(bmp->Canvas->Pixels(1, 2), clWhite) << "corners are outside the ellipse";
}

// Mirror images of a bitmap's picture, to test symmetry.
std::string Mirrored(const TBitmap& bmp, bool horizontally) {
  // The mirrored copy is built pixel by pixel: in a width of 7, column 0 goes to column 6 and
  // column 3 stays in the middle. The given bitmap is not changed.
  auto m = Blank(bmp.Width(), bmp.Height());
  int w = bmp.Width(), h = bmp.Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      m->Canvas->SetPixel(horizontally ? w - 1 - x : x, horizontally ? y : h - 1 - y,
                          bmp.Canvas->Pixels(x, y));
  return Picture(*m);
}

TEST(CanvasBoxes, CirclesAndRingsAreSymmetric) {
  // Both odd and even sizes occur, so the centre falls on a pixel in some cases and between two
  // pixels in others. Size 1 is the smallest possible ring.
  for (int size = 1; size <= 13; ++size) {
    for (int width : {1, 3}) {
      // A margin of 3 on each side centres the figure, so mirroring the whole bitmap mirrors the
      // ring onto itself.
      auto bmp = Blank(size + 6, size + 6);
      bmp->Canvas->Brush->Color = clRed;
      bmp->Canvas->Pen->Width = width;
      bmp->Canvas->Ellipse(3, 3, 3 + size, 3 + size);
      SCOPED_TRACE(testing::Picture(*bmp));
      EXPECT_EQ(Mirrored(*bmp, true), Picture(*bmp)) << "size " << size << " width " << width;
      EXPECT_EQ(Mirrored(*bmp, false), Picture(*bmp)) << "size " << size << " width " << width;
      // The bounds are checked for the thin pen alone; the wide one has to be symmetric but is not
      // held to the box.
      if (width == 1) {
        EXPECT_EQ(InkBounds(*bmp), (TRect{3, 3, 3 + size, 3 + size}));
      }
    }
  }
}

TEST(CanvasBoxes, XorFiguresTouchEveryPixelOnce) {
  auto bmp = Blank(30, 30, RGB(40, 80, 120));
  TCanvas& c = *bmp->Canvas;
  c.Pen->Mode = pmXor;
  c.Pen->Color = clWhite;
  c.Brush->Color = RGB(1, 2, 3);
  // The figures overlap, yet xor does not depend on order, so the second pass cancels the first as
  // long as each call picks the same pixels both times.
  for (int i = 0; i < 2; ++i) {
    c.Ellipse(2, 3, 27, 21);
    c.RoundRect(4, 4, 25, 26, 9, 7);
    c.Rectangle(1, 1, 29, 12);
  }
  EXPECT_EQ(Count(*bmp, RGB(40, 80, 120)), 900);
}

TEST(CanvasBoxes, RoundRectStaysInsideItsBoxAndRoundsTheCorners) {
  auto bmp = Blank(20, 20);
  bmp->Canvas->RoundRect(2, 3, 18, 15, 8, 8);
  EXPECT_EQ(InkBounds(*bmp), (TRect{2, 3, 18, 15})) << Picture(*bmp);
  // The corner pixel is cut away by the rounding, while the middle of the top edge belongs to the
  // straight part.
  EXPECT_EQ(bmp->Canvas->Pixels(2, 3), clWhite);
  EXPECT_EQ(bmp->Canvas->Pixels(10, 3), clBlack);
}

TEST(CanvasBoxes, InsideFramePenKeepsAWideOutlineInTheBox) {
  auto bmp = Blank(30, 30);
  bmp->Canvas->Pen->Width = 6;
  bmp->Canvas->Pen->Style = psInsideFrame;
  bmp->Canvas->Ellipse(5, 5, 25, 25);
  TRect r = InkBounds(*bmp);
  // The checks are bounds and not exact edges: the outline may lie a little further in but must
  // not leave the box.
  EXPECT_GE(r.left, 5);
  EXPECT_GE(r.top, 5);
  EXPECT_LE(r.right, 25);
  EXPECT_LE(r.bottom, 25);
}

// --- arcs ------------------------------------------------------------------

TEST(CanvasArcs, PieRunsCounterClockwiseFromTheStartRay) {
  auto bmp = Blank(41, 41);
  TCanvas& c = *bmp->Canvas;
  c.Brush->Color = clRed;
  // From the ray to the right to the ray upwards: the upper-right quarter.
  c.Pie(0, 0, 41, 41, 40, 20, 20, 0);
  // The four probes lie 8 pixels from the centre (20, 20) along both axes, one in each quarter and
  // clear of the straight edges of the pie.
  EXPECT_EQ(c.Pixels(28, 12), clRed) << Picture(*bmp, clBlack);
  EXPECT_EQ(c.Pixels(12, 12), clWhite);
  EXPECT_EQ(c.Pixels(12, 28), clWhite);
  EXPECT_EQ(c.Pixels(28, 28), clWhite);
  // The other way round: three quarters.
  auto other = Blank(41, 41);
  other->Canvas->Brush->Color = clRed;
  // Swapping the two rays selects the complementary part, which shows that the direction is fixed
  // and the smaller angle is not simply chosen.
  other->Canvas->Pie(0, 0, 41, 41, 20, 0, 40, 20);
  EXPECT_EQ(other->Canvas->Pixels(28, 12), clWhite);
  EXPECT_EQ(other->Canvas->Pixels(12, 12), clRed);
  EXPECT_EQ(other->Canvas->Pixels(12, 28), clRed);
  EXPECT_EQ(other->Canvas->Pixels(28, 28), clRed);
}

TEST(CanvasArcs, ChordFillsTheSegmentAndArcDrawsTheCurveOnly) {
  auto bmp = Blank(41, 41);
  TCanvas& c = *bmp->Canvas;
  c.Brush->Color = clRed;
  // From the ray to the right, counter-clockwise to the ray to the left, the way leads over the
  // top.
  c.Chord(0, 0, 41, 41, 40, 20, 0, 20);  // upper half
  EXPECT_EQ(c.Pixels(20, 8), clRed);
  EXPECT_EQ(c.Pixels(20, 30), clWhite);

  auto arc = Blank(41, 41);
  arc->Canvas->Brush->Color = clRed;
  arc->Canvas->Arc(0, 0, 41, 41, 40, 20, 0, 20);
  // A red brush is set on purpose: an arc encloses nothing, so the brush must not be used.
  EXPECT_EQ(Count(*arc, clRed), 0);
  EXPECT_EQ(arc->Canvas->Pixels(20, 0), clBlack) << Picture(*arc);
  // An upper arc ends at the middle row 20, so there must be no ink from row 25 down; a closing
  // line or a full ellipse would show there.
  EXPECT_EQ(Count(*arc, clBlack, 0, 25, 41, 41), 0);
}

TEST(CanvasArcs, EqualRaysGiveTheWholeEllipse) {
  auto pie = Blank(30, 30), ellipse = Blank(30, 30);
  pie->Canvas->Brush->Style = bsClear;
  ellipse->Canvas->Brush->Style = bsClear;
  // Start and end ray are the same point. This could be read as an arc of no length, but it has to
  // go all the way round.
  pie->Canvas->Arc(2, 2, 28, 28, 28, 15, 28, 15);
  ellipse->Canvas->Ellipse(2, 2, 28, 28);
  EXPECT_EQ(InkBounds(*pie), InkBounds(*ellipse));
}

// --- polygons ----------------------------------------------------------------

TEST(CanvasPolygons, SelfCrossingStarFillsAlternately) {
  // A five-pointed star drawn in one stroke: its centre pentagon is crossed
  // twice, so the alternate rule leaves it empty and the winding rule fills it.
  const TmyPo star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  auto alt = Blank(100, 100), wind = Blank(100, 100);
  for (auto* bmp : {alt.get(), wind.get()}) {
    bmp->Canvas->Brush->Color = clRed;
    bmp->Canvas->Pen->Style = psClear;
  }
  alt->Canvas->Polygon(star);
  // The first star relies on the default of the canvas, which must therefore be the alternate
  // rule.
  wind->Canvas->PolyFillMode = fmWinding;
  wind->Canvas->Polygon(star);
  EXPECT_EQ(alt->Canvas->Pixels(50, 50), clWhite);
  // The top arm is enclosed once, so both rules would fill it; the centre is where they differ.
  EXPECT_EQ(alt->Canvas->Pixels(50, 10), clRed);
  EXPECT_EQ(wind->Canvas->Pixels(50, 50), clRed);
}

TEST(CanvasPolygons, OutlineCoversEveryVertexAndTheFillSamplesPixelCentres) {
  auto bmp = Blank(14, 14);
  bmp->Canvas->Brush->Color = clRed;
  bmp->Canvas->Polygon({{1, 1}, {10, 1}, {10, 10}, {1, 10}});
  // The outline draws the vertices at 10 themselves, so the exclusive bounds are 11. Inside it,
  // columns and rows 2 to 9 remain, which makes 8 x 8 red pixels.
  EXPECT_EQ(InkBounds(*bmp), (TRect{1, 1, 11, 11})) << Picture(*bmp);
  EXPECT_EQ(Count(*bmp, clRed), 8 * 8);

  auto clear = Blank(14, 14);
  clear->Canvas->Brush->Color = clRed;
  clear->Canvas->Pen->Style = psClear;
  clear->Canvas->Polygon({{1, 1}, {10, 1}, {10, 10}, {1, 10}});
  // The fill alone covers pixels 1 to 9, as the right and lower edges do not belong to it.
  EXPECT_EQ(InkBounds(*clear, clWhite), (TRect{1, 1, 10, 10}));
}

TEST(CanvasPolygons, TooFewPointsDrawNothing) {
  auto bmp = Blank(10, 10);
  bmp->Canvas->Polygon({{1, 1}});
  bmp->Canvas->Polyline({{1, 1}});
  // A Bezier curve needs one start point plus three for each piece: 4, 7 and so on. Neither 3 nor
  // 5 points fit, and with 5 not even the complete first piece is drawn.
  bmp->Canvas->PolyBezier({{1, 1}, {2, 2}, {3, 3}});
  bmp->Canvas->PolyBezier({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  EXPECT_EQ(Count(*bmp, clWhite), 100);
}

TEST(CanvasPolygons, BezierPassesThroughItsEndPoints) {
  auto bmp = Blank(40, 40);
  bmp->Canvas->PolyBezier({{2, 30}, {10, 2}, {30, 2}, {37, 30}});
  EXPECT_EQ(bmp->Canvas->Pixels(2, 30), clBlack) << Picture(*bmp);
  // Equal counts mean that the middle columns have no ink below row 15. At its midpoint the curve
  // is at y = (30 + 3 * 2 + 3 * 2 + 30) / 8 = 9. The check that follows makes sure that the two
  // counts are not both zero.
  EXPECT_EQ(Count(*bmp, clBlack, 15, 0, 25, 15), Count(*bmp, clBlack, 15, 0, 25, 40));
  EXPECT_GT(Count(*bmp, clBlack, 15, 5, 25, 15), 0);

  auto to = Blank(40, 40);
  to->Canvas->MoveTo(2, 30);
  // The current pen position serves as the first point, so three points are enough here, and the
  // pen ends on the last one.
  to->Canvas->PolyBezierTo({{10, 2}, {30, 2}, {37, 30}});
  EXPECT_EQ(to->Canvas->PenPos, (TPoint{37, 30}));
  EXPECT_EQ(Picture(*to), Picture(*bmp));
}

// --- brushes ---------------------------------------------------------------

TEST(CanvasBrushes, HatchDrawsLinesInTheBrushColourAndLeavesTheGaps) {
  auto bmp = Blank(16, 16, clYellow);
  TCanvas& c = *bmp->Canvas;
  c.Brush->Color = clBlue;
  c.Brush->Style = bsHorizontal;
  c.FillRect(TRect{0, 0, 16, 16});
  // Two hatch rows in 16 mean one in every eight. The loop below adds that a row is either
  // completely blue or not touched.
  EXPECT_EQ(Count(*bmp, clBlue), 2 * 16);
  EXPECT_EQ(Count(*bmp, clYellow), 14 * 16);
  for (int y = 0; y < 16; ++y) {
    int n = Count(*bmp, clBlue, 0, y, 16, y + 1);
    EXPECT_TRUE(n == 0 || n == 16) << y;
  }
  auto diag = Blank(16, 16, clYellow);
  diag->Canvas->Brush->Color = clBlue;
  diag->Canvas->Brush->Style = bsDiagCross;
  diag->Canvas->Pen->Style = psClear;
  diag->Canvas->Polygon({{0, 0}, {16, 0}, {16, 16}, {0, 16}});
  // Both directions of the hatch together give 64 blue pixels, an average of four per row.
  EXPECT_EQ(Count(*diag, clBlue), 4 * 16) << Picture(*diag, clBlue, clYellow);
}

TEST(CanvasBrushes, BitmapBrushTilesFromTheOrigin) {
  TBitmap tile(2, 1);
  tile.Canvas->SetPixel(0, 0, clRed);
  tile.Canvas->SetPixel(1, 0, clBlue);
  auto bmp = Blank(6, 3);
  // The brush is given the address of the tile, so the tile has to outlive its use; it is declared
  // before the bitmap and is therefore destroyed after it.
  bmp->Canvas->Brush->Bitmap = &tile;
  bmp->Canvas->FillRect(TRect{1, 0, 6, 3});
  // The fill starts at column 1, but the pattern counts from column 0 of the bitmap. Column 1
  // therefore shows tile column 1, blue, and column 2 starts the next tile with red.
  EXPECT_EQ(bmp->Canvas->Pixels(1, 1), clBlue);
  EXPECT_EQ(bmp->Canvas->Pixels(2, 1), clRed);
  bmp->Canvas->Pen->Style = psClear;
  // The ellipse repeats the check for a curved figure: its tiling must have the same origin as
  // that of FillRect.
  bmp->Canvas->Ellipse(0, 0, 6, 3);
  EXPECT_EQ(bmp->Canvas->Pixels(2, 1), clRed);
}

// Figures whose boxes reach the ends of the int range draw the part that
// shows: the sizes are worked out without overflowing.
TEST(CanvasFigures, FarBoxesDrawTheirVisiblePart) {
  const int far = 2'000'000'000;
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    auto bmp = Blank(20, 20);
    bmp->Canvas->Brush->Color = clRed;
    // Pen and brush have the same colour, so the probe does not depend on whether the outline or
    // the inside reaches it.
    bmp->Canvas->Pen->Color = clRed;
    if (kind == 0) bmp->Canvas->Ellipse(-far, -far, far, far);
    if (kind == 1) bmp->Canvas->RoundRect(-far, -far, far, far, 40, 40);
    // The pie's quarter from straight down to the right covers x > 0, y > 0.
    if (kind == 2) bmp->Canvas->Pie(-far, -far, far, far, 0, 100, 100, 0);
    if (kind == 3) bmp->Canvas->Chord(-far, -10, far, far, -100, 0, 100, 0);
    EXPECT_EQ(bmp->Canvas->Pixels(10, 10), clRed);
  }
  auto wide = Blank(20, 20);
  wide->Canvas->Brush->Color = clRed;
  wide->Canvas->Pen->Color = clBlue;
  wide->Canvas->Pen->Width = 5;
  wide->Canvas->Pen->Style = psInsideFrame;
  // The full int range is about 4,294,967,295 wide. The inside-frame pen additionally moves the
  // outline inwards, which must not overflow either.
  wide->Canvas->Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  EXPECT_EQ(wide->Canvas->Pixels(10, 10), clRed);
}

// --- against an independent rendering --------------------------------------------------

// The filled figures against the same figure filled by QPainter: a pixel two
// deep inside the outline holds the brush, a pixel two outside the paper.
TEST(CanvasAgainstPainter, FilledFiguresCoverWhatTheirOutlineEncloses) {
  const TmyPo star{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
  // This polygon is captured by reference in two of the reference drawings, so it has to live as
  // long as the table of cases.
  QPolygon star_outline;
  for (const TPoint& p : star) star_outline << QPoint(p.x, p.y);
  struct Case {
    const char* name;
    // A plain function pointer cannot capture anything, which is why the star is passed in as an
    // argument. The reference below does capture and so needs std::function.
    void (*draw)(TCanvas&, const TmyPo&);
    std::function<void(QPainter&)> reference;
  };
  // Each canvas box is given by its edges and the reference by origin and size: 3 to 73 becomes a
  // width of 70. The corner size 24 is a diameter and becomes a radius of 12, and Qt counts angles
  // in sixteenths of a degree, so a quarter is 90 * 16.
  const Case cases[] = {
      {"ellipse", [](TCanvas& c, const TmyPo&) { c.Ellipse(3, 4, 73, 50); },
       [](QPainter& p) { p.drawEllipse(QRectF(3, 4, 70, 46)); }},
      {"small ellipse", [](TCanvas& c, const TmyPo&) { c.Ellipse(10, 10, 24, 20); },
       [](QPainter& p) { p.drawEllipse(QRectF(10, 10, 14, 10)); }},
      {"rectangle", [](TCanvas& c, const TmyPo&) { c.Rectangle(5, 6, 61, 40); },
       [](QPainter& p) { p.drawRect(QRectF(5, 6, 56, 34)); }},
      {"rounded box", [](TCanvas& c, const TmyPo&) { c.RoundRect(2, 3, 80, 60, 24, 24); },
       [](QPainter& p) { p.drawRoundedRect(QRectF(2, 3, 78, 57), 12, 12); }},
      {"pie", [](TCanvas& c, const TmyPo&) { c.Pie(0, 0, 81, 81, 80, 40, 40, 0); },
       [](QPainter& p) { p.drawPie(QRectF(0, 0, 81, 81), 0, 90 * 16); }},
      {"chord", [](TCanvas& c, const TmyPo&) { c.Chord(0, 0, 81, 81, 80, 40, 0, 40); },
       [](QPainter& p) { p.drawChord(QRectF(0, 0, 81, 81), 0, 180 * 16); }},
      {"star, alternate", [](TCanvas& c, const TmyPo& s) { c.Polygon(s); },
       [&](QPainter& p) { p.drawPolygon(star_outline, Qt::OddEvenFill); }},
      {"star, winding",
       [](TCanvas& c, const TmyPo& s) {
         // The bitmap is new for every case, so this fill mode does not carry over to the others.
         c.PolyFillMode = fmWinding;
         c.Polygon(s);
       },
       [&](QPainter& p) { p.drawPolygon(star_outline, Qt::WindingFill); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto bmp = Blank(100, 100);
    bmp->Canvas->Brush->Color = clRed;
    // The outline is given the brush's colour, so it counts as part of the covered area.
    bmp->Canvas->Pen->Color = clRed;
    c.draw(*bmp->Canvas, star);
    // The tolerance of 2 leaves out pixels near the edge, where two renderers may round
    // differently; deeper inside, red is required, and further outside, white.
    const auto result = testing_pictures::CompareWithMask(
        bmp->Image(), {0, 0}, testing_pictures::PainterMask(100, 100, c.reference), 2,
        testing_pictures::IsColour(qRgb(255, 0, 0)), testing_pictures::IsColour(qRgb(255, 255, 255)));
    EXPECT_TRUE(result.Agrees()) << result.missing << " missing, " << result.stray << " stray, the first at ("
                                 << result.first.x() << ", " << result.first.y() << ")" << Picture(*bmp, clRed);
  }
}

// Wide outlines and curves against QPainter's strokes of the same path.
TEST(CanvasAgainstPainter, WideRingsAndCurvesFollowTheirPath) {
  auto ring = Blank(80, 70);
  ring->Canvas->Brush->Style = bsClear;
  ring->Canvas->Pen->Width = 7;
  ring->Canvas->Ellipse(8, 8, 72, 62);
  const QImage ring_mask = testing_pictures::PainterMask(80, 70, [](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 7));
    // The size is 63 x 53 and not 64 x 54 because the canvas leaves out the right and lower edges:
    // its outline runs through pixels 8 to 71, a distance of 63.
    p.drawEllipse(QRectF(8, 8, 63, 53));
  });
  auto ring_result = testing_pictures::CompareWithMask(ring->Image(), {0, 0}, ring_mask, 2,
                                                       testing_pictures::IsColour(qRgb(0, 0, 0)),
                                                       testing_pictures::IsColour(qRgb(255, 255, 255)));
  EXPECT_TRUE(ring_result.Agrees()) << ring_result.missing << " missing, " << ring_result.stray
                                    << " stray, the first at (" << ring_result.first.x() << ", "
                                    << ring_result.first.y() << ")" << Picture(*ring);

  // A one-pixel Bezier curve: no ink further than a pixel from QPainter's
  // three-pixel stroke of the curve, and ink near every point of the curve.
  const TmyPo control{{2, 60}, {20, 2}, {60, 2}, {77, 60}};
  auto curve = Blank(80, 70);
  curve->Canvas->PolyBezier(control);
  QPainterPath path(QPointF(2, 60));
  path.cubicTo(QPointF(20, 2), QPointF(60, 2), QPointF(77, 60));
  const QImage band = testing_pictures::PainterMask(80, 70, [&](QPainter& p) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 3));
    p.drawPath(path);
  });
  // Accepts every colour for the inside of the mask, so this comparison reports stray ink alone.
  // Gaps in the curve are looked for separately below.
  auto any = [](QRgb) { return true; };
  const auto stray = testing_pictures::CompareWithMask(curve->Image(), {0, 0}, band, 1, any,
                                                       testing_pictures::IsColour(qRgb(255, 255, 255)));
  // The band is wider than the curve, so a curve with missing pieces would still pass here.
  EXPECT_EQ(stray.stray, 0) << "the first at (" << stray.first.x() << ", " << stray.first.y() << ")"
                            << Picture(*curve);
  // Takes 41 points spread over the length of the path, both ends included, so ink that stops
  // early is noticed.
  for (int k = 0; k <= 40; ++k) {
    const QPointF at = path.pointAtPercent(k / 40.0);
    bool inked = false;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        // Rounding to the nearest pixel and looking one pixel around it allows for a different
        // choice between two neighbours.
        const int x = static_cast<int>(std::lround(at.x())) + dx;
        const int y = static_cast<int>(std::lround(at.y())) + dy;
        // The range is tested before the pixel is read, because the neighbourhood of a point near
        // the edge may reach outside the bitmap.
        inked = inked || (x >= 0 && y >= 0 && x < 80 && y < 70 && curve->Canvas->Pixels(x, y) == clBlack);
      }
    EXPECT_TRUE(inked) << "near (" << at.x() << ", " << at.y() << ")";
  }
}

}  // namespace
}  // namespace hlxk::platform
