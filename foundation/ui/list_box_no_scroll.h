// A list box whose window has no vertical scroll bar; in all else the
// platform's list box.
#pragma once

#include <QListWidget>

namespace hlxk {

class TMyListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit TMyListBox(QWidget* parent = nullptr) : QListWidget(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
};

}  // namespace hlxk
