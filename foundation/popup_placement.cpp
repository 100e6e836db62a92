/*
 * Computes the top-left corners of two popups purely from the sizes and positions passed in,
 * without asking the screen or a window.
 */
#include "foundation/popup_placement.h"

namespace hlxk {

QPoint YesNoPopupTopLeft(QPoint cursor, QSize popup, int screenWidth) {
  int left = cursor.x();
  int top = cursor.y() - popup.height() - 20;
  // A cursor at y 100 under a popup 150 high gives -70, which becomes 0.
  if (top < 0) top = 0;
  if (left + popup.width() > screenWidth) left = screenWidth - popup.width();
  return {left, top};
}

QPoint PicturePopupTopLeft(int position, QSize popup, int screenWidth, QRect workArea) {
  const int right = screenWidth - popup.width();
  const int centre = (screenWidth - popup.width()) / 2;
  const int bottom = workArea.top() + workArea.height() - popup.height();
  // Half of bottom, not of the work area: top 0, height 1040 and a popup 240 high give bottom 800
  // and middle 400.
  const int middle = bottom / 2;
  switch (position) {
    case 1:
      return {right, bottom};
    case 2:
      return {right, 0};
    case 3:
      return {0, 0};
    case 4:
      return {centre, bottom};
    case 5:
      return {right, middle};
    case 6:
      return {centre, 0};
    case 7:
      return {0, middle};
    default:
      return {0, bottom};
  }
}

}  // namespace hlxk
