// A tool button that tells which mouse button pressed it: the press itself
// is the command, as on the main window's tool bars.
#pragma once

#include <QMouseEvent>
#include <QToolButton>
#include <memory>
#include <utility>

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
  // What a press does, given the mouse button; the button keeps it.
  template <class Action>
  void OnPress(Action action) {
    press_ = std::make_unique<PressOf<Action>>(std::move(action));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    QToolButton::mousePressEvent(event);
    if (press_) press_->Pressed(MouseButtonOf(event->button()));
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    setDown(false);
    event->accept();
  }

 private:
  class Press {
   public:
    virtual ~Press() = default;
    virtual void Pressed(TMouseButton button) = 0;
  };
  template <class Action>
  class PressOf final : public Press {
   public:
    explicit PressOf(Action action) : action_(std::move(action)) {}
    void Pressed(TMouseButton button) override { action_(button); }

   private:
    Action action_;
  };
  std::unique_ptr<Press> press_;
};

}  // namespace hlxk
