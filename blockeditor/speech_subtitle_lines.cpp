// Speech and subtitle statements made from plain text: the lines of a text
// appended as 说话 or 字幕 statements, a timed text ("0:30 文字" a line)
// turned into 字幕 statements, and a pasted text handed to the selected
// statement's text editor.
#include <algorithm>
#include <vector>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/statement_panel_layout.h"
#include "blockeditor/statement_panel_values.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The text of a line before its first blank, trimmed.
AnsiString ClockPart(std::string_view line) { return Trim(line.substr(0, line.find(' '))); }

}  // namespace

void TProgramGraphModel::TimedTextToSubtitles(std::string_view text, TStringList& out) const {
  const int row = IndexOfKey("字幕"_gbk, CatalogueLines);
  if (row < 0) return;
  // The file form: the catalogue row's text with its seconds and words, no
  // id and no attributes.
  const AnsiString& row_text = CatalogueLines[row];
  const AnsiString base = row_text.substr(0, row_text.find('\t'));
  const auto emit = [&out, &base](int seconds, const AnsiString& words) {
    AnsiString line = SetParamValue(SetParamValue(base, 0, IntToText(seconds)), 1, words);
    line.resize(std::min(line.size(), line.find(kStatementIdMark)));
    out.Add(line);
  };
  TStringList lines;
  lines.SetText(text);
  int previousTime = 0;
  AnsiString previousText;
  bool any = false;
  for (const AnsiString& raw : lines) {
    const AnsiString line = Trim(raw);
    if (line.empty()) continue;
    const size_t blank = line.find(' ');
    AnsiString clock = ClockPart(line);
    if (const size_t paren = clock.find('('); paren != AnsiString::npos) clock.resize(paren);
    const int time = ClockToSeconds(clock);
    AnsiString words = blank == AnsiString::npos ? AnsiString() : Trim(line.substr(blank + 1));
    if (words.empty()) words = line;
    const int seconds = time - previousTime;
    // Nothing stands before words that start at 0: a blank lasting the
    // 3 seconds of an empty interval would put every subtitle behind its
    // sound.
    if (any || time > 0) emit(seconds > 0 ? seconds : 3, previousText);
    previousTime = time;
    previousText = words;
    any = true;
  }
  if (any && !previousText.empty()) emit(3, previousText);
}

void TProgramGraphModel::AppendTextLines(std::string_view text, std::string_view keyword, bool undo) {
  const int row = IndexOfKey(keyword, CatalogueLines);
  const int segment = IndexOfKey("分段"_gbk, CatalogueLines);
  if (row < 0 || segment < 0) return;
  TStringList lines;
  lines.SetText(text);
  if (keyword == "字幕"_gbk) lines.Add("");
  Modified = true;
  if (undo) PushUndo();
  for (const AnsiString& raw : lines) {
    const AnsiString line = Trim(raw);
    if (line.empty()) {
      ProgramLines.Add(WithFreshId(CatalogueLines[segment]));
      continue;
    }
    ProgramLines.Add(SetParamValue(WithFreshId(CatalogueLines[row]), 1, StoredPanelValue(line, true)));
  }
  PanelLine = -1;
  Refresh();
}

void TProgramGraphModel::AppendSpeechLines(std::string_view text) { AppendTextLines(text, "说话"_gbk); }

void TProgramGraphModel::AppendSubtitleLines(std::string_view text) { AppendTextLines(text, "字幕"_gbk); }

TProgramGraphModel::TPasteText TProgramGraphModel::PasteTextAs(std::string_view text, bool subtitles) {
  if (text.find('\r') != std::string_view::npos || text.find('\n') != std::string_view::npos) {
    subtitles ? AppendSubtitleLines(text) : AppendSpeechLines(text);
    return TPasteText::Appended;
  }
  if (SelStart < 0 || SelStart >= ProgramLines.Count()) return TPasteText::AsProgramCode;
  AnsiString& line = ProgramLines[SelStart];
  const AnsiString keyword(StatementKeyword(line));
  if (keyword == "文字解说"_gbk || keyword == "语音解说"_gbk || keyword == "字幕解说"_gbk) {
    line = SetParamValue(line, 0, MakeArgTextSafe(EscapeBreaks4(text)));
    Modified = true;
    Refresh();
    View().DesignChanged();
    return TPasteText::Written;
  }
  const char* editor = nullptr;
  if (keyword == "说话"_gbk) editor = "ed_say";
  else if (keyword == "运动"_gbk || keyword == "配音"_gbk) editor = "ed_word";
  else if (keyword == "标签"_gbk) editor = "edit";
  if (editor == nullptr) return TPasteText::Nothing;
  // The item whose editor is of that kind takes the text as the editor's
  // change would write it.
  for (int i = 0; !StatementArgSpanMissing(line, i); ++i) {
    if (!EqualsNoCase(GetStyleValue(ItemStyle(line, i), "ed"), editor)) continue;
    if (keyword == "标签"_gbk) NumberEditChange(i, "edit_edit", text);
    else TextEditChange(i, text);
    PanelLine = -1;
    return TPasteText::Written;
  }
  return TPasteText::Nothing;
}

namespace {

// The item a statement's words are read from and written to: a 说话's
// subtitle text when it has one, else its spoken words; a 字幕's text.
int WordsItem(std::string_view line) {
  if (StatementKeyword(line) == "说话"_gbk && !Trim(StatementParamValue(line, 3)).empty()) return 3;
  return 1;
}

}  // namespace

AnsiString TProgramGraphModel::CollectWords(bool& subtitles) const {
  AnsiString speech, words;
  for (const AnsiString& line : ProgramLines) {
    const std::string_view keyword = StatementKeyword(line);
    if (keyword == "说话"_gbk) speech += TrimUnquote(StatementParamValue(line, WordsItem(line))) + "\r\n";
    else if (keyword == "字幕"_gbk) words += TrimUnquote(StatementParamValue(line, 1)) + "\r\n";
  }
  subtitles = speech.empty() && !ProgramLines.Empty();
  return speech.empty() ? words : speech;
}

void TProgramGraphModel::DeleteAllOfKind(std::string_view keyword) {
  for (int i = ProgramLines.Count() - 1; i >= 0; --i)
    if (StatementKeyword(ProgramLines[i]) == keyword) ProgramLines.Delete(i);
}

void TProgramGraphModel::RewriteWords(std::string_view text, bool subtitles, bool collectedSubtitles) {
  const AnsiString keyword = subtitles ? "字幕"_gbk : "说话"_gbk;
  PushUndo();
  Modified = true;
  if (subtitles != collectedSubtitles) {
    DeleteAllOfKind(keyword);
    AppendTextLines(text, keyword, false);
  } else {
    std::vector<int> rows;
    for (int i = 0; i < ProgramLines.Count(); ++i)
      if (StatementKeyword(ProgramLines[i]) == keyword) rows.push_back(i);
    TStringList lines;
    lines.SetText(text);
    size_t next = 0;
    AnsiString surplus;
    for (const AnsiString& raw : lines) {
      const AnsiString words = Trim(raw);
      if (words.empty()) continue;
      if (next < rows.size()) {
        AnsiString& line = ProgramLines[rows[next++]];
        line = SetParamValue(line, WordsItem(line), StoredPanelValue(words, true));
      } else {
        surplus += words + "\r\n";
      }
    }
    for (size_t k = rows.size(); k > next; --k) ProgramLines.Delete(rows[k - 1]);
    if (!surplus.empty()) AppendTextLines(surplus, keyword, false);
  }
  PanelLine = -1;
  SelStart = SelEnd = -1;
  Refresh();
  View().DesignChanged();
}

int TProgramGraphModel::InsertStatementAfter(std::string_view keyword, int row) {
  const int at = IndexOfKey(keyword, CatalogueLines);
  if (at < 0) return -1;
  PushUndo();
  const AnsiString line = WithFreshId(SetParamValue(CatalogueLines[at], 1, ""));
  Modified = true;
  if (row < 0 || row + 1 >= ProgramLines.Count()) {
    ProgramLines.Add(line);
    return ProgramLines.Count() - 1;
  }
  ProgramLines.Insert(row + 1, line);
  return row + 1;
}

bool TProgramGraphModel::StatementArgSpanMissing(std::string_view line, int n) {
  return !FindParamValue(StatementParamText(line), n).found;
}

}  // namespace hlxk
