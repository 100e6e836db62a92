// The input built-ins of the text languages: waits and polls on the input
// the canvas and the keyboard record while a program waits.
#include "textlang/text_program_input.h"

#include <chrono>
#include <thread>

#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "platform/ui_services.h"

namespace hlxk {

namespace {

bool IsModifierKey(int key) { return key == 16 || key == 17 || key == 18; }

// One turn of a waiting loop: the interface handles its events, then the
// thread rests a moment so that a wait does not keep a core busy.
void WaitTurn() {
  platform::Ui().PumpEvents();
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

struct CaptureOn {
  TRunContext& run;
  bool keep = false;
  explicit CaptureOn(TRunContext& r) : run(r) { run.WaitingForInput = true; }
  ~CaptureOn() {
    if (!keep) run.WaitingForInput = false;
  }
};

AnsiString WaitKey(TRunContext& run, const AnsiString& arg, bool& stopped) {
  CaptureOn capture(run);
  run.InputEvent = kInputNone;
  run.InputKey = 0;
  const bool mouseToo = arg == "含"_gbk || arg == "含鼠标按键"_gbk;
  // A stop request ends the wait as well, so Stop always ends a run.
  while (!run.StopRequested && !stopped) {
    if (run.InputKey != 0 && !IsModifierKey(run.InputKey)) {
      const int key = run.InputKey;
      run.InputKey = 0;
      return IntToText(key);
    }
    if (mouseToo && (run.InputEvent == kInputLeftPress || run.InputEvent == kInputRightPress)) {
      run.InputEvent = kInputNone;
      return {};
    }
    WaitTurn();
  }
  stopped = true;
  return {};
}

AnsiString GetKey(TRunContext& run) {
  CaptureOn capture(run);
  const uint32_t start = platform::Clock().TickCount();
  do {
    if (run.InputKey != 0 && !IsModifierKey(run.InputKey)) {
      const int key = run.InputKey;
      run.InputKey = 0;
      return IntToText(key);
    }
    WaitTurn();
  } while (platform::Clock().TickCount() - start < 3);
  return {};
}

AnsiString KeyOrMouse(TRunContext& run) {
  CaptureOn capture(run);
  const uint32_t start = platform::Clock().TickCount();
  do {
    if (run.InputEvent == kInputKey) return "1";
    if (run.InputEvent > kInputKey) return "2";
    WaitTurn();
  } while (platform::Clock().TickCount() - start < 3);
  return {};
}

AnsiString GetMouse(TRunContext& run) {
  CaptureOn capture(run);
  capture.keep = true;  // later input keeps being captured
  const uint32_t start = platform::Clock().TickCount();
  do {
    if (run.InputEvent != kInputNone) {
      const int state = run.InputEvent;
      run.InputEvent = kInputNone;
      return IntToText(state - 1);
    }
    WaitTurn();
  } while (!run.StopRequested && platform::Clock().TickCount() - start < 3000);
  return {};
}

}  // namespace

bool ProgramInput(TRunContext& run, const AnsiString& name, const AnsiString& arg, AnsiString& result,
                  bool& stopped) {
  if (name == "waitkey") result = WaitKey(run, arg, stopped);
  else if (name == "getkey") result = GetKey(run);
  else if (name == "key_mouse") result = KeyOrMouse(run);
  else if (name == "getmouse") result = GetMouse(run);
  else if (name == "getkey_ctrl") result = BoolToText(run.InputCtrl);
  else if (name == "getkey_shift") result = BoolToText(run.InputShift);
  else if (name == "getkey_alt") result = BoolToText(run.InputAlt);
  else if (name == "mouse_x") result = IntToText(run.InputX);
  else if (name == "mouse_y") result = IntToText(run.InputY);
  else return false;
  return true;
}

}  // namespace hlxk
