// How a called material enters the scene: a person's ready-made little
// scenes (an action track and props bound to body places), a motion mode
// for anything else; the pace words that slow a track; and the small
// element states of the block language (facing, centring, freezing,
// family transparency, the current copy's name).
#include <cmath>
#include <vector>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// One prop of a person state: the material, its size and its offset from
// the body place, each k x z rounded down (a negative k: minus the rounded
// value), z being the state's size S times z_factor.
struct TProp {
  const char* material;
  // Scales the size and both offsets together, because z is formed before any of them is computed.
  // With S = 100 and a factor of 0.8, a prop of size 1 is zoomed to 80 and an offset of 0.1
  // becomes 8.
  double z_factor;
  double size;
  const char* place;
  double dx;
  double dy;
};

// One row per motion word: mode is the word matched against the caller's text, while action,
// repeat and pace go into the SelectAction arguments. Props are loaded in list order; an empty
// list changes the action only.
struct TPersonState {
  const char* mode;
  const char* action;
  const char* repeat;
  const char* pace;
  std::vector<TProp> props;
};

// Rounding the absolute value keeps left and right offsets equal in length. For k = 0.03 and z =
// 50 the result is 1, and for k = -0.03 it is -1, where a plain floor of -1.5 would give -2.
int PropNumber(double k, double z) {
  return k >= 0 ? static_cast<int>(std::floor(k * z)) : -static_cast<int>(std::floor(-k * z));
}

// Built once, on the first call, and then shared by reference. The words are held as UTF-8 and
// have to go through Gbk before they are compared or passed on. No mode word occurs twice, so the
// order of the rows does not affect the lookup.
const std::vector<TPersonState>& PersonStates() {
  // Props used by more than one row are named here and copied into each row; a changed offset
  // therefore moves the prop in every state that lists it.
  static const TProp kStrap1{"背带1", 1, 0.4, "胸前", -0.03, 0.03};
  static const TProp kStrap{"背带", 1, 0.4, "胸前", 0, 0.03};
  static const TProp kBucket{"塑料桶", 1, 0.4, "右手", 0, 0.18};
  static const TProp kGuitar{"吉他", 1, 1, "胸前", 0.1, 0.01};
  static const std::vector<TPersonState> states = {
      {"弹吉他", "弹吉他", "连续", "慢一点", {kGuitar}},
      {"弹吉他-快", "弹吉他", "连续", "默认", {kGuitar}},
      {"弹吉他-慢", "弹吉他", "连续", "再慢一点", {kGuitar}},
      {"弹吉他-最慢", "弹吉他", "连续", "最慢", {kGuitar}},
      {"背吉他", "正面走", "连续", "慢一点", {{"吉他", 0.8, 1, "背后", 0, 0}, kStrap1}},
      {"斜挎包", "正面走", "连续", "慢一点", {{"斜挎包", 1, 0.3, "背后", -0.2, 0.3}, kStrap1}},
      {"举酒杯", "挥手", "一次", "慢一点", {{"酒杯", 0.3, 1, "右手", 0, -0.2}}},
      {"挥舞鲜花", "挥手", "一次", "慢一点", {{"一簇鲜花", 1, 0.5, "右手", 0, -0.2}}},
      {"手捧鲜花", "捂胸", "一次", "慢一点", {{"一簇鲜花", 1, 0.62, "胸前", 0, 0}}},
      {"拿麦克风", "再见", "一次", "慢一点", {{"麦克风", 1, 0.2, "右手", 0, -0.05}}},
      {"打雨伞", "再见", "一次", "慢一点", {{"伞2", 1, 1.6, "右手", 0, -0.6}}},
      {"拿手机", "再见", "一次", "慢一点", {{"手机", 1, 0.3, "右手", 0, -0.1}}},
      {"背包", "正面走", "连续", "慢一点", {{"背包", 1, 0.6, "背后", 0, 0}, kStrap}},
      {"背行李箱", "正面走", "连续", "慢一点", {{"行李箱", 1, 1, "背后", 0, -0.1}, kStrap}},
      {"背画板", "正面走", "连续", "慢一点", {{"白板", 1, 0.7, "背后", 0, 0}, kStrap}},
      {"手提包", "正面走", "连续", "慢一点", {{"手提包", 1, 0.3, "右手", 0, 0.13}}},
      {"手拿矿泉水", "正面走", "连续", "慢一点", {{"矿泉水", 1, 0.2, "右手", 0, 0}}},
      {"挑担子", "正面走_挑担", "连续", "慢一点", {{"担子", 1, 1.2, "背后", 0, 0.12}}},
      {"背锄头", "正面走_挑担", "连续", "慢一点", {{"锄头", 1, 1.2, "背后", 0, -0.08}}},
      {"搬石头", "正面走-搬运", "连续", "再慢一点", {{"石头", 1, 0.5, "胸前", 0, 0}}},
      {"搬砖", "正面走-搬运", "连续", "再慢一点", {{"红砖", 1, 0.45, "胸前", 0, -0.06}}},
      {"围裙", "正面走", "连续", "慢一点", {{"围裙", 1, 0.6, "胸前", 0, 0.12}}},
      {"手提塑料桶", "正面走", "连续", "慢一点", {kBucket}},
      {"背滑翔伞", "正面走", "连续", "慢一点", {{"滑翔伞", 1, 3, "背后", 0, -1.2}, kStrap}},
      {"背木头", "正面走", "连续", "慢一点", {{"木头", 1, 0.9, "背后", -0.1, 0}, kStrap}},
      {"背石头", "正面走", "连续", "慢一点", {{"石头3", 1, 0.7, "背后", 0, -0.1}, kStrap}},
      {"背行囊", "正面走", "连续", "慢一点",
       {{"被子", 1, 0.8, "背后", -0.1, -0.1}, kStrap, kBucket}},
      {"背麻袋", "正面走_挑担", "连续", "慢一点", {{"麻袋", 1, 0.95, "背后", 0, -0.4}}},
      {"拿馒头", "坐-右手拿东西", "连续", "慢一点", {{"馒头", 1, 0.2, "右手", 0, -0.03}}},
      {"端饭碗", "坐-端东西", "连续", "慢一点", {{"一碗饭", 1, 0.35, "右手", 0.05, -0.1}}},
      {"坐着", "坐-松弛", "一次", "默认", {}},
      {"蹲着", "坐下_抱腿", "一次", "默认", {}},
  };
  return states;
}

AnsiString Gbk(const char* utf8) { return platform::Utf8ToGbk(utf8); }

}  // namespace

// False comes back only for an empty mode or 静止. True means that the word was dealt with, not that
// something changed. Fixed words are tried first, then the table, and what is left is taken as a
// motion mode.
bool TXK::SetPersonState(std::string_view name, std::string_view size, std::string_view person,
                         std::string_view mode) {
  if (mode.empty() || mode == "静止"_gbk) return false;
  if (mode == "隐藏"_gbk) {
    SelectAction("隐藏,,,,,,100,100,,"_gbk);
    return true;
  }
  // The whole mode has to match, so 动态绘画-高速 becomes "动态绘画1,中,高速,连续", while the same prefix with
  // another ending falls through to the later cases.
  for (const char* speed : {"高速", "中速", "低速"}) {
    if (mode != "动态绘画-"_gbk + Gbk(speed)) continue;
    SetMotionMode("动态绘画1,中,"_gbk + Gbk(speed) + ",连续"_gbk);
    return true;
  }
  for (const TPersonState& state : PersonStates()) {
    if (mode != Gbk(state.mode)) continue;
    // A table word for anything but a person is used up here without effect, so that it does not
    // reach SetMotionMode below as if it were a motion mode.
    if (person != "1") return true;
    // For 弹吉他 the text is "弹吉他,连续,,,慢一点,替换,100,100,,". The empty fields hold positions, so the
    // number of commas matters.
    SelectAction(Gbk(state.action) + "," + Gbk(state.repeat) + ",,," + Gbk(state.pace) +
                 ",替换,100,100,,"_gbk);
    const double s = TextToReal(size);
    for (const TProp& prop : state.props) {
      const double z = prop.z_factor * s;
      // The zoom call receives a number and no name, so it has to follow the loading of its own
      // prop directly. For 背吉他 at S = 100 the guitar is zoomed to 80, and the strap to 40 with
      // offsets -3 and 3.
      LoadMaterial("\"" + Gbk(prop.material) + "\"", {});
      xk_zoom_def(IntToText(PropNumber(prop.size, z)));
      Call("xk_move_bind", AnsiString(name) + "," + Gbk(prop.place) + ",不转,"_gbk +
                               IntToText(PropNumber(prop.dx, z)) + "," +
                               IntToText(PropNumber(prop.dy, z)) + ",,,,");
    }
    return true;
  }
  // The word is not checked against a list: a mistyped state name also ends up here and still
  // gives true.
  SetMotionMode(AnsiString(mode) + ",小,中速,"_gbk);
  return true;
}

// Slows a track by writing its frame lines several times. With 再慢一点, the lines name, track_bg, f1,
// f2 become track_bg, f1, f2, f2, f2.
AnsiString TXK::SlowTrack(std::string_view text, std::string_view pace) {
  int repeat = 0;
  if (pace.empty() || pace == "慢一点"_gbk) repeat = 2;
  else if (pace == "再慢一点"_gbk) repeat = 3;
  else if (pace == "最慢"_gbk) repeat = 4;
  // The default pace and unknown words return the text untouched, with its name lines and line
  // ends as they were.
  if (repeat == 0) return AnsiString(text);
  const TStringList lines(text);
  TStringList out;
  int backgrounds = 0, frames = 0;
  for (const AnsiString& line : lines) {
    // Without an equals sign find gives npos, and the whole trimmed line serves as the key.
    const AnsiString key = Trim(line.substr(0, line.find('=')));
    if (EqualsNoCase(key, "name")) continue;
    if (EqualsNoCase(key, "track_bg")) {
      // Later background lines are dropped but still counted.
      if (backgrounds == 0) out.Add(line);
      ++backgrounds;
      continue;
    }
    // The first frame line stays single only if a background came before it. If a frame precedes
    // the background, frames is already above 0 and every frame line is repeated.
    const int times = backgrounds > 0 && frames == 0 ? 1 : repeat;
    for (int i = 0; i < times; ++i) out.Add(line);
    ++frames;
  }
  AnsiString joined;
  for (int i = 0; i < out.Count(); ++i) {
    if (i > 0) joined += "\r\n";
    joined += out[i];
  }
  return joined;
}

void TXK::FlipToFacing(int kind) {
  TG* g = SelectedGroup();
  if (g == nullptr) return;
  const bool horizontal = kind == 0 || kind == 1;
  const bool mirrored = horizontal ? g->MirroredH : g->MirroredV;
  // 0 and 2 face forward again, 1 and 3 turn away.
  const bool turn_away = kind == 1 || kind == 3;
  // The command toggles, so it is sent only when the present state differs from the wanted one:
  // kind 1 on a group already mirrored sends nothing, kind 0 sends rotate_hor.
  if (mirrored != turn_away)
    SendCommandToFamily(g->GName, horizontal ? "rotate_hor" : "rotate_ver");
  run_.NeedsRedraw = true;
}

bool TXK::SendCommandToFamily(std::string_view name, std::string_view command) {
  if (Page == nullptr) return true;
  if (!HasDollarMark(name)) {
    // The edit command carries no name, so the old selection is cleared to keep other elements out
    // of it.
    Page->DeselectAll();
    TL* layer = SelectByNameInPage(name) ? Page->Current() : nullptr;
    if (layer != nullptr) layer->ExecEditCommand(ResourceStream, command);
    return true;
  }
  const AnsiString family = FamilyOf(name);
  int count = 0, current = 0;
  if (!FamilyCounter(family, count, current)) return true;
  // Copies are numbered from 0: a count of 3 visits $0, $1 and $2. A number with no element is
  // skipped, and the selection is left on the last copy tried.
  for (int i = 0; i < count; ++i) {
    Page->DeselectAll();
    TL* layer = SelectByNameInPage(family + "$" + IntToText(i)) ? Page->Current() : nullptr;
    if (layer != nullptr) layer->ExecEditCommand(ResourceStream, command);
  }
  return true;
}

bool TXK::SelectByNameInPage(std::string_view name) {
  return Page != nullptr && Page->SelectByName(name, {});
}

void TXK::CenterSelectionAt(std::string_view text) {
  TG* g = HasCurrentLayer() ? SelectedGroup() : nullptr;
  if (g == nullptr) return;
  const size_t comma = text.find(',');
  double x = TextToReal(text.substr(0, comma));
  double y = comma == std::string_view::npos ? 0 : TextToReal(text.substr(comma + 1));
  // A missing or zero coordinate means the middle of the paper. On paper 1280 by 720, "200"
  // centres at (200, 360).
  if (x == 0) x = PaperWidth / 2.0;
  if (y == 0) y = PaperHeight / 2.0;
  g->CenterAt(x, y);
  run_.NeedsRedraw = true;
}

// Returns "1" once the group is frozen, and an empty text for an empty name or when no group is
// selected. The element stays selected afterwards.
AnsiString TXK::FreezeElement(std::string_view name) {
  if (name.empty()) return {};
  xk_select("\"" + AnsiString(name) + "\"");
  TG* g = SelectedGroup();
  if (g == nullptr) return {};
  g->frozen = true;
  return "1";
}

}  // namespace hlxk
