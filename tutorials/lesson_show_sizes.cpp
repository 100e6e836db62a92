/*
 * Computes each new window rectangle from the old one, rounding the scaled size down to whole
 * pixels and applying the difference twice, once per side.
 */
#include "tutorials/lesson_show_sizes.h"

#include <cmath>

namespace hlxk {

QRect ShrunkShowWindow(const QRect& w) {
  if (w.width() < 30 || w.height() < 30) return w;
  // Width 100 gives a = 90: the left edge moves in by 10 and the new width is 80.
  const int a = static_cast<int>(std::floor(0.9 * w.width()));
  const int b = static_cast<int>(std::floor(0.9 * w.height()));
  return {w.left() + (w.width() - a), w.top() + (w.height() - b), 2 * a - w.width(), 2 * b - w.height()};
}

QRect GrownShowWindow(const QRect& w, const QSize& screen) {
  if (w.width() > screen.width() || w.height() > screen.height()) return w;
  const int a = static_cast<int>(std::floor(1.1 * w.width()));
  const int b = static_cast<int>(std::floor(1.1 * w.height()));
  return {w.left() - (a - w.width()), w.top() - (b - w.height()), 2 * a - w.width(), 2 * b - w.height()};
}

}  // namespace hlxk
