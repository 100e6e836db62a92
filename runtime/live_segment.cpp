/*
 * Plays a segment as a chain of single-shot timer ticks: Start opens the live frames and arms the
 * timer, each Tick plays one frame and arms the next, and Finish closes the frames and calls done.
 */
#include "foundation/program_switches.h"
#include "runtime/live_segment.h"

#include <utility>

namespace hlxk {

TLiveSegment::TLiveSegment(TXK& xk) : xk_(xk) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
}

TLiveSegment::~TLiveSegment() { timer_.stop(); }

void TLiveSegment::Start(int frames, bool with_sound, std::function<void()> done) {
  if (running_) Finish();
  done_ = std::move(done);
  if (frames <= 0) {
    // done_ is emptied before the call, so the callback may start a new segment.
    if (auto d = std::exchange(done_, nullptr)) d();
    return;
  }
  frames_ = frames;
  index_ = 0;
  with_sound_ = with_sound;
  stop_ = false;
  running_ = true;
  xk_.BeginLiveFrames(frames, with_sound);
  timer_.start(0);
}

void TLiveSegment::Stop() {
  if (running_) stop_ = true;
}

void TLiveSegment::Tick() {
  if (!running_) return;
  if (stop_ || xk_.RunContext().StopRequested) {
    Finish();
    return;
  }
  xk_.PlayOneFrame(index_);
  ++index_;
  // Tested again because the frame just played may have asked for a stop.
  if (index_ >= frames_ || stop_ || xk_.RunContext().StopRequested) {
    Finish();
    return;
  }
  timer_.start(xk_.MsToNextFrame());
}

void TLiveSegment::Finish() {
  timer_.stop();
  running_ = false;
  xk_.EndLiveFrames(with_sound_);
  if (auto d = std::exchange(done_, nullptr)) d();
}

}  // namespace hlxk
