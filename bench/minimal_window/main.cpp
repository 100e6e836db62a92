// The baseline of the start benchmark: a minimal Qt program, a QMainWindow
// of the size given (width height) with an empty central widget, that
// prints "minimal:painted" at its first paint and ends.  Like the
// program's window it shows Chinese text, a menu bar with one menu and a
// footer label, in Qt's own fonts: the font set-up (fontconfig's list of
// the installed fonts, a face with the Chinese glyphs) is part of any
// window that shows such text, and so of both starts.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Window : public QMainWindow {
 public:
  Window() {
    menuBar()->addMenu(QString::fromUtf8("文件(&F)"));
    statusBar()->addWidget(new QLabel(QString::fromUtf8("页数 1"), this));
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
