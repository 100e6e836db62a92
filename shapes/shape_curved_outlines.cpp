/*
 * Both outlines are built from draw_outline right after RoundPoints() has refreshed it from the
 * points.
 */
#include "shapes/geometry.h"
#include "shapes/shape.h"

namespace hlxk {

TmyPo TU::CubicOutline() {
  RoundPoints();
  return CubicOutlinePoints(draw_outline, LeftInt(), TopInt());
}

TmyPo TU::RoundedOutline() {
  RoundPoints();
  return RoundedOutlinePoints(draw_outline, LeftInt(), TopInt());
}

}  // namespace hlxk
