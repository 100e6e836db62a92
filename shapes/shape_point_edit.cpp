// Point editing of a single shape: finding the edge under a click, the
// marker the group shows for it, inserting and removing vertices by clicks
// and by the delete key, stepping the selection to a neighbour, and the
// re-anchoring of bones after a vertex pick.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "foundation/text_helpers.h"
#include "shapes/figure/figure_services.h"
#include "shapes/geometry.h"
#include "shapes/graphics_helpers.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk {

namespace {

constexpr int kEdgeTolerance = 5;
constexpr int kVertexTolerance = 3;
constexpr int kMarkerHalf = 3;
constexpr int kLimbKind = 201;

// Both -1, used here for no selection, and an index left over from a longer list fail this test.
bool ValidIndex(const TmyPoD& points, int i) { return i >= 0 && static_cast<size_t>(i) < points.size(); }

// Origin and offset are added before flooring, so their fractions count together: Left 10.6 and x
// 0.6 give 11, where flooring each first would give 10.
TPoint AbsoluteFloor(const TU& u, const TPointD& p) {
  return {FloorToInt(u.Left + p.x), FloorToInt(u.Top + p.y)};
}

// Returns the index of the edge's first vertex, or -1. The lowest matching index wins, so a click
// near the corner shared by edges 0 and 1 yields 0.
int EdgeOn(const TU& u, const TmyPoD& points, int x, int y, int tolerance) {
  if (u.deleted || points.size() < 2) return -1;
  const int n = static_cast<int>(points.size());
  for (int i = 0; i < n; ++i) {
    // Edges 0 .. n-2 in order, then the closing edge back to vertex 0.
    const TPoint a = AbsoluteFloor(u, points[static_cast<size_t>(i)]);
    const TPoint b = AbsoluteFloor(u, points[static_cast<size_t>((i + 1) % n)]);
    if (PointNearSegment(x, y, a.x, a.y, b.x, b.y, tolerance)) return i;
  }
  return -1;
}

// Falls back to the edge with the closest midpoint, so -1 comes back only for a deleted shape or
// fewer than two points. Callers insert at the result plus one, and -1 would put the new vertex at
// the front.
int InsertEdgeOn(const TU& u, const TmyPoD& points, int x, int y) {
  const int near_edge = EdgeOn(u, points, x, y, kEdgeTolerance);
  if (near_edge >= 0) return near_edge;
  if (u.deleted || points.size() < 2) return -1;
  const int n = static_cast<int>(points.size());
  // Points are stored relative to Left/Top, so the click is brought into that frame. The squares
  // need 64 bits: a difference of 50000 squares to 2.5 billion, past a 32-bit int.
  const int64_t cx = x - u.LeftInt();
  const int64_t cy = y - u.TopInt();
  int best = -1;
  int64_t best_d = 0;
  for (int i = 0; i < n; ++i) {
    const TPointD& a = points[static_cast<size_t>(i)];
    const TPointD& b = points[static_cast<size_t>((i + 1) % n)];
    const int64_t mx = FloorToInt((a.x + b.x) / 2);
    const int64_t my = FloorToInt((a.y + b.y) / 2);
    const int64_t d = (mx - cx) * (mx - cx) + (my - cy) * (my - cy);
    // The first edge is taken unconditionally because best_d holds no real distance yet; on a tie
    // the lower edge stays.
    if (best < 0 || d < best_d) {
      best = i;
      best_d = d;
    }
  }
  return best;
}

bool ClickOnVertex(const TU& u, const TPointD& p, int x, int y) {
  // The bounds are inclusive and the vertex is not rounded: at page x 100.5, clicks from 98 to 103
  // hit and 97 misses.
  return std::fabs(u.Left + p.x - x) <= kVertexTolerance && std::fabs(u.Top + p.y - y) <= kVertexTolerance;
}

// In arc mode Po_3 must have an entry for every vertex before one is
// inserted or removed; missing entries take the vertex with no arc.
void GrowPo3ToPoints(TU& u) {
  for (size_t i = u.Po_3.size(); i < u.Po.size(); ++i) u.Po_3.push_back({u.Po[i].x, u.Po[i].y, 0});
}

// Removes vertex k of Po (and of Po_3 in arc mode).  The pin stays on the
// vertex it was on: it goes with a removed vertex and moves down with the
// vertices behind it.
void RemoveVertex(TU& u, int k) {
  // k must be a valid index of Po. Both lists lose entry k before the arcs are expanded, so that
  // step sees them in line with each other.
  if (u.arc_mode) {
    GrowPo3ToPoints(u);
    u.Po_3.erase(u.Po_3.begin() + k);
  }
  u.Po.erase(u.Po.begin() + k);
  if (u.arc_mode) u.ExpandArcs();
  if (u.nail_idx == k)
    u.nail_idx = -1;
  else if (u.nail_idx > k)
    --u.nail_idx;
}

void AfterVertexEdit(TU& u) {
  // Normalising comes first, so the base stored during a single-shape edit reflects the settled
  // outline.
  u.NormalizeUnlessPicture();
  if (u.single_shape_edit) u.StoreBase();
}

}  // namespace

// --- Edges under a point ---------------------------------------------------------------

int TU::FindEdgeAt(int x, int y) const { return EdgeOn(*this, Po, x, y, kEdgeTolerance); }

int TU::InsertEdgeFor(int x, int y) const { return InsertEdgeOn(*this, Po, x, y); }

// The second outline shares the origin Left/Top with Po, so the same search serves both.
int TU::InsertSecondEdgeFor(int x, int y) const { return InsertEdgeOn(*this, b_po, x, y); }

// --- Kinds ------------------------------------------------------------------------------

bool TU::PointEditRefused() const {
  // Only a select value of exactly 2 permits point editing; the kinds listed below refuse it even
  // then.
  if (select != 2) return true;
  switch (Shape) {
    case 2: case 5: case 6: case 15: case 17: case 78: case 200: case 281: case 2222: case 2777:
    case 3000: case 3100:
      return true;
    default:
      return false;
  }
}

// The result is how many flag values new vertices rotate through: 3 means 0, 1, 2, while 1 means
// the flag stays 0.
int TU::ArcFlagCycle() const {
  switch (Shape) {
    case 29: case 32: case 34: case 35: case 37: case 45: case 47: case 48: case 53: case 55:
    case 59: case 60: case 61: case 64: case 65: case 66: case 71: case 74: case 300: case 301:
    case 302:
      return 3;
    case 30: case 36: case 46: case 62: case 72: case 75:
      return 2;
    default:
      return 1;
  }
}

// --- Clicks -------------------------------------------------------------------------------

TU::PointClick TU::ClickPoint(int x, int y) {
  if (deleted) return PointClick::kNothing;
  if (!po_break.empty()) {
    ShowStatusHint("文字不允许加点"_gbk);
    return PointClick::kNothing;
  }
  // The second outline and the figure are handled before PointEditRefused, so its select and kind
  // tests do not apply to them here.
  if (Shape == kLimbKind && second_outline_picked)
    return ClickSecondOutline(x, y) ? PointClick::kPointChanged : PointClick::kNothing;
  if (Shape == kSkeletonFigureKind)
    return FigureClickPoint(x, y) ? PointClick::kPointChanged : PointClick::kNothing;
  if (PointEditRefused()) return PointClick::kRefused;
  if (Po.size() < 2) return PointClick::kNothing;

  // Only the vertex already selected is removed by a click on it; a click on another vertex takes
  // the insertion branch.
  if (ValidIndex(Po, po_idx) && ClickOnVertex(*this, Po[static_cast<size_t>(po_idx)], x, y)) {
    RemoveVertex(*this, po_idx);
    po_idx = -1;
    press_consumed = true;
  } else {
    // With at least two points, m lies in 0 to n-1 and the insertion place in 1 to n. The closing
    // edge of a four-point outline gives m = 3, so the vertex is appended at 4.
    const int m = InsertEdgeFor(x, y);
    const int at = m + 1;
    const TPointD p{x - Left, y - Top};
    if (arc_mode) {
      // Growing first keeps the insertion position inside Po_3 even if that list was shorter than
      // Po.
      GrowPo3ToPoints(*this);
      const int cycle = ArcFlagCycle();
      int flag = 0;
      if (cycle > 1) {
        // The double remainder brings any stored counter into range, including negative ones or
        // ones left by a longer cycle. With cycle 3, -1 becomes 2, so this vertex gets flag 2 and
        // the next gets 0.
        arc_flag_counter = ((arc_flag_counter % cycle) + cycle) % cycle;
        flag = arc_flag_counter;
        arc_flag_counter = (arc_flag_counter + 1) % cycle;
      }
      Po_3.insert(Po_3.begin() + at, TPo3Point{p.x, p.y, flag});
    }
    Po.insert(Po.begin() + at, p);
    if (arc_mode && ArcFlagCycle() == 1) ExpandArcs();
    po_del.clear();
    po_idx = at;
    if (nail_idx >= 0) {
      // A pin on vertex 3 moves to 4 when a vertex goes in at 2, while a pin on 1 keeps its
      // number. The pin base is saved in both cases, after the shift.
      if (nail_idx >= at) ++nail_idx;  // the pin stays on its vertex
      SavePinBase();
    }
  }
  AfterVertexEdit(*this);
  return PointClick::kPointChanged;
}

// Works like ClickPoint but on b_po. A removal can leave a single vertex, after which further
// clicks are turned down by the size test.
bool TU::ClickSecondOutline(int x, int y) {
  if (deleted || b_po.size() < 2) return false;
  if (ValidIndex(b_po, selected_second_vertex) &&
      ClickOnVertex(*this, b_po[static_cast<size_t>(selected_second_vertex)], x, y)) {
    b_po.erase(b_po.begin() + selected_second_vertex);
    selected_second_vertex = -1;
    press_consumed = true;
  } else {
    const int m = InsertSecondEdgeFor(x, y);
    b_po.insert(b_po.begin() + (m + 1), TPointD{x - Left, y - Top});
    selected_second_vertex = m + 1;
  }
  CopySecondOutlineStart();
  if (arc_mode) {
    SyncPo3();
    ExpandArcs();
  }
  return true;
}

// --- Selection ------------------------------------------------------------------------------

namespace {

enum class Towards { kLeft, kUp, kDown, kRight };

// Looks only at the two ring neighbours of i, not at the whole outline. The preceding one wins if
// both lie that way; if neither does, i itself becomes the selection.
int SelectNeighbour(TU& u, int i, Towards towards) {
  const int n = static_cast<int>(u.Po.size());
  const int before = u.po_idx;
  // A negative index starts the selection at vertex 0, and an index past the end leaves it
  // unchanged.
  if (i < 0) {
    if (n > 0) u.po_idx = 0;
  } else if (i < n) {
    // The outline is a ring: with four vertices, vertex 0 has neighbours 3 and 1. With one vertex
    // both are 0.
    const int p = i == 0 ? n - 1 : i - 1;
    const int q = i == n - 1 ? 0 : i + 1;
    const bool along_x = towards == Towards::kLeft || towards == Towards::kRight;
    const bool lower = towards == Towards::kLeft || towards == Towards::kUp;
    auto coord = [&](int k) {
      const TPointD& v = u.Po[static_cast<size_t>(k)];
      // Whole pixels are compared, so x 10.2 and 10.8 count as the same column and neither is left
      // of the other.
      return FloorToInt(along_x ? v.x : v.y);
    };
    auto lies_that_way = [&](int k) { return lower ? coord(k) < coord(i) : coord(k) > coord(i); };
    u.po_idx = lies_that_way(p) ? p : lies_that_way(q) ? q : i;
  }
  if (u.po_idx != before && u.nail_idx >= 0) u.SavePinBase();
  return u.po_idx;
}

}  // namespace

int TU::SelectNeighbourLeft(int index) { return SelectNeighbour(*this, index, Towards::kLeft); }
int TU::SelectNeighbourUp(int index) { return SelectNeighbour(*this, index, Towards::kUp); }
int TU::SelectNeighbourDown(int index) { return SelectNeighbour(*this, index, Towards::kDown); }
int TU::SelectNeighbourRight(int index) { return SelectNeighbour(*this, index, Towards::kRight); }

// --- Deleting --------------------------------------------------------------------------------

int TU::DeletePoint() {
  // The earlier selection is returned on each path, so the result does not tell whether a vertex
  // was removed.
  const int former = po_idx;
  if (deleted) return former;
  if (!po_break.empty()) {
    ShowStatusHint("文字不允许减点"_gbk);
    return former;
  }
  if (Shape == kLimbKind && second_outline_picked) {
    DeleteSecondPoint();
    return former;
  }
  if (Shape == kSkeletonFigureKind) {
    FigureDeletePoint();
    return former;
  }
  if (PointEditRefused()) return former;
  if (Po.size() <= 1) {
    // An outline is never left empty: the shape goes instead.
    MarkDeleted(nullptr);
    return former;
  }
  // Without a valid selection the call only selects vertex 0; it takes another call to remove it.
  if (!ValidIndex(Po, po_idx)) {
    po_idx = 0;
    if (nail_idx >= 0) SavePinBase();
    return former;
  }
  RemoveVertex(*this, po_idx);
  po_idx = -1;
  po_del.clear();
  AfterVertexEdit(*this);
  return former;
}

void TU::DeleteSelectedPoint() {
  if (deleted) return;
  if (Shape == kLimbKind && second_outline_picked) {
    DeleteSelectedSecondPoint();
    return;
  }
  if (PointEditRefused() || Po.empty()) return;
  if (!ValidIndex(Po, po_idx)) {
    po_idx = 0;
    if (nail_idx >= 0) SavePinBase();
    return;
  }
  // DeletePoint resets po_idx to -1 on a removal, so the position is kept here to restore a
  // selection afterwards.
  const int k = po_idx;
  DeletePoint();
  if (Po.empty()) {
    po_idx = -1;
    nail_idx = -1;
    return;
  }
  // The vertex that moved into the gap becomes selected, or the new last one: of five vertices,
  // removing 2 selects 2 and removing 4 selects 3.
  po_idx = std::min(k, static_cast<int>(Po.size()) - 1);
  if (nail_idx >= 0) SavePinBase();
}

void TU::DeleteSecondPoint() {
  // Requiring two vertices means at least one remains in b_po.
  if (deleted || b_po.size() < 2 || !ValidIndex(b_po, selected_second_vertex)) return;
  b_po.erase(b_po.begin() + selected_second_vertex);
  selected_second_vertex = -1;
  CopySecondOutlineStart();
  if (arc_mode) {
    SyncPo3();
    ExpandArcs();
  }
  po_idx = -1;
}

void TU::DeleteSelectedSecondPoint() {
  if (deleted || b_po.size() <= 1) return;
  if (!ValidIndex(b_po, selected_second_vertex)) {
    selected_second_vertex = 0;
    return;
  }
  const int k = selected_second_vertex;
  DeleteSecondPoint();
  const int n = static_cast<int>(b_po.size());
  // When one vertex is left nothing stays selected; otherwise the choice follows the same rule as
  // for the main outline.
  selected_second_vertex = n <= 1 ? -1 : std::min(k, n - 1);
}

// --- After a pick ------------------------------------------------------------------------------

void TU::ReanchorBones() {
  if (!ValidIndex(Po, po_idx)) return;
  if (Shape == kSkeletonFigureKind) {
    for (auto& bone : bones) {
      const int a = bone->p_idx1;
      const int b = bone->p_idx2;
      // A bone is normally anchored at its first joint. If that is joint 9 and joint 9 was picked,
      // its second joint is used.
      const int anchor = (a == 9 && po_idx == 9) ? b : a;
      // The anchor is checked apart from the pair below, so a bone with one invalid joint can
      // still have its anchor moved.
      if (ValidIndex(Po, anchor))
        bone->MoveAnchorTo(Po[static_cast<size_t>(anchor)].x, Po[static_cast<size_t>(anchor)].y);
      if (ValidIndex(Po, a) && ValidIndex(Po, b))
        bone->PlaceBetween(Po[static_cast<size_t>(a)], Po[static_cast<size_t>(b)]);
    }
  } else if (Shape == kLimbKind && (po_idx == 0 || po_idx == 1)) {
    start_po = Po;
  }
}

}  // namespace hlxk
