/*
 * Outlines a capsule on a small white bitmap and checks the pixels: the outline takes the given
 * colour, while the inside and the next row out stay white despite the solid brush and three-pixel
 * pen set beforehand.
 */
#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "shapes/geometry.h"

namespace hlxk {
namespace {

TEST(LimbOutlines, DrawIsAnOutlineOnly) {
  platform::TBitmap bmp(40, 20);  // white
  bmp.Canvas->Brush->Style = platform::bsSolid;
  bmp.Canvas->Pen->Width = 3;
  LimbCapsuleDraw(*bmp.Canvas, 10, 10, 30, 10, 4, platform::clRed);
  for (const TPoint& p : LimbCapsulePoints(10, 10, 30, 10, 4))
    EXPECT_EQ(bmp.Canvas->Pixels(p.x, p.y), platform::clRed) << p.x << "," << p.y;
  EXPECT_EQ(bmp.Canvas->Pixels(20, 10), platform::clWhite);  // clear brush
  EXPECT_EQ(bmp.Canvas->Pixels(20, 5), platform::clWhite);   // one-pixel pen
  EXPECT_EQ(bmp.Canvas->Pixels(20, 6), platform::clRed);
}

}  // namespace
}  // namespace hlxk
