// Pack modules: a run of statements held in one line "打包模块=" with the
// statement texts joined by byte 05, an optional "包名=" first item and an
// optional offset part (byte 0B, then dx,dy,scale).  Packing, unpacking,
// saving and inserting packs, debugging one pack alone, and the offset
// fields.  Packing and unpacking take an undo snapshot and mark the program
// modified, like every other command that changes the program.
#include <algorithm>

#include "blockeditor/partial_runs.h"
#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

constexpr char kItemMark = '\x05';
constexpr char kOffsetMark = '\x0B';
constexpr std::string_view kItemSep{"\x05", 1};

bool IsPackLine(std::string_view line) { return StatementKeyword(line) == "打包模块"_gbk; }

// What a line adds to a pack: a pack its text after "=", any other line
// its text before the TAB; either cut before byte 03.
AnsiString PackContribution(std::string_view line) {
  // A line that is already a pack gives its items without the keyword, so packing it again joins
  // them flat with the others instead of nesting one pack in another. Ids and attributes are left
  // out in both cases.
  std::string_view text = line;
  if (IsPackLine(line)) {
    const size_t eq = line.find('=');
    text = eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
  } else {
    text = text.substr(0, text.find('\t'));
  }
  return AnsiString(text.substr(0, text.find(kStatementIdMark)));
}

// Both ends are included. A range with to below from gives an empty text, which is what an emptied
// program yields when its pack is debugged.
AnsiString JoinPack(const TStringList& lines, int from, int to) {
  AnsiString joined;
  for (int i = from; i <= to; ++i) {
    if (i > from) joined += kItemMark;
    joined += PackContribution(lines[i]);
  }
  return joined;
}

// The pack line's statement text (after "=", before byte 03 and TAB).
AnsiString PackText(std::string_view line) {
  // The first "=" ends the keyword; later ones belong to the items. A line without "=" gives an
  // empty text.
  const size_t eq = line.find('=');
  std::string_view text = eq == std::string_view::npos ? std::string_view() : line.substr(eq + 1);
  text = text.substr(0, text.find(kStatementIdMark));
  return AnsiString(text.substr(0, text.find('\t')));
}

TStringList TrimmedItems(std::string_view text) {
  TStringList items;
  if (text.empty()) return items;
  SplitToList(kItemSep, text, items);
  for (AnsiString& item : items) item = Trim(item);
  return items;
}

}  // namespace

bool TProgramGraphModel::HasPackModule() const {
  return std::any_of(ProgramLines.begin(), ProgramLines.end(),
                     [](const AnsiString& l) { return IsPackLine(l); });
}

void TProgramGraphModel::PackStatements() {
  // SelEnd is the last selected line itself, so equal ends mean one line, and a single line is not
  // packed.
  if (SelStart < 0 || SelStart >= SelEnd || SelEnd >= ProgramLines.Count()) return;
  Modified = true;
  // The snapshot must come before the first change to the lines, or undo would bring back a
  // half-packed program.
  PushUndo();
  const AnsiString joined = JoinPack(ProgramLines, SelStart, SelEnd);
  DeleteLines(SelStart + 1, SelEnd);
  ProgramLines[SelStart] = "打包模块="_gbk + joined;
  SelEnd = SelStart;
  PanelLine = -1;
  Refresh();
}

void TProgramGraphModel::UnpackStatements() {
  if (SelStart < 0 || SelStart >= ProgramLines.Count() || !IsPackLine(ProgramLines[SelStart])) return;
  Modified = true;
  PushUndo();
  AnsiString text = PackText(ProgramLines[SelStart]);
  // Unpacked statements have no place for the offset, so dx, dy and scale are dropped here.
  text = text.substr(0, text.find(kOffsetMark));
  const TStringList items = TrimmedItems(text);
  ProgramLines.Delete(SelStart);
  int at = SelStart;
  for (const AnsiString& item : items) {
    if (item.empty()) continue;
    std::string_view keyword = StatementKeyword(item);
    // After a leading "#" or "!" the real keyword starts at the third byte. Only the catalogue
    // lookup skips the mark; the inserted line keeps it.
    if (keyword == "#" || keyword == "!") keyword = StatementKeyword(std::string_view(item).substr(2));
    const int row = IndexOfKey(keyword, CatalogueLines);
    AnsiString line = item;
    // Packing cut the ids and attributes, so a statement found in the catalogue gets a new id and
    // the catalogue's attributes. One that is not found goes in as bare text.
    if (row >= 0) line = WithFreshId(item + "\t" + AnsiString(StatementAttributes(CatalogueLines[row])));
    // Advancing the position keeps the items in pack order; a fixed one would reverse them.
    ProgramLines.Insert(at++, std::move(line));
  }
  SelEnd = SelStart;
  PanelLine = -1;
  Refresh();
}

TStringList TProgramGraphModel::PackFileLines() const {
  TStringList out;
  if (SelStart < 0 || SelStart >= ProgramLines.Count() || !IsPackLine(ProgramLines[SelStart])) return out;
  // The offset part is not cut here, so it stays at the end of the last item.
  return TrimmedItems(PackText(ProgramLines[SelStart]));
}

void TProgramGraphModel::InsertPackFromLines(const TStringList& fileLines, std::string_view packName) {
  TStringList kept;
  for (const AnsiString& line : fileLines) {
    const AnsiString key = SplitBefore("=", line);
    if (EqualsNoCase(key, "页面"_gbk) || EqualsNoCase(key, "绘画笔"_gbk) || EqualsNoCase(key, "绘画线"_gbk))
      continue;
    kept.Add(line);
  }
  // The name is added only when some line is left; otherwise the pack is inserted with nothing
  // after its "=".
  if (!kept.Empty()) kept.Insert(0, "包名="_gbk + AnsiString(packName));
  AnsiString joined;
  for (int i = 0; i < kept.Count(); ++i) {
    if (i > 0) joined += kItemMark;
    joined += kept[i];
  }
  Modified = true;
  PushUndo();
  const AnsiString line = "打包模块="_gbk + joined;
  // The pack goes in above the selected line, so SelStart then points at the pack. Without a valid
  // selection it is appended.
  if (SelStart >= 0 && SelStart < ProgramLines.Count()) ProgramLines.Insert(SelStart, line);
  else ProgramLines.Add(line);
  Refresh();
}

void TProgramGraphModel::AddPackModuleFromText(std::string_view name, std::string_view text) {
  AnsiString line = PackModuleFromText(name, text);
  // A text with no usable lines still adds a pack, an empty one.
  if (line.empty()) line = "打包模块="_gbk;
  const int row = IndexOfKey("打包模块"_gbk, CatalogueLines);
  line = WithFreshId(line + "\t" + AnsiString(row >= 0 ? StatementAttributes(CatalogueLines[row]) : ""));
  Modified = true;
  PushUndo();
  if (SelStart >= 0 && SelStart < ProgramLines.Count()) ProgramLines.Insert(SelStart, line);
  else ProgramLines.Add(line);
  Refresh();
}

// --- Debugging one pack alone ---------------------------------------------------------------

void TProgramGraphModel::EnterPackDebug() {
  // Entering twice is refused because the second call would overwrite the saved program with the
  // pack's own lines.
  if (PackDebugActive || SelStart < 0 || SelStart >= ProgramLines.Count() ||
      !IsPackLine(ProgramLines[SelStart]))
    return;
  // The items are copied out first, since the lines they come from are cleared below.
  const TStringList items = TrimmedItems(PackText(ProgramLines[SelStart]));
  PackDebugSavedLines = ProgramLines;
  PackDebugSavedFolded = FoldedLines;
  PackDebugSavedHeader = ProgramHeader;
  PackDebugActive = true;
  PackDebugLine = SelStart;
  ProgramLines.Clear();
  FoldedLines.Clear();
  DesignHiddenIds.Clear();
  // The items are read like the lines of a program file, with the catalogue supplying each
  // keyword's attributes; the result fills the emptied line list.
  ReadBlockProgram(items, [this](std::string_view k) { return CatalogueAttributes(k); }, ProgramLines,
                   ProgramHeader);
  SelStart = SelEnd = -1;
  DropRow = -1;
  PanelLine = -1;
  // The name is moved aside while the pack is shown; ProgramForFiles and LeavePackDebug take it
  // from here.
  PackDebugFileName = ProgramFileName;
  ProgramFileName.clear();
  View().CaptionChanged();
  Refresh();
}

void TProgramGraphModel::LeavePackDebug() {
  if (!PackDebugActive) return;
  // The edited statements must be joined before the saved program replaces them in ProgramLines.
  const AnsiString pack = JoinPack(ProgramLines, 0, ProgramLines.Count() - 1);
  DesignHiddenIds.Clear();
  ProgramLines = PackDebugSavedLines;
  FoldedLines = PackDebugSavedFolded;
  ProgramHeader = PackDebugSavedHeader;
  PackDebugSavedLines.Clear();
  PackDebugSavedFolded.Clear();
  PackDebugActive = false;
  // The selection returns to the pack line that was being debugged, not to the range selected
  // inside the pack.
  SelStart = SelEnd = PackDebugLine;
  DropRow = -1;
  PanelLine = -1;
  if (PackDebugLine >= 0 && PackDebugLine < ProgramLines.Count())
    ProgramLines[PackDebugLine] = "打包模块="_gbk + pack;
  ProgramFileName = PackDebugFileName;
  PackDebugFileName.clear();
  View().CaptionChanged();
  Refresh();
}

TBlockProgram TProgramGraphModel::ProgramForFiles() const {
  TBlockProgram p;
  // During pack debugging the whole program is put together from the saved copy, with the pack as
  // edited so far in its line. The debugging state is left as it is, so an autosave can run in the
  // middle of it.
  if (!PackDebugActive) {
    p.fileName = ProgramFileName;
    p.lines = ProgramLines;
    p.folded = FoldedLines;
    p.header = ProgramHeader;
    return p;
  }
  p.fileName = PackDebugFileName;
  p.lines = PackDebugSavedLines;
  p.folded = PackDebugSavedFolded;
  p.header = PackDebugSavedHeader;
  if (PackDebugLine >= 0 && PackDebugLine < p.lines.Count())
    p.lines[PackDebugLine] = "打包模块="_gbk + JoinPack(ProgramLines, 0, ProgramLines.Count() - 1);
  return p;
}

void TProgramGraphModel::TakeProgram(const TBlockProgram& program) {
  ProgramLines = program.lines;
  FoldedLines = program.folded;
  ProgramHeader = program.header;
  ProgramFileName = program.fileName;
  DesignHiddenIds.Clear();
  SelStart = SelEnd = DropRow = -1;
  PanelLine = -1;
  TopRow = 0;
  Modified = false;
  // The undo snapshots belong to the program just replaced, so they go with it.
  ClearUndo();
  View().CaptionChanged();
  Refresh();
  View().DesignChanged();
}

void TProgramGraphModel::NewProgram() {
  // Leaving comes first because TakeProgram does not end pack debugging. If it were still active,
  // leaving later would put the old saved program over the new one.
  LeavePackDebug();
  TakeProgram({});
}

TProgramFileRead TProgramGraphModel::OpenProgram(std::string_view modelPath) {
  LeavePackDebug();
  TBlockProgram p = ProgramForFiles();
  const TProgramFileRead read =
      LoadBlockProgram(modelPath, [this](std::string_view k) { return CatalogueAttributes(k); }, p);
  // The file is read into a separate copy, so a failed read leaves the current program, its name
  // and its undo steps in place.
  if (!read) return read;
  p.fileName = AnsiString(modelPath);
  TakeProgram(p);
  return read;
}

platform::FileResult TProgramGraphModel::WriteAutosave() {
  return WriteBlockAutosave(ProgramForFiles(), VideoCreation);
}

// --- Offset and scale fields ----------------------------------------------------------------

TProgramGraphModel::TPackFields TProgramGraphModel::PackFields() const {
  TPackFields f;
  if (SelStart < 0 || SelStart >= ProgramLines.Count() || !IsPackLine(ProgramLines[SelStart])) return f;
  const AnsiString text = PackText(ProgramLines[SelStart]);
  const size_t mark = text.find(kOffsetMark);
  if (mark == AnsiString::npos) return f;
  TStringList v;
  SplitToList(",", std::string_view(text).substr(mark + 1), v);
  // Values the text lacks keep the defaults of TPackFields: "10,20" sets dx and dy and leaves
  // scale alone.
  if (v.Count() > 0) f.dx = v[0];
  if (v.Count() > 1) f.dy = v[1];
  if (v.Count() > 2) f.scale = v[2];
  return f;
}

void TProgramGraphModel::SetPackField(int field, std::string_view text) {
  if (field < 0 || field > 2 || SelStart < 0 || SelStart >= ProgramLines.Count() ||
      !IsPackLine(ProgramLines[SelStart]))
    return;
  const StatementLineParts parts = SplitStatementLine(ProgramLines[SelStart]);
  const AnsiString statement = parts.keyword + "=" + parts.params;
  const size_t mark = statement.find(kOffsetMark);
  // Without an offset mark this is the whole statement, and the line below gives it an offset part
  // for the first time.
  const AnsiString before = statement.substr(0, mark);
  // The other two fields are read back so they survive the rewrite: setting field 1 to 9 in
  // "1,2,3" gives "1,9,3".
  TPackFields f = PackFields();
  AnsiString* values[] = {&f.dx, &f.dy, &f.scale};
  *values[field] = Trim(text);
  AnsiString line = before + kOffsetMark + f.dx + "," + f.dy + "," + f.scale;
  // Id and attributes are put back in their old order, so the line remains the same statement to
  // code that finds it by id.
  if (parts.hasId) line += kStatementIdMark + parts.id;
  if (parts.hasAttributes) line += "\t" + parts.attributes;
  ProgramLines[SelStart] = std::move(line);
}

}  // namespace hlxk
