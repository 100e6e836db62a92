/*
 * Clips a window to a rounded rectangle and makes it evenly translucent.
 */
#include "foundation/ui/layered_window.h"

#include <QPainterPath>
#include <QRegion>
#include <QWidget>
#include <algorithm>

namespace hlxk {

void RoundLayeredWindow(QWidget* window, int width, int height, int alpha) {
  if (!window || width <= 0 || height <= 0) return;
  QPainterPath path;
  path.addRoundedRect(QRectF(0, 0, width, height), 5.0, 5.0);  // ellipse 10 x 10
  window->setMask(QRegion(path.toFillPolygon().toPolygon(), Qt::WindingFill));
  // Alpha 255 gives opacity 1.0 and 51 gives 0.2; values outside the range are clamped.
  window->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
}

}  // namespace hlxk
