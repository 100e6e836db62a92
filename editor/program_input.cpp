#include "editor/program_input.h"

#include "editor/program_state.h"

namespace hlxk {

bool WaitingForInput = false;
int InputEvent = kInputNone;
int InputX = 0;
int InputY = 0;
int InputKey = 0;
bool InputShift = false;
bool InputCtrl = false;
bool InputAlt = false;

bool BlockEventsActive = false;
bool CLikeEventsActive = false;
bool PyLikeEventsActive = false;
bool EventHandlerBusy = false;
bool StopRequested = false;
bool StopOnClick = false;

int PointTaking = 0;
int CanvasMode = 0;
bool StartSoundOwed = false;
bool SwallowNextClick = false;
bool& StretchModeOn = StretchMode;
bool WaitTeacherEnd = false;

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

void ResetProgramInput() {
  WaitingForInput = false;
  InputEvent = kInputNone;
  InputX = InputY = InputKey = 0;
  InputShift = InputCtrl = InputAlt = false;
  BlockEventsActive = CLikeEventsActive = PyLikeEventsActive = false;
  EventHandlerBusy = false;
  StopRequested = StopOnClick = false;
  PointTaking = 0;
  CanvasMode = 0;
  StartSoundOwed = SwallowNextClick = StretchModeOn = WaitTeacherEnd = false;
}

}  // namespace hlxk
