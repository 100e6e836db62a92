// Page playback on the drawing canvas: a timer shows page after page at the
// document's frame rate (1000 div frame rate ms, 80 ms at frame rate 0),
// each page rendered once into <PlayDir>\p_<n>.bmp and loaded from there
// until it changes (its play-cache flag); a run without loop stops after
// the last page, the first page current.  The stop makes the reached page
// current.
//
// Sound: a run from the first page plays the document's background sound
// (fetched into the program's voice folder) on the background channel of
// platform/sound_output.h; every page with a narration plays it on the
// voice channel as the page shows: its sound file, or its text spoken once
// into the speech cache (<program folder>\speak) and played from there.
// The stop ends both.  Runs on the user-interface thread.
#pragma once

#include <QTimer>
#include <functional>

#include "platform/gbk.h"

namespace hlxk {

class TForm1;
class TP;

// The sound file of a page's narration for playing: the file it names, or
// its text's clip in the speech cache (spoken when missing); empty when
// there is nothing to hear.
AnsiString PageNarrationClip(const TForm1& form, const TP& page);

class TPagePlayback {
 public:
  explicit TPagePlayback(TForm1& form);

  static int IntervalFor(int frameRate);
  // StartPlayback: from the page, at the interval of the frame rate.
  void Start(int startPage);
  // Timer_Play's tick (the timer calls it; tests call it too).
  void Tick();
  // SB_StopClick.
  void Stop();
  bool Playing() const { return playing_; }
  int Position() const { return position_; }
  int Interval() const { return timer_.interval(); }
  AnsiString CacheFile(int page) const;

  bool Loop = false;
  // Told after every start and stop (the play and stop buttons follow).
  std::function<void()> StateChanged;

 private:
  TForm1& form_;
  QTimer timer_;
  bool playing_ = false;
  int position_ = 0;
};

}  // namespace hlxk
