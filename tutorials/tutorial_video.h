// Recording a whole tutorial as one MP4 video.  The player runs the
// tutorial step by step by itself while the screen is filmed frame by frame
// (tutorials/tutorial_capture.h); each step becomes a clip of its own with
// the step's spoken sentence as its sound and its text as a caption, and the
// clips are joined between a cover clip and a closing clip with the
// download placard.  Clips are kept per step in the tutorial's capture
// folder, so a changed tutorial is recorded again only where clips were
// deleted.
//
// Files of the capture folder <temp>\<flattened tutorial path>\CaptureScreen:
//   bmp\00001.bmp …   the frames of the clip being made
//   <k>b.mp4          the pieces of the step being finished
//   <n>.mp4           the finished clip of step n (from 1)
//   count.txt         the highest step number recorded (decimal text)
//   cover.mp4, show_url.mp4, <k>.wav (a clip's sound at 22050 Hz, mono)
// The video is written as <tutorial path without extension>.mp4 beside the
// tutorial, replacing the old one only once the new one is whole.
//
// Every step runs on the user-interface thread; ffmpeg runs hidden through
// the command builders (foundation/ffmpeg_commands.h) and the recorder
// waits for it while events are pumped.
#pragma once

#include <QTimer>
#include <vector>

#include "foundation/command_runner.h"
#include "foundation/program_switches.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TStepPointer;
class TTeachControl;
class TTutorialPlayer;
class TWorkFolders;

// Milliseconds per frame: the interval of Timer_CaptureScreen.
inline constexpr int kTutorialVideoFrameMs = 100;

// "视频速度-无语音": the time of a step without speech.
struct TSilentStepSpeed {
  const char* caption;  // UTF-8
  int ms;
};
inline constexpr TSilentStepSpeed kSilentStepSpeeds[] = {{"低速", 500}, {"中速", 1000}, {"高速", 1500}};

// "视频字幕颜色": the caption's text and outline colours (0x00BBGGRR).
struct TCaptionColours {
  const char* caption;  // UTF-8
  int text;
  int outline;
};
inline constexpr TCaptionColours kCaptionColourChoices[] = {
    {"黑色", 0x000000, 0xFFFFFF}, {"白色", 0xFFFFFF, 0x000000},
    {"蓝色", kTutorialCaptionColourDefault, kTutorialShadowColourDefault},
    {"绿色", 0x008000, 0xFFFFFF}, {"黄色", 0x00FFFF, 0x000000}};

// What a recording takes from the tutorial editor.
struct TTutorialVideoSettings {
  AnsiString tutorialFile;  // the editor's file name; empty before it was saved
  int stepTime = 1000;      // ms per step without speech ("voice_speed")
  int captionColour = kTutorialCaptionColourDefault;
  int outlineColour = kTutorialShadowColourDefault;
  AnsiString music;         // background music of a silent video ("bk_music")
  bool addressAtEnd = true; // "最后自动出现网址(&U)": the closing placard clip
};

// What the recorder reaches of the windows around it: the tutorial editor,
// the tutor window, the cover and the paper.
class TTutorialVideoHost {
 public:
  virtual ~TTutorialVideoHost() = default;
  // The tutorial editor's settings; false when no editor exists.
  virtual bool VideoSettings(TTutorialVideoSettings& settings) = 0;
  // The editor made way while a tutorial is filmed, and shown again.
  virtual void ShowEditor(bool shown) = 0;
  // The tutor's "点我".
  virtual void ShowNextLabel(bool shown) = 0;
  // The tutor's still or talking picture (the blinking frames swap them).
  virtual void ShowTutorPicture(bool talking) = 0;
  // The cover with the editor's cover text; false, nothing shown, when the
  // tutorial has none.  Closed again.
  virtual bool ShowCover() = 0;
  virtual void CloseCover() = 0;
  // The download placard drawn on the paper; the page drawn again.
  virtual void ShowPlacard() = 0;
  virtual void ClosePlacard() = 0;
  // The tutor window's progress bar, stepped while ffmpeg runs.
  virtual CommandProgress* Progress() = 0;
};

// The capture folder of a tutorial (no trailing "\").
AnsiString TutorialCaptureFolder(std::string_view tempFolder, std::string_view tutorialFile);
// The number count.txt of a capture folder holds; 0 when it holds none.
int RecordedStepCount(std::string_view captureFolder);
// count.txt := n.
bool WriteRecordedStepCount(std::string_view captureFolder, int n);
// The finished clip of step `row` (from 0): <row + 1>.mp4.
AnsiString StepClipFile(std::string_view captureFolder, int row);
// The video of a tutorial: its path with the extension ".mp4".
AnsiString TutorialVideoFile(std::string_view tutorialFile);

class TTutorialVideoRecorder {
 public:
  TTutorialVideoRecorder(TTutorialVideoHost& host, TTutorialPlayer& player, TTeachControl& control,
                         TStepPointer& pointer, const TWorkFolders& folders);
  ~TTutorialVideoRecorder();
  TTutorialVideoRecorder(const TTutorialVideoRecorder&) = delete;
  TTutorialVideoRecorder& operator=(const TTutorialVideoRecorder&) = delete;

  // --- The menu's commands.  Each answers false when it did not start (no
  // editor, no file name: "没有文件名", or a recording already running).
  // "全部生成视频": the whole tutorial, step by step on the capture timer.
  bool RecordWholeTutorial(bool silent);
  // "单行生成视频": the step of `row` (from 0) as its clip <row + 1>.mp4.
  bool RecordOneRow(bool silent, int row);
  // "重新合并视频": the cover and closing clips made again and the
  // existing step clips joined.
  bool JoinAgain(bool silent);
  // "删除所选行的视频": the clip of `row`.  "删除所选行以下视频": count.txt
  // := row + 1 and the clips from that of `row` to the old count's deleted.
  bool DeleteRowClip(int row);
  bool DeleteClipsFrom(int row);
  // Whether deleting the row's clip (below: the clips from the row on)
  // would delete one; true while the tutorial has no file name, so that
  // the command can say so.
  bool ClipDeletionOffered(int row, bool below);
  // The capture folder of the editor's tutorial, made when missing; empty
  // ("没有文件名") without a file name.
  AnsiString OpenableCaptureFolder();
  // A double click on the tutor: the recording stops between two steps.
  void Stop();

  // --- The steps of a recording.
  // Prepares: the silence tracks, the settings and the folders, frame 1,
  // clip counter 0, the first step, no caption, recording on.  With `full`
  // a capture folder that holds files may be emptied
  // ("删除已生成的临时视频吗？").  False ("没有文件名") without a file name.
  bool StartCapture(bool full);
  // One tick of Timer_CaptureScreen during a whole recording: the next step
  // recorded (or, when its clip exists, only executed), or after the last
  // step the video assembled.
  void CaptureTick();
  // The current step filmed: its arrow, its execution and its sentence's
  // time in blinking frames; the step index moves on.
  void RecordOneStep();
  // The frames so far as a piece of the step's clip (with a half-second
  // pause after it when the step speaks).
  void FlushStepClip();
  // The pieces joined into the clip of step `row`; count.txt raised to it.
  void FinishStepVideo(int row);
  void RecordCoverClip();
  void RecordAddressClip();
  // The cover, the step clips up to count.txt and the closing clip joined
  // into the tutorial's video; the background music of a silent video laid
  // under it.  False when nothing was joined.
  bool AssembleTutorialVideo();

  bool Recording() const;
  const TTutorialVideoSettings& Settings() const { return settings_; }
  // Timer_CaptureScreen (100 ms).
  QTimer& CaptureTimer() { return timer_; }
  // The ffmpeg output of the last command.
  const CommandLog& Log() const { return log_; }

 private:
  bool Prepare();
  AnsiString ProgramFolder() const;
  AnsiString CapturePath(std::string_view name) const;
  // Frames of `frames` frames, no blinking.
  void CapturePlainFrames(int frames);
  void ResetFrames();
  // Recording off, the tutor's still picture back.
  void EndRecording();
  // A clip of the frames so far; the sound (when not empty) made 22050 Hz
  // mono first, so that every clip's sound can be joined by stream copy.
  bool FramesToClip(const AnsiString& clip, const AnsiString& sound);
  // After a whole recording or a join: the editor and "点我" back, and the
  // question whether the video should be made smaller.
  void Finished(bool made);
  void JoinFailed();

  TTutorialVideoHost& host_;
  TTutorialPlayer& player_;
  TTeachControl& control_;
  TStepPointer& pointer_;
  const TWorkFolders& folders_;
  TTutorialVideoSettings settings_;
  AnsiString captureFolder_;
  bool silent_ = false;
  int clipCounter_ = 0;
  int stepDuration_ = 1000;
  AnsiString stepSound_;
  TStringList clips_;
  QTimer timer_;  // Timer_CaptureScreen
  CommandLog log_;
};

}  // namespace hlxk
