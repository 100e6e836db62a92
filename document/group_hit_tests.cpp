// The element group under the mouse: box tests, the handles of the three
// selection states, picking the shape to edit and the changes between the
// selection states.
#include <algorithm>
#include <cmath>

#include "document/figure_part_services.h"
#include "document/group.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kSkeletonKind = 2222;
// Handles reach 3 units to either side with the ends included, so a handle at 100 takes whole
// mouse positions from 97 to 103.
constexpr int kTolerance = 3;

int Floor(double v) { return static_cast<int>(std::floor(v)); }

// v lies within the handle tolerance of the value c.
bool Near(double v, double c) { return v >= c - kTolerance && v <= c + kTolerance; }

}  // namespace

// --- Box tests -----------------------------------------------------------------------------

TPoint TG::Pivot() const {
  // The pivot is the centre of the box moved by its own offset, then floored. A BoxX of 10, a BoxW
  // of 25 and no offset give 22.5, so x is 22.
  return TPoint{Floor(BoxW / 2 + BoxX + PivotDX), Floor(BoxH / 2 + BoxY + PivotDY)};
}

bool TG::BoxContains(int x, int y) const { return NearBox(x, y, 0); }

bool TG::NearBox(int x, int y, int margin) const {
  if (Deleted || G_Hide) return false;
  // The edges belong to the box. From 10 with a width of 20 and a margin of 3, x may run from 7 to
  // 33.
  return BoxX - margin <= x && x <= BoxX + BoxW + margin && BoxY - margin <= y &&
         y <= BoxY + BoxH + margin;
}

bool TG::PointOnSelection(int x, int y) {
  if (Deleted || G_Hide) return false;
  if (G_select == 1 && BoxContains(x, y)) return true;
  // In state 3 the frame's handles count too, since they can be hit outside the box: by the
  // tolerance at the edges, or further out when the pivot has been moved there.
  if (G_select == 3 && (BoxContains(x, y) || EditFrameHandleAt(x, y) >= 0)) return true;
  // Reached in states 1 and 3 as well when the box was missed, so a selected shape can still
  // answer.
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->HitSelected(x, y)) return true;
  return false;
}

int64_t TG::BoundsArea() const {
  const TRectD b = GetBounds();
  // Each side is floored before the product: 10.9 by 5.5 gives 10 times 5 = 50. The product is
  // taken in 64 bits, so large sides do not overflow an int.
  return static_cast<int64_t>(std::floor(b.right - b.left)) *
         static_cast<int64_t>(std::floor(b.bottom - b.top));
}

// --- Handles --------------------------------------------------------------------------------

int TG::HandleAt(int x, int y) {
  // G_select chooses the set of handles: the group's box in state 1, the edit frame in state 3 and
  // the shapes' own handles otherwise. Codes from the different sets are not comparable without
  // knowing the state.
  if (Deleted || G_Hide) return -1;
  if (G_select == 1) return GroupHandleAt(x, y);
  if (G_select == 3) return EditStateHandleAt(x, y);
  for (int i = 0; i < UnitCount; ++i) {
    const int code = Unit(i)->HitHandle(x, y);
    if (code > 0) return code;
  }
  return -1;
}

// The corners come first, 1 to 4 from the top left through the top right; then the sides, 5 left,
// 6 top, 7 right and 8 bottom.
int TG::GroupHandleAt(int x, int y) const {
  if (Deleted || G_Hide) return -1;
  const double X = BoxX, Y = BoxY, W = BoxW, H = BoxH;
  if (Near(x, X) && Near(y, Y)) return 1;
  if (Near(x, X + W) && Near(y, Y)) return 2;
  if (Near(x, X + W) && Near(y, Y + H)) return 3;
  if (Near(x, X) && Near(y, Y + H)) return 4;
  // The strict comparisons leave the corner zones out, so a side handle covers only the stretch
  // between two corners.
  const bool inside_y = Y + kTolerance < y && y < Y + H - kTolerance;
  const bool inside_x = X + kTolerance < x && x < X + W - kTolerance;
  // A box 10 or less wide has no left or right handle and keeps its corners; the top and bottom
  // sides depend on the height in the same way.
  if (Near(x, X) && inside_y) return W > 10 ? 5 : -1;
  if (inside_x && Near(y, Y)) return H > 10 ? 6 : -1;
  if (Near(x, X + W) && inside_y) return W > 10 ? 7 : -1;
  if (inside_x && Near(y, Y + H)) return H > 10 ? 8 : -1;
  return -1;
}

int TG::EditFrameHandleAt(int x, int y) const {
  const double X = BoxX, Y = BoxY, W = BoxW, H = BoxH;
  const TPoint p = Pivot();
  // The pivot is tested first and wins where it lies on another handle. Its code is 0, so callers
  // must test for >= 0 and not > 0.
  if (Near(x, p.x) && Near(y, p.y)) return 0;
  if (Near(x, X) && Near(y, Y)) return 1;
  if (Near(x, X + W) && Near(y, Y)) return 2;
  if (Near(x, X + W) && Near(y, Y + H)) return 3;
  if (Near(x, X) && Near(y, Y + H)) return 4;
  // The side handles follow the pivot and not the middle of the sides. For a box from 0 to 100
  // with the pivot at (30, 40), handle 5 is at (0, 40) and handle 6 at (30, 0).
  if (Near(x, X) && Near(y, p.y)) return 5;
  if (Near(x, p.x) && Near(y, Y)) return 6;
  if (Near(x, X + W) && Near(y, p.y)) return 7;
  if (Near(x, p.x) && Near(y, Y + H)) return 8;
  return -1;
}

int TG::EditStateHandleAt(int x, int y) {
  // The individual frame handles are folded into the one code 220. A caller that needs to know
  // which one was hit asks EditFrameHandleAt again. There is no -1 here: any other point, even far
  // outside the box, gives 221.
  if (EditFrameHandleAt(x, y) >= 0) return 220;
  const int first = FirstSelectedUnit();
  if (first >= 0 && Unit(first)->HitHandle(x, y) == 20) return 220;
  return 221;
}

// --- Picking and selection states -------------------------------------------------------

int TG::UnitAt(int x, int y) {
  if (Deleted || G_Hide) return -1;
  int best = -1;
  int64_t best_distance = 0;
  // Of the shapes under the point, the one with the nearest centre is taken. The loop runs from
  // the last shape down and only a smaller distance replaces the best, so at equal distance the
  // higher index stays. Squared distances are enough for comparing.
  for (int i = UnitCount - 1; i >= 0; --i) {
    TU* u = Unit(i);
    if (!u->ContainsPoint(x, y)) continue;
    const int64_t d = u->CentreDistanceSq(x, y);
    if (best < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  return best;
}

void TG::PickUnitForPointEdit(int x, int y) {
  if (Deleted || G_Hide) return;
  // The old selection goes before the search, so a click beside all shapes leaves none selected.
  DropUnitSelection();
  const int i = UnitAt(x, y);
  if (i < 0) return;
  TU* u = Unit(i);
  u->select = 2;
  u->po_idx = u->VertexAt(x, y);
  // A shape with a nail also saves its pin base at this moment, after the point under edit has
  // been set.
  if (u->nail_idx >= 0) u->SavePinBase();
}

void TG::SetUnitsSelectState(int state, bool enter_joint_editing) {
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (state != 2) {
      // Any state but 2 also ends joint and part editing, so these flags do not linger on a shape
      // that has left point editing.
      u->select = state;
      u->joint_mode = false;
      u->part_editing = false;
      continue;
    }
    if (!u->AllowsVertexEdit()) {
      // A shape without vertex editing is selected as a whole instead, so after state 2 the group
      // may hold both 1 and 2.
      u->select = 1;
      continue;
    }
    u->select = 2;
    if (u->Shape == kSkeletonKind && enter_joint_editing) {
      // Repeated calls go one level deeper: the first turns on joint_mode, the next part_editing,
      // and further ones change nothing more.
      if (u->joint_mode)
        u->part_editing = true;
      else
        u->joint_mode = true;
    }
  }
}

bool TG::LeaveVertexMode() {
  if (Deleted || G_Hide) return false;
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    // Only state 2 steps back to 1. The joint and part flags are not touched here, and the result
    // tells whether any shape changed.
    if (Unit(i)->select != 2) continue;
    Unit(i)->select = 1;
    any = true;
  }
  return any;
}

int TG::FirstShapeSelectState() const {
  if (Deleted || G_Hide) return 0;
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->select > 0) return Unit(i)->select;
  return 0;
}

TRectD TG::SelectedUnitsBounds() {
  // The limits start inside out so that the first shape replaces them all. With nothing selected
  // they come back like this, left 100000 and right -100000, and callers must recognise that as
  // empty.
  TRectD b{100000, 100000, -100000, -100000};
  if (Deleted || G_Hide) return b;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->select < 1) continue;
    // Normalize comes before the reads, since the right and bottom edges are computed as Left +
    // Width and Top + Height.
    u->Normalize();
    b.left = std::min(b.left, u->Left);
    b.top = std::min(b.top, u->Top);
    b.right = std::max(b.right, u->Left + u->Width);
    b.bottom = std::max(b.bottom, u->Top + u->Height);
  }
  return b;
}

TRect TG::GetBaseRect() {
  // An early return gives a zero rectangle and leaves BaseLeft and BaseTop from an earlier call in
  // place.
  if (Deleted || G_Hide || UnitCount == 0) return {};
  double l = 100000, t = 100000, r = -100000, b = -100000;
  for (int i = 0; i < UnitCount; ++i) {
    const TU* u = Unit(i);
    l = std::min(l, u->base_left);
    t = std::min(t, u->base_top);
    r = std::max(r, u->base_left + u->base_width);
    b = std::max(b, u->base_top + u->base_height);
  }
  const TRect rect{Floor(l), Floor(t), Floor(r), Floor(b)};
  // The corner is also kept in the group, so calling this has an effect beyond its result. The
  // floored values are stored, the same as in the returned rectangle.
  BaseLeft = rect.left;
  BaseTop = rect.top;
  return rect;
}

}  // namespace hlxk
