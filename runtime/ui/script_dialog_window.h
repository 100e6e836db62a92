// The script dialog Tdlg_pro (xk_dialog, the block statement 对话框, the
// Python-like input): a caption strip with a close button, then one of three
// panels (an edit box, a choice of items, a message) and the buttons
// "确定" and "取消".  Made on first use and kept; InstallScriptDialogWindow
// makes it the runtime's script dialog.
#pragma once

#include <QDialog>

#include "runtime/script_dialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace hlxk {

class Tdlg_pro : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_pro(QWidget* parent = nullptr);

  // The panel and texts of one call; the form's height follows the panel.
  void Prepare(const TScriptDialogSetup& setup);
  // What the user left when the dialog closed.
  TScriptDialogResult Result() const;

  QWidget* PnT = nullptr;             // caption "对  话  框"
  QToolButton* SpeedButton43 = nullptr;  // 关闭
  QWidget* Pn2 = nullptr;             // the labelled edit box
  QLabel* Edit1Label = nullptr;
  QLineEdit* Edit1 = nullptr;
  QWidget* Pn1 = nullptr;             // the radio group RG
  QWidget* RG = nullptr;
  QWidget* Pn3 = nullptr;             // the message
  QLabel* Pn3Caption = nullptr;
  QWidget* Panel2 = nullptr;
  QPushButton* SpeedButton1 = nullptr;  // 确定
  QPushButton* SpeedButton2 = nullptr;  // 取消
  std::vector<QRadioButton*> Items;

 private:
  QVBoxLayout* rgLayout_ = nullptr;
};

// The runtime's script dialog becomes Tdlg_pro.
void InstallScriptDialogWindow();

}  // namespace hlxk
