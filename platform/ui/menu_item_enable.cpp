/*
 * With the item as the connection's context, Qt drops the connection when the item is destroyed.
 */
#include "platform/ui/menu_item_enable.h"

namespace hlxk {

void EnableWhenClosed(QMenu* menu, QAction* item) {
  QObject::connect(menu, &QMenu::aboutToHide, item, [item] { item->setEnabled(true); });
}

}  // namespace hlxk
