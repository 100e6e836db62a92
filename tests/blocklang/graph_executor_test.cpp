// The block-language executor: blocks, loops, modules, the loop guard, the
// bounds of nesting and the live run's steps.
#include <gtest/gtest.h>

#include <climits>

#include "blocklang/graph_test_support.h"
#include "foundation/program_switches.h"
#include "blocklang/graph_runtime_fixture.h"
#include "runtime/runtime_fixture.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using testing_graph::G;
using testing_graph::U;

class GraphExecutor : public testing_graph::GraphTest {
 protected:
  // A family that counts the frames the loops play and notes every
  // statement of the family "记录" with its first value.
  void SetUp() override {
    GraphTest::SetUp();
    graph.AddStatementFamily([this](TPro_Graph&, TGraphCall&, const TGraphLine& line,
                                    const std::vector<AnsiString>& values) {
      if (line.keyword != G("记录")) return false;
      trail += (trail.empty() ? "" : " ") + (values.empty() ? std::string() : U(values[0]));
      return true;
    });
  }
  std::string trail;
};

TEST_F(GraphExecutor, ConditionWithoutElseNeverTakesALaterElse) {
  Run({"变量初值=变量:变量1,值:0",
       "条件=变量:变量1,关系:等于,值:1",
       "记录=值:a",
       "endif",
       "条件=变量:变量1,关系:等于,值:0",
       "记录=值:b",
       "否则",
       "记录=值:c",
       "endif",
       "记录=值:d"});
  EXPECT_EQ(trail, "b d");
}

TEST_F(GraphExecutor, NestedConditionsFindTheirOwnElse) {
  Run({"条件=变量:运算器,关系:等于,值:x",
       "条件=变量:运算器,关系:等于,值:",
       "记录=值:a",
       "否则",
       "记录=值:b",
       "endif",
       "否则",
       "记录=值:c",
       "endif"});
  EXPECT_EQ(trail, "c");
}

TEST_F(GraphExecutor, BranchesSwitchOnTheBranchRegister) {
  Run({"变量初值=变量:分支变量,值:1",
       "分支=值:2", "记录=值:two", "endcase",
       "分支=值:1", "记录=值:one", "endcase",
       "记录=值:end"});
  EXPECT_EQ(trail, "one end");
}

TEST_F(GraphExecutor, LoopsRunTheirCountAtLeastOnce) {
  struct Case {
    const char* count;
    int runs;
  } cases[] = {{"3", 3}, {"1", 1}, {"0", 1}, {"-5", 1}, {"\"2\"", 2}};
  for (const Case& c : cases) {
    program.Clear();
    program.Add(G(std::string("循环=次数:") + c.count));
    program.Add(G("运算-数字=变量:变量1,运算:加,数字:1"));
    program.Add("endloop");
    graph.ResetRegisters();
    graph.RunGraphStatements(0, {});
    EXPECT_EQ(Var(1), std::to_string(c.runs)) << c.count;
  }
}

TEST_F(GraphExecutor, NestedLoopsAndBreakInsideACondition) {
  // The inner loop stops after two rounds when 变量2 reaches 2; the outer
  // loop goes on counting its three rounds.
  Run({"循环=次数:3",
       "运算-数字=变量:变量1,运算:加,数字:1",
       "变量初值=变量:变量2,值:0",
       "循环=次数:5",
       "运算-数字=变量:变量2,运算:加,数字:1",
       "运算-数字=变量:变量3,运算:加,数字:1",
       "条件=变量:变量2,关系:等于,值:2",
       "循环中断",
       "endif",
       "endloop",
       "记录=值:after-inner",
       "endloop",
       "循环中断",  // outside any loop: nothing
       "endloop",   // no open loop: nothing
       "记录=值:end"});
  EXPECT_EQ(Var(1), "3");
  EXPECT_EQ(Var(3), "6");
  EXPECT_EQ(trail, "after-inner after-inner after-inner end");
}

TEST_F(GraphExecutor, NineteenLoopsNestButATwentiethStopsTheRunWithAMessage) {
  for (int depth : {19, 20}) {
    program.Clear();
    for (int i = 0; i < depth; ++i) program.Add(G("循环=次数:1"));
    program.Add(G("运算-数字=变量:变量1,运算:加,数字:1"));
    for (int i = 0; i < depth; ++i) program.Add("endloop");
    program.Add(G("记录=值:end"));
    graph.ResetRegisters();
    trail.clear();
    ui.messages.clear();
    graph.RunContext().StopRequested = false;
    graph.RunGraphStatements(0, {});
    if (depth == 19) {
      EXPECT_EQ(Var(1), "1");
      EXPECT_EQ(trail, "end");
      EXPECT_TRUE(ui.messages.empty());
    } else {
      EXPECT_EQ(Var(1), "");  // the body never ran
      EXPECT_EQ(trail, "");
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_NE(U(ui.messages[0].text).find("循环嵌套"), std::string::npos);
      EXPECT_TRUE(graph.StoppedByBound());
    }
  }
}

TEST_F(GraphExecutor, ModulesRunOnlyWhenCalledAndReturnAfterTheCall) {
  Run({"模块=名称:跳舞",
       "记录=值:dance",
       "endblock",
       "鼠标单击=",
       "记录=值:click",
       "endblock",
       "记录=值:start",
       "调用模块=名称:跳舞",
       "记录=值:back",
       "调用模块=名称:没有的模块",
       "调用模块=名称:鼠标单击",
       "记录=值:end"});
  EXPECT_EQ(trail, "start dance back click end");
  EXPECT_TRUE(graph.KeepRunning);
  EXPECT_TRUE(graph.RunContext().BlockEventsActive);
  EXPECT_TRUE(graph.CallStack.Empty());
}

TEST_F(GraphExecutor, TouchEventBlocksAreSkippedInTheMainPass) {
  Run({"手指按下=", "记录=值:touch", "endblock", "记录=值:main"});
  EXPECT_EQ(trail, "main");
  EXPECT_TRUE(graph.KeepRunning);
}

TEST_F(GraphExecutor, AnEventRunEndsAtItsEndblock) {
  Load({"鼠标单击=", "记录=值:click", "endblock", "记录=值:main"});
  graph.CallStack.Add("-1");
  graph.RunGraphStatements(1, "10,20");
  EXPECT_EQ(trail, "click");
  EXPECT_TRUE(graph.CallStack.Empty());
}

TEST_F(GraphExecutor, AModuleCallingItselfStopsAtTheCallStackBound) {
  Run({"模块=名称:自己", "运算-数字=变量:变量1,运算:加,数字:1", "调用模块=名称:自己", "endblock",
       "调用模块=名称:自己", "记录=值:end"});
  EXPECT_EQ(Var(1), std::to_string(kMaxGraphCallStack));
  EXPECT_EQ(trail, "");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(graph.StoppedByBound());
}

TEST_F(GraphExecutor, NestedExecutorCallsStopAtTheirDepthBound) {
  // A statement that starts another run of the program (as an event that
  // arrives while a wait pumps messages does) nests the executor.
  int runs = 0;
  graph.AddStatementFamily([&runs](TPro_Graph& g, TGraphCall&, const TGraphLine& line,
                                   const std::vector<AnsiString>&) {
    if (line.keyword != G("再次运行")) return false;
    ++runs;
    g.RunGraphStatements(0, {});
    return true;
  });
  Run({"再次运行"});
  EXPECT_EQ(runs, kMaxGraphCallDepth);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(graph.RunContext().StopRequested);
}

TEST_F(GraphExecutor, BreakEndsTheRunAndSkippedLinesDoNothing) {
  Run({"#=记录=deleted", "!=折叠", "记录=值:a", "中断", "记录=值:b"});
  EXPECT_EQ(trail, "a");
}

TEST_F(GraphExecutor, VariablesAsArgsFeedTheNextLabelledStatement) {
  Run({"变量初值=变量:变量1,值:变量5", "变量初值=变量:变量2,值:hello", "变量参数", "endif",
       "变量初值=变量:x,值:y", "运算器取值=来源:变量5"});
  // endif has no labelled item, so the request waits for 变量初值, which
  // then sets 变量5 (变量1's text) to hello (变量2's text).
  EXPECT_EQ(Var(5), "hello");
  EXPECT_EQ(U(graph.Accumulator), "hello");
}

TEST_F(GraphExecutor, LoopGuardAsksAndNoGoesOn) {
  // 400000 rounds of two statements: the guard asks at statement 300001
  // (No: another 300000) and again at 600002 (Yes: the run ends there).
  ui.answers = {platform::kIdNo, platform::kIdYes};
  Run({"循环=次数:400000", "运算-数字=变量:变量1,运算:加,数字:1", "endloop", "记录=值:end"});
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(U(ui.messages[0].text), "循环太多，可能是死循环，退出吗？");
  EXPECT_EQ(U(ui.messages[0].caption), "提示");
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);
  EXPECT_EQ(Var(1), "300000");
  EXPECT_EQ(trail, "");
}

// An empty loop of a billion turns: every turn is a statement for the
// guard, which stops it with its question, and the event loop gets its
// turn though the body is empty and no runtime plays frames, so Stop
// reaches it.
TEST_F(GraphExecutor, AnEmptyLoopOfABillionTurnsMeetsTheGuardAndStop) {
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);
  clock.autoAdvanceMs = 1;
  ui.answers = {platform::kIdYes};
  Run({"循环=次数:1000000000", "endloop", "记录=值:end"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(U(ui.messages[0].text), "循环太多，可能是死循环，退出吗？");
  EXPECT_GT(ui.pumps, 0);
  EXPECT_EQ(trail, "");

  ui.messages.clear();
  ui.pumps = 0;
  ui.onPump = [this] {
    if (ui.pumps == 3) graph.RunContext().StopRequested = true;
  };
  Run({"循环=次数:1000000000", "endloop", "记录=值:end"});
  EXPECT_TRUE(ui.messages.empty()) << "Stop came before the guard";
  EXPECT_EQ(ui.pumps, 3);
  EXPECT_LT(graph.StatementCount, kLoopGuardStatements);
  EXPECT_EQ(trail, "");
}

TEST_F(GraphExecutor, ScriptTimerIsOffDuringACallAndGivenBackAfter) {
  bool seen = true;
  graph.AddStatementFamily([&seen](TPro_Graph& g, TGraphCall&, const TGraphLine& line,
                                   const std::vector<AnsiString>&) {
    if (line.keyword != G("看定时器")) return false;
    seen = g.ScriptTimerOn;
    return true;
  });
  graph.ScriptTimerOn = true;
  Run({"看定时器"});
  EXPECT_FALSE(seen);
  EXPECT_TRUE(graph.ScriptTimerOn);
}

TEST_F(GraphExecutor, LiveRunAdvancesOneFrameOfTimeAndStopsWithinOne) {
  fakes::FakeClock clock;
  fakes::ScopedClock useClock(clock);
  clock.autoAdvanceMs = 10;  // every look at the clock lets 10 ms pass
  Load({"循环=次数:100000", "运算-数字=变量:变量1,运算:加,数字:1", "endloop", "记录=值:end"});
  graph.ResetRegisters();
  graph.BeginLiveRun(0, {});
  EXPECT_TRUE(graph.AdvanceLiveRun());
  const int afterOne = std::stoi(Var(1));
  EXPECT_GT(afterOne, 0);
  EXPECT_LT(afterOne, 100000);  // the tick gave the event loop its turn back
  EXPECT_TRUE(graph.AdvanceLiveRun());
  EXPECT_GT(std::stoi(Var(1)), afterOne);

  graph.RunContext().StopRequested = true;  // the stop button
  const std::string before = Var(1);
  EXPECT_FALSE(graph.AdvanceLiveRun());
  EXPECT_EQ(Var(1), before);  // not one more statement ran
  EXPECT_FALSE(graph.LiveRunActive());
  EXPECT_EQ(trail, "");
}

TEST_F(GraphExecutor, LiveRunEndsWithTheProgram) {
  Load({"记录=值:a", "记录=值:b"});
  graph.BeginLiveRun(0, {});
  EXPECT_FALSE(graph.AdvanceLiveRun());
  EXPECT_EQ(trail, "a b");
  EXPECT_FALSE(graph.AdvanceLiveRun());
}

TEST_F(GraphExecutor, ChangedLinesAreReadAgain) {
  Load({"运算-数字=变量:变量1,运算:加,数字:1"});
  graph.RunGraphStatements(0, {});
  program[0] = G("运算-数字=变量:变量1,运算:加,数字:10");
  graph.RunGraphStatements(0, {});
  EXPECT_EQ(Var(1), "11");
  graph.RunGraphStatements(-1, {});
  EXPECT_EQ(Var(1), "11");
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

using testing_graph::G;

class GraphOnRuntime : public testing_graph::GraphOnRuntimeTest {};

TEST_F(GraphOnRuntime, EveryEndloopPlaysOneFrame) {
  Run({"循环=次数:3", "运算-数字=变量:变量1,运算:加,数字:1", "endloop"});
  EXPECT_EQ(graph.Variables[0], "3");
  EXPECT_EQ(graph.RunContext().RuntimeFrameCounter, 3);
}

TEST_F(GraphOnRuntime, DelaysPlayTenFramesASecondAndConditionsReadThePage) {
  AddSquare(G("猫"), 10, 20, 20);
  xk_->xk_select(G("猫"));
  xk_->TargetX = 7;
  Run({"延时=秒数:0.5", "条件=变量:坐标X,关系:等于,值:7", "运算器取值=来源:坐标X", "endif"});
  EXPECT_EQ(graph.RunContext().RuntimeFrameCounter, 5);
  EXPECT_EQ(graph.Accumulator, "20");  // the selected square's centre x
}

// 延时 is a segment like any other: a motion not marked 连续 ends with it,
// the copy counters start again, a speech segment is marked ended and the
// video statements are counted afresh.
TEST_F(GraphOnRuntime, ADelayFinishesItsSegment) {
  TG& rock = AddSquare("rock", 0, 0, 10);
  rock.mode_style = G("来回移动");
  TG& bird = AddSquare("bird", 20, 0, 10);
  bird.mode_style = G("来回移动");
  bird.mode_continue = G("连续");
  xk_->CopyCounters.Add("rock=rock_3=2");
  run_.SpeechSegmentKind = 1;
  run_.VideoStatementCount = 4;
  Run({"延时=秒数:0.3"});
  EXPECT_EQ(graph.RunContext().RuntimeFrameCounter, 3);
  EXPECT_EQ(U(Named("rock")->mode_style), "");
  EXPECT_EQ(U(Named("bird")->mode_style), "来回移动");
  EXPECT_EQ(xk_->CopyCounters[0], "rock=rock_3=0");
  EXPECT_TRUE(run_.SpeechEnded);
  EXPECT_EQ(run_.VideoStatementCount, 0);
}

// Waits and counts beyond what an int of milliseconds holds are the
// longest wait there is, on every clock they reach; Stop still ends them.
TEST_F(GraphOnRuntime, HugeWaitsAreTheLongestWaitThereIs) {
  AddSquare("rock", 0, 0, 10);
  ui_.onPump = [this] {
    clock_.Advance(1);
    if (ui_.pumps == 5) run_.StopRequested = true;
  };
  const struct {
    const char* line;
  } cases[] = {{"停顿=秒数:100000000,字幕:,完后删除:,选项:"},
               {"延时=秒数:1e300"},
               {"运动秒数=秒数:100000000"},
               {"运动次数=次数:1e12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    run_.SoundClockMs = 5000;
    xk_->CaptionFrames = 7;
    ui_.pumps = 0;
    run_.StopRequested = false;
    Run({c.line});
    EXPECT_EQ(run_.SoundClockMs, INT_MAX) << "the sound clock stops at its longest";
    EXPECT_GE(xk_->CaptionFrames, 0);
    EXPECT_LE(xk_->CaptionFrames, kLongestSegmentFrames + 7);
  }
  // The script form counts whole seconds of frames.
  run_.SoundClockMs = 0;
  run_.StopRequested = false;
  ui_.pumps = 0;
  xk_->xk_delay_time("300000000");
  EXPECT_EQ(run_.SoundClockMs, kLongestSegmentFrames * kFrameMs);
}

TEST_F(GraphOnRuntime, ANewPageEmptiesTheRuntimePageAndKeepsTheRecording) {
  AddSquare(G("猫"), 10, 20, 20);
  xk_->SoundTrack.Add("1=2");
  xk_->TargetX = 30;
  Run({"分页=备注:"});
  EXPECT_EQ(xk_->SoundTrack.Count(), 1);
  EXPECT_EQ(xk_->TargetX, 0);
  EXPECT_EQ(page_->LayerCount, 1);
  EXPECT_EQ(Layer().GroupCount, 0);
  graph.ResetRun(false);
  EXPECT_EQ(xk_->SoundTrack.Count(), 0);
}

}  // namespace
}  // namespace hlxk
