/*
 * Turns a program's source into the step lines of a spoken lesson and compares a pupil's program
 * with the lesson's. MakeLessonSteps walks the source once, lets the voice function of the
 * language classify each line by the interpreter's own statement kinds, and puts the voice, arrow
 * and text so far together with LessonStepLine. An empty voice is the signal that a line gets no
 * step. CompareWithSource is separate and relies only on the C splitter.
 */
#include "textlang/lesson_steps.h"

#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "textlang/c_interpreter.h"
#include "textlang/py_interpreter.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

int CountLeadingSpaces(std::string_view line) {
  int n = 0;
  while (n < static_cast<int>(line.size()) && line[n] == ' ') ++n;
  return n;
}

// Everything before the first "(" is taken as the function name and looked up among the names; a
// function that is not listed is spoken as 自定义.
AnsiString FunctionVoice(const TStringList& names, std::string_view before, std::string_view lead) {
  const AnsiString doc = DocNameOfFunction(names, Trim(SplitBefore("(", before)));
  return AnsiString(lead) + (doc.empty() ? "自定义"_gbk : doc);
}

AnsiString CVoice(const AnsiString& line, const TStringList& names) {
  // A line without a leading space is taken for a function heading: "int main()" is cut after its
  // first blank to "main()", then before "(" to "main".
  if (CountLeadingSpaces(line) == 0) {
    const AnsiString head = Trim(SplitBefore("(", Trim(SplitAfter(" ", line))));
    return head == "main" ? "加一行，主函数"_gbk : "加一行，自定义函数"_gbk;
  }
  const AnsiString t = Trim(line);
  if (t.empty()) return "加一空行"_gbk;
  // Statements are classified as the statement lines hold them: without
  // their semicolon.
  AnsiString statement = t;
  while (!statement.empty() && statement.back() == ';') statement.pop_back();
  switch (TPro_c::ClassifyCStatement(Trim(statement))) {
    case 1: return "加一行，变量\"定义\""_gbk;
    case 2: case 12: case 13: case 14: case 15: case 22: case 23: case 24: return "加一行，表达式"_gbk;
    case 3: return FunctionVoice(names, t, "加一行，函数,"_gbk);
    case 4: case 19: return "加一行，函数返回"_gbk;
    case 5: return "加一行，条件语句，if"_gbk;
    case 6: return "加一行，条件语句,else if"_gbk;
    case 7: return "加一行，条件语句,else"_gbk;
    case 8: return "加一行，for \"循环\""_gbk;
    case 9: return "加一行，do \"循环\""_gbk;
    case 10: return "加一行，while \"循环\""_gbk;
    case 16: return "加一行，分支语句"_gbk;
    case 17: return "加一行，打断"_gbk;
    case 18: return "加一行，继续"_gbk;
    case 20: return "加一行，常数定义"_gbk;
    case 21: return "加一行，退出"_gbk;
    case 25: return "加一行，结构定义"_gbk;
    case 26: return "加一行，引用文件"_gbk;
    case 27: return "加一行，长整型定义"_gbk;
    case 28: return "加一行，短整型定义"_gbk;
    case 29: return "加一行，无符号数据类型定义"_gbk;
    case 100: return "加一行，左大括号"_gbk;
    case 101: return "加一行，右大括号"_gbk;
    // Any other unclassified text returns empty, so no step is made for it.
    default: return t.compare(0, 2, "//") == 0 ? "加一行，注释语句"_gbk : AnsiString();
  }
}

AnsiString PyVoice(const AnsiString& line, const TStringList& names) {
  const AnsiString t = Trim(line);
  if (t.empty()) return "加一空行"_gbk;
  switch (TPro_p::ClassifyPyStatement(t)) {
    case 1: return "加一行，函数定义"_gbk;
    case 3: return "加一行，条件语句，if"_gbk;
    case 4: return "加一行，条件语句,elif"_gbk;
    case 5: return "加一行，语句,else"_gbk;
    case 7: return "加一行，循环语句，for"_gbk;
    case 10: return "加一行，循环语句，while"_gbk;
    case 13: {
      const AnsiString right = SplitAfter("=", t);
      // For "x=add(1)" the part right of "=" holds a bracket, so add is looked up as a function;
      // "x=1" is voiced as a plain expression.
      if (right.find('(') == AnsiString::npos) return "加一行，表达式"_gbk;
      return FunctionVoice(names, right, "加一行，取函数值,"_gbk);
    }
    case 14: return "加一行，返回语句，retuen"_gbk;
    case 15: return "加一行，退出语句，exit"_gbk;
    case 16: return "加一行，继续语句，continue"_gbk;
    case 17: return "加一行，打断语句，break"_gbk;
    case 2: case 6: case 8: case 9: case 11: case 12: return {};
    default: return FunctionVoice(names, t, "加一行，函数,"_gbk);
  }
}

}  // namespace

AnsiString LessonStepLine(std::string_view voice, std::string_view arrow, std::string_view txt) {
  AnsiString line = "voice=" + AnsiString(voice);
  if (!TrimView(arrow).empty()) line += "\tarrow=" + Trim(arrow);
  // Blanks alone count as empty for both fields, but the shown text is added untrimmed so that its
  // indentation survives.
  if (!TrimView(txt).empty()) line += "\ttxt=" + EscapeBreaks56(txt);
  return line;
}

AnsiString LineArrowTarget(int n) { return "窗口-提示窗-行数-"_gbk + IntToText(n + 1); }

AnsiString SourceUpToLine(const TStringList& lines, int n) {
  AnsiString out;
  for (int i = 0; i <= n && i < lines.Count(); ++i)
    out += (i == n && lines[i].empty() ? AnsiString("    ") : lines[i]) + "\r\n";
  return out;
}

AnsiString DocNameOfFunction(const TStringList& functionNames, std::string_view name) {
  for (const AnsiString& e : functionNames)
    if (SplitAfter("=", e) == name) return SplitBefore("=", e);
  return {};
}

TStringList MakeLessonSteps(TProgramLanguage language, const TStringList& source,
                            std::string_view fileName, const TStringList& functionNames) {
  TStringList steps;
  AnsiString title = platform::ChangeFileExt(platform::ExtractFileName(fileName), "");
  // "L1-Ball.c" gives "L1-Ball" and then "Ball"; without a dash the whole base name is the title.
  if (title.find('-') != AnsiString::npos) title = SplitAfter("-", title);
  AnsiString whole;
  for (const AnsiString& l : source) whole += l + "\r\n";
  steps.Add(LessonStepLine("同学好，现在开始上课"_gbk, {}, {}));
  steps.Add(LessonStepLine("今天，我们编一个程序："_gbk + title, {}, {}));
  steps.Add(LessonStepLine("看一下演示"_gbk, "直接运行程序"_gbk, whole));
  steps.Add(LessonStepLine("点菜单\"编程\"，打开编程窗口"_gbk, "菜单-编程_2"_gbk, "[g_new]"));
  steps.Add(LessonStepLine("然后，一步一步，跟着老师写程序"_gbk, {}, {}));
  const bool c = language == TProgramLanguage::CLike;
  for (int n = 0; n < source.Count(); ++n) {
    const AnsiString voice = c ? CVoice(source[n], functionNames) : PyVoice(source[n], functionNames);
    if (!voice.empty()) steps.Add(LessonStepLine(voice, LineArrowTarget(n), SourceUpToLine(source, n)));
  }
  steps.Add(LessonStepLine("程序写完了"_gbk, {}, {}));
  steps.Add(LessonStepLine("最后，点运行图标，看一下运行结果"_gbk,
                           c ? "窗口-编程-图标-运行"_gbk : "窗口-Python编程-图标-运行"_gbk, {}));
  steps.Add(LessonStepLine("同学再自己动手，编一个类似的程序"_gbk, {}, {}));
  steps.Add(LessonStepLine("好，今天的课就讲到这里，同学再见"_gbk, {}, {}));
  return steps;
}

int CompareWithSource(const AnsiString& given, const AnsiString& source, TStringList& messages) {
  messages.Clear();
  TPro_c c;
  TStringList a, b;
  c.SplitCSource(given, a);
  c.SplitCSource(source, b);
  int count = 0;
  // Past the end of the source there is no line number, so a surplus statement of the pupil is
  // reported without one.
  const auto differs = [&](int i) {
    const AnsiString number = i < b.Count() ? SplitBefore("=", b[i]) : AnsiString();
    messages.Add(number + "行不一致"_gbk);
    ++count;
  };
  for (int i = 0; i < a.Count(); ++i) {
    // Entries are paired by position and only the text after "=" counts, so moved line numbers do
    // not matter. For x, y against x, z, w the second pair differs and w is missing: count 2.
    const AnsiString theirs = i < b.Count() ? SplitAfter("=", b[i]) : AnsiString();
    if (SplitAfter("=", a[i]) != theirs) differs(i);
  }
  for (int i = a.Count(); i < b.Count(); ++i) differs(i);
  return count;
}

}  // namespace hlxk
