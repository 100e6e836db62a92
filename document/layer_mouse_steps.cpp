// The row of small operations through which the canvas's mouse handlers
// reach the groups of a layer: moves, handle and vertex drags and the
// presses that record the start of an edit (the commits that end it are the
// current group's own).
#include "document/layer.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Calls step(group) on every group in list order; true when any answered
// true.
template <typename Step>
bool EveryGroup(TL& layer, Step step) {
  bool any = false;
  for (int i = 0; i < layer.GroupCount; ++i) any = step(*layer.Group(i)) || any;
  return any;
}

}  // namespace

bool TL::MoveSelectionBy(double dx, double dy) {
  return EveryGroup(*this, [&](TG& g) { return g.MoveSelectionBy(dx, dy); });
}

bool TL::DragHandle(int x, int y, int handle, bool keep_aspect) {
  bool any = false;
  // A group that fails half-way ends the drag; what the groups before it
  // did stands.
  try {
    for (int i = 0; i < GroupCount; ++i)
      any = Group(i)->DragResizeHandle(x, y, handle, keep_aspect) || any;
  } catch (...) {
  }
  return any;
}

bool TL::DragVertices(int x, int y, int dx, int dy) {
  return EveryGroup(*this, [&](TG& g) { return g.DragEditedVertices(x, y, dx, dy); });
}

bool TL::DragStep(int x, int y, int dx, int dy) {
  return EveryGroup(*this, [&](TG& g) { return g.DragStep(x, y, dx, dy); });
}

void TL::PressForTransform(int x, int y, bool shift, bool ctrl, bool alt) {
  if (ValidGroup(HandleGroup)) CurrentGroup = HandleGroup;
  for (int i = 0; i < GroupCount; ++i) Group(i)->PressForTransform(x, y, shift, ctrl, alt);
}

void TL::PressForShapes(int x, int y) {
  if (ValidGroup(HandleGroup)) CurrentGroup = HandleGroup;
  for (int i = 0; i < GroupCount; ++i) Group(i)->PressForShapes(x, y);
}

bool TL::SetPenColour(int colour) {
  return EveryGroup(*this, [&](TG& g) { return g.SetPenColour(colour); });
}

bool TL::CommitPendingShapes(int x, int y) {
  const int index = FirstSelectedGroup(false);
  if (index < 0) return false;
  return Group(index)->CommitPendingUnits(x, y);
}

bool TL::SelectedFigurePartAt(int x, int y) {
  const int index = FirstSelectedGroup(true);
  if (index < 0) return false;
  TG& g = *Group(index);
  const int unit = g.FirstSelectedUnit();
  if (unit < 0) return false;
  TU& u = *g.Unit(unit);
  if (u.Shape != kSkeletonFigureKind) return false;
  return Figures().CurrentPartHit(u, x, y);
}

}  // namespace hlxk
