// Point maps of the shape deformers: each moves one page point relative to
// a centre.  The deformers apply them to every vertex of a shape; the whole-
// pixel maps take and give whole pixels.
#pragma once

#include "platform/points.h"

namespace hlxk {

// Tilt: y grows by floor(|x - cx| * floor(g * f) / g), f = a / 90 limited to
// -1 … 1, g = w / 2; a positive angle lowers the sides.  w = 0 or a = 0
// leaves the point.
TPointD TiltPoint(TPointD p, int cx, int w, double a);
// Below the centre (y > cy) x moves towards the vertical centre line by
// floor(0.3 * (y - cy)); a point on the line moves right.
TPoint TaperPoint(TPoint p, int cx, int cy);
// In the quadrant (1 right-above, 2 left-above, 3 right-below, 4 left-below)
// y moves away from the horizontal centre line by floor(0.3 * |x - cx|).
TPoint StretchQuadrantVPoint(TPoint p, int cx, int cy, int quadrant);
// In the quadrant (1 right-below, 2 right-above, 3 left-below, 4 left-above)
// x moves away from the vertical centre line by floor(0.3 * |y - cy|).
TPoint StretchQuadrantHPoint(TPoint p, int cx, int cy, int quadrant);
// Mode 1 moves y down (x right) by floor(0.3 * |x - cx|) (|y - cy|), mode 3
// up (left); any other mode leaves the point.
TPoint ShearYPoint(TPoint p, int cx, int mode);
TPoint ShearXPoint(TPoint p, int cy, int mode);

}  // namespace hlxk
