// TBitmap: sizes, rows, pixel formats, transparency, assignment, files, and
// the colour helpers.
#include <gtest/gtest.h>

#include <QColor>
#include <QTemporaryDir>

#include "platform/canvas.h"
#include "tests/platform/canvas_test_support.h"

namespace hlxk::platform {
namespace {

using testing::Blank;
using testing::Count;
using testing::Picture;

TEST(CanvasColours, ChannelsAndConversions) {
  constexpr TColor c = RGB(10, 20, 30);
  // Red sits in the low byte: 10, 20 and 30 are 0x0A, 0x14 and 0x1E, so the packed value reads
  // 0x1E140A. A change of channel order already stops the build here.
  static_assert(c == 0x1E140A);
  static_assert(GetRValue(c) == 10 && GetGValue(c) == 20 && GetBValue(c) == 30);
  EXPECT_EQ(ColorToQRgb(c), qRgb(10, 20, 30));
  // An alpha of 0 is dropped on the way back, so a fully transparent QRgb still equals the plain
  // colour.
  EXPECT_EQ(QRgbToColor(qRgba(10, 20, 30, 0)), c);
  EXPECT_EQ(QColorToColor(ColorToQColor(c)), c);
  EXPECT_EQ(ColorToRGB(clBtnFace), RGB(236, 233, 216));
  EXPECT_EQ(ColorToRGB(clWindow), clWhite);
  // The 0x02 in the top byte is removed and the three channel bytes below it stay.
  EXPECT_EQ(ColorToRGB(0x02123456), 0x123456);
  EXPECT_EQ(NearestSystemPalette16(RGB(250, 10, 5)), 9);
  EXPECT_EQ(SystemPalette16(NearestSystemPalette16(RGB(120, 130, 125))), RGB(128, 128, 128));
}

TEST(CanvasBitmap, NewAreaTakesTheBrushColourAndOldPixelsStay) {
  TBitmap bmp;
  EXPECT_TRUE(bmp.Empty());
  bmp.SetSize(3, 2);
  EXPECT_EQ(Count(bmp, clWhite), 6);
  bmp.Canvas->SetPixel(2, 1, clRed);
  bmp.Canvas->Brush->Color = clBlue;
  bmp.SetSize(5, 3);
  EXPECT_EQ(bmp.Canvas->Pixels(2, 1), clRed);
  // Growing keeps the old 3 x 2 area, where one of the six white pixels was turned red.
  EXPECT_EQ(Count(bmp, clWhite, 0, 0, 3, 2), 5);
  EXPECT_EQ(Count(bmp, clBlue), 15 - 6);
  bmp.Canvas->Brush->Style = bsClear;
  bmp.SetSize(6, 3);
  // With a clear brush there is no colour to take, so the added column of 1 x 3 pixels comes out
  // black.
  EXPECT_EQ(Count(bmp, clBlack), 3);
  // A negative width empties the bitmap; it is not turned into a width of 4.
  bmp.SetSize(-4, 2);
  EXPECT_TRUE(bmp.Empty());
  EXPECT_EQ(bmp.Canvas->Pixels(0, 0), clInvalid);
  bmp.Canvas->Rectangle(0, 0, 5, 5);  // harmless on an empty bitmap
  bmp.Canvas->TextOut(0, 0, "x");
}

TEST(CanvasBitmap, ScanLineHoldsBlueGreenRedPadAfterDrawing) {
  TBitmap bmp(4, 3);
  EXPECT_EQ(bmp.BytesPerLine(), 4 * TBitmap::kBytesPerPixel);
  bmp.Canvas->Brush->Color = RGB(10, 20, 30);
  bmp.Canvas->Pen->Style = psClear;
  // The box is one larger than the 4 x 3 bitmap because a clear pen makes figures one pixel
  // smaller.
  bmp.Canvas->Ellipse(0, 0, 5, 4);  // painter-drawn
  bmp.Canvas->SetPixel(3, 2, RGB(1, 2, 3));
  const std::uint8_t* row = bmp.ScanLine(1);
  ASSERT_NE(row, nullptr);
  // Pixel 1 starts at byte 4 and is stored blue first, so RGB(10, 20, 30) reads back as 30, 20,
  // 10.
  EXPECT_EQ(row[4 * 1 + 0], 30);
  EXPECT_EQ(row[4 * 1 + 1], 20);
  EXPECT_EQ(row[4 * 1 + 2], 10);
  auto* px = reinterpret_cast<TRGBQuad*>(bmp.ScanLine(2));
  EXPECT_EQ(px[3].rgbBlue, 3);
  EXPECT_EQ(px[3].rgbRed, 1);
  EXPECT_EQ(bmp.ScanLine(3), nullptr);
  EXPECT_EQ(bmp.ScanLine(-1), nullptr);

  // Writes through a row show in the canvas, and drawing afterwards works.
  px[0] = TRGBQuad{200, 100, 50, 0xFF};
  EXPECT_EQ(bmp.Canvas->Pixels(0, 2), RGB(50, 100, 200));
  bmp.Canvas->Pen->Style = psSolid;
  bmp.Canvas->Ellipse(0, 0, 4, 3);
  // The corner (0, 2) lies outside the ellipse, so the value written through the row must survive
  // the painter's drawing.
  EXPECT_EQ(bmp.Canvas->Pixels(0, 2), RGB(50, 100, 200));
}

TEST(CanvasBitmap, AssignAndImageCopiesDoNotShareLaterDrawing) {
  TBitmap a(8, 8);
  a.Canvas->Brush->Color = clRed;
  a.Canvas->Ellipse(0, 0, 8, 8);  // leaves the painter open
  a.Transparent = true;
  a.SetTransparentColor(clLime);
  a.SetPixelFormat(pf24bit);
  TBitmap b;
  // The copy must include what the still open painter has drawn, as well as the transparency
  // settings and the pixel format.
  b.Assign(a);
  EXPECT_EQ(Picture(b), Picture(a));
  EXPECT_TRUE(b.Transparent);
  EXPECT_EQ(b.TransparentColor(), clLime);
  EXPECT_EQ(b.PixelFormat(), pf24bit);

  // QImage shares its pixels until one side changes, so the drawing that follows must detach from
  // this snapshot first.
  QImage snapshot = a.Image();
  a.Canvas->Brush->Color = clBlue;
  a.Canvas->FillRect(TRect{0, 0, 8, 8});
  a.Canvas->Ellipse(0, 0, 8, 8);
  EXPECT_EQ(Count(b, clBlue), 0);
  // FillRect turned all 64 pixels blue; the ellipse then repeats blue inside and adds black for
  // its outline.
  EXPECT_EQ(Count(a, clBlue), 64 - Count(a, clBlack));
  EXPECT_EQ(QRgbToColor(snapshot.pixel(4, 4)), clRed);

  b.Canvas->Pen->Color = clLime;
  b.Canvas->Rectangle(0, 0, 8, 8);
  EXPECT_EQ(Count(a, clLime), 0);
  b.Assign(b);
  EXPECT_EQ(b.Width(), 8);
}

TEST(CanvasBitmap, TransparentColourIsTheBottomLeftPixelUntilFixed) {
  TBitmap bmp(3, 3);
  bmp.Canvas->SetPixel(0, 2, clRed);
  EXPECT_EQ(bmp.TransparentMode, tmAuto);
  EXPECT_EQ(bmp.TransparentColor(), clRed);
  // Setting a colour also switches the mode to fixed, and clDefault below switches it back to
  // automatic.
  bmp.SetTransparentColor(clBlack);
  EXPECT_EQ(bmp.TransparentMode, tmFixed);
  EXPECT_EQ(bmp.TransparentColor(), clBlack);
  bmp.SetTransparentColor(clDefault);
  EXPECT_EQ(bmp.TransparentMode, tmAuto);
}

TEST(CanvasBitmap, LowPixelFormatsReduceTheColours) {
  TBitmap bmp(3, 1);
  bmp.Canvas->SetPixel(0, 0, RGB(250, 10, 5));
  bmp.Canvas->SetPixel(1, 0, RGB(100, 90, 110));
  bmp.Canvas->SetPixel(2, 0, RGB(200, 190, 180));
  TBitmap four;
  // Each format starts from a new copy of bmp because the reduction rewrites the pixels.
  four.Assign(bmp);
  four.SetPixelFormat(pf4bit);
  EXPECT_EQ(four.PixelFormat(), pf4bit);
  EXPECT_EQ(four.Canvas->Pixels(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(four.Canvas->Pixels(1, 0), RGB(128, 128, 128));
  EXPECT_EQ(four.Canvas->Pixels(2, 0), RGB(192, 192, 192));
  TBitmap one;
  one.Assign(bmp);
  one.SetPixelFormat(pf1bit);
  EXPECT_EQ(one.Canvas->Pixels(1, 0), clBlack);
  EXPECT_EQ(one.Canvas->Pixels(2, 0), clWhite);
  TBitmap sixteen;
  sixteen.Assign(bmp);
  sixteen.SetPixelFormat(pf15bit);
  // Five bits per channel remain: 250 / 8 is 31 and widens to 255, 10 / 8 is 1 and gives 8, and 5
  // / 8 is 0.
  EXPECT_EQ(sixteen.Canvas->Pixels(0, 0), RGB(255, 8, 0));
  bmp.SetPixelFormat(pf24bit);
  EXPECT_EQ(bmp.Canvas->Pixels(1, 0), RGB(100, 90, 110));
}

TEST(CanvasBitmap, BitmapFilesRoundTripUnderAChinesePath) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Folder and file name must share one encoding, so the Qt path is turned into GBK before the GBK
  // literal is appended.
  AnsiString path = QStringToGbk(dir.path()) + "/" + "图片.bmp"_gbk;
  TBitmap bmp(5, 4);
  bmp.Canvas->Brush->Color = RGB(12, 34, 56);
  // The bottom row stays white, so rows stored or read upside down would show in the comparison.
  bmp.Canvas->Rectangle(0, 0, 5, 3);
  ASSERT_TRUE(bmp.SaveToFile(path));
  TBitmap back;
  ASSERT_TRUE(back.LoadFromFile(path));
  EXPECT_EQ(back.Width(), 5);
  EXPECT_EQ(back.Height(), 4);
  EXPECT_EQ(back.PixelFormat(), pf24bit);
  EXPECT_EQ(Picture(back), Picture(bmp));
  EXPECT_EQ(back.Canvas->Pixels(2, 1), RGB(12, 34, 56));
}

TEST(CanvasBitmap, FailedLoadsLeaveTheBitmapAsItWas) {
  TBitmap bmp(2, 2);
  bmp.Canvas->SetPixel(0, 0, clRed);
  EXPECT_FALSE(bmp.LoadFromFile("/no/such/file.bmp"));
  // The text begins with the BM mark of a bitmap file, so the check must go further than the first
  // two bytes.
  EXPECT_FALSE(bmp.LoadFromMemory("BM but not a bitmap at all, just some text"));
  EXPECT_FALSE(bmp.LoadFromMemory(""));
  EXPECT_FALSE(bmp.LoadFromMemory(std::string("\x89PNG\r\n\x1a\n", 8)));
  // Size and pixels are read after four failed loads, each of which has to leave the old content
  // in place.
  EXPECT_EQ(bmp.Width(), 2);
  EXPECT_EQ(bmp.Canvas->Pixels(0, 0), clRed);
  TBitmap empty;
  EXPECT_TRUE(empty.SaveToMemory().empty());
  EXPECT_FALSE(empty.SaveToFile("/tmp/never-written.bmp"));
}

TEST(CanvasBitmap, SetImageTakesAnyFormat) {
  QImage argb(2, 1, QImage::Format_ARGB32);
  argb.setPixel(0, 0, qRgba(10, 20, 30, 255));
  // The alpha is 0 here, and the image must still end up in the pad-byte format RGB32.
  argb.setPixel(1, 0, qRgba(10, 20, 30, 0));
  TBitmap bmp;
  bmp.SetImage(argb);
  EXPECT_EQ(bmp.Image().format(), QImage::Format_RGB32);
  EXPECT_EQ(bmp.Canvas->Pixels(0, 0), RGB(10, 20, 30));
  // A null image is accepted and empties the bitmap.
  bmp.SetImage(QImage());
  EXPECT_TRUE(bmp.Empty());
}

}  // namespace
}  // namespace hlxk::platform
