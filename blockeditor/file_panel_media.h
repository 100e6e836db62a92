// The workspace file panel's media tools on the selected file: equal-length
// video slices, the sound or the picture track of a video, transcoding,
// cutting the end off a sound and the names of mirrored and slow copies.
// Every conversion is an ffmpeg argument list of the foundation's builders
// (never a shell), run in the program folder with the progress of the
// user-interface services.
//
// No tool replaces a file of the user's: an output name that exists is
// replaced only after "文件已存在，覆盖吗？", otherwise the first free
// numbered name is taken; intermediate files live in the temporary folder.
#pragma once

#include <vector>

#include "blockeditor/file_panel_model.h"
#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class CommandLog;

// The slices of a video of `seconds` seconds cut every `step` seconds:
// ⌈seconds / step⌉ of them, named <base>_<i>.<ext> with i zero-padded to
// the digits of the count, each with its start as hh:mm:ss.  Empty when
// step >= seconds (too short to cut).
struct TVideoSlice {
  AnsiString path;
  AnsiString start;
};
std::vector<TVideoSlice> PlanVideoSlices(const AnsiString& video, int seconds, int step);

class TFilePanelMedia {
 public:
  // folder: where ffmpeg runs (the program folder); temp: the temporary
  // folder for intermediate files.
  TFilePanelMedia(TFilePanelModel& panel, AnsiString folder, AnsiString temp)
      : panel_(panel), folder_(std::move(folder)), temp_(std::move(temp)) {}
  CommandLog* Log = nullptr;

  // "视频剪成等时长片段": the probe's length, then the question "大概要分割成
  // <c> 个文件，分割吗？"; slices written until the first that fails.  The
  // first slice is selected.  "视频太短，没有必要分割。" when too short.
  bool SliceVideo(int step);
  // "提取声音": <base>.wav (8 kHz mono) from the video's sound, through an
  // intermediate file of the temporary folder: a <base>.mp3 beside the
  // video is never touched.
  bool ExtractSound();
  // "提取视频": <base>_v.<ext>, the video without its sound.
  bool ExtractPicture();
  // "视频转码与压缩": the first free <base>_<i>.<ext> in the codec, or (for
  // "压缩") <base>b.<ext> at 150 kbit/s.
  bool Transcode(const AnsiString& codec);
  // "剪掉后面<n>秒": a WAV longer than n seconds copied without its last n
  // seconds to the first free <base><k>.<ext>.
  bool CutSoundEnd(int seconds);
  // The name of a mirrored ("_镜像") or slow ("_慢速") copy: the word
  // before the extension, or with the first free number 1 … 10000 after it.
  static AnsiString CopyName(const AnsiString& path, const AnsiString& word);
  // "产生一个镜像文件" / "产生一个慢速文件" of a .gsc row: the copy written
  // under CopyName and selected.
  bool MirroredCopy(bool slow);
  // "合并背景声音" / "粘贴背景声音": <base>_m.<ext>, the video with its sound
  // replaced by the sound file (fitted to the video's length).
  bool SetBackgroundSound(const AnsiString& sound);

  // The files of a merge kind (TMp4Merger's kinds): with fewer than two
  // rows in the multi-selection every file of the folder with the kind's
  // extensions, else the chosen file rows of it in selection order; for
  // short videos without the names holding "合并".  MultiSel is emptied.
  TStringList MergeCandidates(int kind);
  // "没有扩展名为mp4的文件！" and the like: what is said when a kind has no
  // candidate.
  static AnsiString NoMergeFilesMessage(int kind);

 private:
  AnsiString Selected() const;
  // The output name: when it exists, replaced only on 是, else the first
  // free numbered one; empty when none is free.
  AnsiString OutputName(const AnsiString& wanted) const;
  TFilePanelModel& panel_;
  AnsiString folder_, temp_;
};

}  // namespace hlxk
