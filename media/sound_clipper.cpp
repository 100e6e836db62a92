/*
 * Keeps one sound open, converts pixels of a strip to times and back, and has ffmpeg copy out the
 * chosen range. Open comes first: it sets the file and the length in ms on which the pointer, mark
 * and cut arithmetic rests. Marks are stored as pixels and become times only in MarkTimes, which
 * needs the width they were placed with. BeginCut or TrimTail sets a selection in whole seconds,
 * DragCut adjusts it and Cut reads it. LoadHistory must run before AddHistory can save, because it
 * supplies the folder.
 */
#include "media/sound_clipper.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/command_runner.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/file_helpers.h"
#include "foundation/material_lookup.h"
#include "foundation/sound_files.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

AnsiString HistoryPath(const AnsiString& folder) { return platform::JoinPath(folder, "_play_music.ini"); }

void RemoveFile(const AnsiString& path) {
  if (platform::FileExists(path)) QFile::remove(platform::ModelToQPath(path));
}

// The range's width in pixels, never below 1.
int Span(int width) { return std::max(1, width - 20); }

}  // namespace

bool IsClipperVideo(std::string_view path) {
  static constexpr std::array<std::string_view, 10> kVideo = {".avi", ".mp4", ".mov", ".mpg", ".mpeg",
                                                              ".rm",  ".rmvb", ".flv", ".wmv", ".mkv"};
  const AnsiString ext = platform::ExtractFileExt(path);
  return std::any_of(kVideo.begin(), kVideo.end(), [&ext](std::string_view v) { return EqualsNoCase(ext, v); });
}

AnsiString TimeScriptPath(std::string_view sound) { return platform::ChangeFileExt(sound, ".tim"); }

int SoundLengthMs(const AnsiString& file, const AnsiString& toolFolder) {
  if (!platform::FileExists(file)) return 0;
  if (EqualsNoCase(platform::ExtractFileExt(file), ".wav")) return std::max(0, WavDurationMs(file));
  CommandLog log;
  const AnsiString clock = MediaDurationExact(toolFolder, file, &log);
  return clock.empty() ? 0 : std::max(0, static_cast<int>(std::lround(ClockToRealSeconds(clock) * 1000.0)));
}

// A failed open also drops the sound that was open before. A file whose length cannot be read
// still opens with length 0 and returns true, so true alone does not promise a usable timeline.
bool TSoundClipper::Open(const AnsiString& file, const AnsiString& toolFolder, AnsiString* scriptOut) {
  Marks.clear();
  if (file.empty() || !platform::FileExists(file)) {
    Close();
    return false;
  }
  file_ = file;
  lengthMs_ = SoundLengthMs(file, toolFolder);
  const AnsiString script = TimeScriptPath(file);
  if (scriptOut != nullptr && platform::FileExists(script)) *scriptOut = ReadTextFile(script);
  return true;
}

void TSoundClipper::Close() {
  file_.clear();
  lengthMs_ = 0;
  Marks.clear();
}

bool TSoundClipper::SaveScript(std::string_view text) const {
  if (file_.empty() || Trim(text).empty()) return false;
  return SaveTextFile(TimeScriptPath(file_), TStringList(text).Text());
}

TStringList TSoundClipper::MarkTimes(int width) const {
  std::vector<int> sorted = Marks;
  std::sort(sorted.begin(), sorted.end());
  TStringList out;
  for (int x : sorted) out.Add(SecondsToClock(SecondsAt(x, width)));
  return out;
}

int TSoundClipper::PointerX(int seconds, int width) const {
  const int l = LengthSeconds();
  return l <= 0 ? 10 : 10 + seconds * Span(width) / l;
}

int TSoundClipper::SecondsAt(int x, int width) const {
  const int offset = std::clamp(x - 10, 0, Span(width));
  // Widened first, since an hour (3600000 ms) times an offset of 600 exceeds a 32-bit int. With
  // 10000 ms, width 220 and x 110 the offset is 100 of 200, giving 5000 ms and so 5.
  return static_cast<int>(static_cast<long long>(lengthMs_) * offset / Span(width) / 1000);
}

bool TSoundClipper::ToggleMark(int x) {
  const auto near = [x](int m) { return std::abs(m - x) < 3; };
  // More than one mark can go: with marks at 50 and 54, a click at 52 is 2 pixels from both and
  // removes the two.
  const auto removed = std::remove_if(Marks.begin(), Marks.end(), near);
  if (removed != Marks.end()) {
    Marks.erase(removed, Marks.end());
    return false;
  }
  Marks.push_back(x);
  return true;
}

int TSoundClipper::ReleaseOnTimeline(int x, int width) {
  if (LengthSeconds() <= 0) return -1;
  const int offset = std::clamp(x - 10, 0, Span(width));
  ToggleMark(offset + 10);
  const int ms = static_cast<int>(static_cast<long long>(lengthMs_) * offset / Span(width));
  // At the right edge the offset equals the span and ms equals the length, which is outside the
  // playable range: the result is -1, though the mark has been toggled.
  return ms >= 0 && ms < lengthMs_ ? ms : -1;
}

void TSoundClipper::BeginCut() {
  const int l = LengthSeconds();
  CutLength = l;
  // Rounded down to whole seconds: L of 10 gives 1 to 8. With L of 1 both become 0, an empty
  // selection that Cut refuses.
  CutStart = static_cast<int>(std::floor(0.15 * l));
  CutEnd = static_cast<int>(std::floor(0.85 * l));
}

void TSoundClipper::TrimTail(int seconds) {
  const int l = LengthSeconds();
  CutLength = l;
  CutStart = 0;
  CutEnd = l - seconds > 0 ? l - seconds : l;
}

int TSoundClipper::CutMarkX(int seconds, int width) const {
  const int l = LengthSeconds();
  return l <= 0 ? 10 : 10 + Span(width) * seconds / l;
}

TSoundClipper::TCutDrag TSoundClipper::CutDragAt(int x, int width) const {
  if (LengthSeconds() <= 0) return TCutDrag::None;
  const int startX = CutMarkX(CutStart, width), endX = CutMarkX(CutEnd, width);
  // The start is tested first and wins where the zones overlap: with marks at 100 and 103, a press
  // at 102 takes the start and one at 105 the end.
  if (std::abs(x - startX) < 5) return TCutDrag::Start;
  if (std::abs(x - endX) < 5) return TCutDrag::End;
  if (x > startX && x < endX) return TCutDrag::Whole;
  return TCutDrag::None;
}

void TSoundClipper::DragCut(TCutDrag drag, int x, int width, int grab) {
  const int l = LengthSeconds();
  if (l <= 0) return;
  // Rounds to the nearest second where SecondsAt rounds down: with L of 10 and width 220, x 141 is
  // 6.55 seconds and becomes 7.
  const int at = static_cast<int>(std::lround(static_cast<double>(std::clamp(x - 10, 0, Span(width))) * l /
                                              Span(width)));
  switch (drag) {
    case TCutDrag::Start:
      CutStart = std::clamp(at, 0, std::max(0, CutEnd - 1));
      break;
    case TCutDrag::End:
      CutEnd = std::clamp(at, std::min(l, CutStart + 1), l);
      break;
    case TCutDrag::Whole: {
      // Taken before the start moves. With L 100, selection 20 to 80, grab 10 and the pointer at
      // 95, the wanted start 85 is held at 40 and the end becomes 100.
      const int length = CutEnd - CutStart;
      CutStart = std::clamp(at - grab, 0, std::max(0, l - length));
      CutEnd = CutStart + length;
      break;
    }
    case TCutDrag::None:
      break;
  }
}

AnsiString TSoundClipper::Cut(const AnsiString& toolFolder, CommandLog* log, CommandProgress* progress) {
  if (file_.empty() || CutEnd <= CutStart) return {};
  const AnsiString out = FreeNumberedName(file_);
  // The last time is a duration, not an end: a selection of 15 to 85 passes 15 and 70 seconds.
  CutAudio(toolFolder, file_, out, SecondsToClockLong(CutStart), SecondsToClockLong(CutEnd - CutStart), log,
           progress);
  AddHistory(out);
  return platform::FileExists(out) ? out : AnsiString();
}

void TSoundClipper::LoadHistory(const AnsiString& settingsFolder) {
  settings_ = settingsFolder;
  history_.Clear();
  for (const AnsiString& line : TStringList(ReadTextFile(HistoryPath(settings_))))
    if (!Trim(line).empty()) history_.Add(Trim(line));
}

void TSoundClipper::AddHistory(const AnsiString& file) {
  if (file.empty()) return;
  TStringList kept;
  for (const AnsiString& entry : history_)
    if (!EqualsNoCase(entry, file)) kept.Add(entry);
  kept.Add(file);
  // The new list is complete before this clears the old one, so `file` may itself refer to an
  // entry of history_.
  history_.Clear();
  for (int i = std::max(0, kept.Count() - kClipperHistoryMax); i < kept.Count(); ++i) history_.Add(kept[i]);
  if (!settings_.empty()) SaveTextFile(HistoryPath(settings_), history_.Text());
}

TStringList TSoundClipper::HistoryMenu() const {
  TStringList out;
  for (int i = history_.Count() - 1; i >= 0; --i)
    if (!EqualsNoCase(history_[i], file_)) out.Add(history_[i]);
  return out;
}

AnsiString VideoSoundToWav(const AnsiString& toolFolder, const AnsiString& video, CommandLog* log,
                           CommandProgress* progress) {
  // Neither step may take a file of the user's that happens to have the
  // video's name with another extension.
  const AnsiString mp3 = FreeNumberedName(platform::ChangeFileExt(video, ".mp3"));
  AnsiString wav = platform::ChangeFileExt(video, ".wav");
  if (platform::FileExists(wav)) wav = FreeNumberedName(wav);
  const bool made = ExtractAudio(toolFolder, video, mp3, log, progress) &&
                    ToPcm8kMonoWav(toolFolder, mp3, wav, "1", log, progress);
  // Runs after success and failure alike, once the WAV step no longer needs the MP3 as its input.
  RemoveFile(mp3);
  return made && platform::FileExists(wav) ? wav : AnsiString();
}

AnsiString BackgroundSoundStatement(const AnsiString& sound) {
  return "背景音=文件名:\""_gbk + ShortenMaterialPath(sound) + "\"";
}

}  // namespace hlxk
