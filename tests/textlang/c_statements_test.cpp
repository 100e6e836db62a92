// Statement execution of the C-like language: loops, branches, switches,
// calls, the loop guard, stops and bounds.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "support/fake_clock.h"
#include "textlang/c_run_fixture.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using testing_support::CRun;

// The program text must not declare r itself: RunsAsC puts "int r = 0;" in front as the first
// line. Global hands back a stored value as text, so r is compared as characters, and a row that
// leaves it alone expects "0".
struct FlowCase {
  const char* program;  // globals and functions; main sets the global r
  const char* r;        // the value of r afterwards
};

class CFlow : public ::testing::TestWithParam<FlowCase> {};

// A row passes when the run starts, r ends as given and no message was written. A right value
// reached together with an error message therefore still fails.
TEST_P(CFlow, RunsAsC) {
  CRun run;
  ASSERT_TRUE(run.Run(std::string("int r = 0;\n") + GetParam().program));
  EXPECT_EQ(run.Global("r"), GetParam().r) << GetParam().program << "\n" << run.Messages();
  EXPECT_EQ(run.Messages(), "") << GetParam().program;
}

// Many rows append a digit to r on each pass, so the order and the number of passes both show: i =
// 0, 1, 2 gives 0, then 1, then 12. In the second row r is 3 after the loop and i has reached 3,
// hence 33. A case without break falls through (1 + 10 = 11), one case may list several values,
// and a break inside a switch leaves the switch but not the loop around it. The exit statement
// ends the called function alone, so two calls of g give 2.
INSTANTIATE_TEST_SUITE_P(
    Table, CFlow,
    ::testing::Values(
        FlowCase{"int main() { for(int i=0;i<3;i++){ r = r * 10 + i; } }", "12"},
        FlowCase{"int i;\nint main() { for (i = 0; i < 3; i++) { r++; } r = r * 10 + i; }", "33"},
        FlowCase{"int main() { for(int i=0;i<=3;i+=2){ r = r * 10 + i + 1; } }", "13"},
        FlowCase{"int main() { for(int i=3;i>0;i--) r = r * 10 + i; }", "321"},
        // The limit is read before every pass, as C reads it.
        FlowCase{"int main() { int n = 7; for(int i=0;i<n/2;i++) r++; }", "3"},
        FlowCase{"int main() { int n = 5; for(int i=0;i<n;i++) { n = 3; r++; } }", "3"},
        FlowCase{"int main() { int k = 2; for(int i=0;i<6;i+=k) r++; }", "3"},
        FlowCase{"int main() { for(;;) { r++; if (r == 4) break; } }", "4"},
        FlowCase{"int main() { int a = 3; while (a > 0) { r = r + a; a--; } }", "6"},
        FlowCase{"int main() { int a = 3; while (a > 0) a--; r = a + 10; }", "10"},
        FlowCase{"int main() { int a = 0; do { a++; } while(a < 5); r = a; }", "5"},
        FlowCase{"int main() { int a = 9; do { a++; } while(a < 5); r = a; }", "10"},
        FlowCase{"int main() { int a = 0; do { a++; if (a == 2) break; } while(a < 5); r = a; }",
                 "2"},
        // A while loop followed by an if block runs the block once.
        FlowCase{"int main() { int a = 2; while (a > 0) { a--; } if (a == 0) { r = r + 1; } }", "1"},
        FlowCase{"int main() { int a = 0; while (a < 5) { a++; if (a == 2) { continue; } r++; } }",
                 "4"},
        FlowCase{"int main() { for (int i=0;i<5;i++) { if (i % 2 == 0) { continue; } r = r*10+i; } }",
                 "13"},
        FlowCase{"int main() { int i, j; for (i=0;i<3;i++) { for (j=0;j<3;j++) { if (j == 1) break; "
                 "r++; } } }",
                 "3"},
        FlowCase{"int main() { int a = 5; if (a > 3) r = 1; else r = 2; }", "1"},
        FlowCase{"int main() { int a = 1; if (a > 3) r = 1; else if (a > 0) r = 2; else r = 3; }", "2"},
        FlowCase{"int main() { int a = -1; if (a > 3) r = 1; else if (a > 0) r = 2; else r = 3; }",
                 "3"},
        FlowCase{"int main() { int a = 2; switch (a) { case 1: r = 1; break; case 2, 3: r = 2; "
                 "break; default: r = 9; } }",
                 "2"},
        FlowCase{"int main() { int a = 1; switch (a) { case 1: r = 1; case 2: r = r + 10; break; } }",
                 "11"},
        FlowCase{"int main() { int a = 3; switch (a) { case 1: r = 1; break; case 2: r = 2; } }", "0"},
        FlowCase{"int main() { int a = 7; switch (a) { case 1: r = 1; break; default: r = 9; } }", "9"},
        FlowCase{"int main() { for (int i=0;i<3;i++) { switch (i) { case 1: break; default: r++; } "
                 "if (i == 2) break; } }",
                 "2"},
        FlowCase{"int max(int a, int b) { if (a > b) return a; return b; }\n"
                 "int main() { r = max(3, 8) * 10 + max(5, 2); }",
                 "85"},
        FlowCase{"int f(int n) { if (n <= 1) return 1; return n * f(n - 1); }\n"
                 "int main() { r = f(5); }",
                 "120"},
        FlowCase{"void g() { r = r + 1; exit; r = 100; }\nint main() { g(); g(); }", "2"},
        FlowCase{"int main() { int x = 3; r = x; x = x + 1; return; r = 99; }", "3"}));

// The value of r stays 0 because the body of max would set it to 5. The second message shows that
// main goes on with its next statement after a refused call.
TEST(CStatements, WrongArgumentCountsRunNothingOfTheBody) {
  CRun run;
  ASSERT_TRUE(run.Run("int r = 0;\nint max(int a, int b) { r = 5; return a; }\n"
                      "int main() {\nmax(1);\nfoo(1);\n}\n"));
  EXPECT_EQ(run.Messages(), "[行:4]函数max参数不对\n[行:5]函数foo不存在\n");
  EXPECT_EQ(run.Global("r"), "0");
}

TEST(CStatements, StructuralErrorsEndTheCall) {
  struct Case {
    const char* body;
    const char* message;
  } cases[] = {
      {"for(i=0;j<3;i++) { }", "[行:3]变量i不存在\n"},
      {"int i; for(i=0;i<3;j++) { }", "[行:3]变量j与i不一致\n[行:3]for语句错误\n"},
      {"int i; for(i=0;i<3;i*2) { }", "[行:3]for语法有问题\n[行:3]for语句错误\n"},
      {"break;", "[行:3]break不对\n"},
      {"continue;", "[行:3]continue不对\n"},
  };
  for (const Case& c : cases) {
    // A new interpreter for each case keeps the messages and globals of one case out of the next.
    CRun run;
    ASSERT_TRUE(run.Run(std::string("int after = 0;\nint main() {\n") + c.body +
                        "\nafter = 1;\n}\n"));
    EXPECT_EQ(run.Messages(), c.message) << c.body;
    EXPECT_EQ(run.Global("after"), "0") << c.body;
  }
}

// The loop condition is constantly true and the body has no break, so the stop request is what has
// to end the run.
TEST(CStatements, AStopRequestEndsALongLoopFromTheInterface) {
  fakes::ScopedSwitchesReset switches_reset;
  CRun run;
  fakes::FakeClock clock;
  clock.autoAdvanceMs = 5;  // the interface gets its turn every few checks
  fakes::ScopedClock useClock(clock);
  int pumps = 0;
  // The request is made from inside the running loop, at the third pump, the way a click handled
  // between two statements would make it.
  run.ui.onPump = [&] {
    if (++pumps == 3) run.runtime.RunContext().StopRequested = true;
  };
  ASSERT_TRUE(run.Run("int n = 0;\nint main() { while (1) { n++; } }\n"));
  // Further pumps may follow before the loop sees the request, so three is a lower bound.
  EXPECT_GE(pumps, 3);
  EXPECT_TRUE(run.c.RunStopped);
  EXPECT_TRUE(run.ui.messages.empty());  // ended before the loop guard
}

// StartMain sets the program up without running a statement of main, and StepMain then takes the
// number of statements it may run. It answers true while main has more to do. The opening brace
// uses up no step, since the first StepMain(1) already carries out n = 1.
TEST(CStatements, TheMainFunctionRunsAsAStepMachine) {
  CRun run;
  ASSERT_TRUE(run.c.StartMain(platform::Utf8ToGbk("int n = 0;\nint main() { n = 1; n = 2; n = 3; }\n")));
  EXPECT_TRUE(run.c.StepMain(1));
  EXPECT_EQ(run.Global("n"), "1");
  EXPECT_TRUE(run.c.StepMain(1));
  EXPECT_EQ(run.Global("n"), "2");
  // One statement is left for a budget of five: it runs, main ends, and the answer is false.
  EXPECT_FALSE(run.c.StepMain(5));
  EXPECT_EQ(run.Global("n"), "3");
  EXPECT_FALSE(run.c.StepMain(1));
}

// The running function is the caller's again once a call returns, also
// when the call was nested in another one's arguments.
TEST(CStatements, TheCurrentFunctionIsTheCallersAgainAfterACall) {
  CRun run;
  // The inner one() gives 1, so add gets 1 and 2 and adds another one(): 1 + 2 + 1 = 4. The next
  // statement makes it 5.
  ASSERT_TRUE(run.c.StartMain(platform::Utf8ToGbk(
      "int n = 0;\nint one() { return 1; }\nint add(int a, int b) { return a + b + one(); }\n"
      "int main() { n = add(one(), 2); n = n + 1; }\n")));
  EXPECT_EQ(run.c.CurrentFunction, "main");
  // A single step carries the whole assignment, including the nested calls in its arguments and in
  // the body of add.
  EXPECT_TRUE(run.c.StepMain(1));  // the call
  EXPECT_EQ(run.Global("n"), "4");
  EXPECT_EQ(run.c.CurrentFunction, "main");
  EXPECT_FALSE(run.c.StepMain(5));
  EXPECT_EQ(run.Global("n"), "5");
}

// Without the limit down would call itself forever, as it has no end condition. Reaching it stops
// the whole run and not just the innermost call, yet Run still answers true.
TEST(CStatements, RecursionHasADepthLimitWithAMessage) {
  CRun run;
  ASSERT_TRUE(run.Run("int n = 0;\nint down(int k) {\nn++;\ndown(k + 1);\n}\nint main() { down(0); }\n"));
  // As n++ comes before the nested call, n counts the calls whose body began. That is one below
  // the limit, with main running beneath them.
  EXPECT_EQ(TextToInt(run.Global("n")), kCMaxCallDepth - 1);
  EXPECT_NE(run.Messages().find("函数调用层次太深"), std::string::npos) << run.Messages();
  EXPECT_TRUE(run.c.RunStopped);
}

TEST(CStatements, MoreThanAHundredMessagesEndTheFunction) {
  CRun run;
  ASSERT_TRUE(run.Run("int n = 0;\nint one(int a) { return 1; }\nint main() { while (1) { one(); } }\n"));
  EXPECT_EQ(run.messages.Count(), kCMaxMessages + 1);
  EXPECT_TRUE(run.ui.messages.empty());
}

// The braces are balanced, so the depth alone can cause the message.
TEST(CStatements, NestingDeeperThanTheLevelsStopsWithAMessage) {
  std::string deep = "int main() {";
  for (int i = 0; i < kCMaxLevel + 2; ++i) deep += " {";
  for (int i = 0; i < kCMaxLevel + 2; ++i) deep += " }";
  deep += " }\n";
  CRun run;
  ASSERT_TRUE(run.Run(deep));
  EXPECT_NE(run.Messages().find("程序块嵌套太深"), std::string::npos) << run.Messages();
}

// The classifier works on the text of one statement and needs no interpreter object. The
// look-alikes matter most: "x = 1" assigns but "x == 1" does not, "int a = 1" is a declaration
// despite its equals sign, and "return" is recognised with or without a blank before the
// parenthesis. A for statement arrives cut off at its first semicolon.
TEST(CStatements, ClassifiesStatements) {
  struct Case {
    const char* s;
    int kind;
  } cases[] = {
      {"{", kCOpen}, {"}", kCClose}, {"else", kCElse}, {"do", kCDo}, {"break", kCBreak},
      {"int a = 1", kCDeclare}, {"const int K = 1", kCConst}, {"long a", kCLong},
      {"x = 1", kCAssign}, {"x == 1", kCOther}, {"f(1)", kCCall}, {"return x", kCReturnValue},
      {"return (x)", kCReturnValue}, {"return(x)", kCReturnValue}, {"if (a)", kCIf}, {"else if (a)", kCElseIf}, {"for (i = 0", kCFor},
      {"while (a)", kCWhile}, {"dowhile(a)", kCDoWhile}, {"x++", kCIncrement},
      {"x--", kCDecrement}, {"x += 2", kCAddTo}, {"x -= 2", kCSubtractFrom},
      {"x *= 2", kCMultiplyBy}, {"x /= 2", kCDivideBy}, {"x %= 2", kCRemainderBy},
      {"switch (a)", kCSwitch}, {"struct p q", kCStruct}, {"#define X", kCHash},
      {"void f()", kCVoid}, {"exit", kCExit}, {"continue", kCContinue},
  };
  for (const Case& c : cases) EXPECT_EQ(TPro_c::ClassifyCStatement(c.s), c.kind) << c.s;
}

}  // namespace
}  // namespace hlxk
