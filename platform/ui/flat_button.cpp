/*
 * Makes auto-raise tool buttons, the row variant building on the plain one.
 */
#include "platform/ui/flat_button.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "platform/qt_text.h"

namespace hlxk {

QToolButton* FlatButton(QWidget* parent, const char* name, const AnsiString& text, const AnsiString& hint) {
  auto* b = new QToolButton(parent);
  if (name != nullptr) b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(text));
  b->setToolTip(Q(hint));
  b->setAutoRaise(true);
  return b;
}

QToolButton* RowButton(QWidget* parent, QHBoxLayout* row, const char* name, const AnsiString& text,
                       const AnsiString& hint) {
  QToolButton* b = FlatButton(parent, name, text, hint);
  // Once the row is set on a widget, addWidget makes that widget the button's parent, whatever
  // parent was passed in.
  row->addWidget(b);
  return b;
}

}  // namespace hlxk
