/*
 * Creates an auto-raised tool button, appends it to the given row and returns it; the button's Qt
 * parent owns it, not the caller.
 */
#include "textlang/ui/row_button.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "platform/qt_text.h"

namespace hlxk {

QToolButton* RowButton(QWidget* parent, QHBoxLayout* row, const char* name, const AnsiString& text,
                       const AnsiString& hint) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(Q(text));
  b->setToolTip(Q(hint));
  b->setAutoRaise(true);
  row->addWidget(b);
  return b;
}

}  // namespace hlxk
