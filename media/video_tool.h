// The video tool window "视频剪辑" (Tdlg_video_cut) without its window: one
// open video or sound file, single ffmpeg operations on it (a piece by start
// and duration, the sound or the picture stream, a new size, a quarter turn,
// a replaced or mixed-in sound, an animated GIF, a cover picture, an H.264
// copy), and the preview page that lists the newest result above the open
// file.  Every result is a new file beside the source; a name that exists
// is replaced only after "文件已存在，覆盖吗？", otherwise the first free
// numbered name is taken.  Every command is an argument list of the
// foundation's builders, run in the program folder.
#pragma once

#include "foundation/command_runner.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class TVideoOverlay;

// The open dialogs' filter of media files: videos, sounds, all files.
const AnsiString& MediaFilesFilter();

class TVideoTool {
 public:
  // exeDir: where ffmpeg runs; tempDir: where the preview page lives.
  TVideoTool(AnsiString exeDir, AnsiString tempDir);

  // Opens the file: probed for its length and size; "没有正常读取文件信息，…"
  // and false when the probe gives no length.
  bool OpenFile(const AnsiString& path);
  // "<path> TAB <length> TAB <w>x<h>" of any file.
  AnsiString ProbeLine(const AnsiString& path);
  // The preview page of the lines, newest (last) first, for a browser of
  // that width; the file names are escaped for the page.
  static AnsiString PreviewPageText(const TStringList& lines, int browserWidth);
  bool WritePreviewPage(const TStringList& lines, int browserWidth);
  // After an operation: the page lists the result (when it was made) above
  // the open file.  Whether it was made.
  bool ShowResult(const AnsiString& output, int browserWidth);

  // The operations.  Each answers the output it wrote to (look whether it
  // exists), empty when nothing ran.
  // "剪辑": the first free <base><n><ext>; "起止时间不能一样！" for equal texts.
  AnsiString Cut(const AnsiString& start, const AnsiString& duration);
  // "提取音频": <base>_split.wav, 8 kHz mono; "已是音频文件" for a sound.
  AnsiString ExtractSound();
  // "提取视频": <base>_split.mp4 without sound.
  AnsiString ExtractPicture();
  // "改变尺寸": <base>_<w>x<h><ext>; nothing at the video's own size.
  AnsiString Resize(int width, int height);
  // "左旋90度" / "右旋90度": <base>_rotate_l / _rotate_r.
  AnsiString Rotate(bool left);
  // "替换声音" / "加背景音": <base>_audio / <base>_mix_audio.
  AnsiString ReplaceSound(const AnsiString& sound);
  AnsiString MixSound(const AnsiString& sound);
  // "生成GIF": <base>.gif.
  AnsiString MakeGif();
  // "提取封面": <base>.jpg, the frame at a third of the length.
  AnsiString TakeCover();
  // "视频另存为": an H.264 copy under the chosen name.
  bool SaveAs(const AnsiString& target);

  // The overlay editor's frame: the first frame of the open file taken into
  // <temp>\video.jpg and loaded.  False when ffmpeg made no frame of this
  // file (an earlier file's frame is never shown instead).
  bool TakeFirstFrame(TVideoOverlay& overlay);
  // "确定" of the overlay editor, by its mode: "窗口裁剪" <base>_size_cut,
  // "加水印" <base>_pr, "加字幕" <base>_pr_txt (the text as
  // <temp>\vtxt.png laid over the video).
  AnsiString RunOverlay(TVideoOverlay& overlay);

  AnsiString ExeDir, TempDir;
  AnsiString CurrentFile;
  AnsiString SourceLine;
  AnsiString PreviewPage;  // <temp>\show_mp4.htm
  int VideoWidth = 0, VideoHeight = 0;
  CommandLog Memo;                  // ffmpeg's output of the probes
  CommandProgress* Progress = nullptr;

 private:
  bool IsSound() const;
  AnsiString Base() const;
  AnsiString Ext() const;
};

// --- the video player's trims and its browser page -------------------------
//
// "长度裁剪" of the player "播放" (Tdlg_mp4_play): `count` consecutive pieces
// of `duration` (the time code as typed) from `start` (a clock, h:m:s or
// m:s), each `<base>_cut_<i>.<ext>` beside the source (an old one deleted
// first), encoded by CutVideo in `toolFolder`.  The series ends at the first
// piece ffmpeg did not make, and once the next start is not below the
// video's length.
struct TVideoTrimRequest {
  AnsiString start = "00:00:00", duration = "00:00:10";
  int count = 1;  // below 1 counts as 1
};
struct TVideoTrimPieces {
  AnsiString first, last;  // the first and the last piece made; empty: none
  int made = 0;
};
AnsiString VideoTrimPieceName(const AnsiString& source, int i);
TVideoTrimPieces TrimVideoPieces(const AnsiString& toolFolder, const AnsiString& source,
                                 const TVideoTrimRequest& request, int durationSeconds,
                                 CommandProgress* progress = nullptr);

// "如果没有显示，试试用浏览器播放": the page <temp>\_ie_tmp_play<n>.htm (n the
// player's trim count) that plays the file in a browser (GBK, gb2312).
AnsiString VideoPlayPagePath(const AnsiString& tempFolder, int pageCount);
AnsiString VideoPlayPageText(const AnsiString& file);

}  // namespace hlxk
