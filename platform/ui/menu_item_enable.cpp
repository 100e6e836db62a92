#include "platform/ui/menu_item_enable.h"

#include <QAction>
#include <QMenu>

namespace hlxk {

void EnableWhileOpen(QMenu* menu, QAction* item, std::function<bool()> can) {
  if (menu == nullptr || item == nullptr) return;
  QObject::connect(menu, &QMenu::aboutToShow, item, [item, can = std::move(can)] { item->setEnabled(can()); });
  QObject::connect(menu, &QMenu::aboutToHide, item, [item] { item->setEnabled(true); });
}

}  // namespace hlxk
