// Touch tests and touch reactions: whether the selection touches another
// element, revealing or hiding what it touches, the element under a point,
// the one-shot reactions of armed elements when they collide, and the block
// language's box conditions.  Every test compares axis-parallel bounding
// boxes shrunk about their centres, so that a touch means real overlap and
// not just meeting corners.
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/packed_file.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool IsGoneAct(std::string_view act) { return act == "爆炸"_gbk || act == "死亡"_gbk; }

// Named, live, no background element, no track line, neither exploding
// nor dead.
bool IsTouchable(const TG& g) {
  return !g.GName.empty() && !g.Deleted && !g.bl_as_bk && !g.HasTrackLine() &&
         !IsGoneAct(g.act_name);
}

// Visibility switch: 1 shown elements only, 2 hidden ones only, else both.
bool PassesVisibility(const TG& g, int visibility) {
  if (visibility == 1) return !g.G_Hide;
  if (visibility == 2) return g.G_Hide;
  return true;
}

std::string_view FamilyPart(std::string_view name) { return name.substr(0, name.find('$')); }

// The depth word of a touch reaction as a box factor.
double DepthFactor(std::string_view word) {
  if (word == "重度"_gbk) return 0.3;
  if (word == "中度"_gbk) return 0.6;
  if (word == "接近"_gbk) return 1.3;
  return 1.0;
}

// The direction word turned round: up and down, left and right swap.
AnsiString ReversedDirection(const AnsiString& word) {
  static const std::pair<const char*, const char*> kPairs[] = {
      {"上", "下"}, {"左", "右"}, {"左上", "左下"}, {"右上", "右下"}};
  for (const auto& [a, b] : kPairs) {
    if (word == platform::Utf8ToGbk(a)) return platform::Utf8ToGbk(b);
    if (word == platform::Utf8ToGbk(b)) return platform::Utf8ToGbk(a);
  }
  return word;
}

// What a group does when a touch reaction names the word for it.
void ReactToTouch(TG& g, const AnsiString& word) {
  if (word == "爆炸"_gbk) {
    g.act_name = word;
    g.act_value = 30;
    g.mode_idx = 0;
    g.act_factor = 1.0;
    g.ReplaceKeepingPlace(ExplosionMaterialText());
  } else if (word == "弹回"_gbk) {
    g.mode_ori = ReversedDirection(g.mode_ori);
    if (g.mode_style == "沿坐标方向"_gbk || g.mode_style == "沿目标方向"_gbk)
      g.AimStep = TPoint{-g.AimStep.x, -g.AimStep.y};
  } else if (word == "碎裂"_gbk || word == "变形"_gbk) {
    g.act_name = word;
  } else {
    g.mode_continue = "连续"_gbk;
    g.mode_style = word;
    if (g.act_value == 0 || g.act_name.empty()) g.act_value = 30;
  }
}

TG* GroupAt(TP& page, int layer, int group) {
  TL* l = page.Layer(layer);
  return l != nullptr ? l->Group(group) : nullptr;
}

}  // namespace

bool TXK::BoxesTouch(const TRectD& a, const TRectD& b, double factor) {
  if (b.right == b.left || b.bottom == b.top) return false;
  double k = factor;
  if (factor != 1.0) k = std::clamp(factor, 0.01, 0.8);
  return RectsDOverlap(ScaleRectD(a, k), ScaleRectD(b, k));
}

TmyFun TXK::xk_touch(std::string_view args) {
  TmyFun r;
  if (!HasCurrentLayer()) return r;
  TG* selected = SelectedGroup();
  if (selected == nullptr || selected->GName.empty() || selected->bl_as_bk ||
      IsGoneAct(selected->act_name))
    return r;
  const TRectD box = SelectionBounds();
  if (box.right == box.left && box.bottom == box.top) return r;
  const AnsiString family(FamilyPart(selected->GName));
  const TXKArgs a(args);
  if (a.Count() < 2) return {{}, XkWrongArgsText("xk_touch")};
  const AnsiString target = Trim(a.Text(0));
  const double factor = a.Real(1);
  const bool current_only = a.Text(2) == "1";
  const int visibility = a.Int(3);
  int hit_layer = -1, hit_group = -1;
  if (!target.empty()) {
    const TRectD found = Page->FindNamedGroup(target);
    if (Page->FoundLayer >= 0 && BoxesTouch(box, found, factor)) {
      hit_layer = Page->FoundLayer;
      hit_group = Page->FoundGroup;
    }
  } else {
    for (int li = 0; li < Page->LayerCount && hit_layer < 0; ++li) {
      if (current_only && li != Page->CurrentLayer) continue;
      TL& layer = *Page->Layer(li);
      if (layer.bl_as_bk) continue;
      for (int gi = 0; gi < layer.GroupCount; ++gi) {
        const TG& g = *layer.Group(gi);
        if (EqualsNoCase(FamilyPart(g.GName), family) || !IsTouchable(g) ||
            !PassesVisibility(g, visibility))
          continue;
        if (BoxesTouch(box, g.CalcBounds(false), factor)) {
          hit_layer = li;
          hit_group = gi;
          break;
        }
      }
    }
  }
  TG* hit = hit_layer >= 0 ? GroupAt(*Page, hit_layer, hit_group) : nullptr;
  if (hit == nullptr) return r;
  Page->DeselectAll();
  Page->CurrentLayer = hit_layer;
  hit->G_select = 1;
  if (TraceMode) AddDebugLine("素材接触:"_gbk + AnsiString(FamilyPart(hit->GName)));
  run_.NeedsRedraw = true;
  r.Value = "1";
  return r;
}

namespace {

// The shrink factor of the reveal, hide and name calls: 0.8, or with one
// argument 0.8 times it, kept within 0.1 ... 0.8.
double RevealFactor(const TXKArgs& a) {
  if (a.Count() != 1) return 0.8;
  return std::clamp(0.8 * a.Real(0), 0.1, 0.8);
}

}  // namespace

TmyFun TXK::xk_touch_show(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const double f = RevealFactor(TXKArgs(args));
  TmyFun r{Page->RevealTouched(ScaleRectD(SelectionBounds(), f), f), {}};
  if (!r.Value.empty()) run_.NeedsRedraw = true;
  return r;
}

TmyFun TXK::xk_touch_hide(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const double f = RevealFactor(TXKArgs(args));
  TmyFun r{Page->HideTouched(ScaleRectD(SelectionBounds(), f), f), {}};
  if (!r.Value.empty()) run_.NeedsRedraw = true;
  return r;
}

TmyFun TXK::xk_touch_if(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const double f = RevealFactor(TXKArgs(args));
  const TRectD box = ScaleRectD(SelectionBounds(), f);
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      const TG& g = *layer.Group(gi);
      if (g.G_select > 0) continue;
      if (RectsDOverlap(ScaleRectD(g.GetBounds(), f), box)) return {"\"" + g.GName + "\"", {}};
    }
  }
  return {};
}

bool TXK::ApplyTouchReaction(int layer, int group) {
  if (Page == nullptr) return false;
  TG* e = GroupAt(*Page, layer, group);
  if (e == nullptr || e->touch_sc.empty()) return false;
  const TRectD watched = Page->FindNamedGroup(e->touch_sc);
  if (!BoxesTouch(e->GetBounds(), watched, DepthFactor(e->touch_deep))) return false;
  e->bl_touch = false;
  // The words are copied: the person's action may reload the group.
  const AnsiString watched_name = e->touch_sc;
  const AnsiString other_word = e->touch_event_sc;
  if (e->bl_touch_person) {
    xk_select(e->GName);
    SelectAction(e->touch_event + "," + e->touch_event_mode + ",,," + e->touch_event_speed +
                 ",替换,100,100,,"_gbk);
  } else {
    ReactToTouch(*e, e->touch_event);
  }
  if (other_word.empty()) return false;
  const auto [tl, tg] = Page->FindGroupByName(watched_name);
  if (TG* t = GroupAt(*Page, tl, tg)) ReactToTouch(*t, other_word);
  run_.NeedsRedraw = true;
  return false;
}

void TXK::HitTestPoint(int x, int y, TPoint3_s& point, int visibility) {
  point = TPoint3_s{x, y, -1, {}};
  if (Page == nullptr) return;
  for (int li = 0; li < Page->LayerCount; ++li) {
    TL& layer = *Page->Layer(li);
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      const TG& g = *layer.Group(gi);
      if (!IsTouchable(g) || !PassesVisibility(g, visibility)) continue;
      const TRectD b = g.CalcBounds(false);
      if (!(b.left < x && x < b.right && b.top < y && y < b.bottom)) continue;
      point = TPoint3_s{FloorToInt((b.left + b.right) / 2), FloorToInt((b.top + b.bottom) / 2), 1,
                        g.GName};
      return;
    }
  }
}

// --- Box conditions of the block language ------------------------------------------------

bool TXK::TargetInSelection() {
  if (!HasCurrentLayer()) return false;
  const TRectD b = ScaleRectD(SelectionBounds(), 0.5);
  return b.left < TargetX && TargetX < b.right && b.top < TargetY && TargetY < b.bottom;
}

bool TXK::SelectionOffPaper(int side) {
  if (!HasCurrentLayer()) return true;
  const TRectD b = SelectionBounds();
  switch (side) {
    case 1: return b.right < 0;
    case 2: return b.left > PaperWidth;
    case 3: return b.bottom < 0;
    case 4: return b.top > PaperHeight;
    default: return BoxOffPaper(b);
  }
}

int TXK::SelectionMeanSize() {
  if (!HasCurrentLayer()) return 0;
  const TRectD b = SelectionBounds();
  return (FloorToInt(b.right - b.left) + FloorToInt(b.bottom - b.top)) / 2;
}

bool TXK::BoxOffPaper(const TRectD& box) const {
  return box.right < 0 || box.left > PaperWidth || box.bottom < 0 || box.top > PaperHeight;
}

namespace {

// The elements that leaving the paper concerns: named, live, no background
// element and no track line, on a layer that is no background layer.
template <class Visit>
void ForLeavableElements(TP& page, Visit&& visit) {
  for (int li = 0; li < page.LayerCount; ++li) {
    TL& layer = *page.Layer(li);
    if (layer.bl_as_bk) continue;
    for (int gi = 0; gi < layer.GroupCount; ++gi) {
      TG& g = *layer.Group(gi);
      if (g.GName.empty() || g.Deleted || g.bl_as_bk || g.HasTrackLine()) continue;
      if (!visit(g)) return;
    }
  }
}

}  // namespace

bool TXK::AnyElementOffPaper() {
  if (!HasCurrentLayer()) return false;
  bool any = false;
  ForLeavableElements(*Page, [&](TG& g) {
    any = g.G_select == 0 && BoxOffPaper(g.GetBounds());
    return !any;
  });
  return any;
}

int TXK::DeleteElementsOffPaper() {
  if (!HasCurrentLayer()) return 0;
  int count = 0;
  ForLeavableElements(*Page, [&](TG& g) {
    if (BoxOffPaper(g.GetBounds())) {
      g.Deleted = true;
      ++count;
    }
    return true;
  });
  if (count > 0) run_.NeedsRedraw = true;
  return count;
}

}  // namespace hlxk
