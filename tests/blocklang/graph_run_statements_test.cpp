// Block statements about the run itself (the views of variables and
// elements, the debug text, the single step, notes, segments and pages) and
// the hand-over of a background animation's first timed statement.
#include <gtest/gtest.h>

#include "blocklang/graph_test_support.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "blocklang/graph_runtime_fixture.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using testing_graph::G;
using testing_graph::U;

class GraphRunStatements : public testing_graph::GraphOnRuntimeTest {
 protected:
  std::string Var1() const { return U(graph.Variables[0]); }
  std::string PrintLines() const {
    return xk_->PrintLines ? U(xk_->PrintLines->Text()) : std::string("(none)");
  }
  // A square with a lifetime code (-1 next anything, -2 next segment, -22
  // next note, 0 for good).
  TG& Living(const char* name, int lifetime) {
    TG& g = AddSquare(G(name), 0, 0, 10);
    g.LifetimeCode = lifetime;
    return g;
  }
};

TEST_F(GraphRunStatements, TheVariableViewIsDrawnOverTheFramesAndKeepsTheRunAlive) {
  ASSERT_EQ(xk_->PrintLines, nullptr);
  Run({"变量初值=变量:变量1,值:3", "变量初值=变量:变量2,值:猫", "看变量值="});
  const std::string lines = PrintLines();
  EXPECT_NE(lines.find("变量1=3\r\n变量2=猫\r\n"), std::string::npos) << lines;
  EXPECT_NE(lines.find("身份号=0"), std::string::npos);
  EXPECT_TRUE(graph.KeepRunning);
  // A later view replaces the lines; the rendered frame shows them.
  Run({"变量初值=变量:变量1,值:4", "看变量值="});
  EXPECT_EQ(PrintLines().find("变量1=3"), std::string::npos);
  EXPECT_NE(PrintLines().find("变量1=4"), std::string::npos);
}

TEST_F(GraphRunStatements, TheElementViewListsTheRuntimePage) {
  AddSquare(G("球"), 10, 10, 20);
  Run({"看素材值="});
  EXPECT_EQ(PrintLines(), U(page_->ListText()));
  EXPECT_NE(PrintLines().find("球:(20,20)"), std::string::npos) << PrintLines();
  EXPECT_TRUE(graph.KeepRunning);
}

TEST_F(GraphRunStatements, DebugInfoAppendsVariablesElementsAndMissingHands) {
  AddSquare(G("球"), 0, 0, 10);
  run_.MissingHandNames()->Add(G("左手拳"));
  Run({"变量初值=变量:变量1,值:7", "调试信息="});
  const std::string text = U(graph.DebugText);
  const size_t vars = text.find("变量1=7; ");
  const size_t listing = text.find("\r\n\r\n" + U(page_->ListText()));
  const size_t hands = text.find("\r\n\r\n不存在的手形:\r\n左手拳");
  EXPECT_NE(vars, std::string::npos) << text;
  EXPECT_NE(listing, std::string::npos) << text;
  EXPECT_NE(hands, std::string::npos) << text;
  EXPECT_LT(vars, listing);
  EXPECT_LT(listing, hands);
  EXPECT_TRUE(xk_->DebugInfo);
  EXPECT_EQ(graph.HighlightTag, 2);
  EXPECT_TRUE(graph.HighlightStarted);
}

// 单次运动 takes one step of every element without rendering, and a track
// that a 轨迹线 statement left pending is given first.
TEST_F(GraphRunStatements, ASingleStepMovesEveryElementOnce) {
  TG& ball = AddSquare(G("球"), 0, 20, 10);
  xk_->xk_select(G("球"));
  xk_->SetMotionMode(G("走动,右,中速"));
  Run({"单次运动=", "单次运动="});
  EXPECT_EQ(ball.GetBounds().left, 40);
  EXPECT_EQ(run_.FramesDrawn, 0);

  xk_->TrackText = "30,30;60,30;";
  xk_->PendingTrackMotion = true;
  Run({"单次运动="});
  EXPECT_FALSE(xk_->PendingTrackMotion);
  EXPECT_EQ(U(ball.mode_style), "沿轨迹线");
}

// Notes, segments and pages end the elements that live until them; a
// segment may delete a named element as well and notes its start second.
TEST_F(GraphRunStatements, NotesSegmentsAndPagesEndTheirElements) {
  TG& toNote = Living("甲", -22);
  TG& toSegment = Living("乙", -2);
  TG& toAnything = Living("丙", -1);
  TG& forGood = Living("丁", 0);
  Run({"备注=内容:开场"});
  EXPECT_TRUE(toNote.Deleted);
  EXPECT_TRUE(toAnything.Deleted);
  EXPECT_FALSE(toSegment.Deleted);

  run_.SoundClockFrames = 0;
  program.Clear();
  program.Add(G("分段=说明:第二段,开始时间:0,删除:丁") + "\x03" + "id7");
  graph.RunGraphStatements(0, {});
  EXPECT_TRUE(toSegment.Deleted);
  EXPECT_TRUE(forGood.Deleted);  // deleted by name
  ASSERT_EQ(xk_->SegmentTimes.Count(), 1);
  EXPECT_EQ(xk_->SegmentTimes[0], "id7=0");

  // A page first ends the segment's elements, then starts a new page of
  // the same run: the recorded pages stay.
  Living("戊", -2);
  xk_->RecordedPages.Add("P");
  Run({"分页=说明:下一页"});
  EXPECT_EQ(xk_->RecordedPages.Count(), 1);
  EXPECT_EQ(page_->Current()->GroupCount, 0);
}

// 素材身份号 and 素材存值 store a value on the selected element (a copy of a
// family gives it to the whole family); with the mode 获取 the value comes
// back into the 身份号 register, and the operand 素材身份号 reads the
// selected element's value.  Without a selection nothing changes.
TEST_F(GraphRunStatements, ElementValuesAreStoredReadBackAndUsedByTheProgram) {
  TG& a = AddSquare(G("甲"), 0, 0, 10);
  TG& b = AddSquare(G("乙"), 20, 0, 10);
  TG& copy0 = AddSquare(G("鸟$0"), 40, 0, 10);
  TG& copy1 = AddSquare(G("鸟$1"), 40, 20, 10);
  xk_->CopyCounters.Add(G("鸟=2=0"));
  Run({"选择素材=名称:甲", "素材身份号=身份号:7,方式:", "选择素材=名称:乙",
       "素材存值=身份号:3,方式:", "选择素材=名称:鸟$1", "素材身份号=身份号:5,方式:",
       "选择素材=名称:甲", "素材身份号=身份号:,方式:获取",
       "运算-变量=变量:变量1,运算:等于,变量:素材身份号", "选择素材=名称:乙",
       "运算-变量=变量:变量2,运算:等于,变量:素材身份号"});
  EXPECT_EQ(a.G_Value, 7);
  EXPECT_EQ(b.G_Value, 3);
  EXPECT_EQ(copy0.G_Value, 5);
  EXPECT_EQ(copy1.G_Value, 5);
  EXPECT_EQ(graph.IdNumber, 7);
  EXPECT_EQ(Var1(), "7");
  EXPECT_EQ(U(graph.Variables[1]), "3");

  // Nothing selected: no value is stored, the register keeps its number.
  xk_->xk_select_clear({});
  graph.IdNumber = 9;
  testing_graph::FillProgram(program, {"素材身份号=身份号:1,方式:", "素材身份号=身份号:,方式:获取"});
  graph.RunGraphStatements(0, {});
  EXPECT_EQ(graph.IdNumber, 9);
  EXPECT_EQ(a.G_Value + b.G_Value + copy0.G_Value, 15);
}

// A background animation hands the time of its first timed statement to the
// main window's motion timers: the prelude runs, the statement is noted,
// the run leaves its loop without playing a frame.
class TimedMotionHost : public TRuntimeHost {
 public:
  void StartTimedMotion(int seconds) override { this->seconds.push_back(seconds); }
  std::vector<int> seconds;
};

TEST_F(GraphRunStatements, ABackgroundAnimationHandsOverAtItsFirstTimedStatement) {
  struct Case {
    const char* statement;
    int seconds;
  } cases[] = {{"运动=次数:", 5},        {"运动次数=次数:20", 20}, {"运动秒数=秒数:3", 3},
               {"定时运动=秒数:4", 4},    {"字幕=秒数:2,字幕:你好", 2}, {"停顿=秒数:1", 1}};
  TimedMotionHost host;
  xk_->SetHost(&host);
  for (const Case& c : cases) {
    host.seconds.clear();
    xk_->KeepBackground = true;
    xk_->PendingTrackMotion = false;
    xk_->Prepared = false;
    graph.PreviewStopIndex = -1;
    Run({"变量初值=变量:变量1,值:前", c.statement, "变量初值=变量:变量1,值:后"});
    EXPECT_EQ(Var1(), "前") << c.statement;
    EXPECT_EQ(graph.PreviewStopIndex, 1) << c.statement;
    ASSERT_EQ(host.seconds.size(), 1u) << c.statement;
    EXPECT_EQ(host.seconds[0], c.seconds) << c.statement;
    EXPECT_EQ(run_.FramesPlayed, 0) << c.statement;
    EXPECT_TRUE(xk_->Prepared) << c.statement;
  }
  // Without the background flag the same program plays its frames.
  xk_->KeepBackground = false;
  Run({"运动次数=次数:3", "变量初值=变量:变量1,值:后"});
  EXPECT_EQ(Var1(), "后");
  EXPECT_EQ(run_.FramesPlayed, 3);
  xk_->SetHost(nullptr);
}

}  // namespace
}  // namespace hlxk
