// Where windows go on a screen: inside its available area, near their owner.
#include "platform/window_fit.h"

#include <gtest/gtest.h>

namespace hlxk::platform {
namespace {

TEST(WindowFit, RectanglesAreMovedAndCutIntoTheArea) {
  const QRect area(0, 27, 1366, 741);  // 1366 x 768 below a 27-pixel panel
  struct Case {
    QRect in, out;
  };
  const Case cases[] = {
      {QRect(100, 100, 400, 300), QRect(100, 100, 400, 300)},  // inside: unchanged
      {QRect(0, 0, 400, 300), QRect(0, 27, 400, 300)},         // under the panel
      {QRect(1200, 700, 400, 300), QRect(966, 468, 400, 300)}, // off the bottom right
      {QRect(-50, 400, 400, 300), QRect(0, 400, 400, 300)},    // off the left
      {QRect(0, 48, 708, 768), QRect(0, 27, 708, 741)},        // taller: cut
      {QRect(-10, -10, 3000, 2000), area},                     // larger: the area
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FitInside(area, c.in), c.out) << c.in.x() << "," << c.in.y();
    EXPECT_TRUE(area.contains(FitInside(area, c.in)));
  }
  EXPECT_EQ(FitInside(QRect(), QRect(5, 5, 10, 10)), QRect(5, 5, 10, 10)) << "no area: left alone";
}

TEST(WindowFit, CentredOnTheOwnerAndStillInsideTheArea) {
  const QRect area(0, 0, 1366, 768);
  // Centred on the owner.
  EXPECT_EQ(CentredOn(QRect(0, 0, 866, 768), QSize(400, 200), area), QRect(233, 284, 400, 200));
  // An owner at the screen's edge: as near as the area allows.
  EXPECT_EQ(CentredOn(QRect(1166, 0, 200, 300), QSize(400, 200), area), QRect(966, 50, 400, 200));
  // No owner: centred on the area.
  EXPECT_EQ(CentredOn(QRect(), QSize(366, 168), area), QRect(500, 300, 366, 168));
}

TEST(WindowFit, FramesAndClientAreasConvert) {
  const QMargins frame(1, 20, 1, 1);
  const QRect client(100, 120, 360, 300);
  EXPECT_EQ(FrameOf(client, frame), QRect(99, 100, 362, 321));
  EXPECT_EQ(ClientOf(FrameOf(client, frame), frame), client);
}

}  // namespace
}  // namespace hlxk::platform
