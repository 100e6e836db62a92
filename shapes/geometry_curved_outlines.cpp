// Drawing outlines of the curve shape (cubic groups) and the rounded-corner
// shape.
#include <algorithm>
#include <cmath>

#include "shapes/geometry.h"

namespace hlxk {

TPoint CubicPoint(const TCubicGroup& g, double t) {
  auto axis = [t](double p0, double p1, double p2, double p3) {
    const double c = 3 * (p1 - p0);
    const double b = 3 * (p2 - p1) - c;
    const double a = p3 - p0 - c - b;
    return CeilToInt(a * t * t * t + b * t * t + c * t + p0);
  };
  return {axis(g[0].x, g[1].x, g[2].x, g[3].x), axis(g[0].y, g[1].y, g[2].y, g[3].y)};
}

int CubicSampleCount(const TCubicGroup& g) {
  const auto [lo, hi] = std::minmax({g[0].x, g[1].x, g[2].x, g[3].x});
  return static_cast<int>((static_cast<long long>(hi) - lo) / 2);
}

TmyPo CubicOutlinePoints(const TmyPo& rounded, int left, int top) {
  TmyPo out;
  out.reserve(rounded.size());
  size_t i = 0;
  for (; i + 4 <= rounded.size(); i += 4) {
    const TCubicGroup group{rounded[i], rounded[i + 1], rounded[i + 2], rounded[i + 3]};
    // A far control point gives a wide curve: its samples are held to
    // kMaxCurveSteps (each then several pixels apart on a huge curve).
    const long long room = static_cast<long long>(kMaxOutlinePoints) - static_cast<long long>(out.size());
    const int m = static_cast<int>(std::min({static_cast<long long>(CubicSampleCount(group)), kMaxCurveSteps, room}));
    if (m < 5) {
      out.insert(out.end(), group.begin(), group.end());
      continue;
    }
    for (int k = 0; k < m; ++k) out.push_back(CubicPoint(group, static_cast<double>(k) / (m - 1)));
  }
  out.insert(out.end(), rounded.begin() + static_cast<std::ptrdiff_t>(i), rounded.end());
  for (TPoint& p : out) {
    p.x += left;
    p.y += top;
  }
  return out;
}

std::array<TPoint, 5> RoundCornerPoints(TPoint a, TPoint b, TPoint c) {
  // The point d px from the corner towards a neighbour, rounded down.
  auto towards = [&b](TPoint n, double d) {
    return RealPointToInt(PointAlongLine(b.x, b.y, n.x, n.y, d));
  };
  const TPoint p1 = PointDistance(b.x, b.y, a.x, a.y) > 7 ? towards(a, 8) : a;
  const TPoint p2 = PointDistance(b.x, b.y, c.x, c.y) > 7 ? towards(c, 8) : c;

  TPoint k = RealPointToInt(MidpointToFoot(b.x, b.y, p1.x, p1.y, p2.x, p2.y));
  if (k.x < p1.x || k.y < p1.y || k.x > p2.x || k.y > p2.y) k = b;

  // The quarter point q eased halfway onto the chord from `from` to `to`,
  // when the eased point stays between them.
  auto ease = [](TPoint q, TPoint from, TPoint to) {
    const TPoint e = RealPointToInt(MidpointToFoot(q.x, q.y, from.x, from.y, to.x, to.y));
    if (from.x <= e.x && e.x <= to.x && from.y <= e.y && e.y <= to.y) return e;
    return q;
  };
  const TPoint q1 = ease(towards(a, 4), p1, k);
  const TPoint q2 = ease(towards(c, 4), k, p2);
  return {p1, q1, k, q2, p2};
}

TmyPo RoundedOutlinePoints(const TmyPo& rounded, int left, int top) {
  const size_t n = rounded.size();
  TmyPo out;
  if (n <= 2) {
    out = rounded;
  } else {
    out.reserve(5 * n);
    for (size_t step = 1; step <= n; ++step) {
      const size_t i = step % n;  // vertices 1 .. n-1, then 0
      const auto corner = RoundCornerPoints(rounded[(i + n - 1) % n], rounded[i], rounded[(i + 1) % n]);
      out.insert(out.end(), corner.begin(), corner.end());
    }
  }
  for (TPoint& p : out) {
    p.x += left;
    p.y += top;
  }
  return out;
}

}  // namespace hlxk
