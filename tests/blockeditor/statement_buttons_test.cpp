// Inserting and deleting statements from the statement buttons, where the
// floating button panels stand, and the in-place editor of speech,
// subtitle, dubbing and label texts.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "blockeditor/model_fixture.h"
#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/program_switches_reset.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Edits the program the way the user does beside the block column: statements are inserted and
// deleted, the floating button panel is placed, words are typed into a box over the row, and lists
// and number fields write into the selected statement. Coordinates are built from kRowStep, TopRow
// and the column centre, so the tests follow the model's own layout. The in-place editor keeps its
// state in InPlaceRow and InPlaceEditText, where row -1 means closed, and most steps in its tests
// continue from the state the previous one left.
class StatementEditingTest : public testing_support::EditorModelTest {
 protected:
  // Ids survive when rows shift, so they show which statements are left after a deletion.
  std::vector<AnsiString> Ids() const {
    std::vector<AnsiString> out;
    for (const AnsiString& l : model.ProgramLines) out.emplace_back(StatementLineId(l));
    return out;
  }
  // Row 0 of the visible area has its centre half a step down. With TopRow 1, row 3 is at 2.5
  // steps.
  int RowCentre(int row) const { return kRowStep / 2 + (row - model.TopRow) * kRowStep; }
  // 60 to the right of the block's centre, a point on the text beside the block.
  int TextX() const { return model.ColumnCentre(model.ProgramWidth()) + 60; }
};

TEST_F(StatementEditingTest, InsertingACatalogueStatement) {
  // An unknown keyword returns -1 and leaves neither a line nor the Modified flag behind.
  EXPECT_EQ(model.InsertStatement("没有这个"_gbk), -1);
  EXPECT_TRUE(model.ProgramLines.Empty());
  EXPECT_FALSE(model.Modified);

  // The inserted statement becomes the selection, which is why the next insert lands at index 0
  // again.
  EXPECT_EQ(model.InsertStatement("说话"_gbk), 0);
  EXPECT_EQ(model.InsertStatement("标签"_gbk), 0) << "inserted before the selected statement";
  ASSERT_EQ(model.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[0]), "标签"_gbk);
  EXPECT_EQ(model.SelStart, 0);
  EXPECT_EQ(model.SelEnd, 0);
  EXPECT_NE(StatementLineId(model.ProgramLines[0]), StatementLineId(model.ProgramLines[1]));
  EXPECT_EQ(StatementAttributes(model.ProgramLines[0]), model.CatalogueAttributes("标签"_gbk));
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 1);

  // Item 5 of a line with four items is empty; the id and the attributes after it are not taken
  // for items.
  EXPECT_EQ(TProgramGraphModel::StatementArg("a=x:1,y:2,z:3,w:4\x03id\tstyle0=q", 5), AnsiString());
  // A comma inside quotes does not split, so item 1 is the whole quoted text with its quotes.
  EXPECT_EQ(TProgramGraphModel::StatementArg("a=x:1,y:\"2,3\",z:3\x03id\tstyle0=q", 1), "\"2,3\"");
}

TEST_F(StatementEditingTest, DeletingEveryStatementOfTheSelectedKind) {
  Program({Line("说话"_gbk, "0"), Line("标签"_gbk, "1"), Line("说话"_gbk, "2"), Line("条件"_gbk, "3"),
           Line("说话"_gbk, "4"), Line("标签"_gbk, "5"), "endif\x03" "6", Line("说话"_gbk, "7")});
  model.SelStart = model.SelEnd = 2;
  model.DeleteSameKind();
  // The selected 说话 in row 2 takes rows 0, 4 and 7 with it. Both labels and the condition with its
  // endif stay.
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"1", "3", "5", "6"}));
  EXPECT_EQ(model.SelStart, -1);
}

TEST_F(StatementEditingTest, StatementButtonsStandBesideTheSelection) {
  Program({Line("标签"_gbk, "t"), Line("条件"_gbk, "c"), "endif", Line("说话"_gbk, "s")});
  EXPECT_FALSE(model.StatementButtonsFor(40).shown) << "nothing selected";

  model.SelStart = model.SelEnd = 0;
  // The id is stored as T while the line has t, so the match must ignore case.
  model.DesignHiddenIds.Add("T");
  auto b = model.StatementButtonsFor(40);
  ASSERT_TRUE(b.shown);
  EXPECT_EQ(b.slot, TProgramGraphModel::TSideSlot::ShowAtDesign) << "the label is hidden at design time";
  EXPECT_EQ(b.sideWidth, 49);
  EXPECT_EQ(b.packLeft, model.ColumnCentre(model.ProgramWidth()) + 64);
  // Row 0 puts the pack one row step below the top, plus 2.
  EXPECT_EQ(b.packTop, kRowStep + 2);
  EXPECT_EQ(b.sideLeft, b.packLeft + 172 + 12);
  // A single selected statement cannot be packed; the range of rows 2 and 3 further down can.
  EXPECT_FALSE(b.packEnabled);

  model.DesignHiddenIds.Clear();
  EXPECT_EQ(model.StatementButtonsFor(40).slot, TProgramGraphModel::TSideSlot::HideAtDesign);
  model.SelStart = model.SelEnd = 1;
  b = model.StatementButtonsFor(40);
  EXPECT_EQ(b.slot, TProgramGraphModel::TSideSlot::None);
  EXPECT_EQ(b.sideWidth, 33) << "a condition gets the narrow side panel";
  model.SelStart = model.SelEnd = 3;
  // Sets a range, rows 2 to 3, by moving its start alone.
  model.SelStart = 2;
  model.TopRow = 1;
  model.BlockColumnLeft = false;
  b = model.StatementButtonsFor(40);
  EXPECT_TRUE(b.packEnabled);
  // The place follows the start of the range: row 2 under TopRow 1 is the second visible row, so
  // two steps plus 2.
  EXPECT_EQ(b.packTop, 2 * kRowStep + 2);
  EXPECT_EQ(b.sideLeft, 42);
  // While a tutorial is written the buttons stay hidden, although the selection is still valid.
  model.TutorialWriting = true;
  EXPECT_FALSE(model.StatementButtonsFor(40).shown);
}

TEST_F(StatementEditingTest, InPlaceEditorOpensOnlyOnTheTextOfItsRows) {
  // The "#=" prefix marks a temporarily deleted statement. Row 2 is otherwise a 说话 like row 0, so
  // the refusal below comes from the prefix.
  Program({Line("说话"_gbk, "0"), Line("延时"_gbk, "1"), "#=" + Line("说话"_gbk, "2"),
           Line("标签"_gbk, "3")});
  const int x = TextX();
  EXPECT_EQ(model.EditableTextRowAt(x, RowCentre(0)), 0);
  EXPECT_EQ(model.EditableTextRowAt(x, RowCentre(0) + 8), 0);
  EXPECT_EQ(model.EditableTextRowAt(x, RowCentre(0) + 9), -1) << "more than 8 from the centre";
  EXPECT_EQ(model.EditableTextRowAt(model.ColumnCentre(model.ProgramWidth()), RowCentre(0)), -1)
      << "the block itself selects";
  // A 延时 has no text that can be edited in place.
  EXPECT_EQ(model.EditableTextRowAt(x, RowCentre(1)), -1);
  EXPECT_EQ(model.EditableTextRowAt(x, RowCentre(2)), -1) << "a temporarily deleted row";
  EXPECT_EQ(model.EditableTextRowAt(x, RowCentre(3)), 3);

  model.InPlaceEditAt(x, RowCentre(3));
  EXPECT_EQ(model.InPlaceRow, 3);
  EXPECT_EQ(model.InPlaceEditText, model.InPlaceText(3));
  // The box follows its row when the program scrolls.
  const auto before = model.InPlaceEditorBounds(3, 40, 30);
  model.TopRow = 1;
  EXPECT_EQ(model.InPlaceEditorBounds(3, 40, 30).top, before.top - kRowStep);
  EXPECT_EQ(before.left, 40 + model.ColumnCentre(model.ProgramWidth()) + 48);
  // The box is 16 high, which matches the 8 on either side of the centre where a click opens it.
  EXPECT_EQ(before.bottom - before.top, 16);
}

TEST_F(StatementEditingTest, TypingADialogueLineAfterLine) {
  Program({Line("说话"_gbk, "0"), Line("延时"_gbk, "1"), Line("说话"_gbk, "2")});
  model.OpenInPlaceEditor(0);
  // Holds the characters that would break the stored line: the comma and colon are widened, the
  // quote is dropped, and the result is wrapped in quotes.
  model.InPlaceEditText = "好,的:吗\""_gbk;
  ASSERT_TRUE(model.InPlaceKey(TProgramGraphModel::TInPlaceKey::Enter));
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[0], 1), "\"好，的：吗\""_gbk);
  ASSERT_EQ(model.ProgramLines.Count(), 4);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[1]), "说话"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 1), AnsiString());
  EXPECT_EQ(model.InPlaceRow, 1) << "the box moves to the new statement";
  EXPECT_EQ(model.InPlaceEditText, AnsiString());
  // Typing goes on in the box, so the new statement is not selected.
  EXPECT_EQ(model.SelStart, -1);

  // Enter on an unchanged text still opens a new line.
  model.InPlaceKey(TProgramGraphModel::TInPlaceKey::Enter);
  EXPECT_EQ(model.ProgramLines.Count(), 5);
  EXPECT_EQ(model.InPlaceRow, 2);

  // Up and Down move between statements of the kind; Down on the last one
  // stores the text and closes the box.
  model.InPlaceKey(TProgramGraphModel::TInPlaceKey::Down);
  // Row 3 is the 延时 pushed down by the two inserts; Down skips it and stops at the next 说话, row 4.
  EXPECT_EQ(model.InPlaceRow, 4);
  model.InPlaceEditText = "末"_gbk;
  model.InPlaceKey(TProgramGraphModel::TInPlaceKey::Down);
  EXPECT_EQ(model.InPlaceRow, -1);
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[4], 1), "\"末\""_gbk);

  // Shift+Delete on the last row of the kind deletes it and closes the box.
  model.OpenInPlaceEditor(4);
  // No 说话 follows row 4, so there is nowhere to go: the row is removed and the box closes.
  model.InPlaceKey(TProgramGraphModel::TInPlaceKey::DeleteToNext);
  EXPECT_EQ(model.ProgramLines.Count(), 4);
  EXPECT_EQ(model.InPlaceRow, -1);
  // Shift+Backspace goes to the row above of the kind.
  model.OpenInPlaceEditor(2);
  model.InPlaceKey(TProgramGraphModel::TInPlaceKey::DeleteToPrevious);
  EXPECT_EQ(model.ProgramLines.Count(), 3);
  // Row 2 is gone and row 1 is the nearest 说话 above, so the box stays open there.
  EXPECT_EQ(model.InPlaceRow, 1);
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 4);
}

TEST_F(StatementEditingTest, LabelNamesAreStoredAsTheyStand) {
  Program({Line("标签"_gbk, "0")});
  model.OpenInPlaceEditor(0);
  // Storing the text that is already there reports no change.
  EXPECT_FALSE(model.StoreInPlaceText(0, model.InPlaceText(0)));
  model.InPlaceEditText = "名字"_gbk;
  EXPECT_TRUE(model.CommitInPlaceEdit());
  // A label's name is item 0 and is stored without the quotes that speech gets.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[0], 0), "名字"_gbk);
  EXPECT_TRUE(model.Modified);
  EXPECT_FALSE(model.CommitInPlaceEdit()) << "the box is closed";
}

// The repeat lists of an action and an expression tell how long the
// repeats last (a frame of a tenth of a second per line, slowed by the
// speed word); a binding's target or place takes its offset from the run.
TEST_F(StatementEditingTest, RepeatListsShowTheirTimeAndBindingsTheirOffset) {
  fakes::ScopedSwitchesReset switches;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ProgramWorkFolder = platform::QPathToModel(dir.path());
  // Five lines make an expression of 0.5 seconds; the eight lines of the action file make 0.8
  // seconds.
  ASSERT_TRUE(platform::WriteWholeFile(ProgramWorkFolder + "\\笑.hap"_gbk, "1\r\n2\r\n3\r\n4\r\n5\r\n"));
  ASSERT_TRUE(platform::WriteWholeFile(ProgramWorkFolder + "\\走.trk"_gbk, "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n"));
  fakes::FakeProgramGraphView view;
  model.SetView(&view);
  std::vector<AnsiString>& hints = view.hints;
  Program({Line("动作表情"_gbk, "a"), Line("绑定移动"_gbk, "b")});
  model.SelStart = model.SelEnd = 0;
  model.ProgramLines[0] = SetParamValue(SetParamValue(model.ProgramLines[0], 1, "走"_gbk), 4, "笑"_gbk);

  struct Case {
    int index;  // the list edited: 2 the action's manner, 5 the expression's
    const char* value;
    const char* speed;  // item 3 or 6 beforehand
    const char* hint;   // empty: none shown
  };
  // The hint is the file's length times the repeats times the speed factor. An empty speed
  // doubles: 0.5 × 2 × 2 = 2. 最慢 takes four times: 0.5 × 3 × 4 = 6. 再慢一点 takes three times: 0.8 ×
  // 1 × 3 = 2.4. The words 零次 and 连续 give no finite time, so no hint appears.
  const Case cases[] = {
      {5, "二次", "", "笑,二次,:2秒"},
      {5, "三次", "最慢", "笑,三次,最慢:6秒"},
      {5, "零次", "", ""},
      {5, "连续", "", ""},
      {2, "一次", "再慢一点", "走,一次,再慢一点:2.4秒"},
      {2, "慢速二次", "", "走,慢速二次,:3.2秒"},
  };
  for (const Case& c : cases) {
    // The speed is the item right after the repeat list, 3 after 2 and 6 after 5. It must be in
    // place first, since the hint is worked out during the change.
    model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], c.index + 1, platform::Utf8ToGbk(c.speed));
    hints.clear();
    // False although the item is written, as the next check shows; the binding further down
    // returns true when its offsets were filled in.
    EXPECT_FALSE(model.ListEditorChange(c.index, platform::Utf8ToGbk(c.value))) << c.value;
    EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[0], c.index), platform::Utf8ToGbk(c.value));
    if (*c.hint == 0) {
      EXPECT_TRUE(hints.empty()) << c.value;
    } else {
      ASSERT_EQ(hints.size(), 1u) << c.value;
      EXPECT_EQ(platform::GbkToUtf8(hints[0]), c.hint);
    }
  }

  // The binding: without a runtime nothing is computed; with one the
  // material (item 5), the target (item 0) and the place (item 1) give the
  // offset items 3 and 4.
  model.SelStart = model.SelEnd = 1;
  model.ProgramLines[1] = SetParamValue(model.ProgramLines[1], 5, "球"_gbk);
  EXPECT_FALSE(model.ListEditorChange(0, "人"_gbk));
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 3), "");
  // From here on the view can answer with an offset, whose two parts are expected in items 3 and
  // 4.
  view.placeOffset = TPoint{12, -7};
  view.placeOffsetsAsked.clear();
  EXPECT_TRUE(model.ListEditorChange(1, "左手"_gbk));
  // The view is a local of this test while the model belongs to the fixture, so it is detached
  // before it goes out of scope.
  model.SetView(nullptr);
  EXPECT_EQ(view.placeOffsetsAsked, std::vector<AnsiString>{"球/人/左手"_gbk});
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 3), "12");
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 4), "-7");
  EXPECT_EQ(StatementLineId(model.ProgramLines[1]), "b");
}

TEST_F(StatementEditingTest, PanelEditsWriteIntoTheSelectedStatement) {
  // Writes the items by hand to fix their order: the voice is item 0, the words item 1 and the
  // speaker item 5.
  const auto say = [](const char* voice, const char* speaker) {
    return "说话=发音人:"_gbk + voice + ",说话:\"a\",速度:,字幕:,|完后删除:,说话人:"_gbk +
           platform::Utf8ToGbk(speaker) + "\x03id\tx=1";
  };
  Program({say("v1", "小明"), say("v2", "小红"), say("v3", "小红"),
           "调出素材=名称:兔子,大小:150-100\x03id"_gbk});
  EXPECT_FALSE(model.ApplyParamEdit(0, "x")) << "nothing selected";

  // The speaker chosen for a 说话 brings the voice it spoke with above.
  model.SelStart = model.SelEnd = 2;
  EXPECT_TRUE(model.ListEditorChange(5, "小明"_gbk));
  // Row 0 has 小明 speaking with v1, so row 2 changes from v3 to v1. True reports this second
  // change.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[2], 0), "v1");
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[2], 5), "小明"_gbk);
  EXPECT_FALSE(model.ListEditorChange(5, "小明"_gbk)) << "the voice is the one already";
  EXPECT_TRUE(model.Modified);

  model.TextEditChange(1, " 你,好 "_gbk);
  // Outer blanks are trimmed, the comma is widened and quotes are added; the id behind the items
  // is kept.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[2], 1), "\"你，好\""_gbk);
  EXPECT_EQ(StatementLineId(model.ProgramLines[2]), "id");

  // A width-height value keeps its proportion; 0 writes nothing.
  model.SelStart = model.SelEnd = 3;
  model.NumberEditChange(1, "ed_wh", "300");
  // 150-100 is a ratio of 3 to 2, so a width of 300 gives 300 × 100 / 150 = 200.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[3], 1), "300-200");
  model.NumberEditChange(1, "ed_wh", "0");
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[3], 1), "300-200");
  model.NumberEditChange(0, "ed_x", "1,2");
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[3], 0), "1，2"_gbk) << "made safe, no quotes";
}

}  // namespace
}  // namespace hlxk
