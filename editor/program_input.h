// The hand-off of canvas and keyboard input to running programs, shared by
// the canvas, keyboard and wheel handlers and the program editors: a
// program that waits for input (its "wait for a key or a click" statement)
// sets WaitingForInput, the handlers record the first event that arrives,
// and the program reads it.  A running program that handles canvas events
// of its own sets the events-active switch of its language.
//
// Also the button and key state that the canvas handlers receive with a
// mouse event.
#pragma once

namespace hlxk {

// The mouse button of a press or release.
enum class TMouseButton : int { kLeft = 0, kRight = 1, kMiddle = 2 };

// Keys and buttons held during a mouse event; dbl marks the second press of
// a double click.
struct TShiftState {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool left = false;
  bool right = false;
  bool middle = false;
  bool dbl = false;
  bool CtrlOrShift() const { return ctrl || shift; }
};

// Recorded event kinds of InputEvent (0: nothing recorded yet).
enum TInputEventKind : int {
  kInputNone = 0,
  kInputKey = 1,
  kInputLeftPress = 2,
  kInputLeftRelease = 3,
  kInputMove = 4,
  kInputWheelDown = 5,
  kInputWheelUp = 6,
  kInputRightPress = 7,
  kInputRightRelease = 8,
};

// A program waits for input; the handlers record the event and stop there.
extern bool WaitingForInput;
// The recorded event (TInputEventKind), its point, key and held keys.
extern int InputEvent;
extern int InputX;
extern int InputY;
extern int InputKey;
extern bool InputShift;
extern bool InputCtrl;
extern bool InputAlt;

// A running program of that language handles canvas and key events.
extern bool BlockEventsActive;
extern bool CLikeEventsActive;
extern bool PyLikeEventsActive;
// One of those handlers runs; events arriving meanwhile are dropped.
extern bool EventHandlerBusy;
// A stop of the running program was asked for; StopOnClick asks for it at
// the next press on the paper.
extern bool StopRequested;
extern bool StopOnClick;

// 1 … 99 while the block editor takes points from the paper, 100 while it
// edits a track line; 0 otherwise.
extern int PointTaking;
// 100 while the block editor shows its program on the paper.
extern int CanvasMode;
// The start cover's sound still plays and is to be stopped at the next
// press.
extern bool StartSoundOwed;
// The next press on the paper is swallowed.
extern bool SwallowNextClick;
// The stretch tool is on; the same switch as StretchMode and the groups' DragRotateSwitch.
extern bool& StretchModeOn;
// The tutor waits for the teacher's end position.
extern bool WaitTeacherEnd;

// Records a mouse event for a waiting program.  Presses and releases
// always overwrite the record; a move only when nothing is recorded yet.
void RecordMouseInput(int event, int x, int y);
// Records a key (kind 1) with its held keys.
void RecordKeyInput(int key, bool shift, bool ctrl, bool alt);
// Everything back to the start values (a test starts afresh, a run ends).
void ResetProgramInput();

}  // namespace hlxk
