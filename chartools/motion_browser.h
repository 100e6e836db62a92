// The motion and expression browser without its window ("动作与表情"): the
// person selected on the main window's page previews a motion (a built-in
// standard motion or a .trk file of a folder) and an expression (built-in
// or a .hap file) frame by frame on the main window's paper.  The document
// itself never changes.
//
// Each half (motions, expressions) keeps its list's source (system or
// file), its folder, the last choice and a history of folders, written to
// trk1.ini (motions) and trk2.ini (expressions) in the program folder: one
// folder per line, newest first, at most 30.  Shown frames are kept as
// whole-paper pictures in the temporary folder (__trk_<frame>.bm), so a
// looping preview loads pictures instead of building the figure again; the
// pictures are dropped when the choice changes.
//
// Files come from elsewhere: a missing file does nothing, a damaged one is
// refused with a message and the preview keeps what it had.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "characters/motion_track.h"
#include "editor/form_timers.h"
#include "pages/material_browser_folder.h"
#include "platform/gbk.h"
#include "platform/points.h"
#include "platform/string_list.h"

namespace hlxk {

class TMainDisplay;
class TOpenDocument;
class TWorkFolders;

class TMotionBrowser {
 public:
  enum Half { kMotions = 0, kExpressions = 1 };
  enum Source { kSystem = 0, kFile = 1 };

  // The histories are read here; each half's folder is its history's first
  // entry, else the program folder.
  TMotionBrowser(TOpenDocument& document, TMainDisplay& display, const TWorkFolders& folders);
  TMotionBrowser(const TMotionBrowser&) = delete;
  TMotionBrowser& operator=(const TMotionBrowser&) = delete;

  // <program folder>\trk1.ini and trk2.ini.
  AnsiString HistoryFile(Half half) const;
  // <temporary folder>\__trk_<frame>.bm
  AnsiString CacheFile(int frame) const;

  // --- Lists -------------------------------------------------------------------------
  // The list's source: the built-in names, or the names (without extension)
  // of the folder's *.trk / *.hap files in the file system's order.  The list
  // is filled again only when its source or folder changed.  True when the
  // file source found no file (the window then opens its folder panel).
  bool SetSource(Half half, Source source);
  Source ListSource(Half half) const { return halves_[half].source; }
  // The half's folder (trailing "\" dropped); a file list is filled again.
  void SetFolder(Half half, std::string_view folder);
  const AnsiString& Folder(Half half) const { return halves_[half].folder; }
  const TStringList& Names(Half half) const { return halves_[half].names; }
  const TMaterialFolderHistory& History(Half half) const { return halves_[half].history; }
  // The history menu: every folder but the shown one, each as
  // "<folder>& "; choosing a caption takes its folder.
  std::vector<AnsiString> HistoryCaptions(Half half) const;
  void ChooseHistoryCaption(Half half, std::string_view caption);

  // --- Choosing and playing ---------------------------------------------------------
  // A click (loop off) or a double click (loop on) on entry `index` of the
  // half's list: its text (the entry's lines, or the whole file) goes to the
  // player, the folder into the history, and the preview starts from frame
  // 0, the pictures of the frames dropped first when the choice changed.
  // Empty when it started or there was nothing to play (a missing file);
  // else the message for the user (a damaged file, which changes nothing).
  AnsiString Choose(Half half, int index, bool loop);
  // The check boxes "动作" and "表情": unchecking drops the player's track
  // (expression) lines; choosing checks the half again.
  void SetChecked(Half half, bool on);
  bool Checked(Half half) const { return halves_[half].checked; }

  // The frame timer (1000 / frame rate, 80 ms without a rate); the window
  // runs it and calls Tick, which shows the next frame (from its picture
  // when kept) and switches the timer on again until the frames ended
  // without loop.
  TFormTimer Timer;
  void Tick();
  int NextFrame() const { return frame_; }
  bool Looping() const { return loop_; }
  bool Prepared() const { return prepared_; }
  // The player's notes (missing materials) of the frame built last.
  const TStringList& Notes() const { return notes_; }
  TTrk& Player() { return player_; }

  // The window closed: the timer stops, the player is prepared again on
  // the next choice, and the page is drawn again on the paper.
  void Close();

 private:
  struct THalf {
    Source source = kSystem;
    AnsiString folder;
    int lastSource = -1;
    AnsiString lastName;
    bool checked = true;
    TMaterialFolderHistory history;
    TStringList names;
    int filledSource = -1;
    AnsiString filledFolder;
  };
  void FillList(Half half);
  // The selected person's bodies into the player, the anchor taken (once
  // until Close).
  void Prepare();
  // Remembers the half's folder first in its history; the file is written
  // only when the history changed.
  void RecordFolder(Half half);
  bool ShowFrame(int frame);

  TOpenDocument& document_;
  TMainDisplay& display_;
  const TWorkFolders& folders_;
  std::array<THalf, 2> halves_;
  TTrk player_;
  bool prepared_ = false;
  bool loop_ = false;
  int frame_ = 0;
  TPointD anchor_{};
  TPointD offset_{};
  TStringList notes_;
};

}  // namespace hlxk
