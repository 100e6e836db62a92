// The accelerating, self-stopping scroll that wheel notches start over the
// page list, the layer list or the pinned strip Pn_Hang: each notch adds
// 10 pixels a tick in its direction, a notch against the running direction
// stops it, and the scroll stops by itself after ScrollTickLimit ticks
// without a notch or at the end of what it scrolls.  The window runs
// Timer_Scroll (50 ms) while Timer_ScrollOn and calls Timer_ScrollTimer;
// the owner moves the list or strip (TListScrollHost).
#pragma once

namespace hlxk {

// What a notch scrolls.
enum TListScrollTarget : int {
  kScrollNothing = 0,
  kScrollPageList = 1,
  kScrollLayerList = 2,
  kScrollPinnedStrip = 10,
};

class TListScrollHost {
 public:
  virtual ~TListScrollHost() = default;
  // The target moved by the pixels; false when it could not move (its end).
  virtual bool ScrollListBy(int target, int pixels) = 0;
};

class TListScroll {
 public:
  explicit TListScroll(TListScrollHost& host) : host_(host) {}
  TListScroll(const TListScroll&) = delete;
  TListScroll& operator=(const TListScroll&) = delete;

  // A notch (down towards the user) over the target.
  void Notch(int target, bool down);
  // The timer's handler.
  void Timer_ScrollTimer();
  // The timer off and the speed 0.
  void Stop();

  int ScrollTarget = kScrollNothing, ScrollSpeed = 0, ScrollTicks = 0, ScrollTickLimit = 60;
  bool Timer_ScrollOn = false;

 private:
  TListScrollHost& host_;
};

}  // namespace hlxk
