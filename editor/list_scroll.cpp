// The wheel's accelerating, self-stopping scroll of the lists.
#include "editor/list_scroll.h"

namespace hlxk {

// After two notches down the speed is -20; a notch up then only stops the scroll, and a second one
// starts it upwards at 10 pixels a tick.
void TListScroll::Notch(int target, bool down) {
  ScrollTarget = target;
  const bool stops = down ? ScrollSpeed > 0 : ScrollSpeed < 0;
  if (stops) {
    Stop();
    return;
  }
  ScrollSpeed += down ? -10 : 10;
  ScrollTicks = 0;
  Timer_ScrollOn = true;
}

void TListScroll::Timer_ScrollTimer() {
  ++ScrollTicks;
  if (ScrollTicks >= ScrollTickLimit || !host_.ScrollListBy(ScrollTarget, ScrollSpeed)) Stop();
}

void TListScroll::Stop() {
  Timer_ScrollOn = false;
  ScrollSpeed = 0;
}

}  // namespace hlxk
