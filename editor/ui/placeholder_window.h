// Stand-in for the main window until the editor arrives: an empty window
// with the program's title whose status bar shows the footer hints.
#pragma once

#include <QMainWindow>

namespace hlxk {

class PlaceholderWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit PlaceholderWindow(QWidget* parent = nullptr);

  // Writes the footer hint.
  void ShowHint(const QString& text);
};

}  // namespace hlxk
