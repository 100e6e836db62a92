// The start-up cover: its settings menu "开机(&B)" (the cover picture and
// sound kept in the cover folder ExeDir\start, its text file, the start
// dialog at the next start), its start over a background (the start texts,
// the cover picture or a built-in background, the cover programs of the
// block editor, editor/start_animation.h) and its stop.  While the cover
// plays the paper ignores presses until a release ends it.  The cover runs
// its timer Timer_Start (50 ms: a random cover program) and the player of
// the timed segments the background animations hand to the main window.
#pragma once

#include "editor/form_timers.h"
#include "editor/timed_segment_player.h"
#include "platform/gbk.h"

namespace hlxk {

namespace platform {
class TBitmap;
}
class TMainSettings;
class TMainWindowViewSource;
class TOpenDocument;
class TWorkFolders;

// The paper under the cover, as the main window keeps it.
class TStartCoverPaper {
 public:
  virtual ~TStartCoverPaper() = default;
  // The background picture of the current page (null before the window
  // made it); the cover picture is drawn into it.
  virtual platform::TBitmap* BackgroundPicture() = 0;
  // The background picture as it is now stays the current page's (until a
  // page with other background keys is drawn); the page is drawn again.
  virtual void KeepBackgroundPicture() = 0;
  // The named built-in background on the current and later pages, shown.
  virtual void ShowNamedBackground(const AnsiString& name) = 0;
};

class TStartCover {
 public:
  // The settings and the start choice are the window's, read at each use
  // (the settings are attached at start).
  TStartCover(TOpenDocument& document, const TWorkFolders& folders, const TMainWindowViewSource& views,
              TStartCoverPaper& paper, TMainSettings* const& settings, int& start_idx)
      : document_(document),
        folders_(folders),
        views_(views),
        paper_(paper),
        settings_(settings),
        startIdx_(start_idx) {}
  TStartCover(const TStartCover&) = delete;
  TStartCover& operator=(const TStartCover&) = delete;

  // The cover's folder ExeDir\start and its text file start\text.txt.
  AnsiString CoverFolder() const;
  AnsiString CoverTextFile() const;
  // "背景(&B)" and "背景音(&V)": the chosen file (copied into the cover
  // folder unless it lies there) becomes start_bk_jpg / start_bk_voice, the
  // settings are written and the cover starts; false when cancelled.
  bool B26Click() { return ChooseCoverFile(true); }
  bool V9Click() { return ChooseCoverFile(false); }
  bool ChooseCoverFile(bool picture);
  // The chosen file's path in the cover folder (empty when the copy failed).
  AnsiString TakeIntoCoverFolder(const AnsiString& chosen);
  // "文字(&T)": the text file (made with "电脑自动教学" when missing) opened
  // on the desktop; "清除背景音(&D)", "清除背景(&C)", "清除文字(&E)" clear.
  void T11Click();
  void D14Click();
  void C18Click();
  void E17Click();
  // What the three clearing items would clear.
  bool HasBackgroundVoice() const;
  bool HasBackgroundPicture() const;
  bool HasText() const;
  // "启动开机动画(&S)": the save question (false on Cancel), the start
  // texts, the background and the timed run.
  bool S14Click();
  // "打开开机封面(&L)": the start dialog and cover at the next start.
  void N254Click();

  // The start texts of <ExeDir>\start\text.txt drawn over every frame of
  // the runs from now on.
  void ShowStartTexts();
  // The cover picture over the paper (covering it, centred), or a random
  // built-in background set on the pages without marking them modified.
  void ChooseCoverBackground();
  // The cover programs of the block editor over the chosen background with
  // the start sound, run from Timer_Start; StartCoverPlaying is set and the
  // timer's tag made 0.
  void StartTimedGraphRun();
  // Only while the cover plays and Timer_Start's tag is 0 or more: the
  // timer and the timed segment under way stop, the tag becomes -1 and the
  // cover is over.  A new or opened document calls it first.
  void StopTimedGraphRun();
  // A release on the paper or beside it while the cover plays ends it
  // (true; the caller starts a new document), else false.
  bool EndAtRelease();
  // Timer_Start's handler: one random cover program.
  void Timer_StartTimer();

  bool StartCoverPlaying = false;
  AnsiString CoverBackground;  // the built-in background chosen, or empty
  // The window runs it (its handler is Timer_StartTimer).
  TFormTimer Timer_Start;
  // The timed segments of the background animations (the cover's among
  // them); the cover's stop ends the one under way.
  TTimedSegmentPlayer TimedSegments;

 private:
  TOpenDocument& document_;
  const TWorkFolders& folders_;
  const TMainWindowViewSource& views_;
  TStartCoverPaper& paper_;
  TMainSettings* const& settings_;
  int& startIdx_;
};

}  // namespace hlxk
