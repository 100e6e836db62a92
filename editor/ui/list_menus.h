// The context menus of the page list (PagePopup) and of the layer list
// (LayerPopup), popped up by the right button.  The layer list's menu gives
// way to the tracing popup while a tracing folder is known; its items act
// only with a current page that has a current layer.
#pragma once

class QMenu;
class QWidget;

namespace hlxk {

class TForm1;

void InstallListMenus(TForm1& form, QWidget* pageList, QWidget* layerList);

}  // namespace hlxk
