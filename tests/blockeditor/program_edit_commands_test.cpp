// The block editor's editing commands: undo and redo, the copy buffer and
// the clipboard, the deletions, temporary deletion and folding.
#include <gtest/gtest.h>

#include <vector>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// A clipboard held in memory. Text and the two flags are independent: SetText does not clear files
// or picture, so a test can offer several kinds at once and see which one Paste prefers.
class FakeClipboard : public TEditClipboard {
 public:
  AnsiString Text() override { return text; }
  void SetText(std::string_view t) override { text = AnsiString(t); }
  bool HasFiles() override { return files; }
  bool HasPicture() override { return picture; }
  AnsiString text;
  bool files = false, picture = false;
};

// Fixture for commands that work on the program's lines and the selected rows. Tests name
// statements by keyword and follow them by id, because ids show which line moved, stayed or was
// copied even where keywords repeat.
class EditCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.LayoutCanvas(600, 400);
    // The model gets a pointer to the fixture's clipboard, so tests can set its content directly
    // and read what a command left there.
    model.Clipboard = &clipboard;
  }
  // A program line of the catalogue row of `keyword` with id `id`; a
  // closer, which has no row, is the bare keyword with the id.
  AnsiString Line(const AnsiString& keyword, const AnsiString& id) const {
    const int index = IndexOfKey(keyword, model.CatalogueLines);
    // Closers such as endif and endloop take this way, since the catalogue has no row for them.
    if (index < 0) return keyword + "\x03" + id;
    const AnsiString row = model.CatalogueLines[index];
    const size_t tab = row.find('\t');
    // The id goes between the statement and its attributes: what precedes the tab, then \x03 and
    // the id, then the tab and the rest. A row without a tab simply ends with the id.
    return row.substr(0, tab) + "\x03" + id + (tab == AnsiString::npos ? "" : row.substr(tab));
  }
  // The program as a list of keywords (prefixes kept as their keywords).
  std::vector<AnsiString> Keywords() const {
    // A line marked "#=" (temporarily deleted) or "!=" (folded) yields "#" or "!" here instead of
    // its own keyword, which the tests use to see the marks.
    std::vector<AnsiString> out;
    for (const AnsiString& line : model.ProgramLines) out.emplace_back(StatementKeyword(line));
    return out;
  }
  // Unlike the keyword, the id is still found behind a "#=" or "!=" mark.
  std::vector<AnsiString> Ids() const {
    std::vector<AnsiString> out;
    for (const AnsiString& line : model.ProgramLines) out.emplace_back(StatementLineId(line));
    return out;
  }
  void Program(std::initializer_list<std::pair<const char*, const char*>> lines) {
    model.ProgramLines.Clear();
    // Keywords arrive as UTF-8 literals and are converted, because catalogue and program lines are
    // GBK.
    for (const auto& [keyword, id] : lines) model.ProgramLines.Add(Line(Gbk(keyword), id));
  }
  static AnsiString Gbk(const char* utf8) { return platform::Utf8ToGbk(utf8); }
  // Sets the rows as given, without ordering or clamping; -1, -1 means nothing is selected.
  void Select(int a, int b) {
    model.SelStart = a;
    model.SelEnd = b;
  }
  TProgramGraphModel model;
  FakeClipboard clipboard;
};

TEST_F(EditCommandsTest, UndoGoesBackAndRedoReturnsToTheNewestState) {
  Program({{"说话", "a"}});
  const AnsiString s0 = model.ProgramLines.Text();
  // A snapshot is taken before the change, so it holds the state to return to.
  model.PushUndo();
  model.ProgramLines.Add(Line("字幕"_gbk, "b"));
  const AnsiString s1 = model.ProgramLines.Text();
  model.PushUndo();
  model.ProgramLines.Add(Line("配音"_gbk, "c"));
  const AnsiString s2 = model.ProgramLines.Text();

  // s2 was never pushed. The first undo has to keep it, or the second redo below could not reach
  // it.
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Text(), s1);
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Text(), s0);
  model.Undo();  // no older snapshot
  EXPECT_EQ(model.ProgramLines.Text(), s0);
  model.Redo();
  EXPECT_EQ(model.ProgramLines.Text(), s1);
  model.Redo();
  EXPECT_EQ(model.ProgramLines.Text(), s2);
  model.Redo();  // nothing newer
  EXPECT_EQ(model.ProgramLines.Text(), s2);
  // A change after undos starts from the state it changed.
  model.Undo();
  // The program is at s1 here, so the snapshot holds s1 and not the newer s2.
  model.PushUndo();
  model.ProgramLines.Clear();
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Text(), s1);
}

TEST_F(EditCommandsTest, OnlyThirtySnapshotsAreKept) {
  for (int i = 0; i < 31; ++i) {
    model.PushUndo();
    model.ProgramLines.Add(Line("说话"_gbk, std::to_string(i)));
  }
  // Snapshot i holds i lines, from 0 to 30. With 31 pushed, the one of the empty program is
  // dropped, so the oldest kept has one line and thirty undos end at a count of 1, not 0.
  EXPECT_EQ(model.UndoSnapshots.size(), 30u);
  for (int i = 0; i < 30; ++i) model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 1);
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 1);
  model.ClearUndo();
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 1);
}

TEST_F(EditCommandsTest, CutTakesTheWholeBlockAndUndoBringsItBack) {
  Program({{"说话", "a"}, {"条件", "b"}, {"说话", "c"}, {"endif", "d"}, {"字幕", "e"}});
  const AnsiString before = model.ProgramLines.Text();
  clipboard.text = "old";
  // Selecting the opener alone is enough: the cut runs on to its endif and takes b, c and d.
  Select(1, 1);
  model.Cut();
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"说话"_gbk, "字幕"_gbk}));
  EXPECT_EQ(model.CopyBuffer.Count(), 3);
  EXPECT_TRUE(model.Modified);
  // The clipboard's text is emptied because Paste would otherwise offer it in place of the copy
  // buffer.
  EXPECT_EQ(clipboard.text, "");
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Text(), before);
}

TEST_F(EditCommandsTest, CopyThenPasteTakesTheBufferEvenAfterClipboardText) {
  Program({{"说话", "a"}, {"条件", "b"}, {"说话", "c"}, {"endif", "d"}});
  // Text that was there before the copy must not win over the statement copied after it.
  clipboard.text = "some text";
  Select(0, 0);
  model.Copy();
  // Pasting with the 条件 opener selected goes inside its block, before endif.
  Select(1, 1);
  EXPECT_EQ(model.Paste(), TPasteResult::Inserted);
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"说话"_gbk, "条件"_gbk, "说话"_gbk, "说话"_gbk,
                                                 "endif"}));
  // Ids must stay distinct, since folded statements are stored under the id of their head.
  EXPECT_NE(StatementLineId(model.ProgramLines[3]), "a");  // a copy has a fresh id
  EXPECT_EQ(StatementParamText(model.ProgramLines[3]), StatementParamText(model.ProgramLines[0]));
  EXPECT_EQ(StatementAttributes(model.ProgramLines[3]), StatementAttributes(model.ProgramLines[0]));
  // With nothing selected the copies go to the end.
  Select(-1, -1);
  model.Paste();
  EXPECT_EQ(model.ProgramLines.Count(), 6);
  // Each paste takes its own snapshot, so one undo removes only the last one: 6 lines become 5.
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 5);
}

TEST_F(EditCommandsTest, PasteLeavesTheProgramAloneForTextPicturesAndFiles) {
  Program({{"说话", "a"}});
  // The buffer is filled too, so all four sources compete. The flags are added one after another
  // without clearing the earlier ones, which shows the order: picture before files, files before
  // text, text before the buffer.
  model.CopyBuffer.Add(Line("字幕"_gbk, "x"));
  clipboard.text = " 你好 "_gbk;
  EXPECT_EQ(model.Paste(), TPasteResult::TextOffered);
  // The text is handed on with its blanks, untrimmed.
  EXPECT_EQ(model.PendingPasteText, " 你好 "_gbk);
  clipboard.files = true;
  EXPECT_EQ(model.Paste(), TPasteResult::Files);
  clipboard.picture = true;
  EXPECT_EQ(model.Paste(), TPasteResult::Picture);
  EXPECT_EQ(model.ProgramLines.Count(), 1);
  EXPECT_FALSE(model.Modified);
  EXPECT_TRUE(model.UndoSnapshots.empty());
}

TEST_F(EditCommandsTest, DuplicatePutsACopyBeforeTheSelection) {
  Program({{"说话", "a"}, {"字幕", "b"}});
  // Clipboard text does not divert this command as it does Paste.
  clipboard.text = "text";
  Select(1, 1);
  model.Duplicate();
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"说话"_gbk, "字幕"_gbk, "字幕"_gbk}));
}

TEST_F(EditCommandsTest, DeletionsTakeASnapshotAndMarkTheProgram) {
  // One command with its selection and the ids expected to remain. The command is a member
  // pointer, so all deletions share the same checks.
  struct Case {
    const char* name;
    int selStart, selEnd;
    void (TProgramGraphModel::*command)();
    std::vector<const char*> left;
  };
  // Rows 1 to 2 cover the 循环 opener b and c, so its closer d goes as well and a, e, f remain. The
  // other commands do not widen to whole blocks: deleting above row 2 leaves d without its opener,
  // and deleting below it leaves b without its closer.
  const std::vector<Case> cases = {
      // A range cutting through a block goes on to the block's end.
      {"selection", 1, 2, &TProgramGraphModel::DeleteSelection, {"a", "e", "f"}},
      {"selection single", 4, -1, &TProgramGraphModel::DeleteSelection, {"a", "b", "c", "d", "f"}},
      {"same kind", 0, 0, &TProgramGraphModel::DeleteSameKind, {"b", "d", "f"}},
      {"above", 2, 2, &TProgramGraphModel::DeleteAbove, {"c", "d", "e", "f"}},
      {"below", 2, 2, &TProgramGraphModel::DeleteBelow, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Program({{"说话", "a"}, {"循环", "b"}, {"说话", "c"}, {"endloop", "d"}, {"说话", "e"},
             {"字幕", "f"}});
    const AnsiString before = model.ProgramLines.Text();
    // The cases share one model, so the mark left by the previous one has to be cleared.
    model.Modified = false;
    // A SelEnd of -1, as in the second case, means the single row SelStart.
    Select(c.selStart, c.selEnd);
    (model.*c.command)();
    EXPECT_EQ(Ids(), std::vector<AnsiString>(c.left.begin(), c.left.end()));
    EXPECT_TRUE(model.Modified);
    model.Undo();
    EXPECT_EQ(model.ProgramLines.Text(), before);
  }
}

TEST_F(EditCommandsTest, DeletionsWithoutTheirPreconditionDoNothing) {
  Program({{"说话", "a"}, {"字幕", "b"}});
  Select(0, 0);
  // Row 0 has nothing above it, just as the last row further down has nothing below it.
  model.DeleteAbove();
  model.DeleteSegment();  // not a segment head
  Select(1, 1);
  model.DeleteBelow();
  Select(-1, -1);
  model.DeleteSelection();
  model.DeleteSameKind();
  model.Cut();
  EXPECT_EQ(model.ProgramLines.Count(), 2);
  EXPECT_FALSE(model.Modified);
  // A command has to check its precondition before taking the snapshot, or undo would gain steps
  // that change nothing.
  EXPECT_TRUE(model.UndoSnapshots.empty());
}

TEST_F(EditCommandsTest, DeleteSegmentStopsAtTheNextHeadAndCanBeUndone) {
  Program({{"分段", "h1"}, {"说话", "a"}, {"分段", "h2"}, {"说话", "b"}});
  Select(0, 0);
  // A segment is its head and the lines up to the next head, here h1 and a.
  model.DeleteSegment();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"h2", "b"}));
  EXPECT_TRUE(model.Modified);
  Select(0, 0);
  model.DeleteSegment();  // the last segment goes to the end
  EXPECT_TRUE(model.ProgramLines.Empty());
  // One undo for each of the two deletions brings back all four lines.
  model.Undo();
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 4);
}

TEST_F(EditCommandsTest, SegmentCopiesGoBeforeTheNextHeadOrToTheEnd) {
  Program({{"分段", "h1"}, {"说话", "a"}, {"分段", "h2"}});
  Select(0, 0);
  model.CopySegmentInPlace();
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"分段"_gbk, "说话"_gbk, "分段"_gbk, "说话"_gbk,
                                                 "分段"_gbk}));
  EXPECT_EQ(StatementLineId(model.ProgramLines[4]), "h2");
  model.CopySegmentToEnd();
  // Five lines plus a segment of two, the head and its 说话.
  EXPECT_EQ(model.ProgramLines.Count(), 7);
  EXPECT_EQ(StatementKeyword(model.ProgramLines[5]), "分段"_gbk);
}

TEST_F(EditCommandsTest, BreakHasNoIdAndCannotBeFolded) {
  Program({{"说话", "a"}, {"字幕", "b"}});
  Select(1, 1);
  // Goes in at the selected row and pushes that row down, so the break stands at index 1.
  model.InsertBreak();
  EXPECT_EQ(StatementKeyword(model.ProgramLines[1]), "中断"_gbk);
  EXPECT_EQ(StatementLineId(model.ProgramLines[1]), "");
  model.FoldOrUnfoldSelected();
  EXPECT_EQ(model.ProgramLines.Count(), 3);
  // A segment head, unlike a break, needs an id for its folded lines to be stored under.
  model.InsertSegment();
  EXPECT_EQ(StatementKeyword(model.ProgramLines[1]), "分段"_gbk);
  EXPECT_NE(StatementLineId(model.ProgramLines[1]), "");
}

TEST_F(EditCommandsTest, TemporaryDeletionOfASegmentAndItsRestore) {
  Program({{"说话", "a"}, {"分段", "h1"}, {"说话", "b"}, {"字幕", "c"}, {"分段", "h2"},
           {"说话", "d"}});
  model.ProgramLines[3] = "!=" + model.ProgramLines[3];  // stands for a folded head
  Select(1, 1);
  // With a head selected the whole segment is marked, rows 1 and 2. Row 3 already carries "!=" and
  // keeps that mark, and the next head h2 ends the range.
  model.TempDeleteOrRestore("临时删除"_gbk);
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"说话"_gbk, "#", "#", "!", "分段"_gbk, "说话"_gbk}));
  EXPECT_TRUE(model.HasTempDeletedLine(0, 5));
  EXPECT_FALSE(model.HasTempDeletedLine(4, 5));
  // The segment head, now marked, still finds its segment.
  model.TempDeleteOrRestore("恢复临时删除"_gbk);
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"说话"_gbk, "分段"_gbk, "说话"_gbk, "!", "分段"_gbk,
                                                 "说话"_gbk}));
  // A range, then restoring everything with nothing selected.
  Select(4, 5);
  model.TempDeleteOrRestore("临时删除"_gbk);
  Select(0, 0);
  // An ordinary statement marks its own row only.
  model.TempDeleteOrRestore("临时删除"_gbk);
  EXPECT_EQ(Keywords()[0], "#");
  Select(-1, -1);
  model.TempDeleteOrRestore("恢复临时删除"_gbk);
  EXPECT_FALSE(model.HasTempDeletedLine(0, 5));
  model.Undo();
  // The restore of all lines was one step, so a single undo brings the marks back. The range asked
  // for includes its last row: 0 to 0 is row 0.
  EXPECT_TRUE(model.HasTempDeletedLine(0, 0));
}

TEST_F(EditCommandsTest, FoldingTwoSegmentsAndUnfoldingOne) {
  Program({{"分段", "h1"}, {"说话", "a"}, {"字幕", "b"}, {"分段", "h2"}, {"说话", "c"}});
  // Folding the lower segment first leaves the rows above where they are, so the upper head is
  // still row 0.
  Select(3, 3);
  model.FoldOrUnfoldSelected();
  Select(0, 0);
  model.FoldOrUnfoldSelected();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"h1", "h2"}));
  EXPECT_TRUE(model.HasFoldedHead());
  // Both folds share this list: a and b under h1, c under h2.
  EXPECT_EQ(model.FoldedLines.Count(), 3);
  // Returns the number of lines put back. Only those stored under this head's id return, so c
  // stays folded although it was stored first.
  EXPECT_EQ(model.UnfoldSegment(0), 2);
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"h1", "a", "b", "h2"}));
  EXPECT_EQ(StatementKeyword(model.ProgramLines[3]), "!");
  EXPECT_EQ(model.FoldedLines.Count(), 1);
  model.ExpandAllFolds();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"h1", "a", "b", "h2", "c"}));
  EXPECT_TRUE(model.FoldedLines.Empty());
}

TEST_F(EditCommandsTest, FoldingTheLastLineDoesNothingAndRefoldRestoresAFold) {
  Program({{"说话", "a"}, {"分段", "h1"}});
  Select(1, 1);
  // The head is the last line, so there is nothing behind it to fold and it gets no mark.
  model.FoldOrUnfoldSelected();
  EXPECT_EQ(StatementKeyword(model.ProgramLines[1]), "分段"_gbk);
  // A program read from a file keeps folded segments expanded behind "!=".
  Program({{"分段", "h1"}, {"说话", "a"}, {"分段", "h2"}, {"说话", "b"}});
  model.ProgramLines[0] = "!=" + model.ProgramLines[0];
  // Only the marked head is folded, which takes a out of the program; h2 has no mark and keeps b
  // visible.
  model.RefoldAll();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"h1", "h2", "b"}));
  EXPECT_EQ(model.FoldedLines.Count(), 1);
}

// The program leaves as file text (no ids, folded statements after their
// heads) and comes back appended with fresh ids; plain text comes in as
// speech.  Pasting starts the modified mark and the undo afresh.
TEST_F(EditCommandsTest, ProgramCodeGoesOutAndComesBackThroughTheClipboard) {
  Program({{"分段", "h1"}, {"说话", "a"}, {"分段", "h2"}, {"字幕", "b"}});
  Select(2, 2);
  // Folding takes b out of the program, which now has three lines; the copied code must still have
  // four.
  model.FoldOrUnfoldSelected();
  model.CopyCode(false);
  TStringList code;
  code.SetText(clipboard.text);
  ASSERT_EQ(code.Count(), 4);
  // \x03 introduces the id in an editor line, so none of them may be left in file text.
  EXPECT_EQ(clipboard.text.find('\x03'), AnsiString::npos);
  EXPECT_EQ(code[2].rfind("!=分段="_gbk, 0), 0u);
  EXPECT_EQ(StatementKeyword(code[3]), "字幕"_gbk);

  model.PushUndo();
  // Cleared so that the mark checked below can only come from the paste.
  model.Modified = false;
  ASSERT_TRUE(model.PasteCode());
  // Three lines plus the four of the code: the head arrives marked as folded, but its 字幕 stays a
  // line of the program.
  EXPECT_EQ(model.ProgramLines.Count(), 7);
  EXPECT_TRUE(model.Modified) << "pasted code is an edit";
  for (int i = 3; i < 7; ++i) EXPECT_FALSE(StatementLineId(model.ProgramLines[i]).empty()) << i;
  model.Undo();
  EXPECT_EQ(model.ProgramLines.Count(), 3) << "the undo list is kept and the paste undone";
  model.Redo();

  model.ProgramLines.Clear();
  // Two lines of plain text pasted into an empty program give a 背景 first and then one 说话 for each
  // line.
  clipboard.text = "你好\r\n再, 见"_gbk;
  ASSERT_TRUE(model.PasteCode());
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"背景"_gbk, "说话"_gbk, "说话"_gbk}));
  // Cut at \x03, because the id behind it is new with each paste.
  EXPECT_EQ(model.ProgramLines[1].substr(0, model.ProgramLines[1].find('\x03')),
            "说话=发音人:[女声-推荐]VW Lily,说:\"你好\",速度:中速,字幕:"_gbk);
  // Only the first 说话 names a voice; the next one takes the default.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[2], 0), "--默认--"_gbk);
  // The comma turns into a full-width one, because an ASCII comma separates the parameters of a
  // statement.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[2], 1), "\"再， 见\""_gbk);
  clipboard.text = "  ";
  EXPECT_FALSE(model.PasteCode());
  EXPECT_EQ(model.ProgramLines.Count(), 3);

  model.HoldLines.Add("x");
  model.HoldGroups.Add("0=1");
  model.ClearHold();
  EXPECT_TRUE(model.HoldLines.Empty());
  EXPECT_TRUE(model.HoldGroups.Empty());

  // The tutorial's program: its code as it stands, and taken as the program.
  model.TeacherLines.Clear();
  model.TeacherLines.Add(Line("停顿"_gbk, "t1"));
  model.TeacherLines.Add("!=" + Line("分段"_gbk, "t2"));
  // A line stored under t2 would show up in the code if the tutorial's fold were expanded.
  model.FoldedLines.Add("t2=" + Line("说话"_gbk, "t3"));
  model.CopyCode(true);
  code.SetText(clipboard.text);
  EXPECT_EQ(code.Count(), 2) << "a tutorial's folds are not expanded";
  // Folds and hidden ids belong to the program being replaced, so both lists must be empty after
  // the take-over.
  model.DesignHiddenIds.Add("a");
  model.TakeTeacherProgram();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"t1", "t2"}));
  EXPECT_TRUE(model.FoldedLines.Empty());
  EXPECT_TRUE(model.DesignHiddenIds.Empty());
}

// Which segment button stands beside the selection.
TEST_F(EditCommandsTest, TheSegmentButtonFollowsTheSelectedHead) {
  Program({{"分段", "h1"}, {"说话", "a"}, {"分段", "h2"}, {"说话", "c"}});
  // Starts as true so that the false below proves the call writes it even when no head is
  // selected.
  bool folded = true;
  Select(1, 1);
  EXPECT_EQ(model.SelectedSegmentKind(&folded), 0);
  EXPECT_FALSE(folded);
  Select(0, 0);
  EXPECT_EQ(model.SelectedSegmentKind(), 1);
  model.TempDeleteOrRestore("临时删除"_gbk);
  // 0 stands for no segment head, 1 for a head and 2 for one temporarily deleted. Being folded
  // does not change the number and is told through the optional pointer alone.
  EXPECT_EQ(model.SelectedSegmentKind(), 2);
  model.TempDeleteOrRestore("恢复临时删除"_gbk);
  Select(2, 2);
  model.FoldOrUnfoldSelected();
  EXPECT_EQ(model.SelectedSegmentKind(&folded), 1);
  EXPECT_TRUE(folded);
  // SelEnd still holds a row, so SelStart alone decides that nothing is selected.
  model.SelStart = -1;
  EXPECT_EQ(model.SelectedSegmentKind(), 0);
}

TEST_F(EditCommandsTest, TimedTextOnTheClipboardComesInAsSubtitles) {
  Program({{"说话", "a"}});
  clipboard.text = "0:02 早\r\n0:05 晚"_gbk;
  ASSERT_TRUE(model.PasteCode());
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"说话"_gbk, "字幕"_gbk, "字幕"_gbk, "字幕"_gbk}));
  // A subtitle lasts until the next time on the clipboard: from 0:02 to 0:05 is 3 seconds.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[2], 0), "3");
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[2], 1), "早"_gbk);
  EXPECT_FALSE(StatementAttributes(model.ProgramLines[3]).empty()) << "read as editor lines";
}

TEST_F(EditCommandsTest, AFileTextIsAppendedAsASegmentOrAPage) {
  Program({{"说话", "a"}});
  // The flag chooses the head put before the text: false gives 分段, true gives 分页.
  model.AppendTextAsSection("说话=发音人:,说话:\"好\"\r\n字幕=秒数:2"_gbk, false);
  EXPECT_EQ(Keywords(), (std::vector<AnsiString>{"说话"_gbk, "分段"_gbk, "说话"_gbk, "字幕"_gbk}));
  model.AppendTextAsSection("字幕=秒数:2"_gbk, true);
  EXPECT_EQ(Keywords().at(4), "分页"_gbk);
  model.AppendTextAsSection("  \r\n"_gbk, true);
  // Four lines after the first call and two more after the second; a blank text does not even
  // leave a head behind.
  EXPECT_EQ(model.ProgramLines.Count(), 6) << "an empty text adds nothing";
}

TEST_F(EditCommandsTest, MergingRelativeMovesSumsUpToThreeIntoTheUpperOne) {
  const auto move = [this](const char* id, int dx, int dy) {
    // Each SetParamValue returns a changed line, so the inner call sets the first parameter and
    // the outer one the second.
    return SetParamValue(SetParamValue(Line(Gbk("相对移动"), id), 0, IntToText(dx)), 1, IntToText(dy));
  };
  model.ProgramLines.Clear();
  for (const AnsiString& l : {Line(Gbk("说话"), "s"), move("m1", 10, 1), move("m2", 20, 2), move("m3", -5, 3),
                              Line(Gbk("字幕"), "w")})
    model.ProgramLines.Add(l);
  Select(0, 0);
  EXPECT_FALSE(model.MergeRelativeMoves()) << "the selection is no relative move";
  // The middle move is selected, so the merge has to look upwards for m1 as well as downwards for
  // m3.
  Select(2, 2);
  ASSERT_TRUE(model.CanMergeRelativeMoves());
  ASSERT_TRUE(model.MergeRelativeMoves());
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"s", "m1", "w"}));
  // The selection follows the merged statement from row 2 up to row 1, where m1 keeps its id.
  EXPECT_EQ(model.SelStart, 1);
  // 10 + 20 - 5 = 25 for the first parameter and 1 + 2 + 3 = 6 for the second; the sign is kept
  // while summing.
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 0), "25");
  EXPECT_EQ(TProgramGraphModel::StatementArg(model.ProgramLines[1], 1), "6");
  EXPECT_TRUE(model.Modified);
  EXPECT_FALSE(model.CanMergeRelativeMoves()) << "a single move has nothing to merge";
  model.Undo();
  EXPECT_EQ(Ids(), (std::vector<AnsiString>{"s", "m1", "m2", "m3", "w"})) << "one undo brings all three back";
}

}  // namespace
}  // namespace hlxk
