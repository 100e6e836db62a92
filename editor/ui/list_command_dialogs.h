// The page and layer list commands in the window: the button rows under
// the page list (Panel5) and the layer list (Panel8), the Pages menu's
// commands over all pages, the material menu's same-name replacement, and
// the small dialogs they ask: the page order (Tdlg_page_layout), the
// uniform shift (Tdlg_xy) and the uniform zoom (Tdlg_zoom), the last two
// also asked by the material commands.  Each dialog is made on first use
// and kept until the program ends, so its boxes keep what was typed last.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/gbk.h"

class QCheckBox;
class QKeyEvent;
class QLineEdit;
class QMainWindow;
class QListWidget;
class QRadioButton;
class QWidget;

namespace hlxk {

class TForm1;
struct TUniformChangeRequest;

// "页面重排": the list of page numbers "1" … "n"; "上移" and "下移" move the
// selected row (the selection goes with it), "所有顺序颠倒" reverses all rows.
class Tdlg_page_layout : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_page_layout(QWidget* parent = nullptr);
  // The list filled with 1 … page count.
  void SetUp(int pageCount);
  // The rows in order, one page number each.
  std::vector<AnsiString> Lines() const;
  void MoveSelected(int by);
  void ReverseAll();

  QListWidget* ListBox1 = nullptr;
};

// The uniform shift ("统一移位": Ed_X 左边距, Ed_Y 上边距) and the uniform
// zoom ("统一缩放": Ed 缩放比例 with its preset buttons, CB_Fat "人物胖瘦")
// of the Pages menu and of the material commands on every group of one
// name; both with the radio group RG 人脸/全身, shown only when the caller
// offers it.  Ask sets the caption and RG's visibility, puts the request's
// non-empty texts into the boxes (an empty one keeps what the box showed
// last), and after 确定 fills the request with the boxes, RG's 人脸 and
// CB_Fat; false when not confirmed.  Enter in Ed_X moves to Ed_Y; Enter in
// Ed_Y or Ed confirms.
class TUniformDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

 protected:
  // Enter belongs to the boxes: no button takes it.
  void keyPressEvent(QKeyEvent* event) override;
};

class Tdlg_xy : public TUniformDialog {
  Q_OBJECT

 public:
  explicit Tdlg_xy(QWidget* parent = nullptr);
  bool Ask(TUniformChangeRequest& request);

  QLineEdit *Ed_X = nullptr, *Ed_Y = nullptr;
  QWidget* RG = nullptr;
  QRadioButton *RB_Face = nullptr, *RB_Body = nullptr;
};

class Tdlg_zoom : public TUniformDialog {
  Q_OBJECT

 public:
  explicit Tdlg_zoom(QWidget* parent = nullptr);
  bool Ask(TUniformChangeRequest& request);

  QLineEdit* Ed = nullptr;
  QCheckBox* CB_Fat = nullptr;
  QWidget* RG = nullptr;
  QRadioButton *RB_Face = nullptr, *RB_Body = nullptr;
};

// The button row under a list (pages: Panel5, else the layer list's Panel8).
QWidget* MakeListButtons(TForm1& form, bool pages, QWidget* parent);
// The Pages menu's whole-document commands and the material menu's
// same-name replacement.
void InstallListCommandMenus(QMainWindow& window, TForm1& form);

}  // namespace hlxk
