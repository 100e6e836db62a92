#include "editor/timed_segment_player.h"

#include <utility>

#include "foundation/program_switches.h"
#include "runtime/live_segment.h"
#include "runtime/runtime_object.h"

namespace hlxk {

TTimedSegmentPlayer::TTimedSegmentPlayer() = default;

TTimedSegmentPlayer::~TTimedSegmentPlayer() {
  ++generation_;
  segment_.reset();
}

void TTimedSegmentPlayer::Start(TXK& runtime, int frames, std::function<void()> goesOn) {
  const int generation = ++generation_;
  if (runtime_ != &runtime || !segment_) {
    segment_.reset();
    segment_ = std::make_unique<TLiveSegment>(runtime);
    runtime_ = &runtime;
  }
  goesOn_ = std::move(goesOn);
  // At least one frame, so that the program goes on from the event loop,
  // never from inside the statement that handed its frames over.
  frames_ = frames > 0 ? frames : 1;
  segment_->Start(frames_, false, [this, generation] { SegmentEnded(generation); });
}

void TTimedSegmentPlayer::Stop() {
  ++generation_;
  goesOn_ = {};
  frames_ = -1;
  if (segment_) segment_->Stop();
}

bool TTimedSegmentPlayer::Playing() const { return frames_ >= 0; }

int TTimedSegmentPlayer::FramesToPlay() const { return frames_; }

int TTimedSegmentPlayer::FramesPlayed() const { return segment_ && Playing() ? segment_->FramesPlayed() : 0; }

void TTimedSegmentPlayer::SegmentEnded(int generation) {
  if (generation != generation_) return;
  frames_ = -1;
  // The continuation may start the next segment: it is taken out first.
  std::function<void()> goesOn = std::exchange(goesOn_, {});
  if (goesOn && !(runtime_ && runtime_->RunContext().StopRequested)) goesOn();
}

}  // namespace hlxk
