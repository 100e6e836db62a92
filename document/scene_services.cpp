// The group steps the scene operations share and the word that stops a track.
#include "document/scene_services.h"

#include "document/group.h"
#include "platform/gbk.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {

using namespace hlxk::literals;

AnsiString NoActionWord() { return "----无----"_gbk; }

// --- Group steps ---------------------------------------------------------------------------

namespace scene_steps {

// Points on the border count as inside. With width 100 and height 50 the fallback spans x from
// -100 to 200.
bool InMoveRange(TG& group, int dx, int dy, int width, int height) {
  const TPoint c = group.CenterPoint();
  const int x = c.x + dx, y = c.y + dy;
  TRect r = group.def_move_Rect;
  // A rectangle without positive width and height counts as unset.
  if (!(r.left < r.right && r.top < r.bottom))
    r = TRect{-width, -height, 2 * width, 2 * height};
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

int MoveTrackPointsTo(TG& group, int x, int y) {
  TmyPo& t = group.TrackPoints;
  if (t.empty()) return 0;
  // The shift is fixed before the loop, because the loop moves t[0] itself.
  const int dx = x - t[0].x, dy = y - t[0].y;
  for (TPoint& p : t) {
    p.x += dx;
    p.y += dy;
  }
  return static_cast<int>(t.size());
}

TPointD FigureAnchor(const TG& group) {
  for (int i = 0; i < group.UnitCount; ++i) {
    const TU* u = group.Unit(i);
    if (u->deleted || u->Shape != kSkeletonFigureKind) continue;
    // Point 9 needs at least ten points. The search ends at this first live figure, even when a
    // later one has enough.
    if (u->Po.size() <= 9) return {};
    return TPointD{u->Left + u->Po[9].x, u->Top + u->Po[9].y};
  }
  return {};
}

}  // namespace scene_steps

}  // namespace hlxk
