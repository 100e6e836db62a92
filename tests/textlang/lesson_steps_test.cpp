// Lessons made from a program, line by line, and the check of a pupil's
// C-like program against the lesson's, statement by statement.
#include <gtest/gtest.h>

#include "platform/gbk.h"
#include "textlang/lesson_steps.h"
#include "textlang/py_interpreter.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Builds GBK sources from UTF-8 literals and checks the lesson steps made from them, then the
// classifying and comparing of program text. A lesson is a flat list of five opening steps, one
// step for each source line and four closing steps, so source line i, counted from 0, is steps[5 +
// i]. Results are mostly turned back to UTF-8 before they are compared with the literals.
TStringList Lines(const char* utf8) { return TStringList(platform::Utf8ToGbk(utf8)); }

// The voices of the body steps (between the five opening and the four
// closing steps), in UTF-8.
std::vector<std::string> BodyVoices(const TStringList& steps) {
  std::vector<std::string> out;
  // With 24 steps i runs from 5 to 19, which gives 15 voices. A list of nine steps or fewer gives
  // none.
  for (int i = 5; i + 4 < steps.Count(); ++i) {
    const std::string line = platform::GbkToUtf8(steps[i]);
    // Six is the length of "voice=", and the voice ends at the first tab. Without a tab the count
    // stays huge and substr takes the rest of the line.
    out.push_back(line.substr(6, line.find('\t') - 6));
  }
  return out;
}

// Spoken name on the left, function name on the right: a call of xk_move is voiced with 移动, while
// a call of a function not listed here, such as mine, is voiced as 自定义.
TStringList Names() { return Lines("移动=xk_move\r\n运动=--\r\n"); }

TEST(LessonSteps, CLikeLinesByTheirKinds) {
  const TStringList source = Lines(
      "int main()\r\n{\r\n  int n=0;\r\n  xk_move(1,2);\r\n  mine(3);\r\n  // note\r\n"
      "  for(int i=0;i<3;i++)\r\n  {\r\n  }\r\n   \r\n\r\n\tx=1;\r\n  n++;\r\n  return;\r\n}\r\n");
  const TStringList steps = MakeLessonSteps(TProgramLanguage::CLike, source, "d:\\课1-小猫走路.c"_gbk, Names());
  EXPECT_EQ(BodyVoices(steps),
            (std::vector<std::string>{"加一行，主函数", "加一行，自定义函数", "加一行，变量\"定义\"",
                                      "加一行，函数,移动", "加一行，函数,自定义", "加一行，注释语句",
                                      "加一行，for \"循环\"", "加一行，左大括号", "加一行，右大括号",
                                      "加一空行", "加一行，自定义函数", "加一行，自定义函数",
                                      "加一行，表达式", "加一行，函数返回", "加一行，自定义函数"}));
  // The title is the part of the file name after the dash, without folder and extension.
  EXPECT_EQ(platform::GbkToUtf8(steps[1]), "voice=今天，我们编一个程序：小猫走路");
  EXPECT_EQ(platform::GbkToUtf8(steps[3]), "voice=点菜单\"编程\"，打开编程窗口\tarrow=菜单-编程_2\ttxt=[g_new]");
  // The step of the empty line 10 shows four blanks in its place.
  EXPECT_EQ(steps[5 + 10], LessonStepLine("加一行，自定义函数"_gbk, LineArrowTarget(10),
                                          SourceUpToLine(source, 10)));
  EXPECT_TRUE(SourceUpToLine(source, 10).ends_with("   \r\n    \r\n"));
  // The arrow's number counts from 1, so index 0 gives 1.
  EXPECT_EQ(platform::GbkToUtf8(LineArrowTarget(0)), "窗口-提示窗-行数-1");
  EXPECT_NE(steps[6].find("\ttxt=int main()\x05\x06{\x05\x06"), AnsiString::npos);
  EXPECT_EQ(platform::GbkToUtf8(steps[steps.Count() - 3]),
            "voice=最后，点运行图标，看一下运行结果\tarrow=窗口-编程-图标-运行");
  EXPECT_EQ(steps.Count(), 5 + 15 + 4);
}

TEST(LessonSteps, PythonLikeLinesByTheirKinds) {
  const TStringList source = Lines(
      "def f(x):\r\n  return x\r\nn = 1\r\nm = f(2)\r\nif n>1:\r\n  xk_move(1,2)\r\nelif n:\r\n  pass\r\n"
      "else:\r\n  break\r\nfor i in range(3):\r\n  continue\r\n \r\n");
  const TStringList steps = MakeLessonSteps(TProgramLanguage::PyLike, source, "a.py", Names());
  // "n = 1" is an expression, but "m = f(2)" takes a function's value, and f is not in Names().
  EXPECT_EQ(BodyVoices(steps),
            (std::vector<std::string>{"加一行，函数定义", "加一行，返回语句，retuen", "加一行，表达式",
                                      "加一行，取函数值,自定义", "加一行，条件语句，if",
                                      "加一行，函数,移动", "加一行，条件语句,elif", "加一行，函数,自定义",
                                      "加一行，语句,else", "加一行，打断语句，break",
                                      "加一行，循环语句，for", "加一行，继续语句，continue", "加一空行"}));
  EXPECT_EQ(platform::GbkToUtf8(steps[steps.Count() - 3]),
            "voice=最后，点运行图标，看一下运行结果\tarrow=窗口-Python编程-图标-运行");
}

TEST(LessonSteps, PythonLikeStatementKinds) {
  // Only a single "=" outside quotes makes kind 13: "x == 1" and "a <= b" give 0, while the "=="
  // inside the string does not disturb the assignment before it.
  const struct {
    const char* line;
    int kind;
  } cases[] = {{"def f():", 1}, {"if x==1:", 3}, {"else:", 5}, {"while 1:", 10}, {"x = 1", 13},
               {"x += 1", 26}, {"x == 1", 0},   {"print(a=1)", 13}, {"s = \"a==b\"", 13},
               {"import turtle as t", 21}, {"return", 14}, {"endif:", 6}, {"a <= b", 0}};
  for (const auto& c : cases) EXPECT_EQ(TPro_p::ClassifyPyStatement(c.line), c.kind) << c.line;
}

TEST(SourceComparison, StatementByStatement) {
  TStringList messages;
  const AnsiString program = "int main()\r\n{\r\n  int a=1;\r\n  xk_move(1,2);\r\n}\r\n";
  EXPECT_EQ(CompareWithSource(program, program, messages), 0);
  EXPECT_TRUE(messages.Empty());
  const AnsiString longer = "int main()\r\n{\r\n  int a=1;\r\n  xk_move(1,2);\r\n  a=2;\r\n  a=3;\r\n}\r\n";
  // The source has two statements more; the given text's last "}" meets
  // one of them.
  EXPECT_EQ(CompareWithSource(program, longer, messages), 3);
  EXPECT_EQ(platform::GbkToUtf8(messages.Text()), "5行不一致\r\n6行不一致\r\n7行不一致\r\n");
  // The list still holds three messages from the call before. Just one is expected afterwards, so
  // each comparison must start by emptying it.
  EXPECT_EQ(CompareWithSource("int main()\r\n{\r\n  int a=2;\r\n  xk_move(1,2);\r\n}\r\n", program, messages), 1);
  EXPECT_EQ(platform::GbkToUtf8(messages.Text()), "3行不一致\r\n");
}

}  // namespace
}  // namespace hlxk
