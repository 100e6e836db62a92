#include "editor/ui/placeholder_window.h"

#include <QStatusBar>

namespace hlxk {

PlaceholderWindow::PlaceholderWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromUtf8("智能趣画短片"));
  resize(1024, 700);
  statusBar();  // created now, so that hints have a place from the start
}

void PlaceholderWindow::ShowHint(const QString& text) { statusBar()->showMessage(text); }

}  // namespace hlxk
