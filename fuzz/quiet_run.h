// What the interpreter targets run with: a runtime that touches neither the
// display nor files and never waits, and interface services whose loop
// guard question ends the run (the step bound: a run ends after the
// guard's statement count) and whose event pump brings a key press and a
// mouse press, so a program waiting for input goes on at once.
#pragma once

#include "foundation/run_context.h"
#include "platform/ui_services.h"
#include "textlang/script_runtime.h"

namespace hlxk::fuzz {

class QuietRuntime : public ScriptRuntime {
 public:
  ScriptResult Call(const AnsiString&, const AnsiString&) override { return {}; }
  void ResetForRun(const AnsiString&) override {}
  void WaitMs(int) override {}
  bool PressButtonAt(int, int) override { return false; }
  AnsiString ReleaseButtonAt(int, int) override { return {}; }
};

// The event pump records its key and press in the run's context.
struct QuietUi : platform::HeadlessUiServices {
  explicit QuietUi(TRunContext& run) : run_(run) {}
  int ShowMessage(const AnsiString&, const AnsiString&, int) override { return platform::kIdYes; }
  void PumpEvents() override {
    run_.InputKey = 'A';
    run_.InputEvent = kInputLeftPress;
  }

 private:
  TRunContext& run_;
};

// Installs the quiet services for one run.
class QuietRun {
 public:
  QuietRun() { platform::SetUi(&ui_); }
  ~QuietRun() { platform::SetUi(nullptr); }
  QuietRuntime runtime;

 private:
  QuietUi ui_{runtime.RunContext()};
};

}  // namespace hlxk::fuzz
