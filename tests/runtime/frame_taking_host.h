// A runtime host under which every frame shown takes its whole 100 ms of
// the fake clock, so the next frame of a live segment is due at once; it
// counts the frames shown and can ask the run to stop after a number of
// them.
#pragma once

#include "foundation/run_context.h"
#include "runtime/runtime_object.h"
#include "support/fake_clock.h"

namespace hlxk::fakes {

class FrameTakesItsTime : public TRuntimeHost {
 public:
  FrameTakesItsTime(FakeClock& clock, TRunContext& run) : clock_(clock), run_(run) {}
  void ShowFrame(const platform::TBitmap&) override {
    clock_.Advance(kFrameMs);
    ++shown;
    if (stop_after > 0 && shown == stop_after) run_.StopRequested = true;
  }
  int shown = 0;
  int stop_after = 0;

 private:
  FakeClock& clock_;
  TRunContext& run_;
};

}  // namespace hlxk::fakes
