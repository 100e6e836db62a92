// The menu bar's menu of a title, made at the end of the bar when the bar
// has none yet, so that several parts of the window can add to one menu;
// and the items of a menu shown or hidden together.
#pragma once

#include <functional>

#include "platform/gbk.h"

class QAction;
class QMainWindow;
class QMenu;

namespace hlxk {

QMenu* MenuBarMenu(QMainWindow& window, const AnsiString& title);

// Every top-level item of the (popup) menu shown or hidden.
void SetMenuItemsVisible(QMenu* menu, bool visible);

// While the menu is open the item is enabled only when `can` holds, so an
// item that cannot act shows greyed; when the menu closes the item is
// enabled again, so its shortcut still reaches the command, which checks
// for itself.
void EnableWhileOpen(QMenu* menu, QAction* item, std::function<bool()> can);

}  // namespace hlxk
