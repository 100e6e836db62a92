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
  // Both cases would divide by zero below, so the point is returned unchanged with scale 1.
  if (Y == H || H == 0) return {p.x, p.y, 1};
  // The bottom edge stays in place and the top edge moves to the vanishing height Y, while s falls
  // from 1 to 0 and pulls x towards X. With H = 100, Y = 20 and X = 50, the point (0, 50) goes to
  // y = 60, s = 0.5, x = 25.
  const double y = H - (H - p.y) * (H - Y) / H;
  const double s = (y - Y) / (H - Y);
  return {X + (p.x - X) * s, y, s};
}

TPerspectivePoint PerspectiveToBottom(TPointD p, double X, double Y, double /*W*/, double H) {
  if (Y == 0 || H == 0) return {p.x, p.y, 1};
  // The counterpart of PerspectiveToTop: the top edge stays and y = H lands on Y with s = 0. H =
  // 100 and Y = 80 take y = 50 to 40 with s = 0.5.
  const double y = p.y * Y / H;
  const double s = (Y - y) / Y;
  return {X + (p.x - X) * s, y, s};
}

TPerspectivePoint PerspectiveToRight(TPointD p, double X, double Y, double W, double /*H*/) {
  if (X == 0 || W == 0) return {p.x, p.y, 1};
  // The left edge stays and x = W lands on X. For W = 200, X = 160 and Y = 50, the point (100, 0)
  // goes to x = 80, s = 0.5, y = 25.
  const double x = p.x * X / W;
  const double s = (X - x) / X;
  return {x, Y + (p.y - Y) * s, s};
}

TPerspectivePoint PerspectiveToLeft(TPointD p, double X, double Y, double W, double /*H*/) {
  if (X == W || W == 0) return {p.x, p.y, 1};
  // The right edge stays and x = 0 lands on X. With W = 200 and X = 40, x = 100 goes to 120 with s
  // = 0.5.
  const double x = W - (W - p.x) * (W - X) / W;
  const double s = (x - X) / (W - X);
  return {x, Y + (p.y - Y) * s, s};
}

// --- Face-part boxes ------------------------------------------------------------------

TRectD FacePartRect(const TRectD& face, int width_type, int shift, double left_contour_x,
                    double right_contour_x, std::string_view key) {
  const double left = face.left;
  const double top = face.top;
  const double W = face.right - face.left;
  const double H = face.bottom - face.top;
  double l = H / 8;
  // m is taken before the shift, so a shift moves the parts up or down without resizing them. H =
  // 240 gives l = 30 and m = 202.
  const double m = H - l - H / 30;  // the usable height
  if (shift == 1) l -= m / 16;
  if (shift == 2) l += m / 16;

  // u moves the ears inwards, c the nose, and v all inner parts to the left. w takes back some of
  // v for the left eye and brow, and b pushes the right ones further, so the two sides draw
  // closer: with W = 240, type 1 moves the left brow by about 7 and the right one by 20.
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
    // Each eye is a fifth of the width plus W / 20 on its outer side. W = 200 with type 0 and left
    // = 0 gives 30 to 80 and 120 to 170.
    r.left = is("EYE_L") ? G - 2 * q + E : P;
    r.right = r.left + 2 * q + E;
    r.top = J + m / 12 - m / 24;
    r.bottom = r.top + m / 12;
  } else if (is("EAR_L")) {
    // The ears hang on the contour rather than on the face box, overlapping it by W / 30 plus u.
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
    // For type 3 the nose lies wholly outside the left contour, ending W / 30 before it.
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
    // The ears use the full face width; the narrowing further down applies only to the other
    // parts.
    const double W = face.right - face.left;
    const double e = (H - H / 8 - H / 30) / 3;
    TRectD r;
    r.top = top + H / 8 + e;
    r.bottom = r.top + e;
    if (is("Ear_L")) {
      r.right = ear_anchor_x + W / 30;
      r.left = r.right - W / 5;
    } else {
      // Only the right ear depends on the angle: it slides left from the anchor by a share of the
      // width, and angles not listed leave it there.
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
  // Has to come before W is computed, since all the widths and shifts below are shares of the
  // narrowed face.
  if (angle == -30 || angle == -60) right -= 0.05 * (right - left);
  const double g = H / 8;
  const double f = H - g - H / 30;
  const double W = right - left;
  double l = 0;
  if (angle == -30) l = -W / 6;
  // At -60 the left eye and brow move W / 10 less than the other parts, which brings them closer
  // to the right pair.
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

// --- Arc points ----------------------------------------------------------------------------

namespace {

// Gives 0 for columns outside the circle and for a radius shorter than half the chord, and also
// for NaN.
double RootOrZero(double v) { return v > 0 ? std::sqrt(v) : 0.0; }

// One point per column of the circle whose centre lies at (cx, cy); `upper`
// takes the upper half of it.
TmyPo ArcColumns(double x1, double x2, double cx, double cy, double r, bool upper) {
  double from, to;
  // The far end is left out and columns run left to right even when x1 > x2: from 2.5 to 6 gives
  // columns 2 to 5. Equal whole ends give none.
  if (x2 > x1) {
    from = std::floor(x1);
    to = std::ceil(x2) - 1;
  } else {
    from = std::ceil(x2);
    to = std::floor(x1) - 1;
  }
  TmyPo out;
  // The negated test also catches NaN, and the finite checks keep the loop from running without
  // end.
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
  // The chord is treated as level at the mean of y1 and y2, with the centre below it. From (0, 10)
  // to (8, 10) with r = 5, cy = 13, so the arc starts at y = 10 and peaks at y = 8 for x = 4.
  const double cy = (y1 + y2) / 2 + RootOrZero(r * r - half * half);
  return ArcColumns(x1, x2, cx, cy, r, true);
}

TmyPo ArcPointsLower(double x1, double y1, double x2, double y2, double r) {
  const double half = (x2 - x1) / 2;
  const double cx = (x1 + x2) / 2;
  // The centre lies above the chord: the same example gives cy = 7 and a lowest point of y = 12.
  const double cy = (y1 + y2) / 2 - RootOrZero(r * r - half * half);
  return ArcColumns(x1, x2, cx, cy, r, false);
}

int MyPoYAt(int x, int offset, const TmyPo& points) {
  // The first point in that column wins. The 0 for a missing column looks the same as a real
  // result of 0.
  for (const TPoint& p : points)
    if (p.x == x) return p.y - offset;
  return 0;
}

}  // namespace hlxk
