// The main window's material commands on the window: the items of the
// menu "素材(&U)", the tool buttons SB_SC_Get and SB_Save_SC, the page
// menu's optimisation items and the layer popup's S11 and Y4.
#pragma once

class QMainWindow;

namespace hlxk {

class TForm1;

// After the insertion commands (the menu 素材(&U) with 读取素材) and the list
// popups are installed.
void InstallMaterialMenus(QMainWindow& window, TForm1& form);

}  // namespace hlxk
