// The video export of a 300-page document at 1280 x 720 (pages painted and
// streamed into ffmpeg while it encodes the ones before), beside ffmpeg
// encoding the same frames alone (painted before, handed over from memory
// through the same pipe, with the same arguments), in the same run.  The
// ratio is what counts: what the painting adds to the encoding it cannot
// avoid; the goal is 1.15.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/bench_support.h"
#include "bench/shape_pages.h"
#include "document/document_file.h"
#include "document/page.h"
#include "editor/page_pictures.h"
#include "platform/canvas.h"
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
  std::vector<QByteArray> frames;  // the baseline's frames, painted once
  Fixture() {
    bench::EnsureApp();
    setenv("HLXK_HOME", dir.path().toUtf8().constData(), 1);
    main = std::make_unique<THeadlessMainWindow>(1280, 720);
    TDocument& doc = main->Document().Document();
    bench::FillWithShapePages(doc, kPages);
    doc.DocFileName = platform::QPathToModel(dir.path() + "/bench.hl");
    TBitmap picture(main->Pictures().PaperPixelWidth(), main->Pictures().PaperPixelHeight());
    for (int p = 0; p < kPages; ++p) {
      main->Pictures().DrawPageTo(picture, p, true, false, false, false);
      frames.push_back(PagePixels(picture));
    }
  }
};

// The painted frames handed over as they are.
class PaintedFrames final : public TRawFrameSource {
 public:
  PaintedFrames(const std::vector<QByteArray>& frames, const TPagePictures& size)
      : frames_(frames), size_(size) {}
  int FrameWidth() const override { return size_.PaperPixelWidth(); }
  int FrameHeight() const override { return size_.PaperPixelHeight(); }
  int FrameCount() const override { return static_cast<int>(frames_.size()); }
  QByteArray Frame(int index) override { return frames_[index]; }

 private:
  const std::vector<QByteArray>& frames_;
  const TPagePictures& size_;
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
        PaintedFrames frames(f.frames, f.main->Pictures());
        if (!RawFramesToVideo(f.main->Folders().ProgramFolder(), frames, alone, "",
                              Mp4FrameRate(f.main->Document().Document()), 1280, 720, 0, &log))
          state.SkipWithError("ffmpeg alone made no video");
      },
      1.15);
}
BENCHMARK(BM_Mp4Export)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

