/*
 * Computes window positions by rectangle arithmetic alone: CentredOn places a rectangle, then
 * FitInside corrects it.
 */
#include "platform/window_fit.h"

#include <algorithm>

namespace hlxk::platform {

QRect FitInside(const QRect& area, QRect r) {
  if (area.isEmpty()) return r;
  r.setWidth(std::min(r.width(), area.width()));
  r.setHeight(std::min(r.height(), area.height()));
  // The size is cut first, so clamp's upper bound cannot fall below its lower one. QRect's right()
  // is left + width - 1, hence the + 1: area 0..1919 and width 300 allow left up to 1620.
  r.moveLeft(std::clamp(r.left(), area.left(), area.right() - r.width() + 1));
  r.moveTop(std::clamp(r.top(), area.top(), area.bottom() - r.height() + 1));
  return r;
}

QRect CentredOn(const QRect& owner, QSize size, const QRect& area) {
  QRect r(QPoint(0, 0), size);
  r.moveCenter(owner.isEmpty() ? area.center() : owner.center());
  return FitInside(area, r);
}

QRect FrameOf(const QRect& client, const QMargins& frame) { return client.marginsAdded(frame); }

QRect ClientOf(const QRect& outer, const QMargins& frame) { return outer.marginsRemoved(frame); }

}  // namespace hlxk::platform
