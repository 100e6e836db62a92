// Text output, extents, turned text, text paths and the font table.
#include <gtest/gtest.h>

#include <climits>

#include <QFontDatabase>

#include "platform/canvas.h"
#include "platform/font_table.h"
#include "tests/platform/canvas_test_support.h"

namespace hlxk::platform {
namespace {

using testing::Blank;
using testing::Count;
using testing::CountOther;
using testing::InkBounds;
using testing::Picture;

// A negative Height stands for the character height: 12 points give 12 * 96 / 72 = 16, stored as
// -16. Ten points come to 13.33, which rounds to -13.
TEST(CanvasFont, SizeAndHeightFollowTheScreenResolution) {
  TFont f;
  f.SetSize(12);
  EXPECT_EQ(f.Height, -16);
  EXPECT_EQ(f.Size(), 12);
  f.SetSize(9);
  EXPECT_EQ(f.Height, -12);
  f.SetSize(10);
  EXPECT_EQ(f.Height, -13);
  f.Height = 20;  // a cell height gives a negative size
  // 20 * 72 / 96 = 15, with the sign opposite to that of the height.
  EXPECT_EQ(f.Size(), -15);
  EXPECT_EQ(TFont().Name, "宋体"_gbk);
}

TEST(CanvasText, DrawsOnlyInTheFontColourWithAClearBrush) {
  auto bmp = Blank(120, 40);
  TCanvas& c = *bmp->Canvas;
  // A clear brush leaves the cell behind the glyphs alone, so the pixels that are not white come
  // from the letters themselves.
  c.Brush->Style = bsClear;
  c.Font->Color = clRed;
  c.Font->SetSize(14);
  c.TextOut(3, 2, "家Ab"_gbk);
  int red = Count(*bmp, clRed);
  EXPECT_GT(red, 20);
  // The two counts must add up to 4800; a blended edge pixel is neither red nor white and would
  // leave the sum short.
  EXPECT_EQ(red + Count(*bmp, clWhite), 120 * 40) << "no smoothing colours";
  TSize ext = c.TextExtent("家Ab"_gbk);
  TRect ink = InkBounds(*bmp);
  EXPECT_GE(ink.left, 3);
  EXPECT_GE(ink.top, 2);
  // Two spare pixels allow for a glyph that overhangs its advance width.
  EXPECT_LE(ink.right, 3 + ext.cx + 2);
  EXPECT_LE(ink.bottom, 2 + ext.cy);
  // The pen moves right by the text width but keeps the y passed to TextOut, not that of the
  // baseline.
  EXPECT_EQ(c.PenPos, (TPoint{3 + ext.cx, 2}));
}

TEST(CanvasText, SolidBrushFillsTheTextCell) {
  auto bmp = Blank(100, 40);
  TCanvas& c = *bmp->Canvas;
  // Blank has already painted the bitmap white, so this colour shows just where TextOut fills.
  c.Brush->Color = clYellow;
  c.Font->Color = clBlue;
  c.TextOut(5, 4, "Ab"_gbk);
  TSize ext = c.TextExtent("Ab"_gbk);
  EXPECT_EQ(InkBounds(*bmp), (TRect{5, 4, 5 + ext.cx, 4 + ext.cy}));
  EXPECT_EQ(Count(*bmp, clYellow) + Count(*bmp, clBlue), ext.cx * ext.cy);
  EXPECT_GT(Count(*bmp, clBlue), 0);
}

TEST(CanvasText, ExtentGrowsWithTheTextAndTheSize) {
  auto bmp = Blank(10, 10);
  TCanvas& c = *bmp->Canvas;
  c.Font->SetSize(10);
  TSize one = c.TextExtent("家"_gbk);
  TSize three = c.TextExtent("家家家"_gbk);
  EXPECT_GT(one.cx, 0);
  EXPECT_GT(one.cy, 0);
  EXPECT_GT(three.cx, one.cx);
  EXPECT_EQ(three.cy, one.cy);
  c.Font->SetSize(30);
  TSize big = c.TextExtent("家"_gbk);
  EXPECT_GT(big.cx, one.cx);
  EXPECT_GT(big.cy, one.cy);
  EXPECT_EQ(c.TextWidth("家"_gbk), big.cx);
  EXPECT_EQ(c.TextHeight("家"_gbk), big.cy);
  EXPECT_EQ(c.TextWidth(""), 0);
  // A positive Height sets the whole cell, which is what TextHeight reports, so the two agree
  // within rounding.
  c.Font->Height = 40;  // cell height
  EXPECT_NEAR(c.TextHeight("家"_gbk), 40, 2);
}

TEST(CanvasText, StretchedFontIsWider) {
  auto bmp = Blank(10, 10);
  TCanvas& c = *bmp->Canvas;
  c.Font->Height = -20;
  int natural = c.TextWidth("abcabc");
  c.Font->Width = 20;  // twice the natural width of an x at this height
  EXPECT_GT(c.TextWidth("abcabc"), natural * 3 / 2);
}

TEST(CanvasText, TurnedTextRunsUpwards) {
  auto bmp = Blank(80, 120);
  TCanvas& c = *bmp->Canvas;
  c.Brush->Style = bsClear;
  c.Font->SetSize(16);
  // Taken before the turn: its cx later bounds the height of the ink and its cy the width.
  TSize flat = c.TextExtent("家家"_gbk);
  // Orientation counts tenths of a degree counterclockwise, so 900 is a quarter turn and the text
  // climbs from y = 100 towards 0.
  c.Font->Orientation = 900;
  EXPECT_EQ(c.TextExtent("家家"_gbk), flat) << "measured along the baseline";
  c.TextOut(10, 100, "家家"_gbk);
  TRect ink = InkBounds(*bmp);
  // InkBounds gives -1 for a blank bitmap, which would pass the upper limits below, so the test
  // stops here in that case.
  ASSERT_GE(ink.left, 0) << "something is drawn";
  EXPECT_GE(ink.left, 10 - 1);
  EXPECT_LE(ink.right, 10 + flat.cy + 1);
  EXPECT_GE(ink.top, 100 - flat.cx - 1);
  EXPECT_LE(ink.bottom, 100 + 1);
  EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left);
}

TEST(CanvasText, BoldTextUsesMoreInk) {
  auto thin = Blank(100, 40), bold = Blank(100, 40);
  thin->Canvas->Brush->Style = bsClear;
  bold->Canvas->Brush->Style = bsClear;
  thin->Canvas->Font->SetSize(16);
  bold->Canvas->Font->SetSize(16);
  bold->Canvas->Font->Style = fsBold;
  thin->Canvas->TextOut(0, 0, "黑体字"_gbk);
  bold->Canvas->TextOut(0, 0, "黑体字"_gbk);
  // Both bitmaps share text, size and default colour, so the weight alone accounts for the extra
  // black pixels.
  EXPECT_GT(Count(*bold, clBlack), Count(*thin, clBlack));
}

// --- paths ------------------------------------------------------------------

TEST(CanvasPaths, TextOutlineComesBackAsPolygonsAndStrokes) {
  auto bmp = Blank(100, 50);
  TCanvas& c = *bmp->Canvas;
  c.Font->SetSize(24);
  c.Brush->Color = clYellow;
  // Up to EndPath, TextOut records glyph outlines instead of painting; even the cell of the yellow
  // brush leaves no mark.
  c.BeginPath();
  EXPECT_TRUE(c.PathOpen());
  c.TextOut(5, 5, "口"_gbk);
  c.EndPath();
  EXPECT_FALSE(c.PathOpen());
  EXPECT_EQ(Count(*bmp, clWhite), 100 * 50) << "nothing is drawn inside the path bracket";
  // Reading the polygons does not use up the path: StrokePath further down still has it to draw.
  std::vector<TmyPo> polys = c.PathPolygons();
  ASSERT_GE(polys.size(), 2u) << "the character has an outer and an inner outline";
  TSize ext = c.TextExtent("口"_gbk);
  for (const TmyPo& poly : polys) {
    EXPECT_GE(poly.size(), 3u);
    for (const TPoint& p : poly) {
      EXPECT_GE(p.x, 5 - 1);
      EXPECT_LE(p.x, 5 + ext.cx + 1);
      EXPECT_GE(p.y, 5 - 1);
      EXPECT_LE(p.y, 5 + ext.cy + 1);
    }
  }
  // The pen is set after the path was recorded; stroking takes the colour in force when StrokePath
  // runs.
  c.Pen->Color = clRed;
  c.StrokePath();
  EXPECT_GT(Count(*bmp, clRed), 20);
  EXPECT_EQ(Count(*bmp, clYellow), 0) << "stroking does not fill";
  EXPECT_TRUE(c.PathPolygons().empty()) << "the path is used up";
}

TEST(CanvasPaths, FiguresInAPathComeBackAsPolygonsAndAbortDrawsNothing) {
  auto bmp = Blank(20, 20);
  TCanvas& c = *bmp->Canvas;
  c.BeginPath();
  c.Rectangle(2, 2, 8, 8);
  c.MoveTo(10, 10);
  c.LineTo(18, 10);
  c.LineTo(18, 18);
  c.EndPath();
  std::vector<TmyPo> polys = c.PathPolygons();
  ASSERT_EQ(polys.size(), 2u);
  // Rectangle leaves out its right and bottom edges, so the box from 2 to 8 has its far corners at
  // 7.
  EXPECT_EQ(polys[0], (TmyPo{{2, 2}, {7, 2}, {7, 7}, {2, 7}}));
  // An open figure comes back with just its three points; the first is not repeated at the end.
  EXPECT_EQ(polys[1], (TmyPo{{10, 10}, {18, 10}, {18, 18}}));
  c.AbortPath();
  c.StrokePath();  // nothing left to draw
  EXPECT_EQ(Count(*bmp, clBlack), 0);
  EXPECT_TRUE(c.PathPolygons().empty());
}

// --- font table ----------------------------------------------------------------

TEST(FontTable, ProgramNamesMapToInstalledFamilies) {
  QStringList installed = QFontDatabase::families();
  for (const AnsiString& name : KnownFontNames()) {
    QString family = FontFamilyFor(name);
    EXPECT_TRUE(installed.contains(family, Qt::CaseInsensitive))
        << GbkToUtf8(name) << " -> " << family.toStdString();
  }
  // The exact families can be checked only where both Noto fonts are installed; elsewhere this
  // block is skipped without failing.
  if (installed.contains("Noto Serif CJK SC") && installed.contains("Noto Sans CJK SC")) {
    EXPECT_EQ(FontFamilyFor("宋体"_gbk), "Noto Serif CJK SC");
    EXPECT_EQ(FontFamilyFor("黑体"_gbk), "Noto Sans CJK SC");
    EXPECT_EQ(FontFamilyFor("微软雅黑"_gbk), "Noto Sans CJK SC");
  }
  EXPECT_EQ(FontFamilyFor("arial"), FontFamilyFor("Arial"));
  // Unknown and empty names both end at the fallback, so a caller gets a usable family instead of
  // an error.
  EXPECT_EQ(FontFamilyFor("没有这种字体"_gbk), FallbackFontFamily());
  EXPECT_EQ(FontFamilyFor(""), FallbackFontFamily());
  if (installed.contains("DejaVu Sans")) {
    EXPECT_EQ(FontFamilyFor("DejaVu Sans"), "DejaVu Sans");
  }
}

TEST(FontTable, TheProgramsFontNamesAreKnown) {
  std::vector<AnsiString> names = KnownFontNames();
  for (const char* n : {"宋体", "黑体", "楷体", "仿宋", "微软雅黑", "隶书", "幼圆", "华文行楷",
                        "Arial", "Times New Roman", "Courier New", "MS Sans Serif"}) {
    // The table holds GBK names, so the UTF-8 literals are converted first; unconverted, the
    // Chinese ones would not match.
    EXPECT_NE(std::find(names.begin(), names.end(), Utf8ToGbk(n)), names.end()) << n;
  }
}

// The pen position after text far to the right stays at the end of the int
// range instead of overflowing.
TEST(CanvasText, PenPositionAfterFarTextSaturates) {
  auto bmp = Blank(20, 20);
  // The text is wider than the 10 pixels left before INT_MAX, so a plain int sum would overflow,
  // which is undefined in C++.
  bmp->Canvas->TextOut(INT_MAX - 10, 5, "far text");
  EXPECT_EQ(bmp->Canvas->PenPos.x, INT_MAX);
  EXPECT_EQ(bmp->Canvas->PenPos.y, 5);
}


}  // namespace
}  // namespace hlxk::platform
