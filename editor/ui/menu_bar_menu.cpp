#include "editor/ui/menu_bar_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt_text.h"

namespace hlxk {

QMenu* MenuBarMenu(QMainWindow& window, const AnsiString& title) {
  const QString text = Q(title);
  for (QAction* a : window.menuBar()->actions())
    if (a->menu() != nullptr && a->text() == text) return a->menu();
  return window.menuBar()->addMenu(text);
}

void SetMenuItemsVisible(QMenu* menu, bool visible) {
  if (menu == nullptr) return;
  for (QAction* a : menu->actions()) a->setVisible(visible);
}

void EnableWhileOpen(QMenu* menu, QAction* item, std::function<bool()> can) {
  if (menu == nullptr || item == nullptr) return;
  QObject::connect(menu, &QMenu::aboutToShow, item, [item, can = std::move(can)] { item->setEnabled(can()); });
  QObject::connect(menu, &QMenu::aboutToHide, item, [item] { item->setEnabled(true); });
}

}  // namespace hlxk
