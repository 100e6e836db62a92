// Closes every start pad (Tdlg_start) that comes up, as its Esc does, while
// it lives, and counts them: window tests that are not about the start
// choice run with the choice "closed", and a test can see how often the pad
// was shown.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "editor/ui/start_dialog.h"

namespace hlxk::testing_support {

class StartPadCloser {
 public:
  StartPadCloser() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* pad = qobject_cast<Tdlg_start*>(w);
        if (pad != nullptr && pad->isVisible()) {
          ++closed;
          pad->done(kStartClosed);
        }
      }
    });
    timer_.start();
  }
  int closed = 0;

 private:
  QTimer timer_;
};

}  // namespace hlxk::testing_support
