// The main window's side-window buttons and panels: BN_Paste
// "粘贴(右键粘贴到小窗)", SB_His "历史文件", SpeedButton84 "画面大小设置等",
// SB_Edit_unit "部位编辑" and the hidden SpeedButton79 "右侧" on the element
// tool bar; the panels PnScr (SpeedButton78), PnSuitView (SB_SuitView) and
// PnJpg (SBJPG) over the paper area, shown where the model places them
// (TForm1::PnScr …); and the gradient-type strip Pn_Light_set, which floats
// at the paper area's bottom left instead of lying in the hint bar.
#pragma once

class QScrollArea;
class QWidget;

namespace hlxk {

class ElementPanelHost;
class MainWindow;
class TForm1;

void InstallSideWindows(MainWindow& window, TForm1& form, QScrollArea* scrollBox);
// The panels shown, hidden and placed as the model says.
void SyncSidePanels(MainWindow& window, TForm1& form);
// After the hint bar's panels were refreshed: Pn_Light_set, when it has
// just been shown, takes its place at the bottom left.
void PlaceLightSetPanel(ElementPanelHost& host, TForm1& form);

}  // namespace hlxk
