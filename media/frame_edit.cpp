/*
 * Keeps a frame project as a list of frame numbers, so a cut edits the list and leaves the picture
 * files alone. Opening a folder loads it at once, while opening a video only notes it, and
 * ExtractVideo later fills a folder of its own and loads that. Loading sets the markers S and E
 * and the shown frame, all indexes into the list, which cuts, navigation and timeline drags then
 * move. Lists are written back to the project folder after each change, and text read from there
 * is checked before it becomes a number or a path.
 */
#include "media/frame_edit.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>

#include "editor/work_folders.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/bounded_read.h"
#include "platform/clock.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// Project files are small texts: a number a line.
constexpr int64_t kListFileBytes = 4 << 20;
const platform::LineBounds kListBounds{kMaxFrameNumber + 2, 4096};

// A frame number as a project file writes it: decimal digits without
// leading zeros, 0 … kMaxFrameNumber.
bool IsFrameNumber(std::string_view text) {
  // Five digits are enough for 60000 and keep std::stoi from overflowing. "0" passes, "007" fails
  // on its leading zero, and "60001" fails only at the last comparison.
  if (text.empty() || text.size() > 5) return false;
  if (text.size() > 1 && text[0] == '0') return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return std::stoi(std::string(text)) <= kMaxFrameNumber;
}

bool AllDigits(std::string_view text) {
  // An empty key is refused because it would name no folder of its own below bmpcut.
  if (text.empty() || text.size() > 20) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The lines of a project file (empty when it is missing); false when it is
// there but cannot be read within the bounds.
bool ReadLines(const AnsiString& path, TStringList& lines) {
  lines.Clear();
  // A missing file is a success with no lines, so a new project is not reported as damaged.
  if (!platform::FileExists(path)) return true;
  return static_cast<bool>(platform::ReadOutsideLines(platform::ModelToQPath(path), kListFileBytes, kListBounds, lines));
}

// The frame numbers of a list file; the lines that are none are counted.
void ReadFrameNumbers(const AnsiString& path, TStringList& numbers, int& bad, bool once) {
  TStringList lines;
  if (!ReadLines(path, lines)) {
    // A file that cannot be read counts as one bad line, which is enough for LoadProject to report
    // a problem.
    ++bad;
    return;
  }
  for (const AnsiString& line : lines) {
    const AnsiString n = Trim(line);
    if (n.empty()) continue;
    if (!IsFrameNumber(n)) {
      ++bad;
      continue;
    }
    // Only the transparent frames are read with `once`; the frame list may name the same frame
    // repeatedly, and each mention stays.
    if (once && std::find(numbers.begin(), numbers.end(), n) != numbers.end()) continue;
    numbers.Add(n);
  }
}

}  // namespace

TFrameProject::TFrameProject(const TWorkFolders& folders) : folders_(folders) {}

AnsiString TFrameProject::FileOf(const char* name) const { return platform::JoinPath(ProjectFolder, name); }

AnsiString TFrameProject::RecordingFolder() const { return platform::JoinPath(folders_.TempFolder(), "screenshot"); }

int TFrameProject::OpenSource(const AnsiString& folder, const AnsiString& video) {
  TransparentFrames.Clear();
  SaveFolder = folder;
  ProjectFolder = folder;
  SourceVideo = video;
  LastOutputFile.clear();
  problem_.clear();
  // Written for a folder too: the empty text makes OpenLastVideo fall back to the recording
  // folder.
  SaveTextFile(platform::JoinPath(folders_.ProgramFolder(), "_cut_mp4.ini"), video);
  extractionPending_ = !video.empty();
  // The 1 is no real count, as the frames are listed only once ExtractVideo has run.
  if (extractionPending_) return 1;
  return LoadProject();
}

int TFrameProject::OpenLastVideo() {
  LastOutputFile.clear();
  const AnsiString last = Trim(ReadTextFile(platform::JoinPath(folders_.ProgramFolder(), "_cut_mp4.ini")));
  if (!last.empty()) return OpenSource(platform::ExtractFileDir(last), last);
  return OpenSource(RecordingFolder(), {});
}

AnsiString TFrameProject::VideoFrameFolder(const AnsiString& video) {
  const AnsiString root = platform::JoinPath(folders_.TempFolder(), "bmpcut");
  const AnsiString listFile = platform::JoinPath(root, "list.txt");
  TStringList list;
  if (!ReadLines(listFile, list)) list.Clear();
  // Only "<digits>=<path>" lines are entries; any other line is dropped,
  // so no key from the file ever names a folder outside bmpcut.
  TStringList entries;
  for (const AnsiString& line : list) {
    const size_t eq = line.find('=');
    if (eq != AnsiString::npos && AllDigits(std::string_view(line).substr(0, eq))) entries.Add(line);
  }
  bool changed = entries.Count() != list.Count();
  // New entries are added at the end, so the first ones are the oldest. With 101 entries the first
  // 21 go, folders included, and 80 stay. This happens before the search below, so a video just
  // dropped gets a new key.
  if (entries.Count() > kMaxExtractedVideos) {
    for (int i = 0; i < kExtractedVideosDropped; ++i) {
      const AnsiString key = entries[i].substr(0, entries[i].find('='));
      DeleteFolderTree(platform::JoinPath(root, key), true);
    }
    entries.Lines().erase(entries.Lines().begin(), entries.Lines().begin() + kExtractedVideosDropped);
    changed = true;
  }
  AnsiString key;
  // The video's entry, its path compared without the case of ASCII letters.
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const AnsiString& e) {
    // The key holds digits only, so the first '=' ends it and a path may contain further ones.
    return EqualsNoCase(std::string_view(e).substr(e.find('=') + 1), video);
  });
  if (found != entries.end()) {
    key = found->substr(0, found->find('='));
  } else {
    // The time in days, its decimal point taken out (15 significant digits).
    char text[40];
    // A time of 45000.5 gives the key "450005"; if that is taken, the loop below makes it
    // "4500051".
    std::snprintf(text, sizeof text, "%.15g", platform::Clock().Now());
    for (const char c : std::string_view(text))
      if (c >= '0' && c <= '9') key += c;
    // Two videos in the same instant must not share a folder.
    while (std::any_of(entries.begin(), entries.end(),
                       [&](const AnsiString& e) { return e.substr(0, e.find('=')) == key; }))
      key += '1';
    entries.Add(key + "=" + video);
    changed = true;
  }
  if (changed) {
    platform::ForceDirectories(root);
    SaveTextFile(listFile, entries.Text());
  }
  return platform::JoinPath(root, key);
}

int TFrameProject::ExtractVideo(CommandLog* log, CommandProgress* progress) {
  extractionPending_ = false;
  if (SourceVideo.empty()) return 0;
  ProjectFolder = VideoFrameFolder(SourceVideo);
  if (!platform::DirectoryExists(ProjectFolder)) {
    platform::ForceDirectories(ProjectFolder);
  } else if (platform::FileExists(FileOf("no_list.txt"))) {
    return LoadProject();
  }
  VideoToBmpFrames(folders_.ProgramFolder(), SourceVideo, ProjectFolder, "scr_", kFrameEditRate, kExtractSeconds,
                   log, progress);
  return LoadProject();
}

int TFrameProject::LoadProject(const TJobStep& step) {
  FrameList.Clear();
  problem_.clear();
  int bad = 0;
  ReadFrameNumbers(FileOf("no_list.txt"), FrameList, bad, false);
  if (bad > 0)
    problem_ = "帧列表 no_list.txt 已损坏："_gbk + std::to_string(bad) + " 行不是帧号，已略过。"_gbk;
  // An empty list is rebuilt from the picture files. With frames 1, 2, 3 and 5 present the list
  // becomes 1, 2, 3, since the run ends at the first gap.
  if (FrameList.Empty() && platform::DirectoryExists(ProjectFolder)) {
    // The frame files from the first one found on, as long as they run.
    std::vector<char> present(kMaxFrameNumber + 1, 0);
    // One past the highest number, so the listing loop below does not run when no frame file is
    // found.
    int first = kMaxFrameNumber + 1;
    for (const platform::FolderEntry& entry : platform::ListFolder(ProjectFolder, "scr_*.bmp")) {
      if (entry.isFolder) continue;
      const std::string_view name(entry.name);
      // The shortest name, "scr_0.bmp", has 9 characters; cutting 4 from each end leaves the
      // number.
      if (name.size() < 9 || !EqualsNoCase(name.substr(name.size() - 4), ".bmp")) continue;
      const std::string_view number = name.substr(4, name.size() - 8);
      if (!IsFrameNumber(number)) continue;
      const int n = std::stoi(std::string(number));
      present[n] = 1;
      first = std::min(first, n);
      if (step && !step()) break;
    }
    for (int n = first; n <= kMaxFrameNumber && present[n]; ++n) FrameList.Add(std::to_string(n));
    // Saved so that the next load takes the list instead of searching the folder again.
    SaveFrameList();
  }
  // The recording's sound files, as base.dat counts them.
  TStringList base;
  SoundFileCount = 0;
  if (ReadLines(FileOf("base.dat"), base) && !base.Empty()) {
    const AnsiString n = Trim(ValueOfKey("max_record_count", base));
    if (IsFrameNumber(n)) SoundFileCount = std::stoi(n);
  }
  S = 0;
  // With 100 frames E is 68; with 32 or fewer it is the last index. An empty list gives -1, which
  // the next line lifts to 0.
  E = Count() <= kFramesOutsideSelection ? Count() - 1 : Count() - kFramesOutsideSelection;
  if (E < 0) E = 0;
  Current = 0;
  ActiveMarker = kMarkerStart;
  TransparentFrames.Clear();
  if (!FrameList.Empty()) {
    int badTrans = 0;
    ReadFrameNumbers(FileOf("trans.txt"), TransparentFrames, badTrans, true);
    if (badTrans > 0) {
      if (!problem_.empty()) problem_ += "\r\n";
      problem_ += "透明帧列表 trans.txt 已损坏："_gbk + std::to_string(badTrans) + " 行不是帧号，已略过。"_gbk;
    }
  }
  return Count();
}

void TFrameProject::SetRecording(const AnsiString& folder, int frames, int soundCount) {
  SoundFileCount = soundCount;
  // Set before the writes below, because FileOf and SaveFrameList build their paths from it.
  ProjectFolder = folder;
  SaveTextFile(FileOf("base.dat"), "max_record_count=" + std::to_string(soundCount) + "\r\n");
  FrameList.Clear();
  for (int i = 0; i < std::min(frames, kMaxFrameNumber + 1); ++i) FrameList.Add(std::to_string(i));
  SaveFrameList();
}

bool TFrameProject::SaveFrameList() const {
  // The folder is not created here, so a project without one saves nothing and gives false.
  if (ProjectFolder.empty() || !platform::DirectoryExists(ProjectFolder)) return false;
  return SaveTextFile(FileOf("no_list.txt"), FrameList.Text());
}

AnsiString TFrameProject::FramePath(int i) const {
  // LoadFrame relies on the empty path to refuse an index outside the list.
  if (i < 0 || i >= Count()) return {};
  return FileOf(("scr_" + FrameList[i] + ".bmp").c_str());
}

bool TFrameProject::LoadFrame(int i, TBitmap& picture) const {
  const AnsiString path = FramePath(i);
  return !path.empty() && platform::FileExists(path) && picture.LoadFromFile(path);
}

bool TFrameProject::IsTransparentFrame(const AnsiString& number) const {
  return IndexOfTextNoCase(number, TransparentFrames) >= 0;
}

void TFrameProject::MarkTransparentFrame(const AnsiString& number) {
  if (IsTransparentFrame(number)) return;
  TransparentFrames.Add(number);
  WriteTransparentFrames();
}

bool TFrameProject::WriteTransparentFrames() const { return SaveTextFile(FileOf("trans.txt"), TransparentFrames.Text()); }

void TFrameProject::ClampMarkers() {
  // For an empty list all three indexes become 0, so users of an index still have to check
  // Count().
  const int last = std::max(0, Count() - 1);
  S = std::clamp(S, 0, last);
  E = std::clamp(E, 0, last);
  Current = std::clamp(Current, 0, last);
}

bool TFrameProject::CutFront() {
  // The frame at S is kept and becomes the first. With S = 3 and E = 8, frames 0 to 2 go and E
  // becomes 5, still on the same frame.
  if (S <= 0 || S > Count()) return false;
  auto& lines = FrameList.Lines();
  lines.erase(lines.begin(), lines.begin() + S);
  E -= S;
  S = 0;
  Current = 0;
  ClampMarkers();
  SaveFrameList();
  return true;
}

bool TFrameProject::CutBack() {
  // The frame at E is kept, so nothing is cut when E is already the last index.
  if (E + 1 >= Count()) return false;
  auto& lines = FrameList.Lines();
  lines.erase(lines.begin() + E + 1, lines.end());
  Current = std::min(Current, E);
  ClampMarkers();
  SaveFrameList();
  return true;
}

bool TFrameProject::CutMiddle() {
  if (S == E || Count() == 0) return false;
  // Both marker frames are cut too. With 10 frames, S = 3 and E = 5, three go, leaving S = 3 and E
  // = 6. A cut of 7 to 9 leaves S = 7 behind the end, and ClampMarkers brings it back to 6.
  const int a = std::min(S, E), b = std::max(S, E);
  auto& lines = FrameList.Lines();
  lines.erase(lines.begin() + a, lines.begin() + std::min(b + 1, Count()));
  S = a;
  E = Count() - 1;
  ActiveMarker = kMarkerStart;
  Current = S;
  ClampMarkers();
  SaveFrameList();
  return true;
}

int TFrameProject::FirstFrame() {
  if (Count() == 0) return -1;
  S = 0;
  return Current = 0;
}

int TFrameProject::LastFrame() {
  if (Count() == 0) return -1;
  E = Count() - 1;
  return Current = E;
}

int TFrameProject::PreviousFrame() {
  // Only the active marker moves, and the frame shown follows it. S stops at 0, and E can come
  // down onto S but not pass it.
  if (ActiveMarker == kMarkerStart && S >= 1) return Current = --S;
  if (ActiveMarker == kMarkerEnd && E > S) return Current = --E;
  return -1;
}

int TFrameProject::NextFrame() {
  // S may go up as far as E, and E up to the last index.
  if (ActiveMarker == kMarkerStart && S < E) return Current = ++S;
  if (ActiveMarker == kMarkerEnd && E < Count() - 1) return Current = ++E;
  return -1;
}

AnsiString TFrameProject::DurationText() const {
  // Adding the rate less one rounds up: 25 frames give 34 / 10 = 3 seconds.
  return SecondsToClock((Count() + kFrameEditRate - 1) / kFrameEditRate);
}

AnsiString TFrameProject::PositionText() const {
  return std::to_string(Count() == 0 ? 0 : Current + 1) + "/" + std::to_string(Count());
}

// --- Timeline ------------------------------------------------------------------

TTimelineMarks TimelineMarks(int width, int S, int E, int count) {
  TTimelineMarks m;
  m.span = std::max(1, width - 40);
  if (count > 0) {
    // The product is taken in 64 bits, as a wide bar times a high index could overflow an int. At
    // width 440 the span is 400, so index 50 of 100 lies at 200.
    m.xS = static_cast<int>(int64_t{m.span} * S / count);
    m.xE = static_cast<int>(int64_t{m.span} * E / count);
  }
  return m;
}

int TimelineMarkerAt(const TTimelineMarks& m, int x) {
  // The positions count from the bar's start at x = 20, so a marker at 200 is centred on 220 and
  // is hit from 216 to 224. The start marker is tested first and wins where both overlap.
  if (m.xS + 15 < x && x < m.xS + 25) return kMarkerStart;
  if (m.xE + 15 < x && x < m.xE + 25) return kMarkerEnd;
  if (m.xS + 25 < x && x < m.xE + 15) return kMarkerBetween;
  return kMarkerNone;
}

int TimelineIndexAt(int width, int count, int x) {
  const int span = std::max(1, width - 40);
  // Rounding down matters left of the bar: with 100 frames and a span of 400, x = 19 gives -0.25
  // and so -1, which DragMarker refuses. Truncation would give the valid index 0.
  return static_cast<int>(std::floor(static_cast<double>(count) * (x - 20) / span));
}

bool DragMarker(TFrameProject& p, int n) {
  // A drag keeps S strictly below E, and an index out of range leaves both the marker and the
  // shown frame as they were.
  if (p.ActiveMarker == kMarkerStart && n >= 0 && n < p.E) {
    p.S = p.Current = n;
    return true;
  }
  if (p.ActiveMarker == kMarkerEnd && n > p.S && n < p.Count()) {
    p.E = p.Current = n;
    return true;
  }
  return false;
}

}  // namespace hlxk
