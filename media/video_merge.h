// The merge project "视频音频合并" (Tdlg_video_merge) without its window: an
// ordered list of video and sound files, each entry "<path>\t<duration>"
// (the duration as ffmpeg reports it, "00:00:10.05", empty while not
// probed); all videos joined in list order into a picture track, all sounds
// into a sound track, each repeated as its loop box says, the two muxed
// into one MP4 named after the project's folder.  A project is saved as a
// .mpj file; the last state lives in "vmerge.ini" and the recent projects in
// "merge_his.dat", both in the program folder.
//
// Every ffmpeg run takes an argument list (foundation/ffmpeg_commands.h);
// the merged file is made under a work name and only then given its
// target name, and a file already there is replaced only when the user
// says so.  Runs on the user-interface thread.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class CommandLog;
class CommandProgress;

// What the merge asks of a media file: its duration as ffmpeg reports it
// ("00:00:10.05"; empty when it has none).  Without one given, the merge
// asks ffmpeg itself.
class TDurationProbe {
 public:
  virtual ~TDurationProbe() = default;
  virtual AnsiString DurationText(const AnsiString& path) const = 0;
};

class TVideoMerge {
 public:
  explicit TVideoMerge(AnsiString exeDir = {});

  AnsiString ExeDir;      // where ffmpeg runs and the state files live
  CommandLog* Log = nullptr;
  const TDurationProbe* Probe = nullptr;  // kept by the caller

  TStringList Entries;    // "<path>\t<duration>" in list order
  AnsiString ProjectFile;
  AnsiString ShareTitle;
  AnsiString LastVideo;
  AnsiString SourceDocument;
  AnsiString Mode;        // "main" when the main window opened the list
  TStringList History;    // recent projects, newest first, at most 20
  TStringList TimeInfo;   // per entry "开始<start>时长<seconds>"
  TStringList SoundTrack, VideoTrack;
  TStringList TakenEntries;
  AnsiString SoundLoops, VideoLoops;  // the loop boxes' texts
  bool KeepEndsOut = true;            // "首尾不循环"

  static constexpr int kHistoryMax = 20;

  // ".wav", ".mp3" or ".m4a", ASCII case ignored.
  static bool IsSoundFile(std::string_view path);
  // No blank and none of !"#%&'()*+,:;<=>?[]{} in the name.
  static bool IsPlainFileName(std::string_view name);
  static AnsiString EntryPath(std::string_view entry);
  static AnsiString EntryDuration(std::string_view entry);
  bool IsSoundEntry(int i) const { return IsSoundFile(EntryPath(Entries[i])); }

  // --- The list -------------------------------------------------------------
  // Whether the path is listed (ASCII case ignored).
  bool ListHasFile(std::string_view path) const;
  // The entry appended with its probed duration.
  void AddFile(const AnsiString& path);
  // Each command answers the entry selected afterwards (-1 none).
  int MoveUp(int selected);
  int MoveDown(int selected);
  int CopyOne(int selected);
  void CopyAll(bool sounds);
  void RemoveDuplicates();
  void SortEntries();
  int DeleteEntry(int i);
  void Clear();
  // The dragged entry put at the drop index.
  int MoveEntry(int from, int to);
  // Up to `count` entries from `selected` on into TakenEntries.
  void TakeEntries(int selected, int count);
  // The taken entries appended (no selection) or inserted at the selection.
  void DropEntries(int selected);
  // Every entry whose path is `oldPath` (ASCII case ignored) becomes `newPath`
  // with its probed duration.
  void ReplaceItemFile(const AnsiString& oldPath, const AnsiString& newPath);
  // Entries without a duration probed; `all` probes every entry again.
  void ProbeEntries(bool all, CommandProgress* progress = nullptr);

  // --- Times ----------------------------------------------------------------
  void BuildTimeInfo();
  // The totals' texts: "音频:文件数<n>,时长<clock>" and "视频:…", each empty
  // when its total is 0 (entries without a duration probed first).
  void Totals(AnsiString& sounds, AnsiString& videos);
  // The video loop count that brings the video track closest to the sound
  // track's length from below; false when nothing can be counted.
  bool AutoVideoLoops(int& loops);

  // --- The merge ------------------------------------------------------------
  void BuildTrackLists();
  // "<path without extension>_merge<ext>".
  static AnsiString MergedName(const AnsiString& path);
  // The name the merged file gets: "<D>\<N>.mp4" with N the folder's own
  // name, or "<D>\<N><i>.mp4" while that is a listed file.
  AnsiString TargetFor(const AnsiString& result) const;
  // What a merge says to the user, and what it makes: the merged file
  // under its work name, the name it is to take, and whether a file that
  // is not in the list already has that name (the user is asked before it
  // is replaced).
  struct TMergeOutcome {
    bool ok = false;
    AnsiString result;   // the merged file
    AnsiString message;  // the refusal or failure to show ("提示")
    bool hadVideo = false;
    AnsiString target;
    bool targetTaken = false;
    bool resultListed = false;  // the result is a listed file itself
  };
  TMergeOutcome MergeAll(CommandProgress* progress = nullptr);
  // The merged file given its name: the target, replacing the file there
  // when `replaceTaken`, else the next free numbered name.  A listed file
  // is copied, so that the user's own clip keeps its name.  The result (and
  // LastVideo when a video took part) is the named file.
  void PlaceResult(TMergeOutcome& outcome, bool replaceTaken);

  // "转换": the entry's converted file (.m4a for sounds, .mp4 for videos)
  // takes its place; false when nothing was made.
  bool ConvertEntry(int i, CommandProgress* progress = nullptr);
  // "重命名": the file moved to the new name (its ".tim" time script too);
  // false (entry unchanged) when it cannot be moved.
  bool RenameEntry(int i, const AnsiString& newPath);

  // --- Projects -------------------------------------------------------------
  AnsiString ProjectText() const;
  void ReadProjectText(std::string_view text);
  // Nothing happens when the file does not exist.
  void ReadProject(const AnsiString& path);
  bool WriteProject(const AnsiString& path) const;
  AnsiString DefaultProjectPath() const;  // <program folder>\vmerge.ini
  AnsiString HistoryPath() const;         // <program folder>\merge_his.dat
  void LoadDefaultProject() { ReadProject(DefaultProjectPath()); }
  bool SaveDefaultProject() const { return WriteProject(DefaultProjectPath()); }
  void NoteInHistory(const AnsiString& path);
  void ReadHistory();
  bool WriteHistory() const;

 private:
  AnsiString Probed(const AnsiString& path) const;
};

}  // namespace hlxk
