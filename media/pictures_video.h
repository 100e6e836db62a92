// A slide show of picture files as an MP4 video (Tdlg_bmps_to_video,
// "组合图片生成视频"): each picture is shown for some seconds on black at the
// video's size, optionally with its file name as a caption and a one-second
// transition to the next, over a sound track of spoken text, a background
// sound, or both mixed.  The pictures are rendered into numbered JPEG frames
// at 10 frames a second in the temporary folder's "bmps" folder and ffmpeg
// joins them with the track.
//
//   <TempDir>\bmps\00001.jpg …      the frames (the run the frame joiner reads),
//                                    deleted when the run ends
//   <TempDir>\txt_voice.wav          the spoken text
//   <TempDir>\voice_file.m4a         the sound track
//   <TempDir>\bmps_video.mp4         the video while it is made; it replaces
//                                    the output only when whole, so a failed
//                                    or cancelled run leaves an older file of
//                                    that name as it was
//
// Runs on the user-interface thread; the step callbacks pump events.
#pragma once

#include <functional>
#include <vector>

#include "foundation/command_runner.h"
#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

class TWorkFolders;

inline constexpr int kSlideFramesPerSecond = 10;
inline constexpr int kSlideMaxSide = 1200;
// The sample the caption size is fitted to the video's width with.
inline constexpr const char* kCaptionSampleUtf8 = "中华人民共和国中华人民共和";

struct TSlideShowOptions {
  int width = 0, height = 0;  // the video's size
  int secondsPerPicture = 2;  // below 1 counts as 1
  bool transition = true;     // a one-second transition between pictures
  bool caption = false;       // the file name under the picture
  int captionSize = 20;       // points
};

// Seconds a picture takes: its showing plus the transition.
int SlideSeconds(const TSlideShowOptions& options);

// The pictures shown over a sound of `soundSeconds`: when a picture's time
// is below it, the list repeated from its first entry until the pictures
// last the sound (⌈sound / picture time⌉ entries); otherwise the list.
std::vector<AnsiString> SlidesForSound(const std::vector<AnsiString>& list,
                                       const TSlideShowOptions& options, int soundSeconds);

// The caption: the file name without folder and extension in 宋体 at the
// size, centred, 2 text heights above the bottom, white over a black shadow.
void DrawSlideCaption(TBitmap& frame, const AnsiString& file, int size);
// The caption size that makes the sample as wide as the video.
int CaptionSizeForWidth(int width, int startSize);

// The frame of a picture: black at the options' size, the picture reduced
// to fit (never enlarged) and centred, the caption when asked.  False (the
// frame untouched) when the file cannot be read as a picture.
bool RenderSlideFrame(const AnsiString& file, const TSlideShowOptions& options, TBitmap& frame);

struct TSlideFrames {
  int frames = 0;
  bool cancelled = false;
  std::vector<AnsiString> unreadable;  // pictures that gave no frames, once each
};
// Renders the frames into the folder (its files deleted first, or the
// folder made), numbered from 00001.  `transitionKind` (0 … 9) is the kind
// of the next transition and advances after each.
TSlideFrames RenderSlideFrames(const std::vector<AnsiString>& entries, const TSlideShowOptions& options,
                               const AnsiString& folder, int& transitionKind, const TJobStep& step = {});

// The text and sounds of a track.
struct TSlideSound {
  AnsiString text;        // spoken when not blank
  AnsiString voice;       // platform voice name
  int rate = 0;           // −10 … 10
  AnsiString background;  // a sound file, used when it exists
};
// <TempDir>\voice_file.m4a made of the spoken text, the background or both
// mixed; empty when there is neither or the track could not be made.
AnsiString BuildSlideSoundTrack(const TWorkFolders& folders, const TSlideSound& sound,
                                CommandLog* log = nullptr, CommandProgress* progress = nullptr);

struct TSlideVideoResult {
  bool made = false;
  bool cancelled = false;
  int frames = 0;
  int soundSeconds = 0;  // of the track; 0 without one
  std::vector<AnsiString> unreadable;
  // Why nothing was made, in the user's words (empty when made or cancelled).
  AnsiString reason;
};
// The whole road: the track, the entries for its length, the frames and
// the video at `out`.  `step` is asked once more after ffmpeg has ended, so
// a cancel pressed while it ran still leaves `out` as it was.
TSlideVideoResult MakeSlideVideo(const TWorkFolders& folders, const std::vector<AnsiString>& list,
                                 const TSlideShowOptions& options, const TSlideSound& sound,
                                 const AnsiString& out, int& transitionKind, const TJobStep& step = {},
                                 CommandLog* log = nullptr);

}  // namespace hlxk
