/*
 * Films a tutorial into one video: a step is executed and captured as bitmap frames, the frames
 * become a clip with the step's sound, and the step clips are joined between a cover and a closing
 * placard. In a whole run the timer drives this: a CaptureTick handles one step and starts the
 * timer again, and the tick past the last step assembles the video. Finished step clips stay in
 * the capture folder next to count.txt, so a later run can reuse them. The calls that start a
 * recording refuse while one is running.
 */
#include "tutorials/tutorial_video.h"

#include <QFile>
#include <algorithm>

#include "editor/work_folders.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "tutorials/step_targets.h"
#include "tutorials/teach_control.h"
#include "tutorials/tutorial_capture.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/tutorial_state.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// At one frame every 100 ms this gives 10 frames a second. The frame counts below rest on that
// rate and have to change with the interval.
constexpr int kClipFramesPerSecond = 1000 / kTutorialVideoFrameMs;
// The cover and the placard are filmed for one second, the pause after a
// spoken step for half a second.
constexpr int kStillClipFrames = 10;
constexpr int kPauseFrames = 5;

void RemoveFile(std::string_view path) { QFile::remove(platform::ModelToQPath(path)); }

// The length of a sentence's sound in ms; 0 when it cannot be read.
int SoundMs(const AnsiString& folder, const AnsiString& sound) {
  if (EqualsNoCase(platform::ExtractFileExt(sound), ".wav")) return WavDurationMs(sound);
  const double seconds = ProbeMediaStreams(folder, sound).seconds;
  // Rounds up to whole milliseconds so the frames do not end before the sound: 1.2345 s gives
  // 1235.
  return seconds > 0 ? static_cast<int>(seconds * 1000 + 0.999) : 0;
}

}  // namespace

AnsiString TutorialCaptureFolder(std::string_view tempFolder, std::string_view tutorialFile) {
  // The parent of the frame folder. Step clips and count.txt live here, one level above the
  // bitmaps, so emptying the frame folder between clips leaves them alone.
  return platform::ExtractFileDir(TutorialFrameFolderFor(tempFolder, tutorialFile));
}

int RecordedStepCount(std::string_view captureFolder) {
  const TStringList lines(ReadTextFile(platform::JoinPath(captureFolder, "count.txt")));
  return lines.Empty() ? 0 : std::max(0, TextToInt(Trim(lines[0])));
}

bool WriteRecordedStepCount(std::string_view captureFolder, int n) {
  return platform::WriteWholeFile(platform::JoinPath(captureFolder, "count.txt"), IntToText(n)).ok;
}

// Rows count from 0 and clip files from 1: row 0 is 1.mp4.
AnsiString StepClipFile(std::string_view captureFolder, int row) {
  return platform::JoinPath(captureFolder, IntToText(row + 1) + ".mp4");
}

AnsiString TutorialVideoFile(std::string_view tutorialFile) { return platform::ChangeFileExt(tutorialFile, ".mp4"); }

TTutorialVideoRecorder::TTutorialVideoRecorder(TTutorialVideoHost& host, TTutorialPlayer& player,
                                               TTeachControl& control, TStepPointer& pointer,
                                               const TWorkFolders& folders)
    : host_(host), player_(player), control_(control), pointer_(pointer), folders_(folders) {
  timer_.setInterval(kTutorialVideoFrameMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] { CaptureTick(); });
}

TTutorialVideoRecorder::~TTutorialVideoRecorder() {
  timer_.stop();
  // The recording state holds a pointer switch whose lambda captures this object, so it must be
  // let go before the object is gone. The host is not called from here.
  if (Recording()) EndTutorialRecording();
}

bool TTutorialVideoRecorder::Recording() const { return TutorialRecording; }

AnsiString TTutorialVideoRecorder::ProgramFolder() const { return folders_.ProgramFolder(); }

AnsiString TTutorialVideoRecorder::CapturePath(std::string_view name) const {
  return platform::JoinPath(captureFolder_, name);
}

bool TTutorialVideoRecorder::Prepare() {
  if (!host_.VideoSettings(settings_)) return false;
  if (Trim(settings_.tutorialFile).empty()) {
    platform::Ui().ShowMessage("没有文件名"_gbk, "告知"_gbk, platform::kMsgOk);
    return false;
  }
  // RecordOneStep uses this as the length of a step without a usable sound, so it has to be
  // positive; with 0 its loop would add no frames.
  if (settings_.stepTime <= 0) settings_.stepTime = 1000;
  captureFolder_ = TutorialCaptureFolder(folders_.TempFolder(), settings_.tutorialFile);
  return true;
}

// --- Preparing ----------------------------------------------------------------

bool TTutorialVideoRecorder::StartCapture(bool full) {
  EnsureHalfSecondSilence(ProgramFolder());  // basewav.m4a and basewav_5.m4a
  if (!Prepare()) return false;
  const AnsiString frames = CapturePath("bmp");
  // Asked in a whole run only, and only when the folder holds something. Answering no keeps the
  // step clips, and CaptureTick then skips filming the steps that have one.
  if (full && platform::DirectoryExists(frames) && !FolderHasNoFiles(captureFolder_) &&
      platform::Ui().ShowMessage("删除已生成的临时视频吗？"_gbk, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes)
    DeleteFolderFiles(captureFolder_);
  // The frames of an earlier run never get into a new clip: the folder is
  // emptied of them whatever the kind of recording.
  if (!BeginTutorialRecording(folders_.TempFolder(), settings_.tutorialFile, kTutorialVideoFrameMs,
                              [this](bool first) { host_.ShowTutorPicture(!first); }, settings_.captionColour,
                              settings_.outlineColour)) {
    platform::Ui().ShowMessage("视频临时文件夹不能建立："_gbk + captureFolder_, "告知"_gbk, platform::kMsgOk);
    return false;
  }
  player_.videoSilent = silent_;
  player_.videoStepSound.clear();
  // The step and the clip counter go back to 0 here, so a caller that wants another row has to set
  // both after this call.
  player_.SetTeachStep(0);
  clipCounter_ = 0;
  clips_.Clear();
  stepSound_.clear();
  TutorialCaption.clear();
  return true;
}

void TTutorialVideoRecorder::EndRecording() {
  EndTutorialRecording();
  host_.ShowTutorPicture(false);  // the blinking may have left the tutor talking
}

// The number goes back together with the files because RecordOneStep measures a step's elapsed
// time by it.
void TTutorialVideoRecorder::ResetFrames() {
  DeleteFolderFiles(TutorialFrameFolder);
  TutorialFrameNumber = 1;
}

void TTutorialVideoRecorder::CapturePlainFrames(int frames) {
  // What shows now is still: the screen is brought up to date once.
  WaitPumping(10);
  for (int i = 0; i < frames; ++i) CaptureTutorialFrame(false);
}

bool TTutorialVideoRecorder::FramesToClip(const AnsiString& clip, const AnsiString& sound) {
  AnsiString track;
  if (!sound.empty()) {
    // The sound is first converted to a numbered wav, so the clips that get joined carry tracks of
    // one kind. With an empty sound the track stays empty and the clip has none.
    track = CapturePath(IntToText(clipCounter_) + ".wav");
    if (!ToMono22kAudio(ProgramFolder(), sound, track, &log_, host_.Progress())) return false;
  }
  return BmpFramesToVideo(ProgramFolder(), TutorialFrameFolder, clip, track, kClipFramesPerSecond, 0, 0, 0, &log_,
                          host_.Progress());
}

// --- A whole tutorial -------------------------------------------------------------

bool TTutorialVideoRecorder::RecordWholeTutorial(bool silent) {
  // Asks for the settings while the editor still shows, so a refusal changes nothing on the
  // screen. StartCapture reads them again into settings_.
  TTutorialVideoSettings probe;
  if (Recording() || !host_.VideoSettings(probe)) return false;
  silent_ = silent;
  host_.ShowEditor(false);
  if (!StartCapture(true)) {
    host_.ShowEditor(true);
    return false;
  }
  host_.ShowNextLabel(false);
  timer_.start();
  return true;
}

void TTutorialVideoRecorder::CaptureTick() {
  // Recording a step waits while messages are handled, so a running timer could fire again inside
  // this call. It is started again only after the step is done.
  timer_.stop();
  if (!Recording()) return;
  const TStringList& steps = player_.TeachSteps();
  // Deleted steps are passed over here, so that clip n is always the clip
  // of step n.
  int step = player_.TeachStep();
  while (step < steps.Count() && IsSkippedStep(steps[step], true)) ++step;
  player_.SetTeachStep(step);
  if (step < steps.Count()) {
    if (platform::FileExists(StepClipFile(captureFolder_, step))) {
      // The clip is there: the step only brings the document into the same
      // state.
      player_.videoStepSound.clear();
      player_.ExecuteTeachStep();
      player_.SetTeachStep(step + 1);
      // Frames filmed while the step was replayed belong to no clip and are dropped.
      ResetFrames();
    } else {
      RecordOneStep();
      FinishStepVideo(step);
    }
    // Recording can end inside the step, through an "end" target or a Stop that arrives during a
    // wait. Then the windows come back and no video is assembled.
    if (Recording()) {
      timer_.start();
    } else {
      host_.ShowNextLabel(true);
      host_.ShowEditor(true);
    }
    return;
  }
  // Has to run before EndRecording, since assembling returns false when no recording is on.
  const bool made = AssembleTutorialVideo();
  EndRecording();
  Finished(made);
}

void TTutorialVideoRecorder::Stop() {
  timer_.stop();
  if (!Recording()) return;
  EndRecording();
  host_.ShowNextLabel(true);
  host_.ShowEditor(true);
}

void TTutorialVideoRecorder::Finished(bool made) {
  host_.ShowNextLabel(true);
  host_.ShowEditor(true);
  if (!made) {
    JoinFailed();
    return;
  }
  // The bitrate is reduced only after a yes, and an empty result from that call is reported as a
  // failure with the log.
  if (platform::Ui().ShowMessage("生成完毕,压缩码？"_gbk, "提示"_gbk, platform::kMsgYesNo) == platform::kIdYes &&
      ShrinkVideoBitrate(ProgramFolder(), TutorialVideoFile(settings_.tutorialFile), &log_, host_.Progress()).empty())
    JoinFailed();
}

void TTutorialVideoRecorder::JoinFailed() {
  platform::Ui().ShowMessageWithDetails("遗憾，没有正确生成！"_gbk, log_.Text(), "提示"_gbk, platform::kMsgOk);
}

// --- One step ----------------------------------------------------------------------

void TTutorialVideoRecorder::RecordOneStep() {
  // Executes the step at TeachStep and leaves its frames, stepSound_ and stepDuration_ for
  // FlushStepClip. The index is read once and set to step + 1 at the end, whatever the executed
  // step did to it.
  const TStringList& steps = player_.TeachSteps();
  const int step = player_.TeachStep();
  if (!Recording() || step < 0 || step >= steps.Count()) return;
  // Both are cleared before the target is resolved: resolving can set the material flag, and a
  // sound left from the step before would otherwise end up in this clip.
  player_.stepMaterialLoaded = false;
  player_.videoStepSound.clear();
  // The caption shows the step's text from its first frame on, the arrow's
  // glide included.
  const AnsiString hint = StepField(steps[step], "hint");
  const AnsiString sentence = StepField(steps[step], "voice");
  // A hint wins over the sentence. Without a hint, "[noop]" gives an empty caption instead of
  // showing the marker.
  SetTutorialCaption(!hint.empty() ? hint : sentence == "[noop]" ? AnsiString() : sentence);

  const AnsiString result = Trim(control_.ResolveCurrentTarget());
  if (result == "end") {
    Stop();
    return;
  }
  // The arrow's glides, demonstrations and selections film their own frames.
  pointer_.HidePointer();
  pointer_.ApplyStepResult(result);
  player_.ExecuteTeachStep();

  stepSound_ = silent_ ? AnsiString() : player_.videoStepSound;
  // A silent video, a step without a sentence and a sound whose length cannot be read all end with
  // length 0, and the step then lasts stepTime without a sound of its own.
  stepDuration_ = stepSound_.empty() ? 0 : SoundMs(ProgramFolder(), stepSound_);
  if (stepDuration_ <= 0) {
    stepSound_.clear();
    stepDuration_ = settings_.stepTime;
  }
  // The rest of the step's time in blinking frames, one every 100 ms: the
  // screen follows what the step changed, and the arrow's glide (on its own
  // timer, filming its own frames) counts towards the time.
  while (Recording() && (TutorialFrameNumber - 1) * kTutorialVideoFrameMs < stepDuration_) {
    // The frame number is the next one to write, so a 1250 ms sentence ends at number 14, after 13
    // frames. If the arrow's glide has already filmed 5 of them, 8 are added here.
    WaitPumping(kTutorialVideoFrameMs);
    CaptureTutorialFrameBlink();
  }
  player_.SetTeachStep(step + 1);
}

void TTutorialVideoRecorder::FlushStepClip() {
  timer_.stop();
  if (!Recording()) return;
  const AnsiString base = platform::JoinPath(ProgramFolder(), "basewav.m4a");
  // The "b" keeps a piece such as 3b.mp4 apart from the finished step clip 3.mp4 in the same
  // folder.
  const AnsiString clip = CapturePath(IntToText(clipCounter_) + "b.mp4");
  // In a spoken video a step without a sentence gets the silence file, so its clip still has a
  // sound track; a silent video gets none. A piece that cannot be made is left out of the list.
  if (FramesToClip(clip, silent_ ? AnsiString() : stepSound_.empty() ? base : stepSound_)) clips_.Add(clip);
  ++clipCounter_;
  if (!silent_) {
    // Half a second's pause after a spoken step.
    ResetFrames();
    CapturePlainFrames(kPauseFrames);
    const AnsiString pause = CapturePath(IntToText(clipCounter_) + "b.mp4");
    if (FramesToClip(pause, platform::JoinPath(ProgramFolder(), "basewav_5.m4a"))) clips_.Add(pause);
    ++clipCounter_;
  }
  ResetFrames();
  stepSound_.clear();
}

void TTutorialVideoRecorder::FinishStepVideo(int row) {
  if (!Recording()) return;
  FlushStepClip();
  const AnsiString out = StepClipFile(captureFolder_, row);
  // Joins the step's pieces into its lasting clip; the pieces and the converted wav files are then
  // removed whether or not the join worked.
  const bool made = !clips_.Empty() && ConcatMediaFiles(ProgramFolder(), clips_, out, &log_, host_.Progress());
  for (const AnsiString& clip : clips_) RemoveFile(clip);
  DeleteFolderFilesByMask(captureFolder_, "*.wav");
  clips_.Clear();
  // The count only grows here: filming row 2 again with 8 recorded leaves 8. It is the highest row
  // reached, not the number of clips, since passing over row 5 and filming row 6 writes 7.
  if (made && RecordedStepCount(captureFolder_) < row + 1) WriteRecordedStepCount(captureFolder_, row + 1);
}

bool TTutorialVideoRecorder::RecordOneRow(bool silent, int row) {
  if (Recording() || row < 0 || row >= player_.TeachSteps().Count()) return false;
  // A deleted step has no clip of its own.
  if (IsSkippedStep(player_.TeachSteps()[row], true)) return false;
  TTutorialVideoSettings probe;
  if (!host_.VideoSettings(probe)) return false;
  silent_ = silent;
  host_.ShowEditor(false);
  // With false the user is not asked about deleting the clips, as the other rows' clips must stay.
  if (!StartCapture(false)) {
    host_.ShowEditor(true);
    return false;
  }
  host_.ShowNextLabel(false);
  player_.SetTeachStep(row);
  // The pieces of this row are numbered from the row itself, so row 4 makes 4b.mp4 and, when
  // spoken, 5b.mp4.
  clipCounter_ = row;
  RecordOneStep();
  FinishStepVideo(row);
  const bool made = platform::FileExists(StepClipFile(captureFolder_, row));
  EndRecording();
  host_.ShowNextLabel(true);
  host_.ShowEditor(true);
  if (!made) JoinFailed();
  return made;
}

// --- Cover, closing clip and the whole video ----------------------------------------

void TTutorialVideoRecorder::RecordCoverClip() {
  if (!Recording() || !host_.ShowCover()) return;
  WaitPumping(500);
  // Cleared so that the last step's text is not filmed over the cover; the frames left from before
  // are dropped for the same reason.
  TutorialCaption.clear();
  ResetFrames();
  CapturePlainFrames(kStillClipFrames);
  FramesToClip(CapturePath("cover.mp4"), silent_ ? AnsiString() : platform::JoinPath(ProgramFolder(), "basewav.m4a"));
  ++clipCounter_;
  ResetFrames();
  host_.CloseCover();
}

void TTutorialVideoRecorder::RecordAddressClip() {
  // Without the closing placard no file is made here, and AssembleTutorialVideo then adds nothing
  // at the end.
  if (!Recording() || !settings_.addressAtEnd) return;
  host_.ShowPlacard();
  WaitPumping(500);
  TutorialCaption.clear();
  ResetFrames();
  CapturePlainFrames(kStillClipFrames);
  FramesToClip(CapturePath("show_url.mp4"),
               silent_ ? AnsiString() : platform::JoinPath(ProgramFolder(), "basewav.m4a"));
  ++clipCounter_;
  ResetFrames();
  host_.ClosePlacard();
}

bool TTutorialVideoRecorder::AssembleTutorialVideo() {
  clips_.Clear();
  if (!Recording()) return false;
  log_.Clear();
  // The length comes from count.txt and not from the steps played in this run, so JoinAgain can
  // build the video from clips filmed earlier.
  const int n = RecordedStepCount(captureFolder_);
  if (n <= 0) return false;
  const AnsiString cover = CapturePath("cover.mp4");
  if (!platform::FileExists(cover)) RecordCoverClip();
  // The cover lasts two seconds, the placard three.
  for (int i = 0; i < 2 && platform::FileExists(cover); ++i) clips_.Add(cover);
  // Rows without a clip, such as steps passed over or clips deleted singly, are left out without
  // failing the video.
  for (int row = 0; row < n; ++row)
    if (platform::FileExists(StepClipFile(captureFolder_, row))) clips_.Add(StepClipFile(captureFolder_, row));
  const AnsiString address = CapturePath("show_url.mp4");
  if (!platform::FileExists(address)) RecordAddressClip();
  for (int i = 0; i < 3 && platform::FileExists(address); ++i) clips_.Add(address);

  // The video is made in the capture folder; the old one beside the
  // tutorial is replaced only by a whole new one.
  const AnsiString out = TutorialVideoFile(settings_.tutorialFile);
  const AnsiString joined = CapturePath(platform::ExtractFileName(out));
  const AnsiString withMusic = InsertBeforeExt(joined, "v");
  RemoveFile(withMusic);
  bool made = ConcatMediaFiles(ProgramFolder(), clips_, joined, &log_, host_.Progress());
  clips_.Clear();
  // Stays the plain join when there is no music or adding it fails, so trouble with the music
  // alone still gives a video.
  AnsiString result = joined;
  // Music under a silent video only: a spoken one keeps its sentences.
  if (made && silent_ && !settings_.music.empty() && platform::FileExists(settings_.music) &&
      SetVideoSoundTrack(ProgramFolder(), withMusic, joined, settings_.music, &log_, host_.Progress()))
    result = withMusic;
  if (made) {
    const platform::FileResult copied = platform::CopyWholeFile(result, out);
    // The reason goes into the log because Finished shows the log when the video was not made.
    if (!copied) log_.AddLine(copied.reason + ": " + out);
    made = copied.ok;
  }
  RemoveFile(joined);
  RemoveFile(withMusic);
  return made;
}

bool TTutorialVideoRecorder::JoinAgain(bool silent) {
  TTutorialVideoSettings probe;
  if (Recording() || !host_.VideoSettings(probe)) return false;
  silent_ = silent;
  // Recording is switched on although no step is filmed, because the cover and placard clips and
  // the assembling need it.
  if (!StartCapture(false)) return false;
  // The cover and the closing clip are made again in this kind of video.
  RemoveFile(CapturePath("cover.mp4"));
  RemoveFile(CapturePath("show_url.mp4"));
  host_.ShowEditor(false);
  host_.ShowNextLabel(false);
  const bool made = AssembleTutorialVideo();
  EndRecording();
  Finished(made);
  return made;
}

// --- Deleting clips ------------------------------------------------------------------

bool TTutorialVideoRecorder::DeleteRowClip(int row) {
  // Recording is tested before Prepare, which would replace the settings and capture folder a
  // running recording uses. The count stays as it is; a whole run that keeps the clips films the
  // missing row again.
  if (Recording() || row < 0 || !Prepare()) return false;
  RemoveFile(StepClipFile(captureFolder_, row));
  return true;
}

bool TTutorialVideoRecorder::DeleteClipsFrom(int row) {
  if (Recording() || row < 0 || !Prepare()) return false;
  // Read before the count is overwritten, as it bounds the deletion: row 3 with an old count of 8
  // removes 4.mp4 to 9.mp4.
  const int old = RecordedStepCount(captureFolder_);
  if (platform::DirectoryExists(captureFolder_)) WriteRecordedStepCount(captureFolder_, row + 1);
  for (int r = row; r <= old; ++r) RemoveFile(StepClipFile(captureFolder_, r));
  return true;
}

bool TTutorialVideoRecorder::ClipDeletionOffered(int row, bool below) {
  TTutorialVideoSettings settings;
  // Works on local settings instead of calling Prepare, so asking shows no message and leaves the
  // recorder's own settings alone.
  if (row < 0 || !host_.VideoSettings(settings)) return false;
  // Offered even without a file name: the deletion then runs into Prepare, which tells the user
  // that the name is missing.
  if (Trim(settings.tutorialFile).empty()) return true;
  const AnsiString folder = TutorialCaptureFolder(folders_.TempFolder(), settings.tutorialFile);
  // With below, row 2 and a count of 5 look for 3.mp4 to 6.mp4; the maximum keeps the row itself
  // in the search when the count is smaller.
  const int last = below ? std::max(row, RecordedStepCount(folder)) : row;
  for (int r = row; r <= last; ++r)
    if (platform::FileExists(StepClipFile(folder, r))) return true;
  return false;
}

AnsiString TTutorialVideoRecorder::OpenableCaptureFolder() {
  if (!Prepare()) return {};
  // The folder is made when missing, so the path can be opened before anything was filmed. An
  // empty result means Prepare failed.
  platform::ForceDirectories(captureFolder_);
  return captureFolder_;
}

}  // namespace hlxk
