#include <QApplication>
#include <QMainWindow>

#include "platform/gbk.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QString::fromUtf8("智能趣画短片"));
  window.resize(1024, 700);
  window.show();
  return app.exec();
}
