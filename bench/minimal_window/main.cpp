// The baseline of the start benchmark: a minimal Qt program, a QMainWindow
// of the size given (width height) with an empty central widget, that
// prints "minimal:painted" at its first paint and ends.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Window : public QMainWindow {
 public:
  Window() {
    setCentralWidget(new QWidget(this));
    centralWidget()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !done_) {
      done_ = true;
      std::printf("minimal:painted\n");
      std::fflush(stdout);
      QTimer::singleShot(0, this, [this] { close(); });
    }
    return false;
  }

 private:
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Window window;
  const QStringList args = QCoreApplication::arguments();
  window.resize(args.size() > 2 ? args[1].toInt() : 1280, args.size() > 2 ? args[2].toInt() : 720);
  window.show();
  return QApplication::exec();
}
