// Block statements that drive the runtime page: materials and the name
// registry, selection words and the page's condition words, motion and
// person statements, drawing, and the events, module runs and timer ticks
// the main window hands in.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "blocklang/block_program_events.h"
#include "blocklang/graph_test_support.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "runtime/runtime_fixture.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_graph::G;
using testing_graph::U;

// Fixture for the tests below. Two resource files go into a temporary folder that
// UserResourceFolder points to, and graph runs the lines of program on the runtime page. Each Run
// replaces the program and resets the registers, but the page, the selection and the runtime's
// settings carry over to the next Run of the same test.
class GraphStatements : public fakes::RuntimeFixture {
 protected:
  GraphStatements() {
    folder_ = platform::QStringToGbk(dir_.path());
    UserResourceFolder = folder_;
    // rock: one square; star: three frames, a family of copies.
    Write("rock.sc", fakes::SquareGroupText({}, 0, 0, 10));
    // Three groups one after the other in a file load as three frames, named with the suffixes $0,
    // $1 and $2; the single group in rock.sc keeps its plain name.
    Write("star.sc", fakes::SquareGroupText({}, 0, 0, 10) + fakes::SquareGroupText({}, 0, 0, 14) +
                         fakes::SquareGroupText({}, 0, 0, 18));
    graph.Program = &program;
    graph.Runtime = xk_.get();
  }
  // The assertion sits in a void helper because a constructor can't hold one. A failed write
  // returns from here alone, and googletest then skips the test body.
  void Write(const char* name, const AnsiString& text) {
    ASSERT_TRUE(platform::WriteWholeFile(folder_ + "/" + name, text).ok);
  }
  // Swaps the program lines without running them, for tests that pass event arguments or start at
  // a module instead of the first line.
  void Load(std::initializer_list<const char*> lines) { testing_graph::FillProgram(program, lines); }
  void Run(std::initializer_list<const char*> lines) {
    Load(lines);
    graph.ResetRegisters();
    graph.RunGraphStatements(0, {});
  }
  // Counts the elements still alive under a base name. Deleted groups stay in the layer with their
  // flag set, so they are skipped. The name is cut at '$', which makes each copy of a family
  // count: star$0 and star$1 both match star, while rock_1 doesn't match rock. GBK never uses '$'
  // as a second byte, so the cut can't split a character.
  int Live(std::string_view base) {
    int n = 0;
    for (int gi = 0; gi < Layer().GroupCount; ++gi) {
      const TG& g = *Layer().Group(gi);
      if (!g.Deleted && g.GName.substr(0, g.GName.find('$')) == base) ++n;
    }
    return n;
  }
  std::string Registry() const { return U(graph.NameRegistry.Text()); }

  QTemporaryDir dir_;
  AnsiString folder_;
  TStringList program;
  // Holds plain pointers to program and to the runtime; declared after program, it is destroyed
  // first.
  TPro_Graph graph;
};

// --- Materials and the registry -----------------------------------------------------

TEST_F(GraphStatements, LoadingRegistersInstancesAndFamilies) {
  Run({"调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:否",
       "调出素材=名称:star,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:否"});
  // A single element is registered under its own name, a family under one line whose value ends in
  // $all, whatever the number of copies.
  EXPECT_EQ(Registry(), "rock=rock\r\nstar=star$all\r\n");
  // A family plays its copies in turn.
  TG* copy0 = Named("star$0");
  ASSERT_NE(copy0, nullptr);
  EXPECT_EQ(U(copy0->mode_style), "动图动作");
  // Without coordinates at the paper's centre.
  EXPECT_EQ(Named("rock")->CenterPoint().x, kW / 2);
}

TEST_F(GraphStatements, ReplacingByTheSameNameLeavesOneElement) {
  Run({"调出素材=名称:rock,大小:,坐标X:10,坐标Y:10,|存活:,前后位置:,进入模式:,同名替换:是",
       "调出素材=名称:rock,大小:,坐标X:30,坐标Y:20,|存活:,前后位置:,进入模式:,同名替换:是"});
  EXPECT_EQ(Live(G("rock")), 1);
  // The x of 30 belongs to the second load, so the earlier element is the one that went.
  EXPECT_EQ(Named("rock")->CenterPoint().x, 30);
}

TEST_F(GraphStatements, SizeGivenAsWidthAndHeightMakesAPlaceholderRectangle) {
  Run({"调出素材=名称:rock,大小:40-20,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:"});
  TG* g = Named("rock");
  ASSERT_NE(g, nullptr);
  // rock.sc holds a 10 px square, so 40 by 20 can come from the size item alone.
  const TRectD b = g->GetBounds();
  EXPECT_EQ(b.right - b.left, 40);
  EXPECT_EQ(b.bottom - b.top, 20);
}

TEST_F(GraphStatements, ANewNameInTheReplaceItemRenamesTheElement) {
  Run({"调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:石头"});
  EXPECT_NE(Named(G("石头")), nullptr);
  // The line of the old name, whose key was its value, takes the new name.
  EXPECT_EQ(Registry(), "石头=石头\r\n");
}

TEST_F(GraphStatements, DeletingEveryMaterialEmptiesRegistryAndCounters) {
  // star rather than rock, so that a family of copies stands behind the check on CopyCounters.
  Run({"调出素材=名称:star,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:",
       "删除=名称:--所有素材--"});
  EXPECT_TRUE(graph.NameRegistry.Empty());
  EXPECT_TRUE(xk_->CopyCounters.Empty());
}

TEST_F(GraphStatements, ClearingTheCanvasKeepsLongLivedElementsUnlessTheBackgroundGoes) {
  for (const char* word : {"不含背景", "含背景"}) {
    SCOPED_TRACE(word);
    Run({"调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:"});
    // Put on the page directly and not by a statement, so sun has no registry line; the registry
    // is expected empty in both passes even though sun outlives the first.
    AddSquare("sun", 5, 5, 10).long_live = true;
    // The temporary string lives until Run returns, so the pointer in the list stays valid for the
    // whole call.
    Run({(std::string("画布清空=方式:") + word).c_str()});
    EXPECT_EQ(Live("rock"), 0);
    EXPECT_EQ(Live("sun"), std::string(word) == "不含背景" ? 1 : 0);
    EXPECT_EQ(Registry(), "");
  }
}

TEST_F(GraphStatements, ClearingTheDesignCanvasAlsoEmptiesTheNarrationButKeepsThePointer) {
  // The plain clear switches the pointer overlay off and leaves the narration.
  struct Case {
    const char* line;
    bool pointerShown, narrationLeft;
  } cases[] = {{"画布清空=方式:不含背景", false, true}, {"设计画布清空=方式:不含背景", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Run({"调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:"});
    // Both states are set again in each pass, since each of the two statements clears one of them.
    xk_->NarrationLines.SetText("从前有座山\r\n山上有座庙"_gbk);
    xk_->RunContext().DrawingHandShown = true;
    Run({c.line});
    EXPECT_EQ(Live("rock"), 0);
    EXPECT_EQ(Registry(), "");
    EXPECT_EQ(xk_->RunContext().DrawingHandShown, c.pointerShown);
    EXPECT_EQ(!xk_->NarrationLines.Empty(), c.narrationLeft);
  }
}

TEST_F(GraphStatements, DeletingByNamePrunesTheRegistry) {
  Run({"调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:",
       "调出素材=名称:star,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:",
       "删除=名称:rock"});
  EXPECT_EQ(Live("rock"), 0);
  EXPECT_EQ(Registry(), "star=star$all\r\n");
}

TEST_F(GraphStatements, ShowAndHideWithAnUnregisteredNameActsOnTheSelection) {
  AddSquare("a", 0, 0, 10);
  AddSquare("b", 20, 0, 10);
  xk_->xk_select("b");
  // No registry line is called nothing, so the statement falls back to the selected b; a stays
  // visible, which rules out that it acts on the whole page.
  Run({"显示与隐藏=名称:nothing,方式:隐藏"});
  EXPECT_FALSE(Named("a")->G_Hide);
  EXPECT_TRUE(Named("b")->G_Hide);
}

// --- Selection words and conditions --------------------------------------------------

TEST_F(GraphStatements, SelectionWordsPickInPageOrder) {
  AddSquare("a", 0, 0, 10);
  AddSquare("b", 20, 0, 10);
  AddSquare("c", 40, 0, 10);
  struct Case {
    const char* start;
    const char* line;
    const char* selected;
  } cases[] = {
      {"b", "选择素材=名称:上一个素材,位置调整:最前面", "a"},
      {"b", "选择素材=名称:下一个素材,位置调整:", "c"},
      {"b", "选择素材=名称:第一个素材,位置调整:", "a"},
      {"a", "选择素材=名称:最后一个素材,位置调整:", "c"},
      {"a", "选择素材=名称:c,位置调整:", "c"},
  };
  for (const Case& c : cases) {
    // No case starts on the element it expects, so a statement that left the selection alone would
    // fail.
    xk_->xk_select(c.start);
    Run({c.line});
    EXPECT_EQ(U(xk_->SelectedName()), c.selected) << c.line;
  }
}

TEST_F(GraphStatements, PageConditionWords) {
  AddSquare("ball", 10, 10, 20);
  AddSquare("wall", 70, 10, 20);  // its right edge beyond the 80 px paper... still on it
  // The target differs from the ball's centre (20, 20), so 坐标X, which reads the target, can't be
  // confused with 素材坐标X, which reads the element.
  xk_->TargetX = 33;
  xk_->TargetY = 44;
  struct Case {
    const char* select;
    const char* condition;
    // The event's point as "x,y": with "5,7" the operand 鼠标坐标Y reads 7.
    const char* event;
    bool expected;
  } cases[] = {
      {"ball", "素材名称,等于,ball", "", true},
      {"ball", "素材名称,相似,al", "", true},
      {"ball", "素材坐标X,等于,20", "", true},
      {"ball", "坐标X,等于,33", "", true},
      {"ball", "鼠标坐标Y,等于,7", "5,7", true},
      {"ball", "素材数量,等于,2", "", true},
      {"ball", "活动素材,等于,1", "", true},
      {"", "活动素材,等于,0", "", true},
      {"ball", "素材出界,等于,0", "", true},
      {"ball", "素材方向-X正向,等于,1", "", true},
      {"", "鼠标点中素材,等于,1", "80,20", true},
      {"", "鼠标点中素材,等于,0", "50,50", true},
      {"", "鼠标点中素材-显示,等于,1", "80,20", true},
      {"ball", "坐标接触,等于,0", "", true},
      {"ball", "素材大小,等于,20", "", true},
      {"ball", "其他素材出界,等于,0", "", true},
  };
  for (const Case& c : cases) {
    // The selection is set anew for each case because a hit on the wall changes it; an empty name
    // stands for no selection, which 活动素材 reads as 0.
    if (*c.select) xk_->xk_select(c.select);
    else page_->DeselectAll();
    EXPECT_EQ(graph.EvalGraphCondition(G(c.condition), c.event), c.expected) << c.condition;
  }
  // A hit selects the element under the point; a miss leaves the selection.
  xk_->xk_select("ball");
  // The miss has to come first, while ball is still selected. (50, 50) lies below both squares,
  // which end at y 30; (80, 20) is the centre of the wall, which spans 70 to 90.
  graph.EvalGraphCondition(G("鼠标点中素材,等于,1"), "50,50");
  EXPECT_EQ(U(xk_->SelectedName()), "ball");
  graph.EvalGraphCondition(G("鼠标点中素材,等于,1"), "80,20");
  EXPECT_EQ(U(xk_->SelectedName()), "wall");
}

TEST_F(GraphStatements, AnElementMovedOffThePaperIsOffPaperOnThatSide) {
  // Spans 100 to 110, wholly right of the 80 px paper. The wall of the test above, at 70 to 90,
  // overlaps the edge and still counts as on the paper.
  AddSquare("ball", 100, 10, 10);
  xk_->xk_select("ball");
  EXPECT_TRUE(graph.EvalGraphCondition(G("素材出界-右,等于,1"), {}));
  EXPECT_TRUE(graph.EvalGraphCondition(G("素材出界-左,等于,0"), {}));
  EXPECT_TRUE(graph.EvalGraphCondition(G("素材出界,等于,1"), {}));
}

// --- Motion and drawing -------------------------------------------------------------------

TEST_F(GraphStatements, BlockOffsetShiftsCentredPlacementsUntilReset) {
  // 命名素材 renames the first rock, so the second load doesn't share its name and both can be looked
  // up after the run. The offset (10, 5) moves the first from the paper's centre; after 偏移恢复 the
  // second lands on the centre itself.
  Run({"模块偏移=X:10,Y:5,Scale:1",
       "调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:",
       "命名素材=名称:first", "偏移恢复",
       "调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:"});
  EXPECT_EQ(Named("first")->CenterPoint().x, kW / 2 + 10);
  EXPECT_EQ(Named("first")->CenterPoint().y, kH / 2 + 5);
  EXPECT_EQ(Named("rock")->CenterPoint().x, kW / 2);
}

TEST_F(GraphStatements, RandomMovesStayInTheirRange) {
  fakes::ScopedRandom useRandom(random_);
  TG& ball = AddSquare("ball", 30, 20, 10);
  xk_->xk_select("ball");
  const TPoint start = ball.CenterPoint();
  // 0 and 49 are the two ends of a draw below 50. The move is half the range minus the draw, 25 -
  // 0 = 25 and 25 - 49 = -24, so the range reaches one pixel further on the positive side.
  for (int draw : {0, 49}) {
    random_.ints = {draw, draw};
    // Back to the start, so that each move is measured by itself and not on top of the last.
    ball.MoveBy(start.x - ball.CenterPoint().x, start.y - ball.CenterPoint().y);
    Run({"随机移动=X位移范围:50,Y位移范围:50"});
    const int dx = ball.CenterPoint().x - start.x;
    EXPECT_EQ(dx, 25 - draw);
    EXPECT_GE(dx, -24);
    EXPECT_LE(dx, 25);
  }
}

TEST_F(GraphStatements, PlaceStatementsGoToTheTargetTheMouseOrAnEdge) {
  fakes::ScopedRandom useRandom(random_);
  TG& ball = AddSquare("ball", 10, 10, 10);
  xk_->xk_select("ball");
  xk_->TargetX = 40;
  xk_->TargetY = 30;
  Run({"目标位置=X偏移:5,Y偏移:-4"});
  EXPECT_EQ(ball.CenterPoint(), (TPoint{45, 26})) << "the target plus the offsets";
  // The event's point, or the paper's edge beside it by the place word.
  Load({"鼠标位置=位置:中"});
  // Called directly because Run passes no event arguments, and this statement takes its point from
  // them.
  graph.RunGraphStatements(0, "20,15");
  EXPECT_EQ(ball.CenterPoint(), (TPoint{20, 15}));
  Load({"鼠标位置=位置:上"});
  graph.RunGraphStatements(0, "20,15");
  EXPECT_EQ(ball.CenterPoint(), (TPoint{20, 0})) << "on the top edge";
  // 右: the right edge at a random height (H - rnd(H)).
  random_.ints = {10};
  Run({"随机位置=初值:右"});
  EXPECT_EQ(ball.CenterPoint(), (TPoint{kW, kH - 10}));
  // The whole layer: the paper's centre goes to the target.
  TG& rock = AddSquare("rock", 0, 0, 10);
  // The layer moves by the target minus the paper's centre, so rock shifts by that vector and
  // doesn't land on the target itself.
  const TPoint before = rock.CenterPoint();
  Run({"图层移到目标=次数:1,速度:快速"});
  EXPECT_EQ(rock.CenterPoint(), (TPoint{before.x + 40 - kW / 2, before.y + 30 - kH / 2}));
}

TEST_F(GraphStatements, TrackLineMotionGoesToTheElementSelectedBeforeTheLoad) {
  AddSquare("ball", 0, 0, 10);
  xk_->xk_select("ball");
  // 轨迹线 leaves its track pending until a later statement hands it to the selected element. The
  // load must do this before it places rock, or the track would go to rock instead of ball.
  Run({"轨迹线=10,10;30,30;", "调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:,前后位置:,进入模式:,同名替换:"});
  EXPECT_EQ(U(Named("ball")->mode_style), "沿轨迹线");
  EXPECT_EQ(U(Named("rock")->mode_style), "");
}

TEST_F(GraphStatements, DrawnLineKeepsItsColourAfterThePoints) {
  Run({"画线=X1:0,Y1:0,X2:50,Y2:40,颜色:红色"});
  TG* line = Named(G("画线"));
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->UnitCount, 1);
  const TU& u = *line->Unit(0);
  EXPECT_EQ(u.Shape, 81);
  // Colours keep red in the lowest byte, so 0x0000FF is red and not blue.
  EXPECT_EQ(u.PenColor, 0x0000FF);
  // Five values make two points and a colour; a third point here would mean the colour was read as
  // a coordinate.
  ASSERT_EQ(u.Po.size(), 2u);
  EXPECT_EQ(u.Po[1].x, 50);
  EXPECT_EQ(u.Po[1].y, 40);
  // Pairs alone are drawn in the pen colour; a count that is neither pairs
  // nor pairs and a colour is refused.
  xk_->PenColor = 0x00FF00;
  EXPECT_TRUE(xk_->Call("xk_draw_line", "0,0,10,10,20,20").Ok());
  // Three numbers are one pair and one left over: too few for a line, even if the last were taken
  // as a colour.
  EXPECT_EQ(U(xk_->Call("xk_draw_line", "0,0,10").ErrorText), "函数xk_draw_line参数不对,要求大于3且数量为偶数");
}

// The entry mode, the statement's marks, and the copy, shadow,
// transparency and facing statements on what was placed.
TEST_F(GraphStatements, PlacedMaterialsEnterCopyCastShadowsAndTurn) {
  Run({"调出素材=名称:rock,大小:,坐标X:,坐标Y:,|存活:长期,前后位置:,进入模式:来回移动,同名替换:"});
  TG* rock = Named("rock");
  ASSERT_NE(rock, nullptr);
  EXPECT_EQ(U(rock->mode_style), "来回移动");
  EXPECT_EQ(rock->RunMarker, "-1");
  EXPECT_TRUE(rock->long_live);
  // The element keeps the text of the statement that placed it.
  EXPECT_NE(U(rock->SourceArgs).find("名称:rock"), std::string::npos);

  // Each statement works on what the one before left selected: the copy becomes rock_1, its shadow
  // rock_1_s, and the transparency and the turns then go to the shadow. With 透明 before 阴影 the copy
  // would be changed instead.
  Run({"复制一个=坐标X:20,坐标Y:20", "阴影=角度:30", "透明=透明度:5", "翻转=方向:水平反向",
       "翻转=方向:水平反向"});
  TG* copy = Named("rock_1");
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->CenterPoint().x, 20);
  EXPECT_EQ(copy->RunMarker, "-1");
  TG* shadow = Named("rock_1_s");
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->G_select, 1);
  EXPECT_EQ(shadow->Unit(0)->light, 15);
  EXPECT_EQ(copy->Unit(0)->light, 0);
  EXPECT_TRUE(shadow->MirroredH);  // turned once, then already facing so
  // The shadow is still selected from the previous run. The facing words set a state rather than
  // toggle it, and 垂直 leaves the horizontal facing as it was.
  Run({"翻转=方向:水平正向", "翻转=方向:垂直"});
  EXPECT_FALSE(shadow->MirroredH);
  EXPECT_TRUE(shadow->MirroredV);
}

// --- Events, modules and timers -----------------------------------------------------------

class GraphEvents : public GraphStatements {
 protected:
  // Runs the main pass, which registers the event blocks without running their bodies. A failed
  // assertion leaves this helper but not the calling test.
  void Start(std::initializer_list<const char*> lines) {
    Run(lines);
    ASSERT_TRUE(run_.BlockEventsActive);
  }
};

TEST_F(GraphEvents, AClickHandlerCountsAndOnlyTheFirstClickBlockRuns) {
  Start({"变量初值=变量:变量1,值:0",
         "鼠标单击",
         "运算-数字=变量:变量1,运算:加,数字:1",
         "endblock",
         "鼠标单击",
         "运算-数字=变量:变量1,运算:加,数字:100",
         "endblock"});
  auto events = MakeGraphProgramEvents(graph);
  for (int i = 0; i < 3; ++i) events->FireMouseUp(10 + i, 20);
  // One per click; had the second block run too, the sum would be 303.
  EXPECT_EQ(U(graph.Variables[0]), "3");
  // The last click was at 10 + 2, and its point stays behind as the target.
  EXPECT_EQ(xk_->TargetX, 12);
  EXPECT_TRUE(graph.CallStack.Empty());
}

TEST_F(GraphEvents, KeyBlocksRunEveryMatchInProgramOrder) {
  Start({"按键=键:回车", "运算-数字=变量:变量1,运算:加,数字:1", "endblock",
         "按键=键:任意", "运算-数字=变量:变量1,运算:乘,数字:10", "endblock"});
  // The start value makes the order visible: (0 + 1) * 10 is 10, while the reverse order would
  // give 0 * 10 + 1 = 1.
  graph.Variables[0] = "0";
  graph.FireKey(13);  // 回车 first, then 任意: (0 + 1) * 10
  EXPECT_EQ(U(graph.Variables[0]), "10");
  graph.FireKey(65);  // only 任意
  EXPECT_EQ(U(graph.Variables[0]), "100");
}

TEST_F(GraphEvents, AModuleCalledInAClickReturnsThenTheEventEnds) {
  Start({"模块=模块名:跳舞", "变量初值=变量:变量1,值:danced", "endblock",
         "鼠标单击", "调用模块=模块名:跳舞", "变量初值=变量:变量2,值:after", "endblock",
         "变量初值=变量:变量3,值:main"});
  // The main pass has already stored main here. Cleared, it would be filled again if the click ran
  // on past its endblock.
  graph.Variables[2].clear();
  graph.FireClick(1, 1);
  EXPECT_EQ(U(graph.Variables[0]), "danced");
  EXPECT_EQ(U(graph.Variables[1]), "after");
  EXPECT_EQ(U(graph.Variables[2]), "");  // the main flow after the block is not run
}

TEST_F(GraphEvents, EventHeadsMetOutsideTheMainPassDoNotRegister) {
  // The first endblock closes the click block and the second the module. CallModule enters the
  // module without a main pass, so the head is met inside a module run.
  Load({"模块=模块名:m", "鼠标单击", "endblock", "endblock"});
  graph.ResetRegisters();
  graph.CallModule("m");
  EXPECT_FALSE(run_.BlockEventsActive);
  EXPECT_FALSE(graph.KeepRunning);
}

TEST_F(GraphEvents, ATimerBlockThatStopsItselfEndsTheTicking) {
  Run({"定时器=毫秒:300", "运算-数字=变量:变量1,运算:加,数字:1", "条件=变量:定时次数,关系:等于,值:2",
         "定时器停止", "endif", "endblock"});
  EXPECT_TRUE(graph.ScriptTimerOn);
  EXPECT_EQ(graph.ScriptTimerInterval, 300);
  int ticks = 0;
  // The bound of 10 ends the loop if the timer block fails to stop itself.
  while (graph.ScriptTimerOn && ticks < 10) {
    graph.TimerTick();
    ++ticks;
  }
  // 定时次数 is 0 on the first tick, so it equals 2 on the third, which still adds its 1 before it
  // stops the timer.
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(U(graph.Variables[0]), "3");
}

TEST_F(GraphEvents, RecursiveModuleRunsStopAtTheirDepthWithOneMessage) {
  // A module that starts itself as a run of its own (as a touch does) nests
  // executor calls; the nesting has a bound and a message.
  graph.AddStatementFamily([](TPro_Graph& g, TGraphCall&, const TGraphLine& line,
                              const std::vector<AnsiString>&) {
    // Returning false passes a statement on to the other families; true marks it as handled.
    if (line.keyword != G("再来")) return false;
    g.CallModule(G("自己"));
    return true;
  });
  Load({"模块=模块名:自己", "运算-数字=变量:变量1,运算:加,数字:1", "再来", "endblock"});
  graph.ResetRegisters();
  graph.CallModule(G("自己"));
  // Each nested run adds 1 before it starts the next, so the variable counts the runs that were
  // let in. The refused call sets the stop request, and the outer runs unwind without a message of
  // their own.
  EXPECT_EQ(U(graph.Variables[0]), IntToText(kMaxGraphCallDepth));
  EXPECT_EQ(ui_.messages.size(), 1u);
  EXPECT_TRUE(run_.StopRequested);
  EXPECT_TRUE(graph.CallStack.Empty());
}

TEST_F(GraphEvents, KeyWaitEndsOnAKeyOrAPressWhenAsked) {
  struct Case {
    const char* mode;
    int event;
    int key;
    const char* result;
  } cases[] = {
      {"含", kInputLeftPress, 0, ""},
      {"不含", kInputKey, 65, "65"},
      {"不含", kInputKey, 13, "13"},
  };
  for (const Case& c : cases) {
    int pumps = 0;
    ui_.onPump = [&] {
      clock_.Advance(1);
      ++pumps;
      if (pumps == 1) {  // Shift alone never ends the wait
        run_.InputEvent = kInputKey;
        run_.InputKey = 16;
      } else if (pumps == 2) {
        run_.InputEvent = c.event;
        run_.InputKey = c.key;
      }
    };
    // A key ends the wait with its number as text, a mouse press with an empty text.
    EXPECT_EQ(U(graph.WaitForKey(G(c.mode))), c.result) << c.mode;
    // One pump for the ignored Shift and one for the case's own event: the wait ended neither
    // early nor late.
    EXPECT_EQ(pumps, 2) << c.mode;
    EXPECT_FALSE(run_.WaitingForInput);
  }
}

// The editor's 程序暂停: the next statement waits for a key, once; a stop
// during the wait runs nothing more.
TEST_F(GraphEvents, APauseRequestWaitsForAKeyBeforeTheNextStatementOnce) {
  int pumps = 0;
  ui_.onPump = [&] {
    clock_.Advance(1);
    // The key comes on the third pump and just once, so a second wait would push the count past 3.
    if (++pumps == 3) {
      run_.InputEvent = kInputKey;
      run_.InputKey = 65;
    }
  };
  run_.PauseRequested = true;
  Run({"变量初值=变量:变量1,值:1", "变量初值=变量:变量2,值:2"});
  EXPECT_EQ(pumps, 3) << "one wait only";
  EXPECT_FALSE(run_.PauseRequested);
  EXPECT_EQ(U(graph.Variables[0]), "1");
  EXPECT_EQ(U(graph.Variables[1]), "2");

  ui_.onPump = [this] { run_.StopRequested = true; };
  run_.PauseRequested = true;
  Run({"变量初值=变量:变量1,值:3"});
  // The first run left 1 here. The register reset emptied it, and the stop on the first pump kept
  // the statement from storing 3.
  EXPECT_EQ(U(graph.Variables[0]), "") << "stopped while it waited";
  // The request is used up even when a stop, not a key, ends the wait.
  EXPECT_FALSE(run_.PauseRequested);
}

}  // namespace
}  // namespace hlxk
