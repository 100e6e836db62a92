// Page playback on the drawing canvas: a timer shows page after page at the
// document's frame rate (1000 div frame rate ms, 80 ms at frame rate 0),
// each page rendered once into <PlayDir>\p_<n>.bmp and loaded from there
// until it changes (its play-cache flag).  The page shown is the current
// page while it plays, so the page list follows it; the stop leaves it
// current.  A run without loop ends after the last page with the first page
// current; a looping run starts over at the first page.
//
// Sound: a pass from the first page plays the document's background sound
// (fetched into the program's voice folder) on the background channel of
// platform/sound_output.h; every page with a narration plays it on the
// voice channel as the page shows: its sound file, or its text spoken once
// into the speech cache (<program folder>\speak) and played from there.
// After the last page the run holds it while a sound it started still
// plays, so the film and its sound end together, as in the exported video;
// without a sound device nothing plays and nothing holds.  The stop ends
// both sounds.  Runs on the user-interface thread.
#pragma once

#include <QTimer>
#include <array>
#include <functional>

#include "platform/gbk.h"

namespace hlxk {

class TDocument;
class TMainDisplay;
class TOpenDocument;
class TP;
class TPagePictures;
class TWorkFolders;

// The sound file of a page's narration for playing: the file it names, or
// its text's clip in the speech cache (spoken when missing); empty when
// there is nothing to hear.
AnsiString PageNarrationClip(const TDocument& doc, const TWorkFolders& folders, const TP& page);

class TPagePlayback {
 public:
  TPagePlayback(TOpenDocument& document, TMainDisplay& display, TPagePictures& pictures,
                const TWorkFolders& folders);

  static int IntervalFor(int frameRate);
  // StartPlayback: from the page, at the interval of the frame rate; with
  // loop the run starts over after the last page instead of ending.
  void Start(int startPage, bool loop);
  // Timer_Play's tick (the timer calls it; tests call it too).
  void Tick();
  // SB_StopClick.
  void Stop();
  bool Playing() const { return playing_; }
  bool Looping() const { return loop_; }
  // The page the next tick shows (the page count while the last page is
  // held for its sound).
  int Position() const { return position_; }
  // The page on the paper; -1 before the first tick.
  int Shown() const { return shown_; }
  int Interval() const { return timer_.interval(); }
  AnsiString CacheFile(int page) const;

  // Told after every start and stop (the play and stop buttons follow).
  std::function<void()> StateChanged;

 private:
  // The document's background sound from its start.
  void PlayBackgroundSound();
  void PlaySound(int channel, const AnsiString& file);
  // A sound this run started has not ended yet.
  bool SoundPlaying() const;
  void ShowPosition();

  TOpenDocument& document_;
  TMainDisplay& display_;
  TPagePictures& pictures_;
  const TWorkFolders& folders_;
  QTimer timer_;
  bool playing_ = false;
  bool loop_ = false;
  bool ticking_ = false;
  int position_ = 0;
  int shown_ = -1;
  // What the run plays on each channel (empty: nothing).
  std::array<AnsiString, 2> sounds_;
};

}  // namespace hlxk
