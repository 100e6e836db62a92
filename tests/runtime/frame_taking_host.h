// A runtime host under which every frame shown takes its whole 100 ms of
// the fake clock, so the next frame of a live segment is due at once; it
// counts the frames shown and can ask to stop after a number of them.
#pragma once

#include "foundation/program_switches.h"
#include "runtime/runtime_object.h"
#include "support/fake_clock.h"

namespace hlxk::fakes {

class FrameTakesItsTime : public TRuntimeHost {
 public:
  explicit FrameTakesItsTime(FakeClock& clock) : clock_(clock) {}
  void ShowFrame(const platform::TBitmap&) override {
    clock_.Advance(kFrameMs);
    ++shown;
    if (stop_after > 0 && shown == stop_after) StopRequested = true;
  }
  int shown = 0;
  int stop_after = 0;

 private:
  FakeClock& clock_;
};

}  // namespace hlxk::fakes
