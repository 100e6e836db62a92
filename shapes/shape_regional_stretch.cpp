// Regional stretches of the distortion frame: while one of its eight
// handles is dragged, only the vertices on that handle's side of the frame
// centre are scaled about the centre.  Every call starts again from the
// start copy, so the steps of one drag do not accumulate.
#include <cmath>
#include <cstdlib>

#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_transform_support.h"

namespace hlxk {

namespace {

// Restores the start copy, then scales the whole-pixel vertices for which
// `inside` holds; true when any vertex lay in the region.
template <typename Region>
bool StretchRegion(TU& u, int cx, int cy, double fx, double fy, Region inside) {
  if (u.deleted) return false;
  const transform_support::KeepSecondOutline keep(u);
  u.RestoreFromStart();
  const int left = u.LeftInt();
  const int top = u.TopInt();
  bool any = false;
  for (TPointD& p : u.Po) {
    const int x = FloorToInt(p.x) + left;
    const int y = FloorToInt(p.y) + top;
    if (!inside(x, y)) continue;
    any = true;
    const int nx = cx + FloorToInt(fx * (x - cx));
    const int ny = cy + FloorToInt(fy * (y - cy));
    p = {nx - u.Left, ny - u.Top};
  }
  u.Normalize();
  return any;
}

}  // namespace

bool TU::StretchUpperLeft(int cx, int cy, double fx, double fy) {
  return StretchRegion(*this, cx, cy, fx, fy, [&](int x, int y) { return x < cx && y < cy; });
}

bool TU::StretchUpperRight(int cx, int cy, double fx, double fy) {
  return StretchRegion(*this, cx, cy, fx, fy, [&](int x, int y) { return x > cx && y < cy; });
}

bool TU::StretchLowerRight(int cx, int cy, double fx, double fy) {
  return StretchRegion(*this, cx, cy, fx, fy, [&](int x, int y) { return x > cx && y > cy; });
}

bool TU::StretchLowerLeft(int cx, int cy, double fx, double fy) {
  return StretchRegion(*this, cx, cy, fx, fy, [&](int x, int y) { return x < cx && y > cy; });
}

bool TU::StretchTopWedge(int cx, int cy, double fx, double fy) {
  return StretchRegion(*this, cx, cy, fx, fy, [&](int x, int y) {
    const int m = std::abs(y - cy);
    return y < cy && cx - m < x && x < cx + m;
  });
}

bool TU::StretchBottomWedge(int cx, int cy, double fx, double fy) {
  return StretchRegion(*this, cx, cy, fx, fy, [&](int x, int y) {
    const int m = std::abs(y - cy);
    return y > cy && cx - m < x && x < cx + m;
  });
}

bool TU::StretchLeftWedge(int cx, int cy, double fx, double fy) {
  return StretchRegion(*this, cx, cy, fx, fy, [&](int x, int y) {
    const int m = std::abs(x - cx);
    return x < cx && cy - m < y && y < cy + m;
  });
}

bool TU::StretchRightWedge(int cx, int cy, double fx, double fy) {
  return StretchRegion(*this, cx, cy, fx, fy, [&](int x, int y) {
    const int m = std::abs(x - cx);
    return x > cx && cy - m < y && y < cy + m;
  });
}

}  // namespace hlxk
