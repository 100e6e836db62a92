// The pointer over a selection's zones (foundation/selection_zones.h):
// diagonal arrows on the corners, across or up and down on the edges, the
// drag pointer inside, the arrow elsewhere.
#pragma once

#include <Qt>

namespace hlxk {

inline Qt::CursorShape SelectionZoneCursor(int zone) {
  switch (zone) {
    case 1:
    case 3: return Qt::SizeFDiagCursor;
    case 2:
    case 4: return Qt::SizeBDiagCursor;
    case 5:
    case 7: return Qt::SizeHorCursor;
    case 6:
    case 8: return Qt::SizeVerCursor;
    case 9: return Qt::DragMoveCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace hlxk
