// The debugger window Tdlg_debug: steps a C-like or Python-like program
// statement by statement.  The statement list on the left (its selection is
// the next statement), the state at this step in the memo on the right, and
// three buttons below: "取消调试" (1, stop debugging and run on), "下一步"
// (2, run the next statement) and "打断" (3, stop the function).  Closing
// the window by its frame answers 2, like "下一步".
#pragma once

#include <QDialog>

#include "platform/gbk.h"
#include "platform/string_list.h"
#include "textlang/c_interpreter.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QWidget;

namespace hlxk {

class Tdlg_debug : public QDialog {
  Q_OBJECT

 public:
  explicit Tdlg_debug(QWidget* parent = nullptr);

  // The statements without their line numbers, so that list index and
  // statement index agree.
  void LoadStatements(const TStringList& lines);
  // Prepares the window for one step: the next statement selected and its
  // index shown, the memo text in place.
  void ShowState(int nextIndex, const AnsiString& memoText);

  void reject() override;  // the frame's close button: "下一步"

  QListWidget* ListBox1 = nullptr;
  QSplitter* Splitter1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QWidget* Panel1 = nullptr;
  QLabel* Label1 = nullptr;
  QPushButton* Button1 = nullptr;
  QPushButton* Button2 = nullptr;
  QPushButton* Button3 = nullptr;
};

// Steps debugged programs in the window (created on first use by its class
// name "tdlg_debug" and kept); shown modally at every step.
class DebugWindowStepper : public CDebugStepper {
 public:
  void LoadStatements(const TStringList& lines) override;
  int ShowState(int nextIndex, int level, const AnsiString& memoText) override;
};

// Installs the window as the interpreters' debugger (at start-up).
void InstallDebugWindow();

}  // namespace hlxk
