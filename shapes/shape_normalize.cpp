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
// The box is held in the page square (coordinate_limit.h): an outline that
// fits in it but lies past its edge moves in whole, up to the edge; one that
// does not fit (or has a point at infinity or NaN) has each point held at
// the edge.  An outline inside the square is left exactly as it was.
struct PageBox {
  double min_x = 0, min_y = 0;
  double max_x = 0, max_y = 0;
  // How far the points moved against the origin (for the whole outline
  // when it moved in whole).
  double moved_x = 0, moved_y = 0;
};

// The move that brings [lo, hi] into the square, NaN when it cannot be.
double MoveIntoSquare(double lo, double hi) {
  if (lo >= -kCoordinateLimit && hi <= kCoordinateLimit) return 0;
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi - lo > 2 * kCoordinateLimit)
    return std::numeric_limits<double>::quiet_NaN();
  return lo < -kCoordinateLimit ? -kCoordinateLimit - lo : kCoordinateLimit - hi;
}

PageBox RebaseOutline(TmyPoD& points, double left, double top) {
  if (points.empty()) return {};
  PageBox box{left + points.front().x, top + points.front().y, left + points.front().x,
              top + points.front().y};
  bool numbers = true;
  for (const TPointD& p : points) {
    const double ax = left + p.x;
    const double ay = top + p.y;
    numbers = numbers && !std::isnan(ax) && !std::isnan(ay);
    box.min_x = std::min(box.min_x, ax);
    box.min_y = std::min(box.min_y, ay);
    box.max_x = std::max(box.max_x, ax);
    box.max_y = std::max(box.max_y, ay);
  }
  const double sx = numbers ? MoveIntoSquare(box.min_x, box.max_x) : std::nan("");
  const double sy = numbers ? MoveIntoSquare(box.min_y, box.max_y) : std::nan("");
  if (!std::isnan(sx) && !std::isnan(sy)) {
    box.moved_x = left - box.min_x;
    box.moved_y = top - box.min_y;
    for (TPointD& p : points) {
      p.x = left + p.x - box.min_x;
      p.y = top + p.y - box.min_y;
    }
    box.min_x += sx;
    box.max_x += sx;
    box.min_y += sy;
    box.max_y += sy;
    return box;
  }
  const auto page_x = [left](const TPointD& p) { return ClampCoordinate(left + p.x); };
  const auto page_y = [top](const TPointD& p) { return ClampCoordinate(top + p.y); };
  box = {page_x(points.front()), page_y(points.front()), page_x(points.front()), page_y(points.front())};
  for (const TPointD& p : points) {
    box.min_x = std::min(box.min_x, page_x(p));
    box.min_y = std::min(box.min_y, page_y(p));
    box.max_x = std::max(box.max_x, page_x(p));
    box.max_y = std::max(box.max_y, page_y(p));
  }
  box.moved_x = ClampCoordinate(left) - box.min_x;
  box.moved_y = ClampCoordinate(top) - box.min_y;
  for (TPointD& p : points) {
    p.x = page_x(p) - box.min_x;
    p.y = page_y(p) - box.min_y;
  }
  return box;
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
