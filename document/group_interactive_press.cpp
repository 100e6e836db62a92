// The press that starts a mouse edit of a group, and the drag rotation of
// the stretch tool.
#include <cmath>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

void TakePressFromBox(TG& g) {
  g.PressX = g.EditX = g.BoxX;
  g.PressY = g.EditY = g.BoxY;
  g.PressW = g.EditW = g.BoxW;
  g.PressH = g.EditH = g.BoxH;
}

void ClearDragMarks(TG& g) { g.UnitDragged.assign(static_cast<size_t>(g.UnitCount), false); }

// The point-edit press of one shape: the vertex under the press is picked
// (or a near one noted) and the start state is recorded.
void PressVertex(TU& u, int x, int y) {
  if (u.deleted) return;
  u.BeginDrag(x, y);
}

}  // namespace

void TG::PressForTransform(int x, int y, bool shift, bool ctrl, bool alt) {
  if (Deleted || G_Hide) return;
  UpdateBox();
  ClearDragMarks(*this);
  if (G_select > 0 && StretchMode) {
    BeginRotateDrag(x, y);
    return;
  }
  TakePressFromBox(*this);
  switch (G_select) {
    case 1:
      // Start offsets are kept as the start position; offsets from the
      // press box follow from it.
      for (int i = 0; i < UnitCount; ++i)
        if (!Unit(i)->deleted) Unit(i)->BeginTransform();
      break;
    case 2:
      for (int i = 0; i < UnitCount; ++i) Unit(i)->MouseDown(x, y, {shift, ctrl, alt});
      break;
    case 3:
      for (int i = 0; i < UnitCount; ++i) Unit(i)->BeginTransform();
      PressHandle = EditFrameHandleAt(x, y);
      break;
    default: break;
  }
  FrameStretched = false;
}

void TG::PressForShapes(int x, int y) {
  if (Deleted || G_Hide) return;
  PressW = BoxW;
  PressH = BoxH;
  ClearDragMarks(*this);
  if (G_select == 2 || G_select == 3) {
    for (int i = 0; i < UnitCount; ++i) {
      PressVertex(*Unit(i), x, y);
      if (G_select == 3) Unit(i)->BeginTransform();
    }
  }
  FrameStretched = false;
  PressHandle = EditFrameHandleAt(x, y);
}

// --- Drag rotation ---------------------------------------------------------------

bool TG::BeginRotateDrag(int x, int y) {
  const TRectD b = GetBounds();
  RotatePress = {x, y};
  RotateCentre = {FloorToInt((b.left + b.right) / 2), FloorToInt((b.top + b.bottom) / 2)};
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    u->BeginCentreStretch(x, y);
    u->Work().centre_stretch_centre = RotateCentre;
  }
  return true;
}

bool TG::RotateDragTo(int x, int y) {
  if (!StretchMode) return false;
  const TRectD b = GetBounds();
  if (x > b.left && x < b.right && y > b.top && y < b.bottom) return false;
  // A shape's own turn ends with its box centred on the centre it was given.
  // That suits a group of one shape; with several each shape is put back
  // where the turn and stretch about the group centre takes its first point.
  const bool several = LiveUnitCount() > 1;
  const double cx = RotateCentre.x, cy = RotateCentre.y;
  const double l = PointDistance(RotatePress.x, RotatePress.y, cx, cy);
  const double k = l > 0 ? PointDistance(x, y, cx, cy) / l : 0;
  const double alpha = PointDirectionDeg(cx, cy, RotatePress.x, RotatePress.y);
  const double beta = PointDirectionDeg(cx, cy, x, y);
  bool any = false;
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted || !u->CentreStretchTo(x, y)) continue;
    any = true;
    if (!several || u->pin_base.empty() || u->Po.empty()) continue;
    TPointD p = RotatePointDeg(cx, cy, u->pin_base_left + u->pin_base[0].x,
                               u->pin_base_top + u->pin_base[0].y, -alpha);
    p.x = cx + (p.x - cx) * k;
    p = RotatePointDeg(cx, cy, p.x, p.y, beta);
    u->Translate(p.x - (u->Left + u->Po[0].x), p.y - (u->Top + u->Po[0].y));
  }
  if (any) UpdateBox();
  return any;
}

}  // namespace hlxk
