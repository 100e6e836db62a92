// The video export of a 300-page document at 1280 x 720 (pages rendered,
// encoded as JPEG frames on the worker pool, joined by ffmpeg, the frame
// folder removed), beside ffmpeg encoding the same JPEG frames alone, in
// the same run.  The ratio is what counts: the export's own share (render
// and JPEG) over the encoding it cannot avoid; the goal is 1.5.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <random>

#include "bench/bench_support.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/headless_main_window.h"
#include "editor/open_document.h"
#include "editor/work_folders.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "media/mp4_export.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;

constexpr int kPages = 300;

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<THeadlessMainWindow> main;
  AnsiString frames;  // the baseline's frames, made once
  Fixture() {
    bench::EnsureApp();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    main = std::make_unique<THeadlessMainWindow>(1280, 720);
    TDocument& doc = main->Document().Document();
    std::mt19937 rng(20240601);
    std::uniform_int_distribution<int> px(0, 1100), py(0, 560), size(40, 180);
    std::uniform_int_distribution<int> colour(0, 0xFFFFFF);
    const int mix[] = {0, 1, 2, 3, 5, 6, 7, 9};
    while (doc.PageCount < kPages) doc.AppendPage(true);
    for (int p = 0; p < kPages; ++p) {
      TP* page = doc.Page(p);
      for (int i = 0; i < 30; ++i)
        page->AddShape(px(rng), py(rng), size(rng), size(rng), mix[i % 8], colour(rng), {}, {}, 0,
                       0, false, false);
    }
    doc.DocFileName = platform::QPathToModel(dir.path() + "/bench.hl");
    frames = platform::QPathToModel(dir.path() + "/frames");
    platform::ForceDirectories(frames);
    AnsiString reason;
    WriteJpegFrames(doc, main->Pictures(), frames, 0, reason);
  }
};

void BM_Mp4Export(benchmark::State& state) {
  Fixture f;
  const AnsiString alone = platform::QPathToModel(f.dir.path() + "/alone.mp4");
  bench::TimeBeside(
      state,
      [&] {
        CommandLog log;
        const TMp4ExportResult r =
            RenderMp4(f.main->Document().Document(), f.main->Pictures(), f.main->Folders(), 1280, 720, log);
        if (r.video.empty()) state.SkipWithError("the export made no video (is ffmpeg there?)");
      },
      [&] {
        CommandLog log;
        JpgFramesToVideo(f.main->Folders().ProgramFolder(), f.frames, alone, "", 12, 1280, 720, 0, &log);
      },
      1.5);
}
BENCHMARK(BM_Mp4Export)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

