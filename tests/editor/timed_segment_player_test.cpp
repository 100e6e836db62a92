// The main window's player of a background animation's timed segments, on a
// fake clock that every shown frame moves on by one frame's time: the
// frames come from the event loop, then the program's continuation, once;
// a stop request, Stop or a new segment ends the one under way without
// going on.
#include "editor/timed_segment_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "foundation/program_switches.h"
#include "runtime/frame_taking_host.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using fakes::RuntimeFixture;

class TimedSegmentPlayerTest : public RuntimeFixture {
 protected:
  TimedSegmentPlayerTest() : host_(clock_, run_) { xk_->SetHost(&host_); }
  // Bounded by turns, so a fault cannot hang the suite.
  void RunEventLoop() {
    for (int turn = 0; turn < 100000 && player_.Playing(); ++turn)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  fakes::FrameTakesItsTime host_;
  TTimedSegmentPlayer player_;
  int goneOn_ = 0;
};

TEST_F(TimedSegmentPlayerTest, PlaysTheFramesFromTheEventLoopThenGoesOnOnce) {
  const struct {
    int frames;
    int shown;
  } cases[] = {{5, 5}, {0, 1}, {-2, 1}};
  for (const auto& c : cases) {
    host_.shown = goneOn_ = 0;
    player_.Start(*xk_, c.frames, [this] { ++goneOn_; });
    EXPECT_TRUE(player_.Playing()) << c.frames;
    EXPECT_EQ(player_.FramesToPlay(), c.shown) << c.frames;
    EXPECT_EQ(host_.shown, 0) << "nothing before the event loop runs";
    RunEventLoop();
    EXPECT_FALSE(player_.Playing()) << c.frames;
    EXPECT_EQ(host_.shown, c.shown) << c.frames;
    EXPECT_EQ(goneOn_, 1) << c.frames;
  }
}

TEST_F(TimedSegmentPlayerTest, AStopRequestStopOrANewSegmentEndsItWithoutGoingOn) {
  // A stop request: the frame under way is the last.
  host_.stop_after = 3;
  player_.Start(*xk_, 50, [this] { ++goneOn_; });
  RunEventLoop();
  EXPECT_EQ(host_.shown, 3);
  EXPECT_EQ(goneOn_, 0);
  run_.StopRequested = false;
  host_.stop_after = 0;

  // Stop (the main window's StopTimedGraphRun).
  host_.shown = 0;
  player_.Start(*xk_, 50, [this] { ++goneOn_; });
  QCoreApplication::processEvents();
  player_.Stop();
  EXPECT_FALSE(player_.Playing());
  for (int turn = 0; turn < 50; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_LE(host_.shown, 2) << "at most the frame under way";
  EXPECT_EQ(goneOn_, 0);

  // A new segment replaces the one under way; only its own end goes on.
  int second = 0;
  player_.Start(*xk_, 50, [this] { ++goneOn_; });
  player_.Start(*xk_, 2, [&second] { ++second; });
  RunEventLoop();
  EXPECT_EQ(goneOn_, 0);
  EXPECT_EQ(second, 1);
}

// The continuation may start the next segment from inside the end of one.
TEST_F(TimedSegmentPlayerTest, TheContinuationMayStartTheNextSegment) {
  int segments = 0;
  std::function<void()> next = [&] {
    if (++segments < 3) player_.Start(*xk_, 2, next);
  };
  player_.Start(*xk_, 2, next);
  RunEventLoop();
  EXPECT_EQ(segments, 3);
  EXPECT_EQ(host_.shown, 6);
}

}  // namespace
}  // namespace hlxk
