// What the statement panel's editors write into the selected statement.
#include <algorithm>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/program_lookups.h"
#include "blockeditor/statement_panel_layout.h"
#include "blockeditor/statement_panel_values.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"

namespace hlxk {

using namespace hlxk::literals;

// The panel's edits end here. The mode decides which list and which selection is used; when that
// selection names no line, nothing is written and false tells the caller not to go on.
bool TProgramGraphModel::ApplyParamEdit(int index, std::string_view value) {
  TStringList& list = TeacherMode ? TeacherLines : ProgramLines;
  const int k = TeacherMode ? TeacherSel : SelStart;
  if (k < 0 || k >= list.Count()) {
    PanelLine = -1;
    return false;
  }
  const AnsiString line = SetParamValue(list[k], index, value);
  // The view gets the new line while the list still holds the old one, and only for program lines.
  if (!TeacherMode) View().ParamWritten(line);
  list[k] = line;
  Modified = true;
  Refresh();
  View().DesignChanged();
  return true;
}

AnsiString TProgramGraphModel::RepeatTimeHint(int frames, const AnsiString& name, const AnsiString& manner,
                                              const AnsiString& speed) {
  const int count = std::max(0, RepeatWordToCounts(manner).count);
  // Frames last a tenth of a second: 3 repeats at factor 2 with 5 frames are 30 tenths, shown as 3
  // seconds. A negative count was raised to 0 above, and a product of 0 gives no hint.
  const int tenths = count * SlowdownFactor(speed) * frames;
  if (tenths <= 0) return {};
  return name + "," + manner + "," + speed + ":" + RealToText(tenths / 10.0) + "秒"_gbk;
}

// Returns true when the edit made a second parameter of the same line change too, so the caller
// can tell that more than the edited value is new.
bool TProgramGraphModel::ListEditorChange(int index, std::string_view text) {
  if (!ApplyParamEdit(index, text) || TeacherMode) return false;
  // A reference to the stored line: `arg` reads the values after the edit just made, and assigning
  // to `line` changes the program itself.
  AnsiString& line = ProgramLines[SelStart];
  const auto arg = [&line](int n) { return StatementArg(line, n); };
  if (StatementKeyword(line) == "说话"_gbk) {
    // In a 说话 row parameter 5 is used to find the voice for parameter 0. When none is found, or it
    // is already there, the row stays as written.
    const AnsiString voice = SpeakerVoiceAbove(ProgramLines, SelStart, arg(5));
    if (voice.empty() || voice == arg(0)) return false;
    line = SetParamValue(line, 0, voice);
    Refresh();
    return true;
  }
  // The hint in the parameter's style, not the keyword, selects which follow-up applies.
  const AnsiString hint = GetStyleValue(ItemStyle(line, index), "hint");
  if (hint == "部位"_gbk || hint == "绑定到素材"_gbk) {
    // The offset depends on three parameters and fills parameters 3 and 4 with x and y. Without an
    // offset the old values stay.
    if (const std::optional<TPoint> offset = View().PlaceOffset(arg(5), arg(0), arg(1))) {
      line = SetParamValue(SetParamValue(line, 3, IntToText(offset->x)), 4, IntToText(offset->y));
      Refresh();
      return true;
    }
  }
  // Expression and action texts have one frame of a tenth of a second a line.
  const auto frames = [](const AnsiString& text) {
    TStringList lines;
    lines.SetText(text);
    return lines.Count();
  };
  AnsiString time;
  if (hint == "表情次数"_gbk)
    time = RepeatTimeHint(frames(GetExpressionText(arg(4))), arg(4), arg(5), arg(6));
  else if (hint == "动作次数"_gbk)
    time = RepeatTimeHint(frames(GetTrackText(arg(1))), arg(1), arg(2), arg(3));
  // The time is empty for other hints and whenever count or frames come to 0, so no blank hint
  // appears.
  if (!time.empty()) View().ShowHint(time);
  return false;
}

void TProgramGraphModel::TextEditChange(int index, std::string_view text) {
  ApplyParamEdit(index, StoredPanelValue(Trim(text), true));
}

void TProgramGraphModel::NumberEditChange(int index, std::string_view editor, std::string_view text) {
  const AnsiString safe = MakeArgTextSafe(text);
  // The "ed_wh" editor shows only the width, so the stored value is read again to keep the
  // proportions. When WidthHeightValue gives nothing, for example for a typed 0, the line is left
  // alone.
  if (EqualsNoCase(editor, "ed_wh") && SelStart >= 0 && SelStart < ProgramLines.Count()) {
    const std::optional<AnsiString> value =
        WidthHeightValue(StatementArg(ProgramLines[SelStart], index), safe);
    if (value) ApplyParamEdit(index, *value);
    return;
  }
  ApplyParamEdit(index, safe);
}

}  // namespace hlxk
