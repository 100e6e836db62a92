// Screen recording: the desktop saved ten times a second as the numbered
// bitmaps scr_0.bmp, scr_1.bmp … of the recording folder (the main
// window's temp\screenshot), with the mouse pointer when asked, three ring
// pictures per click, and the default input's sound of each unpaused
// stretch in sound_1.wav, sound_2.wav …  F1 pauses (the pause label shows),
// F2 resumes, Esc stops and hands the folder to the recorded-frame editor.
//
// The recording counts its ticks and its pictures apart: a tick stores a
// picture only when the pictures have not run ahead of the ticks, so the
// three pictures of a click are followed by three ticks that store
// nothing.  Paused ticks count for nothing, so a pause leaves no gap.  At
// most 18001 pictures (30 minutes) are stored.
//
// The pictures are written in order on a worker thread; a write that
// fails, too little room left on the disk, or a desktop that gives no
// picture stops the recording by itself, keeping the pictures written
// before, and the end says why.  Sound that cannot be had leaves the
// recording going without it, and the end says so.
#pragma once

#include <QImage>
#include <QTimer>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/canvas.h"
#include "platform/file_io.h"
#include "platform/gbk.h"
#include "platform/global_input.h"
#include "platform/points.h"

namespace hlxk {

using platform::TBitmap;

// The three choices of the options dialog "抓屏选项".
struct TScreenRecordOptions {
  bool recordMouse = false;   // "录制鼠标"
  bool clickCircles = true;   // "自动产生鼠标点击光圈"
  bool recordSound = false;   // "录音"
};

// How a recording ended.
struct TScreenRecordEnd {
  AnsiString folder;
  int frames = 0;          // the pictures kept: scr_0 … scr_<frames - 1>
  int soundCount = 1;      // the number the next sound file would have had
  AnsiString problem;      // why it stopped by itself; empty after Esc
  bool soundMissing = false;  // sound was asked for and no input gave any
};

// What a recording needs of the windows around it.
class TScreenRecordHost {
 public:
  virtual ~TScreenRecordHost() = default;
  // The desktop's size in pixels, and the whole desktop copied into the
  // picture at the picture's size (false when the screen gave nothing).
  virtual TSize ScreenSize() = 0;
  virtual bool GrabDesktop(TBitmap& picture) = 0;
  virtual bool CursorPos(TPoint& pos) = 0;
  // The default input's sound into the file (false when there is none) and
  // its end.
  virtual bool StartSound(const AnsiString& file) = 0;
  virtual void StopSound() = 0;
  // The main window moved out of the way when hide is set; back when the
  // screen shows what lies beneath (about 350 ms later).  Restore undoes it.
  virtual void HideWindow(bool hide) = 0;
  virtual void RestoreWindow() = 0;
  // The pause label: shown with its settings window at a pause, told that
  // the recording goes on (it closes or stays its seconds), closed.
  virtual void ShowPauseLabel() = 0;
  virtual void ResumePauseLabel() = 0;
  virtual void ClosePauseLabel() = 0;
  // Blocks for the time while the window system's events are handled.
  virtual void Wait(int ms) = 0;
  // The recording is over and the main window back.
  virtual void RecordingEnded(const TScreenRecordEnd& end) = 0;
};

// Writes the pictures given to it, in order, on a thread of its own.  After
// the first failure nothing more is written.  At most a few pictures wait:
// Queue blocks while the thread catches up.
class TRecordedFrameWriter {
 public:
  TRecordedFrameWriter();
  ~TRecordedFrameWriter();
  TRecordedFrameWriter(const TRecordedFrameWriter&) = delete;
  TRecordedFrameWriter& operator=(const TRecordedFrameWriter&) = delete;

  // Room that must stay free on the disk besides the picture being written.
  static constexpr int64_t kDiskReserve = int64_t{256} << 20;
  static constexpr int kMaxWaiting = 8;

  // The picture as a bitmap file at the path (model path).
  void Queue(const AnsiString& path, const QImage& picture);
  // Waits until every queued picture is written (or dropped after a
  // failure).
  void Finish();
  // How many pictures were written whole; the first failure ("" when none).
  int Written() const;
  AnsiString Failure() const;
  bool Failed() const { return !Failure().empty(); }
  // A new series: the counts and the failure are forgotten.
  void Reset();

 private:
  struct Job {
    AnsiString path;
    QImage picture;
  };
  void Run();
  mutable std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool busy_ = false, quit_ = false;
  int written_ = 0;
  AnsiString failure_;
  std::thread thread_;
};

class TScreenRecording final : public platform::TGlobalInputListener {
 public:
  static constexpr int kTickMs = 100;
  static constexpr int kMaxFrameNumber = 18000;

  TScreenRecording(TScreenRecordHost& host, platform::TGlobalInput& input);
  ~TScreenRecording() override;

  // Starts recording into the folder with the options, the main window out
  // of the way when hide is set.  The folder's files are deleted first (its
  // sub-folders stay).  Why it could not start ("" when it did): then
  // nothing was changed.
  AnsiString Start(const AnsiString& folder, const TScreenRecordOptions& options, bool hide);
  // The actions of the timer, the clicks and the keys Esc, F1 and F2.
  void Tick();
  void Click(platform::TGlobalButton button, TPoint pos);
  void Pause();
  void Resume();
  void Stop();

  bool Active() const { return active_; }
  bool Paused() const { return paused_; }
  int FrameCount() const { return frameCount_; }
  int TickCount() const { return tickCount_; }
  const TScreenRecordOptions& Options() const { return options_; }
  const AnsiString& Folder() const { return folder_; }
  // The path of picture n.
  AnsiString FramePath(int n) const;

  void GlobalKey(platform::TGlobalKey key) override;
  void GlobalClick(platform::TGlobalButton button, int x, int y) override;

 private:
  void SaveFrame(const TBitmap& picture);
  bool StopWhenFailed();
  void End(const AnsiString& problem);
  void StartSound();

  TScreenRecordHost& host_;
  platform::TGlobalInput& input_;
  TScreenRecordOptions options_;
  AnsiString folder_;
  bool active_ = false, paused_ = false, soundRunning_ = false, soundMissing_ = false;
  int frameCount_ = 0, tickCount_ = 0, soundIndex_ = 1;
  TBitmap work_;
  TRecordedFrameWriter writer_;
  QTimer timer_;
};

}  // namespace hlxk
