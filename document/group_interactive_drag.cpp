// The drag steps of a mouse edit of a group, the release and the commits
// that end it, point-edit clicks and the light box scaler.
#include <cmath>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

void MarkDragged(TG& g, int i) {
  if (g.UnitDragged.size() < static_cast<size_t>(g.UnitCount))
    g.UnitDragged.resize(static_cast<size_t>(g.UnitCount), false);
  g.UnitDragged[static_cast<size_t>(i)] = true;
}

// True once for a shape marked as dragged since the press; the mark goes.
bool TakeDragMark(TG& g, int i) {
  if (static_cast<size_t>(i) >= g.UnitDragged.size() || !g.UnitDragged[static_cast<size_t>(i)])
    return false;
  g.UnitDragged[static_cast<size_t>(i)] = false;
  return !g.Unit(i)->deleted;
}

// The picked vertex (or a limb's picked bend point) moves by (dx, dy); the
// joints of a figure that hang on a moved joint follow.  True when a vertex
// moved.
bool DragVertexStep(TU& u, int dx, int dy) {
  if (u.deleted) return false;
  if (u.Shape == TShapeKind::kLimb && u.second_outline_picked && u.selected_second_vertex >= 0 &&
      static_cast<size_t>(u.selected_second_vertex) < u.b_po.size()) {
    const TPointD& p = u.b_po[static_cast<size_t>(u.selected_second_vertex)];
    return u.MoveSecondVertex(static_cast<int>(std::floor(u.Left + p.x)) + dx,
                              static_cast<int>(std::floor(u.Top + p.y)) + dy);
  }
  if (u.joint_mode || u.po_idx < 0 || static_cast<size_t>(u.po_idx) >= u.Po.size()) return false;
  TPointD& p = u.Po[static_cast<size_t>(u.po_idx)];
  p.x += dx;
  p.y += dy;
  const int x = static_cast<int>(std::floor(u.Left + p.x));
  const int y = static_cast<int>(std::floor(u.Top + p.y));
  if (u.Shape == kSkeletonFigureKind) u.FollowJoint(u.po_idx, dx, dy);
  if (u.Shape == kStickFigureKind) u.FollowStickJoint(u.po_idx, dx, dy);
  u.NormalizeUnlessPicture();
  u.DragAroundPin(x, y);
  return true;
}

}  // namespace

bool TG::DragStep(int x, int y, int dx, int dy) {
  if (Deleted || G_Hide) return false;
  if (G_select > 0) {
    if (RotateDragTo(x, y)) return true;
    if (StretchMode) {
      for (int i = 0; i < UnitCount; ++i) {
        Unit(i)->Left += dx;
        Unit(i)->Top += dy;
      }
      UpdateBox();
      return true;
    }
  }
  if (G_select == 3 && PressHandle >= 0) return DragEditFrame(x, y, dx, dy);
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted || u->select != 2) continue;
    if (u->MouseDrag(x, y, dx, dy) != 0) {
      MarkDragged(*this, i);
      any = true;
    }
  }
  return any;
}

bool TG::DragEditedVertices(int /*x*/, int /*y*/, int dx, int dy) {
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->select != 2 || !DragVertexStep(*u, dx, dy)) continue;
    MarkDragged(*this, i);
    any = true;
  }
  return any;
}

bool TG::ReleaseUnits(int x, int y) {
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    if (!TakeDragMark(*this, i)) continue;
    TU* u = Unit(i);
    u->Normalize();
    u->press_near_vertex = false;
    u->BeginTransform();
    u->start_width = u->Width;
    u->start_height = u->Height;
    u->drag_start_left = u->Left;
    u->drag_start_top = u->Top;
    u->press_point = {x, y};
    any = true;
  }
  return any;
}

bool TG::CommitPendingUnits(int x, int y) {
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    if (!TakeDragMark(*this, i)) continue;
    TU* u = Unit(i);
    u->Normalize();
    u->base_width = u->Width;
    u->base_height = u->Height;
    u->press_point = {x, y};
    any = true;
  }
  return any;
}

void TG::CommitVertexDrag() {
  if (Deleted || G_Hide || G_select != 2) return;
  for (int i = 0; i < UnitCount; ++i) Unit(i)->CopyPointsToStart();
  // The moved points are the new base, so that a later resize of the group
  // starts from the edited outline instead of undoing the edit.
  UpdateBox();
  StoreBase();
}

bool TG::ClickPoints(int x, int y, bool* point_changed) {
  if (Deleted || G_Hide || (G_select != 2 && G_select != 3)) return false;
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    if (G_select == 3) u->select = 2;
    if (u->select != 2) continue;
    if (u->ClickPoint(x, y) == TU::PointClick::kPointChanged && point_changed) *point_changed = true;
    any = true;
  }
  return any;
}

}  // namespace hlxk
