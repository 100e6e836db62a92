/*
 * Checks the desktop capture and the cursor marks painted onto a bitmap. A capture fills either
 * the global ScreenCaptureBitmap, if there is one, or a bitmap passed in, and keeps the size it
 * finds. The first test empties the global before and after, so no frame leaks into other tests.
 */
#include "shapes/screen_capture.h"

#include <gtest/gtest.h>

#include "support/picture_test_support.h"

namespace hlxk {
namespace {

using picture_testing::Px;

TEST(ScreenCaptureTest, OffscreenCaptureGivesAFrameWithoutFailing) {
  ScreenCaptureBitmap.reset();
  CaptureDesktop();  // no bitmap yet: nothing happens

  const TSize size = DesktopSize();
  ASSERT_GT(size.cx, 0);
  ScreenCaptureBitmap = std::make_unique<TBitmap>(64, 48);
  CaptureDesktop();
  EXPECT_EQ(ScreenCaptureBitmap->Width(), 64);
  EXPECT_EQ(ScreenCaptureBitmap->Height(), 48);
  EXPECT_EQ(ScreenCaptureBitmap->PixelFormat(), pf24bit);
  ScreenCaptureBitmap.reset();

  TBitmap empty;
  CaptureDesktopInto(empty);
  EXPECT_TRUE(empty.Empty());
}

TEST(ScreenCaptureTest, CursorArrowHasItsTipAtThePosition) {
  TBitmap bmp(40, 40);
  bmp.Canvas->Brush->Color = clGreen;
  bmp.Canvas->FillRect({0, 0, 40, 40});
  DrawCursorAt(bmp, {10, 5});
  EXPECT_EQ(Px(bmp, 10, 5), clBlack);       // the tip: outline
  EXPECT_EQ(Px(bmp, 12, 14), clWhite);      // the body
  EXPECT_EQ(Px(bmp, 9, 5), clGreen);        // left of the tip
  EXPECT_EQ(Px(bmp, 30, 5), clGreen);
  EXPECT_EQ(bmp.Canvas->Brush->Color, clGreen);  // the canvas state is kept
}

TEST(ScreenCaptureTest, HighlightCircleAndText) {
  TBitmap bmp(60, 60);
  DrawCursorHighlightAt(bmp, {30, 30}, 10, clBlue, "");
  // The ring's top lies at y = 30 - 10 = 20, so row 21 is reached only because the pen is wider
  // than one pixel.
  EXPECT_EQ(Px(bmp, 30, 21), clBlue);   // on the ring, 3 pixels wide
  EXPECT_EQ(Px(bmp, 30, 30), clWhite);  // no fill
  EXPECT_EQ(Px(bmp, 30, 5), clWhite);

  TBitmap text(120, 60);
  text.Canvas->Brush->Color = clBlack;
  text.Canvas->FillRect({0, 0, 120, 60});
  DrawCursorHighlightAt(text, {5, 5}, 0, clBlue, "Hi");
  // Glyph shapes depend on the font, so any pure red pixel in the area counts as text.
  bool red = false;
  for (int y = 5; y < 40; ++y)
    for (int x = 5; x < 60; ++x) red |= Px(text, x, y) == clRed;
  EXPECT_TRUE(red);
  EXPECT_EQ(Px(text, 5, 5), clWhite);  // the text cell on white
  EXPECT_EQ(Px(text, 2, 2), clBlack);
}

}  // namespace
}  // namespace hlxk
