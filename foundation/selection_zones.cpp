/*
 * Finds which part of a selection rectangle a point hits and applies a drag to that part. The zone
 * number from SelectionZoneAt is what DragSelectionZone expects, and nothing is kept between
 * calls. A drag can carry one edge past its opposite; NormalisedRect puts the edges back in order,
 * which the inside test needs.
 */
#include "foundation/selection_zones.h"

#include <algorithm>
#include <cstdlib>

namespace hlxk {

int SelectionZoneAt(const TRect& r, int x, int y) {
  constexpr int d = kSelectionHandle;
  const auto near = [](int a, int b, int tolerance) { return std::abs(a - b) <= tolerance; };
  // Corners are tested before edges and the inside, so they win where zones meet. With left and
  // top at 10, the point (12, 14) misses this corner by its height difference of 4 and can end as
  // zone 9.
  if (near(x, r.left, d) && near(y, r.top, 3)) return 1;
  if (near(x, r.right, d) && near(y, r.top, d)) return 2;
  if (near(x, r.right, d) && near(y, r.bottom, d)) return 3;
  if (near(x, r.left, d) && near(y, r.bottom, d)) return 4;
  const bool betweenRows = y > r.top + d && y < r.bottom - d;
  const bool betweenColumns = x > r.left + d && x < r.right - d;
  if (near(x, r.left, d) && betweenRows) return 5;
  if (near(x, r.right, d) && betweenRows) return 7;
  if (betweenColumns && near(y, r.top, d)) return 6;
  if (betweenColumns && near(y, r.bottom, d)) return 8;
  if (x > r.left && x < r.right && y >= r.top && y <= r.bottom) return 9;
  return 0;
}

void DragSelectionZone(TRect& r, int zone, TPoint pointer, int dx, int dy) {
  switch (zone) {
    case 1: r.left = pointer.x, r.top = pointer.y; break;
    case 2: r.right = pointer.x, r.top = pointer.y; break;
    case 3: r.right = pointer.x, r.bottom = pointer.y; break;
    case 4: r.left = pointer.x, r.bottom = pointer.y; break;
    case 5: r.left += dx; break;
    case 6: r.top += dy; break;
    case 7: r.right += dx; break;
    case 8: r.bottom += dy; break;
    case 9: r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; break;
    default: break;
  }
}

TRect NormalisedRect(const TRect& r) {
  return {std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
          std::max(r.top, r.bottom)};
}

}  // namespace hlxk
