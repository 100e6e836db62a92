// The menu bar's menu of a title, made at the end of the bar when the bar
// has none yet, so that several parts of the window can add to one menu;
// and the items of a menu shown or hidden together (an item greyed while it
// cannot act: platform/ui/menu_item_enable.h).
#pragma once

#include "platform/gbk.h"
#include "platform/ui/menu_item_enable.h"

class QAction;
class QMainWindow;
class QMenu;

namespace hlxk {

QMenu* MenuBarMenu(QMainWindow& window, const AnsiString& title);

}  // namespace hlxk
