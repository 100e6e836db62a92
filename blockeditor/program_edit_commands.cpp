// The editing commands of the block editor that change the program as a
// list of statement lines: undo and redo, cut, copy and paste through the
// copy buffer and the system clipboard, the deletions, segment copies, break
// and segment lines, temporary deletion ("#=") and folding ("!=").
//
// Every command that changes the program takes an undo snapshot just before
// it changes anything and marks the program modified; a command whose
// precondition does not hold changes nothing and takes no snapshot.
#include <algorithm>

#include "blockeditor/program_graph_model.h"
#include "foundation/argument_text.h"
#include "blocklang/block_program_file.h"
#include "editor/program_window_operations.h"
#include "foundation/text_helpers.h"
#include "foundation/work_files.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// PushUndo puts a snapshot in first and trims afterwards, so the list briefly holds 31 before the
// oldest, at the back, falls off.
constexpr size_t kMaxUndoSnapshots = 30;

// StatementKeyword yields "#" for a line with this prefix and "!" for one with the folded prefix;
// the tests below rely on that to tell marked lines from plain ones.
constexpr std::string_view kTempDeletedPrefix = "#=";
constexpr std::string_view kFoldedPrefix = "!=";

std::string_view WithoutPrefix(std::string_view line, std::string_view prefix) {
  if (line.starts_with(prefix)) line.remove_prefix(prefix.size());
  return line;
}

// The keyword of a line under a "!=" and then a "#=" prefix.
std::string_view BareKeyword(std::string_view line) {
  // The order matters: a line that is both temporarily deleted and folded reads "!=#=...".
  // FoldSegment puts its mark in front of a "#=", and TempDeleteOrRestore skips lines that start
  // with "!=", so neither writes the prefixes the other way round.
  return StatementKeyword(WithoutPrefix(WithoutPrefix(line, kFoldedPrefix), kTempDeletedPrefix));
}

bool IsSegmentKeyword(std::string_view keyword) { return keyword == "分段"_gbk; }

}  // namespace

AnsiString TEditClipboard::Text() { return ClipboardText(); }
void TEditClipboard::SetText(std::string_view text) { SetClipboardText(text); }
bool TEditClipboard::HasFiles() { return !ClipboardFiles(false).empty(); }
bool TEditClipboard::HasPicture() { return ClipboardHasPicture(); }
AnsiString TEditClipboard::FirstFile() { return ClipboardFiles(false); }
bool TEditClipboard::Picture(platform::TBitmap& picture) { return ClipboardPicture(picture); }

// --- Undo -------------------------------------------------------------------------------

void TProgramGraphModel::PushUndo() {
  // The newest snapshot sits at index 0. A snapshot is the text of ProgramLines alone; the folded
  // lines, the selection and Modified are not part of it.
  UndoSnapshots.insert(UndoSnapshots.begin(), ProgramLines.Text());
  if (UndoSnapshots.size() > kMaxUndoSnapshots) UndoSnapshots.resize(kMaxUndoSnapshots);
  UndoIndex = 0;
  HasRedoNewest = false;
}

void TProgramGraphModel::ClearUndo() {
  UndoSnapshots.clear();
  // With -1 both Undo and Redo return at once, until the next PushUndo sets the index to 0.
  UndoIndex = -1;
  HasRedoNewest = false;
}

// UndoIndex counts the steps taken back. With program C and snapshots [B, A], the first Undo keeps
// C in RedoNewest, shows B and sets the index to 1; the second shows A and sets it to 2. A third
// finds the index equal to the list size and does nothing.
void TProgramGraphModel::Undo() {
  if (UndoIndex < 0 || UndoIndex >= static_cast<int>(UndoSnapshots.size())) return;
  if (UndoIndex == 0) {
    // The current text is in no snapshot yet, since PushUndo records the state before a change.
    // Without this copy Redo could not get back to the newest state.
    RedoNewest = ProgramLines.Text();
    HasRedoNewest = true;
  }
  ProgramLines.SetText(UndoSnapshots[static_cast<size_t>(UndoIndex)]);
  ++UndoIndex;
  Refresh();
}

void TProgramGraphModel::Redo() {
  if (UndoIndex == 1 && HasRedoNewest) {
    ProgramLines.SetText(RedoNewest);
    UndoIndex = 0;
    Refresh();
    return;
  }
  // The shown state is snapshot UndoIndex - 1, so the next newer one is UndoIndex - 2. In the
  // example at Undo, index 2 shows A; Redo loads snapshot 0, which is B, and the index becomes 1.
  // From there RedoNewest brings back C.
  if (UndoIndex < 2 || UndoIndex > static_cast<int>(UndoSnapshots.size())) return;
  ProgramLines.SetText(UndoSnapshots[static_cast<size_t>(UndoIndex - 2)]);
  --UndoIndex;
  Refresh();
}

// --- Cut, copy, paste -------------------------------------------------------------------

bool TProgramGraphModel::CopySelection(bool remove) {
  const int count = ProgramLines.Count();
  if (SelStart < 0 || SelStart >= count || SelEnd >= count) return false;
  // A SelEnd above SelStart in the list, or unset, counts as a selection of the one line at
  // SelStart.
  return CopyRange(CopyBuffer, SelStart, remove, std::max(SelEnd, SelStart));
}

void TProgramGraphModel::Cut() {
  // This repeats the test in CopySelection so that a refused cut leaves neither a snapshot nor a
  // Modified mark. The snapshot has to come before CopySelection(true), which takes the lines out.
  if (SelStart < 0 || SelStart >= ProgramLines.Count() || SelEnd >= ProgramLines.Count()) return;
  Modified = true;
  PushUndo();
  Clipboard->SetText("");
  if (CopySelection(true)) Refresh();
}

void TProgramGraphModel::Copy() {
  Clipboard->SetText("");
  CopySelection(false);
}

// The system clipboard goes before the copy buffer: picture, then files, then text that is not
// blank. In those cases the program stays as it is and the result tells the caller what was found;
// text waits in PendingPasteText. Lines are inserted here only from CopyBuffer.
TPasteResult TProgramGraphModel::Paste() {
  if (Clipboard->HasPicture()) return TPasteResult::Picture;
  if (Clipboard->HasFiles()) return TPasteResult::Files;
  const AnsiString text = Clipboard->Text();
  if (!Trim(text).empty()) {
    PendingPasteText = text;
    return TPasteResult::TextOffered;
  }
  if (CopyBuffer.Empty()) return TPasteResult::Nothing;
  // InsertLineCopies puts the copies in front of this row, and takes a negative row to mean the
  // end of the program.
  const int end = SelStart < 0 ? -1 : FindBlockEnd(SelStart);
  InsertLineCopies(CopyBuffer, end);
  return TPasteResult::Inserted;
}

// Tests the same four sources as Paste, including the trim, so it is false exactly when Paste
// would return Nothing.
bool TProgramGraphModel::CanPaste() const {
  return Clipboard->HasPicture() || Clipboard->HasFiles() || !Trim(Clipboard->Text()).empty() || !CopyBuffer.Empty();
}

void TProgramGraphModel::Duplicate() {
  Clipboard->SetText("");
  if (CopySelection(false)) Paste();
}

// Inserts copies in front of row "at", or at the end when "at" is out of range. The lines must not
// be ProgramLines itself, which grows during the loop.
void TProgramGraphModel::InsertLineCopies(const TStringList& lines, int at) {
  Modified = true;
  PushUndo();
  auto& program = ProgramLines.Lines();
  if (at < 0 || at > ProgramLines.Count()) at = ProgramLines.Count();
  // Folded lines are found by the id of their head, so a copy that kept its id would share entries
  // with the original. Advancing "at" keeps the order: three lines inserted at 5 land at 5, 6 and
  // 7.
  for (const AnsiString& line : lines) program.insert(program.begin() + at++, WithFreshId(line));
  Refresh();
}

// --- Deletions --------------------------------------------------------------------------

void TProgramGraphModel::DeleteLines(int from, int last) {
  // Both ends are included and nothing is checked here; callers must pass rows inside the program.
  auto& lines = ProgramLines.Lines();
  lines.erase(lines.begin() + from, lines.begin() + last + 1);
}

void TProgramGraphModel::DeleteSelection() {
  const int count = ProgramLines.Count();
  if (SelStart < 0 || SelStart >= count) return;
  // The loop below tests against "last" while raising it. For rows 2 to 3, if the block at 3 ends
  // at 7, rows 4 to 7 are looked at too and may extend the range again.
  int last = std::min(std::max(SelEnd, SelStart), count - 1);
  // A block opened inside the range goes with its closer.
  for (int i = SelStart; i <= last; ++i) last = std::min(std::max(last, FindBlockEnd(i)), count - 1);
  Modified = true;
  PushUndo();
  DeleteLines(SelStart, last);
  SelStart = SelEnd = DropRow = -1;
  Refresh();
}

void TProgramGraphModel::DeleteSameKind() {
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) return;
  // The keyword is copied because erase_if shifts and drops the lines that a view would point
  // into. On a temporarily deleted line the keyword is "#", so all lines marked that way go,
  // whatever statement they hold.
  const AnsiString keyword(StatementKeyword(ProgramLines[SelStart]));
  Modified = true;
  PushUndo();
  std::erase_if(ProgramLines.Lines(),
                [&](const AnsiString& line) { return StatementKeyword(line) == keyword; });
  SelStart = SelEnd = DropRow = -1;
  Refresh();
}

void TProgramGraphModel::DeleteAbove() {
  if (SelStart <= 0 || SelStart >= ProgramLines.Count()) return;
  Modified = true;
  PushUndo();
  DeleteLines(0, SelStart - 1);
  // The selected line is now row 0, and the selection moves with it.
  SelStart = SelEnd = 0;
  DropRow = -1;
  Refresh();
}

void TProgramGraphModel::DeleteBelow() {
  if (SelStart < 0 || SelStart + 1 >= ProgramLines.Count()) return;
  Modified = true;
  PushUndo();
  DeleteLines(SelStart + 1, ProgramLines.Count() - 1);
  SelEnd = SelStart;
  Refresh();
}

void TProgramGraphModel::DeleteSegment() {
  if (SelStart < 0 || SelStart >= ProgramLines.Count() ||
      !IsSegmentKeyword(StatementKeyword(ProgramLines[SelStart])))
    return;
  Modified = true;
  PushUndo();
  // With segment heads at rows 2 and 6, this deletes rows 2 to 5. With no later head
  // NextSegmentHead gives the line count, and the deletion runs to the last line.
  DeleteLines(SelStart, NextSegmentHead(SelStart + 1) - 1);
  SelStart = SelEnd = DropRow = -1;
  Refresh();
}

// --- Segment copies, break and segment lines ------------------------------------------------

TStringList TProgramGraphModel::CollectSegment(int head) const {
  // Takes the lines from "head" up to the next segment head. The row itself need not be a segment
  // line; a row outside the program gives an empty list.
  TStringList segment;
  if (head < 0 || head >= ProgramLines.Count()) return segment;
  const int next = NextSegmentHead(head + 1);
  for (int i = head; i < next; ++i) segment.Add(ProgramLines[i]);
  return segment;
}

void TProgramGraphModel::CopySegmentInPlace() {
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) return;
  const int next = NextSegmentHead(SelStart + 1);
  // The copy lands right behind the original, in front of the next head, or at the end when this
  // is the last segment.
  InsertLineCopies(CollectSegment(SelStart), next >= ProgramLines.Count() ? -1 : next);
}

void TProgramGraphModel::CopySegmentToEnd() {
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) return;
  InsertLineCopies(CollectSegment(SelStart), -1);
}

void TProgramGraphModel::InsertBreak() {
  // The statement is taken from the catalogue; if it has no such entry, nothing is inserted.
  const int row = IndexOfKey("中断"_gbk, CatalogueLines);
  if (SelStart < 0 || SelStart >= ProgramLines.Count() || row < 0) return;
  Modified = true;
  PushUndo();
  ProgramLines.Insert(SelStart, CatalogueLines[row]);
  Refresh();
}

void TProgramGraphModel::InsertSegment() {
  const int row = IndexOfKey("分段"_gbk, CatalogueLines);
  if (SelStart < 0 || SelStart >= ProgramLines.Count() || row < 0) return;
  Modified = true;
  PushUndo();
  // The new head goes above the selected line, which becomes the first line of its segment. It
  // needs an id of its own because folding files lines under the id of their head.
  ProgramLines.Insert(SelStart, WithFreshId(CatalogueLines[row]));
  SelEnd = SelStart;
  Refresh();
}

// --- Temporary deletion -------------------------------------------------------------------

bool TProgramGraphModel::HasTempDeletedLine(int first, int last) const {
  // The range is clamped to the program, so an empty or reversed range gives false.
  first = std::max(first, 0);
  last = std::min(last, ProgramLines.Count() - 1);
  for (int i = first; i <= last; ++i)
    if (StatementKeyword(ProgramLines[i]) == "#") return true;
  return false;
}

// Other modes are ignored. Deleting needs a selection, while restoring without one covers the
// whole program. A selected segment line, even one marked "#=", stands for its whole segment: with
// heads at rows 2 and 6 the range is 2 to 5.
void TProgramGraphModel::TempDeleteOrRestore(std::string_view mode) {
  const bool remove = mode == "临时删除"_gbk;
  if (!remove && mode != "恢复临时删除"_gbk) return;
  const int count = ProgramLines.Count();
  if (SelStart >= count || (remove && SelStart < 0)) return;
  int first = 0, last = count - 1;
  if (SelStart >= 0) {
    const auto segmentKeyword = [&](int i) {
      return IsSegmentKeyword(StatementKeyword(WithoutPrefix(ProgramLines[i], kTempDeletedPrefix)));
    };
    first = SelStart;
    if (segmentKeyword(SelStart)) {
      last = SelStart + 1;
      while (last < count && !segmentKeyword(last)) ++last;
      --last;
    } else {
      last = std::min(std::max(SelEnd, SelStart), count - 1);
    }
  }
  // Deleting skips lines already marked "#=", so the prefix is not doubled, and folded heads.
  // Restoring touches only lines marked "#=".
  const auto changes = [&](const AnsiString& line) {
    const std::string_view keyword = StatementKeyword(line);
    return remove ? keyword != "#" && keyword != "!" : keyword == "#";
  };
  // Tested before the snapshot, so a command with nothing to change adds no undo step. An empty
  // program ends here too, with first 0 and last -1 making an empty range.
  if (std::none_of(ProgramLines.begin() + first, ProgramLines.begin() + last + 1, changes)) return;
  Modified = true;
  PushUndo();
  for (int i = first; i <= last; ++i) {
    AnsiString& line = ProgramLines[i];
    if (!changes(line)) continue;
    line = remove ? AnsiString(kTempDeletedPrefix) + line : line.substr(kTempDeletedPrefix.size());
  }
  Refresh();
}

// --- Folding ----------------------------------------------------------------------------------

int TProgramGraphModel::NextSegmentHead(int from) const {
  // Heads marked "#=" or "!=" count as well. With none left the result is the line count, so
  // callers can use "next - 1" as the last row of a segment.
  for (int i = std::max(from, 0); i < ProgramLines.Count(); ++i)
    if (IsSegmentKeyword(BareKeyword(ProgramLines[i]))) return i;
  return ProgramLines.Count();
}

// Moves the lines under row a into FoldedLines, each stored as "id=line". Pass mark as false when
// the row already carries "!=". The id must not be a view into that row, because marking rewrites
// the row before the id is used.
void TProgramGraphModel::FoldSegment(int a, std::string_view id, bool mark) {
  if (a < 0 || a + 1 >= ProgramLines.Count()) return;
  const int next = NextSegmentHead(a + 1);
  if (mark) ProgramLines[a] = AnsiString(kFoldedPrefix) + ProgramLines[a];
  for (int i = a + 1; i < next; ++i) FoldedLines.Add(AnsiString(id) + "=" + ProgramLines[i]);
  if (next > a + 1) DeleteLines(a + 1, next - 1);
}

// Returns how many lines came back; 0 also covers a row that is not folded or has no id. For a
// head at row 4 with three entries, "at" runs from 5 to 8 and the result is 8 - 4 - 1 = 3.
int TProgramGraphModel::UnfoldSegment(int a) {
  if (a < 0 || a >= ProgramLines.Count() || !ProgramLines[a].starts_with(kFoldedPrefix)) return 0;
  const AnsiString id = LineId(ProgramLines[a]);
  if (id.empty()) return 0;
  ProgramLines[a] = ProgramLines[a].substr(kFoldedPrefix.size());
  int at = a + 1;
  auto& folded = FoldedLines.Lines();
  for (auto it = folded.begin(); it != folded.end();) {
    // The first "=" ends the id; later ones belong to the stored statement. Going through the
    // entries in order puts the lines back as they stood.
    const size_t eq = it->find('=');
    if (eq != AnsiString::npos && std::string_view(*it).substr(0, eq) == id) {
      ProgramLines.Insert(at++, it->substr(eq + 1));
      it = folded.erase(it);
    } else {
      ++it;
    }
  }
  return at - a - 1;
}

void TProgramGraphModel::FoldOrUnfoldSelected() {
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) return;
  const AnsiString id = LineId(ProgramLines[SelStart]);
  if (id.empty()) return;
  if (ProgramLines[SelStart].starts_with(kFoldedPrefix))
    UnfoldSegment(SelStart);
  else
    FoldSegment(SelStart, id, true);
  Refresh();
}

// Builds the unfolded program in a new list, so the rows being read do not shift. FoldedLines is
// emptied as a whole afterwards, which also drops entries that match no folded head.
void TProgramGraphModel::ExpandAllFolds() {
  TStringList expanded;
  for (const AnsiString& line : ProgramLines) {
    if (!line.starts_with(kFoldedPrefix)) {
      expanded.Add(line);
      continue;
    }
    const AnsiString id = LineId(line);
    expanded.Add(line.substr(kFoldedPrefix.size()));
    for (const AnsiString& entry : FoldedLines) {
      const size_t eq = entry.find('=');
      if (eq != AnsiString::npos && std::string_view(entry).substr(0, eq) == id)
        expanded.Add(entry.substr(eq + 1));
    }
  }
  ProgramLines = std::move(expanded);
  FoldedLines.Clear();
  Refresh();
}

// Folds again where the heads carry "!=" but their lines stand in the program. Count is read anew
// each round because FoldSegment shortens the list. A head whose lines are already folded away is
// followed directly by the next head or the end, so nothing is moved twice.
void TProgramGraphModel::RefoldAll() {
  for (int i = 0; i < ProgramLines.Count(); ++i) {
    if (StatementKeyword(ProgramLines[i]) != "!") continue;
    const AnsiString id = LineId(ProgramLines[i]);
    if (!id.empty()) FoldSegment(i, id, false);
  }
}

bool TProgramGraphModel::HasFoldedHead() const {
  return std::any_of(ProgramLines.begin(), ProgramLines.end(),
                     [](const AnsiString& line) { return StatementKeyword(line) == "!"; });
}

// --- Program code through the clipboard ---------------------------------------------------

AnsiString TProgramGraphModel::ProgramCode(bool teacher) const {
  TStringList lines;
  // FoldedLines goes along because folded segments keep just their heads in ProgramLines.
  WriteBlockProgram(teacher ? TeacherLines : ProgramLines, FoldedLines, !teacher, nullptr, lines);
  return lines.Text();
}

void TProgramGraphModel::CopyCode(bool teacher) { Clipboard->SetText(ProgramCode(teacher)); }

// Turns each line of plain text into one speech statement; the first names a voice and the rest
// use the default. An empty program gets a background statement first, so three lines then give
// four statements.
TStringList TProgramGraphModel::ScriptToSpeech(const TStringList& lines) const {
  TStringList out;
  if (ProgramLines.Empty() && !lines.Empty()) out.Add("背景=背景:"_gbk);
  for (int i = 0; i < lines.Count(); ++i)
    out.Add("说话=发音人:"_gbk + (i == 0 ? "[女声-推荐]VW Lily"_gbk : "--默认--"_gbk) + ",说:\""_gbk +
            MakeArgTextSafe(lines[i]) + "\",速度:中速,字幕:"_gbk);
  return out;
}

// Treats the result as a freshly loaded program even when it appends: the undo list is emptied and
// Modified is cleared. AppendProgramLinesAsEdit is the counterpart that can be undone.
void TProgramGraphModel::AppendProgramText(const TStringList& fileLines, bool replace) {
  if (replace) {
    ProgramLines.Clear();
    FoldedLines.Clear();
  }
  DesignHiddenIds.Clear();
  TStringList read;
  ReadBlockProgram(fileLines, [this](std::string_view keyword) { return CatalogueAttributes(keyword); }, read,
                   ProgramHeader);
  for (const AnsiString& line : read) ProgramLines.Add(line);
  Modified = false;
  TopRow = 0;
  ClearUndo();
  PanelLine = -1;
  Refresh();
}

bool TProgramGraphModel::PasteCode() { return PasteCodeText(Clipboard->Text()); }

// Timed lyrics are tested first and become subtitles. Otherwise a single known statement is enough
// for the text to be read as program code; with none, it becomes speech.
bool TProgramGraphModel::PasteCodeText(std::string_view text) {
  if (Trim(text).empty()) return false;
  TStringList lines;
  if (IsTimedLyrics(text)) {
    TimedTextToSubtitles(text, lines);
    AppendProgramLinesAsEdit(lines);
    return true;
  }
  lines.SetText(text);
  if (CountKnownStatements(lines, [this](std::string_view keyword) { return CatalogueAttributes(keyword); }) == 0)
    lines = ScriptToSpeech(lines);
  AppendProgramLinesAsEdit(lines);
  return true;
}

void TProgramGraphModel::AppendProgramLinesAsEdit(const TStringList& fileLines) {
  // Taken before any line is added, so one Undo removes the whole pasted text.
  PushUndo();
  TStringList read;
  ReadBlockProgram(fileLines, [this](std::string_view keyword) { return CatalogueAttributes(keyword); }, read,
                   ProgramHeader);
  for (const AnsiString& line : read) ProgramLines.Add(line);
  Modified = true;
  PanelLine = -1;
  Refresh();
}

void TProgramGraphModel::AppendTextAsSection(std::string_view text, bool page) {
  if (Trim(text).empty()) return;
  TStringList lines;
  lines.SetText(text);
  // The text becomes the body of a new page or segment at the end of the program, under this
  // heading line.
  lines.Insert(0, page ? "分页="_gbk : "分段="_gbk);
  TStringList read;
  ReadBlockProgram(lines, [this](std::string_view keyword) { return CatalogueAttributes(keyword); }, read,
                   ProgramHeader);
  for (const AnsiString& line : read) ProgramLines.Add(line);
  Refresh();
}

bool TProgramGraphModel::MergeRelativeMoves() {
  const auto isMove = [this](int k) {
    return k >= 0 && k < ProgramLines.Count() && StatementKeyword(ProgramLines[k]) == "相对移动"_gbk;
  };
  if (TeacherMode || !CanMergeRelativeMoves()) return false;
  Modified = true;
  PushUndo();
  // The lower of two neighbouring moves goes into the upper one.
  const auto merge = [this](int upper) {
    const AnsiString& a = ProgramLines[upper];
    const AnsiString& b = ProgramLines[upper + 1];
    // Both sums are computed before the first ApplyParamEdit, since a refers to the line that the
    // edit rewrites. The selection is then set to the upper line so that the edits land there.
    const int dx = TextToInt(StatementArg(a, 0)) + TextToInt(StatementArg(b, 0));
    const int dy = TextToInt(StatementArg(a, 1)) + TextToInt(StatementArg(b, 1));
    SelStart = SelEnd = upper;
    ApplyParamEdit(0, IntToText(dx));
    ApplyParamEdit(1, IntToText(dy));
    ProgramLines.Delete(upper + 1);
  };
  // The first merge moves SelStart to the upper row, so the second test sees the line that was
  // below the original selection. Moves (10,0), (5,5) and (-2,1) at rows 3 to 5 with row 4
  // selected give (15,5), then (13,6) at row 3.
  if (isMove(SelStart - 1)) merge(SelStart - 1);
  if (isMove(SelStart + 1)) merge(SelStart);
  PanelLine = -1;
  Refresh();
  return true;
}

bool TProgramGraphModel::CanMergeRelativeMoves() const {
  const auto isMove = [this](int k) {
    return k >= 0 && k < ProgramLines.Count() && StatementKeyword(ProgramLines[k]) == "相对移动"_gbk;
  };
  // Rows outside the program count as no move, so the first and last lines and an unset selection
  // need no separate test.
  return isMove(SelStart) && (isMove(SelStart - 1) || isMove(SelStart + 1));
}

void TProgramGraphModel::ClearHold() {
  HoldLines.Clear();
  HoldGroups.Clear();
  Refresh();
}

void TProgramGraphModel::TakeTeacherProgram() {
  ProgramLines = TeacherLines;
  DesignHiddenIds.Clear();
  // The stored entries belong to heads of the program just replaced.
  FoldedLines.Clear();
  SelStart = SelEnd = -1;
  PanelLine = -1;
  Modified = true;
  Refresh();
}

// Gives 0 for no segment line, 1 for a segment and 2 for a temporarily deleted one. "folded" is
// set apart from that, so "!=#=分段=" gives 2 with folded true, and another folded line gives 0 with
// folded true.
int TProgramGraphModel::SelectedSegmentKind(bool* folded) const {
  if (folded) *folded = false;
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) return 0;
  std::string_view line = ProgramLines[SelStart];
  if (line.substr(0, 2) == "!=") {
    if (folded) *folded = true;
    line.remove_prefix(2);
  }
  const bool deleted = line.substr(0, 2) == "#=";
  if (deleted) line.remove_prefix(2);
  if (StatementKeyword(line) != "分段"_gbk) return 0;
  return deleted ? 2 : 1;
}

}  // namespace hlxk
