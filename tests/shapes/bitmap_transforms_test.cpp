/*
 * Checks quarter turns, mirroring, flipping, free rotation, PNG variants, fitting sizes and a
 * bevel frame on small pictures whose results can be written out by hand. Most expectations are
 * lists of pixels read row by row, so a wrong size or a swapped row shows up directly. Free
 * rotation is compared with the quarter turns where the two must agree, and otherwise judged by
 * its corners, centre and cropped edges. Transparency is followed through the copies as a flag
 * together with its key colour.
 */
#include "shapes/bitmap_transforms.h"

#include <gtest/gtest.h>

#include "support/picture_test_support.h"
#include "shapes/png_image.h"

namespace hlxk {
namespace {

using picture_testing::AllPixels;
using picture_testing::FillPixels;
using picture_testing::GradientPixels;
using picture_testing::Px;

// A 3 x 2 picture, every pixel its own colour:
//   a b c
//   d e f
class BitmapTransformsTest : public ::testing::Test {
 protected:
  // Runs before each test of this fixture, so a test may change src, as the transparency test
  // does, without affecting the others.
  void SetUp() override { FillPixels(src, 3, 2, {a, b, c, d, e, f}); }
  static constexpr TColor a = 0x000001, b = 0x000002, c = 0x000003;
  static constexpr TColor d = 0x000004, e = 0x000005, f = 0x000006;
  TBitmap src;
};

TEST_F(BitmapTransformsTest, QuarterTurnsSwapTheSides) {
  auto right = RotateBitmap90Right(src);
  ASSERT_EQ(right->Width(), 2);
  ASSERT_EQ(right->Height(), 3);
  // A right turn reads each source column from the bottom up: the left column a over d becomes the
  // first row d, a. The left turn below starts from the right column, read from the top down.
  EXPECT_EQ(AllPixels(*right), (std::vector<TColor>{d, a, e, b, f, c}));
  auto left = RotateBitmap90Left(src);
  ASSERT_EQ(left->Width(), 2);
  EXPECT_EQ(AllPixels(*left), (std::vector<TColor>{c, f, b, e, a, d}));
  EXPECT_EQ(left->PixelFormat(), pf24bit);
}

TEST_F(BitmapTransformsTest, MirrorsAndFlips) {
  EXPECT_EQ(AllPixels(*MirrorBitmap(src)), (std::vector<TColor>{c, b, a, f, e, d}));
  EXPECT_EQ(AllPixels(*FlipBitmap(src)), (std::vector<TColor>{d, e, f, a, b, c}));
  // Deliberately larger than the source, to show that the target takes the source's size.
  TBitmap target(9, 9);
  MirrorBitmapInto(src, target);
  EXPECT_EQ(target.Width(), 3);
  EXPECT_EQ(AllPixels(target), (std::vector<TColor>{c, b, a, f, e, d}));
  FlipBitmapInto(src, target);
  EXPECT_EQ(AllPixels(target), (std::vector<TColor>{d, e, f, a, b, c}));
  // Source and target are the same bitmap, so a row must not be overwritten before it has been
  // read. The target was already flipped once, so this second flip brings the source picture back.
  FlipBitmapInto(target, target);  // into itself
  EXPECT_EQ(AllPixels(target), AllPixels(src));
}

TEST_F(BitmapTransformsTest, CopiesTakeTheSourcesTransparency) {
  src.Transparent = true;  // automatic colour: the bottom-left pixel, d
  // No copy has d at its own bottom-left: the mirror and the right turn have f there, the flip and
  // the left turn a. The colour therefore has to be carried over from the source, not worked out
  // again from the copy.
  for (auto& copy : {MirrorBitmap(src), FlipBitmap(src), RotateBitmap90Right(src),
                     RotateBitmap90Left(src)}) {
    EXPECT_TRUE(copy->Transparent);
    EXPECT_EQ(copy->TransparentColor(), d);
  }
  src.Transparent = false;
  EXPECT_FALSE(MirrorBitmap(src)->Transparent);
}

TEST_F(BitmapTransformsTest, RotationByZeroKeepsThePicture) {
  auto same = RotateBitmap(src, 0);
  EXPECT_EQ(same->Width(), 3);
  EXPECT_EQ(same->Height(), 2);
  EXPECT_EQ(AllPixels(*same), AllPixels(src));
}

// Positive angles turn clockwise and negative ones the other way, so 90 matches the right turn and
// -90 the left one.
TEST_F(BitmapTransformsTest, RotationBy90TurnsClockwise) {
  auto turned = RotateBitmap(src, 90);
  ASSERT_EQ(turned->Width(), 2);
  ASSERT_EQ(turned->Height(), 3);
  EXPECT_EQ(Px(*turned, 1, 0), a);  // the top-left pixel lands at the top-right
  EXPECT_EQ(AllPixels(*turned), AllPixels(*RotateBitmap90Right(src)));
  // Counter-clockwise; with an odd width the centre of the doubled grid
  // falls between pixels, so an even picture shows the exact quarter turn.
  TBitmap even;
  GradientPixels(even, 4, 2);
  auto back = RotateBitmap(even, -90);
  EXPECT_EQ(AllPixels(*back), AllPixels(*RotateBitmap90Left(even)));
}

TEST(BitmapRotationTest, TransparentPictureIsCroppedToItsContent) {
  // The body colour has to differ from the key, or the crop would find no content and the edge
  // checks below would mean nothing.
  const TColor key = clFuchsia, body = RGB(10, 120, 30);
  TBitmap square(20, 20);
  square.Canvas->Brush->Color = body;
  square.Canvas->FillRect({0, 0, 20, 20});
  square.Transparent = true;
  square.SetTransparentColor(key);

  // The diagonal of a 20 pixel square is about 28, so the turned picture has to be larger than 20
  // both ways even after cropping.
  auto turned = RotateBitmap(square, 45);
  const int w = turned->Width(), h = turned->Height();
  ASSERT_GT(w, 20);
  ASSERT_GT(h, 20);
  EXPECT_TRUE(turned->Transparent);
  EXPECT_EQ(turned->TransparentColor(), key);
  // Corners outside the turned square take the transparent colour.
  for (auto [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}})
    EXPECT_EQ(Px(*turned, x, y), key) << x << "," << y;
  // One clear column on the left; the content reaches the right edge and
  // the last row.
  bool contentLeft = false, contentRight = false, contentBottom = false, contentNext = false;
  for (int y = 0; y < h; ++y) {
    contentLeft |= Px(*turned, 0, y) != key;
    contentNext |= Px(*turned, 1, y) != key;
    contentRight |= Px(*turned, w - 1, y) != key;
  }
  for (int x = 0; x < w; ++x) contentBottom |= Px(*turned, x, h - 1) != key;
  EXPECT_FALSE(contentLeft);
  EXPECT_TRUE(contentNext);
  EXPECT_TRUE(contentRight);
  EXPECT_TRUE(contentBottom);
  EXPECT_EQ(Px(*turned, w / 2, h / 2), body);
  // Nothing but body and key colours: nearest pixels, no blending.
  for (TColor p : AllPixels(*turned)) EXPECT_TRUE(p == key || p == body);
}

TEST(BitmapRotationTest, PictureWithoutContentIsLeftUncropped) {
  // A new bitmap is white, so with white as the key all of it counts as transparent and there is
  // no content to crop to.
  TBitmap blank(10, 10);
  blank.Transparent = true;
  blank.SetTransparentColor(clWhite);
  auto turned = RotateBitmap(blank, 30);
  EXPECT_GE(turned->Width(), 10);
  for (TColor p : AllPixels(*turned)) EXPECT_EQ(p, clWhite);
}

TEST(BitmapRotationTest, OpaquePictureLeavesUnreachedAreasWhite) {
  TBitmap black(10, 10);
  black.Canvas->Brush->Color = clBlack;
  black.Canvas->FillRect({0, 0, 10, 10});
  auto turned = RotateBitmap(black, 45);
  // The turned square does not reach the corner. With no transparent colour to fill it, the corner
  // is white.
  EXPECT_EQ(Px(*turned, 0, 0), clWhite);
  EXPECT_EQ(Px(*turned, turned->Width() / 2, turned->Height() / 2), clBlack);
  // An empty source gives an empty bitmap and not a null result, so the caller may use it
  // directly.
  EXPECT_TRUE(RotateBitmap(TBitmap(), 10)->Empty());
}

TEST(BitmapTransformsPng, MirrorAndFlipKeepAlphaAndKey) {
  QImage argb(2, 1, QImage::Format_ARGB32);
  argb.setPixel(0, 0, qRgba(255, 0, 0, 255));
  argb.setPixel(1, 0, qRgba(0, 0, 255, 40));
  TPngImage png;
  png.SetImage(argb);
  png.Transparent = true;
  MirrorPng(png);
  EXPECT_EQ(png.Image().pixel(0, 0), qRgba(0, 0, 255, 40));
  EXPECT_EQ(png.Image().pixel(1, 0), qRgba(255, 0, 0, 255));
  // With a single row the flip moves nothing; this checks that the alpha of 40 and the Transparent
  // flag survive it.
  FlipPng(png);
  EXPECT_TRUE(png.Transparent);
  EXPECT_EQ(png.Image().pixel(0, 0), qRgba(0, 0, 255, 40));
}

TEST(BitmapFitting, BoxesAndSizes) {
  // The box comes first, then the picture: 200 x 100 in a box of 100 x 100 is halved to 100 x 50,
  // and the 50 rows left over are split 25 above and 25 below.
  EXPECT_EQ(FitRectCentered(100, 100, 200, 100), (TRect{0, 25, 100, 75}));
  EXPECT_EQ(FitRectCentered(100, 100, 50, 100), (TRect{25, 0, 75, 100}));
  // One column is left over and its half is cut to 0, so the picture sits at the left edge.
  EXPECT_EQ(FitRectCentered(101, 100, 100, 100), (TRect{0, 0, 100, 100}));
  EXPECT_EQ(FitRectCentered(100, 100, 0, 100), TRect{});

  struct Case {
    int w, h, bw, bh;
    TSize shrunk, scaled;
  };
  // The two functions differ when the picture is smaller than the box: 200 x 100 stays as it is or
  // grows to 400 x 200. For 300 x 500 in 300 x 400 the height decides, at 0.8, giving 240 x 400. A
  // zero side returns the size unchanged, even where the other side exceeds the box.
  for (const Case& k : {Case{800, 600, 400, 400, {400, 300}, {400, 300}},
                        Case{200, 100, 400, 400, {200, 100}, {400, 200}},
                        Case{300, 500, 300, 400, {240, 400}, {240, 400}},
                        Case{0, 10, 5, 5, {0, 10}, {0, 10}}}) {
    EXPECT_EQ(ShrinkToFit(k.w, k.h, k.bw, k.bh), k.shrunk) << k.w << "x" << k.h;
    EXPECT_EQ(ScaleToFit(k.w, k.h, k.bw, k.bh), k.scaled) << k.w << "x" << k.h;
  }
}

TEST(BitmapMarks, BevelFrameLightTopLeftDarkBottomRight) {
  TBitmap bmp(4, 3);
  DrawBevelFrame(bmp);
  const TColor L = RGB(180, 180, 180), D = RGB(40, 60, 80), W = clWhite;
  // The corners show which side wins: the top-right pixel belongs to the dark right edge, the
  // bottom-left one to the light left edge.
  EXPECT_EQ(AllPixels(bmp), (std::vector<TColor>{L, L, L, D,  //
                                                 L, W, W, D,  //
                                                 L, D, D, D}));
}

}  // namespace
}  // namespace hlxk
