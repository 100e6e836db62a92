/*
 * Carries out the steps of a playing tutorial on the two programs held in the model: TeacherLines,
 * which the tutor grows, and ProgramLines, the pupil's own. Step picks the operation by the step's
 * name; the inserting steps share InsertAt, which turns a palette row into a template, splices it
 * into the tutor's lines, refreshes the model and has the panel rebuilt. Parameter steps then
 * write through that panel. TeacherSel carries the position from one step to the next, so the
 * steps depend on the order in which they are played.
 */
#include "blockeditor/tutorial_program_ops.h"

#include <algorithm>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/track_lines.h"
#include "blocklang/statement_line_text.h"
#include "foundation/caches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

// Both references are kept, so the model and the track-line editor must outlive this object.
TTutorialProgramOps::TTutorialProgramOps(TProgramGraphModel& model, TTrackLineEditor& tracks)
    : model_(model), tracks_(tracks) {}

int TTutorialProgramOps::FindPaletteRow(std::string_view keyword, bool retry) {
  const auto find = [&] {
    for (int i = 0; i < model_.PaletteLines.Count(); ++i)
      if (EqualsNoCase(SplitBefore("=", model_.PaletteLines[i]), keyword)) return i;
    return -1;
  };
  int row = find();
  // Equal counts are taken to mean that no search is in force, so a keyword missing from the full
  // palette is not looked for twice.
  if (row < 0 && retry && model_.PaletteLines.Count() != model_.CatalogueLines.Count()) {
    // The palette search hid it: emptying the search shows the whole catalogue.
    model_.SearchText.clear();
    model_.PaletteTop = 0;
    model_.PaletteLines = model_.CatalogueLines;
    model_.PaintPalette();
    row = find();
  }
  return row;
}

// Works out where the middle of the row lies in each view and scrolls only when that point is
// outside the visible part, so a row already in sight does not jump.
void TTutorialProgramOps::ShowDragPath(int target, int row) {
  if (row != model_.PaletteSel) model_.PaletteSel = row;
  const int paletteH = model_.PaletteBmp.Height();
  const int y = (row - model_.PaletteTop) * 30 + kPaletteStep / 2;
  if (y < 1 || y >= paletteH - kPaletteStep)
    model_.PaletteTop = std::max(0, row - (paletteH / 2 - kPaletteStep / 2) / kPaletteStep);
  if (target < 0) target = model_.ProgramLines.Count();
  const int programH = model_.ProgramBmp.Height();
  const int ty = kRowStep / 2 + (target - model_.TopRow) * kRowStep;
  // Puts the target near the middle: with a view ten rows high and target 40, half a view less
  // half a row is 4 whole rows, so TopRow becomes 36. The max keeps targets near the start from
  // giving a negative top row.
  if (ty < 1 || ty >= programH - kRowStep) model_.TopRow = std::max(0, target - (programH / 2 - kRowStep / 2) / kRowStep);
  model_.PaintPalette();
}

// A keyword without a palette row returns false before the tutor's lines are touched, although a
// retry may by then have dropped the palette search.
bool TTutorialProgramOps::InsertAt(std::string_view keyword, int target, bool retry, bool moveSelection) {
  const int row = FindPaletteRow(keyword, retry);
  if (row < 0) return false;
  model_.MakeStatementTemplate(row);
  ShowDragPath(target, row);
  TStringList& lines = model_.TeacherLines;
  target = std::clamp(target, 0, lines.Count());
  // A template can hold several lines; the growing offset keeps them in order and pushes the old
  // line at target below them.
  for (int i = 0; i < model_.DragLines.Count(); ++i) lines.Insert(target + i, model_.DragLines[i]);
  model_.DragLines.Clear();
  if (moveSelection) {
    model_.TeacherSel = model_.TeacherSelEnd = target;
    // The new line may sit no lower than four fifths of the view. With ten visible rows, TopRow 0
    // and target 30, the limit is 8 rows and TopRow becomes 22.
    const int fourFifths = model_.ProgramBmp.Height() * 4 / 5;
    if ((target - model_.TopRow) * kRowStep > fourFifths) model_.TopRow = std::max(0, target - fourFifths / kRowStep);
  }
  model_.Refresh();
  // The panel is built for the selected tutor line, so this comes after the selection has moved;
  // later parameter steps then fill the new statement's controls.
  panel_->BuildTutorPanel();
  return true;
}

bool TTutorialProgramOps::TeacherAppendStatement(std::string_view keyword) {
  if (keyword.empty()) {
    model_.TeacherSel = std::min(model_.TeacherSel + 2, model_.TeacherLines.Count() - 1);
    model_.TeacherSelEnd = model_.TeacherSel;
    model_.Refresh();
    return true;
  }
  return InsertAt(keyword, model_.TeacherLines.Count(), true, true);
}

namespace {

// The first line at or after `from` that a test accepts by its key (the
// text before byte 03, cut before "="); `from` itself when none does.
template <typename Accept>
int FirstLineFrom(const TStringList& lines, int from, Accept accept) {
  for (int i = from; i < lines.Count(); ++i) {
    const AnsiString key = SplitBefore("=", SplitBefore("\x03", lines[i]));
    if (accept(key)) return i;
  }
  return from;
}

}  // namespace

// The search starts at the selected line itself. If that is a closer, the statement goes right
// above it; if no closer follows, it goes above the selected line.
bool TTutorialProgramOps::TeacherInsertBeforeCloser(std::string_view keyword) {
  if (model_.TeacherSel < 0) return false;
  const int target = FirstLineFrom(model_.TeacherLines, model_.TeacherSel, [](const AnsiString& key) {
    return EqualsNoCase(key, "endif") || EqualsNoCase(key, "endloop") || EqualsNoCase(key, "endcase") ||
           EqualsNoCase(key, "endblock");
  });
  return InsertAt(keyword, target, true, true);
}

bool TTutorialProgramOps::TeacherInsertBeforeElse(std::string_view keyword) {
  if (model_.TeacherSel < 0) return false;
  const int target = FirstLineFrom(model_.TeacherLines, model_.TeacherSel,
                                   [](const AnsiString& key) { return key == "否则"_gbk; });
  return InsertAt(keyword, target, true, true);
}

// Inserts above the selected line and leaves the index alone, so TeacherSel then points at the
// first inserted line. A palette search is not dropped here, and a keyword it hides gives false.
bool TTutorialProgramOps::TeacherInsertStatement(std::string_view keyword) {
  if (model_.TeacherSel < 0) return false;
  const int top = model_.TopRow;
  const bool done = InsertAt(keyword, model_.TeacherSel, false, false);
  model_.TopRow = top;  // the scroll position stays
  if (done) model_.Refresh();
  return done;
}

// The panel is asked first: when it has no n-th control, the model's parameter stays as it was.
bool TTutorialProgramOps::SetParamEditor(int n, std::string_view value) {
  if (n < 0 || !panel_->SetTutorPanelEditor(n, AnsiString(value))) return false;
  model_.SetTeacherParamValue(n, value);
  return true;
}

// Item i goes to control i. One pair of enclosing quotes is stripped after trimming, and an item
// without a control is passed over while the rest are still set.
void TTutorialProgramOps::SetParamEditors(std::string_view values) {
  TStringList items;
  SplitToList(",", values, items);
  for (int i = 0; i < items.Count(); ++i) {
    AnsiString item = Trim(items[i]);
    if (item.size() >= 2 && item.front() == '"' && item.back() == '"') item = item.substr(1, item.size() - 2);
    SetParamEditor(i, item);
  }
}

namespace {

// "轨迹线=<points>", then byte 03, the id (a fresh one without) and the
// attributes when the line had attributes.
AnsiString TrackLineWithPoints(std::string_view line, std::string_view points) {
  const StatementLineParts parts = SplitStatementLine(line);
  AnsiString out = "轨迹线="_gbk + AnsiString(points);
  if (parts.hasAttributes)
    out += kStatementIdMark + (parts.hasId && !parts.id.empty() ? parts.id : UniqueStamp()) + "\t" + parts.attributes;
  return out;
}

}  // namespace

// Needs the tutor's selection on a 轨迹线 statement. The same points go to the shape on the paper
// and, if the pupil has a 轨迹线 selected too, into that statement; a pupil's selection elsewhere is
// no failure.
bool TTutorialProgramOps::SetTrackLinePoints(std::string_view points) {
  TStringList& tutor = model_.TeacherLines;
  const int sel = model_.TeacherSel;
  if (sel < 0 || sel >= tutor.Count() || StatementKeyword(tutor[sel]) != "轨迹线"_gbk) return false;
  tutor[sel] = TrackLineWithPoints(tutor[sel], points);
  tracks_.TutorialTrackLine = AnsiString(points);
  tracks_.PlaceEditShape(points, kTrackLineShape);
  const int pupil = model_.SelStart;
  if (pupil >= 0 && pupil < model_.ProgramLines.Count() && StatementKeyword(model_.ProgramLines[pupil]) == "轨迹线"_gbk)
    model_.ProgramLines[pupil] = TrackLineWithPoints(model_.ProgramLines[pupil], points);
  model_.Refresh();
  return true;
}

bool TTutorialProgramOps::CopyTeacherParams() {
  const int pupil = model_.SelStart, tutor = model_.TeacherSel;
  if (pupil < 0 || pupil >= model_.ProgramLines.Count() || tutor < 0 || tutor >= model_.TeacherLines.Count())
    return false;
  const AnsiString& mine = model_.ProgramLines[pupil];
  const AnsiString& theirs = model_.TeacherLines[tutor];
  if (!EqualsNoCase(StatementKeyword(mine), StatementKeyword(theirs))) return false;
  // The pupil's statement keeps its own id (the tutor's lines have none),
  // so that its element on the paper stays linked to it.
  const StatementLineParts parts = SplitStatementLine(mine);
  // The new text is assembled in full before it is stored, since mine refers to the very element
  // that is replaced.
  AnsiString line = parts.keyword + "=" + AnsiString(StatementParamText(theirs)) + kStatementIdMark +
                    (parts.hasId && !parts.id.empty() ? parts.id : UniqueStamp());
  if (parts.hasAttributes) line += "\t" + parts.attributes;
  model_.ProgramLines[pupil] = line;
  model_.Modified = true;
  model_.PanelLine = -1;
  model_.Refresh();
  return true;
}

// Hidden ids, folded lines and selections refer to the old lines, so they go together with them.
// No undo snapshot is taken here, unlike in TakeTeacherProgram.
void TTutorialProgramOps::ClearBothPrograms() {
  model_.DesignHiddenIds.Clear();
  model_.ProgramLines.Clear();
  model_.FoldedLines.Clear();
  model_.TeacherLines.Clear();
  model_.SelStart = model_.SelEnd = model_.DropRow = -1;
  model_.TeacherSel = model_.TeacherSelEnd = -1;
  model_.Refresh();
}

bool TTutorialProgramOps::TakeTeacherProgram() {
  if (model_.TeacherSel < 0) return false;
  // Must run before ProgramLines is overwritten, or the snapshot would hold the tutor's program.
  model_.PushUndo();  // the pupil's own program can come back
  model_.DesignHiddenIds.Clear();
  model_.FoldedLines.Clear();
  model_.ProgramLines = model_.TeacherLines;
  model_.SelStart = model_.TeacherSel;
  model_.DropRow = -1;
  model_.Modified = true;
  InsertPending = false;
  model_.PanelLine = -1;
  model_.Refresh();
  return true;
}

bool TTutorialProgramOps::Step(std::string_view step, std::string_view argument) {
  if (step == "g_add") return TeacherAppendStatement(Trim(argument));
  if (step == "g_badd") return TeacherInsertBeforeCloser(Trim(argument));
  if (step == "g_badd_if") return TeacherInsertBeforeElse(Trim(argument));
  if (step == "g_insert") return TeacherInsertStatement(Trim(argument));
  if (step == "g_paras") {
    // Reports success even when some values found no control.
    SetParamEditors(argument);
    return true;
  }
  if (step == "g_para") {
    // Only the first comma separates, so the value may hold more of them: "2,10,20" sets control 2
    // to "10,20". The value keeps its spaces.
    const size_t comma = argument.find(',');
    if (comma == std::string_view::npos) return false;
    return SetParamEditor(TextToInt(Trim(argument.substr(0, comma))), argument.substr(comma + 1));
  }
  if (step == "g_trk_line") return SetTrackLinePoints(Trim(argument));
  // The length test asks for at least one character before "_ed".
  if (step.size() > 3 && step.substr(step.size() - 3) == "_ed") return CopyTeacherParams();
  if (step == "g_new" || step == "g_opennew" || step == "g_open_chk") {
    ClearBothPrograms();
    return true;
  }
  if (step == "插入一段代码"_gbk) {
    // Bytes 05 and 06 stand for CR and LF in the argument, so a piece of code with several lines
    // fits in one step.
    model_.AppendTextAsSection(ReplaceChar(ReplaceChar(argument, '\x05', '\r'), '\x06', '\n'), false);
    model_.Refresh();
    return true;
  }
  return false;
}

}  // namespace hlxk
