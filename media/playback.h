// Page playback on the drawing canvas: a timer shows page after page at the
// document's frame rate (1000 div frame rate ms, 80 ms at frame rate 0),
// each page rendered once into <PlayDir>\p_<n>.bmp and loaded from there
// until it changes (its play-cache flag); a run without loop stops after
// the last page, the first page current.  The stop makes the reached page
// current.  Runs on the user-interface thread.
#pragma once

#include <QTimer>

#include "platform/gbk.h"

namespace hlxk {

class TForm1;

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

 private:
  TForm1& form_;
  QTimer timer_;
  bool playing_ = false;
  int position_ = 0;
};

}  // namespace hlxk
