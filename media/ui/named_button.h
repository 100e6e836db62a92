// A push button with its caption (GBK) and object name, added to a row:
// the media windows' buttons, found by name in tests.  Without `takesEnter`
// the button is never pressed by Enter in the dialog's text boxes (they
// have Enter actions of their own).
#pragma once

#include <QBoxLayout>
#include <QPushButton>

#include "platform/qt_text.h"

namespace hlxk {

inline QPushButton* AddNamedButton(QWidget* parent, QBoxLayout* row, const AnsiString& caption,
                                   const char* name, bool takesEnter = true) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  if (!takesEnter) b->setAutoDefault(false);
  row->addWidget(b);
  return b;
}

}  // namespace hlxk
