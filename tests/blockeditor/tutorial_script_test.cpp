// Tutorials and lesson scripts written from a block program: the step lines
// for statements at top level and inside blocks, parameter steps against
// the catalogue's defaults, colours, run prompts, and the lesson's table.
#include <gtest/gtest.h>

#include "blockeditor/statement_catalogue.h"
#include "blockeditor/tutorial_script.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// The tests fill a program, generate steps from it and compare them as exact text. The catalogue
// rows are loaded once per test, because the generator judges a parameter as changed by its
// default there.
class TutorialScriptTest : public ::testing::Test {
 protected:
  TutorialScriptTest() { AddStatementCatalogueRows(catalogue); }

  // Editor lines: statement, byte 03, an id, TAB and attributes.
  void SetProgram(std::initializer_list<const char*> statements) {
    // Clearing first lets one test run several programs in turn; otherwise the statements of
    // earlier cases would pile up. Ids start again from 1.
    program.Clear();
    int id = 0;
    for (const char* s : statements)
      program.Add(platform::Utf8ToGbk(s) + "\x03" + std::to_string(++id) + "\tcolor=1,2,3");
  }
  // The list starts with a stray line, so the exact counts and texts below also prove that the
  // generator clears its output. Note the order: last comes before first. Leaving both at -1 asks
  // for the whole tutorial with opening and closing, while 0, 0 gives only the steps of the first
  // statement.
  TStringList Tutorial(int last = -1, int first = -1, std::string_view title = {}) {
    TStringList out;
    out.Add("left over");
    GenerateTutorial(Source(), out, title, last, first);
    return out;
  }
  // The program text is a fixed string that does not follow the program list. That is why the
  // demonstration step shows a 背景 line even for an empty program.
  TTutorialSource Source() const { return {program, catalogue, programTitle, fileName, "背景=背景:\r\n"_gbk}; }

  TStringList catalogue, program;
  AnsiString programTitle, fileName;
};

AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

TEST_F(TutorialScriptTest, AnEmptyProgramHasTheOpeningAndClosingOnly) {
  fileName = "d:\\课\\第1课-小猫走路.g"_gbk;
  const TStringList steps = Tutorial();
  ASSERT_EQ(steps.Count(), 11);
  // The name comes after the file name's first "-"; the demonstration
  // carries the program text with its breaks escaped.
  EXPECT_EQ(steps[0], G("voice=同学好，今天，我们编“一个”程序：小猫走路"));
  EXPECT_EQ(steps[1], G("voice=看一下演示\tarrow=直接运行程序\ttxt=背景=背景:\x05\x06"));
  EXPECT_EQ(steps[4], G("voice=点菜单\"少儿编程\"，打开图形编程窗口\tarrow=菜单-编程_2"));
  EXPECT_EQ(steps[5], "voice=[noop]\ttxt=[g_open_chk]");
  EXPECT_EQ(steps[7], G("voice=程序编完\"了\""));
  EXPECT_EQ(steps[8], G("voice=最后，点运行图标，看一下运行结果\tarrow=窗口-图形编程-图标-运行\tChain=1"));
  EXPECT_EQ(steps[9], "voice=[noop]\ttxt=[start_run]");
  EXPECT_EQ(steps[10], G("voice=好，今天的课就讲到这里，同学再见"));
}

TEST_F(TutorialScriptTest, TheProgramIsNamedByTitleThenFileThenTheGivenTitle) {
  struct Case {
    const char* title;
    const char* file;
    const char* expected;
  };
  // A title beats the file name, and the given title is used only when both are empty. A file name
  // without "-" counts whole, and so does one with nothing after its "-": "小猫-.g" gives "小猫-", not
  // an empty name.
  const Case cases[] = {
      {"题目", "d:\\a-b.g", "题目"},
      {"", "d:\\小猫.g", "小猫"},
      {"", "d:\\小猫-.g", "小猫-"},
      {"", "", "给的"},
  };
  for (const Case& c : cases) {
    programTitle = G(c.title);
    fileName = G(c.file);
    EXPECT_EQ(Tutorial(-1, -1, G("给的"))[0], G("voice=同学好，今天，我们编“一个”程序：") + G(c.expected)) << c.file;
  }
}

TEST_F(TutorialScriptTest, APositionAtItsDefaultsGetsNoParameterStepButARunPrompt) {
  // 400 and 300 are the catalogue's defaults for 位置, so after the remark and the add step come the
  // two lines of the run prompt and no g_para.
  SetProgram({"位置=坐标X:400,坐标Y:300"});
  const TStringList steps = Tutorial(0, 0);
  const TStringList expected(G("voice=调整一下位置\r\n"
                               "voice=加一模块,\"位置\"\ttxt=[g_add=位置]\r\n"
                               "voice=点运行图标，看看效果\tarrow=窗口-图形编程-图标-运行\tChain=1\r\n"
                               "voice=[noop]\ttxt=[start_run]\r\n"));
  EXPECT_EQ(steps.Text(), expected.Text());
}

TEST_F(TutorialScriptTest, ChangedValuesGetParameterStepsSpokenAsTheTutorSaysThem) {
  struct Case {
    const char* statement;
    const char* step;
  };
  // Each case changes one of the two parameters, and only that one gets a step, numbered from
  // zero. The spoken form and the written value differ: -5 is spoken as 负5 but written as -5, and
  // an empty value is spoken as 空 but written as nothing after the comma.
  const Case cases[] = {
      {"位置=坐标X:100,坐标Y:300", "voice=参数\"坐标X\"设置为\"100\"\tarrow=窗口-图形编程-标签-坐标X\ttxt=[g_para=0,100]"},
      {"位置=坐标X:400,坐标Y:-5", "voice=参数\"坐标Y\"设置为\"负5\"\tarrow=窗口-图形编程-标签-坐标Y\ttxt=[g_para=1,-5]"},
      {"位置=坐标X:,坐标Y:300", "voice=参数\"坐标X\"设置为\"空\"\tarrow=窗口-图形编程-标签-坐标X\ttxt=[g_para=0,]"},
  };
  for (const Case& c : cases) {
    SetProgram({c.statement});
    const TStringList steps = Tutorial(0, 0);
    // Remark, add, parameter and the two lines of the run prompt make five, which puts the
    // parameter step at index 2.
    ASSERT_EQ(steps.Count(), 5) << c.statement;
    EXPECT_EQ(steps[2], G(c.step));
  }
}

TEST_F(TutorialScriptTest, AChangedColourComponentGivesOneColourChoiceStep) {
  // The three components travel together in a single g_paras step, although they are separate
  // parameters of the statement. A count of two also shows that a colour gets neither a remark nor
  // a run prompt.
  SetProgram({"颜色=红色分量:20,绿色分量:10,蓝色分量:10"});
  const TStringList steps = Tutorial(0, 0);
  ASSERT_EQ(steps.Count(), 2);
  EXPECT_EQ(steps[0], G("voice=加一模块,\"颜色\"\ttxt=[g_add=颜色]"));
  EXPECT_EQ(steps[1], G("voice=点\"选择颜色\"按钮，选择颜色\tarrow=窗口-图形编程-标签-蓝色分量:100,5\ttxt=[g_paras=20,10,10]"));
}

TEST_F(TutorialScriptTest, StatementsInsideBlocksAreAddedIntoThem) {
  // The program covers a loop body, both branches of a condition and a statement after everything
  // is closed, so each way of adding occurs in one run.
  SetProgram({"循环=次数:10", "位置=坐标X:400,坐标Y:300", "翻转=方向:水平", "endloop",
              "条件=条件:", "大小=大小:150", "否则=", "大小=大小:150", "endif", "翻转=方向:水平"});
  // Giving the range explicitly leaves out the opening and closing speeches, so counting from the
  // end reaches the last statement's own steps.
  const TStringList steps = Tutorial(program.Count() - 1, 0);
  TStringList adds;
  for (const AnsiString& s : steps)
    if (s.find("[g_") != AnsiString::npos && s.find("[g_para") == AnsiString::npos) adds.Add(s);
  // Only the first statement in a body is announced with 循环体内 or 条件体内. Before 否则 the step is
  // g_badd_if and after it g_badd. 否则, endloop and endif each give a g_add with an empty name, and
  // the top-level 翻转 is back to a plain g_add.
  const TStringList expected(G("voice=加一模块,\"循环\"\ttxt=[g_add=循环]\r\n"
                               "voice=循环体内，加一模块,\"位置\"\ttxt=[g_badd=位置]\r\n"
                               "voice=加一模块,\"翻转\"\ttxt=[g_badd=翻转]\tChain=1\r\n"
                               "voice=[noop]\ttxt=[g_add=]\r\n"
                               "voice=加一模块,\"条件\"\ttxt=[g_add=条件]\r\n"
                               "voice=条件体内，加一模块,\"大小\"\ttxt=[g_badd_if=大小]\tChain=1\r\n"
                               "voice=[noop]\ttxt=[g_add=]\r\n"
                               "voice=加一模块,\"大小\"\ttxt=[g_badd=大小]\tChain=1\r\n"
                               "voice=[noop]\ttxt=[g_add=]\r\n"
                               "voice=加一模块,\"翻转\"\ttxt=[g_add=翻转]\r\n"));
  EXPECT_EQ(adds.Text(), expected.Text());
  // Inside blocks no size or position remark and no run prompt; a closer
  // chains the step before it.
  EXPECT_EQ(steps.Text().find(G("调整一下位置")), AnsiString::npos);
  // The final 翻转 gives four steps: remark, add and the two lines of the run prompt. The empty add
  // for endif is therefore at n - 5, and the step it chains, the second 大小, at n - 6.
  const int n = steps.Count();
  EXPECT_NE(steps[n - 6].find("\tChain=1"), AnsiString::npos);
  EXPECT_EQ(steps[n - 5], "voice=[noop]\ttxt=[g_add=]");
  // The last 翻转 stands at top level again: its remark and its run prompt.
  EXPECT_EQ(steps[n - 4], G("voice=改变一下方向"));
  EXPECT_EQ(steps[n - 1], "voice=[noop]\ttxt=[start_run]");
}

TEST_F(TutorialScriptTest, NotesVariablesAndTrackLines) {
  // The 位置 values 1 and 2 differ from the defaults 400 and 300 on purpose: without the 变量参数 line
  // before it, this statement would get two parameter steps.
  SetProgram({"备注=说明:先放一只猫", "备注=说明:", "变量参数=变量:变量1", "位置=坐标X:1,坐标Y:2",
              "轨迹线=点:1 2 3 4"});
  const TStringList steps = Tutorial(program.Count() - 1, 0);
  ASSERT_GE(steps.Count(), 6);
  // A note with a text is spoken; an empty note chains the step before it.
  EXPECT_EQ(steps[0], G("voice=先放一只猫\tChain=1"));
  EXPECT_EQ(steps[2], G("voice=参数\"变量\"设置为\"变量1\"\tarrow=窗口-图形编程-标签-变量\ttxt=[g_para=0,变量1]"));
  EXPECT_EQ(steps[3], G("voice=这是告诉下一模块，参数用变量"));
  EXPECT_EQ(steps[4], G("voice=调整一下位置"));
  // The statement after 变量参数 gets no parameter steps.
  EXPECT_EQ(steps[5], G("voice=加一模块,\"位置\"\ttxt=[g_add=位置]"));
  // Index 6 directly follows the add step at 5, which proves that no parameter step came between
  // them.
  EXPECT_EQ(steps[6], G("voice=点运行图标，看看效果\tarrow=窗口-图形编程-图标-运行\tChain=1"));
  // A track line is not taught value by value: its whole parameter text goes into one drawing
  // step, and no run prompt follows.
  EXPECT_EQ(steps[steps.Count() - 1], G("voice=用鼠标在画布上，画出这样一条轨迹线\ttxt=[g_trk_line=点:1 2 3 4]"));
}

TEST_F(TutorialScriptTest, BlockKindsAndDefaults) {
  // Kinds 1 and 2 are openers, 3 and 4 closers, and 0 is a statement that forms no block. The
  // mixed and upper case spellings show that the comparison ignores case.
  EXPECT_EQ(TutorialBlockKind(G("按钮")), 1);
  EXPECT_EQ(TutorialBlockKind(G("手指按下")), 1);
  EXPECT_EQ(TutorialBlockKind(G("鼠标单击")), 1);
  EXPECT_EQ(TutorialBlockKind(G("分支")), 2);
  EXPECT_EQ(TutorialBlockKind("EndBlock"), 3);
  EXPECT_EQ(TutorialBlockKind("ENDCASE"), 4);
  EXPECT_EQ(TutorialBlockKind(G("位置")), 0);
  EXPECT_EQ(CatalogueDefault(catalogue, G("位置"), 1), "300");
  // A parameter number past the statement's last one, or a statement the catalogue does not have,
  // gives an empty text rather than an error. 位置 has only numbers 0 and 1, so 2 is already
  // outside.
  EXPECT_EQ(CatalogueDefault(catalogue, G("背景"), 4), "");
  EXPECT_EQ(CatalogueDefault(catalogue, G("位置"), 2), "");
  EXPECT_EQ(CatalogueDefault(catalogue, G("没有这个"), 0), "");
}

TEST_F(TutorialScriptTest, TheLessonScriptDragsBlocksOutByTheirText) {
  // 绝对移动 is included because it must come out as 位置, both in the copied program text and in its
  // own step. The endloop has no opener here, yet still gets a step.
  SetProgram({"背景=背景:草地", "调出素材=名称:猫,大小:150", "绝对移动=坐标X:1,坐标Y:2", "配音=文件名:a.mp3,循环:循环",
              "旋转=角度:30,速度:", "endloop"});
  TStringList steps;
  GenerateLessonScript(Source(), G("小猫"), steps);
  // Each block is dragged out with its full statement text, but without the id and attributes that
  // the editor line carries. 调出素材 asks for its first value only, while 旋转 asks for both, the blank
  // speed giving empty quotes. A looping 配音 adds a sentence about the button, and endloop is added
  // silently through [noop].
  const TStringList expected(G(
      "voice=小朋友好,我们一起来编程吧。\tarrow=[copy_to_teach]\ttxt=背景=背景:草地\x05\x06调出素材=名称:猫,大小:150\x05\x06"
      "位置=坐标X:1,坐标Y:2\x05\x06配音=文件名:a.mp3,循环:循环\x05\x06旋转=角度:30,速度:\x05\x06"
      "endloop\x05\x06\r\n"
      "voice=今天，我们要编的程序是，小猫。\r\n"
      "voice=先看看程序演示，完后点关闭，回到课堂。\tarrow=[run]\r\n"
      "voice=好，开始编程，首先拖出,\"背景\"模块\tarrow=add=背景=背景:草地\r\n"
      "voice=点参数，选\"草地\"\tarrow=[flash_para]\r\n"
      "voice=运行，看看背景是不是出来了\tarrow=[flash_run]\r\n"
      "voice=拖出模块,\"调出素材\"\tarrow=add=调出素材=名称:猫,大小:150\r\n"
      "voice=点参数，选\"猫\"\tarrow=[flash_para]\r\n"
      "voice=运行，看看猫是不是出来了\tarrow=[flash_run]\r\n"
      "voice=改变一下位置,拉出模块,\"位置\"\tarrow=add=位置=坐标X:1,坐标Y:2\r\n"
      "voice=点参数，用手指拖动素材到合适位置，然后双击确定\tarrow=[flash_para]\r\n"
      "voice=运行，看看大小、位置是不是合适了\tarrow=[flash_run]\r\n"
      "voice=拖出模块,\"配音\"\tarrow=add=配音=文件名:a.mp3,循环:循环\r\n"
      "voice=点参数，选\"a.mp3\"\tarrow=[flash_para]\r\n"
      "voice=要让声音连续，点一下\"循环\"按钮。\r\n"
      "voice=运行,有声音了吗？\tarrow=[flash_run]\r\n"
      "voice=拖出模块,\"旋转\"\tarrow=add=旋转=角度:30,速度:\r\n"
      "voice=点参数，选\"30\"\tarrow=[flash_para]\r\n"
      "voice=点参数，选\"\"\r\n"
      "voice=点运行，看看效果\tarrow=[flash_run]\r\n"
      "voice=[noop]\tarrow=add=endloop\r\n"
      "voice=程序编完\"了\"，最后，点运行，你就可以玩\"小猫\"了。\tarrow=[flash_run]\r\n"
      "voice=这次\"课\"讲完\"了\"，你会了吗？\r\n"
      "voice=试试自己动手做一个类似的程序。\r\n"
      "voice=小朋友再见。\r\n"));
  EXPECT_EQ(steps.Text(), expected.Text());
}

}  // namespace
}  // namespace hlxk
