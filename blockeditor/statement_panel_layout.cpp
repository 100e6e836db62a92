// The statement panel's layout walk and its editors (statement_panel_layout.h).
#include "blockeditor/statement_panel_layout.h"

#include "blockeditor/statement_panel_values.h"
#include "blocklang/statement_line_text.h"
#include "foundation/argument_text.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

using K = TPanelControlKind;

// Widths used when the style has no "wd". The name is compared without regard to case, and a name
// not listed gets 30, the width of a numeric edit.
int DefaultEditorWidth(std::string_view ed) {
  if (EqualsNoCase(ed, "memobn")) return 22;
  if (EqualsNoCase(ed, "combobox")) return 145;
  for (const char* k : {"edit", "ed_say", "ed_word", "ed_sort", "editbn"})
    if (EqualsNoCase(ed, k)) return 120;
  for (const char* k : {"editbnf", "editbnp", "editwav", "editwavb", "editmp4"})
    if (EqualsNoCase(ed, k)) return 200;
  return 30;
}

// The returned reference points into layout.controls. Finish with it before the next Add, because
// a growing container may move its elements.
TPanelControl& Add(TPanelLayout& layout, K kind, int x, int y, int width, int index) {
  TPanelControl& c = layout.controls.emplace_back();
  c.kind = kind;
  c.x = x;
  c.y = y;
  c.width = width;
  c.index = index;
  return c;
}

// A button behind an editor: its right edge plus 2 is where the next
// control starts.
int AddButton(TPanelLayout& layout, const AnsiString& caption, int width, int x, int y, int index,
              const AnsiString& editor, int tag = 0) {
  TPanelControl& b = Add(layout, K::Button, x, y + 2, width, index);
  b.text = caption;
  b.editor = editor;
  b.tag = tag;
  return x + width + 2;
}

// A "wd" entry in the style overrides the fallback.
int WidthOr(std::string_view style, int fallback) {
  const AnsiString wd = GetStyleValue(style, "wd");
  return wd.empty() ? fallback : TextToInt(wd);
}

// The picker edits: edit name, hint and kind-button tag by the list.
struct TPickerKind {
  // Compared with the style's "ls" value after conversion to GBK.
  const char* list;
  const char* name;
  const char* hint;
  // Passed to the button behind the edit to tell it which list it serves. It is stored here rather
  // than taken from the position, so the table may be reordered.
  int tag;
  // Adds the buttons for choosing system material and for scaling and cropping pictures.
  bool extraButtons;
};
const TPickerKind kPickers[] = {
    {"素材", "sc", "系统素材或\"我的资源\"文件夹里的素材文件(.sc),双击清空", 1, true},
    {"点缀", "dz", "", 2, false},
    {"人物动作", "act", "系统动作或\"我的资源\"文件夹里的动作文件(.trk),双击清空", 3, false},
    {"人物表情", "exp", "系统表情或\"我的资源\"文件夹里的表情文件(.hap),双击清空", 4, false},
    {"背景", "bk", "系统背景或\"我的资源\"文件夹里的文件(.hl,.jpg,.png),双击清空", 5, true},
};

// The file edits and the buttons behind them.
struct TFileEditor {
  const char* ed;
  const char* name;
  // A null second entry ends the list early, so an editor can have one button or two.
  const char* buttons[2];
  int widths[2];
  // Null leaves the button without a hint; a row that gives no hints gets null for both.
  const char* hints[2] = {nullptr, nullptr};
};
const TFileEditor kFileEditors[] = {
    {"editbn", "sc_name", {"?", nullptr}, {20, 0}},
    {"editbnf", "hl_file", {"?", nullptr}, {20, 0}},
    {"editbnp", "hl_bmp_file", {"?", nullptr}, {20, 0}},
    {"editwav", "hl_wav_file", {"选声音文件", "录音"}, {80, 40}},
    {"editwavb", "hl_wav_file_b", {"选声音文件", "剪辑"}, {80, 36}},
    {"editmp4", "hl_mp4_file", {"文件", "剪辑"}, {30, 30}},
    {"editpng", "hl_png_file", {"文件", "裁剪"}, {30, 30}, {"选择图片文件", "图片缩放与裁剪"}},
};

}  // namespace

// Style attributes are numbered like the parameters, so parameter 0 has its style in "style0".
AnsiString ItemStyle(std::string_view line, int index) {
  return GetRowAttribute(line, "style" + IntToText(index));
}

// The right edge of the edit alone, without buttons behind it. An "edit" without "wd" at x = 100
// ends at 220.
int EditorRightEdge(int index, int x, std::string_view line) {
  const AnsiString style = ItemStyle(line, index);
  return x + WidthOr(style, DefaultEditorWidth(GetStyleValue(style, "ed")));
}

// Adds the controls for one parameter and returns the x where the next control may start. The "ed"
// entry of the style picks the kind; a name no branch or table knows becomes a numeric edit with
// arrows.
int CreateParamEditor(TPanelLayout& layout, int index, const AnsiString& value, std::string_view line,
                      int y, int x) {
  const AnsiString style = ItemStyle(line, index);
  const AnsiString ed = GetStyleValue(style, "ed");
  const AnsiString hint = GetStyleValue(style, "hint");
  const bool hidden = GetStyleValue(style, "show") == "0";
  // Remembers where this parameter's controls begin, since one editor may add several and hiding
  // must reach them all.
  const size_t first = layout.controls.size();
  int next = x;
  // Besides adding the edit, this moves `next` behind it. Branches with buttons then start from
  // `next` and overwrite it.
  const auto edit = [&](const AnsiString& name, int width, const AnsiString& editHint) -> TPanelControl& {
    TPanelControl& e = Add(layout, K::Edit, x, y + 2, width, index);
    e.text = value;
    e.name = name;
    e.editor = ed;
    e.hint = editHint;
    next = x + width + 2;
    return e;
  };
  if (EqualsNoCase(ed, "combobox")) {
    TPanelControl& c = Add(layout, K::ListBox, x, y + 2, WidthOr(style, 145), index);
    c.text = value;
    c.name = GetStyleValue(style, "name");
    c.editor = ed;
    c.hint = hint;
    c.list = GetStyleValue(style, "ls");
    c.dropDownCount = TextToInt(GetStyleValue(style, "dp"));
    // The width of the opened list is read only for a list box that has a name.
    if (!c.name.empty()) c.droppedWidth = TextToInt(GetStyleValue(style, "dpwd"));
    next = x + c.width + 2;
  } else if (EqualsNoCase(ed, "edit")) {
    edit("edit_edit", WidthOr(style, 120), hint).doubleClick = TPanelDoubleClick::SelectAll;
  } else if (EqualsNoCase(ed, "ed_say")) {
    edit("ed_say", WidthOr(style, 120), hint.empty() ? "双击加宽/全选"_gbk : hint).doubleClick =
        TPanelDoubleClick::WidenSpeech;
  } else if (EqualsNoCase(ed, "ed_word")) {
    edit("ed_word", WidthOr(style, 120), hint.empty() ? "双击取说话文字"_gbk : hint).doubleClick =
        TPanelDoubleClick::TakeSpeech;
  } else if (EqualsNoCase(ed, "ed_text")) {
    next = AddButton(layout, "编辑文字"_gbk, 60, x, y, index, ed);
  } else if (EqualsNoCase(ed, "ed_sort")) {
    const AnsiString list = GetStyleValue(style, "ls");
    // Stays null for a list the table does not know. The edit then has no name or hint, its tag is
    // the bare index and its button gets tag 0.
    const TPickerKind* kind = nullptr;
    for (const TPickerKind& k : kPickers)
      if (list == platform::Utf8ToGbk(k.list)) kind = &k;
    TPanelControl& e = edit(kind ? AnsiString(kind->name) : AnsiString(), WidthOr(style, 120),
                            kind ? platform::Utf8ToGbk(kind->hint) : AnsiString());
    e.list = list;
    e.tag = kind ? 1000 + index : index;
    // The 点缀 list, tag 2, is the one known list whose edit is not cleared by a double click.
    if (kind && kind->tag != 2) e.doubleClick = TPanelDoubleClick::EmptyPicker;
    next = AddButton(layout, {}, 20, next, y, index, ed, kind ? kind->tag : 0);
    if (kind && kind->extraButtons) {
      // Only 素材 and 背景 have the extra buttons, so 1 stands for the first and 2 for the second.
      const int which = kind->tag == 1 ? 1 : 2;
      next = AddButton(layout, "选择系统素材"_gbk, 20, next, y, index, ed, which);
      next = AddButton(layout, "图片缩放与裁剪"_gbk, 20, next, y, index, ed, which);
    }
  } else if (EqualsNoCase(ed, "editwav_v")) {
    TPanelControl& bar = Add(layout, K::VolumeBar, x, y, 200, index);
    bar.name = "tbar";
    bar.editor = ed;
    bar.height = 23;
    bar.minValue = 0;
    bar.maxValue = 200;
    bar.step = 20;
    bar.text = "100";
    next = x + 202;
  } else if (EqualsNoCase(ed, "memobn")) {
    next = AddButton(layout, "?", 20, x, y, index, ed);
  } else {
    const TFileEditor* file = nullptr;
    for (const TFileEditor& f : kFileEditors)
      if (EqualsNoCase(ed, f.ed)) file = &f;
    if (file) {
      edit(file->name, WidthOr(style, DefaultEditorWidth(ed)),
           EqualsNoCase(ed, "editmp4") ? "视频长度不超过3分钟"_gbk : AnsiString());
      for (int i = 0; i < 2 && file->buttons[i]; ++i) {
        next = AddButton(layout, platform::Utf8ToGbk(file->buttons[i]), file->widths[i], next, y, index, ed);
        if (file->hints[i]) layout.controls.back().hint = platform::Utf8ToGbk(file->hints[i]);
      }
    } else {
      // A numeric edit with its arrows; "ed_wh" shows the width of a
      // width-height value.
      AnsiString shown = value;
      // For "200-100" the edit shows 200. The height is not lost: WidthHeightValue works it out
      // again from the stored pair when a new width is typed.
      if (EqualsNoCase(ed, "ed_wh") && value.find('-') != AnsiString::npos) shown = SplitBefore("-", value);
      AnsiString editHint = hint;
      const AnsiString dbUd = GetStyleValue(style, "db_ud");
      const AnsiString ud = GetStyleValue(style, "ud");
      TPanelDoubleClick dbl = TPanelDoubleClick::None;
      // A "db_ud" other than 0 is the step a double click adds. It travels in the hint after a
      // colon, where StepNumberText reads it from the first colon on, so the style's own hint must
      // not contain one.
      if (!dbUd.empty() && dbUd != "0") {
        editHint += ":" + dbUd;
        dbl = TPanelDoubleClick::AddStep;
      } else if (dbUd == "0") {
        editHint = "双击清空"_gbk;
        dbl = TPanelDoubleClick::Clear;
      } else if (GetStyleValue(style, "dbl") == "空"_gbk) {
        dbl = TPanelDoubleClick::Clear;
      }
      TPanelControl& e = edit(ed, WidthOr(style, 30), editHint);
      e.text = shown;
      e.doubleClick = dbl;
      const bool colour = EqualsNoCase(ed, "ed_cr_R") || EqualsNoCase(ed, "ed_cr_G") || EqualsNoCase(ed, "ed_cr_B");
      // `next` already includes the 2 pixel gap; taking it off sets the arrows flush against the
      // edit. An edit at x = 50 with width 30 gives next = 82 and arrows at 80.
      TPanelControl& arrows = Add(layout, K::Arrows, next - 2, y + 2, kPanelArrowWidth, index);
      arrows.editor = ed;
      // Colour parts run from 0 to 255 in steps of 10 whatever the style says. Other numbers use
      // "min" and "max", or -10000 and 10000 where these are empty.
      arrows.minValue = colour ? 0 : (GetStyleValue(style, "min").empty() ? -10000 : TextToInt(GetStyleValue(style, "min")));
      arrows.maxValue = colour ? 255 : (GetStyleValue(style, "max").empty() ? 10000 : TextToInt(GetStyleValue(style, "max")));
      arrows.step = colour ? 10 : TextToInt(ud);
      arrows.text = IntToText(TextToInt(shown));
      next = arrows.x + arrows.width + 2;
      // Blue is the last colour part, so the colour button is added once, behind all three edits.
      if (EqualsNoCase(ed, "ed_cr_B")) next = AddButton(layout, "选择颜色"_gbk, 60, next, y, index, ed);
      if (EqualsNoCase(ed, "ed_if")) next = AddButton(layout, "变量"_gbk, 40, next, y, index, ed);
      // Tags 0 and 1 tell the two otherwise equal 不变 buttons for x and y apart.
      if (EqualsNoCase(ed, "ed_x_po")) next = AddButton(layout, "不变"_gbk, 40, next, y, index, ed, 0);
      if (EqualsNoCase(ed, "ed_y_po")) next = AddButton(layout, "不变"_gbk, 40, next, y, index, ed, 1);
    }
  }
  if (!hidden) return next;
  // A hidden editor takes its label with it.
  for (size_t i = first; i < layout.controls.size(); ++i) layout.controls[i].hidden = true;
  // The walk adds the label just before its editor, so it is the control at first - 1. Returning
  // the label's x lets the next item take the place of both.
  if (first > 0 && layout.controls[first - 1].kind == K::Label) {
    layout.controls[first - 1].hidden = true;
    return layout.controls[first - 1].x;
  }
  return x;
}

// Special rows return early with a caption, flags or nothing; other statements go through the
// character walk below, which splits the parameter text into labels and values and places them row
// by row.
TPanelLayout LayOutStatementPanel(const TPanelLayoutInput& in, const TPanelTextMeasure& measure) {
  TPanelLayout layout;
  const std::string_view line = in.line;
  // The row after a 变量参数 row gets a caption instead of editors. Each colon outside quotes stands
  // for one parameter, so two of them give "参数采用变量1,变量2". The text is cut at the id mark so that
  // colons behind it do not count.
  if (StatementKeyword(in.previousLine) == "变量参数"_gbk) {
    const std::string_view text = line.substr(0, line.find(kStatementIdMark));
    const int n = CountCharOutsideDQuotes(':', text);
    for (int i = 1; i <= n; ++i) {
      if (i == 1) layout.caption = "参数采用"_gbk;
      else layout.caption += ',';
      layout.caption += "变量"_gbk + IntToText(i);
    }
    return layout;
  }
  layout.pickPointsReset = true;
  if (Trim(line).empty()) {
    layout.showPageButtons = !in.hasPackModule;
    layout.showLoopPanel = in.hasPackModule;
    return layout;
  }
  const AnsiString keyword(StatementKeyword(line));
  // The test for an empty keyword must come before keyword[0] is read. Folded and deleted rows,
  // whose keyword starts with '!' or '#', get no controls.
  if (keyword == "轨迹线"_gbk || (!keyword.empty() && (keyword[0] == '#' || keyword[0] == '!'))) return layout;
  if (keyword == "打包模块"_gbk) {
    layout.showPackFields = true;
    return layout;
  }
  const std::string_view params = StatementParamText(line);
  // For this statement `shown` rejects every index above 0, leaving one editable parameter.
  const bool firstOnly = keyword == "形状修剪"_gbk;
  int x = kPanelLeft, y = 0, index = 0;
  AnsiString current;
  bool haveLabel = false;
  bool skipItem = false;
  const auto shown = [&](const AnsiString& label) {
    if (firstOnly && index > 0) return false;
    return in.videoCreation || !HiddenInChildrenMode(keyword, label);
  };
  // Places the value gathered so far. Text without a label gets no editor, and a skipped item
  // leaves x where it was, so no gap appears.
  const auto editor = [&] {
    if (haveLabel && !skipItem) x = CreateParamEditor(layout, index, current, line, y, x);
  };
  // For 字:"a,b",大小:20 the first ':' places a label, the quoted text becomes the value, ',' places
  // its editor and moves to parameter 1, and the end of the text places the editor for 20. A value
  // containing ':', ',' or '|' must be quoted.
  for (size_t i = 0; i < params.size(); ++i) {
    const char c = params[i];
    // Starts a new panel row without placing an editor and without raising `index`, so a value
    // must be closed by ',' before the bar or it is dropped.
    if (c == '|') {
      current.clear();
      haveLabel = false;
      x = kPanelLeft;
      y += kPanelRowStep;
    } else if (c == ':') {
      skipItem = !shown(current);
      if (!skipItem) {
        // The wrap is decided before the label is added, so label and editor go to the next row
        // together.
        if (EditorRightEdge(index, x, line) > in.panelWidth - kPanelRightMargin) {
          x = kPanelLeft;
          y += kPanelRowStep;
        }
        TPanelControl& label = Add(layout, K::Label, x, y + 6, measure.TextWidth(current), index);
        label.text = current;
        x = label.x + label.width + 2;
      }
      haveLabel = true;
      current.clear();
    } else if (c == '"') {
      // Takes the quoted text in one piece so separators inside it have no effect; a missing
      // closing quote takes the rest. For "a,b" at i = 0, close is 4, stop is 5 and i becomes 4,
      // so the loop's own ++i lands just behind the quote.
      const size_t close = params.find('"', i + 1);
      const size_t stop = close == std::string_view::npos ? params.size() : close + 1;
      current = TrimUnquote(params.substr(i, stop - i));
      i = stop - 1;
    } else if (c == ',') {
      editor();
      current.clear();
      // Counts skipped items too. The index selects the style and the parameter that edits write
      // to, so it must follow the statement text, not the visible controls.
      ++index;
      haveLabel = false;
    } else {
      current += c;
    }
  }
  // The last value has no ',' behind it and is placed here.
  editor();
  return layout;
}

// Scales the height with the width: "200-100" with 300 typed gives 300 * 100 / 200 = 150, so
// "300-150". The height is cut to a whole number, so 101 gives 50. A value without '-' is replaced
// by the typed text.
std::optional<AnsiString> WidthHeightValue(std::string_view current, std::string_view typed) {
  if (current.find('-') == std::string_view::npos) return AnsiString(typed);
  const double w = TextToReal(SplitBefore("-", current));
  const double h = TextToReal(SplitAfter("-", current));
  const double v = TextToReal(typed);
  // Written as a negated "greater than" so that NaN is refused along with zero and negative
  // numbers; w must not be 0 because it is the divisor.
  if (!(w > 0) || !(v > 0)) return std::nullopt;
  return RealToText(v) + "-" + IntToText(static_cast<int>(v * h / w));
}

// Steps through 变量1 to 变量10 and round again: tag 0 gives 1, tag 9 gives 10 and tag 10 gives 1. The
// returned number is the tag for the next click.
TVariableClick NextVariableClick(int tag) {
  if (tag >= 10 || tag < 0) return {1, "变量1"_gbk};
  return {tag + 1, "变量"_gbk + IntToText(tag + 1)};
}

// Adds the step found behind the hint's first colon: text "20" with a hint ending in ":5" gives
// 25. Without a colon the step is 0 and the number is only written out again.
AnsiString StepNumberText(std::string_view text, std::string_view hint) {
  const size_t colon = hint.find(':');
  const double step = colon == std::string_view::npos ? 0 : TextToReal(hint.substr(colon + 1));
  return RealToText(TextToReal(Trim(text)) + step);
}

}  // namespace hlxk
