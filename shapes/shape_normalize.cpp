// Normalisation: the box of a shape follows its outline, the base box its
// base outline.
#include <algorithm>
#include <cmath>
#include <limits>

#include "shapes/coordinate_limit.h"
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
//
// The box is held in the page square (coordinate_limit.h), each axis of an
// outline past its edge on its own: an outline that fits in the square
// moves in whole, up to the edge; one that does not fit (or has a point at
// infinity or NaN) has each point held at the edge.  An outline inside the
// square is left exactly as it was.
struct PageBox {
  double min_x = 0, min_y = 0;
  double max_x = 0, max_y = 0;
  // How far the points moved against the origin (for the whole outline
  // when it moved in whole).
  double moved_x = 0, moved_y = 0;
};

struct AxisSpan {
  double min = 0, max = 0, moved = 0;
};

// One axis of an outline past the edge of the square, at `origin`.
template <double TPointD::*kAxis>
AxisSpan HoldAxis(TmyPoD& points, double origin) {
  AxisSpan own{points.front().*kAxis, points.front().*kAxis};
  bool numbers = true;
  for (const TPointD& p : points) {
    numbers = numbers && !std::isnan(p.*kAxis);
    own.min = std::min(own.min, p.*kAxis);
    own.max = std::max(own.max, p.*kAxis);
  }
  const double extent = own.max - own.min;
  if (numbers && extent <= 2 * kCoordinateLimit) {
    // Moved in whole: the points keep their distances.
    const double at = std::min(std::max(ClampCoordinate(origin + own.min), -kCoordinateLimit),
                               kCoordinateLimit - extent);
    for (TPointD& p : points) p.*kAxis -= own.min;
    return {at, at + extent, -own.min};
  }
  const auto held = [origin](const TPointD& p) { return ClampCoordinate(origin + p.*kAxis); };
  AxisSpan page{held(points.front()), held(points.front())};
  for (const TPointD& p : points) {
    page.min = std::min(page.min, held(p));
    page.max = std::max(page.max, held(p));
  }
  page.moved = ClampCoordinate(origin) - page.min;
  for (TPointD& p : points) p.*kAxis = held(p) - page.min;
  return page;
}

PageBox RebaseOutline(TmyPoD& points, double left, double top) {
  if (points.empty()) return {};
  PageBox box{left + points.front().x, top + points.front().y, left + points.front().x,
              top + points.front().y};
  bool nan = false;
  for (const TPointD& p : points) {
    const double ax = left + p.x;
    const double ay = top + p.y;
    nan |= std::isnan(ax) | std::isnan(ay);
    box.min_x = std::min(box.min_x, ax);
    box.min_y = std::min(box.min_y, ay);
    box.max_x = std::max(box.max_x, ax);
    box.max_y = std::max(box.max_y, ay);
  }
  if (!nan && box.min_x >= -kCoordinateLimit && box.max_x <= kCoordinateLimit &&
      box.min_y >= -kCoordinateLimit && box.max_y <= kCoordinateLimit) {
    for (TPointD& p : points) {
      p.x = left + p.x - box.min_x;
      p.y = top + p.y - box.min_y;
    }
    box.moved_x = left - box.min_x;
    box.moved_y = top - box.min_y;
    return box;
  }
  const AxisSpan x = HoldAxis<&TPointD::x>(points, left);
  const AxisSpan y = HoldAxis<&TPointD::y>(points, top);
  return {x.min, y.min, x.max, y.max, x.moved, y.moved};
}

}  // namespace

bool TU::Normalize() {
  if (deleted || Po.empty()) {
    Left = ClampCoordinate(Left);
    Top = ClampCoordinate(Top);
    return false;
  }
  const auto [min_x, min_y, max_x, max_y, moved_x, moved_y] = RebaseOutline(Po, Left, Top);
  if (arc_mode) {
    // Same vertices as Po: flags kept, new vertices unmarked.
    Po_3.resize(Po.size());
    for (size_t i = 0; i < Po.size(); ++i) {
      Po_3[i].x = Po[i].x;
      Po_3[i].y = Po[i].y;
    }
    if (!IsPathShape()) ExpandArcs();
  }
  const double dx = moved_x;
  const double dy = moved_y;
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
  if (deleted || base_po.empty()) {
    base_left = ClampCoordinate(base_left);
    base_top = ClampCoordinate(base_top);
    return false;
  }
  const PageBox box = RebaseOutline(base_po, base_left, base_top);
  base_left = box.min_x;
  base_top = box.min_y;
  base_width = FloorExtent(box.max_x - box.min_x);
  base_height = FloorExtent(box.max_y - box.min_y);
  return false;
}

}  // namespace hlxk
