/*
 * Joins files of one kind into one new file, in the order of a list the user arranges. TMp4Merger
 * works on names in a single folder and lets MergeKind choose both the output's extension and the
 * way of joining. TProjectMerge joins videos from sub-folders and replaces its earlier result,
 * where TMp4Merger looks for a free name. The list commands change Rows and answer the index to
 * select next, which the caller passes to the following command. Folder and ExeDir must be set
 * before a merge is started.
 */
#include "media/mp4_merger.h"

#include <utility>

#include "document/frame_sequence.h"
#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "runtime/sound_track_assembly.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool Exists(const AnsiString& path) { return PathKind(path) != -1; }

// The key of a text line: before its first "=", the whole line without one.
AnsiString LineKey(const AnsiString& line) {
  // "from=abc" gives "from". A bare "name" line is its own key, so MergeTextFiles drops it too.
  const size_t eq = line.find('=');
  return eq == AnsiString::npos ? line : line.substr(0, eq);
}

}  // namespace

const AnsiString& TMp4Merger::SilenceRow() { return "_一秒静音_"_gbk; }

void TMp4Merger::SetMergeKind(int kind) {
  MergeKind = kind;
  // Cleared first because only short videos set a hint; otherwise it would stay on after a change
  // of kind.
  Hint.clear();
  SilenceButton = kind == kSounds;
  switch (kind) {
    case kShortVideos:
      Title = "短视频合并"_gbk;
      Hint = "提示：所有要合并的视频尺寸必须一致。"_gbk;
      break;
    case kSounds: Title = "声音文件合并"_gbk; break;
    case kTracks: Title = "动作文件合并"_gbk; break;
    case kExpressions: Title = "表情文件合并"_gbk; break;
    default: Title = "动画素材文件合并"_gbk; break;
  }
}

int TMp4Merger::MoveUp(int selected) {
  if (Rows.Empty()) return -1;
  // Without a valid selection nothing moves: the last row is merely selected, as MoveDown selects
  // the first.
  if (selected < 0 || selected >= Rows.Count()) return Rows.Count() - 1;
  if (selected == 0) return 0;
  std::swap(Rows[selected], Rows[selected - 1]);
  return selected - 1;
}

int TMp4Merger::MoveDown(int selected) {
  if (Rows.Empty()) return -1;
  if (selected < 0 || selected >= Rows.Count()) return 0;
  if (selected == Rows.Count() - 1) return selected;
  std::swap(Rows[selected], Rows[selected + 1]);
  return selected + 1;
}

int TMp4Merger::RemoveRow(int selected) {
  if (selected < 0 || selected >= Rows.Count()) return selected;
  Rows.Delete(selected);
  // The next row slides into the freed index. After the last row is removed the new last one is
  // selected, and an emptied list gives 0 − 1 = −1, no selection.
  return selected < Rows.Count() ? selected : Rows.Count() - 1;
}

int TMp4Merger::CopyRow(int selected) {
  if (selected < 0 || selected >= Rows.Count()) return selected;
  // The duplicate takes the selected index and pushes the original one down, so the selection
  // stays where it was.
  Rows.Insert(selected, Rows[selected]);
  return selected;
}

int TMp4Merger::InsertSilence(int selected) {
  if (!ExeDir.empty()) EnsureBaseWav(ExeDir);
  // With no selection the silence goes to the end; otherwise it goes before the selected row and
  // becomes the selection itself.
  if (selected < 0 || selected >= Rows.Count()) {
    Rows.Add(SilenceRow());
    return Rows.Count() - 1;
  }
  Rows.Insert(selected, SilenceRow());
  return selected;
}

AnsiString TMp4Merger::OutputFor(const AnsiString& base) const {
  AnsiString ext = ".mp4";
  switch (MergeKind) {
    case kMaterials: ext = ".gsc"; break;
    case kSounds: ext = ".wav"; break;
    case kTracks: ext = ".trk"; break;
    case kExpressions: ext = ".hap"; break;
    default: break;
  }
  // The base may be a full path, as MergeList passes one; only its bare name is kept and put into
  // Folder. From a.wav come a_合并.wav, then a_合并_1.wav when that is taken.
  const AnsiString name = platform::JoinPath(Folder, platform::ChangeFileExt(platform::ExtractFileName(base), "") +
                                                         "_合并"_gbk);
  AnsiString out = name + ext;
  for (int i = 1; i <= 1000 && Exists(out); ++i) out = name + "_" + IntToText(i) + ext;
  return out;
}

bool TMp4Merger::MergeList() {
  TStringList inputs;
  for (int i = 0; i < Rows.Count(); ++i) {
    // Blank rows are dropped. Silence rows are treated like file names, so they reach MergeVoices
    // with Folder in front, and one in first place also gives the output its name.
    const AnsiString row = Trim(Rows[i]);
    if (!row.empty()) inputs.Add(platform::JoinPath(Folder, row));
  }
  if (inputs.Empty()) return false;
  const AnsiString out = OutputFor(inputs[0]);
  CommandLog own;
  // Log is optional; the local one stands in, so the joiners receive a log either way.
  CommandLog* log = Log ? Log : &own;
  platform::Ui().ProgressStart(Title, 100);
  UiCommandProgress progress;
  switch (MergeKind) {
    case kMaterials: {
      Tgsc gsc;
      UiGscProgress gscProgress;
      gsc.MergeFiles(inputs, out, &gscProgress);
      break;
    }
    case kSounds: MergeVoices(ExeDir, inputs, out, log, &progress); break;
    case kTracks: MergeTextFiles(inputs, out, true); break;
    case kExpressions: MergeTextFiles(inputs, out, false); break;
    default: ConcatMediaFiles(ExeDir, inputs, out, log, &progress); break;
  }
  platform::Ui().ProgressFinish();
  // The joiners' own answers are not used; the output's existence decides. On failure OutputFile
  // and Merged keep their earlier values.
  if (!platform::FileExists(out)) return false;
  OutputFile = out;
  Merged = true;
  platform::Ui().ShowMessage("合并完毕，文件为："_gbk + platform::ExtractFileName(out), "提示"_gbk,
                             platform::kMsgOk);
  return true;
}

bool MergeTextFiles(const TStringList& inputs, const AnsiString& output, bool withoutFrom) {
  TStringList lines;
  // The result carries one name line, made from its own file name: walk_合并.trk begins with
  // "name=walk_合并". The inputs' name lines are therefore left out below.
  lines.Add("name=" + platform::ChangeFileExt(platform::ExtractFileName(output), ""));
  for (int i = 0; i < inputs.Count(); ++i) {
    // A missing input is passed over without failing the merge.
    if (!platform::FileExists(inputs[i])) continue;
    const TStringList part(ReadTextFile(inputs[i]));
    for (int k = 0; k < part.Count(); ++k) {
      const AnsiString key = LineKey(part[k]);
      // Keys are compared without regard to case, and lines are dropped wherever they stand in the
      // input.
      if (EqualsNoCase(key, "name") || (withoutFrom && EqualsNoCase(key, "from"))) continue;
      lines.Add(part[k]);
    }
  }
  return SaveTextFile(output, lines.Text());
}

// --- The project-folder merge -------------------------------------------------

void TProjectMerge::LoadFolder(const AnsiString& folder) {
  Folder = folder;
  Rows.clear();
  // A result name belongs to the folder it was made in, so it goes with the old rows.
  OutputName.clear();
  for (const platform::FolderEntry& sub : platform::ListFolder(folder)) {
    // Looks exactly one level down: videos lying in the folder itself or in deeper folders are not
    // listed.
    if (!sub.isFolder) continue;
    for (const platform::FolderEntry& file : platform::ListFolder(platform::JoinPath(folder, sub.name), "*.mp4"))
      if (!file.isFolder) Rows.push_back({sub.name, file.name, true});
  }
}

AnsiString TProjectMerge::RowText(const TRow& row) { return row.folder + "[" + row.file + "]"; }

int TProjectMerge::MoveUp(int selected) {
  // Signed, so that −1 compares properly with the count; for an empty list n − 1 is also the −1
  // that means no selection.
  const int n = static_cast<int>(Rows.size());
  if (selected < 0 || selected >= n) return n - 1;
  if (selected == 0) return 0;
  std::swap(Rows[static_cast<size_t>(selected)], Rows[static_cast<size_t>(selected - 1)]);
  return selected - 1;
}

int TProjectMerge::MoveDown(int selected) {
  const int n = static_cast<int>(Rows.size());
  if (selected < 0 || selected >= n) return n > 0 ? 0 : -1;
  if (selected + 1 >= n) return selected;
  std::swap(Rows[static_cast<size_t>(selected)], Rows[static_cast<size_t>(selected + 1)]);
  return selected + 1;
}

AnsiString TProjectMerge::MergeChecked(CommandProgress* progress) {
  TStringList inputs;
  AnsiString first;
  for (const TRow& row : Rows) {
    const AnsiString folder = Trim(row.folder), file = Trim(row.file);
    if (!row.ticked || folder.empty() || file.empty()) continue;
    // The first row that really takes part names the output; an unticked row above it has no say.
    if (first.empty()) first = folder;
    inputs.Add(platform::JoinPath(platform::JoinPath(Folder, folder), file));
  }
  if (inputs.Empty()) return {};
  // Cut at the last dot: sub-folder film.v2 gives film_合并.mp4, and a name without a dot is used
  // whole.
  const size_t dot = first.rfind('.');
  const AnsiString name = (dot == AnsiString::npos ? first : first.substr(0, dot)) + "_合并.mp4"_gbk;
  const AnsiString output = platform::JoinPath(Folder, name);
  // The joined file is made under a work name, so a failed join leaves the
  // earlier merge of that name as it was.
  const AnsiString work = output + ".part.mp4";
  // The order matters: the earlier result is replaced only after the join has succeeded and its
  // file is there. The work name still ends in .mp4 because ffmpeg goes by the extension to choose
  // the container.
  if (ConcatMediaFiles(ExeDir, inputs, work, Log, progress) && Exists(work) && RenameFileReplacing(work, output)) {
    OutputName = name;
    return "合并完毕,合并后的文件为:"_gbk + name;
  }
  // Callers can tell failure by this empty name, since a message is returned in both cases.
  OutputName.clear();
  return "没有合并成功"_gbk;
}

}  // namespace hlxk
