// The page effect dialog for "素材变小到消失" (Tdlg_page_TX "页面特效": the
// effect's pages and strength) and the layer layout window
// Tdlg_layer_layout_b ("图层布局": ten layouts, the counts across and
// down), with their menu items "页面特效(&J)" and "图层素材规则布局(&S)".
#pragma once

#include <QDialog>

#include "platform/gbk.h"

class QMainWindow;
class QSlider;
class QWidget;

namespace hlxk {

class TForm1;

void InstallLayerEffectMenus(QMainWindow& window, TForm1& form);

// The effect's pages (from 2) and strength (the slider 0 … 200, from 100);
// false when cancelled.
bool AskShrinkEffectDialog(QWidget* parent, int& pages, int& strength);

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
