/*
 * Finds the quick panel for the selected statement and carries out its buttons as edits of that
 * statement's text. A button press copies the selected line, changes parameters in the copy
 * through the small step functions, and writes it back once through Store, which marks the program
 * modified and refreshes the model. The carried speaker is state kept between calls: one action
 * fills it from a statement and a later one drops it on another. Two further methods follow up an
 * edit, by trimming the runtime's frame-cache index and by recomputing the offsets of bound moves.
 * Without a Runtime these fall back to doing nothing or to zero offsets.
 */
#include "blockeditor/quick_panels.h"

#include <algorithm>
#include <cmath>

#include "blockeditor/program_graph_model.h"
#include "blockeditor/program_lookups.h"
#include "blockeditor/value_lists.h"
#include "blocklang/statement_line_text.h"
#include "foundation/text_helpers.h"
#include "foundation/vocabulary.h"
#include "runtime/runtime_object.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The literals are UTF-8 while program lines are compared as GBK, so each word is converted before
// it enters a list.
TStringList Words(std::initializer_list<const char*> words) {
  TStringList out;
  for (const char* w : words) out.Add(platform::Utf8ToGbk(w));
  return out;
}

// Fixed value lists of the statement panel, read once.
const TStringList& RepeatNames() {
  static const TStringList list = FillValueList("人物动作方式"_gbk, {}).items;
  return list;
}
const TStringList& SpeedNames() {
  static const TStringList list = FillValueList("人物动作速度"_gbk, {}).items;
  return list;
}
const TStringList& SpeakCountNames() {
  static const TStringList list = FillValueList("人物说话方式"_gbk, {}).items;
  return list;
}

}  // namespace

// The order runs from smallest to largest because the bigger and smaller buttons move by index.
// Wrapping takes 巨大 on to 特小 and back again.
const TStringList& LabelSizes() {
  static const TStringList list = Words({"特小", "小", "中小", "中", "中大", "大", "特大", "巨大"});
  return list;
}

// This is the order in which the colour button cycles; 紫色 is followed by 白色.
const TStringList& LabelColours() {
  static const TStringList list = Words({"白色", "黑色", "红色", "绿色", "蓝色", "黄色", "青色", "紫色"});
  return list;
}

TQuickPanelPlace QuickPanelFor(const TProgramGraphModel& model) {
  TQuickPanelPlace place;
  // With no valid selection the default place goes back, whose panel is None.
  if (model.SelStart < 0 || model.SelStart >= model.ProgramLines.Count()) return place;
  const std::string_view keyword = StatementKeyword(model.ProgramLines[model.SelStart]);
  struct Row {
    const char* keyword;
    TQuickPanel panel;
    int width;
  };
  static const Row kRows[] = {
      {"字幕", TQuickPanel::Mouth, 224},  {"动作表情", TQuickPanel::Mouth, 224}, {"调出素材", TQuickPanel::Actor, 120},
      {"视频", TQuickPanel::Video, 120},  {"标签", TQuickPanel::Label, 48},      {"轨迹线", TQuickPanel::Track, 202},
      {"停顿", TQuickPanel::Stop, 56},    {"运动秒数", TQuickPanel::Stop, 56},   {"箭头", TQuickPanel::Arrow, 48},
  };
  for (const Row& row : kRows) {
    if (keyword != platform::Utf8ToGbk(row.keyword)) continue;
    place.panel = row.panel;
    place.width = row.width;
    place.tenthsEnabled = keyword == "字幕"_gbk;
    place.left = model.ColumnCentre(model.ProgramWidth()) + 64;
    const int r = kRowStep * (model.SelStart - model.TopRow + 1);
    // On the first shown row r equals kRowStep, so r - 22 is less than a row and top becomes
    // kRowStep + 30.
    place.top = r - 22 < kRowStep ? r + 30 : r - 22;
    return place;
  }
  return place;
}

AnsiString StepSeconds(std::string_view value, double delta) {
  // "0.3" less 1 is clamped from -0.7 to 0. The rounding below keeps binary noise out of the
  // program text: 0.2 + 0.1 is slightly more than 0.3 as a double but is written as 0.3.
  const double v = std::clamp(TextToReal(Trim(value)) + delta, 0.0, 1000.0);
  return RealToText(std::round(v * 10) / 10);
}

// Steps down shrink near the bottom: 100 gives 50, then 40, 30, 20 and 10, where it stays. Up and
// down are therefore not inverse everywhere: 20 goes up to 70, and 70 goes down to 60.
AnsiString StepSize(std::string_view value, bool up) {
  const int v = TextToInt(Trim(value));
  if (up) return IntToText(v + 50);
  if (v >= 100) return IntToText(v - 50);
  if (v > 10) return IntToText(v - 10);
  return IntToText(v);
}

// A value not found leaves i at -1. Up then gives entry 0 in both modes; down gives -2, which
// clamps to entry 0 or, wrapping in a list of 8, becomes entry 6. An empty list hands the value
// back unchanged, which also keeps the modulo from dividing by zero.
AnsiString StepInList(const TStringList& list, std::string_view value, std::string_view defaultValue, bool up,
                      bool wrap) {
  const int n = list.Count();
  if (n == 0) return AnsiString(value);
  const std::string_view current = value.empty() ? defaultValue : value;
  int i = -1;
  for (int k = 0; k < n && i < 0; ++k)
    if (EqualsNoCase(list[k], current)) i = k;
  i += up ? 1 : -1;
  // In C++ the remainder of a negative number is negative or zero, so n is added and the remainder
  // taken again to get a valid index.
  if (wrap) i = ((i % n) + n) % n;
  else i = std::clamp(i, 0, n - 1);
  return list[i];
}

AnsiString NextArrowDirection(std::string_view value) {
  if (value == "上"_gbk) return "下"_gbk;
  if (value == "下"_gbk) return "左"_gbk;
  if (value == "左"_gbk) return "右"_gbk;
  return "上"_gbk;
}

// 90 becomes 100 and is kept; 100 becomes 110 and starts again at 20.
AnsiString NextArrowSize(std::string_view value) {
  const int v = TextToInt(Trim(value)) + 10;
  return IntToText(v > 100 ? 20 : v);
}

// The cycle closes through the empty text: after 最后面 the parameter is blank, and the next press
// reads blank as 不变.
AnsiString NextFrontBack(std::string_view value) {
  if (value.empty() || value == "不变"_gbk) return "最前面"_gbk;
  if (value == "最前面"_gbk) return "最后面"_gbk;
  return {};
}

AnsiString ToggleYes(std::string_view value) { return value.empty() || value == "否"_gbk ? "是"_gbk : AnsiString(); }

// Statement n itself is not looked at, and an n past the end of the program is cut to its length.
bool HasTimedElementAbove(const TStringList& program, int n) {
  if (n <= 0) return false;
  struct Lifetime {
    const char* keyword;
    int param;
  };
  // Each number is the index of the lifetime parameter in that keyword's statement, so it must
  // follow any change of the parameter order.
  static const Lifetime kLifetimes[] = {{"调出素材", 4}, {"视频", 9}, {"标签", 8}, {"箭头", 5}};
  for (int i = std::min(n, program.Count()) - 1; i >= 0; --i) {
    const std::string_view keyword = StatementKeyword(program[i]);
    if (keyword == "碰撞"_gbk) return true;
    for (const Lifetime& l : kLifetimes) {
      if (keyword != platform::Utf8ToGbk(l.keyword)) continue;
      const AnsiString life = Trim(StatementParamValue(program[i], l.param));
      // Blank, 长期 and "0" count as no time limit; a life of "5" makes the answer true.
      if (!life.empty() && life != "长期"_gbk && life != "0") return true;
    }
  }
  return false;
}

// --- The buttons -------------------------------------------------------------------------------

TQuickPanels::TQuickPanels(TProgramGraphModel& model) : model_(model) {}

// Hands out copies, so a caller can change the line freely and drop it without touching the
// program.
bool TQuickPanels::Selected(AnsiString& line, AnsiString& keyword) const {
  if (model_.SelStart < 0 || model_.SelStart >= model_.ProgramLines.Count()) return false;
  line = model_.ProgramLines[model_.SelStart];
  keyword = AnsiString(StatementKeyword(line));
  return true;
}

// SelStart is used without a range check, so a caller must have had true from Selected first and
// must not change the selection in between.
void TQuickPanels::Store(const AnsiString& line) {
  model_.ProgramLines[model_.SelStart] = line;
  model_.Modified = true;
  model_.Refresh();
}

// List entries look like "挥手,一次,,," and the part before the first comma is compared and returned.
// An unknown action leaves i at -1, so the first entry comes next; after the last one the list
// starts over.
AnsiString TQuickPanels::NextDefaultAction(std::string_view current) const {
  if (!Runtime || Runtime->DefaultActions.Empty()) return {};
  const TStringList& actions = Runtime->DefaultActions;
  int i = -1;
  for (int k = 0; k < actions.Count() && i < 0; ++k)
    if (SplitBefore(",", actions[k]) == current) i = k;
  return SplitBefore(",", actions[(i + 1) % actions.Count()]);
}

// The answer depends on the button alone, so it can be true even when Press stored nothing.
bool TQuickPanels::StartsPreview(TButton b) {
  using B = TButton;
  switch (b) {
    case B::VideoReverse: case B::VideoStill: case B::VideoForward: case B::VideoSmallWindow:
    case B::LabelBigger: case B::LabelSmaller: case B::LabelColour:
    case B::ArrowDirection: case B::ArrowSize:
      return true;
    default: return false;
  }
}

// A case that leaves by break has changed the local line, which is stored once at the end. A case
// that returns false leaves the program as it was. Random is the exception: RandomSettings does
// its own storing.
bool TQuickPanels::Press(TButton b) {
  using B = TButton;
  AnsiString line, keyword;
  if (!Selected(line, keyword)) return false;
  const auto arg = [&line](int n) { return StatementParamValue(line, n); };
  const auto set = [&line](int n, std::string_view v) { line = SetParamValue(line, n, v); };
  const bool subtitle = keyword == "字幕"_gbk, action = keyword == "动作表情"_gbk;
  // The two keywords keep the same settings at different indices. Speaker, action, repeat and
  // speed are 3 to 6 in 字幕 and 0 to 3 in 动作表情, but the speaking count is 7 against 5 and the end
  // mouth 8 against 9. No single offset fits, so each case picks its own index.
  const bool mouth = subtitle || action;
  switch (b) {
    case B::SecondsDown1: case B::SecondsUp1: case B::SecondsDownTenth: case B::SecondsUpTenth: {
      if (!subtitle) return false;
      const double step = b == B::SecondsDown1 ? -1 : b == B::SecondsUp1 ? 1 : b == B::SecondsDownTenth ? -0.1 : 0.1;
      set(0, StepSeconds(arg(0), step));
      break;
    }
    case B::EndMouth: {
      if (!mouth) return false;
      const int n = subtitle ? 8 : 9;
      set(n, StepInList(model_.MouthShapes, arg(n), {}, true, true));
      break;
    }
    // The list is clamped, so pressing past either end keeps the last or first entry; a blank
    // count steps from 三次.
    case B::SpeakMore: case B::SpeakLess: {
      if (!mouth) return false;
      const int n = subtitle ? 7 : 5;
      set(n, StepInList(SpeakCountNames(), arg(n), "三次"_gbk, b == B::SpeakMore, false));
      break;
    }
    // With no runtime or no default actions the next action is empty, so Action then blanks the
    // parameter just as ClearAction does.
    case B::Action: case B::ClearAction: {
      if (!mouth) return false;
      const int n = subtitle ? 4 : 1;
      set(n, b == B::ClearAction ? AnsiString() : NextDefaultAction(Trim(arg(n))));
      break;
    }
    case B::ActionSpeed: {
      if (!mouth) return false;
      const int n = subtitle ? 6 : 3;
      set(n, StepInList(SpeedNames(), arg(n), "默认"_gbk, true, true));
      break;
    }
    case B::RepeatMore: case B::RepeatLess: {
      if (!mouth) return false;
      const int n = subtitle ? 5 : 2;
      set(n, StepInList(RepeatNames(), arg(n), "连续"_gbk, b == B::RepeatMore, false));
      break;
    }
    case B::ClearSpeaker:
      if (!mouth) return false;
      set(subtitle ? 3 : 0, "无"_gbk);
      break;
    case B::Random: return RandomSettings();
    case B::ActorBigger: case B::ActorSmaller:
      if (keyword != "调出素材"_gbk) return false;
      set(1, StepSize(arg(1), b == B::ActorBigger));
      break;
    case B::SameNameReplace:
      if (keyword != "调出素材"_gbk) return false;
      set(7, ToggleYes(arg(7)));
      break;
    case B::FrontBack:
      if (keyword != "调出素材"_gbk) return false;
      set(5, NextFrontBack(arg(5)));
      break;
    case B::ExtractSpeaker:
      if (keyword != "调出素材"_gbk) return false;
      CarriedSpeaker = Trim(arg(0));
      // The line is unchanged, so false spares the caller a repaint although the carried speaker
      // is now set. It holds a bare name here, without the action fields.
      return false;
    case B::VideoBigger: case B::VideoSmaller:
      if (keyword != "视频"_gbk) return false;
      set(4, StepSize(arg(4), b == B::VideoBigger));
      break;
    // Each button writes both parameters, so no trace of the previous mode remains. Reverse gives
    // 倒放 and "0", still gives two blanks, forward gives a blank and "0".
    case B::VideoReverse: case B::VideoStill: case B::VideoForward:
      if (keyword != "视频"_gbk) return false;
      set(3, b == B::VideoReverse ? "倒放"_gbk : AnsiString());
      set(8, b == B::VideoStill ? AnsiString() : AnsiString("0"));
      break;
    case B::VideoSmallWindow:
      if (keyword != "视频"_gbk) return false;
      set(10, ToggleYes(arg(10)));
      break;
    case B::LabelBigger: case B::LabelSmaller: {
      if (keyword != "标签"_gbk) return false;
      // A size not in the list counts as 特小.
      const AnsiString size = IndexOfTextNoCase(arg(1), LabelSizes()) < 0 ? "特小"_gbk : arg(1);
      set(1, StepInList(LabelSizes(), size, {}, b == B::LabelBigger, true));
      break;
    }
    case B::LabelColour: {
      if (keyword != "标签"_gbk) return false;
      // An unknown or blank colour goes to 黑色, not to the first list entry; from there the cycle
      // continues with 红色. 阴影 is written on each press.
      const int i = IndexOfTextNoCase(arg(6), LabelColours());
      set(6, i < 0 ? "黑色"_gbk : LabelColours()[(i + 1) % LabelColours().Count()]);
      set(3, "阴影"_gbk);
      break;
    }
    case B::ArrowDirection:
      if (keyword != "箭头"_gbk) return false;
      set(0, NextArrowDirection(Trim(arg(0))));
      break;
    case B::ArrowSize:
      if (keyword != "箭头"_gbk) return false;
      set(1, NextArrowSize(arg(1)));
      break;
    case B::PauseUpTenth: case B::PauseDownTenth: case B::PauseUp1: case B::PauseDown1: {
      if (keyword != "停顿"_gbk && keyword != "运动秒数"_gbk) return false;
      const double step = b == B::PauseUpTenth ? 0.1 : b == B::PauseDownTenth ? -0.1 : b == B::PauseUp1 ? 1 : -1;
      set(0, StepSeconds(arg(0), step));
      break;
    }
  }
  Store(line);
  return true;
}

// The last row is a command and not a name. SetSpeaker recognises it by its exact text, so the two
// literals must stay equal.
TStringList TQuickPanels::SpeakerList() const {
  TStringList out;
  ListMaterialNames(model_.ProgramLines, out);
  out.Add("--提取人与动作--"_gbk);
  return out;
}

bool TQuickPanels::SetSpeaker(std::string_view row) {
  AnsiString line, keyword;
  if (!Selected(line, keyword) || row.empty()) return false;
  const bool subtitle = keyword == "字幕"_gbk;
  if (!subtitle && keyword != "动作表情"_gbk) return false;
  const int first = subtitle ? 3 : 0;
  // Four parameters from the speaker on are joined with TABs, for example 小明 TAB 挥手 TAB 一次 TAB
  // 慢一点. The three TABs are there even when fields are blank, and ApplyCarriedSpeaker relies on
  // them to tell this form from a bare name.
  if (row == "--提取人与动作--"_gbk) {
    CarriedSpeaker.clear();
    for (int k = 0; k < 4; ++k)
      CarriedSpeaker += (k ? "\t" : "") + StatementParamValue(line, first + k);
    return false;
  }
  // The speaker must be stored first: RandomSettings reads the selected line again from the
  // program and would otherwise work without the new name.
  Store(SetParamValue(line, first, row));
  RandomSettings();
  return true;
}

bool TQuickPanels::RandomSettings() {
  AnsiString line, keyword;
  if (!Selected(line, keyword)) return false;
  const bool subtitle = keyword == "字幕"_gbk;
  if (!subtitle && keyword != "动作表情"_gbk) return false;
  // From "挥手,一次,,," field 0 gives the action and field 1 the repeat. Without a runtime both are
  // cut from empty text.
  const AnsiString action = Runtime ? Runtime->RandomDefaultAction() : AnsiString();
  const int base = subtitle ? 4 : 1;  // 动作, then 方式 and 速度
  line = SetParamValue(line, base, CharField(action, ',', 0));
  line = SetParamValue(line, base + 1, CharField(action, ',', 1));
  line = SetParamValue(line, base + 2, "慢一点"_gbk);
  // The model's draws, seeded once.
  line = SetParamValue(line, subtitle ? 7 : 5, RepeatNameOf(*model_.Random));
  line = SetParamValue(line, subtitle ? 8 : 9, model_.RandomEndMouth());
  Store(line);
  return true;
}

bool TQuickPanels::ApplyCarriedSpeaker() {
  AnsiString line, keyword;
  if (CarriedSpeaker.empty() || !Selected(line, keyword)) return false;
  int n = -1;
  if (keyword == "字幕"_gbk) n = 3;
  else if (keyword == "说话"_gbk) n = 5;
  else if (keyword == "配音"_gbk) n = 4;
  else if (keyword == "动作表情"_gbk) n = 0;
  // Other keywords take no speaker, and the line is left alone.
  if (n < 0) return false;
  line = SetParamValue(line, n, TabField(CarriedSpeaker, 0));
  if (CarriedSpeaker.find('\t') != AnsiString::npos)
    for (int k = 1; k <= 3; ++k) line = SetParamValue(line, n + k, TabField(CarriedSpeaker, k));
  Store(line);
  // Its result is ignored on purpose of the return value: it refuses 说话 and 配音, yet the line was
  // already changed by the Store above.
  RandomSettings();
  return true;
}

// Index entries begin with a statement number before "=". With n at 0 the time check is skipped,
// as the loop drops the entries from the first one anyway.
void TQuickPanels::InvalidateFrameCache(int n) {
  if (!Runtime) return;
  TStringList& index = Runtime->FrameCacheIndex;
  if (n > 0 && HasTimedElementAbove(model_.ProgramLines, n)) {
    index.Clear();
    return;
  }
  // Marks stand in the order their statements were first reached.
  for (int i = 0; i < index.Count(); ++i) {
    // The first mark at or past n takes all later marks with it, even smaller ones reached after a
    // jump back. With marks 0, 1, 5, 2 and an edit at 3, the marks 0 and 1 stay and 5 and 2 go.
    if (TextToInt(SplitBefore("=", index[i])) < n) continue;
    while (index.Count() > i) index.Delete(index.Count() - 1);
    break;
  }
}

// Binding works in two ways, each with its own pass below the selection. A 绑定移动 with a blank
// parameter 5 belongs to the selected statement if it stands in the unbroken run right after it;
// one that names the material in parameter 5 is found at any distance below.
void TQuickPanels::UpdateBoundMoveOffsets(std::string_view name, int x, int y) {
  TStringList& program = model_.ProgramLines;
  // The runtime gives (0, 0) for an edge place, which needs no offset.
  const auto update = [&](int i) {
    const TPoint offset = Runtime ? Runtime->PlaceOffset({}, Trim(StatementParamValue(program[i], 0)), x, y, true,
                                                         Trim(StatementParamValue(program[i], 1)))
                                  : TPoint{0, 0};
    program[i] = SetParamValue(SetParamValue(program[i], 3, IntToText(offset.x)), 4, IntToText(offset.y));
  };
  if (model_.SelStart < 0) return;
  const int from = model_.SelStart + 1;
  // A named line inside the run is passed over without ending it; the first other keyword ends it.
  for (int i = from; i < program.Count() && StatementKeyword(program[i]) == "绑定移动"_gbk; ++i)
    if (Trim(StatementParamValue(program[i], 5)).empty()) update(i);
  for (int i = from; i < program.Count(); ++i)
    if (StatementKeyword(program[i]) == "绑定移动"_gbk && EqualsNoCase(Trim(StatementParamValue(program[i], 5)), name))
      update(i);
  model_.Refresh();
}

}  // namespace hlxk
