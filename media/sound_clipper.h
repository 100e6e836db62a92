// The sound clipper's work without its window: the current sound and its
// length, the timeline's marks and pointer, the cut selection and its cut
// bar, cutting through ffmpeg, taking the sound out of a video, the time
// script kept beside the sound as a `.tim` file, and the recently opened
// files kept in `_play_music.ini` of the settings folder.
//
// Positions on the timeline and the cut bar are pixels of a strip of width
// W whose range runs from x 10 to W - 10.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

class CommandLog;
class CommandProgress;

inline constexpr int kClipperHistoryMax = 30;

// True for the extensions the clipper reads as videos (ASCII case ignored):
// avi, mp4, mov, mpg, mpeg, rm, rmvb, flv, wmv, mkv.
bool IsClipperVideo(std::string_view path);
// The time script of a sound: same folder and name, extension ".tim".
AnsiString TimeScriptPath(std::string_view sound);

// A sound's length in ms: a WAV from its header, anything else through the
// media probe in `toolFolder`; 0 when it cannot be read.
int SoundLengthMs(const AnsiString& file, const AnsiString& toolFolder);

class TSoundClipper {
 public:
  // --- the current sound ---------------------------------------------------
  // Opens the sound: its length read (WAV from its header, anything else
  // through the media probe in `toolFolder`), the marks cleared.  False,
  // and no current file, when the file does not exist.  `scriptOut` gets
  // the file's time script when it has one (else it is left alone).
  bool Open(const AnsiString& file, const AnsiString& toolFolder, AnsiString* scriptOut);
  void Close();
  const AnsiString& CurrentFile() const { return file_; }
  int LengthMs() const { return lengthMs_; }
  // L: the length in whole seconds.
  int LengthSeconds() const { return lengthMs_ / 1000; }

  // --- the time script -----------------------------------------------------
  // The text written to the current file's `.tim` (lines, CR LF) when there
  // is a current file and the text is not empty after trimming.  True when
  // it was written.
  bool SaveScript(std::string_view text) const;
  // The lines "编辑框加入分段时间" appends: one clock text a mark, marks in x
  // order, each the whole seconds at its x on a strip of width W.
  TStringList MarkTimes(int width) const;

  // --- timeline --------------------------------------------------------------
  std::vector<int> Marks;
  // x of the pointer at p whole seconds: 10 + p·(W − 20)/L (10 when L is 0).
  int PointerX(int seconds, int width) const;
  // The whole seconds under x (clamped to the range).
  int SecondsAt(int x, int width) const;
  // Every mark less than 3 pixels from x removed; when none was, a mark at
  // x added.  True when one was added.
  bool ToggleMark(int x);
  // A release at x: the offset x − 10 clamped to 0..W − 20, the mark there
  // toggled; the new position in ms (L_ms·offset/(W − 20)), or −1 when it
  // lies outside 0..L_ms − 1 or the sound is shorter than a second.
  int ReleaseOnTimeline(int x, int width);

  // --- cut selection ---------------------------------------------------------
  int CutStart = 20, CutEnd = 80, CutLength = 100;
  // "剪辑": start ⌊0.15·L⌋, end ⌊0.85·L⌋.
  void BeginCut();
  // "剪掉N秒": start 0, end L − N, or L when that is not positive.
  void TrimTail(int seconds);
  enum class TCutDrag { None, Start, End, Whole };
  // x of a cut mark at the seconds: 10 + (W − 20)·seconds/L.
  int CutMarkX(int seconds, int width) const;
  // What a press at x moves: less than 5 pixels from the start mark the
  // start, from the end mark the end, between those zones the whole
  // selection; else nothing.
  TCutDrag CutDragAt(int x, int width) const;
  // Moves what `drag` names to the seconds under x; for the whole selection
  // `grab` is where in it the press was (seconds from its start).  The
  // start stays in 0..end − 1, the end in start + 1..L, the whole keeps its
  // length inside 0..L.
  void DragCut(TCutDrag drag, int x, int width, int grab = 0);
  // Where play goes after a release: the end after moving the end, else
  // the start (seconds).
  int PlayFromAfterDrag(TCutDrag drag) const { return drag == TCutDrag::End ? CutEnd : CutStart; }
  // "确定剪辑": the selection copied without re-encoding into the first
  // free numbered name beside the sound, run in `toolFolder`; the output
  // goes to the history.  The output's path, empty when ffmpeg made none.
  AnsiString Cut(const AnsiString& toolFolder, CommandLog* log = nullptr,
                 CommandProgress* progress = nullptr);

  // --- history -----------------------------------------------------------------
  // Reads `_play_music.ini` of the folder (kept as the settings folder).
  void LoadHistory(const AnsiString& settingsFolder);
  // The file appended (an equal entry, ASCII case ignored, removed first,
  // the oldest beyond 30 dropped) and the list saved.
  void AddHistory(const AnsiString& file);
  const TStringList& History() const { return history_; }
  // The history menu's paths: newest first, the current file left out.
  TStringList HistoryMenu() const;

 private:
  AnsiString file_, settings_;
  int lengthMs_ = 0;
  TStringList history_;
};

// A video's sound as an 8 kHz mono 8-bit WAV beside it (its name with
// ".wav"; the first free numbered name when a file of that name is already
// there), through a temporary MP3 that is removed afterwards.  The WAV's
// path, empty when nothing was made.
AnsiString VideoSoundToWav(const AnsiString& toolFolder, const AnsiString& video,
                           CommandLog* log = nullptr, CommandProgress* progress = nullptr);

// The first line of the block program "生成动画视频程序" makes: the sound as
// background, "背景音=文件名:" and the shortened path in double quotes.
AnsiString BackgroundSoundStatement(const AnsiString& sound);

}  // namespace hlxk
