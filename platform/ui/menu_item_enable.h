// An item of a menu greyed while it cannot act.
#pragma once

#include <functional>

class QAction;
class QMenu;

namespace hlxk {

// While the menu is open the item is enabled only when `can` holds, so an
// item that cannot act shows greyed; when the menu closes the item is
// enabled again, so its shortcut still reaches the command, which checks
// for itself.
void EnableWhileOpen(QMenu* menu, QAction* item, std::function<bool()> can);

}  // namespace hlxk
