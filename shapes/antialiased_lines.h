// The line primitive of shape outlines and figure strokes: a straight
// segment of a given width painted into a page bitmap, with smooth edges
// while the program-wide EdgeSmoothing switch is on.
//
// Smoothing on: a one-pixel line shares its colour between the two pixels
// nearest to the ideal line; a wider line is a filled band of half its width
// whose long edges get such a line each. Smoothing off: every line is a plain
// filled band (of half-width = the width). The switch trades quality for
// speed on slow machines.
#pragma once

#include <array>
#include <span>

#include "platform/canvas.h"
#include "platform/points.h"

namespace hlxk {

// Nothing for width <= 0; otherwise the segment as described above.
void DrawSmoothLine(TBitmap& bitmap, int x1, int y1, int x2, int y2, int width, TColor colour);

// DrawSmoothLine for each consecutive pair of points; nothing for fewer than
// two points.
void DrawSmoothPolyline(TBitmap& bitmap, std::span<const TPoint> points, int width, TColor colour);

// DrawSmoothLine along the closed outline: edge i from point i to point
// i + 1, the last one back to the first. Runs of short one-pixel edges go to
// the canvas pen as one polyline: the same pixels, one set-up.
void DrawSmoothClosedOutline(TBitmap& bitmap, std::span<const TPoint> points, int width,
                             TColor colour);

// Whether DrawSmoothClosedOutline on this canvas, at this width, draws every
// short edge (SmoothedWithThePen) with the canvas pen in its present mode:
// then a one-pixel copy-mode outline drawn before it need not draw those
// edges, whose pixels the smoothed outline sets again.
bool SmoothOutlineRedrawsShortEdges(const TCanvas& canvas, int width);

// The edges AntialiasedLine draws with the canvas pen: both extents at most
// 3 (and not a single point).
inline bool SmoothedWithThePen(const TPoint& a, const TPoint& b) {
  const long long dx = static_cast<long long>(b.x) - a.x;
  const long long dy = static_cast<long long>(b.y) - a.y;
  return dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3 && (dx != 0 || dy != 0);
}

// A one-pixel line whose colour is shared between two neighbouring pixels by
// their distance to the ideal line. Short segments (both extents at most 3)
// are drawn with the canvas pen instead, without their last pixel. Blended
// channels stay within 1 .. 254, so a blended pixel is never the black key
// colour of overlay bitmaps nor pure white.
void AntialiasedLine(TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor colour);

// The lanes the blend of AntialiasedLine's longer segments runs on: pairs of
// channels, or a pixel's four channels at once where the processor has AVX2.
// Both give the same pixels.
enum class TBlendLanes { kPairs, kWide };
TBlendLanes WidestBlendLanes();  // the widest this processor runs

// The blended part of AntialiasedLine: the line's pixels shared between the
// two neighbours across it at every step of its longer extent, whatever its
// length, on the given lanes (kWide without AVX2 runs on pairs). Nothing for
// a single point; the bitmap is 32-bit.
void BlendedLine(TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor colour,
                 TBlendLanes lanes);

// A filled band of half-width h (h > 0) along the segment, pen width 1 and
// pen and solid brush in the colour; for h > 2 round caps (filled circles of
// radius h at both ends), else square ends. Leaves the pen and brush set.
void ThickLine(TCanvas& canvas, int x1, int y1, int x2, int y2, int h, TColor colour);

// The four corners of the band of half-width h along the segment: both
// sides of the start, then both sides of the end (corner 1 and corner 4 lie
// on one long edge, corner 2 and corner 3 on the other).
std::array<TPoint, 4> ThickLineCorners(int x1, int y1, int x2, int y2, int h);

// The points as one closed polygon, filled with the canvas's current brush.
void PolygonFromMyPo(TCanvas& canvas, std::span<const TPoint> points);

}  // namespace hlxk
