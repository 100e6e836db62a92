// Geometry of a body part: drawing points, boxes, moves, scales, flips and
// turns, binding to the bone and re-placing the outline when the bone's
// joints move, point rounding, and the arc and ellipse polygons.
#include <cmath>

#include "foundation/ellipse_geometry.h"
#include "shapes/figure/body_part.h"
#include "shapes/geometry.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

// Computes where a part's points lie and changes them: offsets, sizes, mirrors, turns and the fit
// to a moving bone. Po is the working outline, placed by Left and Top, while DesignPo is the copy
// taken at binding. Operations that start from DesignPo replace Po and so do not pile up, whereas
// those that start from Po build on the last result. BindToBone therefore has to come before
// FollowBoundBone, which re-places the design points from the stored joints to the new ones.
// ArcPolygon is derived from the points and is cleared or rebuilt when they change in arc mode.
double Length(TPointD a, TPointD b) { return std::hypot(b.x - a.x, b.y - a.y); }

bool SameWholePixel(TPointD a, TPointD b) {
  return std::floor(a.x) == std::floor(b.x) && std::floor(a.y) == std::floor(b.y);
}

}  // namespace

// --- Frames, bounds and moves ------------------------------------------------------------

bool TKU::PlaceIsANumber(double t1x, double t1y, double t2x, double t2y) const {
  // One infinite or not-a-number term spoils the sum, so testing the sums covers all the terms.
  return std::isfinite(t2x + t1x + Left) && std::isfinite(t2y + t1y + Top);
}

void TKU::ToScreen(double t1x, double t1y, double t2x, double t2y) {
  // A place that is no number puts the part nowhere: no screen points, so
  // no drawer paints it (rather than at the page's corner).
  if (!PlaceIsANumber(t1x, t1y, t2x, t2y)) {
    ScreenPo.clear();
    return;
  }
  // ScreenPo keeps the order and length of Po, so an index means the same point in both.
  ScreenPo.resize(Po.size());
  const double top = std::floor(Top);
  for (size_t i = 0; i < Po.size(); ++i)
    ScreenPo[i] = {FloorToInt(t2x + t1x + Left + Po[i].x), FloorToInt(top + t2y + t1y + Po[i].y)};
}

TRectD TKU::Bounds() const { return PointsBoundsD(Po); }

TRectD TKU::BoundsWithOffset() const {
  TRectD b = Bounds();
  b.left += Left;
  b.right += Left;
  b.top += Top;
  b.bottom += Top;
  return b;
}

TRectD TKU::DesignBounds() const { return PointsBoundsD(DesignPo); }

void TKU::UpdateSize() {
  const TRectD b = Bounds();
  Width = b.right - b.left;
  Height = b.bottom - b.top;
}

// The sides are rounded down before they are multiplied: 10.9 by 5.9 gives 10 * 5 = 50.
int TKU::BoxArea() const {
  if (Shape == kPartBox) return 0;
  const TRectD b = Bounds();
  return FloorToInt(b.right - b.left) * FloorToInt(b.bottom - b.top);
}

TPointD TKU::Centre() const {
  const TRectD b = Bounds();
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

// Left and Top do not enter here or in HitBounds, so both measure the outline as it stands once
// CommitOffset has moved the offset into the points.
int TKU::DistanceFromCentre(double px, double py, double t1x, double t1y, double t2x,
                            double t2y) const {
  const TPointD c = Centre();
  return FloorToInt(PointDistance(c.x + t1x + t2x, c.y + t1y + t2y, px, py));
}

bool TKU::HitBounds(double px, double py, double t1x, double t1y, double t2x, double t2y) const {
  if (Removed) return false;
  const TRectD b = Bounds();
  const double x = px - t1x - t2x;
  const double y = py - t1y - t2y;
  return x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
}

// Points on the border count as inside, and an outline without points is inside any box.
bool TKU::InsideBox(const TRectD& box) const {
  for (const TPointD& p : Po)
    if (p.x < box.left || p.x > box.right || p.y < box.top || p.y > box.bottom) return false;
  return true;
}

// Moves the offset into the points, which keeps the part's place. The move has to happen before
// Left and Top are zeroed.
void TKU::CommitOffset() {
  if (Left == 0 && Top == 0) return;
  MoveBy(Left, Top);
  Left = 0;
  Top = 0;
}

void TKU::MoveAndCommit(double dx, double dy) {
  Left += dx;
  Top += dy;
  CommitOffset();
}

void TKU::MoveBy(double dx, double dy) {
  for (TPointD& p : Po) {
    p.x += dx;
    p.y += dy;
  }
}

void TKU::MoveByInt(int dx, int dy) { MoveBy(dx, dy); }

// The counterpart of CommitOffset: the outline is shifted to start at 0 and its old corner becomes
// the offset. Points from x 30 to 50 become 0 to 20 with Left 30. Left and Top are overwritten,
// not added to, so an offset still standing in them is lost.
void TKU::Normalize() {
  const TRectD b = Bounds();
  Left = b.left;
  Top = b.top;
  Width = b.right - b.left;
  Height = b.bottom - b.top;
  MoveBy(-Left, -Top);
}

// --- Scales ------------------------------------------------------------------------------

void TKU::ScaleDesign(double sx, double sy) {
  Po.resize(DesignPo.size());
  // Points are taken from the design, so scaling by 2 and then by 3 leaves them at 3 times the
  // design, not 6. Left and Top are multiplied in place.
  for (size_t i = 0; i < DesignPo.size(); ++i) Po[i] = {DesignPo[i].x * sx, DesignPo[i].y * sy};
  Left *= sx;
  Top *= sy;
  if (ArcMode) ClearArcPolygon();
}

void TKU::ScaleDesignAndPen(double sx, double sy) {
  ScaleDesign(sx, sy);
  // Line width follows the geometric mean of the two factors: 4 across and 1 down make the pen
  // twice as wide.
  if (Shape == TShapeKind::kLine || Shape == TShapeKind::kWaveLine) PenWidth *= std::sqrt(sx * sy);
}

void TKU::Scale(double sx, double sy) {
  for (TPointD& p : Po) {
    p.x *= sx;
    p.y *= sy;
  }
  Left *= sx;
  Top *= sy;
  if (ArcMode) ClearArcPolygon();
}

void TKU::StretchDesign(double move_x, double move_y, double ax, double ay, double sx, double sy) {
  // The negated test also refuses factors that are not numbers. Zero or negative factors would
  // collapse or mirror the outline, so Po is left as it is.
  if (!(sx > 0 && sy > 0) || DesignPo.empty()) return;
  Po.resize(DesignPo.size());
  for (size_t i = 0; i < DesignPo.size(); ++i)
    Po[i] = {ax + sx * (DesignPo[i].x - ax) + move_x, ay + sy * (DesignPo[i].y - ay) + move_y};
}

// --- Bone binding ------------------------------------------------------------------------

void TKU::BindToBone(TPointD a, TPointD b) {
  BoundJoints = {a, b};
  BoundLeft = {Left, Top};
  DesignPo = Po;
}

void TKU::FollowBone(TPointD old_a, TPointD old_b, TPointD new_a, TPointD new_b) {
  if (SameWholePixel(old_a, new_a) && SameWholePixel(old_b, new_b)) return;
  const double o = Length(old_a, old_b);
  const double t = Length(new_a, new_b);
  // A bone of length zero has no direction and would be divided by below.
  if (o == 0 || t == 0) return;
  const bool ellipse = Shape == kPartEllipse && Po.size() >= 2;
  // The two points of an ellipse are corners of its box. Their difference is kept so that the size
  // can be restored after the loop.
  const TPointD u = ellipse ? TPointD{Po[1].x - Po[0].x, Po[1].y - Po[0].y} : TPointD{};
  const TPointD e0{(old_b.x - old_a.x) / o, (old_b.y - old_a.y) / o};
  const TPointD e1{(new_b.x - new_a.x) / t, (new_b.y - new_a.y) / t};
  // The sign along the bone is read from its longer component, since the shorter one may be zero.
  const bool along_x = std::fabs(old_b.x - old_a.x) > std::fabs(old_b.y - old_a.y);
  // Points added to the working outline after binding have no design point;
  // they stay where they are.
  const size_t n = std::min(Po.size(), DesignPo.size());
  for (size_t i = 0; i < n; ++i) {
    const TPointD d = DesignPo[i];
    // Each point is split into a distance s along the bone and a distance h from it; s becomes
    // negative when the foot lies before the first joint.
    const TPointD f = FootOfPerpendicular(d.x, d.y, old_a.x, old_a.y, old_b.x, old_b.y);
    const double h = Length(d, f);
    double s = Length(f, old_a);
    const double along = along_x ? f.x - old_a.x : f.y - old_a.y;
    const double toward = along_x ? old_b.x - old_a.x : old_b.y - old_a.y;
    if (along != 0 && (along < 0) != (toward < 0)) s = -s;
    // Only the stretch between the joints is scaled; parts beyond either joint keep their distance
    // from it. For a bone going from 100 to 150, s 40 becomes 60, 120 becomes 170 and -10 stays
    // -10.
    const double s2 = s >= o ? t + (s - o) : (s >= 0 ? s * t / o : s);
    // The side of the bone the design point lies on, kept on the new bone.
    const double cross = e0.x * (d.y - f.y) - e0.y * (d.x - f.x);
    const double side = cross >= 0 ? 1.0 : -1.0;
    // h is not scaled, so a longer bone does not thicken the part. With the bone (0,0)-(100,0)
    // moved to (0,0)-(0,150), design point (40,10) has s2 60, h 10 and side 1, and lands on
    // (-10,60).
    Po[i] = {new_a.x + s2 * e1.x - side * h * e1.y, new_a.y + s2 * e1.y + side * h * e1.x};
  }
  if (ellipse) {
    // Only the centre follows the bone; the old extent is set around it again, so an ellipse is
    // neither stretched nor turned.
    const TPointD m{(Po[0].x + Po[1].x) / 2, (Po[0].y + Po[1].y) / 2};
    Po[0] = {m.x - u.x / 2, m.y - u.y / 2};
    Po[1] = {m.x + u.x / 2, m.y + u.y / 2};
  }
}

void TKU::FollowBoundBone(TPointD new_a, TPointD new_b) {
  if (Removed) return;
  ClearArcPolygon();
  // The joints stored at binding serve as the old bone each time, so rounding errors do not
  // collect over many moves.
  FollowBone(BoundJoints[0], BoundJoints[1], new_a, new_b);
}

void TKU::MirrorAcrossLine(TPointD a, TPointD b) {
  for (TPointD& p : Po) p = MirrorPointOverLine(p.x, p.y, a.x, a.y, b.x, b.y);
}

// --- Flips and turns ---------------------------------------------------------------------

void TKU::FlipHorizontal() {
  const TRectD b = Bounds();
  // Mirrors inside the part's own bounds, so the box stays put: in a box from 0 to 30, x 10
  // becomes 20.
  for (TPointD& p : Po) p.x = b.left + b.right - p.x;
  // A mirror image turns the other way, so the ellipse's angle changes sign.
  if (Shape == kPartEllipse) angle = -angle;
  if (ArcMode) {
    Po3FromPo();
    ClearArcPolygon();
  }
}

void TKU::FlipVertical() {
  const TRectD b = Bounds();
  for (TPointD& p : Po) p.y = b.top + b.bottom - p.y;
  if (ArcMode) {
    Po3FromPo();
    ClearArcPolygon();
  }
}

// The argument is twice the position of the axis: with a = 100 the points are mirrored about x =
// 50.
void TKU::MirrorX(double a) {
  for (TPointD& p : Po) p.x = a - p.x;
}

void TKU::MirrorY(double a) {
  for (TPointD& p : Po) p.y = a - p.y;
}

void TKU::MirrorXInBox(const TRectD& box) {
  const double w = box.right - box.left;
  for (TPointD& p : Po) p.x = box.left + (w - (p.x - box.left));
}

void TKU::MirrorYInBox(const TRectD& box) {
  const double h = box.bottom - box.top;
  for (TPointD& p : Po) p.y = box.top + (h - (p.y - box.top));
}

void TKU::RotateInBox(double angle_deg) {
  // The points of an ellipse are only box corners, and turning them would change its size.
  if (Shape == kPartEllipse) return;
  // The centre is taken once before the loop, because the bounds shift as the points turn.
  const TPointD c = Centre();
  for (TPointD& p : Po) p = RotatePointDeg(c.x, c.y, p.x, p.y, angle_deg);
}

void TKU::RotateAbout(double tx, double ty, double cx, double cy, double angle_deg) {
  // The pivot is given in the outer frame, so points have the offset added before the turn and
  // taken off after it.
  const double ox = Left + tx;
  const double oy = Top + ty;
  if (Shape == kPartEllipse && Po.size() >= 2) {
    // For an ellipse only the centre travels round the pivot; the half size is put back around it
    // unchanged.
    const TPointD half{(Po[1].x - Po[0].x) / 2, (Po[1].y - Po[0].y) / 2};
    const TPointD c{(Po[0].x + Po[1].x) / 2, (Po[0].y + Po[1].y) / 2};
    const TPointD r = RotatePointDeg(cx, cy, c.x + ox, c.y + oy, angle_deg);
    const TPointD m{r.x - ox, r.y - oy};
    Po[0] = {m.x - half.x, m.y - half.y};
    Po[1] = {m.x + half.x, m.y + half.y};
    return;
  }
  for (TPointD& p : Po) {
    const TPointD r = RotatePointDeg(cx, cy, p.x + ox, p.y + oy, angle_deg);
    p = {r.x - ox, r.y - oy};
  }
  if (ArcMode) {
    Po3FromPo();
    ClearArcPolygon();
  }
}

// --- Rounding and derived polygons -------------------------------------------------------

void TKU::OptimizePoints() {
  if (Removed) return;
  if (Po.size() <= 1) {
    Removed = true;
    return;
  }
  TmyPoD kept;
  kept.reserve(Po.size());
  for (const TPointD& p : Po) {
    const TPointD r{std::floor(p.x), std::floor(p.y)};
    // Only neighbours in the list are compared, so an outline whose last point equals its first
    // keeps both. (1.2, 3.9), (1.8, 3.1), (2, 3) becomes (1, 3), (2, 3).
    if (!kept.empty() && kept.back() == r) continue;
    kept.push_back(r);
  }
  Po = std::move(kept);
  // A single remaining point has no edge to draw, so the part counts as removed.
  if (Po.size() <= 1) Removed = true;
}

void TKU::ThinPoints() {
  if (Removed) return;
  TmyPoD kept;
  kept.reserve(Po.size());
  bool first = true;
  std::pair<int, int> previous{};
  for (const TPointD& p : Po) {
    const int x = FloorToInt(p.x), y = FloorToInt(p.y);
    // Cells are two pixels wide, so x 4 and 5 share cell 2 and the second of two such neighbours
    // is dropped. A later return to the same cell is kept.
    const std::pair<int, int> cell{x / 2, y / 2};
    if (first || cell != previous) kept.push_back({static_cast<double>(x), static_cast<double>(y)});
    previous = cell;
    first = false;
  }
  Po = std::move(kept);
  if (Po.size() <= 1) Removed = true;
  ClearArcPolygon();
}

void TKU::BuildArcPolygon() {
  // Po_3 has to be brought up to date first, since the polygon is expanded from it.
  Po3FromPo();
  ArcPolygon = ExpandArcPoints(Po_3);
}

void TKU::BuildEllipse() {
  const TRectD b = Bounds();
  // Bounds gives the centre and half sizes whichever corner comes first in Po. Each is rounded
  // down, so a width of 21 gives a radius of 10.
  const int cx = FloorToInt((b.left + b.right) / 2);
  const int cy = FloorToInt((b.top + b.bottom) / 2);
  const int rx = FloorToInt((b.right - b.left) / 2);
  const int ry = FloorToInt((b.bottom - b.top) / 2);
  ArcPolygon = EllipsePolygon(cx, cy, rx, ry);
  // The finished polygon is turned about the same whole-pixel centre it was built on, so the
  // ellipse stays in place.
  if (angle != 0)
    for (TPoint& p : ArcPolygon) p = RotatePointIntDeg(cx, cy, p.x, p.y, angle);
}

}  // namespace hlxk
