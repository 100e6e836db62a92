// The window item picker Tdlg_win_select ("窗口内元素选择") of the tutorial
// editor: the left list "窗口列表" names the created dialogs a tutorial may
// point at; the radio group chooses what the right list shows of the window
// double-clicked there ("标签", "按钮", "图标", "位置", "行数"); OK ("确定",
// Enter, a double click in the right list) closes with the choice.
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QListWidget;
class QButtonGroup;

namespace hlxk {

class Tdlg_win_select : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_win_select(QWidget* parent = nullptr);

  // The dialogs' captions listed again.
  void FillWindows();
  // The right list for the window chosen in the left list and the kind.
  void FillItems();
  // "<window>-<kind>-<item>" when a window and an item are chosen;
  // "提示窗-行数-<n>" for 行数 (1 when no number is chosen); else empty.
  AnsiString GetTargetPath() const;
  // The kind chosen (0 标签 … 4 行数).
  int Kind() const;
  void SetKind(int kind);

  QListWidget* ListWindows = nullptr;
  QListWidget* ListItems = nullptr;
  QButtonGroup* RadioGroup1 = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

// The picker shown modally over the parent; the window target path after
// OK (the tutorial editor puts "窗口-" before it), else empty.
AnsiString AskWindowTargetPath(QWidget* parent);

}  // namespace hlxk
