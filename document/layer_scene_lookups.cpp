// Scene operations of the layer: the name rules, the look-ups, and
// selecting, showing, moving and sizing groups by name.
#include "document/layer.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

// --- Name rules -------------------------------------------------------------------------

namespace scene_names {

std::string_view BaseOf(std::string_view name) {
  const size_t d = name.find('$');
  return d == std::string_view::npos ? name : name.substr(0, d);
}

std::string_view TagOf(std::string_view name) {
  const size_t d = name.find('$');
  return d == std::string_view::npos ? std::string_view{} : name.substr(d + 1);
}

std::string_view CategoryOf(std::string_view name) {
  const size_t d = name.find('-');
  return d == std::string_view::npos ? name : name.substr(0, d);
}

bool MatchesWhole(const TG& g, std::string_view name) { return EqualsNoCase(g.GName, name); }

bool MatchesFamily(const TG& g, std::string_view name) {
  return !TagOf(g.GName).empty() && EqualsNoCase(BaseOf(g.GName), BaseOf(name));
}

bool MatchesBase(const TG& g, std::string_view name) {
  return EqualsNoCase(BaseOf(g.GName), BaseOf(name));
}

}  // namespace scene_names

namespace {

using scene_names::MatchesBase;
using scene_names::MatchesFamily;
using scene_names::MatchesWhole;

bool Live(const TG& g) { return !g.Deleted; }

// Bounds of the group scaled about their centre overlap the rectangle.
bool Touches(const TG& g, const TRectD& rect, double factor) {
  return RectsDOverlap(ScaleRectD(g.GetBounds(), factor), rect);
}

TRectD UnionOf(const TL& layer, bool (*rule)(const TG&, std::string_view),
               std::string_view name) {
  TRectD u = kEmptyUnionBounds;
  for (int i = 0; i < layer.GroupCount; ++i) {
    const TG& g = *layer.Group(i);
    if (!Live(g) || !rule(g, name)) continue;
    const TRectD b = g.GetBounds();
    if (RectHasArea(b)) WidenRect(u, b);
  }
  return u;
}

}  // namespace

// --- Look-ups --------------------------------------------------------------------------------

bool TL::HasNamed(std::string_view name) const { return IndexOfNamed(name) >= 0; }

int TL::IndexOfNamed(std::string_view name) const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (Live(g) && MatchesWhole(g, name)) return i;
  }
  return -1;
}

TRectD TL::FindNamedBounds(std::string_view name) {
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
  if (list != nullptr) list->Clear();
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!Live(g) || g.G_Hide || !MatchesFamily(g, name)) continue;
    if (list != nullptr) list->Add(IntToText(i));
    g.G_select = 1;
    g.UpdateBox();
    return true;
  }
  return false;
}

bool TL::ShowNamed(std::string_view name, bool show) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!MatchesWhole(g, name)) continue;
    g.G_Hide = !show;
    any = true;
  }
  return any;
}

bool TL::ShowFamily(std::string_view name, bool show) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!MatchesFamily(g, name)) continue;
    g.G_Hide = !show;
    any = true;
  }
  return any;
}

bool TL::ShowNamedSelect(std::string_view name, bool show, bool select) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!Live(g) || !MatchesWhole(g, name)) continue;
    g.G_Hide = !show;
    if (select) g.G_select = show ? 1 : 0;
    any = true;
  }
  return any;
}

AnsiString TL::RevealTouched(const TRectD& rect, double factor) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!g.G_Hide || g.G_select > 0 || !Touches(g, rect, factor)) continue;
    g.G_Hide = false;
    return "1";
  }
  return {};
}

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
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!MatchesWhole(g, name)) continue;
    g.MoveBy(dx, dy);
    any = true;
  }
  return any;
}

bool TL::MoveFamilyBy(std::string_view name, double dx, double dy) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!MatchesFamily(g, name)) continue;
    g.MoveBy(dx, dy);
    any = true;
  }
  return any;
}

bool TL::MoveSelectedCentersTo(double x, double y) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.G_select <= 0) continue;
    g.MoveCenterTo(x, y);
    any = true;
  }
  return any;
}

bool TL::ZoomSelected(double factor) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->ZoomSelected(factor)) any = true;
  return any;
}

bool TL::ZoomFamily(std::string_view name, double factor) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->ZoomTagged(name, factor)) any = true;
  return any;
}

bool TL::ResizeSelectedTo(double width, double height) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->ResizeSelected(width, height)) any = true;
  return any;
}

bool TL::ResizeFamilyTo(std::string_view name, double width, double height) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i)
    if (Group(i)->ResizeNamed(name, width, height)) any = true;
  return any;
}

void TL::UpdateGroupBoxes(bool skip_hidden) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->CalcBox(skip_hidden);
}

}  // namespace hlxk
