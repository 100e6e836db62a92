// The main window's material commands on the window: the items of the
// menu "素材(&U)", the tool buttons SB_SC_Get and SB_Save_SC, the page
// menu's optimisation items and the layer popup's S11 and Y4; and the
// uniform shift and zoom dialogs of the commands on every group of one
// name.
#pragma once

class QMainWindow;
class QWidget;

namespace hlxk {

class TForm1;
struct TUniformChangeRequest;

// After the insertion commands (the menu 素材(&U) with 读取素材) and the list
// popups are installed.
void InstallMaterialMenus(QMainWindow& window, TForm1& form);

// Tdlg_xy (the name followed by "-统一移位") and Tdlg_zoom ("统一缩放" and the
// name): false when not confirmed.
bool AskUniformShiftDialog(QWidget* parent, TUniformChangeRequest& request);
bool AskUniformZoomDialog(QWidget* parent, TUniformChangeRequest& request);

}  // namespace hlxk
