// The group paste dialog Tdlg_set_group ("粘贴一组"): how many copies across
// (横排数量) and down (竖排数量), the gap after each (间距) and whether odd
// columns or rows stand staggered (错位排列).  Each count and gap has an
// up-down pair: up adds 1 (a box that is no number counts as 0), down takes
// 1 away only while the number is at least 2, so the arrows never go below
// 1; typed numbers stay as typed.  Enter walks 横排数量 → 间距 → 竖排数量 →
// 间距 → 确定; Esc cancels.  Made on first use and kept: the boxes keep the
// last values.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace hlxk {

struct TGroupPasteRequest;

class Tdlg_set_group : public QDialog {
  Q_OBJECT
 public:
  explicit Tdlg_set_group(QWidget* parent = nullptr);
  // The spacing boxes as whole numbers (0 when not a number).
  int GetColumnSpacing() const;
  int GetRowSpacing() const;
  // The box's up or down arrow.
  static void StepBox(QLineEdit* box, bool up);
  // The boxes into the request's fields.
  void Answer(TGroupPasteRequest& request) const;

  QLineEdit *edCol = nullptr, *EdColW = nullptr, *EdRow = nullptr, *EdRowH = nullptr;
  QCheckBox *CBX = nullptr, *CBY = nullptr;
  QPushButton *OkButton = nullptr, *CancelButton = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The dialog (made on first use) shown modally; false when cancelled.
bool AskGroupPasteDialog(QWidget* parent, TGroupPasteRequest& request);

}  // namespace hlxk
