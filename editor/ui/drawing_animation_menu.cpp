#include "editor/ui/drawing_animation_menu.h"

#include <QCursor>
#include <QMenu>

#include "editor/drawing_animation_menus.h"
#include "editor/main_window_model.h"
#include "editor/ui/main_window.h"
#include "platform/qt_text.h"
#include "platform/ui/menu_item_enable.h"
#include "platform/ui/menu_items_maker.h"

namespace hlxk {

using namespace hlxk::literals;

namespace {

bool GroupMode(const QMenu* menu) { return menu->property("tag").toInt() == 1; }

// The item keeps its caption (the commands' key) beside the text it shows.
QAction* AddItem(QMenu* menu, const TDrawTxItem& item) {
  const AnsiString caption = platform::Utf8ToGbk(item.caption);
  QAction* action = menu->addAction(MenuItemText(caption));
  action->setObjectName(QString::fromLatin1(item.name));
  action->setCheckable(true);
  action->setData(Q(caption));
  return action;
}

AnsiString CaptionOf(const QAction* action) { return platform::QStringToGbk(action->data().toString()); }

}  // namespace

void InstallDrawingAnimationMenus(MainWindow& window, TForm1& form) {
  auto* sizes = new QMenu(&window);
  sizes->setObjectName(QStringLiteral("Draw_tx_Size_Menu"));
  // The items are made as each menu first shows, before it ticks them.
  platform::MakeItemsWhenNeeded(sizes, [&window, &form, sizes](QMenu&) {
    for (const TDrawTxItem& item : DrawTxSizeMenuItems()) {
      QAction* action = AddItem(sizes, item);
      QObject::connect(action, &QAction::triggered, &window, [&form, sizes, action] {
        DrawTxSizeClick(form, GroupMode(sizes), DrawTxSizeMenuValue(CaptionOf(action)));
      });
    }
  });
  QObject::connect(sizes, &QMenu::aboutToShow, &window, [&form, sizes] {
    const AnsiString size = DrawTxMenuState(form, GroupMode(sizes)).size;
    for (QAction* action : sizes->actions())
      action->setChecked(DrawTxValue(CaptionOf(action)) == "动作幅度-"_gbk + size);
  });
  window.RegisterPanelMenu(QStringLiteral("Draw_tx_Size_Menu"), sizes);

  auto* menu = new QMenu(&window);
  menu->setObjectName(QStringLiteral("Draw_tx_Menu"));
  platform::MakeItemsWhenNeeded(menu, [&window, &form, menu, sizes](QMenu&) {
    for (const TDrawTxItem& item : DrawTxMotionItems()) {
      if (std::string_view(item.name) == "N_Draw_Quick") menu->addSeparator();
      QAction* action = AddItem(menu, item);
      QObject::connect(action, &QAction::triggered, &window, [&form, menu, sizes, action] {
        const bool group = GroupMode(menu);
        if (!DrawTxItemClick(form, group, CaptionOf(action))) return;
        // The amplitude at once, in the same mode.
        sizes->setProperty("tag", group ? 1 : 0);
        sizes->popup(QCursor::pos() + QPoint(2, 2));
      });
    }
    // Clearing is offered while the selection has a motion.
    EnableWhileOpen(menu, menu->findChild<QAction*>(QStringLiteral("N235")),
                    [&form, menu] { return !DrawTxMenuState(form, GroupMode(menu)).mode.empty(); });
    QMenu* amplitude = menu->addMenu(Q("动作幅度"_gbk));
    amplitude->setObjectName(QStringLiteral("Draw_tx_size"));
    for (const TDrawTxItem& item : DrawTxSizeItems()) {
      QAction* action = AddItem(amplitude, item);
      QObject::connect(action, &QAction::triggered, &window, [&form, menu, action] {
        DrawTxSizeClick(form, GroupMode(menu), DrawTxValue(CaptionOf(action)));
      });
    }
  });
  QObject::connect(menu, &QMenu::aboutToShow, &window, [&form, menu] {
    const TDrawTxState state = DrawTxMenuState(form, GroupMode(menu));
    QMenu* amplitude = menu->findChild<QMenu*>(QStringLiteral("Draw_tx_size"));
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || action->menu() != nullptr) continue;
      action->setChecked(action->objectName() == QLatin1String("N_Draw_Quick")
                             ? state.quick
                             : DrawTxValue(CaptionOf(action)) == state.mode);
    }
    if (amplitude != nullptr)
      for (QAction* action : amplitude->actions())
        action->setChecked(DrawTxValue(CaptionOf(action)) == state.size);
  });
  window.RegisterPanelMenu(QStringLiteral("Draw_tx_Menu"), menu);
}

}  // namespace hlxk
