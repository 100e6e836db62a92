/*
 * Builds the button row as a child of the dialog and wires it to the dialog's slots; the role
 * given to each button, not its caption, decides which signal a click raises.
 */
#include "platform/ui/dialog_buttons.h"

#include <QDialog>
#include <QDialogButtonBox>

#include "platform/gbk.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

QDialogButtonBox* OkCancelButtons(QDialog& dialog) {
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(Q("确定"_gbk), QDialogButtonBox::AcceptRole);
  buttons->addButton(Q("取消"_gbk), QDialogButtonBox::RejectRole);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace hlxk
