// Block copies: copy modes, transparent drawing, stretching, overlaps.
#include <climits>
#include <gtest/gtest.h>

#include <QImage>

#include "platform/canvas.h"
#include "tests/platform/canvas_test_support.h"

namespace hlxk::platform {
namespace {

using testing::Blank;
using testing::Count;
using testing::InkBounds;
using testing::Picture;

// One row of the table below: a copy mode and the colour that it must give for the fixed source,
// page and brush.
struct ModeCase {
  TCopyMode mode;
  TColor expected;  // of source 0x0F33F0 (as RGB 0xF0,0x33,0x0F) over page RGB(0x3C,0x3C,0x3C)
};

class CopyModeTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(CopyModeTest, CombinesSourceAndPageBitwise) {
  auto src = Blank(2, 2, RGB(0xF0, 0x33, 0x0F));
  auto dst = Blank(4, 4, RGB(0x3C, 0x3C, 0x3C));
  // The brush is the third operand and matters to the modes that use a pattern, such as cmPatCopy
  // and cmMergeCopy.
  dst->Canvas->Brush->Color = RGB(0x55, 0xAA, 0xFF);
  dst->Canvas->CopyMode = GetParam().mode;
  dst->Canvas->CopyRect(TRect{1, 1, 3, 3}, *src->Canvas, TRect{0, 0, 2, 2});
  // Two opposite corners of the 2 x 2 target are read, then two pixels just outside it, which must
  // keep the page colour.
  EXPECT_EQ(dst->Canvas->Pixels(1, 1), GetParam().expected);
  EXPECT_EQ(dst->Canvas->Pixels(2, 2), GetParam().expected);
  EXPECT_EQ(dst->Canvas->Pixels(0, 0), RGB(0x3C, 0x3C, 0x3C));
  EXPECT_EQ(dst->Canvas->Pixels(3, 3), RGB(0x3C, 0x3C, 0x3C));
  // Byte 4 + 3 is the pad of pixel 1 in row 1, a pixel that the copy wrote. Modes that invert bits
  // must not clear it.
  EXPECT_EQ(dst->ScanLine(1)[4 + 3], 0xFF) << "pad byte";
}

// Each expected value follows channel by channel. For cmSrcErase, source and not page, red is 0xF0
// & 0xC3 = 0xC0 and green is 0x33 & 0xC3 = 0x03. For cmMergeCopy, source and brush, red is 0xF0 &
// 0x55 = 0x50.
INSTANTIATE_TEST_SUITE_P(
    Modes, CopyModeTest,
    ::testing::Values(ModeCase{cmSrcCopy, RGB(0xF0, 0x33, 0x0F)},
                      ModeCase{cmSrcAnd, RGB(0x30, 0x30, 0x0C)},
                      ModeCase{cmSrcPaint, RGB(0xFC, 0x3F, 0x3F)},
                      ModeCase{cmSrcInvert, RGB(0xCC, 0x0F, 0x33)},
                      ModeCase{cmNotSrcCopy, RGB(0x0F, 0xCC, 0xF0)},
                      ModeCase{cmSrcErase, RGB(0xC0, 0x03, 0x03)},
                      ModeCase{cmMergePaint, RGB(0x3F, 0xFC, 0xFC)},
                      ModeCase{cmDstInvert, RGB(0xC3, 0xC3, 0xC3)},
                      ModeCase{cmPatCopy, RGB(0x55, 0xAA, 0xFF)},
                      ModeCase{cmMergeCopy, RGB(0x50, 0x22, 0x0F)},
                      ModeCase{cmBlackness, clBlack}, ModeCase{cmWhiteness, clWhite}));

// The composition of lit shapes: a black hole, then the box "or"-ed in.
TEST(CanvasCopy, BlackPolygonThenOrCopyShowsTheBoxOnlyInsideTheShape) {
  auto page = Blank(10, 10, RGB(200, 100, 50));
  auto box = Blank(4, 4, clBlack);
  box->Canvas->SetPixel(1, 1, RGB(1, 2, 3));
  box->Canvas->SetPixel(2, 2, RGB(9, 8, 7));
  page->Canvas->Brush->Color = clBlack;
  page->Canvas->Pen->Color = clBlack;
  // The black hole covers pixels 3 to 5 in both directions, since the right and bottom edges are
  // left out.
  page->Canvas->Rectangle(3, 3, 6, 6);
  page->Canvas->CopyMode = cmSrcPaint;
  // Drawn at (2, 2), box pixel (1, 1) lands on (3, 3) and box pixel (2, 2) on (4, 4). Or-ing onto
  // black gives the box colour unchanged, while or-ing black onto the page changes nothing.
  page->Canvas->Draw(2, 2, *box);
  page->Canvas->CopyMode = cmSrcCopy;
  EXPECT_EQ(page->Canvas->Pixels(3, 3), RGB(1, 2, 3));
  EXPECT_EQ(page->Canvas->Pixels(4, 4), RGB(9, 8, 7));
  EXPECT_EQ(page->Canvas->Pixels(2, 2), RGB(200, 100, 50)) << "black of the box leaves the page";
  EXPECT_EQ(page->Canvas->Pixels(5, 5), clBlack);
}

TEST(CanvasCopy, TransparentDrawSkipsTheKeyColourWhateverTheCopyMode) {
  auto page = Blank(6, 6, clBlue);
  auto sprite = Blank(3, 3, clBlack);
  sprite->Canvas->SetPixel(1, 1, clRed);
  sprite->Transparent = true;
  sprite->SetTransparentColor(clBlack);
  // If this mode were applied, red and blue would combine to black; the check for clRed shows that
  // the key colour rule replaces it.
  page->Canvas->CopyMode = cmSrcAnd;
  page->Canvas->Draw(1, 1, *sprite);
  EXPECT_EQ(page->Canvas->Pixels(2, 2), clRed);
  // One of the 36 pixels became red, and the eight black key pixels of the sprite left the page
  // blue.
  EXPECT_EQ(Count(*page, clBlue), 35);

  // Automatic key: the bottom-left pixel.
  auto page2 = Blank(6, 6, clBlue);
  auto sprite2 = Blank(3, 3, clLime);
  sprite2->Canvas->SetPixel(1, 1, clRed);
  sprite2->Transparent = true;
  EXPECT_EQ(sprite2->TransparentColor(), clLime);
  // Doubling 3 x 3 to 6 x 6 turns the single red pixel into 2 x 2, so 4 of 36 pixels are red and
  // 32 keep the page colour.
  page2->Canvas->StretchDraw(TRect{0, 0, 6, 6}, *sprite2);
  EXPECT_EQ(Count(*page2, clRed), 4);
  EXPECT_EQ(Count(*page2, clBlue), 32);
}

TEST(CanvasCopy, StretchDrawScalesToTheBoxByNearestPixel) {
  auto src = Blank(2, 2);
  src->Canvas->SetPixel(0, 0, clRed);
  src->Canvas->SetPixel(1, 1, clBlue);
  auto big = Blank(6, 5);
  // The 4 x 4 box gives each source pixel 2 x 2 cells, so red fills the upper-left quarter and
  // blue the lower-right one, without mixed colours between them.
  big->Canvas->StretchDraw(TRect{1, 1, 5, 5}, *src);
  EXPECT_EQ(Count(*big, clRed, 1, 1, 3, 3), 4) << Picture(*big);
  EXPECT_EQ(Count(*big, clBlue, 3, 3, 5, 5), 4);
  EXPECT_EQ(Count(*big, clWhite), 30 - 8);
  EXPECT_EQ(big->Canvas->Pixels(0, 0), clWhite);
  EXPECT_EQ(big->Canvas->Pixels(5, 4), clWhite);

  auto small = Blank(1, 1);
  auto stripes = Blank(8, 8, clRed);
  // Here 64 pixels shrink to one. The source has a single colour, so the result does not depend on
  // which pixel is sampled.
  small->Canvas->StretchDraw(TRect{0, 0, 1, 1}, *stripes);
  EXPECT_EQ(small->Canvas->Pixels(0, 0), clRed);
}

TEST(CanvasCopy, BackwardsBoxMirrors) {
  auto src = Blank(3, 1);
  src->Canvas->SetPixel(0, 0, clRed);
  auto dst = Blank(3, 1);
  // Left is 3 and right is 0: the box still covers columns 0 to 2, but source column 0 now lands
  // on column 2.
  dst->Canvas->StretchDraw(TRect{3, 0, 0, 1}, *src);
  EXPECT_EQ(dst->Canvas->Pixels(2, 0), clRed);
  EXPECT_EQ(dst->Canvas->Pixels(0, 0), clWhite);
}

TEST(CanvasCopy, OverlappingCopyWithinOneBitmapReadsTheOriginal) {
  auto bmp = Blank(8, 1);
  for (int x = 0; x < 8; ++x) bmp->Canvas->SetPixel(x, 0, RGB(x, 0, 0));
  // The row moves right by two over itself. A plain left-to-right copy would read column 2 after
  // it had been overwritten and put 0 instead of 2 into column 4.
  bmp->Canvas->CopyRect(TRect{2, 0, 8, 1}, *bmp->Canvas, TRect{0, 0, 6, 1});
  for (int x = 2; x < 8; ++x) EXPECT_EQ(bmp->Canvas->Pixels(x, 0), RGB(x - 2, 0, 0)) << x;
}

TEST(CanvasCopy, PartsOutsideTheSourceLeaveTheDestinationAlone) {
  auto src = Blank(2, 2, clRed);
  auto dst = Blank(6, 6);
  // With the source origin at -1, destination pixel (1, 1) reads source pixel (0, 0). Of the 6 x 6
  // box just 2 x 2 cells have a source, and the others must stay as they were.
  BitBlt(*dst->Canvas, 0, 0, 6, 6, *src->Canvas, -1, -1);
  EXPECT_EQ(InkBounds(*dst), (TRect{1, 1, 3, 3}));
  EXPECT_EQ(Count(*dst, clRed), 4);
  // Parts outside the destination are simply cut off.
  dst->Canvas->Draw(5, 5, *src);
  // One pixel of the 2 x 2 source falls on the page here, at (0, 0), as one does at (5, 5) in the
  // call before.
  dst->Canvas->Draw(-1, -1, *src);
  EXPECT_EQ(dst->Canvas->Pixels(5, 5), clRed);
  EXPECT_EQ(dst->Canvas->Pixels(0, 0), clRed);
}

TEST(CanvasCopy, StretchBltWithAnExplicitOperation) {
  auto src = Blank(1, 1, RGB(0x0F, 0, 0));
  auto dst = Blank(4, 4, RGB(0xF0, 0, 0));
  // The upper two rows become 0x0F | 0xF0 = 0xFF, eight pixels, and the lower two rows keep 0xF0.
  StretchBlt(*dst->Canvas, 0, 0, 4, 2, *src->Canvas, 0, 0, 1, 1, cmSrcPaint);
  EXPECT_EQ(Count(*dst, RGB(0xFF, 0, 0)), 8);
  EXPECT_EQ(Count(*dst, RGB(0xF0, 0, 0)), 8);
}

TEST(CanvasCopy, DrawImageBlendsAlpha) {
  QImage half(2, 1, QImage::Format_ARGB32);
  half.setPixel(0, 0, qRgba(255, 0, 0, 255));
  // The second pixel is fully transparent, so blue has to show through; a copy that ignored alpha
  // would leave black.
  half.setPixel(1, 0, qRgba(0, 0, 0, 0));
  auto dst = Blank(3, 1, clBlue);
  dst->Canvas->DrawImage(1, 0, half);
  EXPECT_EQ(dst->Canvas->Pixels(1, 0), clRed);
  EXPECT_EQ(dst->Canvas->Pixels(2, 0), clBlue);
  // A null image draws nothing, even when it is given a box to fill.
  dst->Canvas->StretchDrawImage(TRect{0, 0, 3, 1}, QImage());
  EXPECT_EQ(dst->Canvas->Pixels(0, 0), clBlue);
}

TEST(CanvasCopy, EmptySourcesDrawNothing) {
  TBitmap empty;
  auto dst = Blank(3, 3);
  dst->Canvas->Draw(0, 0, empty);
  dst->Canvas->StretchDraw(TRect{0, 0, 3, 3}, empty);
  // The source box claims 3 x 3 pixels that the empty bitmap does not have.
  dst->Canvas->CopyRect(TRect{0, 0, 3, 3}, *empty.Canvas, TRect{0, 0, 3, 3});
  EXPECT_EQ(Count(*dst, clWhite), 9);
}

// A picture stretched over a box larger than an int rectangle holds is
// drawn where it shows, with the part of the picture that falls there.
TEST(CanvasCopy, StretchOverAFarBoxDrawsItsVisiblePart) {
  QImage halves(2, 1, QImage::Format_RGB32);
  halves.setPixel(0, 0, qRgb(255, 0, 0));
  halves.setPixel(1, 0, qRgb(0, 0, 255));
  auto dst = Blank(10, 10, clWhite);
  // The box from -far to far is 4,000,000,000 wide, which is more than an int can hold.
  const int far = 2'000'000'000;
  dst->Canvas->StretchDrawImage(TRect{-far, -far, far, far}, halves);
  // The bitmap lies just right of the middle: the blue half.
  EXPECT_EQ(dst->Canvas->Pixels(5, 5), clBlue);
  auto left = Blank(10, 10, clWhite);
  // The middle of this box lies near x = -1,000,000,000, so the bitmap is far to its right and
  // shows the blue half.
  left->Canvas->StretchDrawImage(TRect{-far, -far, 20, far}, halves);
  EXPECT_EQ(left->Canvas->Pixels(5, 5), clBlue);
  left->Canvas->StretchDrawImage(TRect{INT_MIN, 0, INT_MAX, 10}, halves);
  EXPECT_EQ(left->Canvas->Pixels(5, 5), clBlue);
  // This box runs from -1,000,000,000 to 2,000,000,000. Column 5 lies about a third of the way
  // along, before the middle, so it takes the red pixel.
  left->Canvas->StretchDrawImage(TRect{-far / 2, 0, far, 10}, halves);
  EXPECT_EQ(left->Canvas->Pixels(5, 5), clRed);
}

}  // namespace
}  // namespace hlxk::platform
