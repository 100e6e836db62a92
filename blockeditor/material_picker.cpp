/*
 * Builds the list for each picker kind and runs the picker over it. EnterEditor loads a kind into
 * the model's MaterialLists and copies its items to Shown; SetSearch filters those items, while
 * ChooseCategory and Refresh fill Shown from freshly read lists. Pick takes a row of Shown, so a
 * row number holds only until Shown next changes. ApplyActionDefaults and FilterPalette act on the
 * model's program lines and palette instead.
 */
#include "blockeditor/material_picker.h"

#include <algorithm>

#include "blockeditor/person_motion_menus.h"
#include "blockeditor/program_graph_model.h"
#include "blocklang/statement_line_text.h"
#include "editor/decoration_tools.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/material_lookup.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"

namespace hlxk {

using namespace hlxk::literals;

void AddColourNames(TStringList& out) {
  static const char* const kNames[] = {
      "白色",   "黑色",   "红色",     "绿色",   "蓝色",   "黄色",   "青色",   "紫色",
      "棕色",   "镉红",   "砖红",     "番茄红", "印度红", "靛青色", "森林绿", "草色绿",
      "橄榄绿", "深蓝",   "土耳其蓝", "天蓝灰", "香蕉黄", "金黄",   "肉黄",   "橘黄",
      "赫色",   "紫罗兰", "浅灰",     "米灰",   "墙灰",   "砖灰",   "岩灰",   "象牙白"};
  for (const char* name : kNames) out.Add("--" + platform::Utf8ToGbk(name) + "--");
}

// Two fixed entries come first, then the items of the listed kinds in the menu's own order. Kind
// and item captions are cut at "(", so a submenu caption such as 天空(X) compares as 天空.
void BuildDecorationList(TStringList& out) {
  out.Clear();
  out.Add("光点"_gbk);
  out.Add("暗点"_gbk);
  static const char* const kKinds[] = {"基本", "天空", "花草", "树木", "山石", "水纹"};
  // The menu's kinds in menu order, each with its items.
  for (const TDecorationItem& item : DecorationItems()) {
    const AnsiString kind = SplitBefore("(", platform::Utf8ToGbk(item.submenu));
    bool listed = false;
    for (const char* k : kKinds) listed = listed || kind == platform::Utf8ToGbk(k);
    if (listed) out.Add(SplitBefore("(", platform::Utf8ToGbk(item.caption)));
  }
}

// Appends to the list without clearing it, so that several folders can be joined. Only the last
// extension goes: "walk.fast.trk" becomes "walk.fast".
void AddTrackFiles(std::string_view folder, std::string_view extension, TStringList& out) {
  if (folder.empty()) return;
  TStringList extensions, files;
  extensions.Add(AnsiString(extension));
  ListFilesByExtensions(folder, extensions, files);
  for (const AnsiString& file : files) {
    const AnsiString base = SplitBeforeLast(".", file);
    if (!Trim(base).empty()) out.Add(base);
  }
}

namespace {

// Built-in names come first, then the user's files, then the program's, and last the three entries
// that stand for a command instead of a motion. Nothing here removes a name that occurs in more
// than one source.
void BuildMotionList(BuiltInMaterials index, std::string_view extension, const char* clearWord,
                     TStringList& out) {
  out.Clear();
  for (const AnsiString& line : BuiltInMaterialList(index).Lines())
    if (EqualsNoCase(MaterialLineKey(line), "name")) out.Add(SplitAfter("=", line));
  AddTrackFiles(UserResourceFolder, extension, out);
  AddTrackFiles(ProgramWorkFolder, extension, out);
  out.Add("----无----"_gbk);
  out.Add(platform::Utf8ToGbk(clearWord));
  out.Add("-继承-"_gbk);
}

// Unlike AddTrackFiles this keeps the extension, so a picture and an .sc file with the same base
// name remain two entries.
void AddBackgroundFiles(std::string_view folder, TStringList& out) {
  if (folder.empty()) return;
  TStringList extensions, files;
  for (const char* e : {"sc", "hl", "jpg", "jpeg", "png", "bmp", "gif"}) extensions.Add(e);
  ListFilesByExtensions(folder, extensions, files);
  for (const AnsiString& file : files) out.Add(file);
}

}  // namespace

void BuildActionList(TStringList& out) { BuildMotionList(BuiltInMaterials::Tracks, "trk", "-清除前面动作-", out); }

void BuildExpressionList(TStringList& out) {
  BuildMotionList(BuiltInMaterials::Smiles, "hap", "-清除前面表情-", out);
}

void BuildBackgroundList(TStringList& out) {
  out.Clear();
  out.Add("--颜色--"_gbk);
  for (const AnsiString& entry : BackgroundNames()) out.Add(SplitBefore("=", entry));
  if (const TStringList* tutorial = TutorialMaterialList()) ListMaterialBlockNames(*tutorial, out);
  AddBackgroundFiles(UserResourceFolder, out);
  AddBackgroundFiles(ProgramWorkFolder, out);
}

void BuildPickerKindList(int kind, TStringList& out) {
  switch (kind) {
    case 2: BuildDecorationList(out); break;
    case 3: BuildActionList(out); break;
    case 4: BuildExpressionList(out); break;
    case 5: BuildBackgroundList(out); break;
    // Kind 1 also ends here with an empty list; its names come from
    // TMaterialNameLists::FillMaterialNames.
    default: out.Clear();
  }
}

// Names must match whole: 正面走 gives 连续 and 慢一点, 舞蹈2 gives 连续 and 默认, and a name in neither table
// plays 一次 at 慢一点.
TActionDefaults ActionDefaultsFor(std::string_view action) {
  static const char* const kSlowLoops[] = {
      "弹吉他", "正面走-抬手", "正面走-抱手", "正面走-握拳", "正面走", "正面跑", "舞蹈0", "舞蹈1", "舞蹈3",
      "舞蹈4", "舞蹈5", "舞蹈6", "舞蹈7", "舞蹈8", "舞蹈9", "舞蹈10", "背面走-抱手", "背面走-握拳",
      "背面走", "背面跑", "摇摆1", "摇摆2", "摇摆3", "摇摆4", "摇摆舞"};
  static const char* const kLoops[] = {"舞蹈2", "背面跑-甩手", "背面跑-举手", "正面跑-甩手", "正面跑-举手"};
  for (const char* a : kSlowLoops)
    if (action == platform::Utf8ToGbk(a)) return {"连续"_gbk, "慢一点"_gbk};
  for (const char* a : kLoops)
    if (action == platform::Utf8ToGbk(a)) return {"连续"_gbk, "默认"_gbk};
  return {"一次"_gbk, "慢一点"_gbk};
}

// The positions of the repeat and speed parameters differ by statement. Other keywords get the
// default value, whose negative repeat tells ApplyActionDefaults to leave the line alone.
TRepeatSpeedParams RepeatSpeedParamsOf(std::string_view keyword) {
  if (keyword == "字幕"_gbk) return {5, 6};
  if (keyword == "动作表情"_gbk) return {2, 3};
  if (keyword == "人物动作"_gbk) return {1, 4};
  if (keyword == "说话"_gbk) return {7, 8};
  if (keyword == "配音"_gbk) return {6, 7};
  return {};
}

int PersonParamOf(std::string_view keyword) { return MotionColumnsOf(keyword).speaker; }

// Walks upwards from the selected row to the nearest material statement whose text holds a
// skeleton figure; materials without one are passed over. When none is found the default name is
// looked up.
AnsiString CurrentMaterialText(const TStringList& program, int selStart, std::string_view defaultName) {
  if (selStart > 0) {
    // A selection beyond the end starts at the last row, and an empty program gives -1, which
    // skips the loop.
    for (int i = std::min(selStart, program.Count() - 1); i >= 0; --i) {
      const std::string_view keyword = StatementKeyword(program[i]);
      if (keyword != "调出素材"_gbk && keyword != "选择素材"_gbk && keyword != "命名素材"_gbk) continue;
      const AnsiString text = GetMaterialText(Trim(StatementParamValue(program[i], 0)));
      if (HasSkeletonFigure(text)) return text;
    }
  }
  return GetMaterialText(defaultName);
}

// --- The picker ------------------------------------------------------------------------------

TMaterialPicker::TMaterialPicker(TProgramGraphModel& model) : model_(model) {}

void TMaterialPicker::EnterEditor(std::string_view kind, std::string_view editorText) {
  // Entering an editor of the same kind again keeps the list and the selection, and only the
  // search text is emptied.
  if (!EqualsNoCase(kind, Kind)) {
    Kind = AnsiString(kind);
    SecondKind.clear();
    model_.MaterialLists.SelectPickerKind(kind);
    Shown = model_.MaterialLists.PickerItems;
    const auto& items = Shown.Lines();
    // The editor's text must equal an entry exactly to be selected; otherwise nothing is.
    const auto it = std::find(items.begin(), items.end(), editorText);
    Selected = it == items.end() ? -1 : static_cast<int>(it - items.begin());
  }
  Search.clear();
}

// Filters from the full PickerItems each time, not from Shown, so a shorter search brings entries
// back. An entry stays when its pinyin initials contain the upper-cased text anywhere: "tk" finds
// 天空 through TK. Blank text shows everything.
void TMaterialPicker::SetSearch(std::string_view text) {
  Search = AnsiString(text);
  const AnsiString filter = UpperAscii(text);
  Shown.Clear();
  Selected = -1;
  const TStringList& source = model_.MaterialLists.PickerItems;
  if (Trim(filter).empty()) {
    Shown = source;
    return;
  }
  for (const AnsiString& entry : source)
    if (pinyin_.PinyinInitials(entry).find(filter) != AnsiString::npos) Shown.Add(entry);
}

TMaterialPicker::TListKey TMaterialPicker::ListKeyPress(char key) {
  // Space and backspace both drop the whole search, not just its last letter.
  if (key == ' ' || key == '\b') {
    SetSearch({});
    return TListKey::Cleared;
  }
  if (key == 27) return TListKey::Hide;
  SetSearch(Search + key);
  return TListKey::Appended;
}

// Each letter takes 12 pixels from y = 3 on: y = 27 gives 24 / 12 = 2, which is C.
void TMaterialPicker::AlphabetClick(int y) {
  const int i = (y - 3) / 12;  // toward zero: a click above the strip's top is still A
  if (i < 0 || i > 25) return;
  // With four letters present the click only clears the search; its own letter is not added.
  if (Search.size() >= 4) SetSearch({});
  else SetSearch(Search + static_cast<char>('A' + i));
}

// ChooseCategory cuts the caption at its last "&", so the ending added here must keep that sign.
TStringList TMaterialPicker::CategoryCaptions() const {
  TStringList out;
  for (const AnsiString& type : model_.MaterialLists.MaterialTypes) out.Add(type + "& ");
  for (const char* name : {"其他", "所有", "我的资源", "我的程序文件夹", "我的暂存文件夹"})
    out.Add(platform::Utf8ToGbk(name) + "& ");
  return out;
}

bool TMaterialPicker::ChooseCategory(std::string_view caption) {
  const AnsiString category = SplitBeforeLast("&", caption);
  TMaterialNameLists& lists = model_.MaterialLists;
  // Both lists are emptied here, because FillMaterialNames returns early on a filled one, and for
  // an unsaved program it returns before it clears the filtered names.
  lists.MaterialNames.Clear();
  lists.FilteredMaterialNames.Clear();
  const bool listed = lists.FillMaterialNames(category);
  Shown.Clear();
  Selected = -1;
  if (!listed) return false;
  for (const AnsiString& entry : lists.FilteredMaterialNames) Shown.Add(SplitBefore("=", entry));
  return true;
}

// Reads the sources again for the current kind. Materials need their name lists cleared first, or
// FillMaterialNames would return the old ones; the other kinds come straight from the source.
void TMaterialPicker::Refresh() {
  Shown.Clear();
  Search.clear();
  Selected = -1;
  TMaterialNameLists& lists = model_.MaterialLists;
  const int kind = PickerKindOf(Kind);
  if (kind == 1) {
    lists.MaterialNames.Clear();
    lists.FilteredMaterialNames.Clear();
    lists.FillMaterialNames({});
    for (const AnsiString& entry : lists.MaterialNames) Shown.Add(SplitBefore("=", entry));
  } else if (kind >= 2) {
    lists.Source->KindList(kind, Shown);
  }
}

TMaterialPicker::TPick TMaterialPicker::Pick(int row) {
  TPick pick;
  // A choice outside the rows reloads the list and returns a pick with nothing written in it.
  if (row < 0 || row >= Shown.Count()) {
    Refresh();
    return pick;
  }
  const AnsiString entry = Shown[row];
  // This entry leads to the colour names and is not itself a material.
  if (entry == "--颜色--"_gbk) {
    pick.what = TPick::TWhat::Colours;
    return pick;
  }
  pick.what = TPick::TWhat::Written;
  pick.text = entry;
  // The shown entry has lost its "=" part, so the value is looked up in the full names: an entry
  // with a value is 多幅, one without is 单幅.
  pick.frames = ValueOfKey(entry, model_.MaterialLists.MaterialNames).empty() ? "单幅"_gbk : "多幅"_gbk;
  const int kind = PickerKindOf(Kind);
  pick.designPreview = kind == 1 || kind == 5;
  return pick;
}

// Writes the defaults into the selected statement only when its keyword has repeat and speed
// parameters; false means that the program was not touched.
bool TMaterialPicker::ApplyActionDefaults(std::string_view action) {
  const int sel = model_.SelStart;
  if (sel < 0 || sel >= model_.ProgramLines.Count()) return false;
  const TRepeatSpeedParams params = RepeatSpeedParamsOf(StatementKeyword(model_.ProgramLines[sel]));
  if (params.repeat < 0) return false;
  const TActionDefaults defaults = ActionDefaultsFor(action);
  AnsiString line = SetParamValue(model_.ProgramLines[sel], params.repeat, defaults.repeat);
  // Works on the line already changed above, so both values end up in it.
  line = SetParamValue(line, params.speed, defaults.speed);
  model_.ProgramLines[sel] = line;
  model_.Modified = true;
  model_.PanelLine = -1;  // the statement panel is built again
  model_.Refresh();
  return true;
}

// A named person wins; only a blank name falls back to the figure found from the selected row
// upwards.
AnsiString TMaterialPicker::PreviewFigureText(std::string_view person, std::string_view fallback) const {
  const AnsiString name = Trim(person);
  if (!name.empty()) return GetMaterialText(name);
  return CurrentMaterialText(model_.ProgramLines, model_.SelStart, fallback);
}

// Only the part of a catalogue row before "=" is matched, but the whole row goes into the palette.
// The result is true for a non-blank filter whose text, spaces included, is longer than three
// bytes: "abc" gives false, "abcd" true.
bool TMaterialPicker::FilterPalette(std::string_view edit1Text) {
  const AnsiString filter = UpperAscii(Trim(edit1Text));
  if (!filter.empty()) {
    PaletteTitle = filter;
    model_.PaletteTop = 0;
    model_.PaletteLines.Clear();
    for (const AnsiString& row : model_.CatalogueLines)
      if (pinyin_.PinyinInitials(SplitBefore("=", row)).find(filter) != AnsiString::npos)
        model_.PaletteLines.Add(row);
    model_.PaintPalette();
    return edit1Text.size() > 3;
  }
  PaletteTitle.clear();
  // A filtered palette is a part of the catalogue, so equal counts mean that it is already whole
  // and needs no repainting.
  if (model_.PaletteLines.Count() != model_.CatalogueLines.Count()) {
    model_.PaletteTop = 0;
    model_.PaletteLines = model_.CatalogueLines;
    model_.PaintPalette();
  }
  return false;
}

}  // namespace hlxk
