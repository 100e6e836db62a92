// The menus of the layers painted over the selection: the border menu
// add_border_Menu (opened by the light panel's 描边 button), the light and
// dark layers of the Element menu (F9, F10), the Page menu's page copy
// "复制一页(&A)" and the Tools menu's picture
// texture cutting window.
#pragma once

class QMainWindow;

namespace hlxk {

class TForm1;

void InstallPaintLayerMenus(QMainWindow& window, TForm1& form);

}  // namespace hlxk
