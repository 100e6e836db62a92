// The element group's non-rigid reshapes: tilting, tapering, quadrant
// stretches and shears about the box centre; leaning, widening one border,
// pulling toward the corners, turning about an axis, squeezing toward one
// side, leaning back and stretching about a row.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "document/group.h"
#include "shapes/perspective.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Rounds toward minus infinity: -2.5 becomes -3, where a plain cast would give -2.
int Floor(double v) { return static_cast<int>(std::floor(v)); }

// Every live shape maps its points as page positions; the results are
// stored back against the unchanged Left/Top and, with normalise, the shape
// is normalised.
template <typename Map>
void MapPoints(TG& g, bool normalise, Map map) {
  // The maps run while the group's box is still the old one. Callers copy the box values they need
  // beforehand and call UpdateBox once afterwards.
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    if (u->deleted) continue;
    for (TPointD& p : u->Po) {
      const TPointD m = map(TPointD{u->Left + p.x, u->Top + p.y});
      p = {m.x - u->Left, m.y - u->Top};
    }
    // Comes after the last point, because the loop above needs the same Left and Top for each
    // point of the shape.
    if (normalise) u->Normalize();
  }
}

constexpr double kDegree = M_PI / 180;

// The lean's lever, 0 when the angle is out of range (the point stays).
bool LeanLever(bool shorten, double a, double& lever) {
  // Both limits are allowed. On false the lever is untouched and the caller returns the point as
  // it was.
  if (a < 0 || a > 90) return false;
  // Shortening acts even without a lean: the factor is 100/120 at 0 degrees, one half at 40 and
  // 10/120 at 90.
  if (shorten) lever *= (100 - a) / 120;
  return true;
}

}  // namespace

// --- Box-centred maps --------------------------------------------------------------------

bool TG::TiltForwardBack(double tilt) {
  // Taken once before the loop, so that all shapes tilt about the same whole-pixel centre,
  // whatever the earlier ones did to their own bounds.
  const int cx = Floor(BoxX + BoxW / 2), cy = Floor(BoxY + BoxH / 2);
  for (int i = 0; i < UnitCount; ++i)
    Unit(i)->Tilt(TransformPictureStore, cx, cy, Floor(BoxW), tilt);
  return UpdateBox();
}

namespace {

// Hands every shape the group's rounded-down centre and box size, then
// updates the box.
template <class Step>
bool EachShapeAboutCentre(TG& g, Step step) {
  // The centre and sizes are read before the first step and shared by all shapes; reading them
  // inside the loop could let the pivot drift.
  const int cx = Floor(g.BoxX + g.BoxW / 2), cy = Floor(g.BoxY + g.BoxH / 2);
  for (int i = 0; i < g.UnitCount; ++i) step(*g.Unit(i), cx, cy, Floor(g.BoxW), Floor(g.BoxH));
  return g.UpdateBox();
}

}  // namespace

bool TG::TaperBottom() {
  const int cx = Floor(BoxX + BoxW / 2), cy = Floor(BoxY + BoxH / 2);
  // A group without width is left as it is; only its box is updated.
  if (BoxW != 0)
    for (int i = 0; i < UnitCount; ++i) Unit(i)->TaperBottom(cx, cy, Floor(BoxH));
  return UpdateBox();
}

bool TG::StretchQuadrantV(int quadrant) {
  // The quadrant goes to the shapes unchecked; its meaning lies in their own method, as do the
  // modes of the two shears below.
  return EachShapeAboutCentre(*this, [quadrant](TU& u, int cx, int cy, int w, int h) { u.StretchQuadrantV(cx, cy, quadrant, w, h); });
}

bool TG::StretchQuadrantH(int quadrant) {
  return EachShapeAboutCentre(*this, [quadrant](TU& u, int cx, int cy, int w, int h) { u.StretchQuadrantH(cx, cy, quadrant, w, h); });
}

bool TG::ShearVertical(int mode) {
  return EachShapeAboutCentre(*this, [mode](TU& u, int cx, int cy, int w, int h) { u.ShearVertically(cx, cy, mode, w, h); });
}

bool TG::ShearHorizontal(int mode) {
  return EachShapeAboutCentre(*this, [mode](TU& u, int cx, int cy, int w, int h) { u.ShearHorizontally(cx, cy, mode, w, h); });
}

// --- Leaning -------------------------------------------------------------------------------

void TG::LeanRight(bool shorten, double a) {
  // The bottom row is the hinge and each point swings about its foot on that row. With a = 30 and
  // no shortening, a point 100 above the bottom goes 50 to the right and ends 86.6 above it;
  // points on the row stay.
  const double bottom = BoxY + BoxH;
  MapPoints(*this, true, [&](TPointD p) {
    double f = bottom - p.y;
    if (!LeanLever(shorten, a, f)) return p;
    return TPointD{p.x + f * std::sin(a * kDegree), bottom - f * std::cos(a * kDegree)};
  });
  UpdateBox();
}

void TG::LeanLeft(bool shorten, double a) {
  // The mirror of LeanRight: the same hinge and the same loss of height, with the sideways shift
  // to the left.
  const double bottom = BoxY + BoxH;
  MapPoints(*this, true, [&](TPointD p) {
    double f = bottom - p.y;
    if (!LeanLever(shorten, a, f)) return p;
    return TPointD{p.x - f * std::sin(a * kDegree), bottom - f * std::cos(a * kDegree)};
  });
  UpdateBox();
}

void TG::LeanDown(bool shorten, double a) {
  // Here the left edge is the hinge. With a = 30 a point 100 to its right ends 86.6 to its right
  // and 50 lower, as y grows downwards.
  const double left = BoxX;
  MapPoints(*this, true, [&](TPointD p) {
    double g = p.x - left;
    if (!LeanLever(shorten, a, g)) return p;
    return TPointD{left + g * std::cos(a * kDegree), p.y + g * std::sin(a * kDegree)};
  });
  UpdateBox();
}

void TG::LeanUp(bool shorten, double a) {
  // As LeanDown, but the far side rises.
  const double left = BoxX;
  MapPoints(*this, true, [&](TPointD p) {
    double g = p.x - left;
    if (!LeanLever(shorten, a, g)) return p;
    return TPointD{left + g * std::cos(a * kDegree), p.y - g * std::sin(a * kDegree)};
  });
  UpdateBox();
}

// --- Widening ------------------------------------------------------------------------------

void TG::ExpandLeftBorder(double k) {
  // The guard keeps the division by the width from meeting zero; a flat group only has its box
  // updated.
  if (BoxW > 0 && BoxH > 0) {
    const double cy = BoxY + BoxH / 2, right = BoxX + BoxW, w = BoxW;
    MapPoints(*this, true, [&](TPointD p) {
      // The distance from the middle row grows by k at the left border, fading to nothing at the
      // right one. With k = 0.5 a point 40 below the middle goes to 60 at the left border and to
      // 50 halfway across. A negative k narrows the border.
      return TPointD{p.x, p.y + (p.y - cy) * k * std::fabs(p.x - right) / w};
    });
  }
  UpdateBox();
}

void TG::ExpandRightBorder(double k) {
  if (BoxW > 0 && BoxH > 0) {
    const double cy = BoxY + BoxH / 2, left = BoxX, w = BoxW;
    MapPoints(*this, true, [&](TPointD p) {
      // The same growth measured from the left border, so the left side stays and the right one
      // opens.
      return TPointD{p.x, p.y + (p.y - cy) * k * std::fabs(p.x - left) / w};
    });
  }
  UpdateBox();
}

void TG::ExpandTopBorder(double k) {
  if (BoxW > 0 && BoxH > 0) {
    const double cx = BoxX + BoxW / 2, bottom = BoxY + BoxH, h = BoxH;
    MapPoints(*this, true, [&](TPointD p) {
      // The across version: x spreads from the middle column, fully at the top row and not at all
      // at the bottom row.
      return TPointD{p.x + (p.x - cx) * k * std::fabs(p.y - bottom) / h, p.y};
    });
  }
  UpdateBox();
}

void TG::ExpandBottomBorder(double k) {
  if (BoxW > 0 && BoxH > 0) {
    const double cx = BoxX + BoxW / 2, top = BoxY, h = BoxH;
    MapPoints(*this, true, [&](TPointD p) {
      // The spread is full at the bottom row and fades toward the top, which stays.
      return TPointD{p.x + (p.x - cx) * k * std::fabs(p.y - top) / h, p.y};
    });
  }
  UpdateBox();
}

void TG::PullToCorner(double k) {
  if (!(BoxW > 0 && BoxH > 0)) {
    UpdateBox();
    return;
  }
  // The old size and centre are needed twice, in the map and again after UpdateBox has replaced
  // the box, hence the copies.
  const double w = BoxW, h = BoxH, cx = BoxX + w / 2, cy = BoxY + h / 2;
  MapPoints(*this, true, [&](TPointD p) {
    // This is the distance to the right border, and n below is the distance to the bottom one. The
    // shift grows with its square: for w = 100 and k = 0.5 a point on the left border moves 50,
    // one in the middle 12.5 and one on the right border not at all.
    const double m = w / 2 - (p.x - cx);
    const double n = h / 2 - (p.y - cy);
    return TPointD{p.x + m * (m / w) * k, p.y + n * (n / h) * k};
  });
  UpdateBox();
  // The pull shifts the whole group toward the lower right; this returns it to its old centre and
  // keeps only the distortion.
  MoveBy(cx - (BoxX + BoxW / 2), cy - (BoxY + BoxH / 2));
}

void TG::PullFromCorner(double k) {
  if (!(BoxW > 0 && BoxH > 0)) {
    UpdateBox();
    return;
  }
  const double w = BoxW, h = BoxH, cx = BoxX + w / 2, cy = BoxY + h / 2;
  MapPoints(*this, true, [&](TPointD p) {
    const double m = w / 2 - (p.x - cx);
    const double n = h / 2 - (p.y - cy);
    // The shifts of PullToCorner with the sign turned: points far from the right and bottom
    // borders are pushed further left and up.
    return TPointD{p.x - m * (m / w) * k, p.y - n * (n / h) * k};
  });
  UpdateBox();
  MoveBy(cx - (BoxX + BoxW / 2), cy - (BoxY + BoxH / 2));
}

// --- Turning about an axis ----------------------------------------------------------------

void TG::TurnHorizontalUp(double k) {
  const TPointD c = CenterXY();
  MapPoints(*this, true, [&](TPointD p) {
    // f has the sign of the side, which is why the two branches differ in sign although both sides
    // rise for a positive k. With k = 0.5, points 100 to the right and 100 to the left both end 50
    // from the centre and 15 higher.
    const double f = k * (p.x - c.x);
    return TPointD{c.x + f, c.x < p.x ? p.y - 0.3 * f : p.y + 0.3 * f};
  });
  UpdateBox();
}

void TG::TurnHorizontalDown(double k) {
  const TPointD c = CenterXY();
  MapPoints(*this, true, [&](TPointD p) {
    // As in TurnHorizontalUp, but for a positive k both sides sink by 0.3 of the new distance from
    // the centre.
    const double f = k * (p.x - c.x);
    return TPointD{c.x + f, c.x < p.x ? p.y + 0.3 * f : p.y - 0.3 * f};
  });
  UpdateBox();
}

void TG::TurnVerticalLeft(double k) {
  const TPointD c = CenterXY();
  MapPoints(*this, true, [&](TPointD p) {
    // For a positive k both halves go left, by different amounts. With k = 0.5 a point 100 below
    // the centre goes 50 to the left, one 100 above it 15.
    const double f = k * (p.y - c.y);
    return TPointD{c.y < p.y ? p.x - f : p.x + 0.3 * f, c.y + f};
  });
  UpdateBox();
}

void TG::TurnVerticalRight(double k) {
  const TPointD c = CenterXY();
  MapPoints(*this, true, [&](TPointD p) {
    // The counterpart to the right: the lower half moves by the whole of f, the upper by 0.3 of
    // it.
    const double f = k * (p.y - c.y);
    return TPointD{c.y < p.y ? p.x + f : p.x - 0.3 * f, c.y + f};
  });
  UpdateBox();
}

// --- Squeezing toward one side --------------------------------------------------------------

namespace {

// Multiplies each point's x (horizontal) or y relative to its shape's
// origin by max(k, t), t from the point's place in the bounds.
void Squeeze(TG& g, bool horizontal, bool from_far_side, double k) {
  const TRectD b = g.GetBounds();
  const double lo = horizontal ? b.left : b.top;
  const double span = horizontal ? b.right - b.left : b.bottom - b.top;
  // A group without extent in this direction has no place to measure t from, so only its box is
  // updated.
  if (span != 0) {
    for (int i = 0; i < g.UnitCount; ++i) {
      TU* u = g.Unit(i);
      if (u->deleted) continue;
      for (TPointD& p : u->Po) {
        const double abs_v = horizontal ? u->Left + p.x : u->Top + p.y;
        // t runs from 0 at the near side to 1 at the far side, and k is the smallest factor. With
        // a span of 200 and k = 0.4, a point 50 in has t = 0.25 and takes 0.4, while one 150 in
        // takes 0.75.
        double t = (abs_v - lo) / span;
        if (from_far_side) t = 1 - t;
        (horizontal ? p.x : p.y) *= std::max(k, t);
      }
      // The factor acted on offsets from the shape's origin, not on page positions, so Left and
      // Top were still the old ones until here.
      u->Normalize();
    }
  }
  g.UpdateBox();
}

}  // namespace

// The side named is the one where t is 0 and the squeeze strongest; the far-side forms turn t
// round.
void TG::SqueezeLeft(double k) { Squeeze(*this, true, false, k); }
void TG::SqueezeRight(double k) { Squeeze(*this, true, true, k); }
void TG::SqueezeUp(double k) { Squeeze(*this, false, false, k); }
void TG::SqueezeDown(double k) { Squeeze(*this, false, true, k); }

// --- Leaning back, stretching about a row ---------------------------------------------------

void TG::LeanBack(std::string_view mode) {
  const TRectD b = GetBounds();
  const double w = b.right - b.left, h = b.bottom - b.top;
  if (w == 0 || h == 0) return;
  // With sizes other than 0 this turns away a box whose right or bottom lies before its left or
  // top.
  if (!(b.right - 0.1 * w > b.left + 0.1 * w && b.bottom > b.top + 0.1 * h)) return;
  if (mode == "1" || mode == "2" || mode == "3") return;
  const double big_h = b.bottom - (b.top + 0.1 * h);
  // Inset of each side per unit of height above the bottom, chosen so that it reaches a tenth of
  // the width at the new top row.
  const double s = 0.1 * w / big_h;
  const double r = big_h / h;
  MapPoints(*this, true, [&](TPointD p) {
    // Rows crowd together toward the top: the top row comes down by 0.1 h, the middle row ends
    // 0.475 h above the bottom instead of 0.5 h, and the bottom row stays.
    const double y = b.bottom - (b.bottom - p.y) * (r + (1 - r) * (p.y - b.top) / h);
    const double l = b.bottom - y;
    // Uses the new height l, so the sides are straight lines. For a width of 200 the top row runs
    // from 20 to 180 and the bottom row keeps its full width.
    const double x = b.left + s * l + (p.x - b.left) * (w - 2 * s * l) / w;
    return TPointD{x, y};
  });
  UpdateBox();
  const TRectD n = GetBounds();
  MoveBy((b.left + b.right) / 2 - (n.left + n.right) / 2, (b.top + b.bottom) / 2 - (n.top + n.bottom) / 2);
}

void TG::StretchAboutRow(double percent, double below_factor, double above_factor) {
  const TRectD b = GetBoundsInBox();
  // Points on the row stay. With bounds from 0 to 200 and 25 percent the row is 50; a point at 80
  // with below_factor 2 goes to 110, one at 30 with above_factor 0.5 goes to 40.
  const double row = std::floor(b.top + (b.bottom - b.top) * percent / 100);
  for (int i = 0; i < UnitCount; ++i) {
    TU* u = Unit(i);
    if (u->deleted) continue;
    for (TPointD& p : u->Po) {
      const double d = p.y - row;
      if (d > 0)
        p.y = row + below_factor * d;
      else if (d < 0)
        p.y = row + above_factor * d;
    }
  }
}

}  // namespace hlxk

namespace hlxk {

// A deleted or hidden group and a type outside 0 to 7 are refused. Otherwise each shape is asked,
// and the answer is true when at least one reports a change.
bool TG::RegionNudge(int type, int ex, int ey, int rx, int ry) {
  if (Deleted || G_Hide || type < 0 || type > 7) return false;
  const TRectD b = SelectedUnitsBounds();
  // Centre and quarter size come from the selected shapes together, so that all of them are
  // handled as one area.
  const TPoint centre{Floor((b.left + b.right) / 2), Floor((b.top + b.bottom) / 2)};
  const TPoint quarter{Floor((b.right - b.left) / 4), Floor((b.bottom - b.top) / 4)};
  bool any = false;
  for (int i = 0; i < UnitCount; ++i)
    if (Unit(i)->LensOperation(type, TPoint{ex, ey}, TPoint{rx, ry}, centre, quarter)) any = true;
  return any;
}

}  // namespace hlxk

// --- Perspective -------------------------------------------------------------------------

namespace hlxk {

namespace {

using ShapeMap = void (TU::*)(double, double, double, double);
using PointMap = TPerspectivePoint (*)(TPointD, double, double, double, double);

void Project(TG& g, bool all_shapes, const double v[4], ShapeMap shape_map, PointMap point_map) {
  bool mapped = false;
  for (int i = 0; i < g.UnitCount; ++i) {
    TU* u = g.Unit(i);
    // Without all_shapes only live dot-sized shapes are mapped one by one; a single one of them is
    // enough to keep the group from being moved as a whole.
    if (u->deleted || (!all_shapes && !u->IsDotSizedShape())) continue;
    (u->*shape_map)(v[0], v[1], v[2], v[3]);
    mapped = true;
  }
  if (all_shapes || mapped) return;
  // Nothing carries its own stamp sizes: the group goes as a whole.
  const bool hidden = g.G_Hide;
  // The group is shown for the move and the scaling, and its hidden state is put back at the end.
  g.G_Hide = false;
  const TPointD c = g.CenterXY();
  // Only the centre is projected; its shift and scale then stand for the whole group. If (100,
  // 100) maps to (110, 90) with scale 0.8, the group moves by 10 and -10 and is then scaled by
  // 0.8.
  const TPerspectivePoint r = point_map(c, v[0], v[1], v[2], v[3]);
  g.MoveBy(r.x - c.x, r.y - c.y);
  g.ScaleAboutBoundsCenter(r.s);
  g.G_Hide = hidden;
}

}  // namespace

void TG::ProjectPerspective(bool all_shapes, double x, double y, double w, double h) {
  const double v[4] = {x, y, w, h};
  // The shape map and the point map must belong to the same side, since Project uses one or the
  // other depending on the group's shapes.
  Project(*this, all_shapes, v, &TU::PerspectiveTop, &PerspectiveToTop);
}

void TG::ProjectPerspectiveBottom(bool all_shapes, double x, double y, double w, double h) {
  const double v[4] = {x, y, w, h};
  Project(*this, all_shapes, v, &TU::PerspectiveBottom, &PerspectiveToBottom);
}

void TG::ProjectPerspectiveRight(bool all_shapes, double x, double y, double w, double h) {
  const double v[4] = {x, y, w, h};
  Project(*this, all_shapes, v, &TU::PerspectiveRight, &PerspectiveToRight);
}

void TG::ProjectPerspectiveLeft(bool all_shapes, double x, double y, double w, double h) {
  const double v[4] = {x, y, w, h};
  Project(*this, all_shapes, v, &TU::PerspectiveLeft, &PerspectiveToLeft);
}

}  // namespace hlxk
