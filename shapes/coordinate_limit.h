// The page square every shape lives in.  A coordinate read from a text or
// made by a move, scale, turn or resize is held within ±kCoordinateLimit
// page pixels, so the drawing code may add, subtract and double coordinates
// in an int without overflow and convert them to int without range checks.
// The square is far larger than any page or drawing (a page is a few
// thousand pixels wide), so a real drawing never meets its edge; a value
// past it (a damaged or hostile text, a scale run away) stops at the edge,
// and a NaN reads as 0.
//
// What is held: a shape's origin (Left, Top, and the base origin), its box
// size, its second outline and, where its outline is normalised (after
// every read, move, scale and turn), every absolute point of it: an outline
// that fits moves in whole to the edge, one that does not is squeezed onto
// it.  Also a group's picture and video boxes and locate points, the joints
// of a pose line and the boxes groups are fitted to.  Values inside the
// square are never changed, so a normal document is written back byte for
// byte.
#pragma once

#include <cmath>

#include "platform/points.h"

namespace hlxk {

inline constexpr int kCoordinateLimitInt = 1 << 20;
inline constexpr double kCoordinateLimit = kCoordinateLimitInt;

// The value held in the square; NaN gives 0.
inline double ClampCoordinate(double v) {
  if (std::isnan(v)) return 0;
  if (v > kCoordinateLimit) return kCoordinateLimit;
  if (v < -kCoordinateLimit) return -kCoordinateLimit;
  return v;
}
inline int ClampCoordinate(int v) {
  if (v > kCoordinateLimitInt) return kCoordinateLimitInt;
  if (v < -kCoordinateLimitInt) return -kCoordinateLimitInt;
  return v;
}

// The scale of a stamp drawn at a point (a dot size; the largest stamp is
// 60 pixels across at scale 1) is held so that a stamp fits in the square:
// within ±kCoordinateLimit / 64; NaN gives 0.  (Multiplying and dividing by
// a power of two keeps every scale inside the bound exactly.)
inline double ClampStampScale(double s) { return ClampCoordinate(s * 64) / 64; }

inline void ClampCoordinates(TPointD& p) {
  p.x = ClampCoordinate(p.x);
  p.y = ClampCoordinate(p.y);
}
inline void ClampCoordinates(TRectD& r) {
  r.left = ClampCoordinate(r.left);
  r.top = ClampCoordinate(r.top);
  r.right = ClampCoordinate(r.right);
  r.bottom = ClampCoordinate(r.bottom);
}
template <typename Points>
void ClampCoordinates(Points& points) {
  for (auto& p : points) ClampCoordinates(p);
}

}  // namespace hlxk
