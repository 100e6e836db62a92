// Small groups of plain polygons for the group transform tests.
#pragma once

#include <memory>
#include <vector>

#include "document/group.h"
#include "platform/points.h"
#include "shapes/shape.h"

namespace hlxk::transform_groups {

// Appends a shape of the kind with the given page points; returns it.
inline TU& AddPolygon(TG& g, const std::vector<TPointD>& page_points, int kind = 0) {
  auto u = std::make_unique<TU>();
  u->Shape = kind;
  u->Left = 0;
  u->Top = 0;
  u->Po = page_points;
  u->Normalize();
  TU& ref = *u;
  g.Units.push_back(std::move(u));
  g.UnitCount = static_cast<int>(g.Units.size());
  g.UpdateBox();
  return ref;
}

// An axis-parallel rectangle (left, top)-(right, bottom).
inline TU& AddRect(TG& g, double l, double t, double r, double b, int kind = 0) {
  return AddPolygon(g, {{l, t}, {l, b}, {r, b}, {r, t}}, kind);
}

// The shape's points as page positions.
inline std::vector<TPointD> PagePoints(const TU& u) {
  std::vector<TPointD> out;
  for (const TPointD& p : u.Po) out.push_back({u.Left + p.x, u.Top + p.y});
  return out;
}

}  // namespace hlxk::transform_groups
