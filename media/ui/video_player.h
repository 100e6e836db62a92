// The video player "播放" (Tdlg_mp4_play, media/ui/video_module/): Qt
// Multimedia's player in a module loaded when the first video is played
// (platform/loaded_module.h), so that the program's start loads no Qt
// Multimedia.
#pragma once

#include "platform/gbk.h"

class QWidget;

namespace hlxk {

// Said when a file cannot be played (UTF-8).
inline constexpr const char* kNoVideoDecoderMessage = "您的电脑里缺少视频解码程序，可以从网上下载一个叫LAV filters的。";

// One showing of the player: the file, the folders its trims run in (the
// program folder runs ffmpeg, the temporary folder takes the browser page).
struct TVideoPlayRequest {
  AnsiString file, programFolder, tempFolder;
};
// How the showing ended.
struct TVideoPlayOutcome {
  bool opened = false;      // false: the file could not be played
  int result = 0;           // the modal result; 6 when "尺寸裁剪" took the video
  AnsiString shownFile;     // the file shown last (after a trim its last piece)
  AnsiString firstCutFile;  // the first piece of the last trim; empty: none
};

class TVideoPlayerModule {
 public:
  virtual ~TVideoPlayerModule() = default;
  // The player made on first use and kept, its top bar shown, the file
  // opened and, when it opened, shown modally.
  virtual TVideoPlayOutcome PlayVideo(const TVideoPlayRequest& request, QWidget* parent) = 0;
};

// Called by the module as its library loads (or as a program that links
// it starts).
void InstallVideoPlayerModule(TVideoPlayerModule* module);

// Plays the file in the player of the module, loaded on first use.  Without
// the module (missing beside the program) the system's own player takes the
// file; when there is none either, the decoder message is shown.
void ShowVideoPlayer(const TVideoPlayRequest& request, QWidget* parent);
// The player with its outcome; without the module nothing is shown and the
// outcome is "not opened", so that the caller offers another tool.
TVideoPlayOutcome PlayVideo(const TVideoPlayRequest& request, QWidget* parent);

}  // namespace hlxk
