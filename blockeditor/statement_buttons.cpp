// Inserting a catalogue statement, the deletions of the 删除 button's
// menu, and where the floating statement buttons stand.
#include <algorithm>

#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

// Looks up catalogue attributes, inserts statements and works out where the floating buttons of
// the selection stand. Both the button state and the insertion turn on SelStart: InsertStatement
// reports it after scrolling, and StatementButtonsFor reads it to pick the side button by keyword.
// The paste button's state comes from CanPaste, so it changes with the copy buffer and the
// clipboard.
AnsiString TProgramGraphModel::CatalogueAttributes(std::string_view keyword) const {
  for (const AnsiString& row : CatalogueLines)
    if (EqualsNoCase(StatementKeyword(row), keyword)) return AnsiString(StatementAttributes(row));
  return {};
}

int TProgramGraphModel::InsertStatement(std::string_view keyword) {
  // On failure neither the scroll position nor the display is touched.
  if (InsertStatementWith(keyword) < 0) return -1;
  ScrollToSelection();
  Refresh();
  return SelStart;
}

AnsiString TProgramGraphModel::StatementArg(std::string_view line, int n) {
  return StatementParamValue(line, n);
}

bool TProgramGraphModel::CanPaste() {
  return !CopyBuffer.Empty() || !Trim(Clipboard->Text()).empty() || Clipboard->HasFiles() ||
         Clipboard->HasPicture();
}

TProgramGraphModel::TStatementButtons TProgramGraphModel::StatementButtonsFor(int stripRight) {
  TStatementButtons b;
  // The default result goes back with shown not set here.
  if (TutorialWriting || SelStart < 0 || SelStart >= ProgramLines.Count() || SelEnd < SelStart) return b;
  b.shown = true;
  const AnsiString& line = ProgramLines[SelStart];
  const std::string_view keyword = StatementKeyword(line);
  if (keyword == "调出素材"_gbk || keyword == "标签"_gbk) {
    b.slot = IndexOfTextNoCase(StatementLineId(line), DesignHiddenIds) >= 0 ? TSideSlot::ShowAtDesign
                                                                           : TSideSlot::HideAtDesign;
    b.sideWide = true;
  } else if (keyword == "说话"_gbk) {
    b.slot = TSideSlot::PersonAction;
    b.sideWide = true;
  }
  b.packLeft = ColumnCentre(ProgramWidth()) + 64;
  // Counted from the first visible row: a selection at TopRow gives kRowStep + 2.
  b.packTop = (SelStart - TopRow + 1) * kRowStep + 2;
  b.pasteEnabled = CanPaste();
  // Packing takes at least two rows; with one selected row SelStart equals SelEnd.
  b.packEnabled = SelStart < SelEnd;
  b.sideLeft = BlockColumnLeft ? b.packLeft + b.packWidth + 12 : stripRight + 2;
  b.sideWidth = b.sideWide ? 49 : 33;
  return b;
}

}  // namespace hlxk
