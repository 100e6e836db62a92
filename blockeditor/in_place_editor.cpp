// The in-place statement editor: the edit box laid over the text beside a
// speech, subtitle, dubbing or label block, so that a dialogue is typed
// line after line without the statement panel.  The window's edit Edd
// shows InPlaceEditText at InPlaceEditorBounds and hands its keys here.
#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The item the box edits: 1 for 说话, 字幕 and 配音 (quoted), 0 for 标签
// (as it stands); -1 for other keywords.
int EditedItem(std::string_view keyword, bool& quoted) {
  // Set for unrelated keywords too, so callers test the returned index before they use it.
  quoted = keyword != "标签"_gbk;
  if (keyword == "说话"_gbk || keyword == "字幕"_gbk || keyword == "配音"_gbk) return 1;
  if (keyword == "标签"_gbk) return 0;
  return -1;
}

}  // namespace

// The sensitive band starts 48 to the right of the column centre and covers half of the width left
// there: with w = 500 and c = 100 it runs from 148 to 324. A row is hit up to 8 above or below its
// centre, and only when its statement has an editable item.
int TProgramGraphModel::EditableTextRowAt(int x, int y) const {
  const int w = ProgramWidth();
  const int c = ColumnCentre(w);
  const int left = c + 48;
  const int right = c + 48 + (w - c - 48) / 2;
  if (x < left || x > right) return -1;
  for (int row = TopRow; row < ProgramLines.Count(); ++row) {
    const int cy = kRowStep / 2 + (row - TopRow) * kRowStep;
    if (cy > PaperHeight()) break;
    if (std::abs(y - cy) > 8) continue;
    bool quoted = false;
    if (EditedItem(StatementKeyword(ProgramLines[row]), quoted) >= 0) return row;
  }
  return -1;
}

TProgramGraphModel::TInPlaceBounds TProgramGraphModel::InPlaceEditorBounds(int row, int stripWidth,
                                                                            int toolbarHeight) const {
  constexpr int kButtonsWidth = 36;  // PnEdd at the box's right end
  const int w = ProgramWidth();
  const int c = ColumnCentre(w);
  TInPlaceBounds b;
  b.left = stripWidth + c + 48;
  // The same row centre that EditableTextRowAt tests, moved by the toolbar's height and raised a
  // quarter row; the two formulas must stay in step or the box opens away from the clicked text.
  b.top = kRowStep / 2 + (row - TopRow) * kRowStep + toolbarHeight - kRowStep / 4;
  // With w = 500 and c = 100 the box is 314 wide; a narrow program still gets 20.
  b.width = std::max(20, w - c - kButtonsWidth - 50);
  b.bottom = b.top + 16;
  return b;
}

AnsiString TProgramGraphModel::InPlaceText(int row) const {
  if (row < 0 || row >= ProgramLines.Count()) return {};
  bool quoted = false;
  const int n = EditedItem(StatementKeyword(ProgramLines[row]), quoted);
  if (n < 0) return {};
  const AnsiString value = StatementArg(ProgramLines[row], n);
  return quoted ? TrimUnquote(value) : value;
}

// Compares without the quotes and returns false for equal text, so leaving the box untouched does
// not mark the program modified. It takes no undo snapshot; CommitInPlaceEdit does that around it.
bool TProgramGraphModel::StoreInPlaceText(int row, std::string_view text) {
  if (row < 0 || row >= ProgramLines.Count()) return false;
  bool quoted = false;
  const int n = EditedItem(StatementKeyword(ProgramLines[row]), quoted);
  if (n < 0) return false;
  const AnsiString value = StatementArg(ProgramLines[row], n);
  if ((quoted ? TrimUnquote(value) : value) == text) return false;
  const AnsiString stored = quoted ? "\"" + AnsiString(text) + "\"" : AnsiString(text);
  ProgramLines[row] = SetParamValue(ProgramLines[row], n, stored);
  Modified = true;
  return true;
}

// Keywords must be equal, so from a 说话 row the search passes over 字幕 rows in between. The last row
// has no successor and gives -1.
int TProgramGraphModel::NextRowOfKind(int row) const {
  if (row < 0 || row >= ProgramLines.Count() - 1) return -1;
  const std::string_view keyword = StatementKeyword(ProgramLines[row]);
  for (int i = row + 1; i < ProgramLines.Count(); ++i)
    if (StatementKeyword(ProgramLines[i]) == keyword) return i;
  return -1;
}

int TProgramGraphModel::PrevRowOfKind(int row) const {
  if (row <= 0 || row >= ProgramLines.Count()) return -1;
  const std::string_view keyword = StatementKeyword(ProgramLines[row]);
  for (int i = row - 1; i >= 0; --i)
    if (StatementKeyword(ProgramLines[i]) == keyword) return i;
  return -1;
}

// A row outside the program, such as the -1 of a failed search, closes the box; callers pass
// search results on unchecked.
void TProgramGraphModel::OpenInPlaceEditor(int row) {
  if (row < 0 || row >= ProgramLines.Count()) {
    InPlaceRow = -1;
    InPlaceEditText.clear();
  } else {
    InPlaceRow = row;
    InPlaceEditText = InPlaceText(row);
    CurrentRow = row;
    ScrollToRow(row);
  }
  View().RefreshFloatingPanels();
}

bool TProgramGraphModel::CommitInPlaceEdit() {
  if (InPlaceRow < 0) return false;
  const int row = InPlaceRow;
  // Cleared before anything is stored, so a second commit returns at once.
  InPlaceRow = -1;
  // The text goes in safe for a statement line; a quoted value holds no
  // double quote of its own.
  AnsiString safe = MakeArgTextSafe(InPlaceEditText);
  InPlaceEditText.clear();
  // The program may have become shorter while the box was open.
  if (row >= ProgramLines.Count()) return false;
  bool quoted = false;
  if (EditedItem(StatementKeyword(ProgramLines[row]), quoted) >= 0 && quoted) std::erase(safe, '"');
  const AnsiString before = ProgramLines[row];
  const bool changed = StoreInPlaceText(row, safe);
  if (changed) {
    // The snapshot holds the program as it was before the typing.
    const AnsiString after = ProgramLines[row];
    ProgramLines[row] = before;
    PushUndo();
    ProgramLines[row] = after;
    Refresh();
    View().DesignChanged();
  }
  View().RefreshFloatingPanels();
  return changed;
}

void TProgramGraphModel::InPlaceEditAt(int x, int y) {
  // The commit comes first because opening replaces InPlaceEditText. A click beside any editable
  // text then opens row -1, which closes the box.
  CommitInPlaceEdit();
  OpenInPlaceEditor(EditableTextRowAt(x, y));
}

bool TProgramGraphModel::InPlaceKey(TInPlaceKey key) {
  // Kept in a local because the commit below resets InPlaceRow.
  const int row = InPlaceRow;
  if (row < 0 || row >= ProgramLines.Count()) return false;
  switch (key) {
    case TInPlaceKey::Enter: {
      CommitInPlaceEdit();
      SelStart = -1;
      // The keyword is copied because the insertion may move the line it points into. The new
      // statement has the same keyword, so the NextRowOfKind search from this row finds it first.
      InsertStatementAfter(AnsiString(StatementKeyword(ProgramLines[row])), row);
      Refresh();
      OpenInPlaceEditor(NextRowOfKind(row));
      return true;
    }
    case TInPlaceKey::Up:
    case TInPlaceKey::Down: {
      CommitInPlaceEdit();
      const int target = key == TInPlaceKey::Up ? PrevRowOfKind(row) : NextRowOfKind(row);
      OpenInPlaceEditor(target);
      return true;
    }
    case TInPlaceKey::DeleteToPrevious:
    case TInPlaceKey::DeleteToNext: {
      int target = key == TInPlaceKey::DeleteToPrevious ? PrevRowOfKind(row) : NextRowOfKind(row);
      // The deletion moves later rows up by one: when row 3 goes and the next of its kind is row
      // 5, the box must open on row 4. A previous row keeps its number, and -1 stays -1.
      if (key == TInPlaceKey::DeleteToNext && target >= 0) --target;
      // The typed text is dropped, not committed, since its row is about to go.
      InPlaceRow = -1;
      InPlaceEditText.clear();
      // Taken before the deletion so that undo brings the row back.
      PushUndo();
      ProgramLines.Delete(row);
      Modified = true;
      Refresh();
      OpenInPlaceEditor(target);
      return true;
    }
  }
  return false;
}

}  // namespace hlxk
