#include "editor/ui/system_menus.h"

#include <QMainWindow>
#include <QMenu>

#include "editor/main_window_model.h"
#include "editor/ui/menu_bar_menu.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

void InstallSystemMenus(QMainWindow& window, TForm1& form) {
  QMenu* tools = MenuBarMenu(window, "工具(&T)"_gbk);
  tools->addAction(Q("清空垃圾(&F)"_gbk), &window, [&form] { form.F7Click(); });
  tools->addAction(Q("打开控制面板"_gbk), &window, [&form] { form.P3Click(); });
  QMenu* view = MenuBarMenu(window, "查看(&V)"_gbk);
  view->addAction(Q("屏幕分辨率调整到最合适(&R)"_gbk), &window, [&form] { form.N195Click(); });
}

}  // namespace hlxk
