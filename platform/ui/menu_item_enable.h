// An item of a menu greyed while it cannot act.
#pragma once

#include <QAction>
#include <QMenu>
#include <utility>

#include "platform/ui/menu_items_maker.h"

namespace hlxk {

// The item enabled again when the menu closes.
void EnableWhenClosed(QMenu* menu, QAction* item);

// While the menu is open the item is enabled only when `can()` holds, so an
// item that cannot act shows greyed; when the menu closes the item is
// enabled again, so its shortcut still reaches the command, which checks
// for itself.
template <class Condition>
void EnableWhileOpen(QMenu* menu, QAction* item, Condition can) {
  if (menu == nullptr || item == nullptr) return;
  // An item made as its menu is about to show misses that signal.
  if (platform::MenuMadeForShowing(menu)) item->setEnabled(can());
  QObject::connect(menu, &QMenu::aboutToShow, item, [item, can = std::move(can)] { item->setEnabled(can()); });
  EnableWhenClosed(menu, item);
}

}  // namespace hlxk
