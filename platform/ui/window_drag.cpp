#include "platform/ui/window_drag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace hlxk {

namespace {

// Moves the moved widget (a window in screen pixels, a panel within its
// parent) by the pointer's movement while the left button is held on the
// handle; the moved widget is found when the drag starts.
class TDragger : public QObject {
 public:
  TDragger(QWidget* handle, QWidget* moved) : QObject(handle), handle_(handle), moved_(moved) {}
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton) break;
        last_ = m->globalPosition().toPoint();
        dragging_ = true;
        break;
      }
      case QEvent::MouseMove:
        if (dragging_) {
          const QPoint now = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
          QWidget* moved = moved_ != nullptr ? moved_ : handle_->window();
          moved->move(moved->pos() + (now - last_));
          last_ = now;
        }
        break;
      case QEvent::MouseButtonRelease:
        dragging_ = false;
        break;
      default:
        break;
    }
    return false;
  }

 private:
  QWidget* handle_;
  QWidget* moved_;  // nullptr: the handle's window
  QPoint last_;
  bool dragging_ = false;
};

}  // namespace

void MoveWindowByDragging(QWidget* handle) { handle->installEventFilter(new TDragger(handle, nullptr)); }

void MoveWidgetByDragging(QWidget* widget) { widget->installEventFilter(new TDragger(widget, widget)); }

}  // namespace hlxk
