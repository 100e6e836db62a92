// The cover of a block program: its layout on the paper, the 封面 statement
// that shows it for its time and removes it, the design statements that
// show and clear it while editing, and the see-through base box.
#include <gtest/gtest.h>

#include "blocklang/graph_runtime_fixture.h"
#include "blocklang/graph_test_support.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_fixture.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_graph::G;
using testing_graph::U;

class GraphCover : public testing_graph::GraphOnPaperTest {
 protected:
  GraphCover() : GraphOnPaperTest(1) {}
  void Run(std::initializer_list<const char*> lines) {
    testing_graph::FillProgram(program_, lines);
    RunProgram();
  }
  TL& Layer() { return *page_.Current(); }
  TG* Live(const char* name) {
    for (int gi = 0; gi < Layer().GroupCount; ++gi) {
      TG* g = Layer().Group(gi);
      if (!g->Deleted && g->GName == G(name)) return g;
    }
    return nullptr;
  }
  int LiveCount() {
    int n = 0;
    for (int gi = 0; gi < Layer().GroupCount; ++gi) n += !Layer().Group(gi)->Deleted;
    return n;
  }
};

// Two lines on an 800 x 600 paper: base 450, margin 45, so the base box
// spans x 22 ... 778; the lines are centred one below the other in one
// size, red by default, over a box that lets the page show through.
TEST_F(GraphCover, TwoLinesOverASeeThroughBox) {
  graph_.LayoutCover(G("小兔子;去旅行"), {}, {});
  TG* box = Live("封面-透明底");
  TG* first = Live("封面-标签0");
  TG* second = Live("封面-标签1");
  ASSERT_NE(box, nullptr);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  const TRectD b = box->GetBounds();
  EXPECT_EQ(b.left, 22);
  EXPECT_EQ(b.right, 778);
  EXPECT_LT(b.top, first->GetBounds().top);
  EXPECT_GT(b.bottom, second->GetBounds().bottom);
  EXPECT_EQ(box->Unit(0)->light, 12);
  EXPECT_EQ(box->Unit(0)->PenWidth, 0);
  const TU& a = *first->Unit(0);
  const TU& c = *second->Unit(0);
  EXPECT_EQ(U(a.Text), "小兔子");
  EXPECT_EQ(a.FontSize, c.FontSize);
  EXPECT_GE(a.FontSize, 20);
  EXPECT_LE(a.FontSize, 120);
  EXPECT_EQ(a.BrushColor, 0x0000FF);  // 红色
  const TPoint p = first->CenterPoint(), q = second->CenterPoint();
  EXPECT_EQ(p.x, 400);
  EXPECT_EQ(q.x, 400);
  EXPECT_LT(p.y, q.y);
  EXPECT_EQ(LiveCount(), 3);
}

TEST_F(GraphCover, ModesAndBlankTitles) {
  struct Case {
    const char* title;
    const char* mode;
    int elements;
  } cases[] = {{"题目", "无底", 1}, {"题目", "有底", 2}, {"  ", "", 0}, {"一;;三", "无底", 2}};
  for (const Case& c : cases) {
    page_.ResetToEmptyLayer();
    graph_.LayoutCover(G(c.title), G("蓝色"), G(c.mode));
    EXPECT_EQ(LiveCount(), c.elements) << c.title << " " << c.mode;
  }
  // The label numbers count the empty line too.
  EXPECT_NE(Live("封面-标签2"), nullptr);
}

// 封面 with 0.5秒 plays five frames and deletes its box and labels at their
// end; the element selected before is selected again.
TEST_F(GraphCover, TheCoverStatementShowsItsTitleForItsTime) {
  Layer().AddMaterial({}, {}, fakes::SquareGroupText(G("球"), 10, 10, 20), 0, 0, false, false);
  xk_.xk_select(G("球"));
  Run({"封面=封面时长:0.5秒,封面题目:我的故事,文字颜色:,模式:"});
  EXPECT_EQ(run_.FramesPlayed, 5);
  EXPECT_EQ(Live("封面-透明底"), nullptr);
  EXPECT_EQ(Live("封面-标签0"), nullptr);
  ASSERT_NE(Live("球"), nullptr);
  EXPECT_EQ(U(xk_.SelectedName()), "球");

  const int before = run_.FramesPlayed;
  Run({"封面结束=封面时长:1秒"});
  EXPECT_EQ(run_.FramesPlayed - before, 10);
}

// While editing the cover is laid out without frames, and its end empties
// the layer but for the background elements.
TEST_F(GraphCover, DesignStatementsShowAndClearTheCoverWithoutFrames) {
  Layer().AddMaterial({}, {}, fakes::SquareGroupText(G("天空"), 0, 0, 20), 0, 0, false, false);
  Layer().Group(0)->bl_as_bk = true;
  const int stamp = run_.InsertStamp;
  Run({"设计封面=封面时长:1秒,封面题目:第一集,文字颜色:黄色,模式:无底"});
  EXPECT_NE(Live("封面-标签0"), nullptr);
  EXPECT_EQ(Live("封面-透明底"), nullptr);
  EXPECT_EQ(run_.FramesPlayed, 0);
  Run({"设计封面结束="});
  EXPECT_EQ(Live("封面-标签0"), nullptr);
  EXPECT_NE(Live("天空"), nullptr);
  EXPECT_EQ(run_.InsertStamp, stamp + 2);
}

// 透明 makes the selected element's family see-through, and nothing else.
TEST_F(GraphCover, TransparencyReachesTheSelectedFamilyOnly) {
  for (const char* name : {"云$0", "云$1", "山"})
    Layer().AddMaterial({}, {}, fakes::SquareGroupText(G(name), 0, 0, 20), 0, 0, false, false);
  xk_.xk_select(G("云$0"));
  Run({"透明=透明度:5"});
  EXPECT_EQ(Live("云$0")->Unit(0)->light, 15);
  EXPECT_EQ(Live("云$1")->Unit(0)->light, 15);
  EXPECT_EQ(Live("山")->Unit(0)->light, 0);
  Run({"透明=透明度:-3"});
  EXPECT_EQ(Live("云$1")->Unit(0)->light, -3);
}

}  // namespace
}  // namespace hlxk
