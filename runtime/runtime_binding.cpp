// Binding an element to a place of another so that it follows it from frame
// to frame: xk_move_bind records the binding; the frame's following
// (FollowBindings, runtime_frames.cpp) asks here whether a waiting binding
// has touched its target, whether a binding's lifetime is over, and turns a
// bound element with its target's bone.
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "document/page.h"
#include "foundation/program_switches.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "runtime/runtime_object.h"
#include "runtime/runtime_state.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString TXK::ShownCopyName(std::string_view name) const {
  int count = 0, current = -1;
  if (FamilyCounter(FamilyOf(name), count, current) && current >= 0)
    return FamilyOf(name) + "$" + IntToText(current);
  return AnsiString(name);
}

TmyFun TXK::xk_move_bind(std::string_view args) {
  if (!HasCurrentLayer()) return {};
  const TXKArgs a(args);
  if (!a.Text(5).empty()) xk_select("\"" + a.Text(5) + "\"");
  const AnsiString target = a.Text(0);
  const AnsiString place = a.Text(1);
  // A copy family is followed through the copy shown now.
  const auto [tl, tg] = Page->FindGroupByName(ShownCopyName(target));
  TL* target_layer = Page->Layer(tl);
  TG* t = target_layer != nullptr ? target_layer->Group(tg) : nullptr;
  TG* selected = SelectedGroup();
  bool turns = false;
  if (!target.empty() && t != nullptr && !t->Deleted && selected != nullptr) {
    turns = a.Text(2) == "旋转"_gbk;
    if (turns) t->BindReferenceAngle = t->BodyPartAngle(place);
    BindActive = true;
  }
  TL::TBindArgs bind;
  bind.target = target;
  bind.place = place;
  bind.dx = a.Int(3);
  bind.dy = a.Int(4);
  bind.mode = a.Text(6);
  bind.value = a.Real(7);
  bind.mode_text = a.Text(8);
  bind.stamp = run_.RuntimeFrameCounter;
  const AnsiString name = SelectedName();
  const auto note_turn = [turns](TG& g) {
    g.Binding.turns = turns;
    g.Binding.turned = 0;
  };
  if (HasDollarMark(name)) {
    Page->BindBase(name, bind);
    for (int li = 0; li < Page->LayerCount; ++li) {
      TL& layer = *Page->Layer(li);
      for (int gi = 0; gi < layer.GroupCount; ++gi)
        if (EqualsNoCase(FamilyOf(layer.Group(gi)->GName), FamilyOf(name))) note_turn(*layer.Group(gi));
    }
  } else {
    TL& layer = *Page->Current();
    layer.BindSelected(bind);
    for (int gi = 0; gi < layer.GroupCount; ++gi)
      if (layer.Group(gi)->G_select > 0) note_turn(*layer.Group(gi));
  }
  run_.NeedsRedraw = true;
  return {};
}

bool TXK::UpdateBinding(TG& g) {
  TG::TBinding& b = g.Binding;
  // A binding that waits for a touch binds once the two boxes meet.
  if (!b.bound && b.mode == "接触绑定"_gbk &&
      BoxesTouch(g.GetBounds(), Page->FindNamedGroup(b.target), 0.7)) {
    b.bound = true;
    b.stamp = run_.RuntimeFrameCounter;
  }
  if (!b.bound || b.value <= 0) return b.bound;
  if (run_.RuntimeFrameCounter - b.stamp < static_cast<int>(std::floor(b.value * 10))) return true;
  // The lifetime is over: the element is let go and takes the motion saved
  // for it; a figure goes back to the point it was bound from.
  b.target.clear();
  b.place.clear();
  b.bound = false;
  if (!b.mode_text.empty()) {
    g.mode_style = b.mode_text;
    g.mode_continue = "连续"_gbk;
    if (g.act_value == 0 || g.act_name.empty()) g.act_value = 30;
  }
  if (b.figure_kept) g.CenterAt(g.AttachPoint.x, g.AttachPoint.y);
  return false;
}

void TXK::TurnWithTarget(TG& g, const TG& target) {
  TG::TBinding& b = g.Binding;
  if (!b.turns) return;
  const double d = target.BodyPartAngle(b.place) - target.BindReferenceAngle - b.turned;
  if (d == 0) return;
  g.Rotate(d);
  b.turned += d;
}

}  // namespace hlxk
