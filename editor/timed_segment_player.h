// The main window's timer that plays the timed segments of a background
// animation: a block program whose runtime keeps the background hands each
// timed statement's frames to the main window (TRuntimeHost::
// StartTimedMotion) and ends its own statement there.  The timer
// Timer_startB then plays one frame of the runtime's prepared segment every
// 100 ms from the event loop, so the window stays responsive; after the last
// frame the segment is finished and the program goes on from its next
// statement (the continuation the program's run gave).
//
// FramesToPlay (the tag of the main window's Timer_Start) is -1 while no
// segment plays; NextFrame (Timer_startB's tag) is the frame to play next.
// A stop request ends the segment at the next tick, within one frame, and
// the program does not go on.
#pragma once

#include <QTimer>
#include <functional>

namespace hlxk {

class TXK;

class TTimedSegmentPlayer {
 public:
  TTimedSegmentPlayer();
  ~TTimedSegmentPlayer();
  TTimedSegmentPlayer(const TTimedSegmentPlayer&) = delete;
  TTimedSegmentPlayer& operator=(const TTimedSegmentPlayer&) = delete;

  // Plays frames of the runtime's prepared segment (frames <= 0 plays none
  // and goes on at the first tick); a segment under way is replaced.  Then
  // goesOn is called, once, unless the segment was stopped.
  void Start(TXK& runtime, int frames, std::function<void()> goesOn);
  // Ends a segment under way without going on (StopTimedGraphRun).
  void Stop();
  bool Playing() const { return FramesToPlay >= 0; }
  // One tick of Timer_startB: the next frame, or the segment's end.
  void Timer_startBTimer();

  int FramesToPlay = -1;
  int NextFrame = 0;
  QTimer Timer_startB;

 private:
  TXK* runtime_ = nullptr;
  std::function<void()> goesOn_;
};

}  // namespace hlxk
