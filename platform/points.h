// Point and box types shared by the canvas, shapes, figures and tracks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace hlxk {

struct TPoint {
  int x = 0;
  int y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TPointD {
  double x = 0;
  double y = 0;
  bool operator==(const TPointD&) const = default;
};

// An integer box: left, top, right, bottom.
struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const TRect&) const = default;
};

// Pixels x0 … x1 (both included) of row y.
struct TPixelRun {
  int y, x0, x1;
};

// A real box: min x, min y, max x, max y.
struct TRectD {
  double left = 0;
  double top = 0;
  double right = 0;
  double bottom = 0;
  bool operator==(const TRectD&) const = default;
};

// True when the real box encloses an area.
inline bool RectHasArea(const TRectD& r) { return r.right > r.left && r.bottom > r.top; }

// The middle of the real box.
inline TPointD RectCentre(const TRectD& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// Widens u to take in r.
inline void WidenRect(TRectD& u, const TRectD& r) {
  if (r.left < u.left) u.left = r.left;
  if (r.top < u.top) u.top = r.top;
  if (r.right > u.right) u.right = r.right;
  if (r.bottom > u.bottom) u.bottom = r.bottom;
}

using TmyPo = std::vector<TPoint>;
using TmyPoD = std::vector<TPointD>;

// Outlines made from a document's geometry stay bounded in time and memory:
// an ellipse, arc or curve walks at most this many steps.  A far point thins
// the steps out instead of multiplying them; on a curve that large a step of
// many pixels still lies within a pixel of the curve.
inline constexpr long long kMaxCurveSteps = 1 << 14;
// And a whole outline made of such arcs or curves holds at most this many
// points; past it the rest keep their plain vertices.
inline constexpr size_t kMaxOutlinePoints = size_t{1} << 20;
// The step (1 or more) that walks `count` pixels in at most kMaxCurveSteps
// steps.
inline long long CurveStride(long long count) {
  return count <= kMaxCurveSteps ? 1 : (count + kMaxCurveSteps - 1) / kMaxCurveSteps;
}

}  // namespace hlxk
