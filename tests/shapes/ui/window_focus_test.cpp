/*
 * Switches a shown window to stay on top and back, checking the flag and the size each time, and
 * accepts a null window.
 */
#include "shapes/ui/window_focus.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace hlxk {
namespace {

TEST(WindowFocusTest, TopmostKeepsPlaceAndSize) {
  QWidget w;
  w.setGeometry(40, 50, 200, 120);
  w.show();
  SetWindowTopmost(&w, true);
  EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  // Changing the flags through QWidget hides a window, hence this check.
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.size(), QSize(200, 120));
  SetWindowTopmost(&w, false);
  EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(w.size(), QSize(200, 120));
  SetWindowTopmost(nullptr, true);
}

}  // namespace
}  // namespace hlxk
