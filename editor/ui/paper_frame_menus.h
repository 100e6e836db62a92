// The window's side of the paper frames and the shadow copy: the panel
// menu Shadow_Menu, "自选图层-裁剪(&T)" in the Layers menu with its layer
// and page choice, and "页面边缘元素裁剪" in the Pages menu.
#pragma once

namespace hlxk {

class MainWindow;
class TForm1;

void InstallPaperFrameMenus(MainWindow& window, TForm1& form);

}  // namespace hlxk
