// Ellipse tests and outlines, bounding boxes, dot grids and tiny utilities.
#pragma once

#include <span>
#include <vector>

#include "platform/points.h"

namespace hlxk {

// v = (x-cx)^2/rx^2 + (y-cy)^2/ry^2; false when rx or ry is 0.
bool PointInEllipse(int x, int y, int cx, int cy, int rx, int ry);    // v <= 1

// Integer outline of an axis-parallel ellipse, 4*max(rx, ry) points; empty
// when a radius is 0. Walks the longer axis one pixel at a time.
TmyPo EllipsePolygon(int cx, int cy, int rx, int ry);

// The points strictly inside `outline` = EllipsePolygon(cx, cy, rx, ry), as
// runs row by row from the top (the outline's own points and every point
// of its edges are left out). False, with no runs, when the outline does
// not have one point per pixel of the walked axis.
bool EllipseInsideRuns(const TmyPo& outline, int rx, int ry, std::vector<TPixelRun>& runs);

// Boxes (min x, min y, max x, max y) of point arrays; all zero when empty.
// Coordinates beyond +-100000 are not represented (the starting sentinels).
TRect PointsBoundsRect(std::span<const TPoint> points);
TRectD PointsBoundsD(std::span<const TPointD> points);
TRect MyPoBounds(const TmyPo& points);
TRectD MyPoDBounds(const TmyPoD& points);

}  // namespace hlxk
