// The inputs that once hung or crashed the Python-like fuzz target, run as
// the target runs them: a runtime that waits for nothing and a loop guard
// whose question ends the run.  Each run must come back, with a message
// saying why it stopped or what was wrong.
#include <gtest/gtest.h>

#include "platform/ui_services.h"
#include "py_run_support.h"
#include "support/fuzz_regressions.h"
#include "textlang/py_interpreter.h"

namespace hlxk {
namespace {

using testing_support::FuzzRegressions;

// The loop guard's question "退出吗？" answered Yes.
struct EndingUi : platform::HeadlessUiServices {
  int ShowMessage(const AnsiString&, const AnsiString&, int) override { return platform::kIdYes; }
  void PumpEvents() override {}
};

class TextFuzzRegressionsTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetUi(&ui_); }
  void TearDown() override { platform::SetUi(nullptr); }
  EndingUi ui_;
};

TEST_F(TextFuzzRegressionsTest, PythonLikeInputsEndWithAMessage) {
  const auto inputs = FuzzRegressions("py_program");
  ASSERT_FALSE(inputs.empty());
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.name);
    TPro_p p;
    TStringList program, messages;
    p.Program = &program;
    p.Messages = &messages;
    (void)p.RunProgram(input.bytes);
    EXPECT_GT(messages.Count(), 0);
  }
}

}  // namespace
}  // namespace hlxk
