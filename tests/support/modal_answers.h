// Answers the modal windows that come up during a window test, one handler
// each, in order: every 10 ms the active modal widget, when it is a new one,
// goes to the next handler.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace hlxk::testing_support {

class ModalAnswers {
 public:
  explicit ModalAnswers(std::deque<std::function<void(QWidget*)>> handlers)
      : handlers_(std::move(handlers)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr || modal == last_ || handlers_.empty()) return;
      last_ = modal;
      auto handler = std::move(handlers_.front());
      handlers_.pop_front();
      ++answered;
      handler(modal);
    });
    timer_.start();
  }
  int answered = 0;

 private:
  std::deque<std::function<void(QWidget*)>> handlers_;
  // A guarded pointer: a new window made at the address of one already
  // answered and deleted is a new window, not the same one.
  QPointer<QWidget> last_;
  QTimer timer_;
};

}  // namespace hlxk::testing_support
