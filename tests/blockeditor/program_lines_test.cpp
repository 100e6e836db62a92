// The editor model's operations on statement lines: parameter writes into a
// list, the tutorial line, copying and cutting blocks, statement templates.
#include <gtest/gtest.h>

#include <vector>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Looks the row up by keyword and uses the index unchecked, so pass only keywords that the
// catalogue holds.
AnsiString Row(const TProgramGraphModel& m, const AnsiString& keyword) {
  return m.CatalogueLines[IndexOfKey(keyword, m.CatalogueLines)];
}

// A program line made from a catalogue row, with an id.
AnsiString LineOf(const TProgramGraphModel& m, const AnsiString& keyword, const AnsiString& id) {
  // The id goes between the statement text and the first tab: a row "X\tY" with id "p" becomes
  // "X\x03p\tY". A row without a tab is taken whole, and the condition keeps substr from being
  // called with npos.
  const AnsiString row = Row(m, keyword);
  const size_t tab = row.find('\t');
  return row.substr(0, tab) + "\x03" + id + (tab == AnsiString::npos ? "" : row.substr(tab));
}

class ProgramLinesTest : public ::testing::Test {
 protected:
  // Nothing here may leave a redraw counted in the view, because the first test expects exactly
  // one after its first write.
  void SetUp() override {
    model.LayoutCanvas(600, 400);
    model.SetView(&view);
  }
  TProgramGraphModel model;
  fakes::FakeProgramGraphView view;
  // A reference to the view's counter, so each read gives the current number of redraws. It binds
  // to view and therefore stands after it.
  const int& shown = view.canvasShows;
};

TEST_F(ProgramLinesTest, SetLineParamValueStoresTheLineAndRedraws) {
  model.ProgramLines.Add(LineOf(model, "大小"_gbk, "1_1_1"));
  model.SetLineParamValue(0, "200", 0, model.ProgramLines);
  EXPECT_EQ(StatementParamText(model.ProgramLines[0]), "大小:200"_gbk);
  EXPECT_EQ(shown, 1);
  const AnsiString kept = model.ProgramLines[0];
  // Rows -1 and 3 lie outside the one-line list, and items -1 and 1 outside the statement's single
  // parameter. The redraw count goes from 1 to 2 over these four calls, so three of them return
  // without drawing.
  for (const auto& [n, k] : std::vector<std::pair<int, int>>{{-1, 0}, {0, -1}, {0, 1}, {3, 0}})
    model.SetLineParamValue(n, "9", k, model.ProgramLines);
  EXPECT_EQ(model.ProgramLines[0], kept);  // no item 3: unchanged
  EXPECT_EQ(shown, 2);                     // only the write of a missing item redrew
}

// A tutorial write is repeated on the selected program line when both hold the same statement. The
// ids "t" and "p" differ, so the match is by keyword, and the program line keeps its own id.
TEST_F(ProgramLinesTest, TeacherWritesReachTheSameSelectedStatement) {
  model.TeacherLines.Add(LineOf(model, "旋转"_gbk, "t"));
  model.ProgramLines.Add(LineOf(model, "旋转"_gbk, "p"));
  model.ProgramLines.Add(LineOf(model, "大小"_gbk, "q"));
  // Any value but -1 would do here: it makes the reset of PanelLine visible.
  model.PanelLine = 4;
  model.TeacherSel = 0;
  model.SelStart = 0;
  model.SetTeacherParamValue(0, "45");
  EXPECT_EQ(model.PanelLine, -1);
  EXPECT_EQ(StatementParamValue(model.TeacherLines[0], 0), "45");
  EXPECT_EQ(StatementParamValue(model.ProgramLines[0], 0), "45");
  EXPECT_EQ(StatementLineId(model.ProgramLines[0]), "p");

  // Another statement selected in the program: only the tutorial line.
  model.TeacherLines[0] = LineOf(model, "大小"_gbk, "t");
  model.SelStart = 0;
  model.SetTeacherParamValue(0, "77");
  EXPECT_EQ(StatementParamValue(model.TeacherLines[0], 0), "77");
  EXPECT_EQ(StatementParamValue(model.ProgramLines[0], 0), "45");
  // With no tutorial line selected the write is dropped, so the 77 from the step before stays.
  model.TeacherSel = -1;
  model.SetTeacherParamValue(0, "1");
  EXPECT_EQ(StatementParamValue(model.TeacherLines[0], 0), "77");
}

TEST_F(ProgramLinesTest, CopyAndCutRanges) {
  // The loop opens at index 1 and its endloop is at index 3; the cases below count on these
  // positions.
  const std::vector<AnsiString> program = {"大小=大小:1"_gbk, "循环=次数:2"_gbk, "旋转=角度:3"_gbk, "endloop",
                                           "大小=大小:4"_gbk, "停顿=秒数:2"_gbk};
  for (const AnsiString& l : program) model.ProgramLines.Add(l);
  TStringList copy;
  struct Case {
    int from, to;
    std::vector<AnsiString> lines;
  };
  const std::vector<Case> cases = {
      {1, 1, {program[1], program[2], program[3]}},              // the whole block
      {1, 2, {program[1], program[2], program[3]}},              // "to" inside it
      {1, 4, {program[1], program[2], program[3], program[4]}},  // "to" beyond it
      {4, 5, {program[4], program[5]}},
      {5, 0, {program[5]}},
  };
  // The same list serves every case without being cleared, so equality also shows that CopyRange
  // replaces the old contents.
  for (const Case& c : cases) {
    ASSERT_TRUE(model.CopyRange(copy, c.from, false, c.to)) << c.from;
    EXPECT_EQ(copy.Lines(), c.lines) << c.from << " " << c.to;
  }
  EXPECT_EQ(model.ProgramLines.Count(), 6);
  // The last case left one line in the list, so this makes two. With six program lines, -1 and 6
  // are invalid at either end, and a refused call must change neither the output list nor the
  // program.
  copy.Add("stays");
  for (const auto& [from, to] : std::vector<std::pair<int, int>>{{-1, 0}, {6, 6}, {0, 6}, {0, -1}})
    EXPECT_FALSE(model.CopyRange(copy, from, true, to));
  EXPECT_EQ(copy.Count(), 2);
  EXPECT_EQ(model.ProgramLines.Count(), 6);

  // Cutting just the opener takes its body and endloop along; otherwise a closer without an opener
  // would stay in the program. The lines land in DragLines.
  ASSERT_TRUE(model.CutRange(1, 1));
  EXPECT_EQ(model.DragLines.Lines(), (std::vector<AnsiString>{program[1], program[2], program[3]}));
  EXPECT_EQ(model.ProgramLines.Lines(), (std::vector<AnsiString>{program[0], program[4], program[5]}));
}

TEST_F(ProgramLinesTest, StatementTemplatesBringTheirClosers) {
  struct Case {
    AnsiString keyword;
    std::vector<AnsiString> more;
  };
  // 循环中断 begins with 循环 yet gets no endloop, so the whole keyword has to decide. It must stay the
  // last case, because the check after the loop expects its template in DragLines.
  const std::vector<Case> cases = {
      {"条件"_gbk, {"否则"_gbk, "endif"}}, {"循环"_gbk, {"endloop"}},  {"分支"_gbk, {"endcase"}},
      {"自定义模块"_gbk, {"endblock"}},     {"按钮"_gbk, {"endblock"}}, {"定时器"_gbk, {"endblock"}},
      {"鼠标单击"_gbk, {"endblock"}},       {"大小"_gbk, {}},           {"循环中断"_gbk, {}},
  };
  for (const Case& c : cases) {
    const int position = IndexOfKey(c.keyword, model.PaletteLines);
    model.MakeStatementTemplate(position);
    std::vector<AnsiString> want = {model.PaletteLines[position]};
    want.insert(want.end(), c.more.begin(), c.more.end());
    EXPECT_EQ(model.DragLines.Lines(), want) << c.keyword;
    EXPECT_EQ(StatementLineId(model.DragLines[0]), "");  // no id yet
  }
  // Positions just outside the palette on both sides are ignored, and the previous template stays.
  model.MakeStatementTemplate(-1);
  model.MakeStatementTemplate(kCatalogueRowCount);
  EXPECT_EQ(model.DragLines[0], model.PaletteLines[IndexOfKey("循环中断"_gbk, model.PaletteLines)]);
}

TEST_F(ProgramLinesTest, FindStatementLineAndAdjacentLines) {
  model.ProgramLines.Add("位置=坐标X:1,坐标Y:2"_gbk);
  model.ProgramLines.Add("大小=大小:3"_gbk);
  model.ProgramLines.Add("位置=坐标X:5,坐标Y:6"_gbk);
  // 位置 stands at 0 and 2, and the first one is returned. The prefix 大 does not match 大小.
  EXPECT_EQ(model.FindStatementLine("位置"_gbk), 0);
  EXPECT_EQ(model.FindStatementLine("大小"_gbk), 1);
  EXPECT_EQ(model.FindStatementLine("大"_gbk), -1);
  model.SelStart = 1;
  EXPECT_EQ(model.AdjacentLineOfKind("位置"_gbk), model.ProgramLines[0]);
  model.ProgramLines[0] = "旋转=角度:1"_gbk;
  EXPECT_EQ(model.AdjacentLineOfKind("位置"_gbk), model.ProgramLines[2]);
  EXPECT_EQ(model.AdjacentLineOfKind("停顿"_gbk), "");
  model.SelStart = -1;
  EXPECT_EQ(model.AdjacentLineOfKind("位置"_gbk), "");
}

}  // namespace
}  // namespace hlxk
