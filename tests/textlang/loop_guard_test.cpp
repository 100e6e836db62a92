// The text languages' loop guard: the first question after more than
// 100000 statements, then, once the user chose to go on, none before ten
// more seconds of the run have passed (on the fake clock); Yes ends the
// run.  A counting loop to a million asks once in either language.
#include "textlang/loop_guard.h"

#include <gtest/gtest.h>

#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "textlang/c_run_fixture.h"
#include "textlang/py_interpreter.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::CRun;

// Counts n statements; false as soon as the guard says stop.
bool CountMany(TLoopGuard& guard, int n) {
  for (int i = 0; i < n; ++i)
    if (!guard.Count()) return false;
  return true;
}

TEST(LoopGuard, AsksAgainOnlyTenSecondsAfterTheUserWentOn) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi(ui);
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);
  ui.answers = {platform::kIdNo, platform::kIdNo, platform::kIdYes};
  TLoopGuard guard;

  EXPECT_TRUE(CountMany(guard, kTextLoopGuardStatements));
  EXPECT_TRUE(ui.messages.empty()) << "not before the limit";
  EXPECT_TRUE(guard.Count());
  ASSERT_EQ(ui.messages.size(), 1u) << "the first question comes as before";
  EXPECT_EQ(platform::GbkToUtf8(ui.messages[0].text), "循环太多，可能是死循环，退出吗？");
  EXPECT_EQ(platform::GbkToUtf8(ui.messages[0].caption), "提示");
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);

  // Went on: a million statements within the ten seconds ask nothing.
  clock.Advance(kTextLoopGuardQuietMs - 1);
  EXPECT_TRUE(CountMany(guard, 10 * kTextLoopGuardStatements));
  EXPECT_EQ(ui.messages.size(), 1u);
  // Ten seconds on, the next count above the limit asks.
  clock.Advance(1);
  EXPECT_TRUE(CountMany(guard, kTextLoopGuardStatements + 1));
  EXPECT_EQ(ui.messages.size(), 2u);
  // Yes, after another ten seconds, ends the run.
  clock.Advance(kTextLoopGuardQuietMs);
  EXPECT_FALSE(CountMany(guard, kTextLoopGuardStatements + 1));
  EXPECT_EQ(guard.Questions(), 3);
  EXPECT_EQ(guard.Statements(), 12LL * kTextLoopGuardStatements + 12);

  // A new run asks at its first limit again.
  guard.Reset();
  ui.answers = {platform::kIdNo};
  EXPECT_TRUE(CountMany(guard, kTextLoopGuardStatements + 1));
  EXPECT_EQ(ui.messages.size(), 4u);
}

TEST(LoopGuard, ACountingLoopToAMillionAsksOnceInEitherLanguage) {
  fakes::FakeClock clock;  // stands still: the whole loop is within ten seconds
  fakes::ScopedClock useClock(clock);
  {
    CRun run;
    run.ui.answers = {platform::kIdNo};
    ASSERT_TRUE(run.Run("int n = 0;\nint main() { int i; for (i = 0; i < 1000000; i++) { n = n + 1; } }\n"));
    EXPECT_EQ(run.ui.messages.size(), 1u);
    EXPECT_EQ(run.Global("n"), "1000000");
    EXPECT_FALSE(run.c.RunStopped);
  }
  {
    fakes::FakeUiServices ui;
    fakes::ScopedUi useUi(ui);
    ui.answers = {platform::kIdNo};
    TPro_p py;
    TStringList program, messages;
    py.Program = &program;
    py.Messages = &messages;
    ASSERT_TRUE(py.RunProgram("n = 0\nfor i in range(1000000):\n    n = n + 1\n"));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(py.GuardQuestions(), 1);
    EXPECT_EQ(py.GlobalText("n"), "1000000");
  }
}

// With the question turned off a long run goes on unasked in either
// language, and a new run keeps it off.
TEST(LoopGuard, TurnedOffALongRunIsNeverAsked) {
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi(ui);
  TLoopGuard guard;
  guard.Asking = false;
  guard.Reset();
  EXPECT_TRUE(CountMany(guard, 3 * kTextLoopGuardStatements + 1));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(guard.Statements(), 3LL * kTextLoopGuardStatements + 1);

  TPro_p py;
  TStringList program, messages;
  py.Program = &program;
  py.Messages = &messages;
  py.LoopCheck = false;
  ASSERT_TRUE(py.RunProgram("n = 0\nfor i in range(300000):\n    n = n + 1\n"));
  EXPECT_EQ(py.GuardQuestions(), 0);
  EXPECT_EQ(py.GlobalText("n"), "300000");
  EXPECT_TRUE(ui.messages.empty());
}

// An endless C-like loop: asked once, went on; asked again only when the
// clock has gone ten seconds further; Yes stops it.
TEST(LoopGuard, AnEndlessLoopIsAskedAgainAfterTenSecondsAndYesStopsIt) {
  CRun run;
  fakes::FakeClock clock;
  clock.autoAdvanceMs = 1;  // time passes as the interpreter looks at the clock
  fakes::ScopedClock useClock(clock);
  // The clock at each question.
  struct NotingUi : fakes::FakeUiServices {
    fakes::FakeClock* clock = nullptr;
    std::vector<uint32_t> at;
    int ShowMessage(const AnsiString& text, const AnsiString& caption, int type) override {
      at.push_back(clock->tick);
      return FakeUiServices::ShowMessage(text, caption, type);
    }
  } ui;
  ui.clock = &clock;
  fakes::ScopedUi useUi(ui);
  ui.answers = {platform::kIdNo, platform::kIdYes};
  ASSERT_TRUE(run.Run("int n = 0;\nint main() { while (1) { n++; } }\n"));
  ASSERT_EQ(ui.at.size(), 2u);
  EXPECT_GE(ui.at[1] - ui.at[0], kTextLoopGuardQuietMs);
  EXPECT_TRUE(run.c.RunStopped);
}

}  // namespace
}  // namespace hlxk
