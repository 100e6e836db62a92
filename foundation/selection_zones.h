// The zones of a selection rectangle under the pointer, as the picture
// dialog, the texture cutter and the screen grab share them, and how a
// drag in a zone changes the rectangle:
//   1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left corner (within 5
//     pixels each way; the top-left corner within 3 vertically);
//   5 left and 7 right edge (within 5 pixels across, strictly between
//     top + 5 and bottom - 5), 6 top and 8 bottom edge (strictly between
//     left + 5 and right - 5, within 5 pixels up or down);
//   9 inside (strictly between left and right, top to bottom inclusive);
//   0 none.
#pragma once

#include "platform/points.h"

namespace hlxk {

inline constexpr int kSelectionHandle = 5;

int SelectionZoneAt(const TRect& r, int x, int y);

// A drag in the zone, unclamped: a corner puts its two edges at the
// pointer, an edge moves by the pointer's movement (dx, dy) since the last
// event, the inside moves the whole rectangle by it; zone 0 changes nothing.
void DragSelectionZone(TRect& r, int zone, TPoint pointer, int dx, int dy);

// The rectangle with left <= right and top <= bottom.
TRect NormalisedRect(const TRect& r);

}  // namespace hlxk
