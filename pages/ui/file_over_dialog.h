// The question box Tdlg_file_over ("提示") asked before a material file is
// pasted over one of the same name: 覆盖 (1), 不覆盖 (7), 以下全覆盖 (8,
// this one and all that follow), 取消 (2; Esc and closing too).
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QLabel;

namespace hlxk {

class Tdlg_file_over : public QDialog {
  Q_OBJECT
 public:
  static constexpr int kOverwrite = 1;
  static constexpr int kSkip = 7;
  static constexpr int kOverwriteAll = 8;
  static constexpr int kCancel = 2;

  explicit Tdlg_file_over(QWidget* parent = nullptr);
  // Shows the text in Label1 and asks; the answer as above.
  int Ask(const AnsiString& text);

  QLabel* Label1 = nullptr;
};

// The question, made on first use and kept until the program ends.
Tdlg_file_over& FileOverQuestion();

}  // namespace hlxk
