// Normalisation: the box of a shape follows its outline, the base box its
// base outline.
#include <algorithm>
#include <cmath>
#include <limits>

#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

int FloorExtent(double v) {
  const double f = std::floor(v);
  if (!(f < static_cast<double>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
  return static_cast<int>(f);
}

// The page box of an outline placed at (left, top); the points are moved so
// that the box's top-left corner is their origin.  The box is the points'
// own: it starts at the first point, so a shape far out on the page keeps
// its place and size.
struct PageBox {
  double min_x = 0, min_y = 0;
  double max_x = 0, max_y = 0;
};

PageBox RebaseOutline(TmyPoD& points, double left, double top) {
  if (points.empty()) return {};
  PageBox box{left + points.front().x, top + points.front().y, left + points.front().x,
              top + points.front().y};
  for (const TPointD& p : points) {
    const double ax = left + p.x;
    const double ay = top + p.y;
    box.min_x = std::min(box.min_x, ax);
    box.min_y = std::min(box.min_y, ay);
    box.max_x = std::max(box.max_x, ax);
    box.max_y = std::max(box.max_y, ay);
  }
  for (TPointD& p : points) {
    p.x = left + p.x - box.min_x;
    p.y = top + p.y - box.min_y;
  }
  return box;
}

}  // namespace

bool TU::Normalize() {
  if (deleted || Po.empty()) return false;
  const auto [min_x, min_y, max_x, max_y] = RebaseOutline(Po, Left, Top);
  if (arc_mode) {
    // Same vertices as Po: flags kept, new vertices unmarked.
    Po_3.resize(Po.size());
    for (size_t i = 0; i < Po.size(); ++i) {
      Po_3[i].x = Po[i].x;
      Po_3[i].y = Po[i].y;
    }
    if (!IsPathShape()) ExpandArcs();
  }
  const double dx = Left - min_x;
  const double dy = Top - min_y;
  if (normalised_once && Shape == TShapeKind::kSkeletonFigure && (dx != 0 || dy != 0)) {
    // The joints moved against the origin; the bones' parts follow them.
    MoveBones(dx, dy);
    SetAnchorsToStartJoints();
    ClearPartPolygonCaches();
  }
  Left = min_x;
  Top = min_y;
  Width = std::max(1, FloorExtent(max_x - min_x));
  Height = std::max(1, FloorExtent(max_y - min_y));
  normalised_once = true;
  return false;
}

bool TU::NormalizeUnlessPicture() {
  if (Shape != TShapeKind::kPicture) Normalize();
  return false;
}

bool TU::NormalizeBase() {
  if (deleted || base_po.empty()) return false;
  const auto [min_x, min_y, max_x, max_y] = RebaseOutline(base_po, base_left, base_top);
  base_left = min_x;
  base_top = min_y;
  base_width = FloorExtent(max_x - min_x);
  base_height = FloorExtent(max_y - min_y);
  return false;
}

}  // namespace hlxk
