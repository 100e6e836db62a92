// The window's side of the paper frames, the repair lens and the shadow
// copy: the panel menus Shadow_Menu and RepairMenu1, "自选图层-裁剪(&T)" in the Layers menu with its layer
// and page choice, and "页面边缘元素裁剪" in the Pages menu.
#pragma once

#include <span>

namespace hlxk {

class MainWindow;
class TForm1;

void InstallPaperFrameMenus(MainWindow& window, TForm1& form);

// The shadow menu's items: the object name, the caption (UTF-8) and the
// tilt, 90 minus the caption's angle (0 for 正投).
struct TShadowItem {
  const char* name;
  const char* caption;
  int tag;
};
std::span<const TShadowItem> ShadowItems();

}  // namespace hlxk
