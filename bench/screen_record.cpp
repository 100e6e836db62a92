// Screen recording at 1920 x 1080: one picture's whole work (the desktop
// copied, the pointer drawn, the bitmap written whole on the writer's
// thread) beside the bare copy of the desktop through QScreen::grabWindow,
// with the picture's time shown against the 100 ms a tick allows; and a
// recording of 3 seconds on the real timer, which must store a picture at
// every one of its ticks (10 a second, none dropped).
//
// It needs an X display of that size: without DISPLAY it starts Xvfb on a
// display of its own (and ends it).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "bench/bench_support.h"
#include "media/screen_record.h"
#include "platform/global_input.h"
#include "platform/paths.h"
#include "shapes/screen_capture.h"
#include "support/virtual_display.h"

namespace hlxk {
namespace {

constexpr int kWidth = 1920, kHeight = 1080;

bool EnsureScreen() {
  static bool ready = [] {
    if (std::getenv("DISPLAY") == nullptr) {
      static testing_support::VirtualDisplay own(kWidth, kHeight);
      if (own.Name().isEmpty()) return false;
      setenv("DISPLAY", own.Name().toLocal8Bit().constData(), 1);
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    bench::EnsureApp();
    return QGuiApplication::platformName() == QLatin1String("xcb") && DesktopSize().cx > 0;
  }();
  return ready;
}

// The desktop as the recording's host sees it; no keys, no sound, no label.
class DesktopHost final : public TScreenRecordHost {
 public:
  TSize ScreenSize() override { return DesktopSize(); }
  bool GrabDesktop(TBitmap& picture) override { return CaptureDesktopInto(picture); }
  bool CursorPos(TPoint& pos) override { return CursorScreenPos(pos); }
  bool StartSound(const AnsiString&) override { return false; }
  void StopSound() override {}
  void HideWindow(bool) override {}
  void RestoreWindow() override {}
  void ShowPauseLabel() override {}
  void ResumePauseLabel() override {}
  void ClosePauseLabel() override {}
  void Wait(int) override {}
  void RecordingEnded(const TScreenRecordEnd& e) override { end = e; }
  TScreenRecordEnd end;
};

class NoKeys final : public platform::TGlobalInput {
 public:
  AnsiString Start(platform::TGlobalInputListener&) override { return {}; }
  void Stop() override {}
};

void BM_RecordedPicture(benchmark::State& state) {
  if (!EnsureScreen()) {
    state.SkipWithError("no X display of 1920 x 1080 (Xvfb)");
    return;
  }
  QTemporaryDir dir;
  const AnsiString folder = platform::QPathToModel(dir.path());
  TBitmap desktop;
  desktop.SetSize(kWidth, kHeight);
  TRecordedFrameWriter writer;
  int n = 0;
  double pictureSeconds = 0;
  int pictures = 0;
  bench::TimeBeside(
      state,
      [&] {
        const double s = bench::Seconds([&] {
          CaptureDesktopInto(desktop);
          if (TPoint pos; CursorScreenPos(pos)) DrawCursorAt(desktop, pos);
          writer.Queue(platform::JoinPath(folder, "scr_" + std::to_string(n++ % 4) + ".bmp"), desktop.Image());
          writer.Finish();
        });
        pictureSeconds += s;
        ++pictures;
      },
      [&] {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QPixmap shot = screen->grabWindow(0, 0, 0, kWidth, kHeight);
        benchmark::DoNotOptimize(shot.cacheKey());
      },
      0);
  if (pictures > 0) {
    state.counters["picture_ms"] = pictureSeconds / pictures * 1000;
    state.counters["budget_ms"] = 100;
    state.SetLabel(pictureSeconds / pictures < 0.1 ? "within the 100 ms of a tick" : "over the 100 ms of a tick");
  }
  if (writer.Failed()) state.SkipWithError("a picture could not be written");
}
BENCHMARK(BM_RecordedPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Three seconds of recording on the real timer: pictures a second, beside
// the 10 the timer asks for.
void BM_TenPicturesASecond(benchmark::State& state) {
  if (!EnsureScreen()) {
    state.SkipWithError("no X display of 1920 x 1080 (Xvfb)");
    return;
  }
  QTemporaryDir dir;
  const AnsiString folder = platform::QPathToModel(dir.path());
  DesktopHost host;
  NoKeys keys;
  double rate = 0;
  int ticks = 0, pictures = 0;
  for (auto _ : state) {
    TScreenRecording recording(host, keys);
    if (!recording.Start(folder, {true, true, false}, false).empty()) {
      state.SkipWithError("the recording did not start");
      return;
    }
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(3000, &loop, &QEventLoop::quit);
    loop.exec();
    ticks = recording.TickCount();
    recording.Stop();
    pictures = host.end.frames;
    const double seconds = clock.elapsed() / 1000.0;
    rate = host.end.frames / seconds;
    state.SetIterationTime(seconds);
    if (!host.end.problem.empty()) state.SkipWithError("the recording stopped by itself");
  }
  // The first tick comes 100 ms after the start: 29 or 30 ticks in 3 s.
  state.counters["pictures_per_second"] = rate;
  state.counters["ticks"] = ticks;
  state.counters["pictures"] = pictures;
  state.counters["goal"] = 10;
  state.SetLabel(pictures == ticks && ticks >= 28 ? "goal met: a picture every tick" : "pictures dropped");
}
BENCHMARK(BM_TenPicturesASecond)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace hlxk
