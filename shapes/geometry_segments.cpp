// Distances, point tests and segment crossing.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/ellipse_geometry.h"
#include "shapes/geometry.h"

namespace hlxk {

double PointDistance(double x1, double y1, double x2, double y2) {
  return std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

int PointDistanceInt(int x1, int y1, int x2, int y2) {
  return FloorToInt(PointDistance(x1, y1, x2, y2));
}

int PointDistanceInt(TPoint a, TPoint b) { return PointDistanceInt(a.x, a.y, b.x, b.y); }

bool PointInRect(int x, int y, const TRect& rect) {
  return rect.left <= x && x <= rect.right && rect.top <= y && y <= rect.bottom;
}

// The accepted area is a square of 2 * tol + 1 pixels a side, not a disc. The differences are
// widened first so that distant points cannot overflow an int.
bool PointNearPoint(int x, int y, int cx, int cy, int tol) {
  return std::llabs(static_cast<long long>(x) - cx) <= tol &&
         std::llabs(static_cast<long long>(y) - cy) <= tol;
}

bool PointInEllipseAt(int x, int y, int cx, int cy, int rx, int ry) {
  return PointInEllipse(x, y, cx, cy, rx, ry);
}

// Handles vertical, nearly flat and nearly upright segments before the general slope test. The
// vertical case also allows tol beyond both ends; the other cases do not.
bool PointNearSegment(int x, int y, int x1, int y1, int x2, int y2, int tol) {
  const int xmin = std::min(x1, x2), xmax = std::max(x1, x2);
  const int ymin = std::min(y1, y2), ymax = std::max(y1, y2);
  if (xmin == xmax)
    return xmin - tol <= x && x <= xmax + tol && ymin - tol <= y && y <= ymax + tol;
  // A segment no higher than tol is treated as flat at its middle row: (0,0)-(10,2) with tol 3
  // accepts y from -2 to 4 for x from 0 to 10.
  if (ymax - ymin <= tol) {
    const int ym = (ymin + ymax) / 2;
    if (xmin <= x && x <= xmax && std::abs(y - ym) <= tol) return true;
  }
  if (xmax - xmin <= tol) {
    const int xm = (xmin + xmax) / 2;
    if (ymin <= y && y <= ymax && std::abs(x - xm) <= tol) return true;
  }
  if (x < xmin || x > xmax || y < ymin || y > ymax) return false;
  // x1 and x2 differ here, since the vertical case has returned. The tolerance is measured along
  // y, not at right angles to the line.
  const double k = static_cast<double>(y2 - y1) / (x2 - x1);
  const int yl = FloorToInt(k * x + y1 - k * x1);
  return std::abs(static_cast<long long>(y) - yl) <= tol;
}

TRectD BoxOfSegment(TPointD a, TPointD b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// Touching edges count as overlap, which the zero-width box of a vertical segment relies on.
bool BoxesOverlap(const TRectD& a, const TRectD& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

bool RealPointInRealBox(TPointD p, const TRectD& box) {
  return box.left <= p.x && p.x <= box.right && box.top <= p.y && p.y <= box.bottom;
}

// Expects a point already on the line and checks just the longer axis, so a rounding error on the
// short axis cannot reject it.
bool OnSegmentExtent(double px, double py, double x1, double y1, double x2, double y2) {
  if (std::fabs(x2 - x1) > std::fabs(y2 - y1))
    return std::min(x1, x2) <= px && px <= std::max(x1, x2);
  return std::min(y1, y2) <= py && py <= std::max(y1, y2);
}

// Intersects the two lines, then checks that the point lies on both segments. Parallel segments
// return false even when they overlap, and at is written only on success.
bool SegmentsCross(TPointD a1, TPointD a2, TPointD b1, TPointD b2, TPointD& at) {
  if (!BoxesOverlap(BoxOfSegment(a1, a2), BoxOfSegment(b1, b2))) return false;
  const bool a_vertical = a1.x == a2.x;
  const bool b_vertical = b1.x == b2.x;
  TPointD c;
  if (a_vertical) {
    if (b_vertical) return false;
    const double kb = (b2.y - b1.y) / (b2.x - b1.x);
    const double cb = b1.y - kb * b1.x;
    c = {a1.x, kb * a1.x + cb};
  } else {
    const double ka = (a2.y - a1.y) / (a2.x - a1.x);
    const double ca = a1.y - ka * a1.x;
    if (b_vertical) {
      c = {b1.x, ka * b1.x + ca};
    } else {
      const double kb = (b2.y - b1.y) / (b2.x - b1.x);
      const double cb = b1.y - kb * b1.x;
      if (ka == kb) return false;
      // For (0,0)-(4,4) and (0,4)-(4,0) the slopes are 1 and -1 and the intercepts 0 and 4, so x =
      // 4 / 2 = 2.
      const double x = (cb - ca) / (ka - kb);
      c = {x, ka * x + ca};
    }
  }
  if (!OnSegmentExtent(c.x, c.y, a1.x, a1.y, a2.x, a2.y)) return false;
  if (!OnSegmentExtent(c.x, c.y, b1.x, b1.y, b2.x, b2.y)) return false;
  at = c;
  return true;
}

}  // namespace hlxk
