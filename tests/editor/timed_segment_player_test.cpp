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

// Counts the times it is asked to go on.
struct CountingRun : TTimedSegmentRun {
  void GoOnAfterTimedSegment() override { ++goneOn; }
  int goneOn = 0;
};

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
  CountingRun goesOn_;
};

TEST_F(TimedSegmentPlayerTest, PlaysTheFramesFromTheEventLoopThenGoesOnOnce) {
  const struct {
    int frames;
    int shown;
  } cases[] = {{5, 5}, {0, 1}, {-2, 1}};
  for (const auto& c : cases) {
    host_.shown = goesOn_.goneOn = 0;
    player_.Start(*xk_, c.frames, goesOn_);
    EXPECT_TRUE(player_.Playing()) << c.frames;
    EXPECT_EQ(player_.FramesToPlay(), c.shown) << c.frames;
    EXPECT_EQ(host_.shown, 0) << "nothing before the event loop runs";
    RunEventLoop();
    EXPECT_FALSE(player_.Playing()) << c.frames;
    EXPECT_EQ(host_.shown, c.shown) << c.frames;
    EXPECT_EQ(goesOn_.goneOn, 1) << c.frames;
  }
}

TEST_F(TimedSegmentPlayerTest, AStopRequestStopOrANewSegmentEndsItWithoutGoingOn) {
  // A stop request: the frame under way is the last.
  host_.stop_after = 3;
  player_.Start(*xk_, 50, goesOn_);
  RunEventLoop();
  EXPECT_EQ(host_.shown, 3);
  EXPECT_EQ(goesOn_.goneOn, 0);
  run_.StopRequested = false;
  host_.stop_after = 0;

  // Stop (the main window's StopTimedGraphRun).
  host_.shown = 0;
  player_.Start(*xk_, 50, goesOn_);
  QCoreApplication::processEvents();
  player_.Stop();
  EXPECT_FALSE(player_.Playing());
  for (int turn = 0; turn < 50; ++turn) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  EXPECT_LE(host_.shown, 2) << "at most the frame under way";
  EXPECT_EQ(goesOn_.goneOn, 0);

  // A new segment replaces the one under way; only its own end goes on.
  CountingRun second;
  player_.Start(*xk_, 50, goesOn_);
  player_.Start(*xk_, 2, second);
  RunEventLoop();
  EXPECT_EQ(goesOn_.goneOn, 0);
  EXPECT_EQ(second.goneOn, 1);
}

// The continuation may start the next segment from inside the end of one.
TEST_F(TimedSegmentPlayerTest, TheContinuationMayStartTheNextSegment) {
  struct Chain : TTimedSegmentRun {
    Chain(TTimedSegmentPlayer& player, TXK& xk) : player(player), xk(xk) {}
    void GoOnAfterTimedSegment() override {
      if (++segments < 3) player.Start(xk, 2, *this);
    }
    TTimedSegmentPlayer& player;
    TXK& xk;
    int segments = 0;
  } chain(player_, *xk_);
  player_.Start(*xk_, 2, chain);
  RunEventLoop();
  EXPECT_EQ(chain.segments, 3);
  EXPECT_EQ(host_.shown, 6);
}

}  // namespace
}  // namespace hlxk
