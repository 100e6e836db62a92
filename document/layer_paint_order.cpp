// The stacking order of a layer's groups: to the back, to the front, one
// step back or forward, and the paint-order list through which the bones of
// skeleton figures of different groups interleave.  Group moves rebuild the
// layer through text; in a layer holding a figure, to-back and to-front move
// entries of the paint-order list instead.
#include <algorithm>

#include "document/figure_part_services.h"
#include "document/layer.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kSkeletonKind = 2222;

bool Selected(const TG& g) { return g.G_select > 0; }

// The group's box measured from its shapes (or its picture), so that a box
// not measured since the last rebuild still counts.
TRectD BoxOf(const TG& g) { return group_services::GetBounds(g); }

// Index of the group's first live skeleton figure, -1 when it has none.
int FigureOf(const TG& g) { return g.Deleted ? -1 : g.FindShape(kSkeletonKind); }

// The group's entries: (order, 0) for a group without a figure, else one
// per bone of its first figure, numbered by the bone's end joint.  A figure
// whose bones are not known yet is listed whole, so it is still painted.
void AppendEntries(const TG& g, int order, std::vector<TPaintOrderEntry>& list) {
  const int figure = g.FindShape(kSkeletonKind);
  const TU* u = figure >= 0 ? g.Unit(figure) : nullptr;
  if (u == nullptr || u->bones.empty()) {
    list.push_back({order, 0});
    return;
  }
  for (const auto& bone : u->bones)
    if (bone) list.push_back({order, bone->p_idx2});
}

// The group written whole with its shapes that are not selected, for the
// rest of a group of which only some shapes move; empty when none stays.
AnsiString UnselectedRemainder(TG& g) {
  if (g.Deleted || g.G_select < 2) return {};
  std::vector<int> hidden;
  for (int i = 0; i < g.UnitCount; ++i) {
    TU& u = *g.Unit(i);
    if (!u.deleted && u.select > 0) {
      u.deleted = true;
      hidden.push_back(i);
    }
  }
  const int select = g.G_select;
  g.G_select = 0;
  AnsiString out = g.WriteText(true, {});
  g.G_select = select;
  for (int i : hidden) g.Unit(i)->deleted = false;
  return out;
}

}  // namespace

// --- Queries ------------------------------------------------------------------------------

bool TL::HasShapeKind(int code) const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (!g.Deleted && g.FindShape(code) >= 0) return true;
  }
  return false;
}

bool TL::IsOrderListed(int order) const {
  return std::any_of(PaintOrder.begin(), PaintOrder.end(),
                     [order](const TPaintOrderEntry& e) { return e.order == order; });
}

int TL::SelectedFigurePart() const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (!Selected(g)) continue;
    if (g.Deleted || g.LiveUnitCount() != 1) return -1;
    TU& u = *g.Unit(g.FirstLiveUnit());
    return u.Shape == kSkeletonKind ? FigureParts().CurrentPartNumber(u) : -1;
  }
  return -1;
}

// --- The paint-order list --------------------------------------------------------------------

void TL::EnsurePaintOrder() {
  if (PaintOrder.empty())
    BuildPaintOrder();
  else
    ExtendPaintOrder();
}

void TL::BuildPaintOrder() {
  PaintOrder.clear();
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    g.Order = i + 1;
    AppendEntries(g, g.Order, PaintOrder);
  }
}

void TL::ExtendPaintOrder() {
  int next = MaxOrder();
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.Order > 0 && !IsOrderListed(g.Order)) g.Order = 0;
  }
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.Order > 0) continue;
    g.Order = ++next;
    AppendEntries(g, g.Order, PaintOrder);
  }
}

namespace {

// The last entry equal to the one given moves to the end (or the front);
// when none equals it the list is emptied and the layer paints in the plain
// order of its groups.
void MoveEntry(std::vector<TPaintOrderEntry>& list, TPaintOrderEntry entry, bool to_end) {
  const auto found = std::find(list.rbegin(), list.rend(), entry);
  if (found == list.rend()) {
    list.clear();
    return;
  }
  list.erase(std::next(found).base());
  if (to_end)
    list.push_back(entry);
  else
    list.insert(list.begin(), entry);
}

// Every entry of the order moves to the end (or the front); the group's
// entries keep their order among themselves and the others theirs.
void MoveGroupEntries(std::vector<TPaintOrderEntry>& list, int order, bool to_end) {
  const auto of_group = [order](const TPaintOrderEntry& e) { return e.order == order; };
  if (to_end)
    std::stable_partition(list.begin(), list.end(), [&](const auto& e) { return !of_group(e); });
  else
    std::stable_partition(list.begin(), list.end(), of_group);
}

}  // namespace

namespace {

void FigureLayerMove(TL& layer, bool to_end) {
  layer.EnsurePaintOrder();
  TG* g = nullptr;
  for (int i = 0; i < layer.GroupCount && g == nullptr; ++i)
    if (Selected(*layer.Group(i))) g = layer.Group(i);
  if (g == nullptr) return;
  if (FigureOf(*g) < 0) {
    MoveEntry(layer.PaintOrder, {g->Order, 0}, to_end);
    return;
  }
  // The figure's current part; its own order among its neighbours goes to
  // the front in both directions, as the figure code is asked for it.
  const int part = g->FigurePartToFront();
  if (part < 0)
    MoveGroupEntries(layer.PaintOrder, g->Order, to_end);
  else
    MoveEntry(layer.PaintOrder, {g->Order, part}, to_end);
}

}  // namespace

void TL::FigureLayerToFront() { FigureLayerMove(*this, true); }
void TL::FigureLayerToBack() { FigureLayerMove(*this, false); }

// --- To the back and to the front ------------------------------------------------------------

namespace {

// The selection text of the layer, and the groups that stay where they are:
// every live unselected group, and the rest of each group of which only
// some shapes are selected, so that nothing of theirs is lost.
void SplitForRebuild(TL& layer, AnsiString& selection, AnsiString& others) {
  selection = layer.WriteSelectionText();
  others.clear();
  for (int i = 0; i < layer.GroupCount; ++i) {
    TG& g = *layer.Group(i);
    if (g.Deleted) continue;
    if (!Selected(g))
      others += g.WriteText(true, {});
    else
      others += UnselectedRemainder(g);
  }
}

}  // namespace

void TL::RebuildSelectionFirst() {
  AnsiString selection, others;
  SplitForRebuild(*this, selection, others);
  ClearForRebuild();
  AddMaterial({}, {}, selection, 0, 0, true, false);
  AddMaterial({}, {}, others, 0, 0, false, false);
}

void TL::RebuildSelectionLast() {
  AnsiString selection, others;
  SplitForRebuild(*this, selection, others);
  ClearForRebuild();
  AddMaterial({}, {}, others, 0, 0, false, false);
  AddMaterial({}, {}, selection, 0, 0, true, false);
}

void TL::SendToBack() {
  if (HasShapeKind(kSkeletonKind))
    FigureLayerToBack();
  else
    RebuildSelectionFirst();
}

void TL::BringToFront() {
  if (HasShapeKind(kSkeletonKind))
    FigureLayerToFront();
  else
    RebuildSelectionLast();
}

// --- One step back or forward ------------------------------------------------------------------

namespace {

std::optional<int> StepGroup(TL& layer, bool forward) {
  AnsiString moved;
  int count = 0;
  int a = -1;
  TRectD box{};
  for (int i = 0; i < layer.GroupCount; ++i) {
    TG& g = *layer.Group(i);
    if (g.Deleted || !Selected(g)) continue;
    moved += g.WriteText(true, {});
    ++count;
    a = i;
    box = BoxOf(g);
  }
  if (count != 1 || a < 0) return std::nullopt;
  if (!forward && a < 1) return std::nullopt;
  if (forward && a >= layer.GroupCount - 1) return std::nullopt;
  // A group without a shape to write has nothing to move.
  if (moved.empty()) return std::nullopt;

  const auto stays = [&](int i) {
    const TG& g = *layer.Group(i);
    return !g.Deleted && !Selected(g);
  };
  int t = forward ? layer.GroupCount - 1 : 0;
  if (forward) {
    for (int i = a + 1; i < layer.GroupCount; ++i)
      if (stays(i) && RectsDOverlap(BoxOf(*layer.Group(i)), box)) {
        t = i;
        break;
      }
  } else {
    for (int i = a - 1; i >= 0; --i)
      if (stays(i) && RectsDOverlap(BoxOf(*layer.Group(i)), box)) {
        t = i;
        break;
      }
  }
  // Below the moved group: the staying groups before t (one step back) or
  // up to and including t (one step forward); above it the rest.
  const int split = forward ? t + 1 : t;
  AnsiString below, above;
  for (int i = 0; i < layer.GroupCount; ++i) {
    if (!stays(i)) continue;
    (i < split ? below : above) += layer.Group(i)->WriteText(true, {});
  }

  layer.ClearForRebuild();
  layer.AddMaterial({}, {}, below, 0, 0, false, false);
  layer.AddMaterial({}, {}, moved, 0, 0, false, false);
  const int index = layer.GroupCount - 1;
  layer.AddMaterial({}, {}, above, 0, 0, false, false);
  TG* g = layer.Group(index);
  if (g == nullptr) return -1;
  g->G_select = 1;
  g->UpdateBox();
  return index;
}

}  // namespace

std::optional<int> TL::SendBackward() { return StepGroup(*this, false); }
std::optional<int> TL::BringForward() { return StepGroup(*this, true); }

}  // namespace hlxk
