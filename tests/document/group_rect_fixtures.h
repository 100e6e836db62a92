// Groups of plain rectangles for the group geometry, painting and selection
// tests.
#pragma once

#include "document/group.h"
#include "shapes/shape.h"

namespace hlxk::testing_groups {

// Appends a four-point outline of the kind covering (l, t) - (r, b).
inline TU& AddRect(TG& g, double l, double t, double r, double b, int kind = 0) {
  g.AddUnit();
  TU& u = *g.Unit(g.UnitCount - 1);
  u.Shape = kind;
  u.Left = l;
  u.Top = t;
  u.Po = {TPointD{0, 0}, TPointD{0, b - t}, TPointD{r - l, b - t}, TPointD{r - l, 0}};
  u.Normalize();
  return u;
}

}  // namespace hlxk::testing_groups
