// Small reshapes of one body part: nudges towards a line or inside an
// ellipse, one-sided stretches, bends, the jaw taper and corner cuts of a
// face turned aside, shears and the cylinder turn.  Each works on the
// part's points (the point frame); choosing the parts, boxes and amounts is
// the callers' business.  Where a box or radius has no size the part is
// left as it is, so that no operation divides by zero.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "shapes/figure/body_part.h"

namespace hlxk {

namespace {

constexpr double kDegree = std::numbers::pi / 180;

int FloorInt(double v) { return FloorToInt(v); }

// v's distance from the origin scaled by the factor of its side; the
// origin itself stays.
double ScaledFrom(double origin, double v, double below_factor, double above_factor) {
  const double d = v - origin;
  if (d > 0) return origin + above_factor * d;
  if (d < 0) return origin + below_factor * d;
  return v;
}

}  // namespace

void TKU::Adjust(int code, double x0, double y0, double rx, double ry) {
  if (Removed) return;
  switch (code) {
    case 0:
    case 1: {
      const double k = (code == 0 ? 0.98 : 1.02) - 1;
      for (TPointD& p : Po) p.y += (p.y + Top - y0) * k;
      break;
    }
    case 2:
    case 3: {
      const double k = (code == 2 ? 0.98 : 1.02) - 1;
      for (TPointD& p : Po) p.x += (p.x + Left - x0) * k;
      break;
    }
    case 4:
    case 5: {
      const int step = code == 4 ? -2 : 2;
      if (Shape == kPartEye) eyedltx += step;
      else MovePointsInEllipse(x0, y0, rx, ry, step, 0);
      return;
    }
    case 6:
    case 7: {
      const int step = code == 6 ? -2 : 2;
      if (Shape == kPartEye) eyedlty += step;
      else MovePointsInEllipse(x0, y0, rx, ry, 0, step);
      return;
    }
    default:
      return;
  }
  RefreshArcs();
}

bool TKU::AnyPointInEllipse(double cx, double cy, double rx, double ry, double t1x, double t1y,
                            double t2x, double t2y) const {
  if (Removed) return false;
  for (const TPointD& p : Po)
    if (PointInEllipse(FloorInt(p.x + Left + t1x + t2x), FloorInt(p.y + Top + t1y + t2y),
                       FloorInt(cx), FloorInt(cy), FloorInt(rx), FloorInt(ry)))
      return true;
  return false;
}

bool TKU::MovePointsInEllipse(double cx, double cy, double rx, double ry, double dx, double dy) {
  if (Removed) return false;
  bool moved = false;
  for (TPointD& p : Po) {
    if (!PointInEllipse(FloorInt(p.x + Left), FloorInt(p.y + Top), FloorInt(cx), FloorInt(cy),
                        FloorInt(rx), FloorInt(ry)))
      continue;
    p.x += dx;
    p.y += dy;
    moved = true;
  }
  if (moved) RefreshArcs();
  return moved;
}

void TKU::ScaleXAbout(int x0, double left_factor, double right_factor) {
  for (TPointD& p : Po) p.x = ScaledFrom(x0, p.x, left_factor, right_factor);
  RefreshArcs();
}

void TKU::ScaleYAbout(int y0, double up_factor, double down_factor) {
  for (TPointD& p : Po) p.y = ScaledFrom(y0, p.y, up_factor, down_factor);
  RefreshArcs();
}

void TKU::ArchY(const TRectD& box, double k) {
  const double h = (box.right - box.left) / 2;
  if (!(h > 0) || k == 0) return;
  const double cx = (box.left + box.right) / 2;
  for (TPointD& p : Po) p.y += (k / h) * (h - std::fabs(p.x - cx));
  RefreshArcs();
}

TSpanX TKU::SpanAtY(double x0, double y0) const {
  if (Po.empty()) return {Left, Left};
  if (Po.size() == 1) return {Left + Po[0].x, Left + Po[0].x};
  const double X = x0 - Left;
  const double Y = y0 - Top;
  // Per side (0 left, 1 right) and height (0 at or above, 1 below) the
  // point nearest the line in y; the first found wins ties.
  int nearest[2][2] = {{-1, -1}, {-1, -1}};
  for (size_t i = 0; i < Po.size(); ++i) {
    const TPointD& p = Po[i];
    int& slot = nearest[p.x > X ? 1 : 0][p.y > Y ? 1 : 0];
    if (slot < 0 || std::fabs(p.y - Y) < std::fabs(Po[static_cast<size_t>(slot)].y - Y))
      slot = static_cast<int>(i);
  }
  auto side = [&](int s) {
    const int above = nearest[s][0];
    const int below = nearest[s][1];
    // A side without a point keeps the line's own x; with one point of the
    // pair missing, the other one's x.
    if (above < 0 && below < 0) return X;
    if (above < 0) return Po[static_cast<size_t>(below)].x;
    const TPointD& a = Po[static_cast<size_t>(above)];
    if (below < 0) return a.x;
    const TPointD& b = Po[static_cast<size_t>(below)];
    if (a.y == b.y) return a.x;
    return a.x + (b.x - a.x) * (Y - a.y) / (b.y - a.y);
  };
  return {side(0) + Left, side(1) + Left};
}

void TKU::PinchX(const TRectD& box, double f) {
  const double x1 = box.left - Left;
  const double ym = (box.top + box.bottom) / 2 - Top;
  const double y3 = (box.bottom - box.top) / 4 + (box.top + box.bottom) / 2 - Top;
  const double xm = (box.left + box.right) / 2 - Left;
  double h = (box.bottom - box.top) / 2;
  if (!(h > 0)) h = 1;
  for (TPointD& p : Po) {
    if (p.x <= xm) {
      p.x = x1 + f * (p.x - x1);
    } else if (p.y > ym) {
      const double share = p.y > y3 ? 1.0 : 0.6;
      const double g = 1 - share * (1 - f) * (p.y - ym) / h;
      p.x = x1 + (p.x - x1) * g;
    }
  }
  CommitOffset();
  RefreshArcs();
}

void TKU::SqueezeLeftX(const TRectD& box, double f) {
  const double x1 = box.left - Left;
  const double xm = (box.left + box.right) / 2 - Left;
  for (TPointD& p : Po)
    if (p.x <= xm) p.x = x1 + (p.x - x1) * f;
  CommitOffset();
  RefreshArcs();
}

void TKU::CutOffCorner(double x0, double y0) {
  const double x = x0 - Left;
  const double y = y0 - Top;
  std::erase_if(Po, [&](const TPointD& p) { return p.x < x && p.y > y; });
  if (Po.empty()) Removed = true;
  else RefreshArcs();
}

void TKU::CutAndClose(double ya, double yb, double w, double x0) {
  const double X = x0 - Left;
  const double y1 = ya - Top;
  const double y2 = yb - Top;
  // The outline from its first point in the cut corner on, so that the
  // dropped run does not wrap around the end.
  size_t start = 0;
  for (size_t i = 0; i < Po.size(); ++i)
    if (Po[i].x < X && Po[i].y > y1) {
      start = i;
      break;
    }
  TmyPoD kept;
  for (size_t k = 0; k < Po.size(); ++k) {
    const TPointD& p = Po[(start + k) % Po.size()];
    if (p.x < X && p.y > y1 && p.y < y2) continue;
    kept.push_back(p);
  }
  if (kept.size() < 2) return;
  const TPointD r0 = kept.front();
  const TPointD rn = kept.back();
  TmyPoD out;
  if (r0.y >= rn.y) out = {{rn.x, y1}, {rn.x - w, y2}, {r0.x, y2}};
  else out = {{r0.x, y2}, {r0.x - w, y1}, {rn.x, y1}};
  out.insert(out.end(), kept.begin(), kept.end());
  Po = std::move(out);
  RefreshArcs();
}

void TKU::MapX(double angle_deg, double r, double x0) {
  for (TPointD& p : Po) {
    const double d = p.x + Left - x0;
    const double on_rim = r != 0 ? std::asin(std::clamp(d / r, -1.0, 1.0)) / kDegree : 0.0;
    const double turned = on_rim - angle_deg;
    double moved;
    if (turned <= -90) moved = -r;
    else if (turned >= 90) moved = r;
    else moved = r * std::sin(turned * kDegree);
    p.x = x0 + moved - Left;
  }
  RefreshArcs();
}

}  // namespace hlxk
