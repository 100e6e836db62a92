// Scene operations of the layer: the name rules, the look-ups, and
// selecting, showing, moving and sizing groups by name.
#include "document/layer.h"
#include "document/layer_scene_walk.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Name rules -------------------------------------------------------------------------

namespace scene_names {

// Cuts at the first dollar sign, so "cat$2" gives "cat" and a name without one is its own base.
// The result is a view into the argument and must not outlive it.
std::string_view BaseOf(std::string_view name) {
  const size_t d = name.find('$');
  return d == std::string_view::npos ? name : name.substr(0, d);
}

// The rest after the first dollar sign, further ones included: "cat$2$x" gives "2$x". Both "cat"
// and "cat$" give an empty tag, so callers cannot tell them apart.
std::string_view TagOf(std::string_view name) {
  const size_t d = name.find('$');
  return d == std::string_view::npos ? std::string_view{} : name.substr(d + 1);
}

// Cuts at the first hyphen and ignores the dollar sign, so "sky-cloud$1" gives "sky".
std::string_view CategoryOf(std::string_view name) {
  const size_t d = name.find('-');
  return d == std::string_view::npos ? name : name.substr(0, d);
}

bool MatchesWhole(const TG& g, std::string_view name) { return EqualsNoCase(g.GName, name); }

// The group itself must carry a tag, while the name asked for need not: "cat$1" belongs to the
// family of "cat", but a group named plain "cat" does not.
bool MatchesFamily(const TG& g, std::string_view name) {
  return !TagOf(g.GName).empty() && EqualsNoCase(BaseOf(g.GName), BaseOf(name));
}

// Wider than the family rule, as an untagged group matches too: both "cat" and "cat$1" answer to
// "cat$7".
bool MatchesBase(const TG& g, std::string_view name) {
  return EqualsNoCase(BaseOf(g.GName), BaseOf(name));
}

}  // namespace scene_names

namespace {

using scene_names::MatchesBase;
using scene_names::MatchesFamily;
using scene_names::MatchesWhole;
using scene_walk::AnyAnswers;
using scene_walk::ForEach;
using scene_walk::ForFamily;
using scene_walk::ForSelected;
using scene_walk::ForWhole;

bool Live(const TG& g) { return !g.Deleted; }

// Bounds of the group scaled about their centre overlap the rectangle.
bool Touches(const TG& g, const TRectD& rect, double factor) {
  return RectsDOverlap(ScaleRectD(g.GetBounds(), factor), rect);
}

// The name rule is passed in, so whole-name and family bounds share one walk. Hidden groups count,
// deleted ones do not.
TRectD UnionOf(const TL& layer, bool (*rule)(const TG&, std::string_view),
               std::string_view name) {
  TRectD u = kEmptyUnionBounds;
  for (int i = 0; i < layer.GroupCount; ++i) {
    const TG& g = *layer.Group(i);
    if (!Live(g) || !rule(g, name)) continue;
    const TRectD b = g.GetBounds();
    // A group without area is left out, so an empty box cannot stretch the union. If nothing
    // qualifies, the caller gets kEmptyUnionBounds back and not a zero rectangle.
    if (RectHasArea(b)) WidenRect(u, b);
  }
  return u;
}

}  // namespace

// --- Look-ups --------------------------------------------------------------------------------

bool TL::HasNamed(std::string_view name) const { return IndexOfNamed(name) >= 0; }

// The first live group with the whole name wins when several share it; hidden groups are found
// too.
int TL::IndexOfNamed(std::string_view name) const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (Live(g) && MatchesWhole(g, name)) return i;
  }
  return -1;
}

TRectD TL::FindNamedBounds(std::string_view name) {
  // Reset before the search, so a miss does not leave the group of an earlier call behind. On a
  // hit it holds the index of the group whose bounds are returned.
  HotSpotGroup = -1;
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (!Live(g) || g.G_Hide || !MatchesBase(g, name)) continue;
    HotSpotGroup = i;
    return g.GetBounds();
  }
  return {};
}

TRectD TL::NamedBounds(std::string_view name) const { return UnionOf(*this, MatchesWhole, name); }

TRectD TL::FamilyBounds(std::string_view name) const {
  return UnionOf(*this, MatchesFamily, name);
}

bool TL::IsNamedVisible(std::string_view name) const {
  const int i = IndexOfNamed(name);
  return i >= 0 && !Group(i)->G_Hide;
}

// Answers for the first selected group only; an empty result can mean that nothing is selected or
// that this group has no name.
AnsiString TL::SelectedName() const {
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->G_select > 0) return Group(i)->GName;
  return {};
}

AnsiString TL::FirstGroupName() const {
  for (int i = 0; i < GroupCount; ++i)
    if (!Group(i)->GName.empty()) return Group(i)->GName;
  return {};
}

// Gives the group index and the shape index within it. A group that matches but holds no figure
// does not end the search, so a later one of the same name can still answer.
std::pair<int, int> TL::FindNamedFigure(std::string_view name) const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (!MatchesWhole(g, name)) continue;
    const int s = g.IndexOfShape(kSkeletonFigureKind);
    if (s >= 0) return {i, s};
  }
  return {-1, -1};
}

AnsiString TL::TouchedName(const TRectD& rect, double factor) const {
  for (int i = 0; i < GroupCount; ++i)
    if (Touches(*Group(i), rect, factor)) return Group(i)->GName;
  return {};
}

// --- Selecting and showing ---------------------------------------------------------------------

bool TL::SelectByName(std::string_view name, std::string_view word) {
  // The look-up comes first, so an unknown name leaves the front and back lists untouched. On a
  // hit the list chosen by the word is replaced by this one index; any other word changes neither.
  const int i = IndexOfNamed(name);
  if (i < 0) return false;
  if (word == "最前面"_gbk) {
    FrontList.Clear();
    FrontList.Add(IntToText(i));
  } else if (word == "最后面"_gbk) {
    BackList.Clear();
    BackList.Add(IntToText(i));
  }
  TG& g = *Group(i);
  g.G_select = 1;
  // The box is updated with the group shown, and the hidden flag is then put back, so selecting a
  // hidden group does not reveal it.
  const bool hidden = g.G_Hide;
  g.G_Hide = false;
  g.UpdateBox();
  g.G_Hide = hidden;
  return true;
}

bool TL::SelectFamilyMember(std::string_view name, std::string_view word) {
  TStringList* list = nullptr;
  if (word == "最前面"_gbk) list = &FrontList;
  if (word == "最后面"_gbk) list = &BackList;
  // Cleared before the search, unlike in SelectByName, so the chosen list ends up empty when no
  // visible member is found.
  if (list != nullptr) list->Clear();
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!Live(g) || g.G_Hide || !MatchesFamily(g, name)) continue;
    if (list != nullptr) list->Add(IntToText(i));
    g.G_select = 1;
    g.UpdateBox();
    // Stops at the first visible member; the rest of the family keeps its state, and groups
    // selected earlier stay selected.
    return true;
  }
  return false;
}

bool TL::ShowNamed(std::string_view name, bool show) {
  return ForWhole(*this, name, [show](TG& g) { g.G_Hide = !show; });
}

bool TL::ShowFamily(std::string_view name, bool show) {
  return ForFamily(*this, name, [show](TG& g) { g.G_Hide = !show; });
}

bool TL::ShowNamedSelect(std::string_view name, bool show, bool select) {
  const auto pick = [name](const TG& g) { return Live(g) && MatchesWhole(g, name); };
  return ForEach(*this, pick, [show, select](TG& g) {
    g.G_Hide = !show;
    // Selection follows visibility only on request: with select set, showing selects and hiding
    // deselects; without it G_select is left alone.
    if (select) g.G_select = show ? 1 : 0;
  });
}

// Reveals at most one group per call, the first hidden, unselected one that touches the rectangle.
// With three such groups it takes three calls, and the fourth answers with an empty string.
AnsiString TL::RevealTouched(const TRectD& rect, double factor) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!g.G_Hide || g.G_select > 0 || !Touches(g, rect, factor)) continue;
    g.G_Hide = false;
    return "1";
  }
  return {};
}

// The counterpart of RevealTouched: one visible group per call is hidden, in group order, and
// selected groups are left out here too.
AnsiString TL::HideTouched(const TRectD& rect, double factor) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.G_Hide || g.G_select > 0 || !Touches(g, rect, factor)) continue;
    g.G_Hide = true;
    return "1";
  }
  return {};
}

// --- Moving and sizing -------------------------------------------------------------------------

bool TL::MoveNamedBy(std::string_view name, double dx, double dy) {
  return ForWhole(*this, name, [dx, dy](TG& g) { g.MoveBy(dx, dy); });
}

bool TL::MoveFamilyBy(std::string_view name, double dx, double dy) {
  return ForFamily(*this, name, [dx, dy](TG& g) { g.MoveBy(dx, dy); });
}

bool TL::MoveSelectedCentersTo(double x, double y) {
  // Each selected group gets the same centre, so several of them end up on top of each other and
  // not moved as a block.
  return ForSelected(*this, [x, y](TG& g) { g.MoveCenterTo(x, y); });
}

bool TL::ZoomSelected(double factor) {
  // No group is filtered out here; whether the zoom applies is decided by the group's own method,
  // whose answer is passed on.
  return AnyAnswers(*this, [factor](TG& g) { return g.ZoomSelected(factor); });
}

bool TL::ZoomFamily(std::string_view name, double factor) {
  // The name goes along to the group, which does the matching itself, so the name rules above play
  // no part in this call.
  return AnyAnswers(*this, [name, factor](TG& g) { return g.ZoomTagged(name, factor); });
}

bool TL::ResizeSelectedTo(double width, double height) {
  return AnyAnswers(*this, [width, height](TG& g) { return g.ResizeSelected(width, height); });
}

bool TL::ResizeFamilyTo(std::string_view name, double width, double height) {
  return AnyAnswers(*this,
                    [name, width, height](TG& g) { return g.ResizeNamed(name, width, height); });
}

void TL::UpdateGroupBoxes(bool skip_hidden) {
  // Deleted groups are measured as well; skip_hidden is handed on to each group's own calculation.
  for (int i = 0; i < GroupCount; ++i) Group(i)->CalcBox(skip_hidden);
}

}  // namespace hlxk
