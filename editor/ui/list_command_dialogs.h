// The page and layer list commands in the window: the button rows under
// the page list (Panel5) and the layer list (Panel8), the Pages menu's
// commands over all pages, the material menu's same-name replacement, and
// the small dialogs they ask: the page order (Tdlg_page_layout), the
// uniform shift (Tdlg_xy) and the uniform zoom (Tdlg_zoom).  Each dialog is
// made on first use and kept, so its boxes keep what was typed last.
#pragma once

#include <QDialog>
#include <vector>

#include "platform/gbk.h"

class QCheckBox;
class QLineEdit;
class QMainWindow;
class QPlainTextEdit;
class QWidget;

namespace hlxk {

class TForm1;

// "页面重排": one page number a line, in the order the pages should take.
class Tdlg_page_layout : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_page_layout(QWidget* parent = nullptr);
  // The list filled with 1 … page count.
  void SetUp(int pageCount);
  std::vector<AnsiString> Lines() const;

  QPlainTextEdit* Memo1 = nullptr;
};

// "页-统一移位": the shift of every page in x and y.
class Tdlg_xy : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_xy(QWidget* parent = nullptr);
  void SetOffsets(int x, int y);

  QLineEdit *Ed_X = nullptr, *Ed_Y = nullptr;
};

// "统一缩放": the factor of every page, or of the figures' width with
// CB_Fat ("人物胖瘦").
class Tdlg_zoom : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_zoom(QWidget* parent = nullptr);

  QLineEdit* Ed = nullptr;
  QCheckBox* CB_Fat = nullptr;
};

// The button row under a list (pages: Panel5, else the layer list's Panel8).
QWidget* MakeListButtons(TForm1& form, bool pages, QWidget* parent);
// The Pages menu's whole-document commands and the material menu's
// same-name replacement.
void InstallListCommandMenus(QMainWindow& window, TForm1& form);

}  // namespace hlxk
