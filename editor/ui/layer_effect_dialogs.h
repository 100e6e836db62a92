// The layer layout window Tdlg_layer_layout_b ("图层布局": ten layouts, the
// counts across and down) with its menu item "图层素材规则布局(&S)", and the
// Pages menu's "页面运动(&L)" and "页面特效(&J)" (their dialogs:
// editor/ui/page_motion_dialogs.h).
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QMainWindow;
class QSlider;
class QWidget;

namespace hlxk {

class TForm1;

void InstallLayerEffectMenus(QMainWindow& window, TForm1& form);

// A tool window that stays on top; nothing is laid out before a layout
// button is pressed, then every change of a count lays the layer out again
// from the text it was given.
class Tdlg_layer_layout_b : public QDialog {
  Q_OBJECT
 public:
  Tdlg_layer_layout_b(TForm1& form, QWidget* parent);
  void SetLayerText(const AnsiString& text);
  // The chosen layout (-1 none yet).
  int Layout() const { return layout_; }
  void ChooseLayout(int layout);
  QSlider* BarH = nullptr;  // "横向间距": copies across
  QSlider* BarV = nullptr;  // "纵向间距": copies down

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Run();
  TForm1& form_;
  AnsiString text_;
  int layout_ = -1;
};

}  // namespace hlxk
