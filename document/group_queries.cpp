// The element group: queries over its live shapes, the group box and the
// dropping of the shapes' selection.
#include <algorithm>
#include <cmath>

#include "document/group.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {
// Walks the shapes of a group by index to count, find, measure or deselect them; the queries pass
// over deleted shapes. CalcBox unites the live shapes into the group box, and its first success
// also fixes the base size and offsets. Deselect clears the shapes' selection before the group's
// own.
constexpr int kFrameRectangleKind = 2020;
}

int TG::LiveUnitCount() const {
  if (Deleted) return 0;
  int n = 0;
  for (int i = 0; i < UnitCount; ++i) n += Unit(i)->deleted ? 0 : 1;
  return n;
}

int TG::LiveUnitCountNoFrame() const {
  if (Deleted) return 0;
  int n = 0;
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    n += (!u->deleted && u->Shape != kFrameRectangleKind) ? 1 : 0;
  }
  return n;
}

// The group's own Deleted flag is not looked at here, unlike in LiveUnitCount.
int TG::FirstLiveUnit() const {
  for (int i = 0; i < UnitCount; ++i)
    if (!Unit(i)->deleted) return i;
  return -1;
}

int TG::LastLiveUnit() const {
  for (int i = UnitCount - 1; i >= 0; --i)
    if (!Unit(i)->deleted) return i;
  return -1;
}

int TG::FirstUnitShape() const {
  const int i = FirstLiveUnit();
  return i < 0 ? -1 : Unit(i)->Shape;
}

int TG::FindShape(int code) const {
  for (int i = 0; i < UnitCount; ++i)
    if (!Unit(i)->deleted && Unit(i)->Shape == code) return i;
  return -1;
}

bool TG::UpdateBox() { return CalcBox(false); }

// On a false result the box and the base stay as they were.
bool TG::CalcBox(bool respect_hidden) {
  if (Deleted) return false;
  if (respect_hidden && G_Hide) return false;
  double min_x = 100000, min_y = 100000, max_x = -100000, max_y = -100000;
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    if (u->deleted) continue;
    any = true;
    min_x = std::min(min_x, u->Left);
    max_x = std::max(max_x, u->Left + u->Width);
    min_y = std::min(min_y, u->Top);
    max_y = std::max(max_y, u->Top + u->Height);
  }
  // A group whose shapes are all deleted keeps its box: the sentinels would
  // make a box of 100000 by -200000.
  if (!any) return false;
  // Origin and size are floored apart: shapes from 10.6 to 30.4 give BoxX 10 and BoxW 19, so the
  // box ends at 29.
  BoxX = std::floor(min_x);
  BoxY = std::floor(min_y);
  BoxW = std::floor(max_x - min_x);
  BoxH = std::floor(max_y - min_y);
  // Later calls change the box but leave the base alone for as long as BaseRecorded stays set.
  if (!BaseRecorded) {
    BaseW = BoxW;
    BaseH = BoxH;
    RecordUnitOffsets(BoxX, BoxY);
    BaseRecorded = true;
  }
  return true;
}

// Deleted shapes get a slot too, so that slot i belongs to Unit(i).
void TG::RecordUnitOffsets(double box_left, double box_top) {
  UnitBaseOffsets.resize(static_cast<size_t>(UnitCount));
  UnitBaseFontSizes.resize(static_cast<size_t>(UnitCount));
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    UnitBaseOffsets[static_cast<size_t>(i)] = TPointD{u->Left - box_left, u->Top - box_top};
    UnitBaseFontSizes[static_cast<size_t>(i)] = u->FontSize;
  }
}

bool TG::DropUnitSelection() {
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->select > 0) {
      u->Deselect();
      u->po_idx = -1;
      u->selected_joint = -1;
      any = true;
    }
  }
  return any;
}

// Both parts are cleared before the result is formed; true means there was something to drop.
bool TG::Deselect() {
  const bool any = DropUnitSelection();
  const bool was = G_select != 0;
  G_select = 0;
  return any || was;
}

}  // namespace hlxk
