// What the recorded-run benchmarks share: a recorded run of a runtime timed
// beside painting a plain page straight into a bitmap for as many frames.
#pragma once

#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "runtime/runtime_object.h"

namespace hlxk::bench {

// Each turn records `frames` frames of the runtime (composed and captured;
// without a frame folder nothing is written) and, as the baseline, nudges
// the plain page's elements back and forth and paints it on white as many
// times.  Counters: the run's frames per second beside the plain page's
// (and TimeBeside's ratio).
inline void TimeRecordedRunBesidePlainPage(benchmark::State& state, TXK& xk, TP& plain_page,
                                           int frames) {
  xk.RunContext().Recording = true;
  xk.RunContext().RecordPagesMode = false;
  platform::TBitmap plain(xk.PaperWidth, xk.PaperHeight);
  TimeBeside(
      state,
      [&] {
        xk.StartRecording();
        xk.RunSegment(frames);
      },
      [&] {
        for (int f = 0; f < frames; ++f) {
          for (int i = 0; i < plain_page.Current()->GroupCount; ++i)
            plain_page.Current()->Group(i)->MoveBy(f % 2 ? -1 : 1, 0);
          plain.Canvas->Brush->Color = platform::clWhite;
          plain.Canvas->FillRect({0, 0, plain.Width(), plain.Height()});
          plain_page.Paint(plain, nullptr, false);
        }
      },
      0);
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(frames) * state.iterations(), benchmark::Counter::kIsRate);
  if (state.counters.count("baseline_ms") > 0 && state.counters["baseline_ms"] > 0)
    state.counters["plain_frames_per_s"] = frames * 1000.0 / state.counters["baseline_ms"];
  xk.RunContext().Recording = false;
}

}  // namespace hlxk::bench
