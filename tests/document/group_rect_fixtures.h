// Groups of plain rectangles for the group geometry, painting and selection
// tests.
#pragma once

#include "document/group.h"
#include "foundation/text_helpers.h"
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

// A group of one size × size square at the origin, as block text.
inline AnsiString SquareGroupText(int size) {
  const AnsiString s = IntToText(size);
  return "G\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=" + s + "\r\nHeight=" + s + "\r\nShape=0\r\nPo=0,0;0," + s + ";" +
         s + "," + s + ";" + s + ",0;\r\nUEnd\r\nGEnd\r\n";
}

}  // namespace hlxk::testing_groups
