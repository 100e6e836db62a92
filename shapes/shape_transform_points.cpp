// Point maps of the shape deformers.
#include "shapes/shape_transform_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shapes/geometry.h"

namespace hlxk {

namespace {

// 0.3 of a distance, rounded down.
int Step(int distance) { return FloorToInt(0.3 * distance); }

}  // namespace

// With w = 100 and a = 45, f is 0.5, g is 50 and reach is 25, so a point 30 away from cx drops by
// 15. Beyond 90 degrees either way the drop stops growing. The early return also keeps g from
// being zero in the division.
TPointD TiltPoint(TPointD p, int cx, int w, double a) {
  if (w == 0 || a == 0) return p;
  const double f = std::clamp(a / 90, -1.0, 1.0);
  const double g = w / 2.0;
  const int reach = FloorToInt(g * f);  // the drop at the box's side
  return {p.x, p.y + FloorToInt(std::fabs(p.x - cx) * reach / g)};
}

TPoint TaperPoint(TPoint p, int cx, int cy) {
  if (p.y <= cy) return p;
  const int d = Step(p.y - cy);
  return {p.x > cx ? p.x - d : p.x + d, p.y};
}

// The comparisons are strict, so a point on either centre line belongs to no quadrant and stays. A
// point 45 away from cx moves by 13.
TPoint StretchQuadrantVPoint(TPoint p, int cx, int cy, int quadrant) {
  const int d = Step(std::abs(p.x - cx));
  const bool right = p.x > cx, left = p.x < cx, above = p.y < cy, below = p.y > cy;
  switch (quadrant) {
    case 1: if (right && above) p.y -= d; break;
    case 2: if (left && above) p.y -= d; break;
    case 3: if (right && below) p.y += d; break;
    case 4: if (left && below) p.y += d; break;
    default: break;
  }
  return p;
}

// Quadrant numbers differ from the vertical stretch: 1 is right-below here but right-above there,
// so a number cannot be passed from one map to the other.
TPoint StretchQuadrantHPoint(TPoint p, int cx, int cy, int quadrant) {
  const int d = Step(std::abs(p.y - cy));
  const bool right = p.x > cx, left = p.x < cx, above = p.y < cy, below = p.y > cy;
  switch (quadrant) {
    case 1: if (right && below) p.x += d; break;
    case 2: if (right && above) p.x += d; break;
    case 3: if (left && below) p.x -= d; break;
    case 4: if (left && above) p.x -= d; break;
    default: break;
  }
  return p;
}

// The distance has no sign, so points on both sides of cx move the same way: 45 to the left and 45
// to the right both shift by 13.
TPoint ShearYPoint(TPoint p, int cx, int mode) {
  const int d = Step(std::abs(p.x - cx));
  if (mode == 1) p.y += d;
  if (mode == 3) p.y -= d;
  return p;
}

TPoint ShearXPoint(TPoint p, int cy, int mode) {
  const int d = Step(std::abs(p.y - cy));
  if (mode == 1) p.x += d;
  if (mode == 3) p.x -= d;
  return p;
}

}  // namespace hlxk
