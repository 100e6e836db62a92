// Answers the modal windows that come up during a window test, one handler
// each, in order: every 10 ms the active modal widget, when it is a new one,
// goes to the next handler.  A modal window that a handler left open (its
// check failed, or the window refused to close) is closed after 10 s as a
// test failure that names it, so a broken window test fails instead of
// hanging the suite.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace hlxk::testing_support {

// Chooses the file in an open file dialog and accepts it; while the dialog
// stays open (its folder model, filled in the background, slowly on a
// loaded machine, may not take a choice made before it is there) the
// choice is made again.
inline void ChooseFileAndAccept(QFileDialog* dialog, const QString& file, int triesLeft = 100) {
  dialog->selectFile(file);
  // The name box holds the choice whatever the folder view shows yet.
  if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(file);
  QMetaObject::invokeMethod(dialog, "accept");
  if (triesLeft <= 0) return;
  QTimer::singleShot(50, dialog, [dialog, file, triesLeft] {
    if (dialog->isVisible()) ChooseFileAndAccept(dialog, file, triesLeft - 1);
  });
}

class ModalAnswers {
 public:
  explicit ModalAnswers(std::deque<std::function<void(QWidget*)>> handlers)
      : handlers_(std::move(handlers)) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal != nullptr && modal == last_ && since_.isValid() && since_.elapsed() > kLeftOpenMs) {
        ADD_FAILURE() << "a modal window was left open after its answer: "
                      << modal->metaObject()->className();
        since_.invalidate();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
          dialog->reject();
        else
          modal->close();
        return;
      }
      if (modal == nullptr || modal == last_ || handlers_.empty()) return;
      last_ = modal;
      since_.start();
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
  QElapsedTimer since_;  // since the last answer
  static constexpr int kLeftOpenMs = 10000;
  QTimer timer_;
};

}  // namespace hlxk::testing_support
