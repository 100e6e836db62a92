// The screen recording's pictures and states: ticks store pictures
// numbered from 0 and keep in step with the clicks' three ring pictures,
// a pause counts no ticks and each unpaused stretch has its own sound
// file, Esc ends in a fixed order and hands the pictures over, and a full
// disk or a failed grab ends the recording keeping what was written.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <optional>
#include <vector>

#include "media/screen_record.h"
#include "platform/file_io.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using platform::TGlobalButton;
using platform::TGlobalKey;

constexpr int kW = 60, kH = 40;

// Each grab paints the desktop a grey of its own (10, 20, 30 …), so the
// pictures tell which grab they hold.
class FakeHost final : public TScreenRecordHost {
 public:
  TSize ScreenSize() override { return {kW, kH}; }
  bool GrabDesktop(TBitmap& picture) override {
    ++grabs;
    if (grabs == failAtGrab) return false;
    const int v = (grabs * 10) % 250;
    picture.Canvas->Brush->Color = static_cast<TColor>(v | (v << 8) | (v << 16));
    picture.Canvas->Brush->Style = platform::bsSolid;
    picture.Canvas->FillRect({0, 0, picture.Width(), picture.Height()});
    return true;
  }
  bool CursorPos(TPoint& pos) override {
    pos = cursor;
    return true;
  }
  bool StartSound(const AnsiString& file) override {
    log.push_back("sound " + platform::ExtractFileName(file));
    return soundWorks;
  }
  void StopSound() override { log.push_back("sound stop"); }
  void HideWindow(bool hide) override { log.push_back(hide ? "hide" : "stay"); }
  void RestoreWindow() override { log.push_back("restore"); }
  void ShowPauseLabel() override { log.push_back("label"); }
  void ResumePauseLabel() override { log.push_back("label resume"); }
  void ClosePauseLabel() override { log.push_back("label close"); }
  void Wait(int ms) override { log.push_back("wait " + std::to_string(ms)); }
  void RecordingEnded(const TScreenRecordEnd& e) override {
    log.push_back("ended");
    end = e;
  }

  int grabs = 0, failAtGrab = -1;
  bool soundWorks = true;
  TPoint cursor{30, 20};
  std::vector<std::string> log;
  std::optional<TScreenRecordEnd> end;
};

class FakeInput final : public platform::TGlobalInput {
 public:
  AnsiString Start(platform::TGlobalInputListener& l) override {
    if (!refusal.empty()) return refusal;
    listener = &l;
    return {};
  }
  void Stop() override { listener = nullptr; }
  AnsiString refusal;
  platform::TGlobalInputListener* listener = nullptr;
};

class ScreenRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = platform::JoinPath(platform::QPathToModel(dir.path()), "screenshot");
  }
  void Begin(TScreenRecordOptions options = {}, bool hide = true) {
    ASSERT_EQ(recording.Start(folder, options, hide), "");
    host.log.clear();
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) recording.Tick();
  }
  bool Exists(int n) const { return platform::FileExists(recording.FramePath(n)); }
  int CountFrames() const { return static_cast<int>(QDir(dir.path() + "/screenshot").entryList({"scr_*.bmp"}).size()); }
  QImage Frame(int n) const {
    TBitmap b;
    EXPECT_TRUE(b.LoadFromFile(recording.FramePath(n))) << n;
    return b.Image();
  }
  // The pixel as a colour value (red in the low byte).
  static TColor At(const QImage& b, int x, int y) {
    const QRgb p = b.pixel(x, y);
    return static_cast<TColor>(qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16));
  }
  static int Grey(const QImage& b, int x, int y) { return qRed(b.pixel(x, y)); }

  QTemporaryDir dir;
  AnsiString folder;
  FakeHost host;
  FakeInput input;
  TScreenRecording recording{host, input};
};

TEST_F(ScreenRecordTest, TicksStorePicturesNumberedFromZeroInAFreshFolder) {
  ASSERT_TRUE(platform::ForceDirectories(platform::JoinPath(folder, "temp")));
  ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(folder, "scr_7.bmp"), "old").ok);
  ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(folder, "temp\\keep.txt"), "x").ok);
  Begin();
  Ticks(3);
  recording.Stop();
  ASSERT_TRUE(host.end);
  EXPECT_EQ(host.end->frames, 3);
  EXPECT_EQ(host.end->folder, folder);
  EXPECT_EQ(host.end->problem, "");
  EXPECT_EQ(CountFrames(), 3);  // the old picture went, the sub-folder stayed
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(folder, "temp\\keep.txt")));
  for (int n = 0; n < 3; ++n) {
    const QImage b = Frame(n);
    EXPECT_EQ(b.width(), kW);
    EXPECT_EQ(b.height(), kH);
    EXPECT_EQ(Grey(b, 1, 1), (n + 1) * 10) << n;
  }
  // Without 录制鼠标 the pointer is not drawn.
  EXPECT_EQ(Grey(Frame(0), 31, 25), 10);
}

TEST_F(ScreenRecordTest, AStopAtOnceHoldsNoPicture) {
  Begin();
  recording.Stop();
  ASSERT_TRUE(host.end);
  EXPECT_EQ(host.end->frames, 0);
  EXPECT_EQ(CountFrames(), 0);
}

TEST_F(ScreenRecordTest, ClicksAddThreeRingPicturesOnlyWithMouseAndRings) {
  struct Case {
    bool mouse, circles;
    int picturesPerClick;
  } cases[] = {{false, true, 0}, {true, false, 0}, {true, true, 3}};
  for (const Case& c : cases) {
    host = FakeHost();
    Begin({c.mouse, c.circles, false});
    Ticks(1);
    input.listener->GlobalClick(TGlobalButton::kLeft, 30, 20);
    EXPECT_EQ(recording.FrameCount(), 1 + c.picturesPerClick) << c.mouse << c.circles;
    recording.Stop();
  }
}

TEST_F(ScreenRecordTest, RingsGrowFiveEightElevenAndTheNextThreeTicksStoreNothing) {
  Begin({true, true, false});
  Ticks(1);
  input.listener->GlobalClick(TGlobalButton::kLeft, 30, 20);
  input.listener->GlobalClick(TGlobalButton::kRight, 30, 20);
  ASSERT_EQ(recording.FrameCount(), 7);
  Ticks(6);  // ticks 1 … 6 are behind the pictures: nothing stored
  EXPECT_EQ(recording.FrameCount(), 7);
  Ticks(1);
  EXPECT_EQ(recording.FrameCount(), 8);
  EXPECT_EQ(recording.TickCount(), 8);
  recording.Stop();
  ASSERT_EQ(host.end->frames, 8);
  // The ring's left edge lies at the pointer's x less the radius: frames 1-3
  // (left button) red at 5, 8 and 11 pixels, frames 4-6 (right) yellow.
  const int radii[] = {5, 8, 11};
  for (int i = 0; i < 3; ++i) {
    const QImage left = Frame(1 + i), right = Frame(4 + i);
    EXPECT_EQ(At(left, 30 - radii[i], 20), clRed) << i;
    EXPECT_EQ(At(right, 30 - radii[i], 20), clYellow) << i;
    if (i < 2) {
      EXPECT_NE(At(left, 30 - 11, 20), clRed) << i;
    }
    // The pointer is drawn over every ring picture (its white body).
    EXPECT_EQ(At(left, 31, 25), clWhite) << i;
  }
  // "右键" in red on white beside the pointer on the right button's pictures.
  const QImage right = Frame(5);
  bool red = false, white = false;
  for (int y = 20; y < 40; ++y)
    for (int x = 30; x < 60; ++x) {
      red = red || At(right, x, y) == clRed;
      white = white || At(right, x, y) == clWhite;
    }
  EXPECT_TRUE(red && white);
}

TEST_F(ScreenRecordTest, PauseCountsNoTicksAndEachStretchHasItsOwnSound) {
  Begin({false, true, true});
  Ticks(2);
  input.listener->GlobalKey(TGlobalKey::kF1);
  EXPECT_TRUE(recording.Paused());
  Ticks(5);
  input.listener->GlobalKey(TGlobalKey::kF1);  // a held key repeats: nothing more
  EXPECT_EQ(recording.TickCount(), 2);
  input.listener->GlobalKey(TGlobalKey::kF2);
  input.listener->GlobalKey(TGlobalKey::kF2);  // not paused: nothing, no second sound
  Ticks(2);
  input.listener->GlobalKey(TGlobalKey::kEscape);
  ASSERT_TRUE(host.end);
  EXPECT_EQ(host.end->frames, 4);
  EXPECT_EQ(host.end->soundCount, 3);
  EXPECT_FALSE(host.end->soundMissing);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(Grey(Frame(n), 0, 0), (n + 1) * 10);  // no gap
  const std::vector<std::string> expected = {"sound stop", "label",        "wait 200",    "label resume",
                                             "sound sound_2.wav", "sound stop", "label close", "restore",
                                             "ended"};
  EXPECT_EQ(host.log, expected);
}

TEST_F(ScreenRecordTest, StartOrderAndEscWhilePaused) {
  ASSERT_EQ(recording.Start(folder, {false, true, true}, false), "");
  EXPECT_EQ(host.log, (std::vector<std::string>{"stay", "sound sound_1.wav"}));
  host.log.clear();
  recording.Pause();
  input.listener->GlobalKey(TGlobalKey::kEscape);
  EXPECT_FALSE(recording.Active());
  EXPECT_EQ(input.listener, nullptr);  // the keys are given back
  EXPECT_EQ(host.log, (std::vector<std::string>{"sound stop", "label", "label close", "restore", "ended"}));
  // Ticks and keys after the end do nothing.
  Ticks(3);
  recording.Resume();
  EXPECT_EQ(recording.FrameCount(), 0);
}

TEST_F(ScreenRecordTest, WithoutSoundInputTheRecordingGoesOnAndSaysSo) {
  host.soundWorks = false;
  Begin({false, true, true});
  Ticks(2);
  recording.Pause();
  recording.Resume();
  recording.Stop();
  ASSERT_TRUE(host.end);
  EXPECT_EQ(host.end->frames, 2);
  EXPECT_TRUE(host.end->soundMissing);
  // No sound ran, so none is stopped.
  for (const std::string& entry : host.log) EXPECT_NE(entry, "sound stop");
}

TEST_F(ScreenRecordTest, ARefusedStartChangesNothing) {
  ASSERT_TRUE(platform::ForceDirectories(folder));
  ASSERT_TRUE(platform::WriteWholeFile(platform::JoinPath(folder, "scr_0.bmp"), "last").ok);
  input.refusal = "不能抓屏"_gbk;
  EXPECT_EQ(recording.Start(folder, {}, true), "不能抓屏"_gbk);
  EXPECT_FALSE(recording.Active());
  EXPECT_TRUE(host.log.empty());
  EXPECT_TRUE(platform::FileExists(platform::JoinPath(folder, "scr_0.bmp")));
}

TEST_F(ScreenRecordTest, AFullDiskStopsTheRecordingAndKeepsTheWrittenPictures) {
  Begin();
  // Room for two pictures and part of a third.
  const int64_t picture = 54 + kW * kH * 3;
  platform::ScopedWriteBudget budget(2 * picture + picture / 2);
  QElapsedTimer clock;
  clock.start();
  while (!host.end && clock.elapsed() < 10000) {
    recording.Tick();
    QThread::msleep(2);
  }
  ASSERT_TRUE(host.end) << "the recording did not stop by itself";
  EXPECT_EQ(host.end->problem, platform::DiskFullReason());
  EXPECT_EQ(host.end->frames, 2);
  EXPECT_EQ(CountFrames(), 2);
  EXPECT_EQ(Grey(Frame(1), 0, 0), 20);
  EXPECT_EQ(host.log.back(), "ended");
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "restore"), 1);
}

TEST_F(ScreenRecordTest, AFailedGrabStopsTheRecording) {
  host.failAtGrab = 3;
  Begin();
  Ticks(5);
  ASSERT_TRUE(host.end);
  EXPECT_EQ(host.end->problem, "抓取屏幕画面失败"_gbk);
  EXPECT_EQ(host.end->frames, 2);
  EXPECT_FALSE(recording.Active());
}

}  // namespace
}  // namespace hlxk
