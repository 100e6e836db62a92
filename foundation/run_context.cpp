/*
 * Puts a run's shared state back in two independent parts, input and stop flags or counters and
 * clocks; both clear WaitingForInput and EventHandlerBusy.
 */
#include "foundation/run_context.h"

namespace hlxk {

void TRunContext::ResetInput() {
  WaitingForInput = false;
  InputEvent = kInputNone;
  InputX = InputY = InputKey = 0;
  InputShift = InputCtrl = InputAlt = false;
  BlockEventsActive = CLikeEventsActive = PyLikeEventsActive = false;
  EventHandlerBusy = false;
  StopRequested = StopOnClick = false;
}

void TRunContext::ResetForRun() {
  RuntimeFrameCounter = 0;
  FramesDrawn = 0;
  SpeechEnded = SpeechEndHandled = false;
  SpeechSegmentKind = 0;
  VideoStatementCount = 0;
  RunSegmentCount = 0;
  DrawingTimeReport.clear();
  // Hides the marker only; TurtleX, TurtleY and TurtleHeading keep their last values.
  TurtleVisible = false;
  // Emptied in place, not recreated, so pointers already handed out by MissingHandNames() stay
  // valid.
  if (missingHands_) missingHands_->Clear();
  DrawingHandShown = false;
  InsertStamp = 0;
  MarkerCounter = 1;
  PendingRunFrames = 0;
  FramesPlayed = 0;
  SoundClockMs = SoundClockFrames = 0;
  SceneEffectFrame = 0;
  ButtonsActive = false;
  WaitingForInput = false;
  EventHandlerBusy = false;
}

}  // namespace hlxk
