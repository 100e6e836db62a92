// Painting a 720p video group's frames in a few play modes, beside decoding
// the same JPEG frames alone: frames per second of each.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdlib>

#include "document/group.h"
#include "document/video_transitions.h"
#include "platform/canvas.h"
#include "platform/gbk.h"

namespace {

using namespace hlxk;

constexpr int kFrames = 20;
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

void EnsureApp() {
  static int argc = 1;
  static char name[] = "hlxk_bench_video_frame_modes";
  static char* argv[] = {name, nullptr};
  if (QGuiApplication::instance() != nullptr) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
}

// A folder of kFrames moving-gradient JPEG frames, made once.
QString FramesFolder() {
  static QTemporaryDir dir;
  static bool made = false;
  if (!made) {
    made = true;
    for (int n = 1; n <= kFrames; ++n) {
      QImage image(kWidth, kHeight, QImage::Format_RGB32);
      for (int y = 0; y < kHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kWidth; ++x)
          row[x] = qRgb((x + n * 13) & 255, (y * 2 + n * 7) & 255, ((x ^ y) + n) & 255);
      }
      image.save(dir.path() + QString::asprintf("/%05d.jpg", n), "JPG", 85);
    }
  }
  return dir.path();
}

void BM_DecodeFramesOnly(benchmark::State& state) {
  EnsureApp();
  const QString folder = FramesFolder();
  int n = 1;
  for (auto _ : state) {
    QImage image = QImageReader(folder + QString::asprintf("/%05d.jpg", n)).read();
    benchmark::DoNotOptimize(image.bits());
    n = n % kFrames + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DecodeFramesOnly)->Unit(benchmark::kMillisecond);

// kind: 0 transition painter, 1 geometric mask (ellipse), 2 mask picture.
void PaintModes(benchmark::State& state, const char* mode, int kind) {
  EnsureApp();
  TG g;
  g.FramesFolder = FramesFolder().toStdString();
  g.MP4_rect = {0, 0, kWidth, kHeight};
  g.MP4_play_mode = platform::Utf8ToGbk(mode);
  g.VideoLastFrame = kFrames;
  TBitmap page(kWidth, kHeight);
  int n = 10;  // past the entering steps
  for (auto _ : state) {
    g.VideoFrame = n;
    if (kind == 0)
      g.PaintVideoFrameMode(page);
    else if (kind == 1)
      g.PaintVideoFrameMasked(page, 0);
    else
      g.PaintVideoFrameInOutline(page);
    n = n == kFrames ? 10 : n + 1;
  }
  state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(PaintModes, Plain, "", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintModes, MirrorGrid, "镜像田字框", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintModes, HalfTransparent, "半透明2", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintModes, SoftEdges, "边缘融解2", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintModes, Ellipse, "圆形", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PaintModes, HeartMask, "心形", 2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
