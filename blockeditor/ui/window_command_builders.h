// Small builders of the block editor window's commands: a named menu item
// that calls its slot, and tool buttons inserted one after another into a
// tool row in front of the row's last widgets (its stretch and window
// buttons).
#pragma once

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QToolButton>

#include "platform/qt_text.h"
#include "platform/ui/flat_button.h"
#include "platform/ui/flow_layout.h"

namespace hlxk {

template <class Slot>
QAction* AddNamedItem(QObject* owner, QMenu* menu, const char* name, const AnsiString& caption, Slot&& slot) {
  QAction* a = menu->addAction(Q(caption));
  a->setObjectName(name);
  QObject::connect(a, &QAction::triggered, owner, std::forward<Slot>(slot));
  return a;
}

class TToolRowInserter {
 public:
  TToolRowInserter(QObject* owner, QWidget* top, TFlowLayout* row, int tail)
      : owner_(owner), top_(top), row_(row), at_(row->count() - tail) {}
  template <class Slot>
  QToolButton* operator()(const char* name, const AnsiString& hint, const char* text, Slot&& slot) {
    QToolButton* b = FlatButton(top_, name, text, hint);
    row_->insertWidget(at_++, b);
    QObject::connect(b, &QToolButton::clicked, owner_, std::forward<Slot>(slot));
    return b;
  }

 private:
  QObject* owner_;
  QWidget* top_;
  TFlowLayout* row_;
  int at_;
};

}  // namespace hlxk
