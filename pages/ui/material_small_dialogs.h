// Two small dialogs of the main window's material commands: the material
// name list Tdlg_sc_list ("素材列表"), whose 改名 renames every group of the
// chosen name in the document, and the question box Tdlg_sc_save
// ("特别提示") asked before a material is saved into an existing file.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace hlxk {

class TMaterialNaming;

class Tdlg_sc_list : public QDialog {
  Q_OBJECT
 public:
  Tdlg_sc_list(TMaterialNaming& naming, QWidget* parent = nullptr);
  // The document's names again, the first selected.
  void FillNames();
  // 改名: the selected name into the box of the hidden panel, shown.
  void RenameClicked();
  // 确定 of the panel: a new name (trimmed, not empty, not the old one
  // ignoring ASCII case) renames every group of the old name; the list is
  // filled again when that succeeded.  False when nothing was renamed.
  bool ConfirmRename();

  QListWidget* ListBox1 = nullptr;
  QWidget* PnRename = nullptr;
  QLineEdit* EdName = nullptr;

 private:
  TMaterialNaming& naming_;
  AnsiString oldName_;
};

// Tdlg_sc_save: 6 添加, 7 覆盖, 2 取消 (Esc and closing too).
int AskAddOrOverwriteMaterialDialog(QWidget* parent);

}  // namespace hlxk
