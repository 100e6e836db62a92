// A push button with its caption (GBK) and object name, added to a row:
// the media windows' buttons, found by name in tests.
#pragma once

#include <QBoxLayout>
#include <QPushButton>

#include "platform/qt_text.h"

namespace hlxk {

inline QPushButton* AddNamedButton(QWidget* parent, QBoxLayout* row, const AnsiString& caption,
                                   const char* name) {
  auto* b = new QPushButton(Q(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  row->addWidget(b);
  return b;
}

}  // namespace hlxk
