#include "editor/timed_segment_player.h"

#include <utility>

#include "foundation/program_switches.h"
#include "runtime/runtime_object.h"

namespace hlxk {

TTimedSegmentPlayer::TTimedSegmentPlayer() {
  Timer_startB.setSingleShot(true);
  Timer_startB.setInterval(kFrameMs);
  QObject::connect(&Timer_startB, &QTimer::timeout, [this] { Timer_startBTimer(); });
}

TTimedSegmentPlayer::~TTimedSegmentPlayer() { Timer_startB.stop(); }

void TTimedSegmentPlayer::Start(TXK& runtime, int frames, std::function<void()> goesOn) {
  runtime_ = &runtime;
  goesOn_ = std::move(goesOn);
  FramesToPlay = frames > 0 ? frames : 0;
  NextFrame = 0;
  runtime.BeginLiveFrames(FramesToPlay, false);
  Timer_startB.start();
}

void TTimedSegmentPlayer::Stop() {
  Timer_startB.stop();
  FramesToPlay = -1;
  runtime_ = nullptr;
  goesOn_ = {};
}

void TTimedSegmentPlayer::Timer_startBTimer() {
  Timer_startB.stop();
  if (FramesToPlay < 0 || runtime_ == nullptr) return;
  if (StopRequested) {
    runtime_->FinishSegment();
    Stop();
    return;
  }
  if (NextFrame < FramesToPlay) {
    runtime_->PlayOneFrame(NextFrame);
    ++NextFrame;
    Timer_startB.start();
    return;
  }
  runtime_->EndLiveFrames(false);
  // The continuation may start the next segment (Start again): it is taken
  // out first.
  std::function<void()> goesOn = std::exchange(goesOn_, {});
  FramesToPlay = -1;
  runtime_ = nullptr;
  if (goesOn) goesOn();
}

}  // namespace hlxk
