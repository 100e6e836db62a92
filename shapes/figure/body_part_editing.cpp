// Point editing of a body part: the edit marks, the hit tests that decide
// what a click means, selecting, dragging, inserting and deleting points,
// keyboard selection, the rubber and stretching by the box's edge handles.
#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/ellipse_geometry.h"
#include "foundation/program_switches.h"
#include "shapes/figure/body_part.h"
#include "shapes/geometry.h"

namespace hlxk {

using platform::TCanvas;

namespace {

// Edits a part's points in response to mouse and keyboard, and draws the marks that show what can
// be grabbed. SelectedPoint carries the mode: below zero the part is handled as a box with
// stretchable right and bottom edges, otherwise single points are handled. Hit tests compare the
// mouse with points rounded as they are drawn, while changes are written back to Po in the part's
// own frame. A click passes through SelectPointAt, which sets SelectedPoint and NearPoint, and
// DragTo then reads both. Edits that change the number of points must also deal with the data held
// per point index, such as Po_3 and po_del.
constexpr int kNear = 3;        // a point "within 3 pixels": both differences at most 3
constexpr int kEdgeNear = 5;    // an edge within 5 pixels of a click
constexpr int kRubberHalf = 10;

// The zone is a square, not a circle: with a tolerance of 3 a point 3 off in both directions still
// counts.
bool Within(TPoint a, int x, int y, int tol) {
  return std::abs(a.x - x) <= tol && std::abs(a.y - y) <= tol;
}

TRect BoxOf(const TmyPo& points) { return PointsBoundsRect(points); }

}  // namespace

TmyPo TKU::DrawingPoints(double tx, double ty) const {
  TmyPo out(Po.size());
  const double top = std::floor(Top);
  for (size_t i = 0; i < Po.size(); ++i)
    out[i] = {FloorToInt(tx + Left + Po[i].x), FloorToInt(top + ty + Po[i].y)};
  return out;
}

// Goes the other way, from a mouse pixel to the frame of Po. With px 120, translations 10 and 5
// and Left 2.7 the result is 120 - 15 - 2 = 103.
TPoint TKU::ToPointFrame(int px, int py, double t1x, double t1y, double t2x, double t2y) const {
  return {FloorToInt(px - t1x - t2x - std::floor(Left)), FloorToInt(py - t1y - t2y - std::floor(Top))};
}

// --- Edit marks ------------------------------------------------------------------------

void TKU::DrawBoxFrame(TCanvas& canvas, double t1x, double t1y, double t2x, double t2y) {
  const TRectD b = Bounds();
  const int l = FloorToInt(b.left + Left + t1x + t2x);
  const int t = FloorToInt(b.top + Top + t1y + t2y);
  const int r = FloorToInt(b.right + Left + t1x + t2x);
  const int bo = FloorToInt(b.bottom + Top + t1y + t2y);
  canvas.Pen->Color = clBlue;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Polyline({{l, t}, {r, t}, {r, bo}, {l, bo}, {l, t}});
}

void TKU::DrawHandles(TCanvas& canvas, double t1x, double t1y, double t2x, double t2y) {
  if (Removed || Shape == kPartFrameRect || Po.empty()) return;
  // Without a selected point the part is in box mode, so only the frame is shown and no point
  // handles.
  if (SelectedPoint < 0) {
    DrawBoxFrame(canvas, t1x, t1y, t2x, t2y);
    return;
  }
  const TmyPo pts = DrawingPoints(t1x + t2x, t1y + t2y);
  TmyPo closed = pts;
  closed.push_back(pts.front());
  canvas.Pen->Color = PenColor;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Brush->Style = platform::bsSolid;
  canvas.Polyline(closed);
  canvas.Pen->Color = HandleColor;
  canvas.Brush->Color = clWhite;
  for (size_t i = 0; i < pts.size(); ++i)
    if (static_cast<int>(i) != SelectedPoint)
      canvas.Rectangle(pts[i].x - 3, pts[i].y - 3, pts[i].x + 3, pts[i].y + 3);
  // The selected handle is drawn last so that its red stays visible where handles overlap. The
  // size test covers an index that no longer fits the outline.
  if (static_cast<size_t>(SelectedPoint) < pts.size()) {
    const TPoint s = pts[static_cast<size_t>(SelectedPoint)];
    canvas.Brush->Color = clRed;
    canvas.Rectangle(s.x - 3, s.y - 3, s.x + 3, s.y + 3);
  }
}

void TKU::DrawSelectionOutline(TCanvas& canvas, double t1x, double t1y, double t2x, double t2y) {
  if (Removed || Shape == kPartFrameRect || Po.empty()) return;
  TmyPo closed = DrawingPoints(t1x + t2x, t1y + t2y);
  closed.push_back(closed.front());
  canvas.Pen->Color = clRed;
  canvas.Pen->Width = 1;
  canvas.Pen->Style = platform::psSolid;
  canvas.Polyline(closed);
}

// --- Hit tests ---------------------------------------------------------------------------

int TKU::HitHandle(int px, int py, double t1x, double t1y, double t2x, double t2y) {
  if (Removed) return -1;
  if (SelectedPoint < 0) return HitBoxEdge(px, py, t1x, t1y, t2x, t2y);
  // The result tells only that some point was hit; SelectPointAt finds out which one.
  for (const TPoint& p : DrawingPoints(t1x + t2x, t1y + t2y))
    if (Within(p, px, py, kNear)) return kPartHitPoint;
  return -1;
}

int TKU::HitBoxEdge(int px, int py, double t1x, double t1y, double t2x, double t2y) const {
  const TRect b = BoxOf(DrawingPoints(t1x + t2x, t1y + t2y));
  // A box must be more than 10 pixels wide to offer its right edge. The corners are kept out by 3
  // pixels at each end, so in a box from top 0 to bottom 50 the edge answers for y from 4 to 46,
  // and one click cannot match both edges.
  if (b.right - b.left > 10 && std::abs(px - b.right) <= kNear && py > b.top + kNear &&
      py < b.bottom - kNear)
    return kPartHitRightEdge;
  if (b.bottom - b.top > 10 && px > b.left + kNear && px < b.right - kNear &&
      std::abs(py - b.bottom) <= kNear)
    return kPartHitBottomEdge;
  return -1;
}

namespace {

// The drawn box of whole-pixel points plus Left/Top rounded down plus the
// translations.
TRect WholePixelBox(const TmyPoD& po, double left, double top, double tx, double ty) {
  TmyPo pts(po.size());
  const int l = FloorToInt(left);
  const int t = FloorToInt(top);
  for (size_t i = 0; i < po.size(); ++i)
    pts[i] = {FloorToInt(FloorToInt(po[i].x) + l + tx), FloorToInt(FloorToInt(po[i].y) + t + ty)};
  return PointsBoundsRect(pts);
}

}  // namespace

bool TKU::HitBox(int px, int py, double t1x, double t1y, double t2x, double t2y) {
  if (Removed || Shape == kPartFrameRect) return false;
  const TRect b = WholePixelBox(Po, Left, Top, t1x + t2x, t1y + t2y);
  // The test also stores the size of the drawn box, even when the click misses; a removed part or
  // a frame rectangle returns before this.
  Width = b.right - b.left;
  Height = b.bottom - b.top;
  return px >= b.left && px <= b.right && py >= b.top && py <= b.bottom;
}

// --- Selecting and dragging ----------------------------------------------------------------

void TKU::SelectPointAt(int px, int py, double t1x, double t1y, double t2x, double t2y) {
  NearPoint = false;
  // Works only while a point is already selected, so a click never takes a part out of box mode
  // here.
  if (Removed || SelectedPoint < 0) return;
  // The old selection is dropped before the search, so a click that hits no point leaves the part
  // in box mode.
  SelectedPoint = -1;
  const TmyPo pts = DrawingPoints(t1x + t2x, t1y + t2y);
  for (size_t i = 0; i < pts.size(); ++i)
    if (Within(pts[i], px, py, kNear)) {
      SelectedPoint = static_cast<int>(i);
      return;
    }
  // No point was hit exactly. A point within the wider tolerance sets NearPoint, which makes
  // DragTo refuse a single-part drag instead of moving the whole part after a near miss.
  for (const TPoint& p : pts)
    if (Within(p, px, py, PartPointTolerance)) {
      NearPoint = true;
      break;
    }
}

bool TKU::DragTo(bool single, int mx, int my, double dx, double dy, double t1x, double t1y,
                 double t2x, double t2y) {
  if (single && NearPoint) return false;
  // A selected point jumps to the mouse position and dx and dy are not used; in the other branch
  // the whole outline moves by them.
  if (single && SelectedPoint >= 0 && static_cast<size_t>(SelectedPoint) < Po.size()) {
    const TPoint p = ToPointFrame(mx, my, t1x, t1y, t2x, t2y);
    Po[static_cast<size_t>(SelectedPoint)] = {static_cast<double>(p.x), static_cast<double>(p.y)};
  } else {
    MoveBy(dx, dy);
  }
  ClearArcPolygon();
  return true;
}

// --- Inserting and deleting points ----------------------------------------------------------

namespace {

// The first edge of the closed outline within kEdgeNear pixels of (px, py),
// or -1.
int FirstEdgeWithin(const TmyPoD& po, int px, int py) {
  const size_t n = po.size();
  for (size_t i = 0; i < n; ++i) {
    const TPointD a = po[i];
    // The remainder closes the outline: with four points, edge 3 runs from point 3 back to point
    // 0.
    const TPointD b = po[(i + 1) % n];
    if (PointNearSegment(px, py, FloorToInt(a.x), FloorToInt(a.y), FloorToInt(b.x), FloorToInt(b.y),
                         kEdgeNear))
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int TKU::NearestEdge(int px, int py) const {
  // A click on or beside an edge takes that edge, the lowest index winning. Only a click away from
  // all edges is decided by the closest edge midpoint. In a square with corners 0 and 100, a click
  // at (50, -20) lies 20 from the midpoint of edge 0, which wins.
  if (const int near = FirstEdgeWithin(Po, px, py); near >= 0) return near;
  const size_t n = Po.size();
  int best = 0;
  // The squares are summed in 64 bits because pixel differences squared can exceed an int. The
  // strict comparison below keeps the earlier edge on a tie.
  long long best_d = std::numeric_limits<long long>::max();
  for (size_t i = 0; i < n; ++i) {
    const TPointD a = Po[i];
    const TPointD b = Po[(i + 1) % n];
    const long long mx = FloorToInt((a.x + b.x) / 2);
    const long long my = FloorToInt((a.y + b.y) / 2);
    const long long d = (mx - px) * (mx - px) + (my - py) * (my - py);
    if (d < best_d) {
      best_d = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void TKU::RemovePointAt(size_t i) {
  if (ArcMode) {
    // Po_3 is refreshed while Po still holds the point, so that index i means the same point in
    // both lists when it is erased from each.
    Po3FromPo();
    ClearArcPolygon();
    Po_3.erase(Po_3.begin() + static_cast<std::ptrdiff_t>(i));
  }
  Po.erase(Po.begin() + static_cast<std::ptrdiff_t>(i));
  // po_del holds point indexes, which would name other points after the removal.
  po_del.clear();
  // With five points and the last one selected, removal moves the selection from 4 to 3. For an
  // inner point the index stays and now names the point that followed.
  if (SelectedPoint > static_cast<int>(Po.size()) - 1) SelectedPoint = static_cast<int>(Po.size()) - 1;
}

void TKU::EditPointAt(int px, int py, double t1x, double t1y, double t2x, double t2y) {
  if (Removed || IsBoxShape() || Po.size() < 2) return;
  const TPoint c = ToPointFrame(px, py, t1x, t1y, t2x, t2y);
  if (SelectedPoint >= 0 && static_cast<size_t>(SelectedPoint) < Po.size()) {
    const TPointD s = Po[static_cast<size_t>(SelectedPoint)];
    // A click on the selected point deletes it. NearPoint is then set so that a single-part drag
    // following the same click is refused by DragTo.
    if (Within({FloorToInt(s.x), FloorToInt(s.y)}, c.x, c.y, kNear)) {
      RemovePointAt(static_cast<size_t>(SelectedPoint));
      NearPoint = true;
      return;
    }
  }
  const size_t k = static_cast<size_t>(NearestEdge(c.x, c.y));
  const TPointD p{static_cast<double>(c.x), static_cast<double>(c.y)};
  if (ArcMode) {
    // The arc list is refreshed before Po grows, so both lists take the new point at the same
    // place, k + 1.
    Po3FromPo();
    Po_3.insert(Po_3.begin() + static_cast<std::ptrdiff_t>(k + 1), TPo3Point{p.x, p.y, 0});
    ClearArcPolygon();
  }
  // The point goes between the two ends of edge k. For the closing edge k + 1 equals the size, so
  // it is appended. It becomes the selected point, ready to be dragged.
  Po.insert(Po.begin() + static_cast<std::ptrdiff_t>(k + 1), p);
  SelectedPoint = static_cast<int>(k + 1);
  po_del.clear();
}

void TKU::DeleteSelectedPoint() {
  if (IsBoxShape() || SelectedPoint < 0 || static_cast<size_t>(SelectedPoint) >= Po.size()) return;
  // The last point is not erased; the part is marked as removed and Po keeps that point.
  if (Po.size() == 1) {
    Removed = true;
    return;
  }
  RemovePointAt(static_cast<size_t>(SelectedPoint));
}

void TKU::NudgeSelected(int dx, int dy) {
  if (SelectedPoint >= 0 && static_cast<size_t>(SelectedPoint) < Po.size()) {
    Po[static_cast<size_t>(SelectedPoint)].x += dx;
    Po[static_cast<size_t>(SelectedPoint)].y += dy;
  } else {
    MoveByInt(dx, dy);
  }
}

void TKU::SelectNextPoint(int xdir, int ydir) {
  if (Po.empty()) return;
  // With no valid selection the first key press only picks point 0, whatever the direction.
  if (SelectedPoint < 0 || static_cast<size_t>(SelectedPoint) >= Po.size()) {
    SelectedPoint = 0;
    return;
  }
  const size_t s = static_cast<size_t>(SelectedPoint);
  // The first point after S beyond it in the direction, else the last such
  // point before S searching backwards.
  auto find = [&](int dir, auto coord) -> int {
    if (dir == 0) return -1;
    auto beyond = [&](size_t i) {
      return dir < 0 ? coord(Po[i]) < coord(Po[s]) : coord(Po[i]) > coord(Po[s]);
    };
    for (size_t i = s + 1; i < Po.size(); ++i)
      if (beyond(i)) return static_cast<int>(i);
    // Counting down inside the condition visits s - 1 to 0 and stops without an unsigned index
    // wrapping round.
    for (size_t i = s; i-- > 0;)
      if (beyond(i)) return static_cast<int>(i);
    return -1;
  };
  int found = find(xdir, [](const TPointD& p) { return p.x; });
  // The vertical direction is tried only if the horizontal one found nothing; if both fail the
  // selection stays.
  if (found < 0) found = find(ydir, [](const TPointD& p) { return p.y; });
  if (found >= 0) SelectedPoint = found;
}

bool TKU::ErasePointsNear(int px, int py, bool keep_nearest, double t1x, double t1y, double t2x,
                          double t2y) {
  if (IsBoxShape()) return false;
  const TmyPo pts = DrawingPoints(t1x + t2x, t1y + t2y);
  auto inside = [&](TPoint p) { return Within(p, px, py, kRubberHalf); };
  int nearest = -1;
  // Of the points under the rubber the one closest to its centre is spared, so an outline that has
  // points cannot be wiped out whole in this mode.
  if (keep_nearest) {
    long long best = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < pts.size(); ++i) {
      if (!inside(pts[i])) continue;
      const long long dx = pts[i].x - px;
      const long long dy = pts[i].y - py;
      if (dx * dx + dy * dy < best) {
        best = dx * dx + dy * dy;
        nearest = static_cast<int>(i);
      }
    }
  }
  TmyPoD kept;
  for (size_t i = 0; i < pts.size(); ++i)
    if (!inside(pts[i]) || static_cast<int>(i) == nearest) kept.push_back(Po[i]);
  bool changed = false;
  // If nothing is left, the part is marked as removed, Po stays as it was and the result is false,
  // so a caller has to look at Removed as well.
  if (kept.empty()) {
    Removed = true;
  } else if (kept.size() != Po.size()) {
    // Po_3 would no longer match the shorter outline, so it is emptied and the part leaves arc
    // mode.
    Po_3.clear();
    ArcMode = false;
    Po = std::move(kept);
    changed = true;
  }
  SelectedPoint = 0;
  return changed;
}

bool TKU::ResizeByHandle(int handle, int mx, int my, double t1x, double t1y, double t2x,
                         double t2y) {
  const TRectD b = DesignBounds();
  const double w = b.right - b.left;
  const double h = b.bottom - b.top;
  // Written as a negation so that a size that is not a number is refused too, along with the zero
  // that would be divided by below.
  if (!(w > 0) || !(h > 0)) return false;
  // The design outline is stretched about its left or top side until the dragged edge meets the
  // mouse. With b.left 10, width 40 and the mouse at 70 in the part's frame, the factor is 60 / 40
  // = 1.5 and the edge lands on 10 + 60 = 70. Starting from DesignPo keeps repeated drags from
  // adding up.
  if (handle == kPartHitRightEdge)
    StretchDesign(0, 0, b.left, b.top, (mx - Left - t1x - t2x - b.left) / w, 1);
  else if (handle == kPartHitBottomEdge)
    StretchDesign(0, 0, b.left, b.top, 1, (my - Top - t1y - t2y - b.top) / h);
  ClearArcPolygon();
  return true;
}

}  // namespace hlxk
