// The text-language event interface: harmless defaults until an interpreter
// installs its handlers, and one handler at a time.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "platform/input_events.h"
#include "textlang/text_program_events.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

class CountingProgram : public TextProgramEvents {
 public:
  explicit CountingProgram(int* count) : count_(count) {}
  void FireKey(TShiftState, int key) override { *count_ += key; }

 private:
  int* count_;
};

class TextProgramEventsTest : public fakes::SwitchesReset {};

TEST_F(TextProgramEventsTest, DefaultsTakeEveryEventAndInstalledHandlersReplaceThem) {
  // The defaults do nothing and never fail.
  CLikeProgram().FireMouseDown(TMouseButton::kLeft, {}, 1, 2);
  PyLikeProgram().ElementMouseUp(1, 2);
  TextEditors().PlayCLike();
  TextEditors().StopCLike();
  int count = 0;
  SetPyLikeProgram(std::make_unique<CountingProgram>(&count));
  PyLikeProgram().FireKey({}, 5);
  EXPECT_EQ(count, 5);
  SetPyLikeProgram(nullptr);
  PyLikeProgram().FireKey({}, 5);
  EXPECT_EQ(count, 5);
}

TEST_F(TextProgramEventsTest, EventsArrivingWhileAHandlerRunsAreDropped) {
  int runs = 0;
  bool inner = true;
  TRunContext run;
  EXPECT_TRUE(RunProgramHandler(run, [&] {
    ++runs;
    EXPECT_TRUE(run.EventHandlerBusy);
    inner = RunProgramHandler(run, [&] { ++runs; });
  }));
  EXPECT_FALSE(inner);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(run.EventHandlerBusy);
}

}  // namespace
}  // namespace hlxk
