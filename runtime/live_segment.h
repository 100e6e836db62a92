// A live segment played by the event loop: one frame per timer shot, timed
// against the runtime's schedule, so that the window handles its events
// between frames without a nested wait and Stop ends the segment at the
// next frame.  The step-machine interpreters use it for live runs; a
// recorded run or a synchronous caller uses TXK::RunSegment.
//
//   TLiveSegment live(xk);
//   live.Start(30, false, [&] { interpreter.Resume(); });
#pragma once

#include <QTimer>
#include <functional>

#include "runtime/runtime_object.h"

namespace hlxk {

class TLiveSegment {
 public:
  explicit TLiveSegment(TXK& xk);
  ~TLiveSegment();
  TLiveSegment(const TLiveSegment&) = delete;
  TLiveSegment& operator=(const TLiveSegment&) = delete;

  // Plays the frames; done runs once, after the last frame or after the
  // frame during which a stop was asked for (StopRequested or Stop()).
  // Frames <= 0 call done at once.  A segment already playing is ended
  // first (its done runs).
  void Start(int frames, bool with_sound, std::function<void()> done);
  void Stop();
  bool Running() const { return running_; }
  int FramesPlayed() const { return index_; }

 private:
  void Tick();
  void Finish();

  TXK& xk_;
  QTimer timer_;
  int frames_ = 0;
  int index_ = 0;
  bool with_sound_ = false;
  bool running_ = false;
  bool stop_ = false;
  std::function<void()> done_;
};

}  // namespace hlxk
