// The "确定" / "取消" row of the program's small dialogs: accepting and
// rejecting the dialog it belongs to.
#pragma once

class QDialog;
class QDialogButtonBox;

namespace hlxk {

QDialogButtonBox* OkCancelButtons(QDialog& dialog);

}  // namespace hlxk
