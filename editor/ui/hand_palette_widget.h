// The hand palette in the lower half of the head panel PnHead: the area
// PnHandBk with the buttons of the hand shapes PnHand (one added every 20 ms
// after the panel first opens), the hand buttons above it (选中右手, 选中左手,
// the preview switch, 上一个手形, 下一个手形) and the motion-file buttons
// above those (新建手部/脚部动作文件, 编辑/加载手脚动作文件), the tool strip PnHand_Fun shown
// above the pointer after a shape was chosen, and the enlarged preview
// PnHandZoom.  Also the toolbar button 头像 with its menu Person_Menu, and
// 更换人物 in File, New.
#pragma once

class QWidget;

namespace hlxk {

class MainWindow;
class TForm1;

// Made inside the head panel on its first opening, and shown (the shape
// buttons are added one per 20 ms the first time).
void ShowHandPalette(QWidget* headPanel, TForm1& form);
// Every showing of the head panel opens its palette (its names filled,
// the shape buttons added the first time).
void WatchHeadPanel(QWidget* headPanel, TForm1& form);
// SpeedButton40 "头像" on the tool bar and Person_Menu; the head panel made
// before, when there is one, watched.
void InstallPersonMenu(MainWindow& window, TForm1& form);

}  // namespace hlxk
