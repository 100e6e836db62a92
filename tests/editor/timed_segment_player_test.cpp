// The main window's timer for the timed segments of a background animation,
// driven by synthetic ticks: one frame of the runtime's segment a tick,
// then the segment's end and the program's continuation, once; a stop
// request ends the segment at the next tick without going on.
#include <gtest/gtest.h>

#include "document/page.h"
#include "editor/timed_segment_player.h"
#include "foundation/program_switches.h"
#include "runtime/runtime_object.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

class TimedSegmentPlayerTest : public fakes::SwitchesReset {
 protected:
  TimedSegmentPlayerTest() : page_(true), xk_(&page_, 80, 60) { xk_.DrawToPaper = false; }
  TP page_;
  TXK xk_;
  TTimedSegmentPlayer player_;
  int goneOn_ = 0;
};

TEST_F(TimedSegmentPlayerTest, PlaysOneFrameATickThenGoesOnOnce) {
  const struct {
    int frames;
    int ticksToEnd;
  } cases[] = {{3, 4}, {0, 1}, {-2, 1}};
  for (const auto& c : cases) {
    goneOn_ = 0;
    RunState.FramesPlayed = 0;
    xk_.PrepareSegment();
    player_.Start(xk_, c.frames, [this] { ++goneOn_; });
    EXPECT_TRUE(player_.Playing()) << c.frames;
    EXPECT_TRUE(player_.Timer_startB.isActive()) << c.frames;
    EXPECT_EQ(player_.Timer_startB.interval(), kFrameMs);
    int ticks = 0;
    while (player_.Playing() && ticks < 50) {
      EXPECT_EQ(goneOn_, 0) << c.frames;
      player_.Timer_startBTimer();
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticksToEnd) << c.frames;
    EXPECT_EQ(RunState.FramesPlayed, c.ticksToEnd - 1) << c.frames;
    EXPECT_EQ(goneOn_, 1) << c.frames;
    EXPECT_FALSE(player_.Timer_startB.isActive()) << c.frames;
    player_.Timer_startBTimer();  // a late tick does nothing
    EXPECT_EQ(goneOn_, 1) << c.frames;
  }
}

TEST_F(TimedSegmentPlayerTest, AStopRequestOrStopEndsTheSegmentWithoutGoingOn) {
  for (const bool request : {true, false}) {
    goneOn_ = 0;
    RunState.FramesPlayed = 0;
    player_.Start(xk_, 50, [this] { ++goneOn_; });
    player_.Timer_startBTimer();
    if (request) {
      StopRequested = true;
      player_.Timer_startBTimer();
    } else {
      player_.Stop();
    }
    EXPECT_FALSE(player_.Playing()) << request;
    EXPECT_FALSE(player_.Timer_startB.isActive()) << request;
    EXPECT_EQ(RunState.FramesPlayed, 1) << "within one frame";
    EXPECT_EQ(goneOn_, 0) << request;
    StopRequested = false;
  }
}

// The continuation may start the next segment from inside the last tick.
TEST_F(TimedSegmentPlayerTest, TheContinuationMayStartTheNextSegment) {
  int segments = 0;
  std::function<void()> next = [&] {
    if (++segments < 3) player_.Start(xk_, 2, next);
  };
  player_.Start(xk_, 2, next);
  for (int i = 0; i < 20 && player_.Playing(); ++i) player_.Timer_startBTimer();
  EXPECT_EQ(segments, 3);
  EXPECT_FALSE(player_.Playing());
}

}  // namespace
}  // namespace hlxk
