// The popup of the tracing underlay (PopupMenu_act_jpg): the submenus
// "放大", "位置调整" and "图像模糊化" and the item "图像减半(&S)", one item of
// each ticked for the setting in force (editor/tracing_settings.h).  An
// item sets its value, writes the four settings into the tracing folder and
// ticks the items again; while no tracing folder is known the items change
// nothing.  A right press on the layer list pops it up while a folder is
// known.
#pragma once

#include <functional>

#include "platform/gbk.h"

class QMenu;
class QWidget;

namespace hlxk {

// folder: the tracing folder now (empty: none).
QMenu* MakeTracingMenu(QWidget* parent, std::function<AnsiString()> folder);
// Every item unticked, then the items of the values in force ticked.
void RefreshTracingMenuTicks(QMenu* menu);
// A right press on `owner` pops the menu up at the pointer + (2, 2) while
// the folder is known (and is passed on otherwise).
void InstallTracingMenu(QWidget* owner, QMenu* menu, std::function<AnsiString()> folder);

}  // namespace hlxk
