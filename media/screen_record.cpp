/*
 * Takes desktop pictures on a timer and hands them to a worker thread that writes them as files.
 * Tick and Click grab the desktop through the host and pass it by SaveFrame to the writer, whose
 * queue, count and failure text are guarded by one mutex and one condition variable. The worker
 * never calls the recording: a failed write is noticed at a later Tick or Click, or in End. End
 * stops the sources, waits for the queue and reports to the host.
 */
#include "media/screen_record.h"

#include <QBuffer>
#include <QFile>
#include <QStorageInfo>

#include "platform/paths.h"
#include "shapes/screen_capture.h"

namespace hlxk {

using namespace hlxk::literals;

// --- the writer --------------------------------------------------------------

TRecordedFrameWriter::TRecordedFrameWriter() : thread_([this] { Run(); }) {}

// quit_ does not discard work: Run leaves its loop only when the queue is empty, so join waits
// until the queued pictures are dealt with.
TRecordedFrameWriter::~TRecordedFrameWriter() {
  {
    std::lock_guard<std::mutex> hold(lock_);
    quit_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void TRecordedFrameWriter::Queue(const AnsiString& path, const QImage& picture) {
  std::unique_lock<std::mutex> hold(lock_);
  // The picture being written has already left jobs_, so nine can be held at once with a limit of
  // 8. A failure also ends the wait, and the new picture is then dropped.
  changed_.wait(hold, [this] { return static_cast<int>(jobs_.size()) < kMaxWaiting || !failure_.empty(); });
  if (!failure_.empty()) return;
  jobs_.push_back({path, picture});
  changed_.notify_all();
}

void TRecordedFrameWriter::Finish() {
  std::unique_lock<std::mutex> hold(lock_);
  // busy_ covers the picture taken off the queue but not yet written; an empty queue alone would
  // end the wait too early.
  changed_.wait(hold, [this] { return jobs_.empty() && !busy_; });
}

int TRecordedFrameWriter::Written() const {
  std::lock_guard<std::mutex> hold(lock_);
  return written_;
}

AnsiString TRecordedFrameWriter::Failure() const {
  std::lock_guard<std::mutex> hold(lock_);
  return failure_;
}

void TRecordedFrameWriter::Reset() {
  Finish();
  std::lock_guard<std::mutex> hold(lock_);
  written_ = 0;
  failure_.clear();
}

namespace {

// The bitmap file of a picture, as TBitmap writes it; the reason when it
// cannot be written whole.
AnsiString WriteFrame(const AnsiString& path, const QImage& picture) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!picture.save(&buffer, "BMP")) return "画面不能存成图片"_gbk;
  // The bitmap is built in memory first so that its size is known here: a 6 MiB file needs 262 MiB
  // free. When the free space cannot be told, the check is passed over and the write itself
  // decides.
  const QStorageInfo disk(platform::ModelToQPath(platform::ExtractFileDir(path)));
  if (disk.isValid() && disk.bytesAvailable() >= 0 &&
      disk.bytesAvailable() < data.size() + TRecordedFrameWriter::kDiskReserve)
    return platform::DiskFullReason();
  const platform::FileResult written =
      platform::WriteWholeFile(path, std::string_view(data.constData(), static_cast<size_t>(data.size())));
  return written.ok ? AnsiString() : written.reason;
}

}  // namespace

void TRecordedFrameWriter::Run() {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    changed_.wait(hold, [this] { return quit_ || !jobs_.empty(); });
    if (jobs_.empty()) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    busy_ = true;
    // After a failure the remaining jobs are still taken off, unwritten, so that Finish and the
    // destructor come to an end and failure_ keeps the first reason.
    const bool skip = !failure_.empty();
    // The lock is let go during the write, so Queue and Failure do not wait for the disk.
    hold.unlock();
    const AnsiString problem = skip ? AnsiString() : WriteFrame(job.path, job.picture);
    job.picture = QImage();
    hold.lock();
    busy_ = false;
    if (!skip) {
      if (problem.empty()) ++written_;
      else failure_ = problem;
    }
    changed_.notify_all();
  }
}

// --- the recording -----------------------------------------------------------

TScreenRecording::TScreenRecording(TScreenRecordHost& host, platform::TGlobalInput& input)
    : host_(host), input_(input) {
  timer_.setInterval(kTickMs);
  // A failure inside a tick must not reach the event loop: it ends the
  // recording instead (see SaveFrame).
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

// This does not go through End, so the host gets no RecordingEnded call. The host and the input
// must still exist here while a recording is active.
TScreenRecording::~TScreenRecording() {
  if (active_) {
    timer_.stop();
    input_.Stop();
    if (soundRunning_) host_.StopSound();
  }
  writer_.Finish();
}

AnsiString TScreenRecording::FramePath(int n) const {
  return platform::JoinPath(folder_, "scr_" + std::to_string(n) + ".bmp");
}

AnsiString TScreenRecording::Start(const AnsiString& folder, const TScreenRecordOptions& options, bool hide) {
  if (active_) return {};
  const TSize size = host_.ScreenSize();
  if (size.cx <= 0 || size.cy <= 0) return "没有可以录制的屏幕。"_gbk;
  if (!platform::ForceDirectories(folder)) return "不能建立抓屏文件夹："_gbk + platform::DisplayPath(folder);
  // The keys first: without them the recording could not be ended, and the
  // last recording stays as it was.
  if (AnsiString problem = input_.Start(*this); !problem.empty()) return problem;
  if (!ScreenCaptureBitmap) ScreenCaptureBitmap = std::make_unique<TBitmap>();
  if (ScreenCaptureBitmap->Width() != size.cx || ScreenCaptureBitmap->Height() != size.cy)
    ScreenCaptureBitmap->SetSize(size.cx, size.cy);
  work_.SetSize(size.cx, size.cy);
  options_ = options;
  folder_ = folder;
  frameCount_ = 0;
  tickCount_ = 0;
  soundIndex_ = 1;
  soundMissing_ = false;
  writer_.Reset();
  // Emptied before the timer and the sound start, so that nothing of the new recording is deleted.
  for (const platform::FolderEntry& e : platform::ListFolder(folder))
    if (!e.isFolder) QFile::remove(platform::ModelToQPath(platform::JoinPath(folder, e.name)));
  paused_ = false;
  active_ = true;
  host_.HideWindow(hide);
  timer_.start();
  if (options_.recordSound) StartSound();
  return {};
}

void TScreenRecording::StartSound() {
  const AnsiString file = platform::JoinPath(folder_, "sound_" + std::to_string(soundIndex_) + ".wav");
  // The number advances even when no sound starts, so each stretch has its own: sound_1.wav, then
  // sound_2.wav after a pause.
  ++soundIndex_;
  soundRunning_ = host_.StartSound(file);
  if (soundRunning_) return;
  // Nothing recorded: no empty sound file is left for the editor.
  soundMissing_ = true;
  QFile::remove(platform::ModelToQPath(file));
}

bool TScreenRecording::StopWhenFailed() {
  if (!writer_.Failed()) return false;
  End(writer_.Failure());
  return true;
}

void TScreenRecording::SaveFrame(const TBitmap& picture) {
  writer_.Queue(FramePath(frameCount_), picture.Image());
  // Counts pictures handed over, even one the writer drops after a failure; End corrects the
  // number.
  ++frameCount_;
}

void TScreenRecording::Tick() {
  if (!active_ || paused_) return;
  if (StopWhenFailed()) return;
  if (frameCount_ > kMaxFrameNumber) return;
  // If a click comes after five ticks, it stores scr_5 to scr_7 and frameCount_ becomes 8. The
  // ticks at counts 5, 6 and 7 then store nothing and the one at 8 stores scr_8, so the numbering
  // returns to ten pictures a second.
  if (tickCount_ >= frameCount_) {
    TBitmap& desktop = *ScreenCaptureBitmap;
    if (!host_.GrabDesktop(desktop)) {
      End("抓取屏幕画面失败"_gbk);
      return;
    }
    TPoint pos;
    if (options_.recordMouse && host_.CursorPos(pos)) DrawCursorAt(desktop, pos);
    SaveFrame(desktop);
  }
  ++tickCount_;
}

void TScreenRecording::Click(platform::TGlobalButton button, TPoint pos) {
  if (!active_ || paused_ || !options_.recordMouse || !options_.clickCircles) return;
  if (StopWhenFailed()) return;
  TBitmap& desktop = *ScreenCaptureBitmap;
  if (!host_.GrabDesktop(desktop)) {
    End("抓取屏幕画面失败"_gbk);
    return;
  }
  const bool right = button == platform::TGlobalButton::kRight;
  for (int i = 0; i < 3; ++i) {
    // Every ring picture starts again from the grab; otherwise the rings for 5, 8 and 11 would
    // pile up in one picture.
    work_.Assign(desktop);
    DrawCursorHighlightAt(work_, pos, 5 + 3 * i, right ? clYellow : clRed, right ? "右键"_gbk : AnsiString());
    DrawCursorAt(work_, pos);
    SaveFrame(work_);
  }
}

void TScreenRecording::Pause() {
  if (!active_ || paused_) return;
  // The timer keeps running, but Tick returns at once while this is set, so neither count moves.
  paused_ = true;
  if (soundRunning_) host_.StopSound();
  soundRunning_ = false;
  host_.ShowPauseLabel();
}

void TScreenRecording::Resume() {
  if (!active_ || !paused_) return;
  paused_ = false;
  host_.Wait(200);
  host_.ResumePauseLabel();
  // Wait handles events, so Esc may have ended the recording meanwhile; without this second look
  // at active_, sound would start for an ended recording.
  if (active_ && options_.recordSound) StartSound();
}

void TScreenRecording::Stop() {
  if (active_) End({});
}

void TScreenRecording::End(const AnsiString& problem) {
  timer_.stop();
  input_.Stop();
  if (soundRunning_) host_.StopSound();
  soundRunning_ = false;
  active_ = false;
  paused_ = false;
  host_.ClosePauseLabel();
  // The queue must be finished before Failed is asked, as one of the last pictures may still fail.
  // If scr_38 fails with 41 pictures queued, Written gives 38 and scr_0 to scr_37 are kept.
  writer_.Finish();
  TScreenRecordEnd end;
  end.folder = folder_;
  // After a failed write only the pictures before it are whole.
  end.frames = writer_.Failed() ? writer_.Written() : frameCount_;
  end.soundCount = soundIndex_;
  end.problem = problem.empty() ? writer_.Failure() : problem;
  end.soundMissing = soundMissing_;
  frameCount_ = end.frames;
  host_.RestoreWindow();
  host_.RecordingEnded(end);
}

void TScreenRecording::GlobalKey(platform::TGlobalKey key) {
  switch (key) {
    case platform::TGlobalKey::kEscape: Stop(); break;
    case platform::TGlobalKey::kF1: Pause(); break;
    case platform::TGlobalKey::kF2: Resume(); break;
  }
}

void TScreenRecording::GlobalClick(platform::TGlobalButton button, int x, int y) { Click(button, {x, y}); }

}  // namespace hlxk
