/*
 * Turns a finished block program into a spoken tutorial, one text line per step with a voice and
 * optional arrow, txt and chain fields. GenerateTutorial walks the statements through
 * TStatementSteps, which tracks the open blocks and writes the bracketed g_ commands that rebuild
 * the program, with steps just for parameters that differ from the catalogue. GenerateLessonScript
 * writes a simpler script for a pupil who drags the blocks, with merged keywords and "add="
 * arrows. Both clear the target first and build their lines with MakeTutorialStep, apart from a
 * few written out by hand.
 */
#include "blockeditor/tutorial_script.h"

#include <algorithm>
#include <initializer_list>

#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr char kTab = '\t';
const AnsiString kQuote = "\"";

// The statement text of an editor line: cut at its first TAB and byte 03.
AnsiString StatementText(std::string_view line) {
  // A find that fails gives npos, which as a length keeps the whole text, so lines without
  // attributes or id pass unchanged.
  line = line.substr(0, line.find(kTab));
  return AnsiString(line.substr(0, line.find(kStatementIdMark)));
}

// The names are UTF-8 literals while the keyword is GBK, so each name is converted before the
// comparison; comparing them directly would miss the Chinese ones.
bool IsOneOf(std::string_view keyword, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(),
                     [&](const char* name) { return keyword == platform::Utf8ToGbk(name); });
}

// Item j of a comma list as it stands (quotes not respected); empty when
// the list has no item j.
AnsiString CommaItem(std::string_view list, int j) {
  size_t from = 0;
  for (int k = 0; k < j; ++k) {
    from = list.find(',', from);
    if (from == std::string_view::npos) return {};
    ++from;
  }
  const size_t comma = list.find(',', from);
  return AnsiString(list.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
}

AnsiString Quoted(std::string_view text) { return kQuote + AnsiString(text) + kQuote; }

// The lesson's keyword for a statement's: moves and sizes by one name.
AnsiString LessonKeyword(const AnsiString& keyword) {
  if (IsOneOf(keyword, {"大小", "尺寸缩放"})) return "大小"_gbk;
  if (IsOneOf(keyword, {"位置", "绝对移动"})) return "位置"_gbk;
  if (keyword == "相对移动"_gbk) return "偏移"_gbk;
  return keyword;
}

// The statement text with the lesson's keyword in place of its own.
AnsiString LessonStatement(const AnsiString& text, AnsiString& keyword) {
  const AnsiString own = SplitBefore("=", text);
  keyword = LessonKeyword(own);
  // Only the keyword is exchanged; the rest is taken over from the length of the old one, so
  // "尺寸缩放=a:50" becomes "大小=a:50".
  return keyword + text.substr(own.size());
}

// "Chain=1" joined to the last step written, when there is one.
void ChainLastStep(TStringList& target) {
  if (!target.Empty()) target[target.Count() - 1] += "\tChain=1";
}

// A value as the tutor says it: 空 for nothing, a minus sign as 负.
AnsiString SpokenValue(const AnsiString& value) {
  if (value.empty()) return "空"_gbk;
  if (value[0] == '-') return "负"_gbk + value.substr(1);
  return value;
}

// The stored title wins, then the file name without its extension, cut to the part after a dash if
// there is one, and last the caller's title. A file named "3-abc" gives "abc".
AnsiString ProgramName(const TTutorialSource& source, std::string_view title) {
  if (!source.programTitle.empty()) return source.programTitle;
  AnsiString name = platform::ChangeFileExt(platform::ExtractFileName(source.programFileName), "");
  const AnsiString afterDash = SplitAfter("-", name);
  if (!afterDash.empty()) name = afterDash;
  return name.empty() ? AnsiString(title) : name;
}

void AddOpening(const TTutorialSource& source, std::string_view title, TStringList& target) {
  target.Add(MakeTutorialStep("同学好，今天，我们编“一个”程序："_gbk + ProgramName(source, title)));
  target.Add(MakeTutorialStep("看一下演示"_gbk, "直接运行程序"_gbk, source.programText));
  target.Add(MakeTutorialStep("是怎么实现的呢"_gbk));
  target.Add(MakeTutorialStep("看老师边编程，边讲解"_gbk));
  target.Add(MakeTutorialStep("点菜单"_gbk + Quoted("少儿编程"_gbk) + "，打开图形编程窗口"_gbk, "菜单-编程_2"_gbk));
  // When played, this command empties both programs, so it has to come before the first statement
  // step.
  target.Add(MakeTutorialStep("[noop]", {}, "[g_open_chk]"));
  target.Add(MakeTutorialStep("老师现在开始编程，请跟着老师一步一步做"_gbk));
}

void AddClosing(TStringList& target) {
  target.Add(MakeTutorialStep("程序编完"_gbk + Quoted("了"_gbk)));
  target.Add(MakeTutorialStep("最后，点运行图标，看一下运行结果"_gbk, "窗口-图形编程-图标-运行"_gbk) + "\tChain=1");
  target.Add(MakeTutorialStep("[noop]", {}, "[start_run]"));
  target.Add(MakeTutorialStep("好，今天的课就讲到这里，同学再见"_gbk));
}

// The walk over the statements of one tutorial, with its block context.
class TStatementSteps {
 public:
  TStatementSteps(const TStringList& catalogue, TStringList& target) : catalogue_(catalogue), out_(target) {}

  void Add(const AnsiString& text) {
    const AnsiString keyword = SplitBefore("=", text);
    if (Trim(keyword).empty()) return;
    // Taken before the statement changes the depth, so the spoken introduction depends on where
    // the statement stands.
    const bool topLevel = blocks_ == 0 && conditions_ == 0;
    if (topLevel) {
      if (IsOneOf(keyword, {"尺寸缩放", "比例缩放", "大小"})) out_.Add("voice=调整一下大小"_gbk);
      else if (IsOneOf(keyword, {"绝对移动", "位置", "相对移动"})) out_.Add("voice=调整一下位置"_gbk);
      else if (keyword == "翻转"_gbk) out_.Add("voice=改变一下方向"_gbk);
    }
    // A note becomes speech instead of a block, and an empty one chains the step before it. The
    // early return leaves previous_ alone, so a note between 变量参数 and the next statement does not
    // hide that pair.
    if (keyword == "备注"_gbk) {
      const AnsiString note = SplitAfter(":", text);
      if (note.empty()) ChainLastStep(out_);
      else out_.Add(MakeTutorialStep(note));
      return;
    }
    const int kind = TutorialBlockKind(keyword);
    // Neither 否则 nor a closer gets an adding step of its own; the tutor's selection is just moved
    // past it. After 否则 the statements are inserted before the closer instead of before 否则.
    if (keyword == "否则"_gbk) {
      LeaveBlockStep();
      inCondition_ = false;
    } else if (kind == 3 || kind == 4) {
      LeaveBlockStep();
      int& depth = kind == 4 ? conditions_ : blocks_;
      // A closer without an opener leaves the depth at 0 instead of driving it negative.
      depth = std::max(0, depth - 1);
      if (conditions_ < 1) head_.clear();
    } else {
      AddStatement(keyword, text, kind);
    }
    previous_ = keyword;
  }

 private:
  void LeaveBlockStep() {
    ChainLastStep(out_);
    // The empty keyword makes the tutor's selection advance two lines. With 条件, a statement, 否则
    // and endif, and the statement selected at 1, it lands on endif at 3, where the next g_badd
    // inserts.
    out_.Add(MakeTutorialStep("[noop]", {}, "[g_add=]"));
  }

  void AddStatement(const AnsiString& keyword, const AnsiString& text, int kind) {
    AnsiString command = inCondition_ ? "[g_badd_if=" : "[g_badd=";
    // Outside every block the statement is appended at the end; inside one it must go before the
    // closer or 否则.
    if (head_.empty() && blocks_ <= 0 && conditions_ <= 0) command = "[g_add=";
    const AnsiString spoken = (head_.empty() ? AnsiString() : head_ + "体内，"_gbk) + "加一模块,"_gbk + Quoted(keyword);
    out_.Add(MakeTutorialStep(spoken, {}, command + keyword + "]"));
    const AnsiString params = SplitAfter("=", text);
    // The statement after 变量参数 takes its parameters from variables, so no steps set its values.
    if (previous_ != "变量参数"_gbk) AddParameterSteps(keyword, params);
    if (kind == 1 || kind == 2) {
      // Holds the opener just until the next statement, so only the first block inside is
      // announced as being in its body.
      head_ = keyword;
      int& depth = kind == 1 ? blocks_ : conditions_;
      depth = std::min(9, depth + 1);
    } else {
      head_.clear();
    }
    // The depths are tested again after the update; a trial run is offered only when no block is
    // open and the statement is one with an effect to see.
    if (blocks_ == 0 && conditions_ == 0 &&
        IsOneOf(keyword, {"调出素材", "大小", "尺寸缩放", "绝对移动", "位置", "相对移动", "翻转", "图层移动", "运动"})) {
      out_.Add("voice=点运行图标，看看效果\tarrow=窗口-图形编程-图标-运行\tChain=1"_gbk);
      out_.Add("voice=[noop]\ttxt=[start_run]");
    }
    if (keyword == "变量参数"_gbk) out_.Add(MakeTutorialStep("这是告诉下一模块，参数用变量"_gbk));
    else if (keyword == "轨迹线"_gbk)
      out_.Add(MakeTutorialStep("用鼠标在画布上，画出这样一条轨迹线"_gbk, {}, "[g_trk_line=" + params + "]"));
    else if (keyword == "条件"_gbk) inCondition_ = true;
  }

  // One step for each item whose value is not the catalogue's default; a
  // colour component changed gives one colour-choice step for all three.
  void AddParameterSteps(const AnsiString& keyword, const AnsiString& params) {
    bool colour = false;
    for (int j = 0;; ++j) {
      // The first empty item ends the list, so items behind a gap get no step.
      const AnsiString item = CommaItem(params, j);
      if (item.empty()) break;
      const AnsiString label = SplitBefore(":", item);
      const AnsiString value = SplitAfter(":", item);
      // A new block already shows its default, so an equal value needs no step.
      if (value == CatalogueDefault(catalogue_, keyword, j)) continue;
      if (IsOneOf(label, {"红色分量", "蓝色分量", "绿色分量"})) colour = true;
      if (colour) continue;
      // The item's position doubles as the number of the panel control: "-30" in item 1 gives the
      // command "[g_para=1,-30]".
      out_.Add(MakeTutorialStep("参数"_gbk + Quoted(label) + "设置为"_gbk + Quoted(SpokenValue(value)),
                                "窗口-图形编程-标签-"_gbk + label,
                                "[g_para=" + IntToText(j) + "," + value + "]"));
    }
    if (!colour) return;
    // Items 0 to 2 are sent together, which relies on the colour components being the first three
    // parameters.
    out_.Add(MakeTutorialStep("点"_gbk + Quoted("选择颜色"_gbk) + "按钮，选择颜色"_gbk, "窗口-图形编程-标签-蓝色分量:100,5"_gbk,
                              "[g_paras=" + GetLabelledArg(0, params) + "," + GetLabelledArg(1, params) + "," +
                                  GetLabelledArg(2, params) + "]"));
  }

  const TStringList& catalogue_;
  TStringList& out_;
  AnsiString head_, previous_;
  bool inCondition_ = false;
  int conditions_ = 0, blocks_ = 0;
};

// The parameter steps of one lesson statement (its items after the "=").
void AddLessonParameterSteps(const AnsiString& keyword, const TStringList& items, TStringList& target) {
  const AnsiString first = SplitAfter(":", items[0]);
  const auto choose = [&](const AnsiString& value, std::string_view arrow = "[flash_para]") {
    target.Add(MakeTutorialStep("点参数，选"_gbk + Quoted(value), arrow));
  };
  const auto run = [&](const AnsiString& voice) { target.Add(MakeTutorialStep(voice, "[flash_run]")); };
  if (keyword == "背景"_gbk) {
    choose(first);
    run("运行，看看背景是不是出来了"_gbk);
  } else if (keyword == "大小"_gbk) {
    target.Add(MakeTutorialStep("点参数，选大小"_gbk, "[flash_para]"));
    run("运行看看,大小是不是变化了"_gbk);
  } else if (keyword == "配音"_gbk) {
    choose(first);
    if (items.Count() > 1 && SplitAfter(":", items[1]) == "循环"_gbk)
      target.Add(MakeTutorialStep("要让声音连续，点一下"_gbk + Quoted("循环"_gbk) + "按钮。"_gbk));
    run("运行,有声音了吗？"_gbk);
  } else if (keyword == "位置"_gbk) {
    target.Add(MakeTutorialStep("点参数，用手指拖动素材到合适位置，然后双击确定"_gbk, "[flash_para]"));
    run("运行，看看大小、位置是不是合适了"_gbk);
  } else if (IsOneOf(keyword, {"endif", "endloop", "endblock"})) {
  } else if (keyword == "调出素材"_gbk) {
    choose(first);
    run("运行，看看"_gbk + first + "是不是出来了"_gbk);
  } else if (keyword == "模式"_gbk) {
    choose(first);
  } else {
    for (int j = 0; j < items.Count(); ++j) {
      const AnsiString value = SplitAfter(":", items[j]);
      // Only the first value flashes the parameter area; the steps for later values carry no
      // arrow.
      if (!items[j].empty()) choose(value, j == 0 ? "[flash_para]" : "");
    }
    run("点运行，看看效果"_gbk);
  }
}

}  // namespace

// The voice field is written even when empty, arrow and txt only when not blank.
// MakeTutorialStep("[noop]", {}, "[start_run]") gives voice and txt joined by a TAB. A txt can be
// a whole program, so its line breaks are escaped to keep the step on one line.
AnsiString MakeTutorialStep(std::string_view voice, std::string_view arrow, std::string_view txt) {
  AnsiString step = "voice=" + AnsiString(voice);
  const AnsiString target = Trim(arrow);
  if (!target.empty()) step += "\tarrow=" + target;
  if (!Trim(txt).empty()) step += "\ttxt=" + EscapeBreaks56(txt);
  return step;
}

// Kinds 1 and 2 open a block, 3 closes the first sort and 4 the second, and 0 is everything else.
// TStatementSteps keeps one depth for each sort, so an opener and its closer must stay in matching
// kinds.
int TutorialBlockKind(std::string_view keyword) {
  if (IsEventBlock(keyword) || IsOneOf(keyword, {"自定义模块", "按钮"})) return 1;
  if (IsOneOf(keyword, {"条件", "循环", "分支"})) return 2;
  if (EqualsNoCase(keyword, "endblock")) return 3;
  if (EqualsNoCase(keyword, "endif") || EqualsNoCase(keyword, "endloop") || EqualsNoCase(keyword, "endcase"))
    return 4;
  return 0;
}

// For a row "K=a:100,b:80" item 1 gives "80". An unknown keyword gives an empty default, so each
// of its non-empty values then differs and gets a step.
AnsiString CatalogueDefault(const TStringList& catalogue, std::string_view keyword, int i) {
  const int row = IndexOfKey(keyword, catalogue);
  if (row < 0 || i < 0) return {};
  const AnsiString args = SplitAfter("=", SplitBefore("\t", catalogue[row]));
  // An empty item ends the catalogue's list, the same rule by which AddParameterSteps stops
  // reading a statement.
  for (int k = 0; k < i; ++k)
    if (CommaItem(args, k).empty()) return {};
  return SplitAfter(":", CommaItem(args, i));
}

// Ids and attributes are dropped and the keywords merged, one CRLF after each line.
AnsiString ProgramAsLessonText(const TStringList& program) {
  AnsiString out;
  for (const AnsiString& line : program) {
    AnsiString keyword;
    out += LessonStatement(StatementText(line), keyword) + "\r\n";
  }
  return out;
}

void GenerateTutorial(const TTutorialSource& source, TStringList& target, std::string_view title, int last,
                      int first) {
  target.Clear();
  // A negative last asks for the whole program with opening and closing, and first is then
  // ignored. Otherwise only the given lines are written, cut to the program's end: 3 to 20 of 12
  // lines gives 3 to 11. An empty program still gets its opening and closing.
  const bool whole = last < 0;
  if (whole) {
    AddOpening(source, title, target);
    first = 0;
    last = source.program.Count() - 1;
  } else if (first < 0) {
    first = 0;
  }
  last = std::min(last, source.program.Count() - 1);
  // The context starts empty at first, so a range that begins inside a block is treated as if it
  // stood at the top level.
  TStatementSteps steps(source.catalogue, target);
  for (int i = first; i <= last; ++i) steps.Add(StatementText(source.program[i]));
  if (whole) AddClosing(target);
}

void GenerateLessonScript(const TTutorialSource& source, std::string_view title, TStringList& target) {
  target.Clear();
  target.Add(MakeTutorialStep("小朋友好,我们一起来编程吧。"_gbk, "[copy_to_teach]", ProgramAsLessonText(source.program)));
  target.Add(MakeTutorialStep("今天，我们要编的程序是，"_gbk + AnsiString(title) + "。"_gbk));
  target.Add(MakeTutorialStep("先看看程序演示，完后点关闭，回到课堂。"_gbk, "[run]"));
  for (const AnsiString& line : source.program) {
    AnsiString keyword;
    const AnsiString text = LessonStatement(StatementText(line), keyword);
    if (Trim(keyword).empty()) continue;
    // The arrow holds the full statement with its parameters, so the block to add is known before
    // the parameter steps follow.
    const AnsiString add = "add=" + text;
    if (IsOneOf(keyword, {"endif", "endloop", "endblock"}))
      target.Add(MakeTutorialStep("[noop]", "add=" + keyword));
    else if (keyword == "大小"_gbk)
      target.Add(MakeTutorialStep("改变一下大小,拖出模块,"_gbk + Quoted(keyword), add));
    else if (keyword == "位置"_gbk)
      target.Add(MakeTutorialStep("改变一下位置,拉出模块,"_gbk + Quoted(keyword), add));
    else if (keyword == "模式"_gbk)
      target.Add(MakeTutorialStep("拉出模块,"_gbk + Quoted(keyword), add));
    else if (keyword == "背景"_gbk)
      target.Add(MakeTutorialStep("好，开始编程，首先拖出,"_gbk + Quoted(keyword) + "模块"_gbk, add));
    else if (IsTouchEventBlock(keyword))
      target.Add(MakeTutorialStep("拖出事件模块,"_gbk + Quoted(keyword), add));
    else
      target.Add(MakeTutorialStep("拖出模块,"_gbk + Quoted(keyword), add));
    const AnsiString params = SplitAfter("=", text);
    // Also guarantees that the list handed on has an item to read.
    if (Trim(params).empty()) continue;
    TStringList items;
    SplitToList(",", params, items);
    AddLessonParameterSteps(keyword, items, target);
  }
  target.Add(MakeTutorialStep("程序编完"_gbk + Quoted("了"_gbk) + "，最后，点运行，你就可以玩"_gbk + Quoted(title) + "了。"_gbk,
                              "[flash_run]"));
  target.Add(MakeTutorialStep("这次"_gbk + Quoted("课"_gbk) + "讲完"_gbk + Quoted("了"_gbk) + "，你会了吗？"_gbk));
  target.Add(MakeTutorialStep("试试自己动手做一个类似的程序。"_gbk));
  target.Add(MakeTutorialStep("小朋友再见。"_gbk));
}

}  // namespace hlxk
