// A motion track of 100 frames laid out on the standard person over 100
// pages ("打开动作(&N)"), beside copying the person onto those 100 pages
// (its group text inserted into each page, pages appended as the track
// appends them), in the same run.  Goal: within 3x the copy.  Each turn
// starts on a new one-page document, outside the timed part.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "bench/bench_support.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "runtime/group_motion.h"

namespace {

using namespace hlxk;

constexpr int kFrames = 100;
constexpr double kGoal = 3.0;

// The built-in motions' track lines, repeated up to kFrames lines.
AnsiString HundredFrameTrack() {
  TStringList frames;
  for (const AnsiString& line : BuiltInMaterialList(BuiltInMaterials::Tracks))
    if (EqualsNoCase(MaterialLineKey(line), "track")) frames.Add(line);
  AnsiString text = "name=bench\r\n";
  for (int i = 0; i < kFrames && frames.Count() > 0; ++i) text += frames[i % frames.Count()] + "\r\n";
  return text;
}

struct Fixture {
  QTemporaryDir dir;
  TMainSettings settings;
  TForm1 form;
  THeadlessWindowView view;
  TRuntimeGroupMotion motion;
  AnsiString track = HundredFrameTrack();
  AnsiString person, group;
  Fixture() {
    bench::EnsureApp();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    SetGroupMotion(&motion);
    form.FormCreate(settings);
    form.SetView(&view);
    form.SetPaperSize(800, 600);
    person = form.MotionPersonText({});
    group = FirstMaterialGroup(person);
  }
  ~Fixture() { SetGroupMotion(nullptr); }
  void CopyPerson() {
    for (int i = 0; i < kFrames; ++i) {
      const int index = i == 0 ? 0 : form.AppendNewPage();
      TP& page = *form.Doc.Page(index);
      page.ParseRawText();
      page.InsertText(group, 0, 0, false);
    }
  }
};

Fixture& Shared() {
  static Fixture f;
  return f;
}

void BM_MotionTrackOnPages(benchmark::State& state) {
  Fixture& f = Shared();
  bench::TimeBesideMeasured(
      state,
      [&] {
        f.form.NewDocument();
        const double s = bench::Seconds([&] { f.form.LayMotionFrames(f.track, f.person, true); });
        if (f.form.Doc.PageCount != kFrames) state.SkipWithError("the track did not make 100 pages");
        return s;
      },
      [&] {
        f.form.NewDocument();
        return bench::Seconds([&] { f.CopyPerson(); });
      },
      kGoal);
}

BENCHMARK(BM_MotionTrackOnPages)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
