/*
 * Turns the panel's selected file into new files. A tool takes the path from Selected, settles a
 * free or agreed output name, runs the foundation's commands, then refills the panel with the
 * result selected and judges success by whether the output file exists. The ffmpeg tools hold a
 * TProgressScope meanwhile. Selected empties the multi-selection, so MergeCandidates reads that
 * list itself and never calls Selected. The tools share the panel, the two folders and the
 * optional Log.
 */
#include "blockeditor/file_panel_media.h"

#include <QFile>
#include <algorithm>
#include <QUuid>
#include <cmath>

#include "blockeditor/file_panel_operations.h"
#include "document/frame_sequence.h"
#include "media/mp4_merger.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui_services.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

int Ask(const AnsiString& text, int type) { return platform::Ui().ShowMessage(text, "提示"_gbk, type); }

bool Exists(const AnsiString& path) { return PathKind(path) != -1; }

// The result is dropped, so a path where nothing exists is fine here.
void Remove(const AnsiString& path) { QFile::remove(platform::ModelToQPath(path)); }

// Progress of one conversion on the user-interface services.
class TProgressScope {
 public:
  explicit TProgressScope(const AnsiString& caption) { platform::Ui().ProgressStart(caption, 100); }
  // Closes the progress display on every way out of a tool, early returns included.
  ~TProgressScope() { platform::Ui().ProgressFinish(); }
  UiCommandProgress progress;
};

}  // namespace

std::vector<TVideoSlice> PlanVideoSlices(const AnsiString& video, int seconds, int step) {
  std::vector<TVideoSlice> slices;
  // Also keeps zero out of the division below and catches a length of 0, since any positive step
  // is at least that long.
  if (step <= 0 || step >= seconds) return slices;
  // Rounds up so that a shorter rest gets its own slice: 125 seconds by 10 give (125 + 9) / 10 =
  // 13 slices, numbered 01 to 13, the last starting at 120 seconds.
  const int count = (seconds + step - 1) / step;
  const int digits = static_cast<int>(std::to_string(count).size());
  const AnsiString base = platform::ChangeFileExt(video, "");
  const AnsiString ext = platform::ExtractFileExt(video);
  for (int i = 1; i <= count; ++i) {
    AnsiString n = std::to_string(i);
    while (static_cast<int>(n.size()) < digits) n = "0" + n;
    slices.push_back({base + "_" + n + ext, SecondsToClockLong((i - 1) * step)});
  }
  return slices;
}

AnsiString TFilePanelMedia::Selected() const {
  const AnsiString name = panel_.SelectedFileName();
  panel_.MultiSel.Clear();
  // The kind is checked because SelectedFileName also gives the names of folders and pseudo rows;
  // for those the path is empty.
  return name.empty() || RowKind(panel_.SelectedRow()) != 1 ? AnsiString() : panel_.PathOf(name);
}

AnsiString TFilePanelMedia::OutputName(const AnsiString& wanted) const {
  if (!Exists(wanted)) return wanted;
  if (Ask("文件已存在，覆盖吗？"_gbk, platform::kMsgYesNo) == platform::kIdYes) {
    // The old file goes before the conversion starts, so that a file found at this path afterwards
    // is the new one.
    Remove(wanted);
    return wanted;
  }
  return FreeSuffixedName(wanted);
}

bool TFilePanelMedia::SliceVideo(int step) {
  const AnsiString video = Selected();
  if (video.empty()) return false;
  CommandLog log;
  const int seconds = ClockToSeconds(MediaDurationClock(folder_, video, Log ? Log : &log));
  const std::vector<TVideoSlice> slices = PlanVideoSlices(video, seconds, step);
  if (slices.empty()) {
    Ask("视频太短，没有必要分割。"_gbk, platform::kMsgOk);
    return false;
  }
  if (Ask("大概要分割成 "_gbk + IntToText(static_cast<int>(slices.size())) + " 个文件，分割吗？"_gbk,
          platform::kMsgYesNo) != platform::kIdYes)
    return false;
  // Slices that would replace a file of the user's are asked about once.
  for (const TVideoSlice& s : slices)
    if (Exists(s.path)) {
      if (Ask("文件已存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes) return false;
      break;
    }
  // The bar runs from 0 to 100 over the slices; the runner pumps events
  // while ffmpeg works, and so does each slice's end.
  TProgressScope scope("视频切片"_gbk);
  const int count = static_cast<int>(slices.size());
  int shown = 0;
  for (int i = 0; i < count; ++i) {
    const TVideoSlice& s = slices[i];
    // A leftover slice would pass the existence test at the end of the loop and hide a failed cut.
    Remove(s.path);
    CutVideo(folder_, video, s.path, s.start, SecondsToClockLong(step), Log);
    // Steps are differences of the running percentage, so rounding errors do not add up: three
    // slices reach 33, 66 and 100 and send 33, 33 and 34.
    const int reached = (i + 1) * 100 / count;
    platform::Ui().ProgressStep(reached - shown);
    shown = reached;
    platform::Ui().PumpEvents();
    if (!platform::FileExists(s.path)) break;
  }
  panel_.FillFileList("1", platform::ExtractFileName(slices.front().path));
  // Tells whether the first slice came out; a stop at a later one still returns true, and the
  // slices before it stay.
  return platform::FileExists(slices.front().path);
}

bool TFilePanelMedia::ExtractSound() {
  const AnsiString video = Selected();
  if (video.empty()) return false;
  platform::ForceDirectories(temp_);
  const AnsiString sound =
      platform::JoinPath(temp_, "sound_" + QUuid::createUuid().toString(QUuid::Id128).toStdString() + ".mp3");
  const AnsiString wav = OutputName(platform::ChangeFileExt(video, ".wav"));
  if (wav.empty()) return false;
  TProgressScope scope("提取声音"_gbk);
  ExtractAudio(folder_, video, sound, Log, &scope.progress);
  if (platform::FileExists(sound)) ToPcm8kMonoWav(folder_, sound, wav, "1", Log, &scope.progress);
  Remove(sound);
  panel_.FillFileList("1", platform::ExtractFileName(wav));
  return platform::FileExists(wav);
}

bool TFilePanelMedia::ExtractPicture() {
  const AnsiString video = Selected();
  if (video.empty()) return false;
  const AnsiString out =
      OutputName(platform::ChangeFileExt(video, "") + "_v" + platform::ExtractFileExt(video));
  if (out.empty()) return false;
  TProgressScope scope("提取视频"_gbk);
  StripSound(folder_, video, out, Log, &scope.progress);
  panel_.FillFileList("1", platform::ExtractFileName(out));
  return platform::FileExists(out);
}

bool TFilePanelMedia::Transcode(const AnsiString& codec) {
  const AnsiString video = Selected();
  if (video.empty()) return false;
  TProgressScope scope("视频转码与压缩"_gbk);
  AnsiString out;
  if (codec == "压缩"_gbk) {
    // Computed here for the question alone; the path used afterwards is the one ShrinkVideoBitrate
    // returns.
    const AnsiString wanted = platform::ChangeFileExt(video, "") + "b" + platform::ExtractFileExt(video);
    if (Exists(wanted) && Ask("文件已存在，覆盖吗？"_gbk, platform::kMsgYesNo) != platform::kIdYes) return false;
    out = ShrinkVideoBitrate(folder_, video, Log, &scope.progress);
  } else {
    out = FreeSuffixedName(video);
    if (out.empty()) return false;
    TranscodeVideo(folder_, video, out, codec, Log, &scope.progress);
  }
  panel_.FillFileList("1", platform::ExtractFileName(out));
  return !out.empty() && platform::FileExists(out);
}

bool TFilePanelMedia::CutSoundEnd(int seconds) {
  const AnsiString sound = Selected();
  if (sound.empty()) return false;
  // Whole seconds, the fraction dropped: 10900 ms count as 10, and cutting 3 keeps the first 7.
  const int length = WavDurationMs(sound) / 1000;
  // Cutting the whole length or more would leave nothing to write.
  if (seconds >= length) return false;
  const AnsiString out = FreeNumberedName(sound);
  if (Exists(out)) return false;  // every numbered name is taken
  TProgressScope scope("音频剪辑"_gbk);
  CutAudio(folder_, sound, out, "00:00", SecondsToClock(length - seconds), Log, &scope.progress);
  panel_.FillFileList("1", platform::ExtractFileName(out));
  return platform::FileExists(out);
}

AnsiString TFilePanelMedia::CopyName(const AnsiString& path, const AnsiString& word) {
  const AnsiString plain = InsertBeforeExt(path, word);
  if (!Exists(plain)) return plain;
  // Unlike OutputName this never asks: a taken name moves on to the next number, and an empty
  // result after 10000 makes MirroredCopy give up.
  for (int n = 1; n <= 10000; ++n) {
    const AnsiString candidate = InsertBeforeExt(path, word + IntToText(n));
    if (!Exists(candidate)) return candidate;
  }
  return {};
}

bool TFilePanelMedia::MirroredCopy(bool slow) {
  const AnsiString gsc = Selected();
  if (gsc.empty() || !EqualsNoCase(platform::ExtractFileExt(gsc), ".gsc")) return false;
  const AnsiString out = CopyName(gsc, slow ? "_慢速"_gbk : "_镜像"_gbk);
  if (out.empty()) return false;
  Tgsc reader;
  const bool made = slow ? reader.SlowFile(gsc, out) : reader.MirrorFile(gsc, out);
  panel_.FillFileList("1", platform::ExtractFileName(out));
  return made && platform::FileExists(out);
}

bool TFilePanelMedia::SetBackgroundSound(const AnsiString& sound) {
  const AnsiString video = Selected();
  if (video.empty() || sound.empty() || !platform::FileExists(sound)) return false;
  const AnsiString out = OutputName(InsertBeforeExt(video, "_m"));
  if (out.empty()) return false;
  // The lengths that fit the sound to the video are read from the log.
  CommandLog own;
  TProgressScope scope("合并背景声音"_gbk);
  // The output comes before the source here, the reverse of CutVideo, StripSound and
  // TranscodeVideo.
  SetVideoSoundTrack(folder_, out, video, sound, Log ? Log : &own, &scope.progress);
  panel_.FillFileList("1", platform::ExtractFileName(out));
  return platform::FileExists(out);
}

namespace {

// The extensions (lower case, with the dot) of a merge kind.
std::vector<AnsiString> MergeExtensions(int kind) {
  switch (kind) {
    case TMp4Merger::kSounds: return {".wav", ".mp3"};
    case TMp4Merger::kMaterials: return {".gsc"};
    case TMp4Merger::kTracks: return {".trk"};
    case TMp4Merger::kExpressions: return {".hap"};
    // Every kind without a case of its own, kShortVideos among them, takes mp4.
    default: return {".mp4"};
  }
}

}  // namespace

TStringList TFilePanelMedia::MergeCandidates(int kind) {
  const std::vector<AnsiString> exts = MergeExtensions(kind);
  const auto fits = [&](const AnsiString& row) {
    if (RowKind(row) != 1) return false;
    const AnsiString name = RowName(row);
    const AnsiString ext = LowerAscii(platform::ExtractFileExt(name));
    bool known = false;
    for (const AnsiString& e : exts) known = known || ext == e;
    return known && !(kind == TMp4Merger::kShortVideos && name.find("合并"_gbk) != AnsiString::npos);
  };
  TStringList rows;
  // A plain press leaves its row as the one entry of MultiSel, so a single entry does not count as
  // a choice of files and the whole folder is taken, rows hidden by a filter included.
  if (panel_.MultiSel.Count() < 2) {
    for (int i = 0; i < panel_.AllRows.Count(); ++i)
      if (fits(panel_.AllRows[i])) rows.Add(RowName(panel_.AllRows[i]));
  } else {
    for (int k = 0; k < panel_.MultiSel.Count(); ++k) {
      const int i = TextToInt(panel_.MultiSel[k]);
      // The stored indexes count rows of the shown list, which a filter may have shortened since;
      // indexes past its end and rows of another kind are skipped.
      if (i < 0 || i >= panel_.Rows.Count() || !fits(panel_.Rows[i])) continue;
      const AnsiString name = RowName(panel_.Rows[i]);
      // Ctrl can record one row several times; its name is listed once, at its first place.
      if (std::find(rows.begin(), rows.end(), name) == rows.end()) rows.Add(name);
    }
  }
  panel_.MultiSel.Clear();
  return rows;
}

AnsiString TFilePanelMedia::NoMergeFilesMessage(int kind) {
  const std::vector<AnsiString> exts = MergeExtensions(kind);
  AnsiString names;
  for (const AnsiString& e : exts) names += (names.empty() ? "" : ",") + e.substr(1);
  return "没有扩展名为"_gbk + names + "的文件！"_gbk;
}

}  // namespace hlxk
