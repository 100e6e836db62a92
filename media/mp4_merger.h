// The ordered merge "视频合并" (Tdlg_Mp4_merger) without its window: files of
// one kind in one folder joined in the order of the list — short videos by
// stream copy, animated materials (.gsc) frame by frame, sounds one after
// the other with "_一秒静音_" rows standing for a second of silence, and
// motion tracks (.trk) or expressions (.hap) as one text file.  The merged
// file never replaces an existing one: it takes the first free numbered
// name.
#pragma once

#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class CommandLog;
class CommandProgress;

class TMp4Merger {
 public:
  enum TKind : int { kShortVideos = 0, kMaterials = 1, kSounds = 2, kTracks = 3, kExpressions = 4 };

  // Stores the kind and sets the title, the hint and whether "插入一秒静音"
  // shows (sounds only).
  void SetMergeKind(int kind);
  int MergeKind = kShortVideos;
  // The silence row of a sound merge ("_一秒静音_").
  static const AnsiString& SilenceRow();
  AnsiString Title, Hint;
  bool SilenceButton = false;

  AnsiString Folder;      // the folder of the listed files
  AnsiString ExeDir;      // where ffmpeg runs
  TStringList Rows;       // ListBox1: names relative to Folder
  AnsiString OutputFile;  // the merged file after a successful merge
  bool Merged = false;    // a merge succeeded since the dialog was last shown
  CommandLog* Log = nullptr;

  // The list commands on the selected row (-1 none); each answers the row
  // selected afterwards.
  int MoveUp(int selected);
  int MoveDown(int selected);
  int RemoveRow(int selected);
  int CopyRow(int selected);
  int InsertSilence(int selected);

  // The output for the base file (first row): <base>_合并<ext>, or
  // <base>_合并_<i><ext> for the first free i = 1 … 1000.
  AnsiString OutputFor(const AnsiString& base) const;
  // "合并": the rows joined into OutputFor(first row); true (and Merged,
  // OutputFile set) when the output exists afterwards.
  bool MergeList();
};

// The project-folder merge "视频项目合并" (Tdlg_proj_merge) without its
// window: the .mp4 files of a video project folder's sub-folders, each
// ticked or not, joined in list order into "<folder>\<first sub-folder
// before its last ".">_合并.mp4".
class TProjectMerge {
 public:
  struct TRow {
    AnsiString folder, file;  // a sub-folder of Folder and its .mp4
    bool ticked = true;
  };
  AnsiString Folder;
  AnsiString ExeDir;
  std::vector<TRow> Rows;
  AnsiString OutputName;  // relative to Folder; empty until a merge made it
  CommandLog* Log = nullptr;

  // Every sub-folder's .mp4 files, in listing order, ticked.
  void LoadFolder(const AnsiString& folder);
  // "<sub-folder>[<file>]".
  static AnsiString RowText(const TRow& row);
  // Each answers the row selected afterwards, its tick moving with it.
  int MoveUp(int selected);
  int MoveDown(int selected);
  // "合并": the ticked rows joined; the message to show (empty when nothing
  // was ticked).  OutputName is set when the output exists afterwards.
  AnsiString MergeChecked(CommandProgress* progress = nullptr);
};

// Motion tracks (withoutFrom: their "from" lines dropped too) or
// expressions joined into one text file: "name=<output's base name>", then
// each existing input's lines in order without its "name" lines.
bool MergeTextFiles(const TStringList& inputs, const AnsiString& output, bool withoutFrom);

}  // namespace hlxk
