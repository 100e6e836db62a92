// The wheel's scroll of the lists over a host that records its steps.
#include "editor/list_scroll.h"

#include <gtest/gtest.h>

#include <vector>

namespace hlxk {
namespace {

struct Steps : TListScrollHost {
  std::vector<int> pixels;
  int movesLeft = 1000;  // steps before the target's end
  bool ScrollListBy(int target, int by) override {
    EXPECT_EQ(target, kScrollLayerList);
    if (movesLeft-- <= 0) return false;
    pixels.push_back(by);
    return true;
  }
};

// Every notch in the running direction adds speed and starts the count of
// idle ticks afresh, so a scroll fed notches keeps going past the limit.
TEST(ListScrollTest, NotchesSpeedUpAndPutOffTheIdleStop) {
  Steps steps;
  TListScroll scroll(steps);
  scroll.Notch(kScrollLayerList, false);
  for (int i = 0; i < 50; ++i) scroll.Timer_ScrollTimer();
  scroll.Notch(kScrollLayerList, false);
  int ticks = 0;
  while (scroll.Timer_ScrollOn && ticks < 1000) {
    scroll.Timer_ScrollTimer();
    ++ticks;
  }
  EXPECT_EQ(ticks, scroll.ScrollTickLimit) << "the limit counted from the last notch";
  ASSERT_EQ(steps.pixels.size(), 50u + 59u);
  EXPECT_EQ(steps.pixels.front(), 10);
  EXPECT_EQ(steps.pixels.back(), 20);
  EXPECT_EQ(scroll.ScrollSpeed, 0);
}

TEST(ListScrollTest, TheTargetsEndStopsTheScroll) {
  Steps steps;
  steps.movesLeft = 3;
  TListScroll scroll(steps);
  scroll.Notch(kScrollLayerList, true);
  for (int i = 0; i < 4; ++i) scroll.Timer_ScrollTimer();
  EXPECT_FALSE(scroll.Timer_ScrollOn);
  EXPECT_EQ(steps.pixels, (std::vector<int>{-10, -10, -10}));
  EXPECT_EQ(scroll.ScrollSpeed, 0);
}

}  // namespace
}  // namespace hlxk
