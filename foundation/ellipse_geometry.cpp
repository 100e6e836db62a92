#include "foundation/ellipse_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "foundation/text_helpers.h"
#include "platform/saturating.h"

namespace hlxk {

namespace {

double EllipseValue(int x, int y, int cx, int cy, int rx, int ry) {
  const double dx = static_cast<double>(x) - cx;
  const double dy = static_cast<double>(y) - cy;
  return dx * dx / rx / rx + dy * dy / ry / ry;
}

constexpr int kBoundsSentinel = 100000;

}  // namespace

bool PointInEllipse(int x, int y, int cx, int cy, int rx, int ry) {
  if (rx == 0 || ry == 0) return false;
  return EllipseValue(x, y, cx, cy, rx, ry) <= 1.0;
}

TmyPo EllipsePolygon(int cx, int cy, int rx, int ry) {
  TmyPo po;
  if (rx == 0 || ry == 0) return po;
  // Half width (or height) of the ellipse at offset i - r along the walked axis.
  auto half = [](double r_walk, double r_other, long long i) {
    const double t = static_cast<double>(i) - r_walk;
    const double k = 1.0 - t * t / r_walk / r_walk;
    return std::sqrt(std::max(0.0, r_other * (r_other * k)));
  };
  const bool walk_y = rx < ry;
  const long long r_walk = walk_y ? ry : rx;
  const long long r_other = walk_y ? rx : ry;
  const long long centre_walk = walk_y ? cy : cx;
  const long long centre_other = walk_y ? cx : cy;
  if (r_walk <= 0) return po;
  // One point per pixel of the walked axis on each side; a huge ellipse is
  // walked in longer steps (CurveStride).
  const long long stride = CurveStride(2 * r_walk);
  const long long steps = (2 * r_walk + stride - 1) / stride;
  po.resize(static_cast<size_t>(2 * steps));
  auto point = [&](long long walk, double other) {
    const int w = SaturateToInt(walk);
    const int o = FloorToInt(static_cast<double>(centre_other) + other);
    return walk_y ? TPoint{o, w} : TPoint{w, o};
  };
  // The half width at i and at 2 r_walk - i is the same number (the offset
  // only changes its sign before it is squared): with one point per pixel,
  // the second half of the walk takes the square roots of the first.
  std::vector<double> halves;
  if (stride == 1) halves.resize(static_cast<size_t>(r_walk) + 1);
  for (long long k = 0; k < steps; ++k) {
    const long long i = k * stride;
    const long long at = centre_walk + i - r_walk;
    double g;
    if (stride != 1) {
      g = half(static_cast<double>(r_walk), static_cast<double>(r_other), i);
    } else if (i <= r_walk) {
      g = half(static_cast<double>(r_walk), static_cast<double>(r_other), i);
      halves[static_cast<size_t>(i)] = g;
    } else {
      g = halves[static_cast<size_t>(2 * r_walk - i)];
    }
    po[static_cast<size_t>(k)] = point(at, g);
    po[static_cast<size_t>(2 * steps - 1 - k)] = point(at, -g);
  }
  return po;
}

bool EllipseInsideRuns(const TmyPo& outline, int rx, int ry, std::vector<TPixelRun>& runs) {
  runs.clear();
  const bool walk_y = rx < ry;
  const long long r = walk_y ? ry : rx;
  if (r <= 0 || CurveStride(2 * r) != 1 || outline.size() != static_cast<size_t>(4 * r)) return false;
  const size_t steps = static_cast<size_t>(2 * r);
  // Step k of the walk: the walked coordinate, and the far (+) and near (-)
  // side across it; the inside of the step lies strictly between the two.
  auto walked = [&](size_t k) { return walk_y ? outline[k].y : outline[k].x; };
  auto far_side = [&](size_t k) { return walk_y ? outline[k].x : outline[k].y; };
  auto near_side = [&](size_t k) {
    const TPoint& p = outline[2 * steps - 1 - k];
    return walk_y ? p.x : p.y;
  };
  // The last step holds the edge from the far side back to the near one:
  // nothing of it is strictly inside.
  const size_t last = steps - 1;
  if (walk_y) {
    // The walk goes down the rows: each step is a run.
    for (size_t k = 0; k < last; ++k) {
      const long long x0 = static_cast<long long>(near_side(k)) + 1;
      const long long x1 = static_cast<long long>(far_side(k)) - 1;
      if (x0 <= x1)
        runs.push_back({walked(k), static_cast<int>(x0), static_cast<int>(x1)});
    }
    return true;
  }
  // The walk goes along the columns. The half height grows up to step r and
  // shrinks after it, so for a row y the steps with y strictly inside are
  // one range around r: found by halving [0, r] and [r, last).
  const size_t mid = static_cast<size_t>(r);
  if (mid + 1 > last) return true;
  auto inside = [&](size_t k, int y) { return near_side(k) < y && y < far_side(k); };
  const long long top = static_cast<long long>(near_side(mid)) + 1;
  const long long bottom = static_cast<long long>(far_side(mid)) - 1;
  for (long long yy = top; yy <= bottom; ++yy) {
    const int y = static_cast<int>(yy);
    if (!inside(mid, y)) continue;
    size_t lo = 0, hi = mid;  // the first step inside lies in [lo, hi]
    while (lo < hi) {
      const size_t m = lo + (hi - lo) / 2;
      if (inside(m, y)) hi = m;
      else lo = m + 1;
    }
    const size_t first = lo;
    lo = mid;
    hi = last - 1;  // the last step inside lies in [lo, hi]
    while (lo < hi) {
      const size_t m = lo + (hi - lo + 1) / 2;
      if (inside(m, y)) lo = m;
      else hi = m - 1;
    }
    runs.push_back({y, walked(first), walked(lo)});
  }
  return true;
}

TRect PointsBoundsRect(std::span<const TPoint> points) {
  if (points.empty()) return {};
  TRect r{kBoundsSentinel, kBoundsSentinel, -kBoundsSentinel, -kBoundsSentinel};
  for (const TPoint& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

TRectD PointsBoundsD(std::span<const TPointD> points) {
  if (points.empty()) return {};
  TRectD r{kBoundsSentinel, kBoundsSentinel, -kBoundsSentinel, -kBoundsSentinel};
  for (const TPointD& p : points) {
    r.left = std::min(r.left, p.x);
    r.top = std::min(r.top, p.y);
    r.right = std::max(r.right, p.x);
    r.bottom = std::max(r.bottom, p.y);
  }
  return r;
}

TRect MyPoBounds(const TmyPo& points) { return PointsBoundsRect(points); }

TRectD MyPoDBounds(const TmyPoD& points) { return PointsBoundsD(points); }

}  // namespace hlxk
