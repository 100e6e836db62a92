// Dragging moves a borderless window by its handle, and a panel inside its
// parent, by the pointer's movement; other buttons move nothing.
#include "platform/ui/window_drag.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace hlxk {
namespace {

// Plays mouse drags on real widgets by sending them hand-made events, then checks which widget
// moved. Send works out the local position afresh for each event, so once a widget has moved the
// local point shifts with it while the global one still follows the pointer. Drag strings the
// events into a press, two moves and a release.
void Send(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button) {
  const QPointF local = w->mapFromGlobal(QPointF(global));
  QMouseEvent e(type, local, QPointF(global), button, type == QEvent::MouseButtonRelease ? Qt::NoButton : button,
                Qt::NoModifier);
  QApplication::sendEvent(w, &e);
}

void Drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) {
  Send(w, QEvent::MouseButtonPress, from, button);
  Send(w, QEvent::MouseMove, (from + to) / 2, button);
  Send(w, QEvent::MouseMove, to, button);
  Send(w, QEvent::MouseButtonRelease, to, button);
}

TEST(WindowDrag, APanelMovesInsideItsParentAndAHandleMovesItsWindow) {
  QWidget window;
  window.resize(300, 200);
  window.move(100, 100);
  auto* panel = new QWidget(&window);
  panel->setGeometry(10, 20, 50, 30);
  auto* title = new QWidget(&window);
  title->setGeometry(0, 0, 300, 10);
  MoveWidgetByDragging(panel);
  MoveWindowByDragging(title);

  const QPoint start = panel->mapToGlobal(QPoint(5, 5));
  Drag(panel, start, start + QPoint(40, 15));
  EXPECT_EQ(panel->pos(), QPoint(50, 35));
  EXPECT_EQ(window.pos(), QPoint(100, 100)) << "the window stays";
  // Reuses the old global start, which now lies at (-35, -10) in the moved panel; sendEvent
  // delivers straight to the panel, so the press still arrives.
  Drag(panel, start, start + QPoint(40, 15), Qt::RightButton);
  EXPECT_EQ(panel->pos(), QPoint(50, 35)) << "only the left button drags";

  const QPoint grip = title->mapToGlobal(QPoint(5, 5));
  Drag(title, grip, grip + QPoint(-30, 20));
  // 100 - 30 and 100 + 20: the window takes the whole movement.
  EXPECT_EQ(window.pos(), QPoint(70, 120));
  EXPECT_EQ(title->pos(), QPoint(0, 0));
}

}  // namespace
}  // namespace hlxk
