// The video export of a 300-page document at 1280 x 720 (pages rendered,
// encoded as JPEG frames on the worker pool, joined by ffmpeg, the frame
// folder removed), beside ffmpeg encoding the same JPEG frames alone, in
// the same run.  The ratio is what counts: the export's own share (render
// and JPEG) over the encoding it cannot avoid; the goal is 1.5.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <random>

#include "bench/bench_support.h"
#include "document/page.h"
#include "editor/main_window_model.h"
#include "editor/settings_file.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "media/mp4_export.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;

constexpr int kPages = 300;

struct Fixture {
  QTemporaryDir dir;
  TMainSettings* settings = nullptr;
  TForm1 form;
  AnsiString frames;  // the baseline's frames, made once
  Fixture() {
    bench::EnsureApp();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    settings = new TMainSettings();
    form.FormCreate(*settings);
    form.SetPaperSize(1280, 720);
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> px(0, 1100), py(0, 560), size(40, 180);
    std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
    const int mix[] = {0, 1, 2, 3, 5, 6, 7, 9};
    while (form.Doc.PageCount < kPages) form.Doc.AppendPage(true);
    for (int p = 0; p < kPages; ++p) {
      TP* page = form.Doc.Page(p);
      for (int i = 0; i < 30; ++i)
        page->AddShape(px(rng), py(rng), size(rng), size(rng), mix[i % 8], colour(rng), {}, {}, 0,
                       0, false, false);
    }
    form.Doc.DocFileName = platform::QPathToModel(dir.path() + "/bench.hl");
    frames = platform::QPathToModel(dir.path() + "/frames");
    platform::ForceDirectories(frames);
    AnsiString reason;
    WriteJpegFrames(form, frames, 0, reason);
  }
  ~Fixture() {
    form.FormDestroy();
    delete settings;
  }
};

void BM_Mp4Export(benchmark::State& state) {
  Fixture f;
  const AnsiString alone = platform::QPathToModel(f.dir.path() + "/alone.mp4");
  bench::TimeBeside(
      state,
      [&] {
        CommandLog log;
        const TMp4ExportResult r = RenderMp4(f.form, 1280, 720, log);
        if (r.video.empty()) state.SkipWithError("the export made no video (is ffmpeg there?)");
      },
      [&] {
        CommandLog log;
        JpgFramesToVideo(f.form.ExeDir, f.frames, alone, "", 12, 1280, 720, 0, &log);
      },
      1.5);
}
BENCHMARK(BM_Mp4Export)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

