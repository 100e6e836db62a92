/*
 * Keeps a single pending input event in the run context, without a queue.
 */
#include "editor/program_input.h"

#include "foundation/run_context.h"

namespace hlxk {

void RecordMouseInput(TRunContext& run, int event, int x, int y) {
  // A move never replaces a record, not even an earlier move, so a press is not lost to the motion
  // after it.
  if (event == kInputMove && run.InputEvent != kInputNone) return;
  run.InputEvent = event;
  run.InputX = x;
  run.InputY = y;
}

void RecordKeyInput(TRunContext& run, int key, bool shift, bool ctrl, bool alt) {
  run.InputEvent = kInputKey;
  run.InputKey = key;
  run.InputShift = shift;
  run.InputCtrl = ctrl;
  run.InputAlt = alt;
}

}  // namespace hlxk
