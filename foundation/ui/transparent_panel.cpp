/*
 * Accepts mouse presses, releases and double clicks so that they don't travel on to the parent,
 * and reports a left press and release inside the widget as Clicked.
 */
#include "foundation/ui/transparent_panel.h"

#include <QMouseEvent>

namespace hlxk {

TTransparentPanel::TTransparentPanel(QWidget* owner) : QWidget(owner) {
  setObjectName(QStringLiteral("TTransparentPanel"));
  setAutoFillBackground(false);
  setAttribute(Qt::WA_NoSystemBackground);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TTransparentPanel::paintEvent(QPaintEvent*) {}

void TTransparentPanel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void TTransparentPanel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  if (click) Q_EMIT Clicked();
}

// The second press of a double click arrives here and leaves pressed_ false, so its release emits
// no second Clicked.
void TTransparentPanel::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

}  // namespace hlxk
