#include "editor/program_input.h"

#include "foundation/program_switches.h"

namespace hlxk {

void RecordMouseInput(int event, int x, int y) {
  if (event == kInputMove && InputEvent != kInputNone) return;
  InputEvent = event;
  InputX = x;
  InputY = y;
}

void RecordKeyInput(int key, bool shift, bool ctrl, bool alt) {
  InputEvent = kInputKey;
  InputKey = key;
  InputShift = shift;
  InputCtrl = ctrl;
  InputAlt = alt;
}

}  // namespace hlxk
