// The direction chooser Tdlg_body_ori ("方向选择"): a borderless row of seven
// buttons shown at the mouse pointer, answering the chosen facing as its
// modal result: 正面 1000, 侧30度 … 侧150度 -30 … -150, 背面 180; -1 when
// it was left without a choice.  It shows as a popup: a press anywhere
// outside it (in this program or another), the program losing the focus,
// and Esc close it without a choice; a press inside drags it.
#pragma once

#include <QDialog>

namespace hlxk {

class Tdlg_body_ori : public QDialog {
  Q_OBJECT
 public:
  // The result of a chooser left without a choice.
  static constexpr int kNoChoice = -1;
  explicit Tdlg_body_ori(QWidget* parent = nullptr);

  // Shown at the point (its top left), modal; the chosen facing or kNoChoice.
  int ChooseAt(const QPoint& at);

 public Q_SLOTS:
  void reject() override;
};

// The application's chooser, made on first use.
Tdlg_body_ori& BodyDirectionDialog();

}  // namespace hlxk
