// A tool button that tells which mouse button pressed it: the press itself
// is the command, as on the main window's tool bars.
#pragma once

#include <QMouseEvent>
#include <QToolButton>
#include <functional>

#include "platform/input_events.h"

namespace hlxk {

inline TMouseButton MouseButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return TMouseButton::kRight;
  if (b == Qt::MiddleButton) return TMouseButton::kMiddle;
  return TMouseButton::kLeft;
}

class SidedButton : public QToolButton {
 public:
  using QToolButton::QToolButton;
  std::function<void(TMouseButton)> onPress;

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QToolButton::mousePressEvent(event);
    if (onPress) onPress(MouseButtonOf(event->button()));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    setDown(false);
    event->accept();
  }
};

}  // namespace hlxk
