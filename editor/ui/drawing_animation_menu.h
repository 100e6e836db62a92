// The window's drawing-animation menus Draw_tx_Menu and Draw_tx_Size_Menu
// (editor/drawing_animation_menus.h), popped up by the "动态绘画" buttons
// of the element panels with the mode as their tag.
#pragma once

namespace hlxk {

class MainWindow;
class TForm1;

void InstallDrawingAnimationMenus(MainWindow& window, TForm1& form);

}  // namespace hlxk
