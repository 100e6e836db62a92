// Internal helper of the shape transforms.
#pragma once

#include "shapes/shape.h"
#include "shapes/shape_kinds.h"

namespace hlxk::transform_support {

// The second outline of a limb (b_po) is kept relative to Left/Top, but
// normalising moves the origin without it.  Held over a transform, this
// puts b_po back where the transform left it once the origin has moved.
class KeepSecondOutline {
 public:
  explicit KeepSecondOutline(TU& u) : u_(u), left_(u.Left), top_(u.Top) {}
  ~KeepSecondOutline() {
    if (u_.Shape != TShapeKind::kLimb) return;
    const double dx = left_ - u_.Left;
    const double dy = top_ - u_.Top;
    if (dx == 0 && dy == 0) return;
    for (TPointD& p : u_.b_po) {
      p.x += dx;
      p.y += dy;
    }
  }
  KeepSecondOutline(const KeepSecondOutline&) = delete;
  KeepSecondOutline& operator=(const KeepSecondOutline&) = delete;

 private:
  TU& u_;
  double left_;
  double top_;
};

}  // namespace hlxk::transform_support
