// Small game pieces of a child's program: the countdown shown on the page,
// the score in the top right corner, buttons that run part of the program
// when clicked, grey boxes, an integer value on each element, the script
// dialog and the restart.
#include <cstdlib>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "runtime/element_key_text.h"
#include "runtime/runtime_object.h"
#include "runtime/script_dialog.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The countdown and score labels are page groups found again by these names on each use, with no
// pointer kept between calls. A label whose GName changes is no longer found.
const char kCountdownLabel[] = "_sys_timerb";
const char kScoreLabel[] = "_sys_score";
constexpr int kButtonKind = 4005;
constexpr int kGreyBoxKind = 4006;
// LabelText accepts only shapes of this kind, so the shape that xk_text adds must carry it for the
// countdown and the score to be updated later.
constexpr int kLabelKind = 4004;
// A pressed button sinks by this many pixels right and down.
constexpr int kPressShift = 10;

// "po=" text of the four corners of a w × h box centred on (x, y).
AnsiString Corners(int x, int y, int w, int h) { return BoxCornersText(x, y, w / 2, h / 2); }

bool HasKind(const TG& g, int kind) {
  for (int i = 0; i < g.UnitCount; ++i)
    if (g.Unit(i)->Shape == kind) return true;
  return false;
}

// The comparisons are strict, so a point exactly on an edge of the bounds is outside.
bool Inside(const TG& g, int x, int y) {
  const TRectD b = g.GetBounds();
  return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

// Moves the group by d in both directions and records the state with it. Each press of
// +kPressShift must be matched by one release of -kPressShift, or the button drifts across the
// page; button_pressed is what keeps the two paired.
void Shift(TG& g, int d, bool pressed) {
  g.MoveBy(d, d);
  g.button_pressed = pressed;
}

}  // namespace

// --- Countdown -----------------------------------------------------------------------------

namespace {

// The text shape of a named label element; nullptr when there is none.
TU* LabelText(TP* page, std::string_view name) {
  if (page == nullptr) return nullptr;
  const auto [l, g] = page->FindGroupByName(name);
  TL* layer = page->Layer(l);
  TG* group = layer != nullptr ? layer->Group(g) : nullptr;
  if (group == nullptr) return nullptr;
  // The first shape of the label kind wins. A group that has the name but no such shape gives
  // nullptr, just like a missing group.
  for (int i = 0; i < group->UnitCount; ++i)
    if (group->Unit(i)->Shape == kLabelKind) return group->Unit(i);
  return nullptr;
}

}  // namespace

TmyFun TXK::xk_timer(std::string_view args) {
  TXKArgs a(args);
  // The action is stored before the checks, so a call with zero seconds still replaces it.
  CountdownAction = a.Text(2);
  const int seconds = a.Int(0);
  if (seconds <= 0 || !HasCurrentLayer()) return {};
  CountdownSeconds = seconds;
  CountdownTag = seconds;
  if (!Page->HasNamed(kCountdownLabel)) {
    LabelFontSize = 20;
    xk_text("30,20," + IntToText(seconds));
    // This relies on xk_text leaving the new label selected; the name is what lets later calls
    // find it instead of adding a second one.
    if (TG* label = SelectedGroup()) label->GName = kCountdownLabel;
  }
  CountdownRunning = a.Text(1) == "启动"_gbk;
  return {};
}

// Resets the remaining time to the full length whatever the argument says; the argument decides
// only whether the countdown runs, and any word but 启动 stops it. Without a length set by xk_timer
// nothing happens.
TmyFun TXK::xk_timer_run(std::string_view args) {
  if (CountdownSeconds <= 0) return {};
  CountdownTag = CountdownSeconds;
  if (Page != nullptr && Page->HasNamed(kCountdownLabel))
    CountdownRunning = TrimUnquote(args) == "启动"_gbk;
  return {};
}

// Returns true only on the tick that reaches zero, and stops the countdown there, so the caller
// sees the end once. With 3 seconds the label shows 2, 1 and 0, and the results are false, false,
// true.
bool TXK::CountdownTick() {
  if (!CountdownRunning) return false;
  --CountdownTag;
  UpdateCountdownLabel(CountdownTag);
  if (CountdownTag > 0) return false;
  CountdownRunning = false;
  return true;
}

void TXK::UpdateCountdownLabel(int seconds) {
  if (TU* text = LabelText(Page, kCountdownLabel)) text->Text = IntToText(seconds);
  RenderFrame();
}

// --- Score ---------------------------------------------------------------------------------

TmyFun TXK::xk_score(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const AnsiString n = IntToText(TextToInt(TrimUnquote(args)));
  if (TU* text = LabelText(Page, kScoreLabel)) {
    text->Text = n;
  } else {
    xk_text(IntToText(PaperWidth - 30) + ",20," + n);
    if (TG* label = SelectedGroup()) label->GName = kScoreLabel;
  }
  RenderFrame();
  return {};
}

TmyFun TXK::xk_score_v(std::string_view args) {
  const int n = TextToInt(TrimUnquote(args));
  // Adding zero returns early, so neither the growing effect nor a redraw is started.
  if (n == 0) return {};
  TU* text = LabelText(Page, kScoreLabel);
  if (text == nullptr) return {};
  // The label's text is the score's only store: "12" with 5 added is read back, summed and written
  // as "17".
  text->Text = IntToText(TextToInt(text->Text) + n);
  text->RestartGrowingEffect();
  RenderFrame();
  return {};
}

// StepFrame calls this once per frame to advance the effect that xk_score_v restarts.
void TXK::StepScoreEffect() {
  if (TU* text = LabelText(Page, kScoreLabel)) text->StepGrowingEffect();
}

// A missing label also reads as 0; HasScoreLabel tells that apart from a real score of 0.
int TXK::GetScore() {
  const TU* text = LabelText(Page, kScoreLabel);
  return text != nullptr ? TextToInt(text->Text) : 0;
}

bool TXK::HasScoreLabel() { return LabelText(Page, kScoreLabel) != nullptr; }

// --- Buttons and grey boxes ------------------------------------------------------------------

TmyFun TXK::xk_button(std::string_view args) {
  TXKArgs a(args);
  if (!HasCurrentLayer()) return {};
  const AnsiString style = a.Text(4);
  const int light = style == "边框"_gbk ? 1 : style == "透明"_gbk ? 2 : 0;
  // An empty sixth or seventh value counts as missing.
  const bool sixth = !a.Text(5).empty(), seventh = !a.Text(6).empty();
  int x = PaperWidth / 2, y = PaperHeight / 2;
  // A pending target place wins over the sixth and seventh values and is used up here, so it
  // applies to one button only.
  if (PlaceAtTarget) {
    x = TargetX;
    y = TargetY;
    PlaceAtTarget = false;
  } else if (sixth && seventh) {
    x = a.Int(5);
    y = a.Int(6);
  }
  // Sizes below 8, including 0, fall back to the current label font size.
  const int size = a.Int(3) < 8 ? LabelFontSize : a.Int(3);
  // A pen colour of 0, which is black, counts as not set and gives green.
  const int pen = PenColor != 0 ? PenColor : platform::RGB(0, 180, 0);
  const AnsiString text = a.Text(0);
  AnsiString keys;
  AddElementKey(keys, "FontSize", IntToText(size));
  AddElementKey(keys, "FontName", LabelFont);
  AddElementKey(keys, "FontColor", IntToText(FillColor));
  AddElementKey(keys, "PenColor", IntToText(pen));
  AddElementKey(keys, "program_idx", a.Has(7) ? IntToText(a.Int(7)) : AnsiString("-1"));
  AddElementKey(keys, "Text", text);
  AddElementKey(keys, "GName", "按钮-"_gbk + text);
  AddElementKey(keys, "po", Corners(x, y, a.Int(1), a.Int(2)));
  AddElementKey(keys, "light", IntToText(light));
  AddElementKey(keys, "button_fun", sixth ? a.Text(5) : AnsiString());
  Page->DeselectAll();
  // The four zero coordinates carry no position; the box comes from the "po" key.
  Page->AddShape(0, 0, 0, 0, kButtonKind, FillColor, keys, {}, 0, 0, false, true);
  run_.NeedsRedraw = true;
  return {};
}

std::pair<int, int> TXK::PressButtonAt(int x, int y) {
  std::pair<int, int> hit{-1, -1};
  if (Page == nullptr) return hit;
  bool pressed = false;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (g.Deleted || !HasKind(g, kButtonKind) || !Inside(g, x, y)) continue;
      // A button already down is not shifted again, but it is still reported as hit.
      if (!g.button_pressed) {
        Shift(g, kPressShift, true);
        pressed = true;
      }
      hit = {li, gi};
      // This ends the search of the current layer only. Where buttons of several layers overlap,
      // one in each layer sinks and the one in the last layer is returned.
      break;
    }
  }
  if (pressed) RenderFrame();
  return hit;
}

// Raises the pressed button under the point and reports it as hit; pressed buttons met elsewhere
// are raised without being reported, so dragging off a button cancels the click.
std::pair<int, int> TXK::ReleaseButtonAt(int x, int y) {
  std::pair<int, int> hit{-1, -1};
  if (Page == nullptr) return hit;
  bool released = false;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (g.Deleted || !HasKind(g, kButtonKind)) continue;
      // The test uses the sunken place: a button spanning 100 to 200 spans 110 to 210 while
      // pressed, so a release at 105 raises it without a hit.
      const bool inside = Inside(g, x, y);
      if (inside && g.button_pressed) {
        Shift(g, -kPressShift, false);
        released = true;
        hit = {li, gi};
        break;
      }
      // An unpressed button under the point ends this layer's search with no hit.
      if (inside) break;
      if (g.button_pressed) {
        Shift(g, -kPressShift, false);
        released = true;
      }
    }
  }
  if (released) RenderFrame();
  return hit;
}

TmyFun TXK::AddGreyBox(std::string_view args) {
  TXKArgs a(args);
  if (a.Count() < 3 || !HasCurrentLayer()) return {};
  // side is half the box's edge: 160 gives 80, and 0 or 1 halves to 0 and becomes 100, a box 200
  // pixels wide.
  int side = a.Int(4) / 2;
  if (side <= 0) side = 100;
  int x = a.Int(5), y = a.Int(6);
  // Only both coordinates being zero means the centre of the paper; (0, 50) is taken as given.
  if (x == 0 && y == 0) {
    x = PaperWidth / 2;
    y = PaperHeight / 2;
  }
  AnsiString keys;
  AddElementKey(keys, "po", Corners(x, y, 2 * side, 2 * side));
  Page->DeselectAll();
  Page->AddShape(0, 0, 0, 0, kGreyBoxKind, FillColor, keys, {}, 0, 0, false, true);
  run_.NeedsRedraw = true;
  return {};
}

void TXK::AddPromptButton(std::string_view text) {
  if (!HasCurrentLayer()) return;
  AnsiString keys;
  AddElementKey(keys, "FontSize", "20");
  AddElementKey(keys, "FontName", LabelFont);
  AddElementKey(keys, "FontColor", IntToText(FillColor));
  AddElementKey(keys, "PenColor", IntToText(platform::RGB(220, 250, 220)));
  AddElementKey(keys, "Text", text);
  // The width counts bytes, not characters: four Chinese characters in GBK are 8 bytes and give
  // 224 pixels.
  AddElementKey(keys, "po", Corners(PaperWidth / 2, PaperHeight / 2, 28 * static_cast<int>(text.size()), 80));
  Page->DeselectAll();
  Page->AddShape(0, 0, 0, 0, kButtonKind, FillColor, keys, {}, 0, 0, false, true);
  run_.NeedsRedraw = true;
}

// --- Element values --------------------------------------------------------------------------

TmyFun TXK::xk_set_value(std::string_view args) {
  TXKArgs a(args);
  TG* selected = SelectedGroup();
  if (selected == nullptr) return {};
  if (a.Text(1) == "获取"_gbk) {
    // The error text "1" tells the block interpreter that a value came back.
    return {IntToText(selected->G_Value), "1"};
  }
  const int value = a.Int(0);
  // A name with '$' belongs to a family of copies, so the value goes through the page to the
  // family rather than to the selected group alone.
  if (selected->GName.find('$') != AnsiString::npos)
    Page->SetFamilyValue(selected->GName, value);
  else
    selected->G_Value = value;
  return {};
}

TmyFun TXK::xk_get_value(std::string_view) {
  const TG* selected = SelectedGroup();
  return {IntToText(selected != nullptr ? selected->G_Value : 0), {}};
}

TmyFun TXK::xk_state(std::string_view args) {
  TXKArgs a(args);
  if (a.Count() != 1) return {{}, XkWrongArgsText("xk_state")};
  const TG* selected = SelectedGroup();
  // With nothing selected the answer is empty for both words, so neither show nor hide holds.
  if (selected == nullptr) return {};
  // The block language's operand words 显示 and 隐藏 read the same.
  const AnsiString word = a.Text(0);
  // The answer is a truth value as text: "1" when the state holds, empty when it does not.
  if (EqualsNoCase(word, "show") || word == "显示"_gbk) return {selected->G_Hide ? "" : "1", {}};
  if (EqualsNoCase(word, "hide") || word == "隐藏"_gbk) return {selected->G_Hide ? "1" : "", {}};
  return {};
}

TmyFun TXK::xk_hide_act(std::string_view args) {
  TXKArgs a(args);
  if (Page == nullptr) return {};
  Page->ShowHiddenWithAction(a.Text(0));
  run_.NeedsRedraw = true;
  return {};
}

// --- The script dialog and the restart ---------------------------------------------------------

TmyFun TXK::xk_dialog(std::string_view args) {
  TXKArgs a(args);
  const TScriptDialogSetup setup = ScriptDialogSetup(a.Text(0), a.Text(1), a.Text(2));
  // The same setup that was shown also interprets the result, so the answer matches the dialog the
  // user saw.
  return {ScriptDialogAnswer(setup, ScriptDialogs().Show(setup)), {}};
}

TmyFun TXK::xk_restart(std::string_view) {
  Host().RestartProgram();
  return {};
}

}  // namespace hlxk
