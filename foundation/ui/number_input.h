// The number-input dialog (caption "请输入张数" until a caller sets its
// prompt): an edit with an up-down control beside it and the buttons
// "确定" (1) and "取消" (2).  Enter in the edit answers 1, Esc 2.
//
// The up-down control keeps no value of its own that matters: down sets
// the edit to its number − 1 when that is 2 or more (never below 1), up to
// its number + 1; a text that is no number counts as 0.
#pragma once

#include <QDialog>
#include <QWidget>

#include "platform/gbk.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace hlxk {

// A small up-down control: two arrow buttons with a position in a range.
class TUpDown : public QWidget {
  Q_OBJECT

 public:
  explicit TUpDown(QWidget* parent = nullptr);

  int Position() const { return position_; }
  void SetPosition(int position);
  void SetRange(int min, int max);
  int Min() const { return min_; }
  int Max() const { return max_; }

  QToolButton* UpButton = nullptr;
  QToolButton* DownButton = nullptr;

 Q_SIGNALS:
  // up: the upper arrow was pressed.
  void Clicked(bool up);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int position_ = 0;
  int min_ = 0;
  int max_ = 100;
};

class Tdlg_input_num : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_input_num(QWidget* parent = nullptr);

  // Sets the up-down control's position to 0; the edit keeps its text.
  void ResetSpinner();

  // What the arrows do to the edit's text.
  static AnsiString StepDownText(const AnsiString& text);
  static AnsiString StepUpText(const AnsiString& text);

  QLineEdit* Edit1 = nullptr;
  TUpDown* UpDown1 = nullptr;
  QPushButton* Button1 = nullptr;  // "确定", result 1
  QPushButton* Button2 = nullptr;  // "取消", result 2

 public Q_SLOTS:
  void reject() override;

 private:
  void UpDown1Click(bool up);
};

// The application's number-input window (class name "tdlg_input_num").
Tdlg_input_num* NumberInputInstance();

// The main window's number question: finds or creates the dialog (class
// name "tdlg_input_num"), resets its spinner, sets its caption to the prompt
// ("请输入页数") and, when start is not 0, the edit to start; shows it
// modally and returns the modal result (1 or 2).
int AskNumber(const AnsiString& prompt, int start);
// The dialog's trimmed edit text as an integer, 0 when it is no number (or
// the dialog was never shown).
int GetInputNumber();

}  // namespace hlxk
