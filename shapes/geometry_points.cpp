// Trigonometry in degrees, directions and constructed points.
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

#include "platform/saturating.h"
#include "shapes/geometry.h"

namespace hlxk {

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

}  // namespace

// The angle is reduced in degrees to a quarter turn q and a rest t of at
// most 45 degrees, so that multiples of 90 give exact 0 and +-1: a leftward or
// downward line must not gain a stray pixel when its points are rounded down.
namespace {

// An angle split as q * 90 degrees + t; SinDeg and CosDeg choose the function and sign from q and
// evaluate it at the small rest t.
struct QuarterTurns {
  int q;     // 0..3
  double t;  // radians, -pi/4 .. pi/4
};

QuarterTurns Reduce(double a) {
  double r = std::fmod(a, 360.0);
  // fmod keeps the sign of its first argument, so a negative angle is lifted first: -90 becomes
  // 270, then q = 3 and t = 0, and SinDeg returns exactly -1.
  if (r < 0) r += 360.0;
  const int q = static_cast<int>(std::floor((r + 45.0) / 90.0));
  // The rest needs the unmasked q: 350 gives q = 4 and a rest of -10 degrees, and only then is 4
  // folded to quarter 0.
  return {q & 3, (r - 90.0 * q) * kRadPerDeg};
}

}  // namespace

double SinDeg(double a) {
  if (!std::isfinite(a)) return std::sin(a);
  const auto [q, t] = Reduce(a);
  switch (q) {
    case 0: return std::sin(t);
    case 1: return std::cos(t);
    case 2: return -std::sin(t);
    default: return -std::cos(t);
  }
}

double CosDeg(double a) {
  if (!std::isfinite(a)) return std::cos(a);
  const auto [q, t] = Reduce(a);
  switch (q) {
    case 0: return std::cos(t);
    case 1: return -std::sin(t);
    case 2: return -std::cos(t);
    default: return std::sin(t);
  }
}

// The tangent repeats every 180 degrees, so 135 is reduced to -45 and returns exactly -1. At 90
// the result is a huge finite number, because pi / 2 is not exact in a double.
double TanDeg(double a) {
  if (!std::isfinite(a)) return std::tan(a);
  double r = std::fmod(a, 180.0);  // reduced to -90 < r <= 90
  if (r <= -90) r += 180;
  if (r > 90) r -= 180;
  if (r == 0) return 0;
  if (r == 45) return 1;
  if (r == -45) return -1;
  return std::tan(r * kRadPerDeg);
}
double ArcSinDeg(double v) { return std::asin(v) * (180.0 / std::numbers::pi); }
double ArcTanDeg(double v) { return std::atan(v) * (180.0 / std::numbers::pi); }

double ArcSinRatioDeg(double a, double b) {
  if (b == 0) return 0;
  // Rounding can push a / b just past 1, where asin would return NaN; the clamp holds it at 90
  // degrees.
  return ArcSinDeg(std::clamp(a / b, -1.0, 1.0));
}

// Takes the offset dx from the axis of a cylinder of radius r, turns that surface point by t
// degrees and returns its new offset. Points turned past the visible half stay on the edge: dx =
// 5, r = 10, t = 130 gives u near -100 and so -10.
double CylinderOffset(double dx, double r, double t) {
  const double u = ArcSinRatioDeg(dx, r) - t;
  if (u <= -90) return -r;
  if (u >= 90) return r;
  return r * SinDeg(u);
}

// Angles grow anticlockwise on a screen whose y runs down, so up is 90. The result is not
// normalised: (0,0) to (-1,-1) gives -45 - 180 = -225, the same direction as 135. Equal points
// give 0.
double PointDirectionDeg(double x1, double y1, double x2, double y2) {
  if (y1 == y2) return x2 >= x1 ? 0 : 180;
  if (x1 == x2) return y2 < y1 ? 90 : -90;
  double t = ArcTanDeg((y1 - y2) / (x2 - x1));
  if (x2 < x1) t -= 180;
  return t;
}

double PointDirectionIntDeg(int x1, int y1, int x2, int y2) {
  return PointDirectionDeg(x1, y1, x2, y2);
}

// Same sense of rotation as PointDirectionDeg but held within 0 to 360: (0,0) to (-1,-1) gives 180
// - 45 = 135. Equal points give 90 here, not 0.
double LineAngleDeg(double x1, double y1, double x2, double y2) {
  if (x1 == x2) return y2 > y1 ? 270 : 90;
  if (y1 == y2) return x1 <= x2 ? 0 : 180;
  const double r = ArcTanDeg(std::fabs(y2 - y1) / std::fabs(x2 - x1));
  const bool right = x2 > x1;
  const bool up = y2 < y1;
  if (right && up) return r;
  if (!right && up) return 180 - r;
  if (!right) return 180 + r;
  return 360 - r;
}

// The difference is signed and not wrapped: lines at 10 and 350 degrees give -340, not 20.
double AngleBetweenLines(TPointD a1, TPointD a2, TPointD b1, TPointD b2) {
  return LineAngleDeg(a1.x, a1.y, a2.x, a2.y) - LineAngleDeg(b1.x, b1.y, b2.x, b2.y);
}

TPointD RotatePointDeg(double cx, double cy, double px, double py, double a) {
  const double t = PointDirectionDeg(cx, cy, px, py) + a;
  const double r = PointDistance(cx, cy, px, py);
  return {cx + CosDeg(t) * r, cy - SinDeg(t) * r};
}

TPoint RotatePointIntDeg(int cx, int cy, int px, int py, double a) {
  const double t = PointDirectionIntDeg(cx, cy, px, py) + a;
  const double r = PointDistance(cx, cy, px, py);
  // The offsets are floored before they are applied, and y is subtracted, so x rounds down but y
  // rounds up: cy = 10 with a rise of 2.5 gives 8, where flooring 7.5 would give 7.
  return {cx + FloorToInt(CosDeg(t) * r), cy - FloorToInt(SinDeg(t) * r)};
}

// d is not limited to the segment: a negative d goes behind the first point and a large one passes
// the second. Equal points count as pointing right.
TPointD PointAlongLine(double x1, double y1, double x2, double y2, double d) {
  const double g = PointDirectionDeg(x1, y1, x2, y2);
  return {x1 + CosDeg(g) * d, y1 - SinDeg(g) * d};
}

std::pair<TPointD, TPointD> CrossBarPoints(double x1, double y1, double x2, double y2,
                                           double d, double w) {
  const double g = PointDirectionDeg(x1, y1, x2, y2);
  const TPointD p = PointAlongLine(x1, y1, x2, y2, d);
  // (sin g, cos g) is at right angles to the screen direction (cos g, -sin g), so the two points
  // lie w to either side of the axis.
  const double sx = SinDeg(g) * w;
  const double sy = CosDeg(g) * w;
  return {{p.x - sx, p.y - sy}, {p.x + sx, p.y + sy}};
}

std::pair<TPoint, TPoint> CrossBarPointsInt(double x1, double y1, double x2, double y2,
                                            double d, double w) {
  const auto [a, b] = CrossBarPoints(x1, y1, x2, y2, d, w);
  const TPoint ia = RealPointToInt(a);
  const TPoint ib = RealPointToInt(b);
  // The order is decided on the real x values, before flooring can make them equal; with equal x
  // the pair keeps its order.
  if (b.x < a.x) return {ib, ia};
  return {ia, ib};
}

TPointD FootOfPerpendicular(double px, double py, double x1, double y1, double x2, double y2) {
  // The two axis-parallel cases return exact coordinates and leave both differences non-zero for
  // the division below. Equal end points count as a horizontal line.
  if (y1 == y2) return {px, y1};
  if (x1 == x2) return {x1, py};
  const double dx = x2 - x1;
  const double dy = y2 - y1;
  // t is the position along the line, 0 at the first point and 1 at the second; it is not clamped,
  // so the foot may lie outside the segment.
  const double t = ((px - x1) * dx + (py - y1) * dy) / (dx * dx + dy * dy);
  return {x1 + t * dx, y1 + t * dy};
}

TPointD MidpointToFoot(double px, double py, double x1, double y1, double x2, double y2) {
  const TPointD f = FootOfPerpendicular(px, py, x1, y1, x2, y2);
  return PointAlongLine(px, py, f.x, f.y, PointDistance(px, py, f.x, f.y) / 2);
}

TPointD MirrorPointOverLine(double px, double py, double x1, double y1, double x2, double y2) {
  const TPointD f = FootOfPerpendicular(px, py, x1, y1, x2, y2);
  return {2 * f.x - px, 2 * f.y - py};
}

TPoint PointOnCircleInt(int cx, int cy, double r, double a) {
  return {cx + FloorToInt(CosDeg(a) * r), cy - FloorToInt(r * SinDeg(a))};
}

// The larger y comes first. A column outside the circle yields cy twice instead of the root of a
// negative number.
std::pair<double, double> CircleYsAt(double x, double cx, double cy, double r) {
  const double e = r * r - (cx - x) * (cx - x);
  const double s = e <= 0 ? 0 : std::sqrt(e);
  return {cy + s, cy - s};
}

// Crosses the line through the origin at this angle with the segment. On a miss out stays (0,0),
// yet the return value is still the y computed for the crossing of the lines.
int RayHitsSegment(double angle, int x1, int y1, int x2, int y2, TPoint& out) {
  out = {0, 0};
  TPoint hit{0, 0};
  const double tn = TanDeg(angle);
  if (x1 == x2) {
    const bool axis = angle == 0 || angle == 90 || angle == 180 || angle == 270;
    hit = {x1, axis ? 0 : CeilToInt(tn * x1)};
  } else {
    // In real numbers: the differences of far-apart points overflow an int.
    const double g = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    // h is the segment line's y at x = 0, averaged over both ends. For 45 degrees and
    // (0,10)-(10,0), g = -1 and h = 10, so the hit is (5,5).
    const double h = (static_cast<double>(y1) + y2 - (static_cast<double>(x1) + x2) * g) / 2;
    if (tn != g) hit = {CeilToInt(h / (tn - g)), CeilToInt(tn * h / (tn - g))};
  }
  if (hit.x >= std::min(x1, x2) && hit.x <= std::max(x1, x2) && hit.y >= std::min(y1, y2) &&
      hit.y <= std::max(y1, y2))
    out = hit;
  return hit.y;
}

TPoint RealPointToInt(TPointD p) { return {FloorToInt(p.x), FloorToInt(p.y)}; }

int SqrtDiffInt(int a, int b) {
  if (b >= a) return 0;
  // Squaring in double keeps large radii from overflowing an int; a = 9, b = 6 gives the root of
  // 45, floored to 6.
  const double e = static_cast<double>(a) * a - static_cast<double>(b) * b;
  return e > 0 ? FloorToInt(std::sqrt(e)) : 0;
}

}  // namespace hlxk
