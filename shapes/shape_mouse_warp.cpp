// The warp drag (the part of the outline facing the press follows the
// mouse) and the bending of a limb through its second outline.
#include <algorithm>
#include <cmath>
#include <vector>

#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

namespace {

// Points within this angle either side of the press direction take part in
// a warp.
constexpr double kWarpHalfAngle = 30;

}  // namespace

// --- Warp ----------------------------------------------------------------------------

// --- Limb bending ------------------------------------------------------------------------

bool TU::MoveSecondVertex(int x, int y) {
  const int k = selected_second_vertex;
  if (k < 0 || static_cast<size_t>(k) >= b_po.size()) return false;
  b_po[static_cast<size_t>(k)] = {x - Left, y - Top};
  LimbFollow(k);
  return true;
}

int TU::LimbFollow(int k) {
  if (k < 0 || static_cast<size_t>(k) >= b_po_start.size() || b_po.empty()) return 0;
  const size_t kk = static_cast<size_t>(k);
  // The second outline and its start copy may differ in length after a
  // point edit; only the vertices both have are moved.
  const size_t nb = std::min(b_po.size(), b_po_start.size());
  if (kk >= nb) return 0;

  if (k == 0) {
    const double dx = b_po[0].x - b_po_start[0].x;
    const double dy = b_po[0].y - b_po_start[0].y;
    for (size_t i = 1; i < nb; ++i) b_po[i] = {b_po_start[i].x + dx, b_po_start[i].y + dy};
    return 0;
  }

  const TPointD a = b_po_start[kk - 1];
  const TPointD b = b_po_start[kk];
  const int base_len = FloorToInt(PointDistance(a.x, a.y, b.x, b.y));
  const int cur_len = FloorToInt(PointDistance(b_po[kk - 1].x, b_po[kk - 1].y, b_po[kk].x, b_po[kk].y));
  if (base_len == 0 || cur_len == 0) return 0;

  const double dx = b_po[kk].x - b.x;
  const double dy = b_po[kk].y - b.y;
  const size_t n = std::min(start_po.size(), Po.size());
  bool moved = false;
  for (size_t i = 0; i < n; ++i) {
    const TPointD p = start_po[i];
    const TPointD f = FootOfPerpendicular(p.x, p.y, a.x, a.y, b.x, b.y);
    int d = FloorToInt(PointDistance(a.x, a.y, f.x, f.y));
    // Beyond A, on the side away from B.
    if ((f.x - a.x) * (b.x - a.x) + (f.y - a.y) * (b.y - a.y) < 0) d = -d;
    if (d < base_len) continue;
    Po[i] = {p.x + dx, p.y + dy};
    moved = true;
  }
  if (moved) {
    for (size_t i = kk; i < nb; ++i) b_po[i] = {b_po_start[i].x + dx, b_po_start[i].y + dy};
    if (arc_mode) {
      SyncPo3();
      ExpandArcs();
    }
  }
  return 1;
}

}  // namespace hlxk
