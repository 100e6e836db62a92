// The editor model's lists and its operations on statement lines and
// categories (painting is in program_canvas_paint.cpp and
// statement_palette.cpp).
#include "blockeditor/program_graph_model.h"

#include <algorithm>

#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

// Fills the editor's lists and carries out the basic edits on them by row index. The constructor
// loads the whole catalogue into PaletteLines and copies it to CatalogueLines, the full set from
// which a narrowed palette is restored. Statements reach DragLines as a template built from a
// palette row or as a range cut from ProgramLines. Parameter changes go through SetLineParamValue,
// which ends in a redraw. Out-of-range rows make these edits return without changing a list.
TProgramGraphModel::TProgramGraphModel() {
  AddMouthShapes(MouthShapes);
  AddCategoryNames(CategoryNames);
  AddStatementCatalogueRows(PaletteLines);
  CatalogueLines = PaletteLines;
  AddStatementHelpRows(HelpLines);
  CategoryStarts = InitialCategoryStarts();
  IconBmp.SetSize(16, 16);
  // The random draws of the speaker commands are seeded once, so that a
  // whole-program command does not draw the same value for every line.
  OwnRandom.Randomize();
}

// --- Categories and palette help ------------------------------------------------

void TProgramGraphModel::PopupMenu2Popup() {
  if (CategoryAnchorsComputed) return;
  CategoryAnchorsComputed = true;
  ComputeCategoryAnchors(CatalogueLines, CategoryStarts);
}

void TProgramGraphModel::ScrollPaletteToCategory(int k) {
  if (k < 0 || k >= kCategoryCount) return;
  // Category starts index the whole catalogue, so a palette narrowed by a search must be restored
  // before one serves as PaletteTop. Only the row counts are compared.
  if (PaletteLines.Count() != CatalogueLines.Count()) PaletteLines = CatalogueLines;
  PaletteTop = CategoryStarts[static_cast<size_t>(k)];
  PaintPalette();
}

void TProgramGraphModel::ShowPaletteHelp() {
  if (PaletteSel < 0 || PaletteSel >= PaletteLines.Count()) return;
  const AnsiString keyword = SplitBefore("=", PaletteLines[PaletteSel]);
  const AnsiString help = ValueOfKey(keyword, HelpLines);
  PanelCaption = help.empty() ? keyword : help;
  View().ShowPanelCaption(PanelCaption);
}

// --- Statement lines ------------------------------------------------------------------

void TProgramGraphModel::SetLineParamValue(int n, std::string_view value, int k, TStringList& list) {
  if (n < 0 || k < 0 || k >= list.Count()) return;
  list[k] = SetParamValue(list[k], n, value);
  Refresh();
}

void TProgramGraphModel::SetTeacherParamValue(int n, std::string_view value) {
  if (TeacherSel < 0 || TeacherSel >= TeacherLines.Count()) return;
  PanelLine = -1;
  // The program line follows only when it has the same row number and keyword as the tutorial
  // line. TeacherSel is at least 0 here, so equality also rules out a SelStart of -1.
  const bool sameStatement =
      TeacherSel == SelStart && SelStart < ProgramLines.Count() &&
      EqualsNoCase(StatementKeyword(TeacherLines[TeacherSel]), StatementKeyword(ProgramLines[SelStart]));
  SetLineParamValue(n, value, TeacherSel, TeacherLines);
  if (sameStatement) SetLineParamValue(n, value, SelStart, ProgramLines);
}

int TProgramGraphModel::FindBlockEnd(int i) const { return hlxk::FindBlockEnd(ProgramLines, i); }

bool TProgramGraphModel::CopyRange(TStringList& list, int from, bool remove, int to) {
  const int count = ProgramLines.Count();
  if (from < 0 || from >= count || to < 0 || to >= count) return false;
  list.Clear();
  // With from 2 and a block ending at 5, a `to` of 3 still copies rows 2 to 5, while 7 copies 2 to
  // 7.
  const int last = std::min(std::max(FindBlockEnd(from), to), count - 1);
  for (int i = from; i <= last; ++i) list.Add(ProgramLines[i]);
  if (remove) {
    auto& lines = ProgramLines.Lines();
    // The end of an erase is exclusive, hence the + 1: rows 2 to 5 go as four lines, after they
    // were copied.
    lines.erase(lines.begin() + from, lines.begin() + last + 1);
  }
  return true;
}

bool TProgramGraphModel::CutRange(int from, int to) { return CopyRange(DragLines, from, true, to); }

void TProgramGraphModel::MakeStatementTemplate(int position) {
  using namespace hlxk::literals;
  if (position < 0 || position >= PaletteLines.Count()) return;
  DragLines.Clear();
  const AnsiString& row = PaletteLines[position];
  DragLines.Add(row);
  const std::string_view keyword = StatementKeyword(row);
  // A 条件 row needs its 否则 between itself and the closer, so the order of these additions matters.
  if (keyword == "条件"_gbk) DragLines.Add("否则"_gbk);
  const std::string_view closer = BlockCloserOf(keyword);
  if (!closer.empty()) DragLines.Add(AnsiString(closer));
}

int TProgramGraphModel::FindStatementLine(std::string_view keyword) const {
  // A line without "=" is compared whole, because find then returns npos. Case counts here, unlike
  // in SetTeacherParamValue.
  for (int i = 0; i < ProgramLines.Count(); ++i)
    if (ProgramLines[i].substr(0, ProgramLines[i].find('=')) == keyword) return i;
  return -1;
}

AnsiString TProgramGraphModel::AdjacentLineOfKind(std::string_view keyword) const {
  const auto matches = [&](int row) {
    return row >= 0 && row < ProgramLines.Count() && StatementKeyword(ProgramLines[row]) == keyword;
  };
  // Without this test a SelStart of -1 would look at row 0 as the line below.
  if (SelStart < 0) return {};
  if (matches(SelStart - 1)) return ProgramLines[SelStart - 1];
  if (matches(SelStart + 1)) return ProgramLines[SelStart + 1];
  return {};
}

}  // namespace hlxk
