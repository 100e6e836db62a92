// The texture cutter: where the cut starts, the arrow keys, the tiled
// preview, pixel painting (black transparent, RGB 1,1,1 opaque) and saving.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "pages/texture_cutter.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "shapes/png_image.h"

namespace hlxk {
namespace {

using platform::TBitmap;

// Red is at least 10 and green at least 20, so no pixel starts out as black or RGB 1,1,1, the two
// colours with a special meaning.
QImage Picture(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(10 + x % 200, 20 + y % 200, 99));
  return image;
}

TEST(TextureCutterTest, TheCutStartsInTheMiddleAndTheArrowsMoveOrSizeIt) {
  TTextureCutter cutter;
  EXPECT_FALSE(cutter.TakePicture(QImage()));
  ASSERT_TRUE(cutter.TakePicture(Picture(40, 200)));
  // Right and bottom are exclusive. The cut takes the full width of 40 and a height of 60,
  // centred: (200 - 60) / 2 = 70.
  EXPECT_EQ(cutter.Cut(), (TRect{0, 70, 40, 130}));
  EXPECT_EQ(cutter.Piece().Width(), 40);
  EXPECT_EQ(cutter.Piece().Height(), 60);
  // The right edge goes to 41 in a picture 40 wide: the arrows do not clamp either.
  cutter.Arrow(1, 0, true);  // Ctrl+Right: one pixel wider
  EXPECT_EQ(cutter.Cut(), (TRect{0, 70, 41, 130}));
  cutter.Arrow(1, 0, false);  // Right: one pixel further
  EXPECT_EQ(cutter.Cut(), (TRect{1, 70, 42, 130}));
  cutter.Arrow(0, -1, true);
  EXPECT_EQ(cutter.Cut(), (TRect{1, 70, 42, 129}));
  cutter.SelectAll();
  EXPECT_EQ(cutter.Cut(), (TRect{0, 0, 40, 200}));
  // A drag inside moves the cut without clamping; the release cuts again.
  cutter.SetCut({10, 10, 60, 60});
  // The press lies inside the cut, so moving 30 to the right shifts both edges, 10 to 40 and 60 to
  // 90.
  cutter.Press(35, 35);
  EXPECT_TRUE(cutter.Move(65, 35));
  cutter.Release();
  EXPECT_EQ(cutter.Cut(), (TRect{40, 10, 90, 60}));
  EXPECT_EQ(cutter.Piece().Width(), 50) << "the part beyond the picture stays black";
}

TEST(TextureCutterTest, ThePreviewTilesThePieceAndTransparentPixelsShowTheFace) {
  TTextureCutter cutter;
  ASSERT_TRUE(cutter.TakePicture(Picture(100, 100)));
  cutter.SetCut({0, 0, 30, 30});
  TBitmap preview(273, 408);
  const platform::TColor face = platform::RGB(236, 233, 216);
  // Tiles cut off at the border count too: 273 / 30 needs 10 columns, 408 / 30 needs 14 rows.
  EXPECT_EQ(cutter.DrawTiles(preview, face), 10 * 14);
  // 31 = 30 + 1 and 62 = 2 * 30 + 2: pixel 1,2 of a repeated tile, not of the first one.
  EXPECT_EQ(preview.Canvas->Pixels(31, 62), cutter.Piece().Canvas->Pixels(1, 2));
  ASSERT_TRUE(cutter.PaintPixel({1, 2}, 0));  // 透明
  ASSERT_TRUE(cutter.PaintPixel({3, 2}, platform::RGB(1, 1, 1)));  // 黑色 stays opaque
  EXPECT_FALSE(cutter.PaintPixel({30, 0}, platform::clWhite));
  cutter.DrawTiles(preview, face);
  EXPECT_EQ(preview.Canvas->Pixels(31, 62), face);
  EXPECT_EQ(preview.Canvas->Pixels(33, 62), platform::RGB(1, 1, 1));
  // The shown piece maps back to its pixels.
  TPoint pixel;
  // 30 pixels shown over 300 take 10 each: 59 / 10 gives 5 and 5 / 10 gives 0. Position 300 is
  // already outside.
  ASSERT_TRUE(cutter.PiecePixelAt(59, 5, 300, 300, pixel));
  EXPECT_EQ(pixel, (TPoint{5, 0}));
  EXPECT_FALSE(cutter.PiecePixelAt(300, 5, 300, 300, pixel));
  // The height decides: at five to one, 30 pixels take 150 of the 160, while the width alone would
  // allow ten to one.
  EXPECT_DOUBLE_EQ(TTextureCutter::EnlargedFactor(30, 30, 310, 160), 0.2);
  // Nothing to tile without a piece.
  cutter.SetCut({50, 50, 50, 60});
  EXPECT_EQ(cutter.DrawTiles(preview, face), 0);
}

TEST(TextureCutterTest, SavesThePieceAsPngWithBlackTransparentOrAsJpeg) {
  QTemporaryDir dir;
  TTextureCutter cutter;
  ASSERT_TRUE(cutter.TakePicture(Picture(20, 20)));
  cutter.SetCut({0, 0, 8, 6});
  // Painted before saving, so the alpha of 0 read back at 0,0 comes from the black pixel; its
  // unpainted neighbour stays opaque.
  cutter.PaintPixel({0, 0}, 0);
  const AnsiString png = platform::QStringToGbk(dir.filePath("piece.png"));
  ASSERT_TRUE(cutter.SavePiece(png));
  TPngImage read;
  ASSERT_TRUE(read.LoadFromFile(png));
  EXPECT_EQ(read.Width(), 8);
  EXPECT_EQ(qAlpha(read.DrawingImage().pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(read.DrawingImage().pixel(1, 0)), 255);
  const AnsiString jpg = platform::QStringToGbk(dir.filePath("piece.jpg"));
  ASSERT_TRUE(cutter.SavePiece(jpg));
  EXPECT_TRUE(QFile::exists(dir.filePath("piece.jpg")));
}

}  // namespace
}  // namespace hlxk
