// The held lighten and darken buttons' repeat.
#include "editor/colour_step_repeat.h"

namespace hlxk {

void TColourStepRepeat::Press(int kind) {
  ColourStepKind = kind;
  Timer_ColorBInterval = 200;
  Timer_ColorBOn = true;
}

void TColourStepRepeat::Timer_ColorBTimer() {
  Timer_ColorBInterval = 20;
  host_.ColourStep(ColourStepKind);
}

bool TColourStepRepeat::Release() {
  if (!Timer_ColorBOn) return false;
  // The interval doubles as the record of a tick: Press sets 200 and the handler 20, so 200 here
  // means a short press still owed its step.
  const bool ticked = Timer_ColorBInterval <= 20;
  Timer_ColorBOn = false;
  if (!ticked) Timer_ColorBTimer();
  Timer_ColorBInterval = 200;
  return true;
}

}  // namespace hlxk
