// The main window's player of the timed segments of a background animation:
// a block program whose runtime keeps the background hands each timed
// statement's frames to the main window (TRuntimeHost::StartTimedMotion)
// and ends its own statement there.  The main window plays the runtime's
// prepared segment from the event loop, a frame every 100 ms
// (runtime/live_segment.h), so the window stays responsive; after the last
// frame the program goes on from its next statement (the continuation the
// program's run gave).  A stop request, or Stop, ends the segment after
// the frame under way, and the program does not go on.
#pragma once

#include <memory>

namespace hlxk {

class TLiveSegment;
class TXK;

// The program run whose statement handed its frames over: it goes on from
// its next statement once they are played.
class TTimedSegmentRun {
 public:
  virtual ~TTimedSegmentRun() = default;
  virtual void GoOnAfterTimedSegment() = 0;
};

class TTimedSegmentPlayer {
 public:
  TTimedSegmentPlayer();
  ~TTimedSegmentPlayer();
  TTimedSegmentPlayer(const TTimedSegmentPlayer&) = delete;
  TTimedSegmentPlayer& operator=(const TTimedSegmentPlayer&) = delete;

  // Plays frames of the runtime's prepared segment (one for frames <= 0);
  // a segment under way is replaced without going on.  Then the run goes
  // on, once, unless the segment was stopped.
  void Start(TXK& runtime, int frames, TTimedSegmentRun& run);
  // Ends a segment under way without going on (StopTimedGraphRun).
  void Stop();
  bool Playing() const;
  // The frames to play and those played of the segment under way (-1 and
  // 0 while none plays).
  int FramesToPlay() const;
  int FramesPlayed() const;

 private:
  void SegmentEnded(int generation);

  TXK* runtime_ = nullptr;
  std::unique_ptr<TLiveSegment> segment_;
  TTimedSegmentRun* goesOn_ = nullptr;
  int frames_ = -1;
  // Counts the segments started, so that the end of one replaced or
  // stopped does not go on.
  int generation_ = 0;
};

}  // namespace hlxk
