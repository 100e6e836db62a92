// Perspective maps, posing warps, face-part boxes, the default face template
// and arc points.
#include "shapes/perspective.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/text_helpers.h"
#include "shapes/geometry.h"

namespace hlxk {

// --- Perspective -----------------------------------------------------------------

TPerspectivePoint PerspectiveToTop(TPointD p, double X, double Y, double /*W*/, double H) {
  if (Y == H || H == 0) return {p.x, p.y, 1};
  const double y = H - (H - p.y) * (H - Y) / H;
  const double s = (y - Y) / (H - Y);
  return {X + (p.x - X) * s, y, s};
}

TPerspectivePoint PerspectiveToBottom(TPointD p, double X, double Y, double /*W*/, double H) {
  if (Y == 0 || H == 0) return {p.x, p.y, 1};
  const double y = p.y * Y / H;
  const double s = (Y - y) / Y;
  return {X + (p.x - X) * s, y, s};
}

TPerspectivePoint PerspectiveToRight(TPointD p, double X, double Y, double W, double /*H*/) {
  if (X == 0 || W == 0) return {p.x, p.y, 1};
  const double x = p.x * X / W;
  const double s = (X - x) / X;
  return {x, Y + (p.y - Y) * s, s};
}

TPerspectivePoint PerspectiveToLeft(TPointD p, double X, double Y, double W, double /*H*/) {
  if (X == W || W == 0) return {p.x, p.y, 1};
  const double x = W - (W - p.x) * (W - X) / W;
  const double s = (x - X) / (W - X);
  return {x, Y + (p.y - Y) * s, s};
}

// --- Posing warps ------------------------------------------------------------------

TPointD FlareVertical(TPointD c, TPointD p, double d, double k) {
  if (!(d > 0)) return p;
  return {p.x, p.y + (p.y - c.y) * k * std::fabs(p.x - c.x) / d};
}

TPointD FlareHorizontal(TPointD c, TPointD p, double d, double k) {
  if (!(d > 0)) return p;
  return {p.x + (p.x - c.x) * k * std::fabs(p.y - c.y) / d, p.y};
}

namespace {

// The bulge amounts of BulgeOut / BulgeIn.
TPointD BulgeAmount(double left, double top, TPointD p, double w, double h, double k) {
  const double m = w / 2 - (p.x - left);
  const double n = h / 2 - (p.y - top);
  return {m * (m / w) * k, n * (k * n / h)};
}

}  // namespace

TPointD BulgeOut(double left, double top, TPointD p, double w, double h, double k) {
  if (!(w > 0 && h > 0)) return p;
  const TPointD d = BulgeAmount(left, top, p, w, h, k);
  return {p.x + d.x, p.y + d.y};
}

TPointD BulgeIn(double left, double top, TPointD p, double w, double h, double k) {
  if (!(w > 0 && h > 0)) return p;
  const TPointD d = BulgeAmount(left, top, p, w, h, k);
  return {p.x - d.x, p.y - d.y};
}

TPointD StepTowardsXRising(double x0, double y0, double x1, double f) {
  const double g = 0.3 * f * (x1 - x0);
  return {x0 + f * (x1 - x0), x1 > x0 ? y0 - g : y0 + g};
}

TPointD StepTowardsXFalling(double x0, double y0, double x1, double f) {
  const double g = 0.3 * f * (x1 - x0);
  return {x0 + f * (x1 - x0), x1 > x0 ? y0 + g : y0 - g};
}

TPointD StepTowardsYLeft(double x0, double y0, double y1, double f) {
  const double g = 0.3 * f * (y1 - y0);
  return {y1 > y0 ? x0 - g : x0 + g, y0 + f * (y1 - y0)};
}

TPointD StepTowardsYRight(double x0, double y0, double y1, double f) {
  const double g = 0.3 * f * (y1 - y0);
  return {y1 > y0 ? x0 + g : x0 - g, y0 + f * (y1 - y0)};
}

// --- Face-part boxes ------------------------------------------------------------------

TRectD FacePartRect(const TRectD& face, int width_type, int shift, double left_contour_x,
                    double right_contour_x, std::string_view key) {
  const double left = face.left;
  const double top = face.top;
  const double W = face.right - face.left;
  const double H = face.bottom - face.top;
  double l = H / 8;
  const double m = H - l - H / 30;  // the usable height
  if (shift == 1) l -= m / 16;
  if (shift == 2) l += m / 16;

  double u = 0, c = 0, v = 0, w = 0, b = 0;
  switch (width_type) {
    case 1:
      u = W / 18;
      c = -W / 48;
      v = -W / 12;
      w = u;
      break;
    case 2:
      u = W / 8;
      c = -W / 24;
      v = -W / 4;
      w = u;
      break;
    case 3:
      u = W / 4;
      c = -W / 12;
      v = -W / 3;
      b = u;
      break;
    default:
      break;
  }

  const double E = W / 5;  // the common part width
  const double q = W / 40;
  const double G = left + v + w;
  const double I = top + l;
  const double J = I + m / 3;
  const double P = left + v - b + 3 * W / 5;

  TRectD r;
  auto is = [&](std::string_view k) { return EqualsNoCase(key, k); };
  if (is("EYE_L") || is("EYE_R")) {
    r.left = is("EYE_L") ? G - 2 * q + E : P;
    r.right = r.left + 2 * q + E;
    r.top = J + m / 12 - m / 24;
    r.bottom = r.top + m / 12;
  } else if (is("EAR_L")) {
    r.right = left_contour_x + u + W / 30;
    r.left = r.right - E;
    r.top = J;
    r.bottom = J + m / 3;
  } else if (is("EAR_R")) {
    r.left = right_contour_x - u - W / 30;
    r.right = r.left + E;
    r.top = J;
    r.bottom = J + m / 3;
  } else if (is("Brow_L") || is("Brow_R")) {
    r.left = is("Brow_L") ? G + E : P;
    r.right = r.left + E;
    r.top = J - m / 30 - m / 60;
    r.bottom = r.top + m / 30;
  } else if (is("Nose")) {
    if (width_type == 3) {
      r.right = left_contour_x - W / 30;
      r.left = r.right - E;
    } else {
      r.left = left + v - b + c + 2 * W / 5;
      r.right = r.left + E;
    }
    r.top = J;
    r.bottom = J + m / 3;
  } else if (is("Mouth")) {
    r.left = width_type == 3 ? left_contour_x - W / 40 : 2 * W / 5 + left + v - W / 20;
    r.right = r.left + E + W / 10;
    r.top = I + 2 * m / 3 + 4 * m / 30 - 2 * m / 30;
    r.bottom = r.top + 4 * m / 30;
  } else if (is("Hair")) {
    r.left = left - W / 20;
    r.right = r.left + W + W / 10;
    r.top = top - m / 10 - m / 20;
    r.bottom = r.top + m / 10;
  } else {
    return face;
  }
  return r;
}

TRectD TurnedFacePartRect(const TRectD& face, int angle, std::string_view key, double ear_anchor_x) {
  auto is = [&](std::string_view k) { return EqualsNoCase(key, k); };
  const double left = face.left;
  const double top = face.top;
  const double H = face.bottom - face.top;

  if (is("Ear_L") || is("Ear_R")) {
    const double W = face.right - face.left;
    const double e = (H - H / 8 - H / 30) / 3;
    TRectD r;
    r.top = top + H / 8 + e;
    r.bottom = r.top + e;
    if (is("Ear_L")) {
      r.right = ear_anchor_x + W / 30;
      r.left = r.right - W / 5;
    } else {
      double s = 0;
      switch (angle) {
        case -150: s = -0.7 * W; break;
        case -120: s = -0.6 * W; break;
        case -90: s = -W / 3 - W / 10; break;
        case -60: s = -W / 4; break;
        case -30: s = -W / 6 + W / 20; break;
        default: break;
      }
      r.left = ear_anchor_x + s - W / 30;
      r.right = r.left + W / 5;
    }
    return r;
  }

  double right = face.right;
  if (angle == -30 || angle == -60) right -= 0.05 * (right - left);
  const double g = H / 8;
  const double f = H - g - H / 30;
  const double W = right - left;
  double l = 0;
  if (angle == -30) l = -W / 6;
  if (angle == -60) l = (is("Eye_L") || is("Brow_L")) ? -W / 3 + W / 10 : -W / 3;

  TRectD r;
  if (is("Brow_L") || is("Brow_R")) {
    r.left = is("Brow_L") ? left + l + W / 5 : left + l + 3 * W / 5;
    r.right = r.left + W / 5;
    r.top = top + g + f / 3 - f / 30 - f / 60;
    r.bottom = r.top + f / 30;
  } else if (is("Eye_L") || is("Eye_R")) {
    r.left = is("Eye_L") ? left + l - W / 20 + W / 5 : left + l + 3 * W / 5;
    r.right = r.left + W / 20 + W / 5;
    r.top = top + g + f / 3 + f / 12 - f / 24;
    r.bottom = r.top + f / 12;
  } else if (is("Nose")) {
    r.left = left + l + 2 * W / 5;
    r.right = r.left + W / 5;
    r.top = top + g + f / 3;
    r.bottom = r.top + f / 3;
  } else if (is("Mouth")) {
    r.left = left + l + 2 * W / 5 - W / 20;
    r.right = r.left + W / 5 + W / 10;
    r.top = top + g + 2 * f / 3 + 4 * f / 30 - 2 * f / 30;
    r.bottom = r.top + 4 * f / 30;
  } else {
    return face;
  }
  return r;
}

AnsiString DefaultFaceTemplate(bool lit) {
  static constexpr const char* kLines[] = {
      "G",
      "U=1",
      "Left=332",
      "Top=202",
      "Width=52",
      "Height=48",
      "BrushClear=0",
      "Shape=0",
      "PenWidth=1",
      "PenColor=0",
      "BrushColor=8616436",
      "FontSize=50",
      "FontShadeW=3",
      "dot_xi=1",
      "Po=0,21;2.6,33;9.75,42;23.4,48;40.95,43.2;48.75,32.4;52,21;41.6,6;26,0;7.8,8.4;",
  };
  AnsiString out;
  for (const char* line : kLines) {
    out += line;
    out += "\r\n";
  }
  out += lit ? "light=151\r\n" : "light=152\r\n";
  out += "light_per=5\r\nUEnd\r\nGEnd\r\n";
  return out;
}

// --- Arc points ----------------------------------------------------------------------------

namespace {

double RootOrZero(double v) { return v > 0 ? std::sqrt(v) : 0.0; }

// One point per column of the circle whose centre lies at (cx, cy); `upper`
// takes the upper half of it.
TmyPo ArcColumns(double x1, double x2, double cx, double cy, double r, bool upper) {
  double from, to;
  if (x2 > x1) {
    from = std::floor(x1);
    to = std::ceil(x2) - 1;
  } else {
    from = std::ceil(x2);
    to = std::floor(x1) - 1;
  }
  TmyPo out;
  if (!(to >= from) || !std::isfinite(from) || !std::isfinite(to)) return out;
  for (double x = from; x <= to; x += 1) {
    const double root = RootOrZero(r * r - (cx - x) * (cx - x));
    out.push_back({FloorToInt(x), FloorToInt(upper ? cy - root : cy + root)});
  }
  return out;
}

}  // namespace

TmyPo ArcPointsUpper(double x1, double y1, double x2, double y2, double r) {
  const double half = (x2 - x1) / 2;
  const double cx = (x1 + x2) / 2;
  const double cy = (y1 + y2) / 2 + RootOrZero(r * r - half * half);
  return ArcColumns(x1, x2, cx, cy, r, true);
}

TmyPo ArcPointsLower(double x1, double y1, double x2, double y2, double r) {
  const double half = (x2 - x1) / 2;
  const double cx = (x1 + x2) / 2;
  const double cy = (y1 + y2) / 2 - RootOrZero(r * r - half * half);
  return ArcColumns(x1, x2, cx, cy, r, false);
}

int MyPoYAt(int x, int offset, const TmyPo& points) {
  for (const TPoint& p : points)
    if (p.x == x) return p.y - offset;
  return 0;
}

namespace {

// The perpendicular bisector of the chord p-q as y = k x + u; none for a
// horizontal chord (a vertical chord gives a horizontal bisector).
bool Bisector(TPointD p, TPointD q, double& k, double& u) {
  if (p.x == q.x) {
    k = 0;
  } else {
    const double s = (q.y - p.y) / (q.x - p.x);
    if (s == 0) return false;
    k = -1 / s;
  }
  u = (p.y + q.y) / 2 - (p.x + q.x) * k / 2;
  return true;
}

constexpr double kMaxCoordinate = 1e9;
bool Usable(double v) { return std::isfinite(v) && std::fabs(v) < kMaxCoordinate; }

// Walks the columns of the chord p-q after its start column and keeps
// every (skip + 1)-th candidate: a circle point whose segment to the centre
// crosses the chord.
void WalkChord(TPointD p, TPointD q, TPointD centre, double r, int skip, size_t room, TmyPo& out) {
  const long long steps = std::llabs(static_cast<long long>(FloorToInt(q.x - p.x)));
  const long long stride = CurveStride(steps);  // bounded time for a far point
  const double dir = q.x >= p.x ? 1.0 : -1.0;
  int skipped = 0;
  for (long long i = 1; i < steps && out.size() < room; i += stride) {
    const double x = p.x + dir * i;
    const double root = RootOrZero(r * r - (x - centre.x) * (x - centre.x));
    for (double y : {centre.y + root, centre.y - root}) {
      TPointD at;
      if (!SegmentsCross({x, y}, centre, p, q, at)) continue;
      if (skipped < skip) {
        ++skipped;
        continue;
      }
      skipped = 0;
      if (out.size() < room) out.push_back({FloorToInt(x), FloorToInt(y)});
    }
  }
}

}  // namespace

TmyPo ArcPointsThroughThree(int skip, double x1, double y1, double x2, double y2, double x3,
                            double y3) {
  const TPointD p1{x1, y1}, p2{x2, y2}, p3{x3, y3};
  double k1, u1, k2, u2;
  if (!Bisector(p1, p2, k1, u1) || !Bisector(p2, p3, k2, u2) || k1 == k2) return {};
  const double cx = (u2 - u1) / (k1 - k2);
  const double cy = u1 + k1 * cx;
  if (!Usable(cx) || !Usable(cy)) return {};
  const double room = std::floor(std::fabs(x2 - x1) + std::fabs(x3 - x2));
  if (!Usable(room) || room <= 0) return {};
  const double dist = PointDistance(x1, y1, cx, cy);
  if (!Usable(dist)) return {};
  const double r = std::floor(dist);

  TmyPo arc;
  const auto n = static_cast<size_t>(room);
  const int every = std::max(skip, 0);
  WalkChord(p1, p2, {cx, cy}, r, every, n, arc);
  WalkChord(p2, p3, {cx, cy}, r, every, n, arc);
  if (arc.size() <= 4) return {};
  return arc;
}

}  // namespace hlxk
