#include "platform/ui/window_drag.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace hlxk {

namespace {

class TWindowDragger : public QObject {
 public:
  explicit TWindowDragger(QWidget* handle) : QObject(handle), handle_(handle) {}
  bool eventFilter(QObject*, QEvent* event) override {
    QWidget* window = handle_->window();
    switch (event->type()) {
      case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() != Qt::LeftButton) break;
        offset_ = m->globalPosition().toPoint() - window->pos();
        dragging_ = true;
        break;
      }
      case QEvent::MouseMove:
        if (dragging_) window->move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - offset_);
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
  QPoint offset_;
  bool dragging_ = false;
};

}  // namespace

void MoveWindowByDragging(QWidget* handle) { handle->installEventFilter(new TWindowDragger(handle)); }

}  // namespace hlxk
