// The circular arc through three points, used for the rounded vertices of
// outlines.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "shapes/geometry.h"

namespace hlxk {

namespace {

// Slope of the perpendicular bisector of the chord p-q; none for a
// horizontal chord.
std::optional<double> BisectorSlope(TPointD p, TPointD q) {
  if (p.x == q.x) return 0.0;
  const double s = (q.y - p.y) / (q.x - p.x);
  if (s == 0) return std::nullopt;
  return -1 / s;
}

// Largest magnitude the walk accepts; beyond it a value cannot become a
// whole-pixel point.
constexpr double kMaxCoordinate = 1e9;

bool Usable(double v) { return std::isfinite(v) && std::fabs(v) < kMaxCoordinate; }

// Walks the columns of chord p-q (not the start column) and collects the
// circle point of each column that lies beyond the chord, seen from the centre.
// A chord wider than kMaxCurveSteps columns is walked in longer steps.
bool WalkChord(TPointD p, TPointD q, TPointD centre, double r, size_t room, TmyPo& out) {
  const long long steps = std::llabs(static_cast<long long>(FloorToInt(q.x - p.x)));
  const long long stride = CurveStride(steps);
  const double dir = q.x >= p.x ? 1.0 : -1.0;
  for (long long i = 1; i < steps && out.size() < room; i += stride) {
    const double x = p.x + dir * i;
    const auto [ya, yb] = CircleYsAt(x, centre.x, centre.y, r);
    if (!Usable(ya) || !Usable(yb)) return false;
    TPointD at;
    if (SegmentsCross({x, ya}, centre, p, q, at))
      out.push_back({FloorToInt(x), FloorToInt(ya)});
    else if (SegmentsCross({x, yb}, centre, p, q, at))
      out.push_back({FloorToInt(x), FloorToInt(yb)});
  }
  return true;
}

}  // namespace

TmyPo ArcThroughThree(TPointD p1, TPointD p2, TPointD p3) {
  const auto k1 = BisectorSlope(p1, p2);
  if (!k1) return {};
  const auto k2 = BisectorSlope(p2, p3);
  if (!k2) return {};
  if (*k1 == *k2) return {};
  const double u = (p1.y + p2.y) / 2 - (p1.x + p2.x) * *k1 / 2;
  const double room = std::floor(std::fabs(p2.x - p1.x) + std::fabs(p3.x - p2.x));
  if (!Usable(room) || room <= 0) return {};

  const double cx = ((p2.y + p3.y) / 2 - *k2 * (p2.x + p3.x) / 2 - u) / (*k1 - *k2);
  const double cy = u + *k1 * cx;
  if (!Usable(cx) || !Usable(cy)) return {};
  const double dist = PointDistance(p1.x, p1.y, cx, cy);
  if (!Usable(dist)) return {};
  const double r = std::floor(dist);
  const TPointD centre{cx, cy};

  TmyPo arc;
  const auto n = static_cast<size_t>(room);
  if (!WalkChord(p1, p2, centre, r, n, arc)) return {};
  if (!WalkChord(p2, p3, centre, r, n, arc)) return {};
  if (arc.size() <= 4) return {};
  return arc;
}

}  // namespace hlxk
