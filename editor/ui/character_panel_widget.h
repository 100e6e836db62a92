// The character panel PnMan over the paper area: the standing person with
// a flat button over every body part, the column of tool buttons and the
// 所有页 check box, the head panel over it and the 退出编辑 button of joint
// editing; its popup menus replace_unit_Menu, Skeleton_Menu1 and
// Skeleton_Menu2, and the layer menu's "素材显示顺序重排(&W)".
#pragma once

class QScrollArea;
class QWidget;

namespace hlxk {

class MainWindow;
class TForm1;

// The panel's menus and the 退出编辑 button.
void InstallCharacterPanel(MainWindow& window, TForm1& form, QScrollArea* scrollBox);
// The panel itself (PnMan, its tools and the head panel over it), hidden:
// made at its first need, its first showing or the turn after the
// window's first paint (so that what looks for its buttons finds them),
// not while the window is built.  The panel, made or found; null without
// the paper's scroll box.
QWidget* MakeCharacterPanel(MainWindow& window, TForm1& form);
// Shown and placed (bottom right of the paper area) as the model says.
void SyncCharacterPanel(MainWindow& window, TForm1& form);

}  // namespace hlxk
