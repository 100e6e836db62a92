// What the layer's and the page's scene operations share: the word that
// stops a running action or expression and the group steps of ranges,
// track points and a figure's anchor.  Defined in scene_services.cpp.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

class TG;
class TU;

// The action word that stops a running action or expression.
AnsiString NoActionWord();  // "----无----"

namespace scene_steps {

// The group's centre moved by (dx, dy) stays inside its movement rectangle,
// or without one inside (-width, -height)-(2 width, 2 height).
bool InMoveRange(TG& group, int dx, int dy, int width, int height);
// Shifts every track point by the same amount so that the first lands on
// (x, y); the number of points.
int MoveTrackPointsTo(TG& group, int x, int y);
// Left + x, Top + y of point 9 of the first live skeleton figure; (0, 0)
// when there is none.
TPointD FigureAnchor(const TG& group);

}  // namespace scene_steps

}  // namespace hlxk
