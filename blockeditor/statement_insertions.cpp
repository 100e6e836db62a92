// Ready-made statements and the look-ups around the selection: a statement
// built from its catalogue row with some items set, where settings and a
// speaker's material go, the speakers of a range, the background music, a
// typed text applied to the selected statement and the size steps.
#include <algorithm>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/quick_panels.h"
#include "blockeditor/statement_panel_values.h"
#include "blocklang/statement_line_text.h"
#include "foundation/pinyin_initials.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The words are UTF-8 literals while statement keywords are GBK, so each word is converted before
// the byte comparison. Comparing the literals directly would never match a Chinese keyword.
bool IsOneOf(std::string_view keyword, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (keyword == platform::Utf8ToGbk(w)) return true;
  return false;
}

// Skips the leading rows whose keyword is in `setup` and returns the index of the first other row.
// The result is -1 for an empty program or one made only of such rows, which InsertStatementWith
// takes as "append".
int FirstLineNotOf(const TStringList& lines, std::initializer_list<const char*> setup) {
  for (int i = 0; i < lines.Count(); ++i)
    if (!IsOneOf(StatementKeyword(lines[i]), setup)) return i;
  return -1;
}

// Drops the extension only when it is .sc in either case: "cat.SC" gives "cat", while "cat.png"
// stays whole.
AnsiString WithoutScExtension(std::string_view name) {
  if (EqualsNoCase(platform::ExtractFileExt(name), ".sc")) return platform::ChangeFileExt(name, "");
  return AnsiString(name);
}

}  // namespace

// Puts the new line in front of the selected row and selects it. When the catalogue has no row for
// the keyword it returns -1 before anything is changed, so the undo list and selection stay as
// they were.
int TProgramGraphModel::InsertStatementWith(std::string_view keyword, std::initializer_list<TParamValue> params) {
  const int row = IndexOfKey(keyword, CatalogueLines);
  if (row < 0) return -1;
  AnsiString line = WithFreshId(CatalogueLines[row]);
  // Parameters not named here keep the catalogue row's values; an entry with a negative number is
  // passed over.
  for (const TParamValue& p : params)
    if (p.n >= 0) line = SetParamValue(line, p.n, p.value);
  Modified = true;
  PushUndo();
  // With 5 lines and SelStart -1 the line is appended and SelStart becomes 5. With SelStart 2 the
  // line takes index 2 and the old row 2 moves down to 3.
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) {
    ProgramLines.Add(line);
    SelStart = ProgramLines.Count() - 1;
  } else {
    ProgramLines.Insert(SelStart, line);
  }
  SelEnd = SelStart;
  DropRow = -1;
  PanelLine = -1;
  return SelStart;
}

int TProgramGraphModel::SettingsInsertPoint() const {
  return FirstLineNotOf(ProgramLines, {"背景", "背景音", "调出素材", "命名素材", "标签", "箭头", "绑定移动", "视频"});
}

int TProgramGraphModel::SpeakerInsertPoint() const {
  return FirstLineNotOf(ProgramLines, {"背景", "背景音", "字幕设置", "封面", "视频", "标签", "箭头"});
}

void TProgramGraphModel::SelectOrInsertSetting(std::string_view keyword, std::string_view title) {
  const int at = FindStatementLine(keyword);
  if (at >= 0) {
    SelStart = SelEnd = at;
    PanelLine = -1;
  } else {
    // The insert point becomes the selection first, because InsertStatementWith has no position
    // argument and works from SelStart.
    SelStart = SelEnd = SettingsInsertPoint();
    // An empty title leaves parameter 1 as the catalogue has it instead of blanking it.
    if (title.empty()) InsertStatementWith(keyword);
    else InsertStatementWith(keyword, {{1, AnsiString(title)}});
  }
  ScrollToSelection();
  Refresh();
}

// A speaker counts as present when a 调出素材 row has the name as its first parameter, ignoring case.
// The loop condition on `at` stops at the first such row, so a duplicate further down is not
// selected.
void TProgramGraphModel::SelectOrInsertSpeaker(std::string_view name) {
  int at = -1;
  for (int i = 0; i < ProgramLines.Count() && at < 0; ++i)
    if (StatementKeyword(ProgramLines[i]) == "调出素材"_gbk && EqualsNoCase(StatementArg(ProgramLines[i], 0), name))
      at = i;
  if (at >= 0) {
    SelStart = SelEnd = at;
    PanelLine = -1;
  } else {
    SelStart = SelEnd = SpeakerInsertPoint();
    InsertStatementWith("调出素材"_gbk, {{0, AnsiString(name)}});
  }
  ScrollToSelection();
  Refresh();
}

void TProgramGraphModel::InsertMaterialStatement(std::string_view fileName) {
  InsertStatementWith("调出素材"_gbk, {{0, WithoutScExtension(fileName)}});
  ScrollToSelection();
  Refresh();
}

void TProgramGraphModel::InsertBackgroundStatement(std::string_view fileName) {
  InsertStatementWith("背景"_gbk, {{0, AnsiString(fileName)}});
  ScrollToSelection();
  Refresh();
}

void TProgramGraphModel::InsertCartoonFigureStatements(std::string_view name, int paperHeight) {
  const AnsiString figure(name);
  SelStart = SelEnd = -1;
  // Half the paper height, but at least 50: a height of 600 gives 300 and a height of 80 gives 50.
  InsertStatementWith("调出素材"_gbk, {{0, figure}, {1, IntToText(std::max(paperHeight / 2, 50))}});
  InsertStatementWith("动作表情"_gbk, {{0, figure}, {1, "摇摆1"_gbk}, {4, "说话1"_gbk}});
  InsertStatementWith("说话"_gbk, {{1, "你好，我是"_gbk + figure}});
  ScrollToSelection();
  Refresh();
}

void TProgramGraphModel::SetBackgroundSound(std::string_view path) {
  // Only the file name goes into the statement; the folder part of `path` is dropped.
  const AnsiString name = platform::ExtractFileName(path);
  const int at = FindStatementLine("背景音"_gbk);
  if (at >= 0) {
    PushUndo();
    ProgramLines[at] = SetParamValue(ProgramLines[at], 0, name);
    Modified = true;
    SelStart = SelEnd = at;
    PanelLine = -1;
  } else {
    // A new 背景音 row goes in front of the whole program. Row 0 does not exist in an empty program,
    // so -1 asks for an append.
    SelStart = SelEnd = ProgramLines.Empty() ? -1 : 0;
    InsertStatementWith("背景音"_gbk, {{0, name}});
  }
  ScrollToRow(SelStart);
  Refresh();
}

void TProgramGraphModel::ApplyTextToStatement(std::string_view text) {
  // Teacher mode is left out because ApplyParamEdit would then write to TeacherLines, whereas the
  // keyword tested here comes from ProgramLines.
  if (SelStart < 0 || SelStart >= ProgramLines.Count() || TeacherMode) return;
  const AnsiString keyword(StatementKeyword(ProgramLines[SelStart]));
  if (keyword == "字幕"_gbk || keyword == "说话"_gbk || keyword == "封面"_gbk) {
    TextEditChange(1, text);
  } else if (keyword == "标签"_gbk) {
    NumberEditChange(0, "edit_edit", text);
  } else if (keyword == "调出素材"_gbk) {
    // A material takes the text as a spoken-style command, compared by pinyin initials: 放大 gives
    // FD and steps parameter 1 up, 缩小 gives SX and steps it down. Other texts change nothing. The
    // table is static, so it is built once, on first use.
    static const TGetHZ_PY initials;
    const AnsiString p = UpperAscii(initials.PinyinInitials(text));
    if (p == "FD") StepSize(1, true);
    else if (p == "SX") StepSize(1, false);
    return;
  } else {
    return;
  }
  PanelLine = -1;
  Refresh();
}

void TProgramGraphModel::StepSize(int n, bool up) {
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) return;
  // The qualified name is needed: inside this method a plain StepSize would find the member
  // itself, not the free function that computes the next size.
  ApplyParamEdit(n, hlxk::StepSize(StatementArg(ProgramLines[SelStart], n), up));
  PanelLine = -1;
}

}  // namespace hlxk
