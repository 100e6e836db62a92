// Events, input waits, the program timer and the message lines of the
// C-like language.
#include <chrono>
#include <thread>
#include <utility>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"
#include "textlang/c_interpreter.h"
#include "textlang/text_program_input.h"

namespace hlxk {

void TPro_c::AddMessage(const AnsiString& text) {
  if (!Messages) Messages = &ownMessages_;
  const int n = TextToInt(CurrentLine);
  const auto [file, start] = FileOfLine(n);
  Messages->Add("[" + file + "行:"_gbk + IntToText(n - start) + "]" + text);
}

// Empties the six names that CallInputOrEvent binds; TimerFunction and the timer flags stay as
// they are.
void TPro_c::ClearEventHandlers() {
  OnMouseDown.clear();
  OnMouseMove.clear();
  OnMouseUp.clear();
  OnKey.clear();
  OnClick.clear();
  OnDblClick.clear();
}

void TPro_c::ResetRuntime() {
  Rt().ResetForRun(ProgramFile);
  Rt().PrintLines.Clear();
  Rt().SelectionMarksOff = false;
  // rand draws from one sequence per run, seeded once here.
  platform::Random().Randomize();
  MouseButtonDown = false;
  SwitchOffRun();
}


// The common way into the program from outside its normal flow. An empty name or a function the
// program lacks is passed over without a message. `params` is a C parameter list and `args` the
// comma-joined values, so both must keep the same order.
void TPro_c::RunHandler(const AnsiString& name, const AnsiString& params, const AnsiString& args) {
  if (!Lines || Trim(name).empty()) return;
  const int head = FindFunction(Trim(name));
  if (head < 0) return;
  if (!Messages) Messages = &ownMessages_;
  // A stop left from an earlier run would otherwise still be set when this handler starts.
  RunStopped = false;
  AnsiString savedFunction = std::exchange(CurrentFunction, Trim(name));
  RunCFunction(head, params, args);
  CurrentFunction = std::move(savedFunction);
  SettleArrays();
}

namespace {

AnsiString Flag(bool on) { return on ? "1" : "0"; }

// The values in the order of kMouseParams. The right button with Ctrl held at 30, 40 gives
// "2,0,1,30,40".
AnsiString MouseArgs(TMouseButton button, TShiftState shift, int x, int y) {
  const char* b = button == TMouseButton::kRight ? "2" : button == TMouseButton::kMiddle ? "1" : "0";
  return AnsiString(b) + "," + Flag(shift.shift) + "," + Flag(shift.ctrl) + "," + IntToText(x) +
         "," + IntToText(y);
}

constexpr const char* kMouseParams = "int button,int shift,int ctrl,int x,int y";

}  // namespace

void TPro_c::FireMouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // Set before the handler test, because runtime calls read this state through their context even
  // when no handler is bound.
  MouseButtonDown = true;
  if (Trim(OnMouseDown).empty() || !Lines || FindFunction(Trim(OnMouseDown)) < 0) return;
  Rt().MouseX = x;
  Rt().MouseY = y;
  RunHandler(OnMouseDown, kMouseParams, MouseArgs(button, shift, x, y));
}

void TPro_c::FireMouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  MouseButtonDown = false;
  if (Trim(OnMouseUp).empty() || !Lines || FindFunction(Trim(OnMouseUp)) < 0) return;
  Rt().MouseX = x;
  Rt().MouseY = y;
  RunHandler(OnMouseUp, kMouseParams, MouseArgs(button, shift, x, y));
}

void TPro_c::FireMouseMove(TShiftState shift, int x, int y) {
  if (Trim(OnMouseMove).empty() || !Lines || FindFunction(Trim(OnMouseMove)) < 0) return;
  Rt().MouseX = x;
  Rt().MouseY = y;
  RunHandler(OnMouseMove, "int shift,int ctrl,int x,int y",
             Flag(shift.shift) + "," + Flag(shift.ctrl) + "," + IntToText(x) + "," + IntToText(y));
}

void TPro_c::FireKey(TShiftState shift, int key) {
  if (Trim(OnKey).empty() || !Lines) return;
  // A function for one key goes before the general one: with OnKey "press", key 65 runs press_65
  // if the program has it, else press. Both receive the same three values.
  const AnsiString special = Trim(OnKey) + "_" + IntToText(key);
  const AnsiString name = FindFunction(special) >= 0 ? special : Trim(OnKey);
  RunHandler(name, "int shift,int ctrl,int key",
             Flag(shift.shift) + "," + Flag(shift.ctrl) + "," + IntToText(key));
}

void TPro_c::FireClick(int x, int y) {
  RunHandler(OnClick, "int x,int y", IntToText(x) + "," + IntToText(y));
}

void TPro_c::FireDblClick(int x, int y) {
  RunHandler(OnDblClick, "int x,int y", IntToText(x) + "," + IntToText(y));
}

void TPro_c::ElementMouseDown(int x, int y) {
  if (!Rt().RunContext().ButtonsActive) return;
  Rt().MouseX = x;
  Rt().MouseY = y;
  Rt().PressButtonAt(x, y);
}

void TPro_c::ElementMouseUp(int x, int y) {
  if (!Rt().RunContext().ButtonsActive) return;
  // The release is passed on before the tests below, so it reaches the runtime even when no
  // function comes back.
  const AnsiString function = Trim(Rt().ReleaseButtonAt(x, y));
  if (function.empty() || !Lines || FindFunction(function) < 0) return;
  Rt().MouseX = x;
  Rt().MouseY = y;
  RunHandler(function, "int x,int y", IntToText(x) + "," + IntToText(y));
}

// The timer is off while its function runs. That function may call timer() itself: an empty
// function name leaves TimerStopTag set, so the timer stays off, while a new name keeps it going.
// The result tells whether further ticks are wanted.
bool TPro_c::TimerTick() {
  TimerEnabled = false;
  if (!Lines || Trim(TimerFunction).empty() || FindFunction(Trim(TimerFunction)) < 0) return false;
  RunHandler(TimerFunction, "", "");
  TimerEnabled = !TimerStopTag;
  return TimerEnabled;
}

void TPro_c::CallByName(const AnsiString& name) { RunHandler(name, "", ""); }

// --- Waiting input ----------------------------------------------------------------

AnsiString TPro_c::WaitKey(const AnsiString& arg) {
  AnsiString result;
  bool stopped = RunStopped;
  ProgramInput(Rt().RunContext(), "waitkey", arg, result, stopped);
  // Only ever sets the flag, so a stop already asked for is not lost.
  if (stopped) RunStopped = true;
  return result;
}

AnsiString TPro_c::GetKey() { return Input("getkey"); }

AnsiString TPro_c::KeyOrMouse() { return Input("key_mouse"); }

AnsiString TPro_c::GetMouse() { return Input("getmouse"); }

// The stop flag stays local here; unlike WaitKey, these calls leave RunStopped alone.
AnsiString TPro_c::Input(const char* name) {
  AnsiString result;
  bool stopped = false;
  ProgramInput(Rt().RunContext(), name, {}, result, stopped);
  return result;
}

}  // namespace hlxk
