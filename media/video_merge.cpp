// The merge project without its window (media/video_merge.h).
#include "media/video_merge.h"

#include <QFile>
#include <algorithm>
#include <cmath>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The project file's keys, in the order they are written.
constexpr std::string_view kProjectKey = "proj";
// Reading matches these names without case, and a line under an unknown key becomes a list entry,
// so renaming a key would turn the lines of saved projects into files.
constexpr std::string_view kShareTitleKey = "Share_Title";
constexpr std::string_view kLastVideoKey = "last_Mp4";
// The two loop counts are stored as text and turned into numbers where they are used; they count
// extra rounds, so 0 or less means the track plays once.
constexpr std::string_view kSoundLoopsKey = "EdA";
constexpr std::string_view kVideoLoopsKey = "EdV";
constexpr std::string_view kKeepEndsKey = "CB";
constexpr std::string_view kFileKey = "file";

// Folds only ASCII letters and compares bytes as unsigned, so GBK characters sort after ASCII
// ones. The second byte of a GBK character may be folded as well, which affects nothing but the
// order.
bool LessNoCase(const AnsiString& a, const AnsiString& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    auto low = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    return low(static_cast<unsigned char>(x)) < low(static_cast<unsigned char>(y));
  });
}

bool Exists(const AnsiString& path) { return platform::FileExists(path); }

// The outcome is ignored, so a file that does not exist is no error.
void RemoveFile(const AnsiString& path) { QFile::remove(platform::ModelToQPath(path)); }

// Copies to a ".part" file beside the target and renames it once whole, so a failed copy leaves
// the old target in place. An old ".part" is removed first because QFile::copy does not overwrite.
bool CopyReplacing(const AnsiString& from, const AnsiString& to) {
  const AnsiString work = to + ".part";
  RemoveFile(work);
  if (!QFile::copy(platform::ModelToQPath(from), platform::ModelToQPath(work))) return false;
  if (RenameFileReplacing(work, to)) return true;
  RemoveFile(work);
  return false;
}

AnsiString WithoutExt(const AnsiString& path) { return platform::ChangeFileExt(path, ""); }

// Fills up with zeros on the left: 7 at width 2 gives "07". Longer numbers are not cut.
AnsiString Padded(int n, size_t width) {
  AnsiString text = IntToText(n);
  if (text.size() < width) text.insert(0, width - text.size(), '0');
  return text;
}

}  // namespace

TVideoMerge::TVideoMerge(AnsiString exeDir) : ExeDir(std::move(exeDir)) {}

// Decides by extension alone which track a file belongs to; whatever is not one of these three
// counts as a video.
bool TVideoMerge::IsSoundFile(std::string_view path) {
  const AnsiString ext = platform::ExtractFileExt(path);
  return EqualsNoCase(ext, ".wav") || EqualsNoCase(ext, ".mp3") || EqualsNoCase(ext, ".m4a");
}

bool TVideoMerge::IsPlainFileName(std::string_view name) {
  // The characters that make a name unsuitable; the message of a failed merge asks the user to
  // rename such files.
  static constexpr std::string_view kNotPlain = " !\"#%&'()*+,:;<=>?[]{}";
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    // The second byte of a GBK character can have the value of "[" or "{", so pairs are skipped
    // whole; otherwise some Chinese names would be refused.
    if (c >= 0x81 && c <= 0xFE && i + 1 < name.size()) {
      ++i;  // a GBK character's two bytes
      continue;
    }
    if (kNotPlain.find(static_cast<char>(c)) != std::string_view::npos) return false;
  }
  return true;
}

// An entry is the path, a tab and the duration text. Without a tab the whole entry is the path and
// EntryDuration gives an empty text.
AnsiString TVideoMerge::EntryPath(std::string_view entry) {
  return AnsiString(entry.substr(0, entry.find('\t')));
}

AnsiString TVideoMerge::EntryDuration(std::string_view entry) {
  const size_t tab = entry.find('\t');
  return tab == std::string_view::npos ? AnsiString() : AnsiString(entry.substr(tab + 1));
}

AnsiString TVideoMerge::Probed(const AnsiString& path) const {
  // Probe, when set, takes the place of the ffmpeg run.
  if (Probe != nullptr) return Probe->DurationText(path);
  CommandLog own;
  return MediaDurationExact(ExeDir, path, Log != nullptr ? Log : &own);
}

// --- The list ----------------------------------------------------------------

bool TVideoMerge::ListHasFile(std::string_view path) const {
  // Only the paths are compared, so a differing duration does not hide a file already listed.
  return std::any_of(Entries.begin(), Entries.end(),
                     [&](const AnsiString& e) { return EqualsNoCase(EntryPath(e), path); });
}

void TVideoMerge::AddFile(const AnsiString& path) {
  Entries.Add(path + "\t" + Probed(path));
  // TimeInfo has one line per entry with start times that depend on the order, so a changed list
  // empties it until BuildTimeInfo runs again.
  TimeInfo.Clear();
}

// Returns the index to select afterwards. Without a valid selection that is the last entry, or -1
// in an empty list; MoveDown picks the first instead.
int TVideoMerge::MoveUp(int selected) {
  if (selected < 0 || selected >= Entries.Count()) return Entries.Count() - 1;
  if (selected == 0) return 0;
  std::swap(Entries[selected], Entries[selected - 1]);
  TimeInfo.Clear();
  return selected - 1;
}

int TVideoMerge::MoveDown(int selected) {
  if (selected < 0 || selected >= Entries.Count()) return Entries.Empty() ? -1 : 0;
  if (selected + 1 >= Entries.Count()) return selected;
  std::swap(Entries[selected], Entries[selected + 1]);
  TimeInfo.Clear();
  return selected + 1;
}

int TVideoMerge::CopyOne(int selected) {
  if (selected < 0 || selected >= Entries.Count()) return selected;
  Entries.Insert(selected, Entries[selected]);
  TimeInfo.Clear();
  // The copy goes in front of its equal, so the same index still shows the same file.
  return selected;
}

void TVideoMerge::CopyAll(bool sounds) {
  // The count is taken before the loop, so the appended copies are not copied in turn.
  const int count = Entries.Count();
  for (int i = 0; i < count; ++i)
    if (IsSoundEntry(i) == sounds) Entries.Add(Entries[i]);
  TimeInfo.Clear();
}

// Compares whole entries, durations included: one path with two different duration texts stays
// twice. The first of equal entries is kept.
void TVideoMerge::RemoveDuplicates() {
  TStringList kept;
  for (const AnsiString& e : Entries)
    if (IndexOfTextNoCase(e, kept) < 0) kept.Add(e);
  Entries = std::move(kept);
  TimeInfo.Clear();
}

void TVideoMerge::SortEntries() {
  std::vector<AnsiString> sounds, videos;
  // Sounds and videos are sorted apart and the sounds put first; the merge builds a separate track
  // of each kind, so only the order within a kind matters to it.
  for (const AnsiString& e : Entries) (IsSoundFile(EntryPath(e)) ? sounds : videos).push_back(e);
  std::stable_sort(sounds.begin(), sounds.end(), LessNoCase);
  std::stable_sort(videos.begin(), videos.end(), LessNoCase);
  Entries.Clear();
  for (AnsiString& e : sounds) Entries.Add(std::move(e));
  for (AnsiString& e : videos) Entries.Add(std::move(e));
  TimeInfo.Clear();
}

int TVideoMerge::DeleteEntry(int i) {
  if (i < 0 || i >= Entries.Count()) return -1;
  Entries.Delete(i);
  TimeInfo.Clear();
  // Selects the entry that moved into the gap, or the new last one; -1 when the list is now empty.
  return std::min(i, Entries.Count() - 1);
}

void TVideoMerge::Clear() {
  Entries.Clear();
  TimeInfo.Clear();
  ProjectFile.clear();
}

// Moves an entry in front of the one at `to` and returns its new index. In A B C D, moving 1 to 3
// gives A B C B D, then A C B D and index 2; moving 3 to 1 gives A D B C D, then A D B C and index
// 1.
int TVideoMerge::MoveEntry(int from, int to) {
  const int n = Entries.Count();
  if (from < 0 || from >= n || to < 0 || to >= n || from == to) return from;
  const AnsiString moved = Entries[from];
  // Inserted at the drop index, then its old place removed.
  Entries.Insert(to, moved);
  // The insertion has pushed the old place one further when it lies behind the drop index.
  Entries.Delete(from < to ? from : from + 1);
  TimeInfo.Clear();
  return from > to ? to : to - 1;
}

// Copies the entries and leaves the list alone. An invalid selection keeps what was taken before.
void TVideoMerge::TakeEntries(int selected, int count) {
  if (selected < 0 || selected >= Entries.Count() || count <= 0) return;
  TakenEntries.Clear();
  for (int i = selected; i < Entries.Count() && i < selected + count; ++i) TakenEntries.Add(Entries[i]);
}

void TVideoMerge::DropEntries(int selected) {
  if (selected < 0 || selected >= Entries.Count()) {
    for (const AnsiString& e : TakenEntries) Entries.Add(e);
  } else {
    // The growing offset keeps the taken entries in their order in front of the selection. They
    // stay in TakenEntries, so they can be dropped again.
    for (int k = 0; k < TakenEntries.Count(); ++k) Entries.Insert(selected + k, TakenEntries[k]);
  }
  TimeInfo.Clear();
}

void TVideoMerge::ReplaceItemFile(const AnsiString& oldPath, const AnsiString& newPath) {
  bool changed = false;
  // Goes through the whole list because a file may stand in it several times, for instance after
  // CopyOne.
  for (AnsiString& e : Entries) {
    if (!EqualsNoCase(EntryPath(e), oldPath)) continue;
    e = newPath + "\t" + Probed(newPath);
    changed = true;
  }
  if (changed) TimeInfo.Clear();
}

void TVideoMerge::ProbeEntries(bool all, CommandProgress* progress) {
  for (AnsiString& e : Entries) {
    // An entry whose probe gave no duration is tried again at the next call.
    if (all || EntryDuration(e).empty()) {
      const AnsiString path = EntryPath(e);
      e = path + "\t" + Probed(path);
    }
    // Entries that are skipped also count as a step, so the progress matches the length of the
    // list.
    if (progress != nullptr) progress->Step();
  }
  if (progress != nullptr) progress->Finish();
  TimeInfo.Clear();
}

// --- Times -------------------------------------------------------------------

void TVideoMerge::BuildTimeInfo() {
  TimeInfo.Clear();
  // Sounds and videos play side by side, so each kind has its own running start. A sound of 10 s,
  // a video of 5 s and another sound start at 0, 0 and 10.
  double soundStart = 0, videoStart = 0;
  for (int i = 0; i < Entries.Count(); ++i) {
    double& start = IsSoundEntry(i) ? soundStart : videoStart;
    const double seconds = ClockToRealSeconds(EntryDuration(Entries[i]));
    TimeInfo.Add("开始"_gbk + SecondsToClockFrac(start) + "时长"_gbk + RealToText(seconds));
    start += seconds;
  }
}

void TVideoMerge::Totals(AnsiString& sounds, AnsiString& videos) {
  // Fills in missing durations first. This also empties TimeInfo, so BuildTimeInfo has to come
  // after Totals, not before; the same holds for AutoVideoLoops.
  ProbeEntries(false);
  double soundTotal = 0, videoTotal = 0;
  int soundCount = 0, videoCount = 0;
  for (int i = 0; i < Entries.Count(); ++i) {
    const double seconds = ClockToRealSeconds(EntryDuration(Entries[i]));
    if (IsSoundEntry(i)) {
      soundTotal += seconds;
      ++soundCount;
    } else {
      videoTotal += seconds;
      ++videoCount;
    }
  }
  // Both counts get the width of the longer one so that the two lines align: 12 sounds and 3
  // videos show as 12 and 03.
  const size_t width = std::max(IntToText(soundCount).size(), IntToText(videoCount).size());
  sounds = soundTotal > 0 ? "音频:文件数"_gbk + Padded(soundCount, width) + ",时长"_gbk +
                                SecondsToClock(static_cast<int>(std::lround(soundTotal)))
                          : AnsiString();
  videos = videoTotal > 0 ? "视频:文件数"_gbk + Padded(videoCount, width) + ",时长"_gbk +
                                SecondsToClock(static_cast<int>(std::lround(videoTotal)))
                          : AnsiString();
}

// Works out how many extra rounds of the videos fit within the sounds. Sounds of 300 s and videos
// of 60 s give (300 - 60) / 60 = 4, five rounds in all. With the ends kept out and each 5 s long,
// 240 / 50 gives 4, and the picture lasts 10 + 5 * 50 = 260 s.
bool TVideoMerge::AutoVideoLoops(int& loops) {
  ProbeEntries(false);
  double sounds = 0, videos = 0, first = 0, last = 0;
  bool anyVideo = false;
  for (int i = 0; i < Entries.Count(); ++i) {
    const double seconds = ClockToRealSeconds(EntryDuration(Entries[i]));
    if (IsSoundEntry(i)) {
      sounds += seconds;
      continue;
    }
    if (!anyVideo) first = seconds;
    anyVideo = true;
    last = seconds;
    videos += seconds;
  }
  // The count is of extra rounds, so 1 doubles the sound's length.
  if (const int a = TextToInt(SoundLoops); a > 0) sounds *= a + 1;
  const double looped = KeepEndsOut ? videos - first - last : videos;
  // There is nothing to repeat, as in a list without videos; `loops` keeps its value.
  if (looped == 0) return false;
  // Rounded down, so a video longer than the sound gives a negative count, which BuildTrackLists
  // treats as no extra rounds.
  loops = static_cast<int>(std::floor((sounds - videos) / looped));
  return true;
}

// --- The merge ---------------------------------------------------------------

void TVideoMerge::BuildTrackLists() {
  SoundTrack.Clear();
  VideoTrack.Clear();
  for (int i = 0; i < Entries.Count(); ++i) (IsSoundEntry(i) ? SoundTrack : VideoTrack).Add(EntryPath(Entries[i]));
  if (const int n = TextToInt(SoundLoops); n > 0) {
    // A copy of the single round, because the track itself grows inside the loop.
    const TStringList once = SoundTrack;
    for (int k = 0; k < n; ++k)
      for (const AnsiString& s : once) SoundTrack.Add(s);
  }
  if (const int m = TextToInt(VideoLoops); m > 0) {
    // Only the videos between the first and the last repeat. A B C D with 2 extra rounds becomes
    // A, then B C three times, then D; the track is rebuilt from nothing, hence m + 1 rounds. Two
    // videos or fewer have no middle and repeat as a whole.
    if (KeepEndsOut && VideoTrack.Count() > 2) {
      const AnsiString first = VideoTrack[0];
      const AnsiString last = VideoTrack[VideoTrack.Count() - 1];
      TStringList middle;
      for (int i = 1; i + 1 < VideoTrack.Count(); ++i) middle.Add(VideoTrack[i]);
      VideoTrack.Clear();
      VideoTrack.Add(first);
      for (int k = 0; k <= m; ++k)
        for (const AnsiString& v : middle) VideoTrack.Add(v);
      VideoTrack.Add(last);
    } else {
      const TStringList once = VideoTrack;
      for (int k = 0; k < m; ++k)
        for (const AnsiString& v : once) VideoTrack.Add(v);
    }
  }
}

AnsiString TVideoMerge::MergedName(const AnsiString& path) {
  return WithoutExt(path) + "_merge" + platform::ExtractFileExt(path);
}

// Names the result after its folder: one in "trip" becomes "trip.mp4". Names in the list are
// passed over, as they are sources of the merge; a file that is merely on the disk is reported by
// MergeAll as targetTaken.
AnsiString TVideoMerge::TargetFor(const AnsiString& result) const {
  const AnsiString folder = platform::ExtractFileDir(result);
  const AnsiString name = platform::ExtractFileName(folder);
  AnsiString target = platform::JoinPath(folder, name + ".mp4");
  for (int i = 1; i <= 1000 && ListHasFile(target); ++i)
    target = platform::JoinPath(folder, name + IntToText(i) + ".mp4");
  return target;
}

// Joins each track, puts the sound under the video when there are both, and proposes a target
// name. The result stays under its working name until PlaceResult is called with the outcome,
// which lets the caller ask about a taken name in between.
TVideoMerge::TMergeOutcome TVideoMerge::MergeAll(CommandProgress* progress) {
  TMergeOutcome out;
  if (Entries.Empty()) {
    out.message = "没有文件。"_gbk;
    return out;
  }
  // Checked before any run, so a missing file is named at once and not after a long join.
  for (const AnsiString& e : Entries) {
    if (!Exists(EntryPath(e))) {
      out.message = "文件 ("_gbk + EntryPath(e) + ") 不存在"_gbk;
      return out;
    }
  }
  BuildTrackLists();
  AnsiString sound, video;
  bool joinedSound = false, joinedVideo = false;
  if (SoundTrack.Count() == 1) {
    // A single file is used directly, without a join. joinedSound stays false, which marks it as
    // the user's own file that must not be deleted or moved; the video below works the same way.
    sound = SoundTrack[0];
  } else if (SoundTrack.Count() > 1) {
    sound = MergedName(SoundTrack[0]);
    joinedSound = ConcatAudioFiles(ExeDir, SoundTrack, sound, Log, progress);
    if (!joinedSound) sound.clear();
  }
  if (VideoTrack.Count() == 1) {
    video = VideoTrack[0];
  } else if (VideoTrack.Count() > 1) {
    video = MergedName(VideoTrack[0]);
    joinedVideo = ConcatMediaFiles(ExeDir, VideoTrack, video, Log, progress);
    if (!joinedVideo) video.clear();
  }
  AnsiString result;
  bool resultIsListed = false;
  if (!SoundTrack.Empty() && !VideoTrack.Empty()) {
    if (!sound.empty() && !video.empty()) {
      // The sound is first made into an intermediate file, and the video is joined with that one.
      const AnsiString mixed = WithoutExt(sound) + "b.m4a";
      const AnsiString muxed = WithoutExt(video) + "_all.mp4";
      if (MixWithSilence(ExeDir, sound, mixed, Log, progress) &&
          MuxVideoSound(ExeDir, video, mixed, muxed, Log, progress))
        result = muxed;
    }
    // Only the joined files made above are removed; a single source file stays.
    if (joinedSound) RemoveFile(sound);
    if (joinedVideo) RemoveFile(video);
  } else {
    result = video.empty() ? sound : video;
    // With just one kind of file and no join, the result is a file from the list itself.
    resultIsListed = !(joinedSound || joinedVideo);
  }
  out.hadVideo = !VideoTrack.Empty();
  // Covers a failed step, which left the name empty, as well as a run that reported success
  // without leaving a file.
  if (result.empty() || !Exists(result)) {
    out.message =
        "没有合并成功，可能是以下原因:\r\n1、文件名太长或文件中有空格、？、，等标点符号，改名后再试试;\r\n2、文件格式不一致，转换格式后再试试。"_gbk;
    return out;
  }
  out.ok = true;
  out.result = result;
  out.resultListed = resultIsListed;
  out.target = TargetFor(result);
  // A target that is the result itself does not count as taken.
  out.targetTaken = !EqualsNoCase(out.target, result) && Exists(out.target);
  if (out.hadVideo) LastVideo = result;
  return out;
}

void TVideoMerge::PlaceResult(TMergeOutcome& out, bool replaceTaken) {
  if (!out.ok) return;
  // The merged file takes the folder's name; a file of that name that is
  // not in the list is replaced only when the user said so, else the next
  // free numbered name is taken.
  AnsiString target = out.target;
  // Without the user's consent the name is numbered until it is neither on the disk nor in the
  // list: "trip.mp4", then "trip1.mp4", "trip2.mp4".
  if (out.targetTaken && !replaceTaken) {
    const AnsiString folder = platform::ExtractFileDir(out.result);
    const AnsiString name = platform::ExtractFileName(folder);
    for (int i = 1; i <= 1000 && (Exists(target) || ListHasFile(target)); ++i)
      target = platform::JoinPath(folder, name + IntToText(i) + ".mp4");
  }
  if (!EqualsNoCase(target, out.result)) {
    // A result from the list is copied so that the entry keeps its file; a file made by the merge
    // is moved.
    const bool placed =
        out.resultListed ? CopyReplacing(out.result, target) : RenameFileReplacing(out.result, target);
    // If placing fails, the result stays valid under its working name.
    if (placed) out.result = target;
  }
  if (out.hadVideo) LastVideo = out.result;
}

bool TVideoMerge::ConvertEntry(int i, CommandProgress* progress) {
  if (i < 0 || i >= Entries.Count()) return false;
  const AnsiString source = EntryPath(Entries[i]);
  const bool sound = IsSoundFile(source);
  const AnsiString ext = sound ? ".m4a" : ".mp4";
  // A source that already has the target extension gets a "B", since a file cannot be converted
  // onto itself: "x.avi" becomes "x.mp4", but "x.mp4" becomes "xB.mp4".
  AnsiString out = WithoutExt(source) + (EqualsNoCase(platform::ExtractFileExt(source), ext) ? "B" + ext : ext);
  // A file already there keeps its bytes: the conversion takes a free name.
  if (Exists(out)) out = FreeNumberedName(out);
  const bool made = sound ? MixWithSilence(ExeDir, source, out, Log, progress)
                          : ReencodeX264(ExeDir, source, out, Log, progress);
  if (!made || !Exists(out)) return false;
  // The entry now points to the new file and takes over the old duration without another probe.
  // The source file is left on the disk.
  Entries[i] = out + "\t" + EntryDuration(Entries[i]);
  TimeInfo.Clear();
  return true;
}

bool TVideoMerge::RenameEntry(int i, const AnsiString& newPath) {
  if (i < 0 || i >= Entries.Count()) return false;
  const AnsiString oldPath = EntryPath(Entries[i]);
  if (newPath.empty() || newPath == oldPath) return false;
  if (!RenamePath(oldPath, newPath)) return false;
  // A ".tim" file of the same name moves along. If that fails, the rename still counts as done.
  const AnsiString oldTimes = platform::ChangeFileExt(oldPath, ".tim");
  if (Exists(oldTimes)) RenamePath(oldTimes, platform::ChangeFileExt(newPath, ".tim"));
  // Order and durations are unchanged, so TimeInfo remains right and is not emptied.
  Entries[i] = newPath + "\t" + EntryDuration(Entries[i]);
  return true;
}

// --- Projects ----------------------------------------------------------------

AnsiString TVideoMerge::ProjectText() const {
  AnsiString text;
  auto line = [&](std::string_view key, std::string_view value) {
    text += key;
    text += '=';
    text += value;
    text += "\r\n";
  };
  line(kProjectKey, ProjectFile);
  line(kShareTitleKey, ShareTitle);
  line(kLastVideoKey, LastVideo);
  line(kSoundLoopsKey, SoundLoops);
  line(kVideoLoopsKey, VideoLoops);
  line(kKeepEndsKey, KeepEndsOut ? "1" : "0");
  for (const AnsiString& e : Entries) line(kFileKey, e);
  return text;
}

void TVideoMerge::ReadProjectText(std::string_view text) {
  // The list is replaced, but a setting whose key is absent from the text keeps its present value.
  Entries.Clear();
  TimeInfo.Clear();
  const TStringList lines(text);
  for (const AnsiString& l : lines) {
    if (l.empty()) continue;
    const size_t eq = l.find('=');
    if (eq == AnsiString::npos) {
      // A line without "=" is taken as an entry, so a bare list of paths can be read as well.
      Entries.Add(l);
      continue;
    }
    const std::string_view key = std::string_view(l).substr(0, eq);
    // Split at the first "=" only, so a path after "file=" may contain more of them. A bare path
    // with "=" in it has no known key and is added whole by the last branch.
    const AnsiString value = l.substr(eq + 1);
    if (EqualsNoCase(key, kProjectKey))
      ProjectFile = value;
    else if (EqualsNoCase(key, kFileKey))
      Entries.Add(value);
    else if (EqualsNoCase(key, kLastVideoKey))
      LastVideo = value;
    else if (EqualsNoCase(key, kShareTitleKey))
      ShareTitle = value;
    else if (EqualsNoCase(key, kSoundLoopsKey))
      SoundLoops = value;
    else if (EqualsNoCase(key, kVideoLoopsKey))
      VideoLoops = value;
    else if (EqualsNoCase(key, kKeepEndsKey))
      KeepEndsOut = EqualsNoCase(value, "True") || value == "1";
    else
      Entries.Add(l);
  }
}

void TVideoMerge::ReadProject(const AnsiString& path) {
  // A missing project file leaves the present list and settings untouched.
  if (!Exists(path)) return;
  ReadProjectText(ReadTextFile(path));
}

bool TVideoMerge::WriteProject(const AnsiString& path) const { return SaveTextFile(path, ProjectText()); }

AnsiString TVideoMerge::DefaultProjectPath() const { return platform::JoinPath(ExeDir, "vmerge.ini"); }

AnsiString TVideoMerge::HistoryPath() const { return platform::JoinPath(ExeDir, "merge_his.dat"); }

void TVideoMerge::NoteInHistory(const AnsiString& path) {
  if (path.empty()) return;
  // The old position is removed first, so a path used again moves to the front and does not appear
  // twice.
  if (const int at = IndexOfTextNoCase(path, History); at >= 0) History.Delete(at);
  History.Insert(0, path);
  while (History.Count() > kHistoryMax) History.Delete(History.Count() - 1);
}

void TVideoMerge::ReadHistory() {
  History.Clear();
  // Blank lines and repeats are dropped, and the earlier, more recent mention wins.
  for (const AnsiString& l : TStringList(ReadTextFile(HistoryPath())))
    if (!l.empty() && IndexOfTextNoCase(l, History) < 0 && History.Count() < kHistoryMax) History.Add(l);
}

bool TVideoMerge::WriteHistory() const {
  // An empty history counts as success and leaves the file as it is.
  if (History.Empty()) return true;
  return SaveTextFile(HistoryPath(), History.Text());
}

}  // namespace hlxk
