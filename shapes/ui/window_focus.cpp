// Focus and always-on-top for the program's own windows.
#include "shapes/ui/window_focus.h"

#include <QApplication>
#include <QWidget>

namespace hlxk {

void FocusWindow(QWidget* window) {
  if (window == nullptr) return;
  QWidget* top = window->window();
  if (top->isMinimized()) top->showNormal();
  top->raise();
  top->activateWindow();
  window->setFocus(Qt::OtherFocusReason);
}

void SetWindowTopmost(QWidget* window, bool on) {
  if (window == nullptr) return;
  QWidget* top = window->window();
  if (top->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on) return;
  // Changing the flags hides the window; it is shown again where it was.
  const QRect geometry = top->geometry();
  const bool shown = top->isVisible();
  top->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  top->setGeometry(geometry);
  if (shown) top->show();
}

}  // namespace hlxk
