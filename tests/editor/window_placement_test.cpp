#include "editor/window_placement.h"

#include <gtest/gtest.h>

namespace hlxk {
namespace {

TEST(WindowPlacement, OpensWithinTheAvailableAreaAndWhereItLastWas) {
  const QRect small(0, 27, 1366, 741);  // 1366 x 768 below a top panel
  const QRect large(0, 0, 1920, 1080);
  struct Case {
    QRect available;
    const char* stored;
    QRect rect;
    bool maximised;
  };
  const Case cases[] = {
      // Smaller than the default: the whole available area, maximised.
      {small, "", small, true},
      {QRect(0, 0, 1440, 899), "", QRect(0, 0, 1440, 899), true},
      // Large enough: the default size, centred.
      {large, "", QRect(240, 90, 1440, 900), false},
      // Where it was, when that still fits.
      {large, "100,50,1000,700,0", QRect(100, 50, 1000, 700), false},
      {large, "100,50,1000,700,1", QRect(100, 50, 1000, 700), true},
      // Beyond the screen: moved inside; larger: cut to it.
      {small, "1500,900,1000,700,0", QRect(366, 68, 1000, 700), false},
      {small, "-50,0,3000,2000,1", small, true},
      // Not readable: as if nothing were stored.
      {large, "a,b,c", QRect(240, 90, 1440, 900), false},
      {large, "1,2,3", QRect(240, 90, 1440, 900), false},
      {large, "0,0,10,10,0", QRect(240, 90, 1440, 900), false},
      {large, "0,0,900,700,0,9", QRect(240, 90, 1440, 900), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const TWindowPlacement p = ChooseWindowPlacement(c.available, c.stored);
    EXPECT_EQ(p.rect, c.rect);
    EXPECT_EQ(p.maximised, c.maximised);
    EXPECT_TRUE(c.available.contains(p.rect));
  }
}

TEST(WindowPlacement, StoredTextReadsBack) {
  const TWindowPlacement p{QRect(-8, 30, 1200, 760), true};
  EXPECT_EQ(WindowPlacementText(p), "-8,30,1200,760,1");
  const TWindowPlacement back = ChooseWindowPlacement(QRect(-8, 0, 1920, 1080), WindowPlacementText(p));
  EXPECT_EQ(back.rect, p.rect);
  EXPECT_TRUE(back.maximised);
}

}  // namespace
}  // namespace hlxk
