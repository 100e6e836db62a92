// The tutorial player's operations on the tutor's program in the strip and
// on the pupil's program.
#include "blockeditor/tutorial_program_ops.h"

#include <gtest/gtest.h>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/track_lines.h"
#include "blocklang/statement_line_text.h"
#include "model_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A statement panel with two editors that notes the last one filled.
class TTwoEditorPanel : public THeadlessTutorPanel {
 public:
  // The number is noted before the answer, so shown also changes for an editor that is refused.
  // Only 0 and 1 are accepted.
  bool SetTutorPanelEditor(int n, const AnsiString&) override {
    shown = n;
    return n < 2;
  }
  int shown = -1;
};

class TutorialProgramOpsTest : public testing_support::EditorModelTest {
 protected:
  // Cutting each line down to its keyword lets the tests compare the order of statements without
  // their parameters or attributes.
  std::vector<AnsiString> Keywords(const TStringList& lines) const {
    std::vector<AnsiString> out;
    for (const AnsiString& l : lines) out.push_back(AnsiString(StatementKeyword(l)));
    return out;
  }
  static std::vector<AnsiString> Gbk(std::initializer_list<const char*> words) {
    std::vector<AnsiString> out;
    for (const char* w : words) out.push_back(platform::Utf8ToGbk(w));
    return out;
  }
  // Tracks comes before ops because ops is constructed from it. It gets no form, so these tests
  // touch statement text only.
  TTrackLineEditor tracks{model, nullptr};
  TTutorialProgramOps ops{model, tracks};
};

TEST_F(TutorialProgramOpsTest, StatementsGoIntoTheTutorsProgramWhereTheStepsSay) {
  ASSERT_TRUE(ops.Step("g_add", "说话"_gbk));
  // Adding 条件 brings its 否则 and endif along, and the selection stays on the 条件 line, index 1.
  ASSERT_TRUE(ops.Step("g_add", "条件"_gbk));
  EXPECT_EQ(Keywords(model.TeacherLines), Gbk({"说话", "条件", "否则", "endif"}));
  EXPECT_EQ(model.TeacherSel, 1);
  // Before the next closer at or after the selection, and before its 否则.
  ASSERT_TRUE(ops.Step("g_badd", "停顿"_gbk));
  // Searching from index 1, the next closer is endif at 3. The new line takes that index and is
  // selected, and endif moves to 4.
  EXPECT_EQ(Keywords(model.TeacherLines), Gbk({"说话", "条件", "否则", "停顿", "endif"}));
  EXPECT_EQ(model.TeacherSel, 3);
  // Back on 条件, g_badd_if stops at 否则 (index 2) instead of going on to endif, so the statement
  // lands in the first branch.
  model.TeacherSel = 1;
  ASSERT_TRUE(ops.Step("g_badd_if", "字幕"_gbk));
  EXPECT_EQ(Keywords(model.TeacherLines), Gbk({"说话", "条件", "字幕", "否则", "停顿", "endif"}));
  // With no closer after the selection: at the selection; g_insert keeps it.
  model.TeacherSel = 5;
  ASSERT_TRUE(ops.Step("g_insert", "背景"_gbk));
  EXPECT_EQ(Keywords(model.TeacherLines)[5], "背景"_gbk);
  EXPECT_EQ(model.TeacherSel, 5);
  EXPECT_TRUE(model.ProgramLines.Empty()) << "the pupil's program is the pupil's";
  for (const AnsiString& l : model.TeacherLines) EXPECT_TRUE(StatementLineId(l).empty()) << l;
}

TEST_F(TutorialProgramOpsTest, APaletteSearchIsDroppedForAddsButNotForInserts) {
  model.PaletteLines.Clear();
  // The palette is narrowed to one catalogue row, as a search would leave it, so the statement
  // wanted next is not among those shown.
  model.PaletteLines.Add(model.CatalogueLines[0]);
  model.TeacherSel = -1;
  ops.Step("g_add", "说话"_gbk);
  model.TeacherSel = 0;
  model.PaletteLines.Clear();
  model.PaletteLines.Add(model.CatalogueLines[0]);
  // With the same narrowed palette an insert simply fails: no line is added and the palette keeps
  // its single row.
  EXPECT_FALSE(ops.Step("g_insert", "停顿"_gbk));
  EXPECT_EQ(model.TeacherLines.Count(), 1);
  EXPECT_EQ(model.PaletteLines.Count(), 1) << "no retry: the search stays";
  EXPECT_EQ(Keywords(model.TeacherLines), Gbk({"说话"})) << "the add found it after the search was emptied";
}

TEST_F(TutorialProgramOpsTest, ParametersTrackPointsAndCopies) {
  ops.Step("g_add", "轨迹线"_gbk);
  // Tutor and pupil each have a track line selected, which lets one step write the points into
  // both programs. The pupil's id p1 must stay.
  model.ProgramLines.Add(Line("轨迹线"_gbk, "p1"));
  model.SelStart = model.SelEnd = 0;
  ASSERT_TRUE(ops.Step("g_trk_line", "1,2;3,4;"));
  EXPECT_EQ(StatementParamText(model.TeacherLines[0]), "1,2;3,4;");
  EXPECT_EQ(StatementParamText(model.ProgramLines[0]), "1,2;3,4;");
  EXPECT_EQ(StatementLineId(model.ProgramLines[0]), "p1");
  EXPECT_EQ(tracks.TutorialTrackLine, "1,2;3,4;");

  // Both selections move on to a 停顿 line. The step must then refuse before writing anything, so
  // the pupil's earlier track line is compared with a copy.
  ops.Step("g_add", "停顿"_gbk);
  model.ProgramLines.Add(Line("停顿"_gbk, "p2"));
  model.SelStart = model.SelEnd = 1;
  const AnsiString before = model.ProgramLines[0];
  EXPECT_FALSE(ops.Step("g_trk_line", "9,9;")) << "the tutor's line is no track line";
  EXPECT_EQ(model.ProgramLines[0], before);

  TTwoEditorPanel panel;
  ops.SetPanel(panel);
  const int& shown = panel.shown;
  // The text is an editor number, a comma and the value. The panel has no editor 5, so the step
  // fails and the default 2 stays.
  EXPECT_FALSE(ops.Step("g_para", "5,7"));
  EXPECT_EQ(StatementParamValue(model.TeacherLines[1], 0), "2") << "no such editor: nothing written";
  ASSERT_TRUE(ops.Step("g_para", "0,7"));
  EXPECT_EQ(StatementParamValue(model.TeacherLines[1], 0), "7");
  // One value per parameter, split at the comma; the quotes and the blank are dropped, giving 3
  // and 好. Editor 1 is the last one filled.
  ops.Step("g_paras", "\"3\", 好"_gbk);
  EXPECT_EQ(StatementParamValue(model.TeacherLines[1], 0), "3");
  EXPECT_EQ(StatementParamValue(model.TeacherLines[1], 1), "好"_gbk);
  EXPECT_EQ(shown, 1);

  // The pupil's selected line takes over the tutor's parameters but keeps its own id p2, and its
  // attributes equal those of a freshly made line.
  ASSERT_TRUE(ops.Step("g_mousedown_ed", {}));
  EXPECT_EQ(StatementParamText(model.ProgramLines[1]), StatementParamText(model.TeacherLines[1]));
  EXPECT_EQ(StatementAttributes(model.ProgramLines[1]), StatementAttributes(Line("停顿"_gbk, "x")));
  EXPECT_EQ(StatementLineId(model.ProgramLines[1]), "p2");
}

TEST_F(TutorialProgramOpsTest, ThePupilTakesTheTutorsProgramAndCanUndoIt) {
  model.ProgramLines.Add(Line("字幕"_gbk, "mine"));
  ops.Step("g_add", "说话"_gbk);
  // Set beforehand to show that taking the program clears it. The replacement must also be
  // undoable in one step, or the pupil's own work would be lost.
  ops.InsertPending = true;
  ASSERT_TRUE(ops.TakeTeacherProgram());
  EXPECT_EQ(Keywords(model.ProgramLines), Gbk({"说话"}));
  EXPECT_EQ(model.SelStart, 0);
  EXPECT_FALSE(ops.InsertPending);
  model.Undo();
  EXPECT_EQ(Keywords(model.ProgramLines), Gbk({"字幕"})) << "the pupil's own program came back";

  // A new program empties both lists and leaves the tutor's selection at -1, which is why the take
  // below has nothing to work from.
  ops.Step("g_new", {});
  EXPECT_TRUE(model.ProgramLines.Empty());
  EXPECT_TRUE(model.TeacherLines.Empty());
  EXPECT_EQ(model.TeacherSel, -1);
  EXPECT_FALSE(ops.TakeTeacherProgram()) << "no tutor line selected";
}

}  // namespace
}  // namespace hlxk
