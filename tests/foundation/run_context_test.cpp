// The state of one program run: the input group resets on its own, the
// run's reset gives back the counters the runtime starts from and leaves
// what the editors set around a run, the missing-hand list exists only
// between its creation and its release, and two runs share nothing.
#include <gtest/gtest.h>

#include "foundation/run_context.h"

namespace hlxk {
namespace {

TEST(RunContext, ResetInputEndsTheWaitTheEventsAndTheStopOnly) {
  TRunContext run;
  run.WaitingForInput = run.CLikeEventsActive = run.EventHandlerBusy = true;
  run.StopRequested = run.StopOnClick = true;
  run.InputEvent = kInputKey;
  run.InputX = 12;
  run.InputShift = true;
  run.Recording = true;
  run.RuntimeFrameCounter = 7;
  run.ResetInput();
  EXPECT_FALSE(run.WaitingForInput || run.CLikeEventsActive || run.EventHandlerBusy);
  EXPECT_FALSE(run.StopRequested || run.StopOnClick || run.InputShift);
  EXPECT_EQ(run.InputEvent, kInputNone);
  EXPECT_EQ(run.InputX, 0);
  EXPECT_TRUE(run.Recording) << "not input";
  EXPECT_EQ(run.RuntimeFrameCounter, 7) << "not input";
}

TEST(RunContext, ResetForRunGivesBackTheCountersAndKeepsWhatTheEditorsSet) {
  TRunContext run;
  run.RuntimeFrameCounter = run.FramesDrawn = run.FramesPlayed = 9;
  run.RunSegmentCount = run.VideoStatementCount = 2;
  run.InsertStamp = 5;
  run.MarkerCounter = 4;
  run.SoundClockMs = run.SoundClockFrames = 300;
  run.DrawingTimeReport = "绘画耗时:3";
  run.TurtleVisible = run.DrawingHandShown = run.ButtonsActive = true;
  run.WaitingForInput = run.EventHandlerBusy = true;
  run.StopRequested = run.Recording = run.DrawingLineOption = run.PackagedRun = true;
  run.DrawingHandPen = 3;
  run.CreateMissingHandNames();
  run.MissingHandNames()->Add("掌99");
  run.ResetForRun();
  EXPECT_EQ(run.RuntimeFrameCounter + run.FramesDrawn + run.FramesPlayed, 0);
  EXPECT_EQ(run.RunSegmentCount + run.VideoStatementCount + run.InsertStamp, 0);
  EXPECT_EQ(run.MarkerCounter, 1);
  EXPECT_EQ(run.SoundClockMs + run.SoundClockFrames, 0);
  EXPECT_TRUE(run.DrawingTimeReport.empty());
  EXPECT_FALSE(run.TurtleVisible || run.DrawingHandShown || run.ButtonsActive);
  EXPECT_FALSE(run.WaitingForInput || run.EventHandlerBusy);
  ASSERT_NE(run.MissingHandNames(), nullptr) << "the list lives with its runtime";
  EXPECT_TRUE(run.MissingHandNames()->Empty());
  // The stop, the recording and the program's header options are set by
  // the editors around a run.
  EXPECT_TRUE(run.StopRequested && run.Recording && run.DrawingLineOption && run.PackagedRun);
  EXPECT_EQ(run.DrawingHandPen, 3);
}

TEST(RunContext, MissingHandNamesExistOnlyWithARuntime) {
  TRunContext run;
  EXPECT_EQ(run.MissingHandNames(), nullptr);
  run.CreateMissingHandNames();
  ASSERT_NE(run.MissingHandNames(), nullptr);
  EXPECT_EQ(run.MissingHandNames()->Count(), 0);
  run.MissingHandNames()->Add("手1");
  run.CreateMissingHandNames();  // a new runtime starts with an empty list
  EXPECT_EQ(run.MissingHandNames()->Count(), 0);
  run.FreeMissingHandNames();
  EXPECT_EQ(run.MissingHandNames(), nullptr);
}

TEST(RunContext, TwoRunsShareNothing) {
  TRunContext first, second;
  first.StopRequested = first.WaitingForInput = first.BlockEventsActive = true;
  first.InputKey = 65;
  first.CreateMissingHandNames();
  EXPECT_FALSE(second.StopRequested || second.WaitingForInput || second.BlockEventsActive);
  EXPECT_EQ(second.InputKey, 0);
  EXPECT_EQ(second.MissingHandNames(), nullptr);
}

}  // namespace
}  // namespace hlxk
