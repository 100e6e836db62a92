// The character panel PnMan over the paper area: the standing person with
// a flat button over every body part, the column of tool buttons and the
// 所有页 check box, the head panel over it and the 退出编辑 button of joint
// editing; its popup menus replace_unit_Menu, Skeleton_Menu1 and
// Skeleton_Menu2, and the layer menu's "素材显示顺序重排(&W)".
#pragma once

class QScrollArea;

namespace hlxk {

class MainWindow;
class TForm1;

void InstallCharacterPanel(MainWindow& window, TForm1& form, QScrollArea* scrollBox);
// Shown and placed (bottom right of the paper area) as the model says.
void SyncCharacterPanel(MainWindow& window, TForm1& form);

}  // namespace hlxk
