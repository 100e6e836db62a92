// A page with a playing 720p video group, painted in a few play modes, each
// beside decoding the same JPEG frames alone in the same run: its ratio to
// the decode (Plain mode should stay within 1.2).
//
// At the start ffmpeg makes a 3-second 1280 x 720 clip; the group opens it
// as the runtime does (its frames extracted into the video cache), and each
// iteration paints the whole page and moves the video on by one frame.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "bench/bench_support.h"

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
using hlxk::bench::EnsureApp;
using namespace hlxk::literals;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kSeconds = 3;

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

// Decoding frame n of the clip alone, as the group's frame loader reads it.
QImage DecodeFrame(const VideoPage& v, int n) {
  const AnsiString file = VideoFrameFileName(v.group->FramesFolder, n);
  return QImageReader(platform::ModelToQPath(file)).read();
}

void PaintPage(benchmark::State& state, const char* play_mode, const char* shape_mode,
               double goal) {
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
  int n = v.first;
  bench::TimeBeside(
      state,
      [&] {
        v.page.Paint(bitmap, nullptr, false);
        v.Step();
      },
      [&] {
        QImage image = DecodeFrame(v, n);
        benchmark::DoNotOptimize(image.bits());
        n = n >= v.last - 1 ? v.first : n + 1;
      },
      goal);
  state.counters["fps"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

#define VIDEO_MODE(name, play, shape, goal)                  \
  BENCHMARK_CAPTURE(PaintPage, name, play, shape, goal)      \
      ->Unit(benchmark::kMillisecond)                        \
      ->UseManualTime()

VIDEO_MODE(Plain, "", "", 1.2);
VIDEO_MODE(Reverse, "倒放", "", 0);
VIDEO_MODE(Fast, "快进", "", 0);
VIDEO_MODE(Boxed, "边框", "", 0);
VIDEO_MODE(MirrorGrid, "镜像田字框", "", 0);
VIDEO_MODE(HalfTransparent, "半透明2", "", 0);
VIDEO_MODE(EllipseMask, "圆形", "", 0);
VIDEO_MODE(HeartMask, "心形", "", 0);
VIDEO_MODE(VeilOverlay, "", "半透明", 0);

}  // namespace

BENCHMARK_MAIN();
