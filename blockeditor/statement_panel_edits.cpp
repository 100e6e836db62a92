// What the statement panel's editors write into the selected statement.
#include "blockeditor/program_graph_model.h"
#include "blockeditor/program_lookups.h"
#include "blockeditor/statement_panel_layout.h"
#include "blockeditor/statement_panel_values.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

bool TProgramGraphModel::ApplyParamEdit(int index, std::string_view value) {
  TStringList& list = TeacherMode ? TeacherLines : ProgramLines;
  const int k = TeacherMode ? TeacherSel : SelStart;
  if (k < 0 || k >= list.Count()) {
    PanelLine = -1;
    return false;
  }
  list[k] = SetParamValue(list[k], index, value);
  Modified = true;
  Refresh();
  return true;
}

bool TProgramGraphModel::ListEditorChange(int index, std::string_view text) {
  if (!ApplyParamEdit(index, text) || TeacherMode) return false;
  const AnsiString& line = ProgramLines[SelStart];
  if (StatementKeyword(line) != "说话"_gbk) return false;
  const AnsiString voice = SpeakerVoiceAbove(ProgramLines, SelStart, StatementArg(line, 5));
  if (voice.empty() || voice == StatementArg(line, 0)) return false;
  ProgramLines[SelStart] = SetParamValue(line, 0, voice);
  Refresh();
  return true;
}

void TProgramGraphModel::TextEditChange(int index, std::string_view text) {
  ApplyParamEdit(index, StoredPanelValue(Trim(text), true));
}

void TProgramGraphModel::NumberEditChange(int index, std::string_view editor, std::string_view text) {
  const AnsiString safe = MakeArgTextSafe(text);
  if (EqualsNoCase(editor, "ed_wh") && SelStart >= 0 && SelStart < ProgramLines.Count()) {
    const std::optional<AnsiString> value =
        WidthHeightValue(StatementArg(ProgramLines[SelStart], index), safe);
    if (value) ApplyParamEdit(index, *value);
    return;
  }
  ApplyParamEdit(index, safe);
}

}  // namespace hlxk
