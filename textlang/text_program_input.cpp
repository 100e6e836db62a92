// The input built-ins of the text languages: waits and polls on the input
// the canvas and the keyboard record while a program waits.
#include "textlang/text_program_input.h"

#include <chrono>
#include <thread>

#include "foundation/program_switches.h"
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
  bool keep = false;
  CaptureOn() { WaitingForInput = true; }
  ~CaptureOn() {
    if (!keep) WaitingForInput = false;
  }
};

AnsiString WaitKey(const AnsiString& arg, bool& stopped) {
  CaptureOn capture;
  InputEvent = kInputNone;
  InputKey = 0;
  const bool mouseToo = arg == "含"_gbk || arg == "含鼠标按键"_gbk;
  // A stop request ends the wait as well, so Stop always ends a run.
  while (!StopRequested && !stopped) {
    if (InputKey != 0 && !IsModifierKey(InputKey)) {
      const int key = InputKey;
      InputKey = 0;
      return IntToText(key);
    }
    if (mouseToo && (InputEvent == kInputLeftPress || InputEvent == kInputRightPress)) {
      InputEvent = kInputNone;
      return {};
    }
    WaitTurn();
  }
  stopped = true;
  return {};
}

AnsiString GetKey() {
  CaptureOn capture;
  const uint32_t start = platform::Clock().TickCount();
  do {
    if (InputKey != 0 && !IsModifierKey(InputKey)) {
      const int key = InputKey;
      InputKey = 0;
      return IntToText(key);
    }
    WaitTurn();
  } while (platform::Clock().TickCount() - start < 3);
  return {};
}

AnsiString KeyOrMouse() {
  CaptureOn capture;
  const uint32_t start = platform::Clock().TickCount();
  do {
    if (InputEvent == kInputKey) return "1";
    if (InputEvent > kInputKey) return "2";
    WaitTurn();
  } while (platform::Clock().TickCount() - start < 3);
  return {};
}

AnsiString GetMouse() {
  CaptureOn capture;
  capture.keep = true;  // later input keeps being captured
  const uint32_t start = platform::Clock().TickCount();
  do {
    if (InputEvent != kInputNone) {
      const int state = InputEvent;
      InputEvent = kInputNone;
      return IntToText(state - 1);
    }
    WaitTurn();
  } while (!StopRequested && platform::Clock().TickCount() - start < 3000);
  return {};
}

}  // namespace

bool ProgramInput(const AnsiString& name, const AnsiString& arg, AnsiString& result,
                  bool& stopped) {
  if (name == "waitkey") result = WaitKey(arg, stopped);
  else if (name == "getkey") result = GetKey();
  else if (name == "key_mouse") result = KeyOrMouse();
  else if (name == "getmouse") result = GetMouse();
  else if (name == "getkey_ctrl") result = BoolToText(InputCtrl);
  else if (name == "getkey_shift") result = BoolToText(InputShift);
  else if (name == "getkey_alt") result = BoolToText(InputAlt);
  else if (name == "mouse_x") result = IntToText(InputX);
  else if (name == "mouse_y") result = IntToText(InputY);
  else return false;
  return true;
}

}  // namespace hlxk
