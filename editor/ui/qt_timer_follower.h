// A model timer's platform timer, while the window that owns it lives:
// each switch of the model timer starts (its interval afresh, at least one
// millisecond, so that a zero interval never spins the event loop) or
// stops the Qt timer.
#pragma once

#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "editor/form_timers.h"

namespace hlxk {

class TQtTimerFollower final : public TFormTimerFollower {
 public:
  explicit TQtTimerFollower(QTimer* timer) : timer_(timer) {}
  void Switched(const TFormTimer& t) override {
    if (timer_.isNull()) return;
    if (t.Enabled)
      timer_->start(std::max(1, t.Interval));
    else
      timer_->stop();
  }

 private:
  QPointer<QTimer> timer_;
};

}  // namespace hlxk
