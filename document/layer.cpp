// The layer: creation, list building, look-ups, deletion, bounds and the
// group orders.
#include <algorithm>

#include "document/layer.h"
#include "foundation/script_text.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

TL::TL() = default;

// Groups go first, then the history and the lists, as members unwind.
TL::~TL() = default;

// The loops below use the result unchecked. That holds because they stay under GroupCount, which
// must not exceed the size of Groups.
TG* TL::Group(int i) const { return ValidGroup(i) ? Groups[static_cast<size_t>(i)].get() : nullptr; }

TG& TL::NewGroup() {
  // GroupCount, not the vector's size, says how many groups count. Surplus entries are freed first
  // so that the new group lands at index GroupCount: with a count of 2 and 3 stored, the third
  // goes and the new group takes index 2.
  if (static_cast<int>(Groups.size()) > GroupCount) Groups.resize(static_cast<size_t>(GroupCount));
  Groups.push_back(std::make_unique<TG>());
  ++GroupCount;
  GroupAdded = true;
  return *Groups.back();
}

// --- List building -------------------------------------------------------------------

int TL::AddGroup(int x, int y) {
  // CurrentGroup stays as it was; callers that want the new group current set it themselves, as
  // AddShape does.
  TG& g = NewGroup();
  g.BoxX = x;
  g.BoxY = y;
  return GroupCount - 1;
}

void TL::AppendGroup(bool select) {
  TG& g = NewGroup();
  if (select) g.G_select = 1;
  CurrentGroup = GroupCount - 1;
}

int TL::AddShape(int x, int y, int width, int height, int kind, int colour,
                 std::string_view parameters, std::string_view points, double factor1,
                 double factor2, bool fit, bool select) {
  const int index = AddGroup(x, y);
  CurrentGroup = index;
  TG& g = *Group(index);
  g.AddUnit(x, y, width, height, kind, colour, parameters, points, factor1, factor2, fit);
  // The clearing covers the new shape as well, so it has to come before the selection is set.
  ClearShapeSelections();
  if (select) {
    g.G_select = 2;
    // The new group may have no shape after AddUnit, so the count is checked before shape 0 is
    // touched.
    if (g.UnitCount > 0) g.Unit(0)->select = 1;
  }
  return index;
}

void TL::AddShapeToCurrent() {
  if (!ValidGroup(CurrentGroup)) CurrentGroup = AddGroup(0, 0);
  Group(CurrentGroup)->AddUnit();
}

void TL::AddShapeMerged(std::string_view group_name, std::string_view material_file, bool select) {
  // select matters only when a group has to be made; an existing current group keeps its state.
  if (!ValidGroup(CurrentGroup)) AppendGroup(select);
  TG& g = *Group(CurrentGroup);
  g.AddUnit();
  if (!group_name.empty()) g.GName = AnsiString(group_name);
  if (!material_file.empty()) g.SC_File = AnsiString(material_file);
}

void TL::FreeGroups() {
  Groups.clear();
  GroupCount = 0;
  // These indexes would point at freed groups. PaintOrder, the undo history and the front and back
  // lists are left alone.
  CurrentGroup = -1;
  HandleGroup = -1;
  HotSpotGroup = -1;
}

void TL::SplitIntoShapeGroups() {
  AnsiString text;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (!g.Deleted) text += g.UnitsAsGroupsText();
  }
  // The text has to be complete before this call, since the groups it is written from are
  // destroyed here.
  FreeGroups();
  InsertMaterial({}, {}, text, 0, 0, false, false, false);
}

// --- Look-ups --------------------------------------------------------------------------

int TL::FirstLiveGroup() const {
  for (int i = 0; i < GroupCount; ++i)
    if (!Group(i)->Deleted) return i;
  return -1;
}

int TL::FindGroupById(std::string_view id) const {
  // Without this test an empty id would match the first live group that has none.
  if (id.empty()) return -1;
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (!g.Deleted && EqualsNoCase(g.id, id)) return i;
  }
  return -1;
}

void TL::CollectGroupNames(TStringList& list) const {
  // Deleted groups are listed too.
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (!g.GName.empty()) list.Add(UpperAscii(g.GName));
  }
}

int TL::FindGroupByOrder(int order) const {
  for (int i = 0; i < GroupCount; ++i) {
    const TG& g = *Group(i);
    if (!g.Deleted && g.Order == order) return i;
  }
  return -1;
}

int TL::MaxOrder() const {
  int m = 0;
  // Deleted groups count as well, so an order above this maximum is new to them too.
  for (int i = 0; i < GroupCount; ++i) m = std::max(m, Group(i)->Order);
  return m;
}

void TL::ShiftOrders(int n) {
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // An Order of 0 or less stays put, while the listed entries all move, so positive orders and
    // their entries stay paired. With n = 3 the orders 0, 1, 2 become 0, 4, 5 and the entries 1, 2
    // become 4, 5.
    if (g.Order > 0) g.Order += n;
  }
  for (TPaintOrderEntry& e : PaintOrder) e.order += n;
}

// --- Selection ---------------------------------------------------------------------------

void TL::ClearShapeSelections() {
  for (int i = 0; i < GroupCount; ++i) Group(i)->DropUnitSelection();
}

bool TL::Deselect() {
  bool any = false;
  // The call stands before the "||" so that it runs for every group; the other way round, the loop
  // would stop deselecting after the first success.
  for (int i = 0; i < GroupCount; ++i) any = Group(i)->Deselect() || any;
  return any;
}

// --- Deletion -----------------------------------------------------------------------------

bool TL::DeleteGroupAt(int index) {
  // An index outside the list gives nullptr and the answer false.
  TG* g = Group(index);
  return g != nullptr && g->DeleteWithUnits();
}

bool TL::DeleteSelection(QIODevice* picture_store) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) any = Group(i)->DeleteSelection(picture_store) || any;
  return any;
}

bool TL::DeleteSelectedShapes(QIODevice* picture_store) {
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.G_Hide || g.Deleted) continue;
    int first_selected = -1;
    for (int k = 0; k < g.UnitCount && first_selected < 0; ++k)
      if (!g.Unit(k)->deleted && g.Unit(k)->select > 0) first_selected = k;
    // The first live selected shape decides for the whole group: if it is in state 2, the other
    // selected shapes go the same way, whatever their own state.
    if (g.G_select == 2 && first_selected >= 0 && g.Unit(first_selected)->select == 2) {
      // Vertex editing: the selected shapes go whole.  A skeleton figure
      // would drop only its selected part; the figure code does that, so a
      // figure stays as it is here.
      for (int k = 0; k < g.UnitCount; ++k) {
        TU& u = *g.Unit(k);
        if (u.deleted || u.select <= 0 || u.Shape == TShapeKind::kSkeletonFigure) continue;
        u.deleted = true;
        any = true;
      }
    } else if (g.G_select == 1) {
      // Only the group is marked; its shapes keep their own flags.
      g.Deleted = true;
      any = true;
    } else {
      // This branch takes every remaining group state, 0 included, so a selected shape goes even
      // when its group is not selected.
      for (int k = 0; k < g.UnitCount; ++k) {
        TU& u = *g.Unit(k);
        if (u.deleted || u.select <= 0) continue;
        u.MarkDeleted(picture_store);
        any = true;
      }
    }
  }
  return any;
}

bool TL::DeleteNamedGroups(std::string_view name) {
  // An empty name names no group (it would otherwise take every unnamed one).
  if (name.empty()) return false;
  bool any = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    // Groups already deleted match too, so true means that the name was found, not that something
    // changed.
    if (EqualsNoCase(g.GName, name)) {
      g.Deleted = true;
      any = true;
    }
  }
  return any;
}

int TL::DeleteGroupsOutside(int left, int top, int right, int bottom) {
  const TRectD area{double(left), double(top), double(right), double(bottom)};
  int n = 0;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.Deleted) continue;
    // A group that lies partly inside the area stays whole.
    if (!RectsDOverlap(g.GetBounds(), area)) {
      g.Deleted = true;
      ++n;
    }
  }
  return n;
}

// --- Bounds ----------------------------------------------------------------------------------

TRectD TL::GetBounds() const {
  // The union starts inside out, so the first group with an area sets all four sides: (10, 20, 50,
  // 60) gives exactly that. With no such group the caller gets the inverted rectangle back and
  // must expect right < left.
  TRectD u = kEmptyUnionBounds;
  for (int i = 0; i < GroupCount; ++i) {
    const TRectD b = Group(i)->GetBounds();
    if (RectHasArea(b)) WidenRect(u, b);
  }
  return u;
}

TRectD TL::GetFullBounds() const {
  TRectD u = kEmptyUnionBounds;
  for (int i = 0; i < GroupCount; ++i) {
    const TRectD b = Group(i)->GetFullBounds();
    if (RectHasArea(b)) WidenRect(u, b);
  }
  return u;
}

TRectD TL::GetSelectionBounds() const {
  TRectD u = kEmptyUnionBounds;
  // Keeps the inverted start value from reaching the caller; a selection without any area answers
  // zeros, unlike the two unions above.
  bool counted = false;
  for (int i = 0; i < GroupCount; ++i) {
    TG& g = *Group(i);
    if (g.Deleted || g.G_select <= 0) continue;
    const TRectD b = g.CalcBounds(false);
    if (!RectHasArea(b)) continue;
    WidenRect(u, b);
    counted = true;
  }
  return counted ? u : TRectD{};
}

// --- Moves and scales -------------------------------------------------------------------------

bool TL::Scale(double fx, double fy) {
  // The answer is fixed: false here and true in MoveBy, even for an empty layer, so neither tells
  // whether a group changed.
  for (int i = 0; i < GroupCount; ++i) Group(i)->ScaleXY(fx, fy);
  return false;
}

bool TL::MoveBy(double dx, double dy) {
  for (int i = 0; i < GroupCount; ++i) Group(i)->MoveBy(dx, dy);
  return true;
}

void TL::NormaliseBoxes() {
  // Deleted groups are passed on as well; any skipping is left to UpdateBox.
  for (int i = 0; i < GroupCount; ++i) Group(i)->UpdateBox();
}

}  // namespace hlxk
