// The insertion commands on the window: the menu "素材(&U)" with
// "读取素材(&R)", the buttons "读取素材", "常用形状/甲骨文", "表格与流程图"
// and "生成人物素材" on the drawing tool bar, and the flow-chart menu
// Flow_Box_Menu that "表格与流程图" opens.
#pragma once

class QMainWindow;

namespace hlxk {

class TForm1;

void InstallInsertionCommands(QMainWindow& window, TForm1& form);

}  // namespace hlxk
