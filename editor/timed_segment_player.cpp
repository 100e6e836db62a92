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

void TTimedSegmentPlayer::Start(TXK& runtime, int frames, TTimedSegmentRun& run) {
  const int generation = ++generation_;
  if (runtime_ != &runtime || !segment_) {
    segment_.reset();
    segment_ = std::make_unique<TLiveSegment>(runtime);
    runtime_ = &runtime;
  }
  goesOn_ = &run;
  // At least one frame, so that the program goes on from the event loop,
  // never from inside the statement that handed its frames over.
  frames_ = frames > 0 ? frames : 1;
  segment_->Start(frames_, false, [this, generation] { SegmentEnded(generation); });
}

void TTimedSegmentPlayer::Stop() {
  ++generation_;
  goesOn_ = nullptr;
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
  TTimedSegmentRun* goesOn = std::exchange(goesOn_, nullptr);
  if (goesOn && !(runtime_ && runtime_->RunContext().StopRequested)) goesOn->GoOnAfterTimedSegment();
}

}  // namespace hlxk
