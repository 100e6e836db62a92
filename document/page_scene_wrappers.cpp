// Scene operations of the page that run the layer operation of the same
// kind on every layer (index 0 first) and combine the answers.
#include "document/page.h"
#include "document/page_scene_walk.h"

namespace hlxk {

namespace {

// The walks of page_walk, with the page parsed first.
template <typename F>
bool AnyLayer(TP& page, F&& f) {
  page.ParseRawText();
  // The qualifier is essential: a plain AnyLayer would find this same template and recurse without
  // end. The same goes for the three wrappers below.
  return page_walk::AnyLayer(page, f);
}

// For operations whose answer per layer is of no interest; whatever f returns is dropped.
template <typename F>
void EveryLayer(TP& page, F&& f) {
  page.ParseRawText();
  page_walk::EveryLayer(page, f);
}

// The walk ends at the first layer with a non-empty text, so when f changes the layer, those after
// it are left untouched.
template <typename F>
AnsiString FirstText(TP& page, F&& f) {
  page.ParseRawText();
  return page_walk::FirstText(page, f);
}

// Any negative index from f means "not in this layer"; the first other answer is paired with its
// layer index.
template <typename F>
TP::TLayerGroup FirstIndex(TP& page, F&& f) {
  page.ParseRawText();
  return page_walk::FirstIndex(page, f);
}

// The bounds query is passed as a member pointer, so that named and family bounds share one loop.
TRectD UnionOfLayers(TP& page, TRectD (TL::*bounds)(std::string_view) const,
                     std::string_view name) {
  page.ParseRawText();
  TRectD u = kEmptyUnionBounds;
  for (int i = 0; i < page.LayerCount; ++i) {
    const TRectD b = (page.Layer(i)->*bounds)(name);
    // A box without area would otherwise stretch the union to wherever it happens to lie.
    if (RectHasArea(b)) WidenRect(u, b);
  }
  // When no layer contributes a box, kEmptyUnionBounds comes back unchanged.
  return u;
}

}  // namespace

// --- Every layer, true when any -------------------------------------------------------------

bool TP::MoveNamedBy(std::string_view name, double dx, double dy) {
  // AnyLayer does not stop at the first true, so matching groups are moved on later layers too.
  // The same holds for the other operations of this section.
  return AnyLayer(*this, [&](TL& l) { return l.MoveNamedBy(name, dx, dy); });
}
bool TP::MoveFamilyBy(std::string_view name, double dx, double dy) {
  return AnyLayer(*this, [&](TL& l) { return l.MoveFamilyBy(name, dx, dy); });
}
bool TP::ShowNamed(std::string_view name, bool show) {
  return AnyLayer(*this, [&](TL& l) { return l.ShowNamed(name, show); });
}
bool TP::ShowFamily(std::string_view name, bool show) {
  return AnyLayer(*this, [&](TL& l) { return l.ShowFamily(name, show); });
}
bool TP::ShowNamedSelect(std::string_view name, bool show, bool select) {
  return AnyLayer(*this, [&](TL& l) { return l.ShowNamedSelect(name, show, select); });
}
bool TP::SetNamedText(std::string_view name, std::string_view text, std::string_view size_text) {
  return AnyLayer(*this, [&](TL& l) { return l.SetNamedText(name, text, size_text); });
}
bool TP::ZoomNamedGroups(std::string_view name, double factor) {
  // Goes through the family operation of the layer, although the page method speaks of named
  // groups.
  return AnyLayer(*this, [&](TL& l) { return l.ZoomFamily(name, factor); });
}
bool TP::MoveSelectedCentersTo(double x, double y) {
  return AnyLayer(*this, [&](TL& l) { return l.MoveSelectedCentersTo(x, y); });
}
bool TP::ResizeFamilyTo(std::string_view name, double width, double height) {
  return AnyLayer(*this, [&](TL& l) { return l.ResizeFamilyTo(name, width, height); });
}
bool TP::RenameSelectedGroups(std::string_view name) {
  return AnyLayer(*this, [&](TL& l) { return l.RenameSelected(name); });
}
bool TP::IsNamedVisible(std::string_view name) {
  return AnyLayer(*this, [&](TL& l) { return l.IsNamedVisible(name); });
}

// --- Every layer, true ---------------------------------------------------------------------------

bool TP::CenterNamedGroupsAt(std::string_view name, double x, double y) {
  // The layers' answers are dropped, so the true below does not tell whether a group was found.
  // This applies throughout the section; a caller that needs to know can ask HasNamed first.
  EveryLayer(*this, [&](TL& l) { l.CentreNamedTagged(name, x, y); });
  return true;
}
bool TP::SetNamedTaggedLifetime(std::string_view name, std::string_view id, std::string_view word,
                                std::string_view marker) {
  EveryLayer(*this, [&](TL& l) { l.SetNamedTaggedLifetime(name, id, word, marker); });
  return true;
}
bool TP::MoveNamedTaggedWithin(std::string_view name, int paper_width, int paper_height,
                               double dx, double dy) {
  EveryLayer(*this,
             [&](TL& l) { l.MoveNamedTaggedWithin(name, paper_width, paper_height, dx, dy); });
  return true;
}
bool TP::BrightenNamedTagged(std::string_view name, int step) {
  EveryLayer(*this, [&](TL& l) { l.BrightenNamedTagged(name, step); });
  return true;
}
bool TP::SetFamilyFill(std::string_view name, int colour) {
  EveryLayer(*this, [&](TL& l) { l.SetFamilyFill(name, colour); });
  return true;
}
bool TP::SetFamilyBorder(std::string_view name, int colour) {
  EveryLayer(*this, [&](TL& l) { l.SetFamilyBorder(name, colour); });
  return true;
}
bool TP::SetFamilyAllColours(std::string_view name, int colour) {
  EveryLayer(*this, [&](TL& l) { l.SetFamilyAllColours(name, colour); });
  return true;
}
bool TP::RenameFamily(std::string_view name, std::string_view new_name) {
  EveryLayer(*this, [&](TL& l) { l.RenameFamily(name, new_name); });
  return true;
}
bool TP::SetFamilyValue(std::string_view name, int value) {
  EveryLayer(*this, [&](TL& l) { l.SetFamilyValue(name, value); });
  return true;
}
bool TP::DeleteFamily(std::string_view name) {
  EveryLayer(*this, [&](TL& l) { l.DeleteFamily(name); });
  return true;
}
bool TP::SetAction(TRunContext& run, std::string_view name, std::string_view action, int value) {
  // The same run context is handed to each layer in turn, from index 0 upwards.
  EveryLayer(*this, [&](TL& l) { l.SetAction(run, name, action, value); });
  return true;
}
bool TP::BindBase(std::string_view name, const TL::TBindArgs& args) {
  EveryLayer(*this, [&](TL& l) { l.BindBase(name, args); });
  return true;
}
bool TP::CollectFamilyText(std::string_view name, TStringList& list) {
  // Cleared once, before the walk: the layers all write to the same list, and clearing it per
  // layer would lose what earlier layers added. Old content is gone even when nothing matches.
  list.Clear();
  EveryLayer(*this, [&](TL& l) { l.CollectFamilyText(name, list); });
  return true;
}
bool TP::ScaleFigureParts(double factor) {
  EveryLayer(*this, [&](TL& l) { l.ScaleFigureParts(factor); });
  return true;
}

// --- Every layer, false ---------------------------------------------------------------------------

bool TP::DeleteFamilyClearName(std::string_view name) {
  // The operation runs on each layer although the method answers false; here, as in the next two
  // methods, false is a fixed answer and no sign of failure.
  EveryLayer(*this, [&](TL& l) { l.DeleteFamilyClearName(name); });
  return false;
}
bool TP::MoveFamilyTracksTo(std::string_view name, int x, int y) {
  EveryLayer(*this, [&](TL& l) { l.MoveFamilyTracksTo(name, x, y); });
  return false;
}
bool TP::SetFamilyMoveRect(std::string_view name, int x1, int y1, int x2, int y2) {
  EveryLayer(*this, [&](TL& l) { l.SetFamilyMoveRect(name, x1, y1, x2, y2); });
  return false;
}

int TP::ClampToPage(int width, int height) {
  int sum = 0;
  // The lambda adds to sum by reference, so the result is the total of the layers' own answers.
  EveryLayer(*this, [&](TL& l) { sum += l.ClampToPage(width, height); });
  return sum;
}

// --- The first layer that answers -------------------------------------------------------------

bool TP::HasNamed(std::string_view name) {
  // Has its own loop so that it can stop at the first hit; AnyLayer would go on asking the
  // remaining layers.
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->HasNamed(name)) return true;
  return false;
}
AnsiString TP::SelectedGroupName() {
  return FirstText(*this, [](TL& l) { return l.SelectedName(); });
}
AnsiString TP::FirstGroupName() {
  return FirstText(*this, [](TL& l) { return l.FirstGroupName(); });
}
AnsiString TP::TouchedName(const TRectD& rect, double factor) {
  return FirstText(*this, [&](TL& l) { return l.TouchedName(rect, factor); });
}
AnsiString TP::RevealTouched(const TRectD& rect, double factor) {
  // Layers after the first one that answers a name are not run, so a single call does not go on to
  // reveal groups there.
  return FirstText(*this, [&](TL& l) { return l.RevealTouched(rect, factor); });
}
AnsiString TP::HideTouched(const TRectD& rect, double factor) {
  return FirstText(*this, [&](TL& l) { return l.HideTouched(rect, factor); });
}
TP::TLayerGroup TP::FindGroupByName(std::string_view name) {
  // Background layers are searched as well, unlike in PlacePointerCharacter.
  return FirstIndex(*this, [&](TL& l) { return l.IndexOfNamed(name); });
}
bool TP::PlacePointerCharacter(std::string_view name, int x, int y) {
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) {
    TL& l = *Layer(i);
    // Skipped before the look-up, so a group of that name on a background layer neither moves nor
    // hides a match on a later layer.
    if (l.bl_as_bk) continue;
    const int j = l.IndexOfNamed(name);
    if (j < 0) continue;
    TG& g = *l.Group(j);
    g.UpdateBox();  // the centre is taken from the group's box
    g.CenterAt(x, y);
    return true;
  }
  return false;
}
TP::TLayerGroup TP::FindGroupById(std::string_view id) {
  return FirstIndex(*this, [&](TL& l) { return l.FindGroupById(id); });
}
TP::TFoundFigure TP::FindNamedFigure(std::string_view name) {
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) {
    const auto [g, s] = Layer(i)->FindNamedFigure(name);
    // The group index alone decides; the shape index s is passed on as the layer gave it.
    if (g >= 0) return {i, g, s};
  }
  return {};
}
TP::TLayerGroup TP::FirstSelectedGroup() {
  // Layers are asked in index order, so with selections on layers 1 and 3 the one on layer 1 is
  // answered.
  return FirstIndex(*this, [](TL& l) { return l.FirstSelectedGroup(false); });
}
TP::TLayerGroup TP::CopyFamily(std::string_view name, std::string_view suffix, double dx,
                               double dy) {
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) {
    TL& l = *Layer(i);
    // The first layer that does not answer -1 ends the walk, so later layers with the same family
    // get no copy. The group index is read from the layer's CurrentGroup after the call, not from
    // the returned value.
    if (l.CopyFamily(name, suffix, dx, dy) != -1) return {i, l.CurrentGroup};
  }
  return {-1, -1};
}

bool TP::SelectByName(std::string_view name, std::string_view word) {
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) {
    TL& l = *Layer(i);
    // The background test stands first so that SelectByName, which may change the layer, is not
    // run on a background layer.
    if (l.bl_as_bk || !l.SelectByName(name, word)) continue;
    // The layer that accepted the selection becomes current; when none does, CurrentLayer keeps
    // its value.
    CurrentLayer = i;
    return true;
  }
  return false;
}

bool TP::SelectFamilyMember(std::string_view name, std::string_view word) {
  ParseRawText();
  for (int i = 0; i < LayerCount; ++i) {
    TL& l = *Layer(i);
    // Same order of tests as in SelectByName: background layers are left out before the layer call
    // is made.
    if (l.bl_as_bk || !l.SelectFamilyMember(name, word)) continue;
    CurrentLayer = i;
    return true;
  }
  return false;
}

bool TP::SetMotionMode(TRunContext& run, std::string_view name, std::string_view mode,
                       TPointD target, std::string_view track_text,
                       std::string_view continuation, std::string_view speed_word,
                       std::string_view ori_word) {
  ParseRawText();
  int first = -1;
  // The layer call stands before the test of first on purpose: the other way round, && would skip
  // it once a layer had accepted. If layers 1 and 3 accept, both get the mode and first stays 1.
  for (int i = 0; i < LayerCount; ++i)
    if (Layer(i)->SetMotionMode(run, name, mode, target, track_text, continuation, speed_word,
                                ori_word) &&
        first < 0)
      first = i;
  if (first < 0) return false;
  // Set after the loop, so the layer calls still run with the old current layer, and a name found
  // nowhere leaves it unchanged.
  CurrentLayer = first;
  return true;
}

// --- Unions of bounds --------------------------------------------------------------------------

TRectD TP::NamedGroupsBounds(std::string_view name) {
  // Both unions take in background layers, since UnionOfLayers does not test for them.
  return UnionOfLayers(*this, &TL::NamedBounds, name);
}
TRectD TP::FamilyBounds(std::string_view name) {
  return UnionOfLayers(*this, &TL::FamilyBounds, name);
}

}  // namespace hlxk
