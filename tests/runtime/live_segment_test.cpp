// A live segment played by the event loop, one frame per timer shot.
#include "foundation/program_switches.h"
#include "runtime/live_segment.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "runtime/frame_taking_host.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using fakes::FrameTakesItsTime;
using fakes::RuntimeFixture;

class LiveSegmentTest : public RuntimeFixture {
 protected:
  LiveSegmentTest() : host_(clock_, run_) { xk_->SetHost(&host_); }
  // Lets the event loop run until the segment ends (bounded by turns, so a
  // fault cannot hang the suite).
  void RunEventLoop(TLiveSegment& live) {
    for (int turn = 0; turn < 100000 && live.Running(); ++turn)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  FrameTakesItsTime host_;
};

TEST_F(LiveSegmentTest, PlaysEveryFrameFromTheEventLoopThenCallsDone) {
  TLiveSegment live(*xk_);
  int done = 0;
  live.Start(5, false, [&] { ++done; });
  EXPECT_TRUE(live.Running());
  EXPECT_EQ(host_.shown, 0);  // nothing happens before the event loop runs
  RunEventLoop(live);
  EXPECT_FALSE(live.Running());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(host_.shown, 5);
  EXPECT_EQ(run_.RuntimeFrameCounter, 5);
  EXPECT_EQ(run_.SoundClockMs, 500);
}

TEST_F(LiveSegmentTest, StopEndsTheSegmentAtTheNextFrame) {
  TLiveSegment live(*xk_);
  int done = 0;
  host_.stop_after = 3;
  live.Start(50, false, [&] { ++done; });
  RunEventLoop(live);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(host_.shown, 3);

  run_.StopRequested = false;
  host_.stop_after = 0;
  live.Start(50, false, [&] { ++done; });
  QCoreApplication::processEvents();
  live.Stop();
  RunEventLoop(live);
  EXPECT_EQ(done, 2);
  EXPECT_LE(host_.shown, 4);
}

TEST_F(LiveSegmentTest, NoFramesCallsDoneAtOnce) {
  TLiveSegment live(*xk_);
  int done = 0;
  live.Start(0, false, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(live.Running());
}

}  // namespace
}  // namespace hlxk
