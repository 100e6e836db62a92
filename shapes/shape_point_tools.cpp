// Point tools of the editor that reshape an outline directly: the rubber,
// the two clean-up commands, the region tests of the selection code, and
// the point edits of the detail repair lens and the squeeze commands.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "foundation/ellipse_geometry.h"
#include "foundation/program_switches.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// The reach is inclusive on both sides: a click at x 100 covers page positions 90 to 110.
constexpr int kRubberHalf = 10;

// Keeps fractions. Code that writes a page position back must subtract Left and Top again.
TPointD PagePoint(const TU& u, const TPointD& p) { return {u.Left + p.x, u.Top + p.y}; }

// The ellipse test of the region tools: the page point taken down to whole
// pixels.
bool InEllipse(const TPointD& page, int cx, int cy, int rx, int ry) {
  return PointInEllipse(FloorToInt(page.x), FloorToInt(page.y), cx, cy, rx, ry);
}

// This overload takes a point relative to the shape, the one above a page point. Mixing them up
// would add Left/Top twice or not at all.
bool InEllipse(const TU& u, const TPointD& p, int cx, int cy, int rx, int ry) {
  return InEllipse(PagePoint(u, p), cx, cy, rx, ry);
}

// Directions differing by at most 90 degrees either way.
bool WithinQuarterTurn(double difference) {
  // fmod keeps the sign of its input, so one correction either way brings the angle into -180 to
  // 180: 350 becomes -10 and passes, -200 becomes 160 and fails.
  double d = std::fmod(difference, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return std::fabs(d) <= 90;
}

// Keeps the points whose whole-pixel form differs from the whole-pixel
// form of its predecessor under the key; the kept points become whole.
template <typename Key>
void KeepDistinctWholePoints(TU& u, Key key) {
  // Only neighbours in the list are compared, so keys A A B A leave A B A. The last point is not
  // compared with the first.
  TmyPoD kept;
  kept.reserve(u.Po.size());
  bool first = true;
  decltype(key(TPoint{})) previous{};
  for (const TPointD& p : u.Po) {
    const TPoint whole{FloorToInt(p.x), FloorToInt(p.y)};
    const auto k = key(whole);
    // The first point needs its own condition, because a default key equals that of pixel 0,0 and
    // would drop a point lying there.
    if (first || k != previous) kept.push_back({static_cast<double>(whole.x), static_cast<double>(whole.y)});
    previous = k;
    first = false;
  }
  // Po is left as it was when too few points remain, so callers must look at the deleted flag
  // before going on.
  if (kept.size() <= 1) {
    u.MarkDeleted(nullptr);
    return;
  }
  u.Po = std::move(kept);
}

// Joints of a figure keep their numbers: the bones address them by index,
// so a figure's clean-up only takes its joints to whole pixels.
void RoundJoints(TU& u) {
  // Flooring goes towards minus infinity, so -0.5 becomes -1, matching the whole-pixel form used
  // for other shapes.
  for (TPointD& p : u.Po) p = {std::floor(p.x), std::floor(p.y)};
}

struct CellKey {
  int x = 0;
  int y = 0;
  bool operator!=(const CellKey& o) const { return x != o.x || y != o.y; }
};

}  // namespace

// --- Rubber ------------------------------------------------------------------------------------

bool TU::ErasePointsNear(int x, int y, bool keep_nearest) {
  if (select <= 0) return false;
  // Figures branch off before PointEditRefused, so its tests do not stop the rubber from working
  // on a part.
  if (Shape == kSkeletonFigureKind) return ErasePartPointsNear(x, y, keep_nearest);
  if (PointEditRefused()) return false;

  auto in_square = [&](const TPointD& p) {
    const TPointD q = PagePoint(*this, p);
    return x - kRubberHalf <= q.x && q.x <= x + kRubberHalf && y - kRubberHalf <= q.y &&
           q.y <= y + kRubberHalf;
  };
  int nearest = -1;
  // Only points inside the square compete, and a tie keeps the lower index. If three points lie
  // inside, the closest survives and two go.
  if (keep_nearest) {
    double best = 0;
    for (size_t i = 0; i < Po.size(); ++i) {
      if (!in_square(Po[i])) continue;
      const TPointD q = PagePoint(*this, Po[i]);
      const double d = PointDistance(q.x, q.y, x, y);
      if (nearest < 0 || d < best) {
        nearest = static_cast<int>(i);
        best = d;
      }
    }
  }
  TmyPoD kept;
  kept.reserve(Po.size());
  for (size_t i = 0; i < Po.size(); ++i)
    if (!in_square(Po[i]) || static_cast<int>(i) == nearest) kept.push_back(Po[i]);

  bool changed = false;
  // If no point would survive, Po stays untouched, the shape is marked deleted and the result
  // remains false.
  if (kept.empty()) {
    MarkDeleted(nullptr);
  } else if (kept.size() < Po.size()) {
    Po = std::move(kept);
    // Po_3 is matched to vertices by index, so after points have gone its entries would belong to
    // the wrong ones; the outline continues without arcs.
    arc_mode = false;
    Po_3.clear();
    changed = true;
  }
  // The selection is dropped and the shape normalised even if the rubber touched nothing.
  po_idx = -1;
  Normalize();
  return changed;
}

bool TU::ErasePartPointsNear(int x, int y, bool keep_nearest) {
  if (Shape != kSkeletonFigureKind || !part_editing) return false;
  const int b = FindBoneByEndJoint(selected_joint);
  if (b < 0) return false;
  TKG& bone = *bones[static_cast<size_t>(b)];
  // The part is erased relative to the page position of the bone's first joint; Left/Top stands in
  // when that joint index is invalid.
  TPointD start{Left, Top};
  if (bone.p_idx1 >= 0 && static_cast<size_t>(bone.p_idx1) < Po.size())
    start = PagePoint(*this, Po[static_cast<size_t>(bone.p_idx1)]);
  return bone.ErasePointsNearOnCurrent({x, y}, keep_nearest, start);
}

// --- Clean-up ----------------------------------------------------------------------------------

void TU::OptimizePoints() {
  if (deleted) return;
  if (Po.size() < 2) {
    MarkDeleted(nullptr);
    return;
  }
  if (IsFigureKind(Shape)) {
    RoundJoints(*this);
  } else {
    // Neighbours on the same pixel merge: 3.2, 7.9 followed by 3.8, 7.1 leaves a single point 3,
    // 7.
    KeepDistinctWholePoints(*this, [](TPoint p) { return CellKey{p.x, p.y}; });
    if (deleted) return;
  }
  for (auto& bone : bones) bone->OptimizeParts();
  Normalize();
}

// Neighbours in one cell merge, but the kept point retains its own pixel: x 5 then 4 share cell 2
// and leave 5. Because of the truncation, -1, 0 and 1 all fall in cell 0.
void TU::ThinPoints() {
  if (deleted) return;
  if (Po.size() < 2) {
    MarkDeleted(nullptr);
    return;
  }
  if (IsFigureKind(Shape)) {
    RoundJoints(*this);
  } else {
    // Cells of 2 x 2 pixels; the division truncates towards zero.
    KeepDistinctWholePoints(*this, [](TPoint p) { return CellKey{p.x / 2, p.y / 2}; });
    // The helper may have marked the shape deleted, in which case nothing further is done to it.
    if (deleted) return;
  }
  // A figure's joints are only rounded; its parts are thinned.
  for (auto& bone : bones) bone->ThinParts();
  Normalize();
}

// --- Region tests ------------------------------------------------------------------------------

bool TU::HasPointNear(int x, int y) const {
  if (deleted) return false;
  const int tol = VertexGripRadius;
  // The grip area is a square with inclusive edges, not a circle.
  return std::any_of(Po.begin(), Po.end(), [&](const TPointD& p) {
    const TPointD q = PagePoint(*this, p);
    return std::fabs(q.x - x) <= tol && std::fabs(q.y - y) <= tol;
  });
}

bool TU::AllPointsInEllipse(int cx, int cy, int rx, int ry) {
  if (deleted) return false;
  if (Shape == kSkeletonFigureKind) return PickBoneByEllipse(cx, cy, rx, ry);
  // An outline without points counts as lying inside, whereas AnyPointInEllipse answers false for
  // it.
  return std::all_of(Po.begin(), Po.end(),
                     [&](const TPointD& p) { return InEllipse(*this, p, cx, cy, rx, ry); });
}

bool TU::AnyPointInEllipse(int cx, int cy, int rx, int ry) const {
  if (deleted) return false;
  return std::any_of(Po.begin(), Po.end(),
                     [&](const TPointD& p) { return InEllipse(*this, p, cx, cy, rx, ry); });
}

// --- Region point edits ------------------------------------------------------------------------

bool TU::KeepPointsInEllipse(int cx, int cy, int rx, int ry) {
  // Figures are refused because removing a joint would renumber those the bones refer to.
  if (deleted || IsFigureKind(Shape)) return false;
  TmyPoD kept;
  for (const TPointD& p : Po)
    if (InEllipse(*this, p, cx, cy, rx, ry)) kept.push_back(p);
  Po = std::move(kept);
  if (Po.size() < 2) MarkDeleted(nullptr);
  // True means the command was applied, even if no point was dropped. Normalising is left to the
  // caller, as in MovePointsInEllipse.
  return true;
}

bool TU::MovePointsInEllipse(int cx, int cy, int rx, int ry, double dx, double dy) {
  if (deleted) return false;
  bool changed = false;
  for (TPointD& p : Po) {
    if (!InEllipse(*this, p, cx, cy, rx, ry)) continue;
    p.x += dx;
    p.y += dy;
    changed = true;
  }
  return changed;
}

bool TU::RotatePointsInEllipse(int cx, int cy, int ref_x, int ref_y, int rx, int ry, double angle) {
  if (deleted) return false;
  const TPointD c{static_cast<double>(cx), static_cast<double>(cy)};
  const TPointD ref{static_cast<double>(ref_x), static_cast<double>(ref_y)};
  bool changed = false;
  for (TPointD& p : Po) {
    const TPointD q = PagePoint(*this, p);
    if (!InEllipse(q, cx, cy, rx, ry)) continue;
    // Limits the turn to the half of the ellipse facing the reference point; points on the far
    // side of the centre stay put.
    if (!WithinQuarterTurn(AngleBetweenLines(c, ref, c, q))) continue;
    const TPointD r = RotatePointDeg(c.x, c.y, q.x, q.y, angle);
    p = {r.x - Left, r.y - Top};
    changed = true;
  }
  // Normalising waits until the loop ends, so that each point is converted with the same Left and
  // Top.
  if (changed) Normalize();
  return changed;
}

bool TU::ScalePointsInEllipse(int cx, int cy, int rx, int ry, double factor) {
  if (deleted) return false;
  bool changed = false;
  for (TPointD& p : Po) {
    const TPointD q = PagePoint(*this, p);
    if (!InEllipse(q, cx, cy, rx, ry)) continue;
    // Scales the distance from the centre on the page, then returns to shape coordinates: centre
    // 100, point 120 and factor 1.5 give 130, stored as 40 when Left is 90.
    p = {cx + factor * (q.x - cx) - Left, cy + factor * (q.y - cy) - Top};
    changed = true;
  }
  if (changed) Normalize();
  return changed;
}

// --- Detail lens ----------------------------------------------------------------------------------

bool TU::LensOperation(int kind, TPoint lens_centre, TPoint lens_half_axes, TPoint group_centre,
                       TPoint group_quarter_size) {
  if (deleted) return false;
  // For a figure only the kind is passed on; the lens and group measures are not used.
  if (Shape == kSkeletonFigureKind) return RegionToolOnSelectedPart(kind);
  bool changed = false;
  switch (kind) {
    case 0: case 1: case 2: case 3: {
      // Kinds 0 and 2 shrink, 1 and 3 stretch. The lens selects the points, but distances are
      // measured from the group centre: a point 100 below it moves up by 2 at 0.98.
      const double f = (kind == 0 || kind == 2) ? 0.98 : 1.02;
      const bool vertical = kind <= 1;
      for (TPointD& p : Po) {
        const TPointD q = PagePoint(*this, p);
        if (!InEllipse(q, lens_centre.x, lens_centre.y, lens_half_axes.x, lens_half_axes.y)) continue;
        if (vertical)
          p.y += (q.y - group_centre.y) * (f - 1);
        else
          p.x += (q.x - group_centre.x) * (f - 1);
        changed = true;
      }
      break;
    }
    case 4: case 5: case 6: case 7: {
      // Kinds 4 to 7 shift by two pixels left, right, up and down. Their ellipse is built from the
      // group centre and quarter size, not from the lens.
      const double dx = kind == 4 ? -2 : kind == 5 ? 2 : 0;
      const double dy = kind == 6 ? -2 : kind == 7 ? 2 : 0;
      changed = MovePointsInEllipse(group_centre.x, group_centre.y, group_quarter_size.x,
                                    group_quarter_size.y, dx, dy);
      break;
    }
    case 8:
      changed = KeepPointsInEllipse(lens_centre.x, lens_centre.y, lens_half_axes.x, lens_half_axes.y);
      break;
    default:
      return false;
  }
  if (changed) Normalize();
  return changed;
}

}  // namespace hlxk
