// A page with a playing 720p video group, painted in a few play modes, beside
// decoding the same JPEG frames alone: frames per second of each ("fps").
//
// At the start ffmpeg makes a 3-second 1280 x 720 clip; the group opens it
// as the runtime does (its frames extracted into the video cache), and each
// iteration paints the whole page and moves the video on by one frame.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "document/video_transitions.h"
#include "foundation/caches.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/paths.h"

namespace {

using namespace hlxk;
using namespace hlxk::literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSeconds = 3;

void EnsureApp() {
  static int argc = 1;
  static char name[] = "hlxk_bench_video_frame_modes";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() != nullptr) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
}

// The program folder of the run with the clip in it; empty when ffmpeg is
// missing or failed.
const AnsiString& Clip() {
  static QTemporaryDir dir;
  static AnsiString clip;
  static bool made = false;
  if (made) return clip;
  made = true;
  if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) return clip;
  QDir(dir.path()).mkpath("temp");
  InitWorkCaches(platform::QPathToModel(dir.path()), platform::QPathToModel(dir.path() + "/temp"));
  const QString file = dir.filePath("clip720.mp4");
  QProcess p;
  p.start("ffmpeg", {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                     QString("testsrc2=size=%1x%2:rate=25:duration=%3")
                         .arg(kWidth)
                         .arg(kHeight)
                         .arg(kSeconds),
                     "-pix_fmt", "yuv420p", "-y", file});
  if (p.waitForFinished(300000) && p.exitCode() == 0) clip = platform::QPathToModel(file);
  return clip;
}

// A page whose only layer holds the video group.
struct VideoPage {
  TP page;
  TG* group = nullptr;
  int first = 1;
  int last = 1;

  bool Open(const AnsiString& play_mode, const AnsiString& shape_mode) {
    page.AddLayer();
    TL* layer = page.Layer(0);
    if (!layer) return false;
    group = layer->Group(layer->AddGroup(0, 0));
    if (!group) return false;
    group->OpenVideo(Clip(), "不要"_gbk, "是"_gbk, play_mode, "0", "0");
    group->shape_mode = shape_mode;
    group->MP4_rect = {0, 0, kWidth, kHeight};
    if (shape_mode == "半透明"_gbk)
      group->ModeOutline = {{100, 100}, {900, 150}, {600, 650}, {150, 500}};
    first = group->VideoFrame;
    last = group->VideoLastFrame;
    return group->FrameImage && !group->FrameImage->isNull() && last > first;
  }
  // The runtime's motion step: one frame on per paint.
  void Step() {
    if (++group->VideoFrame > last) group->VideoFrame = first;
  }
};

void Report(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations());
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_DecodeFramesOnly(benchmark::State& state) {
  EnsureApp();
  if (Clip().empty()) {
    state.SkipWithError("no ffmpeg");
    return;
  }
  VideoPage v;
  if (!v.Open({}, {})) {
    state.SkipWithError("the clip gave no frames");
    return;
  }
  int n = v.first;
  for (auto _ : state) {
    const AnsiString file = VideoFrameFileName(v.group->FramesFolder, n);
    QImage image = QImageReader(platform::ModelToQPath(file)).read();
    benchmark::DoNotOptimize(image.bits());
    n = n >= v.last - 1 ? v.first : n + 1;
  }
  Report(state);
}
BENCHMARK(BM_DecodeFramesOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void PaintPage(benchmark::State& state, const char* play_mode, const char* shape_mode) {
  EnsureApp();
  if (Clip().empty()) {
    state.SkipWithError("no ffmpeg");
    return;
  }
  VideoPage v;
  if (!v.Open(platform::Utf8ToGbk(play_mode), platform::Utf8ToGbk(shape_mode))) {
    state.SkipWithError("the clip gave no frames");
    return;
  }
  TBitmap bitmap(kWidth, kHeight);
  for (auto _ : state) {
    v.page.Paint(bitmap, nullptr, false);
    v.Step();
  }
  Report(state);
}

BENCHMARK_CAPTURE(PaintPage, Plain, "", "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintPage, Reverse, "倒放", "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintPage, Fast, "快进", "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintPage, Boxed, "边框", "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintPage, MirrorGrid, "镜像田字框", "")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PaintPage, HalfTransparent, "半透明2", "")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(PaintPage, EllipseMask, "圆形", "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintPage, HeartMask, "心形", "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(PaintPage, VeilOverlay, "", "半透明")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
