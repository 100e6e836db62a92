// Whether a picture is to be rescaled for a box.
#include "shapes/png_image.h"

#include <gtest/gtest.h>

#include <QImage>

namespace hlxk {
namespace {

TEST(PngImageTest, RescaleOutsideTwentyPercent) {
  EXPECT_FALSE(PngNeedsRescale(nullptr, 100, 100));
  TPngImage png;
  EXPECT_FALSE(PngNeedsRescale(&png, 100, 100));
  png.SetImage(QImage(100, 50, QImage::Format_RGB32));
  EXPECT_FALSE(PngNeedsRescale(&png, 120, 40));
  EXPECT_FALSE(PngNeedsRescale(&png, 80, 60));
  EXPECT_TRUE(PngNeedsRescale(&png, 121, 50));
  EXPECT_TRUE(PngNeedsRescale(&png, 100, 39));
}

}  // namespace
}  // namespace hlxk
