/*
 * Checks saving, loading, keying, resizing and region tracing of pictures. The usual path paints a
 * pattern into a TBitmap, assigns it to a TPngImage, writes that with SaveImageByExtension into
 * the fixture's temporary folder and reads it back, after which the pixels of both ends are
 * compared. Lossless formats must match exactly, JPEG within a tolerance. The failure tests feed
 * mislabelled, cut, empty or oversized input and expect false, and some also check that the target
 * keeps its former size. The resampling and region tests work in memory alone.
 */
#include "shapes/picture_loading.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <cstdlib>
#include <tuple>

#include <zlib.h>

#include "support/picture_test_support.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"

namespace hlxk {
namespace {

using picture_testing::AllPixels;
using picture_testing::FillPixels;
using picture_testing::GradientPixels;
using picture_testing::Px;
using picture_testing::TempFolder;

// A failed ASSERT in SetUp makes gtest skip the test body, so no test goes on to write files when
// the folder could not be made.
class PictureLoadingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.Valid()); }
  TempFolder folder;
};

// --- round trips --------------------------------------------------------------

struct LosslessFormat {
  const char* fileName;
};

class LosslessRoundTrip : public PictureLoadingTest,
                          public ::testing::WithParamInterface<LosslessFormat> {};

TEST_P(LosslessRoundTrip, PixelsComeBackExactly) {
  TBitmap bmp;
  // 35 pixels hold at most 35 colours, which fit a GIF palette of 256, so even that format can be
  // exact. The odd width matters for BMP, whose rows are padded to four bytes: at 24 bits a pixel,
  // 7 pixels take 21 bytes and fill 24.
  GradientPixels(bmp, 7, 5);
  TPngImage png;
  png.Assign(bmp);
  const AnsiString name = folder.Model(GetParam().fileName);
  ASSERT_TRUE(SaveImageByExtension(png, name));

  TBitmap viaBitmap;
  ASSERT_TRUE(LoadImageAsBitmap(viaBitmap, name));
  EXPECT_EQ(viaBitmap.Width(), 7);
  EXPECT_EQ(viaBitmap.Height(), 5);
  EXPECT_EQ(AllPixels(viaBitmap), AllPixels(bmp));

  // The same file now goes through a TPngImage and AssignTo, and has to end at the same pixels as
  // the direct bitmap load.
  TPngImage viaPng;
  ASSERT_TRUE(LoadImageAsPng(viaPng, name));
  TBitmap back;
  viaPng.AssignTo(back);
  EXPECT_EQ(AllPixels(back), AllPixels(bmp));
}

// The mixed case in two of the extensions makes the test cover case-insensitive matching as well,
// both when saving and when loading.
INSTANTIATE_TEST_SUITE_P(Formats, LosslessRoundTrip,
                         ::testing::Values(LosslessFormat{"a.png"}, LosslessFormat{"b.BMP"},
                                           LosslessFormat{"c.Gif"}));

TEST_F(PictureLoadingTest, JpegRoundTripKeepsSizeAndColours) {
  // Areas of whole 16 x 16 blocks, so that no colour bleeds into the other.
  TBitmap bmp(32, 32);
  bmp.Canvas->Brush->Color = RGB(200, 40, 30);
  bmp.Canvas->FillRect({0, 0, 32, 32});
  bmp.Canvas->Brush->Color = RGB(20, 60, 220);
  // Right and bottom edges are exclusive, so this covers pixels 16 to 31 both ways, exactly one
  // block. The sample points 4,4 and 24,24 lie inside different blocks, away from the border
  // between the colours.
  bmp.Canvas->FillRect({16, 16, 32, 32});
  TPngImage png;
  png.Assign(bmp);
  for (const char* fileName : {"x.jpg", "y.jpeg", "z.tif"}) {
    SCOPED_TRACE(fileName);
    const AnsiString name = folder.Model(fileName);
    ASSERT_TRUE(SaveImageByExtension(png, name));
    // A JPEG stream starts with FF D8 and the FF of its next marker, so this shows that the .tif
    // name was written as JPEG too.
    EXPECT_EQ(folder.Read(fileName).substr(0, 3), "\xFF\xD8\xFF");
    TBitmap loaded;
    ASSERT_TRUE(LoadImageAsBitmap(loaded, name));
    ASSERT_EQ(loaded.Width(), 32);
    ASSERT_EQ(loaded.Height(), 32);
    for (auto [x, y, want] : {std::tuple{4, 4, RGB(200, 40, 30)}, std::tuple{24, 24, RGB(20, 60, 220)}}) {
      const TColor got = Px(loaded, x, y);
      EXPECT_NEAR(GetRValue(got), GetRValue(want), 6);
      EXPECT_NEAR(GetGValue(got), GetGValue(want), 6);
      EXPECT_NEAR(GetBValue(got), GetBValue(want), 6);
    }
  }
}

TEST_F(PictureLoadingTest, FormatFollowsTheExtensionNotTheContent) {
  TBitmap bmp;
  GradientPixels(bmp, 3, 3);
  TPngImage png;
  png.Assign(bmp);
  ASSERT_TRUE(png.SaveToFile(folder.Model("real.png")));
  const std::string pngBytes = folder.Read("real.png");
  folder.Write("x.Png", pngBytes);
  folder.Write("x.tif", pngBytes);  // PNG data under a name the JPEG reader gets
  folder.Write("x.bmp", pngBytes);

  TPngImage loaded;
  EXPECT_TRUE(LoadImageAsPng(loaded, folder.Model("x.Png")));
  EXPECT_EQ(PictureFileKindOf("x.Png"), TPictureFileKind::Png);
  EXPECT_EQ(PictureFileKindOf("x.jpeg"), TPictureFileKind::Jpeg);
  EXPECT_EQ(PictureFileKindOf("x.tif"), TPictureFileKind::Jpeg);
  EXPECT_EQ(PictureFileKindOf("x"), TPictureFileKind::Jpeg);
  TPngImage untouched;
  untouched.Assign(bmp);
  EXPECT_FALSE(LoadImageAsPng(untouched, folder.Model("x.tif")));
  EXPECT_FALSE(LoadImageAsPng(untouched, folder.Model("x.bmp")));
  // Two loads into this picture have failed by now and it still has its 3 columns: a failed load
  // must not clear or resize its target.
  EXPECT_EQ(untouched.Width(), 3);
  TBitmap target(5, 5);
  EXPECT_FALSE(LoadImageAsBitmap(target, folder.Model("x.tif")));
  EXPECT_FALSE(LoadImageAsBitmap(target, folder.Model("missing.png")));
  EXPECT_FALSE(LoadImageAsPng(untouched, folder.Model("missing.png")));
  EXPECT_EQ(target.Width(), 5);
}

TEST_F(PictureLoadingTest, DamagedFilesGiveFalse) {
  TBitmap bmp;
  GradientPixels(bmp, 20, 20);
  TPngImage png;
  png.Assign(bmp);
  for (const char* fileName : {"d.png", "d.jpg", "d.gif", "d.bmp"}) {
    SCOPED_TRACE(fileName);
    ASSERT_TRUE(SaveImageByExtension(png, folder.Model(fileName)));
    const std::string whole = folder.Read(fileName);
    // 40 bytes end before any picture is complete: a PNG has spent 33 on its signature and header
    // chunk, and the usual two headers of a BMP alone take 14 + 40 = 54.
    folder.Write(fileName, whole.substr(0, 40));
    TBitmap loaded;
    EXPECT_FALSE(LoadImageAsBitmap(loaded, folder.Model(fileName)));
    folder.Write(fileName, "");
    EXPECT_FALSE(LoadImageAsBitmap(loaded, folder.Model(fileName)));
  }
}

TEST_F(PictureLoadingTest, HugeDeclaredSizesAreRefused) {
  QImage small(1, 1, QImage::Format_RGB32);
  small.fill(Qt::red);
  // High byte first: 0xEA60 = 234 * 256 + 96. PNG sizes take all four bytes, JPEG sizes just the
  // last two, hence big + 2 below.
  const char big[4] = {0, 0, static_cast<char>(0xEA), 0x60};  // 60000
  // A JPEG whose frame header claims 60000 x 60000 pixels.
  TBitmap one(1, 1);
  TJpegImage j;
  j.Assign(one);
  std::string jpeg = j.SaveToMemory();
  const size_t sof = jpeg.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  // After the two marker bytes come a two-byte length and one byte of precision, so the height
  // sits at sof + 5 and the width at sof + 7.
  jpeg.replace(sof + 5, 2, big + 2, 2);
  jpeg.replace(sof + 7, 2, big + 2, 2);
  TJpegImage k;
  EXPECT_FALSE(k.LoadFromMemory(jpeg));
  // A PNG whose header (with a sound checksum) claims the same.
  TPngImage p;
  p.SetImage(small);
  std::string png = p.SaveToMemory();
  ASSERT_GT(png.size(), 33u);
  // The 8-byte signature and the chunk's length and type fields (4 + 4) put the width at 16 and
  // the height at 20.
  png.replace(16, 4, big, 4);
  png.replace(20, 4, big, 4);
  // The checksum covers the chunk's 4 type bytes and 13 data bytes, 17 from offset 12, and is
  // stored high byte first at 29. With a stale one the file could be refused for its checksum, and
  // the size would go untested.
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + 12), 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
  TPngImage q;
  EXPECT_FALSE(q.LoadFromMemory(png));
}

// --- transparency -------------------------------------------------------------

TEST_F(PictureLoadingTest, KeyedPngSurvivesSaveAndLoad) {
  TBitmap bmp;
  FillPixels(bmp, 3, 1, {clLime, clBlue, clLime});
  bmp.Transparent = true;
  bmp.SetTransparentColor(clLime);
  TPngImage png;
  png.Assign(bmp);
  const AnsiString name = folder.Model("k.png");
  ASSERT_TRUE(SaveImageByExtension(png, name));

  TBitmap loaded;
  ASSERT_TRUE(LoadImageAsBitmap(loaded, name));
  // The key has to travel inside the file, as the loaded bitmap gets no other hint of it.
  EXPECT_TRUE(loaded.Transparent);
  EXPECT_EQ(loaded.TransparentColor(), clLime);
  EXPECT_EQ(AllPixels(loaded), AllPixels(bmp));

  // Drawn, the key pixels leave the canvas alone.
  TPngImage again;
  ASSERT_TRUE(LoadImageAsPng(again, name));
  TBitmap page(3, 1);
  page.Canvas->Brush->Color = clRed;
  page.Canvas->FillRect({0, 0, 3, 1});
  again.Draw(*page.Canvas, 0, 0);
  EXPECT_EQ(AllPixels(page), (std::vector<TColor>{clRed, clBlue, clRed}));
}

TEST_F(PictureLoadingTest, AlphaPngComposesOverBlack) {
  QImage argb(2, 1, QImage::Format_ARGB32);
  argb.setPixel(0, 0, qRgba(200, 100, 50, 255));
  argb.setPixel(1, 0, qRgba(200, 100, 50, 128));
  TPngImage png;
  png.SetImage(argb);
  ASSERT_TRUE(png.SaveToFile(folder.Model("alpha.png")));
  TPngImage loaded;
  ASSERT_TRUE(loaded.LoadFromFile(folder.Model("alpha.png")));
  EXPECT_TRUE(loaded.HasAlpha());
  EXPECT_TRUE(loaded.Transparent);
  TBitmap bmp;
  loaded.AssignTo(bmp);
  EXPECT_EQ(Px(bmp, 0, 0), RGB(200, 100, 50));
  // Alpha 128 over black: 200 * 128 / 255 = 100.4, 100 gives 50.2 and 50 gives 25.1, hence 100,
  // 50, 25.
  EXPECT_EQ(Px(bmp, 1, 0), RGB(100, 50, 25));
  EXPECT_TRUE(bmp.Transparent);
  EXPECT_EQ(bmp.TransparentColor(), clBlack);
}

TEST_F(PictureLoadingTest, BackgroundColourOfTheTopRowBecomesTheKey) {
  TBitmap bmp;
  FillPixels(bmp, 3, 2, {clWhite, clYellow, clBlack, clYellow, clRed, clYellow});
  TPngImage png;
  png.Assign(bmp);
  MakePngBackgroundTransparent(png);
  EXPECT_TRUE(png.Transparent);
  EXPECT_EQ(png.TransparentColor, clBlack);
  TBitmap out;
  png.AssignTo(out);
  // Yellow is the background here and turns into the black key. The pixel that was black before
  // moves to RGB(1, 1, 1); left at black, it would have become transparent along with the
  // background.
  EXPECT_EQ(AllPixels(out),
            (std::vector<TColor>{clWhite, clBlack, RGB(1, 1, 1), clBlack, clRed, clBlack}));
}

// --- resizing -----------------------------------------------------------------

TEST_F(PictureLoadingTest, ResampleToTheSameSizeIsExact) {
  TBitmap src;
  GradientPixels(src, 6, 4);
  src.Transparent = true;
  src.SetTransparentColor(clAqua);
  TBitmap dst;
  ResampleBilinear(src, dst, 6, 4);
  EXPECT_EQ(AllPixels(dst), AllPixels(src));
  EXPECT_TRUE(dst.Transparent);
  EXPECT_EQ(dst.TransparentColor(), clAqua);
}

TEST_F(PictureLoadingTest, DoublingSamplesBetweenNeighboursAndRepeatsTheEdge) {
  TBitmap src;
  FillPixels(src, 2, 1, {RGB(0, 10, 200), RGB(100, 30, 0)});
  TBitmap dst;
  // The column between the two is their mean: (0 + 100) / 2 = 50, (10 + 30) / 2 = 20, (200 + 0) /
  // 2 = 100. The source has a single row, so both target rows read it.
  ResampleBilinear(src, dst, 4, 2);
  ASSERT_EQ(dst.Width(), 4);
  ASSERT_EQ(dst.Height(), 2);
  // Source columns 0, 0.5, 1, 1.5; the last two both read the last column.
  const std::vector<TColor> row = {RGB(0, 10, 200), RGB(50, 20, 100), RGB(100, 30, 0),
                                   RGB(100, 30, 0)};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(Px(dst, x, y), row[static_cast<size_t>(x)]) << x << "," << y;
}

TEST_F(PictureLoadingTest, ResampleRefusesSizesWithoutPixels) {
  TBitmap src;
  GradientPixels(src, 2, 2);
  TBitmap dst(3, 3);
  ResampleBilinear(src, dst, 0, 5);
  // 70000 * 70000 is 4,900,000,000; a product taken in 32 bits would wrap and could pass for an
  // allowed size.
  ResampleBilinear(src, dst, 70000, 70000);
  EXPECT_EQ(dst.Width(), 3);
  ResizeBitmapSmooth(src, -1, 2);
  EXPECT_EQ(src.Width(), 2);
}

// --- resources, pixel formats, regions ----------------------------------------

TEST_F(PictureLoadingTest, MissingResourcesGiveFalse) {
  TBitmap bmp(2, 2);
  TPngImage png;
  EXPECT_FALSE(LoadBitmapResource(bmp, "no_such_picture"));
  EXPECT_FALSE(LoadPngResource(png, "no_such_picture"));
  EXPECT_FALSE(bmp.Transparent);
  EXPECT_TRUE(png.Empty());
}

TEST_F(PictureLoadingTest, SingleColourPictureIsOneRegion) {
  TBitmap bmp(3, 2);
  bmp.Canvas->Brush->Color = clRed;
  bmp.Canvas->FillRect({0, 0, 3, 2});
  const int red = NearestSystemPalette16(clRed);
  // A region reads as palette index, "=", corners, line end. Corners are pixel positions, so 3 x 2
  // pixels end at 2,1. The path runs down the left side and back up the right.
  EXPECT_EQ(BitmapToColourRegions(bmp), IntToText(red) + "=0,0;0,1;2,1;2,0;\r\n");
}

TEST_F(PictureLoadingTest, RegionsFollowOneChainOfRunsDownwards) {
  // R = red, W = white:
  //   R R W
  //   W R W
  //   R R R
  TBitmap bmp;
  FillPixels(bmp, 3, 3, {clRed, clRed, clWhite, clWhite, clRed, clWhite, clRed, clRed, clRed});
  const AnsiString r = IntToText(NearestSystemPalette16(clRed));
  const AnsiString w = IntToText(NearestSystemPalette16(clWhite));
  // The red runs span columns 0-1, 1-1 and 0-2. Their left ends are listed downwards, then their
  // right ends upwards: 2,2, 1,1, 1,0. The white pixel at 0,1 has no white above or below it, so
  // it forms its own region, with both ends of its one-pixel run written out.
  EXPECT_EQ(BitmapToColourRegions(bmp), r + "=0,0;1,1;0,2;2,2;1,1;1,0;\r\n" +  //
                                            w + "=2,0;2,1;2,1;2,0;\r\n" +      //
                                            w + "=0,1;0,1;\r\n");
}

}  // namespace
}  // namespace hlxk
