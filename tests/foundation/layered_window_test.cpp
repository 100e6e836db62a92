#include "foundation/ui/layered_window.h"

#include <QDialog>
#include <QRegion>
#include <gtest/gtest.h>

using namespace hlxk;

TEST(LayeredWindow, RoundedShapeAndOpacity) {
  QDialog dialog;
  dialog.resize(200, 100);
  RoundLayeredWindow(&dialog, 200, 100, 204);
  const QRegion mask = dialog.mask();
  EXPECT_TRUE(mask.contains(QPoint(100, 50)));
  EXPECT_TRUE(mask.contains(QPoint(5, 0)));    // the straight top edge
  EXPECT_FALSE(mask.contains(QPoint(0, 0)));   // the corners are cut off
  EXPECT_FALSE(mask.contains(QPoint(199, 99)));
  EXPECT_FALSE(mask.contains(QPoint(200, 50)));  // nothing beyond the size
  EXPECT_NEAR(dialog.windowOpacity(), 0.8, 0.01);

  QDialog untouched;
  RoundLayeredWindow(&untouched, 0, 100, 255);  // no size: left unchanged
  EXPECT_TRUE(untouched.mask().isEmpty());
  RoundLayeredWindow(nullptr, 10, 10, 255);
}
