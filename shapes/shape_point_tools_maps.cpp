// Point maps of the group's deformation commands: every point's page
// position goes through one map and is stored back relative to Left/Top.
// Tilts, flares, bulges, page-turn squeezes and the perspective maps, which
// also rescale and re-sort the stamps of dot shapes.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "foundation/text_helpers.h"
#include "shapes/coordinate_limit.h"
#include "shapes/geometry.h"
#include "shapes/perspective.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

constexpr int kSkeletonFigure = 2222;

template <typename Map>
void MapPoints(TU& u, bool normalise, Map map) {
  if (u.deleted || u.Po.empty()) return;
  for (TPointD& p : u.Po) {
    const TPointD q = map(TPointD{u.Left + p.x, u.Top + p.y});
    p = {q.x - u.Left, q.y - u.Top};
  }
  if (normalise) u.Normalize();
}

// Page-turn squeezes: a fold about a column raises (or lowers) the points
// by 0.3 of their folded distance; a slant about a line pulls them aside.
TPointD FoldPoint(double k, TPointD p, double a, bool up) {
  const double f = k * (p.x - a);
  return {a + f, up ? p.y - 0.3 * std::fabs(f) : p.y + 0.3 * std::fabs(f)};
}

TPointD SlantPoint(double k, TPointD p, double a, bool left) {
  const double f = k * (p.y - a);
  const bool below = p.y > a;
  double x = p.x;
  if (left)
    x = below ? p.x - f : p.x + 0.3 * f;
  else
    x = below ? p.x + f : p.x - 0.3 * f;
  return {x, a + f};
}

// Dot shapes are painted in point order: after a perspective map the points
// are put in order of their whole-pixel y so that the nearer (lower) stamps
// come last.  Equal rows keep the text order of their indices ("10" before
// "9"), as the stored files have it; rows above the box top order by value.
void SortDotsByRow(TU& u) {
  const size_t n = u.Po.size();
  std::vector<size_t> order(n);
  std::iota(order.begin(), order.end(), size_t{0});
  std::vector<int> row(n);
  std::vector<AnsiString> index_text(n);
  for (size_t i = 0; i < n; ++i) {
    row[i] = FloorToInt(u.Po[i].y);
    index_text[i] = IntToText(static_cast<int>(i));
  }
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (row[a] != row[b]) return row[a] < row[b];
    return index_text[a] < index_text[b];
  });
  TmyPoD po(n);
  std::vector<double> sizes(n);
  TPo3List po3;
  const bool with_arcs = u.arc_mode && u.Po_3.size() == n;
  if (with_arcs) po3.resize(n);
  for (size_t k = 0; k < n; ++k) {
    po[k] = u.Po[order[k]];
    sizes[k] = u.Dot_Size[order[k]];
    if (with_arcs) po3[k] = u.Po_3[order[k]];
  }
  u.Po = std::move(po);
  u.Dot_Size = std::move(sizes);
  if (with_arcs) u.Po_3 = std::move(po3);
}

template <typename Map>
void MapPerspective(TU& u, Map map) {
  if (u.deleted || u.Shape == kSkeletonFigure || u.Po.empty()) return;
  const bool dots = u.IsDotSizedShape();
  if (dots) u.Dot_Size.resize(u.Po.size());
  for (size_t i = 0; i < u.Po.size(); ++i) {
    TPointD& p = u.Po[i];
    const TPerspectivePoint r = map(TPointD{u.Left + p.x, u.Top + p.y});
    p = {r.x - u.Left, r.y - u.Top};
    if (dots) u.Dot_Size[i] = ClampStampScale(r.s * u.dot_xi);
  }
  if (u.arc_mode) u.SyncPo3();
  if (dots) SortDotsByRow(u);
  u.Normalize();
}

}  // namespace

// --- Tilts ---------------------------------------------------------------------------------------
// A tilt turns each point about its own foot on the base line (or column).

// --- Flares and bulges (the group normalises) ----------------------------------------------------

// --- Page-turn squeezes --------------------------------------------------------------------------

void TU::SqueezeFoldUp(double factor, double axis_x) {
  MapPoints(*this, true, [&](TPointD p) { return FoldPoint(factor, p, axis_x, true); });
}

void TU::SqueezeFoldDown(double factor, double axis_x) {
  MapPoints(*this, true, [&](TPointD p) { return FoldPoint(factor, p, axis_x, false); });
}

void TU::SqueezeSlantLeft(double factor, double axis_y) {
  MapPoints(*this, true, [&](TPointD p) { return SlantPoint(factor, p, axis_y, true); });
}

void TU::SqueezeSlantRight(double factor, double axis_y) {
  MapPoints(*this, true, [&](TPointD p) { return SlantPoint(factor, p, axis_y, false); });
}

// --- Perspective ---------------------------------------------------------------------------------

void TU::PerspectiveTop(double x, double y, double w, double h) {
  MapPerspective(*this, [&](TPointD p) { return PerspectiveToTop(p, x, y, w, h); });
}

void TU::PerspectiveBottom(double x, double y, double w, double h) {
  MapPerspective(*this, [&](TPointD p) { return PerspectiveToBottom(p, x, y, w, h); });
}

void TU::PerspectiveRight(double x, double y, double w, double h) {
  MapPerspective(*this, [&](TPointD p) { return PerspectiveToRight(p, x, y, w, h); });
}

void TU::PerspectiveLeft(double x, double y, double w, double h) {
  MapPerspective(*this, [&](TPointD p) { return PerspectiveToLeft(p, x, y, w, h); });
}

}  // namespace hlxk
