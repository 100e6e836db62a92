// The layer's painting in its paint order, the hit test that turns a canvas
// point into a group, the click, stepping and rule-based selections and the
// selection queries the editor's panels read.
#include <QIODevice>
#include <cmath>

#include "document/group.h"
#include "document/layer.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

constexpr int kFigureShape = 2222;

// Whether the decimal text of the index is in the list (ASCII case folded).
bool ListHolds(const TStringList& list, int index) {
  // Converted once outside the loop, because the list stores its indices as text.
  const AnsiString key = std::to_string(index);
  for (int i = 0; i < list.Count(); ++i)
    if (EqualsNoCase(list[i], key)) return true;
  return false;
}

// A list entry read as a whole number; -1 when it is none.
int ListIndex(std::string_view entry) {
  // The empty text is turned away here since the loop below would read it as 0, a valid group
  // index. Nine digits at most keep v inside a 32-bit int: 999999999 still fits, while ten digits
  // could overflow.
  if (entry.empty() || entry.size() > 9) return -1;
  int v = 0;
  for (char ch : entry) {
    if (ch < '0' || ch > '9') return -1;
    v = v * 10 + (ch - '0');
  }
  return v;
}

// Either file is enough. Paint puts such groups beneath the other unlisted ones.
bool HasMediaFile(const TG& g) { return !g.MP4_file.empty() || !g.graph_file.empty(); }

// Deleted shapes don't count, so a group whose only text box was deleted moves back to the middle
// pass of Paint.
bool HasFrameOrTextBox(const TG& g) {
  for (int i = 0; i < g.UnitCount; ++i) {
    const TU* u = g.Unit(i);
    if (!u->deleted &&
        (u->Shape == TShapeKind::kSymbolBox || u->Shape == TShapeKind::kCentredText))
      return true;
  }
  return false;
}

bool IsLive(const TG& g) { return !g.Deleted; }

// The state a group takes when it is picked whole: 1 for more than one live
// shape that is no frame rectangle, else 2.
int PickState(const TG& g) { return g.LiveUnitCountNoFrame() > 1 ? 1 : 2; }

// The group's mark is set first because the value handed to its shapes depends on it: 0 for state
// 1, 1 for state 2.
void SelectPicked(TG& g, int select_mode) {
  g.G_select = PickState(g);
  g.SetUnitsSelectState(g.G_select == 1 ? 0 : 1, select_mode != 0);
}

// Whether the group counts as selected for the selection queries.
bool GroupOrShapeSelected(const TG& g) {
  // A deleted group, or one whose shapes were all deleted, keeps its
  // selection mark but is no longer there to act on.
  if (g.Deleted) return false;
  // A group without any shapes starts as live and is judged by its own mark alone; one with shapes
  // needs at least one that isn't deleted.
  bool live = g.UnitCount == 0;
  for (int i = 0; i < g.UnitCount; ++i) {
    const TU* u = g.Unit(i);
    if (u->deleted) continue;
    live = true;
    // A marked live shape is enough, even while the group's own G_select is 0.
    if (u->select > 0) return true;
  }
  return live && g.G_select > 0;
}

}  // namespace

// --- Painting -------------------------------------------------------------------------------

void TL::Paint(TBitmap& bitmap, QIODevice* picture_store, bool show_hidden) {
  // Comes before the bl_hide test, so show_hidden can't bring back a layer that StepMotion has
  // blinked off.
  if (RuntimeHidden) return;
  // With show_hidden a hidden layer is still painted, on a grey fill that covers whatever the
  // bitmap held.
  if (bl_hide) {
    if (!show_hidden) return;
    TCanvas& c = *bitmap.Canvas;
    c.Brush->Style = platform::bsSolid;
    c.Brush->Color = platform::RGB(220, 220, 220);
    c.FillRect(TRect{0, 0, bitmap.Width(), bitmap.Height()});
  }
  // A paint order replaces the list passes below entirely; BackList and FrontList then have no
  // effect.
  if (!PaintOrder.empty()) {
    PaintByOrder(bitmap, picture_store);
    return;
  }
  // Paints in list order, so later entries lie above earlier ones. ValidGroup filters out the -1
  // of an unreadable entry and indices that no longer name a group.
  auto paint_listed = [&](const TStringList& list) {
    for (int i = 0; i < list.Count(); ++i) {
      const int index = ListIndex(list[i]);
      if (ValidGroup(index)) Group(index)->PaintInLayer(bitmap, picture_store);
    }
  };
  paint_listed(BackList);
  // Worked out once for the three passes that follow. Each unlisted group meets the condition of
  // exactly one pass: media, then plain, then frame or text box. With empty lists and groups 0 =
  // text box, 1 = media, 2 = plain, the painting order is 1, 2, 0.
  std::vector<char> listed(static_cast<size_t>(GroupCount), 0);
  for (int i = 0; i < GroupCount; ++i)
    listed[static_cast<size_t>(i)] = ListHolds(BackList, i) || ListHolds(FrontList, i);
  for (int i = 0; i < GroupCount; ++i)
    if (!listed[static_cast<size_t>(i)] && HasMediaFile(*Group(i)))
      Group(i)->PaintInLayer(bitmap, picture_store);
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    if (!listed[static_cast<size_t>(i)] && !HasMediaFile(*g) && !HasFrameOrTextBox(*g))
      g->PaintInLayer(bitmap, picture_store);
  }
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    if (!listed[static_cast<size_t>(i)] && !HasMediaFile(*g) && HasFrameOrTextBox(*g))
      g->PaintInLayer(bitmap, picture_store);
  }
  paint_listed(FrontList);
}

// The flags left by the previous paint must be cleared first, or the last loop would skip groups
// that this order doesn't mention.
void TL::PaintByOrder(TBitmap& bitmap, QIODevice* picture_store) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->PaintedFlag = false;
  // A figure group paints one bone at each of its pairs, so the bones of
  // figures in different groups interleave.
  for (const TPaintOrderEntry& pair : PaintOrder) {
    // An order number without a group is passed over by the null check.
    const int index = FindGroupByOrder(pair.order);
    TG* g = Group(index);
    if (g == nullptr) continue;
    const bool first = !g->PaintedFlag;
    // Set before the hidden and deleted test, so that a group skipped there isn't picked up again
    // by the last loop.
    g->PaintedFlag = true;
    if (g->Deleted || g->G_Hide) continue;
    if (g->FindShape(kFigureShape) >= 0) {
      g->PaintBonePart(bitmap, picture_store, pair.part);
      continue;
    }
    g->PaintInLayer(bitmap, picture_store);
    // A group named by several pairs is painted at each of them, but its box and centre cross are
    // handled only at the first.
    if (first) {
      g->UpdateBox();
      if (g->ShowCentreCross) g->PaintCentreCross(*bitmap.Canvas);
    }
  }
  // Groups that the order leaves out come last and so lie on top.
  for (int i = 0; i < GroupCount; ++i)
    if (!Group(i)->PaintedFlag) Group(i)->PaintInLayer(bitmap, picture_store);
}

void TL::PaintSelectionMarks(TBitmap& bitmap, bool with_frame) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->PaintSelection(bitmap, with_frame);
}

// --- Hit testing ----------------------------------------------------------------------------

namespace {

// Steps 2-4 of the hit test: every group tested, its answer kept in HitFlag;
// the smallest box wins, the topmost among equal areas.
int SmallestHit(TL& layer, int x, int y) {
  int hits = 0;
  int only = -1;
  for (int i = 0; i < layer.GroupCount; ++i) {
    TG* g = layer.Group(i);
    g->HitFlag = g->HitTest(x, y);
    if (g->HitFlag) {
      ++hits;
      only = i;
    }
  }
  // No hit leaves -1 and a single hit is the answer already, so areas are compared only from two
  // hits on.
  if (hits <= 1) return only;
  int best = -1;
  long long best_area = 0;
  // Running from the top down with a strict comparison is what favours the topmost. With areas
  // 400, 400 and 900 for groups 1, 3 and 5, group 5 is taken first, 3 replaces it, and 1 doesn't
  // replace 3.
  for (int i = layer.GroupCount - 1; i >= 0; --i) {
    TG* g = layer.Group(i);
    if (!g->HitFlag) continue;
    const long long area = g->BoundsArea();
    if (best < 0 || area < best_area) {
      best = i;
      best_area = area;
    }
  }
  return best;
}

}  // namespace

// The selected group keeps the hit even when a smaller one lies over it. This is no pure query:
// the refresh can change G_select, and SmallestHit rewrites the HitFlag of every group.
int TL::HitTest(int x, int y) {
  const int selected = FirstSelectedGroup(true);
  if (selected >= 0 && Group(selected)->HitTest(x, y)) return selected;
  return SmallestHit(*this, x, y);
}

// A click on a selected group works inside that group and leaves the others alone. Otherwise the
// group of the hot spot is picked, and failing that the smallest one under the point.
void TL::ClickSelect(int x, int y, int select_mode, bool skip) {
  if (skip) return;
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    if (g->G_select > 0 && g->HitTest(x, y)) {
      ClickInSelectedGroup(i, x, y);
      return;
    }
  }
  int target = -1;
  // HotSpotGroup comes from the last FindHotSpot call and is taken without testing this point
  // again.
  if (ValidGroup(HotSpotGroup)) {
    ClearShapeSelections();
    target = HotSpotGroup;
  } else {
    const int first = FirstSelectedGroup(false);
    if (first >= 0 && Group(first)->G_select > 0 && Group(first)->HitTest(x, y)) {
      ClickInSelectedGroup(first, x, y);
      return;
    }
    // The shape selections are cleared before the target is checked, so a click on empty canvas
    // clears them too.
    target = SmallestHit(*this, x, y);
    ClearShapeSelections();
    if (target < 0) return;
  }
  SelectPicked(*Group(target), select_mode);
}

// With several live shapes the first click takes the group to state 3 and later clicks pick a
// shape for point editing. With one shape or none there is nothing to choose between, so the group
// goes to 2 and a hit shape that allows it enters vertex editing at once.
void TL::ClickInSelectedGroup(int index, int x, int y) {
  TG* g = Group(index);
  if (g == nullptr) return;
  if (g->LiveUnitCountNoFrame() > 1) {
    if (g->G_select == 3)
      g->PickUnitForPointEdit(x, y);
    else
      g->G_select = 3;
    return;
  }
  g->G_select = 2;
  const int hit = g->UnitAt(x, y);
  if (hit >= 0 && g->Unit(hit)->AllowsVertexEdit()) g->Unit(hit)->select = 2;
}

// Doesn't deselect the other groups, so repeated calls can build a multiple selection. True means
// that a group was hit, whether it was switched on or off.
bool TL::ToggleSelectAt(int x, int y) {
  const int index = HitTest(x, y);
  if (index < 0) return false;
  TG* g = Group(index);
  if (g->G_select > 0) {
    g->G_select = 0;
    g->Deselect();
  } else {
    SelectPicked(*g, 0);
  }
  return true;
}

// --- Stepping through the selection ------------------------------------------------------------

namespace {

// Moves the point-edit mark (select 2) round the shapes of one group. With four shapes, forward
// from 3 gives 0 and backward from 0 gives (0 - 1 + 4) % 4 = 3; adding the count keeps the
// remainder from going negative. Without an edited shape it starts at the first or the last.
void StepPointEditedShape(TG& g, bool forward) {
  int edited = -1;
  for (int i = 0; i < g.UnitCount; ++i)
    if (g.Unit(i)->select == 2) {
      edited = i;
      break;
    }
  int next;
  if (edited < 0) {
    next = forward ? 0 : g.UnitCount - 1;
  } else {
    // Cleared before the new mark is set: in a group of one shape both are the same shape, which
    // must end at 2.
    g.Unit(edited)->select = 0;
    next = forward ? (edited + 1) % g.UnitCount : (edited - 1 + g.UnitCount) % g.UnitCount;
  }
  if (next >= 0 && next < g.UnitCount) g.Unit(next)->select = 2;
}

}  // namespace

// A sole selected group in state 3 is stepped through shape by shape; in another state the
// selection moves to the neighbouring group, wrapping at the ends. With no group or several
// selected, it restarts at group 0 in either direction.
static void StepSelection(TL& layer, bool forward) {
  if (layer.GroupCount <= 0) return;
  const int only = layer.OnlySelectedGroup();
  int chosen = 0;
  if (only >= 0) {
    TG* g = layer.Group(only);
    if (g->G_select == 3) {
      if (g->UnitCount > 0) StepPointEditedShape(*g, forward);
      return;
    }
    chosen = forward ? (only + 1) % layer.GroupCount
                     : (only - 1 + layer.GroupCount) % layer.GroupCount;
  }
  layer.Deselect();
  layer.CurrentGroup = chosen;
  TG* g = layer.Group(chosen);
  g->G_select = PickState(*g);
  if (g->LiveUnitCount() == 1) g->Unit(g->FirstLiveUnit())->select = 1;
}

void TL::SelectNext() { StepSelection(*this, true); }
void TL::SelectPrevious() { StepSelection(*this, false); }

// Brings a single-shape group into the state CurrentEditKind asks for: the shape at select 2 and a
// point index that isn't negative. An index already set is kept.
void TL::EditOnlySelected() {
  const int only = OnlySelectedGroup();
  if (only < 0) return;
  CurrentGroup = only;
  TG* g = Group(only);
  g->G_select = 2;
  if (g->LiveUnitCount() == 1) {
    TU* u = g->Unit(g->FirstLiveUnit());
    u->select = 2;
    if (u->po_idx < 0) u->po_idx = 0;
  }
}

// --- Selecting by rule -----------------------------------------------------------------------

int TL::SelectAll() {
  int total = 0;
  for (int i = 0; i < GroupCount; ++i) total += Group(i)->SelectWhole();
  return total;
}

// The result says only that the layer has groups, not that the rectangle touched one.
bool TL::SelectInRect(int x1, int y1, int x2, int y2) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->SelectIfTouched(x1, y1, x2, y2);
  return GroupCount > 0;
}

// Only one group ends up selected. The one selected before gets the first try, so it must be
// looked up before Deselect; after it the groups follow in list order.
int TL::SelectShapesInEllipse(int cx, int cy, int rx, int ry) {
  const int first = FirstSelectedGroup(true);
  Deselect();
  auto take = [&](int index) {
    TG* g = Group(index);
    if (!g->SelectUnitsInEllipse(cx, cy, rx, ry)) return false;
    g->G_select = 2;
    return true;
  };
  if (first >= 0 && take(first)) return first;
  for (int i = 0; i < GroupCount; ++i) {
    const TG* g = Group(i);
    if (g->Deleted || g->G_Hide) continue;
    if (take(i)) return i;
  }
  return -1;
}

// Every group of that name is selected. The old selection is gone even when no name matches.
bool TL::SelectGroupsByName(std::string_view name) {
  Deselect();
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    if (!EqualsNoCase(g->GName, name)) continue;
    g->G_select = 1;
    g->SelectAllUnits();
    any = true;
  }
  return any;
}

// If a selected group already holds a figure, the selection stays as it is; this check has to run
// before Deselect.
void TL::SelectFigureGroups() {
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    if (g->G_select > 0 && g->FindShape(kFigureShape) >= 0) return;
  }
  Deselect();
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    if (g->FindShape(kFigureShape) < 0) continue;
    g->G_select = 1;
    for (int k = 0; k < g->UnitCount; ++k) g->Unit(k)->select = 1;
  }
}

// --- Selection queries --------------------------------------------------------------------------

int TL::FirstSelectedGroup(bool refresh) {
  // Carries shape marks up to their groups. It overwrites the group's state whatever it was, so a
  // group in state 1 or 3 with a marked shape becomes 2; pass false where that state must survive.
  if (refresh) {
    for (int i = 0; i < GroupCount; ++i) {
      TG* g = Group(i);
      for (int k = 0; k < g->UnitCount; ++k)
        if (g->Unit(k)->select > 0) {
          g->G_select = 2;
          break;
        }
    }
  }
  for (int i = 0; i < GroupCount; ++i)
    if (IsLive(*Group(i)) && Group(i)->G_select > 0) return i;
  return -1;
}

// Gives -1 both for no selected group and for more than one. Shape marks aren't looked at, only
// G_select.
int TL::OnlySelectedGroup() const {
  int found = -1;
  for (int i = 0; i < GroupCount; ++i) {
    if (Group(i)->G_select <= 0) continue;
    if (found >= 0) return -1;
    found = i;
  }
  return found;
}

int TL::SelectedGroupCount() const {
  int n = 0;
  for (int i = 0; i < GroupCount; ++i) n += GroupOrShapeSelected(*Group(i)) ? 1 : 0;
  return n;
}

// Counts shapes by their own mark: a group in state 1 whose shapes all have select 0 adds nothing
// here, though SelectedGroupCount counts it.
int TL::SelectedShapeTotal() const {
  int n = 0;
  for (int i = 0; i < GroupCount; ++i) {
    const TG* g = Group(i);
    if (!GroupOrShapeSelected(*g) || g->Deleted) continue;
    for (int k = 0; k < g->UnitCount; ++k)
      if (!g->Unit(k)->deleted && g->Unit(k)->select > 0) ++n;
  }
  return n;
}

bool TL::HasSelection() const {
  if (bl_hide) return false;
  for (int i = 0; i < GroupCount; ++i)
    if (GroupOrShapeSelected(*Group(i))) return true;
  return false;
}

// Each group yields at most one kind, and the answer holds only when exactly one group yields. Two
// groups with one selected line each give -1, although the kinds agree.
int TL::SelectedShapeKind() const {
  int kind = -1;
  int yielded = 0;
  for (int i = 0; i < GroupCount; ++i) {
    const TG* g = Group(i);
    if (g->Deleted) continue;
    int one = -1;
    // A whole-selected group with a single live shape yields that shape's kind even if the shape
    // itself carries no mark.
    if (g->G_select == 1 || g->G_select == 2) {
      if (g->LiveUnitCount() == 1) one = g->Unit(g->FirstLiveUnit())->Shape;
    }
    if (one < 0) {
      int count = 0;
      for (int k = 0; k < g->UnitCount; ++k) {
        const TU* u = g->Unit(k);
        if (!u->deleted && u->select > 0) {
          ++count;
          one = u->Shape;
        }
      }
      // Two or more marked shapes in a group make it yield nothing, so it doesn't disturb the
      // answer of another group.
      if (count != 1) one = -1;
    }
    if (one >= 0) {
      ++yielded;
      kind = one;
    }
  }
  return yielded == 1 ? kind : -1;
}

int TL::SelectedShapeMode() const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG* g = Group(i);
    if (g->Deleted) continue;
    for (int k = 0; k < g->UnitCount; ++k) {
      const TU* u = g->Unit(k);
      if (!u->deleted && u->select > 0) return u->select;
    }
  }
  return -1;
}

// Unlike SelectedShapeMode, this gives 0 rather than -1 when nothing is marked, and it doesn't
// skip deleted shapes or groups.
int TL::FirstShapeSelectState() const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG* g = Group(i);
    for (int k = 0; k < g->UnitCount; ++k)
      if (g->Unit(k)->select > 0) return g->Unit(k)->select;
  }
  return 0;
}

// The first matching text of each group counts, and the text is returned only if one group
// supplied it. An empty result can therefore mean none, several, or one empty text.
AnsiString TL::SelectedTextBoxText() const {
  AnsiString text;
  int groups = 0;
  for (int i = 0; i < GroupCount; ++i) {
    const TG* g = Group(i);
    if (g->Deleted || !GroupOrShapeSelected(*g)) continue;
    for (int k = 0; k < g->UnitCount; ++k) {
      const TU* u = g->Unit(k);
      if (u->deleted || (u->Shape != TShapeKind::kText && u->Shape != TShapeKind::kTextFrame))
        continue;
      if (g->G_select == 1 || u->select > 0) {
        ++groups;
        text = u->Text;
        break;
      }
    }
  }
  return groups == 1 ? text : AnsiString{};
}

namespace {

// In state 1 the whole group is selected, so its first live shape serves even without a mark of
// its own.
const TU* FirstSelectedLiveUnit(const TG& g) {
  for (int k = 0; k < g.UnitCount; ++k) {
    const TU* u = g.Unit(k);
    if (!u->deleted && (u->select > 0 || g.G_select == 1)) return u;
  }
  return nullptr;
}

}  // namespace

// The answer 0 covers both no selected shape and a brush colour of 0.
int TL::SelectedColour() {
  const int index = FirstSelectedGroup(true);
  if (index < 0) return 0;
  const TU* u = FirstSelectedLiveUnit(*Group(index));
  return u != nullptr ? u->BrushColor : 0;
}

// --- Mouse steps -----------------------------------------------------------------------------

bool TL::LeaveVertexMode() {
  bool any = false;
  // The call stands left of the || so that it runs for every group; the other way round, the first
  // true would skip the rest.
  for (int i = 0; i < GroupCount; ++i) any = Group(i)->LeaveVertexMode() || any;
  return any;
}

bool TL::PointOnSelection(int x, int y) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) any = Group(i)->PointOnSelection(x, y) || any;
  return any;
}

// The old hot spot is dropped first, since ClickSelect would otherwise act on a group found at an
// earlier point.
bool TL::FindHotSpot(int x, int y, TRect& mark, bool& found) {
  HotSpotGroup = -1;
  found = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    if (g->Deleted || g->G_Hide || !g->BoxContains(x, y)) continue;
    if (g->CenterMarkAt(x, y, mark)) {
      HotSpotGroup = i;
      found = true;
      return true;
    }
  }
  return false;
}

int TL::SelectedShapeCount() const {
  if (bl_hide || bl_backbmp) return 0;
  int n = 0;
  for (int i = 0; i < GroupCount; ++i) n += Group(i)->EditableUnitCount();
  return n;
}

int TL::SelectedEditMode() {
  const int index = FirstSelectedGroup(false);
  return index < 0 ? 0 : Group(index)->SingleUnitEditState();
}

// Answers 1 only for a current group whose single live shape is an area, line or limb in point
// editing with a point chosen; everything else is 0.
int TL::CurrentEditKind() const {
  const TG* g = Group(CurrentGroup);
  if (g == nullptr || g->G_select <= 0 || g->LiveUnitCount() != 1) return 0;
  const TU* u = g->Unit(g->FirstLiveUnit());
  if (u->select != 2 || u->po_idx < 0) return 0;
  return (u->Shape == TShapeKind::kArea || u->Shape == TShapeKind::kLine ||
          u->Shape == TShapeKind::kLimb)
             ? 1
             : 0;
}

// Records the group whose handle was hit; PressForTransform and PressForShapes make it the current
// group. Without a positive answer the result is that of the last group, or -1 in an empty layer.
int TL::HandleAt(int x, int y) {
  HandleGroup = -1;
  int answer = -1;
  for (int i = 0; i < GroupCount; ++i) {
    answer = Group(i)->HandleAt(x, y);
    if (answer > 0) {
      HandleGroup = i;
      return answer;
    }
  }
  return answer;
}

// True means some shape was in point editing and got the click, not that a point changed.
// point_changed may be null and is never set to false here, so the caller must initialise it.
bool TL::ClickPoints(int x, int y, bool* point_changed) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    if (g->Deleted || g->G_Hide || (g->G_select != 2 && g->G_select != 3)) continue;
    for (int k = 0; k < g->UnitCount; ++k) {
      TU* u = g->Unit(k);
      if (u->deleted) continue;
      // State 3 puts all live shapes of the group into point editing, so this has to precede the
      // test below.
      if (g->G_select == 3) u->select = 2;
      if (u->select != 2) continue;
      if (u->ClickPoint(x, y) == TU::PointClick::kPointChanged && point_changed) *point_changed = true;
      any = true;
    }
  }
  return any;
}

// Moves marked shapes of the first selected group only, whereas MoveSelectionBy asks every group.
bool TL::MoveSelectedShapesBy(double dx, double dy) {
  const int index = FirstSelectedGroup(true);
  if (index < 0) return false;
  TG* g = Group(index);
  bool any = false;
  for (int k = 0; k < g->UnitCount; ++k) {
    TU* u = g->Unit(k);
    if (u->deleted || u->select <= 0) continue;
    u->MoveBy(dx, dy);
    any = true;
  }
  return any;
}

bool TL::PrepareRegionDrag(int ex, int ey, int rx, int ry) {
  const int index = FirstSelectedGroup(true);
  if (index < 0) return false;
  return Group(index)->BeginRegionDrag(ex, ey, rx, ry);
}

// Looks the group up afresh at each step, so the selection must stay the same after
// PrepareRegionDrag for the drag to reach the same group.
bool TL::DragSelectedShapes(int ex, int ey, int rx, int ry, double dx, double dy) {
  const int index = FirstSelectedGroup(true);
  if (index < 0) return false;
  return Group(index)->RegionDragStep(ex, ey, rx, ry, dx, dy);
}

bool TL::SetBrushColour(int colour) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG* g = Group(i);
    for (int k = 0; k < g->UnitCount; ++k) {
      TU* u = g->Unit(k);
      if (u->deleted) continue;
      // In state 3 just the shapes in point editing take the colour. In states 1 and 2 all live
      // shapes do, and in an unselected group only the marked ones.
      const bool takes = g->G_select == 3 ? u->select == 2 : (g->G_select > 0 || u->select > 0);
      if (!takes) continue;
      u->SetBrushColour(colour, false);
      if (g->Style == 1) u->PenColor = colour;
      any = true;
    }
  }
  return any;
}

}  // namespace hlxk
