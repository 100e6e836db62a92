#include "editor/ui/system_menus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "editor/main_window_model.h"
#include "platform/qt_text.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

// The bar's menu of that title, made at the end of the bar when missing.
QMenu* MenuTitled(QMainWindow& window, const AnsiString& title) {
  const QString text = Q(title);
  for (QAction* a : window.menuBar()->actions())
    if (a->menu() != nullptr && a->text() == text) return a->menu();
  return window.menuBar()->addMenu(text);
}

}  // namespace

void InstallSystemMenus(QMainWindow& window, TForm1& form) {
  QMenu* tools = MenuTitled(window, "工具(&T)"_gbk);
  tools->addAction(Q("清空垃圾(&F)"_gbk), &window, [&form] { form.F7Click(); });
  tools->addAction(Q("打开控制面板"_gbk), &window, [&form] { form.P3Click(); });
  QMenu* view = MenuTitled(window, "查看(&V)"_gbk);
  view->addAction(Q("屏幕分辨率调整到最合适(&R)"_gbk), &window, [&form] { form.N195Click(); });
}

}  // namespace hlxk
