#include "platform/ui/menu_items_maker.h"

#include <QAction>
#include <QMenu>

namespace hlxk::platform {

namespace {

// The menu whose items are being made as it is about to show.
const QMenu* madeForShowing = nullptr;

}  // namespace

bool MenuMadeForShowing(const QMenu* menu) { return menu != nullptr && menu == madeForShowing; }

TMenuItemsMaker::TMenuItemsMaker(QMenu* menu) : QObject(menu), menu_(menu) {
  place_ = new QAction(menu);
  place_->setVisible(false);
  menu->addAction(place_);
  // aboutToShow comes before the menu lays out its items.
  connect(menu, &QMenu::aboutToShow, this, &TMenuItemsMaker::MakeForShowing);
}

void TMenuItemsMaker::MakeForShowing() {
  const QMenu* outer = madeForShowing;
  madeForShowing = menu_;
  Make();
  madeForShowing = outer;
}

void TMenuItemsMaker::Make() {
  if (made_) return;
  made_ = true;
  disconnect(menu_, &QMenu::aboutToShow, this, &TMenuItemsMaker::MakeForShowing);
  const qsizetype before = menu_->actions().size();
  MakeItems(*menu_);
  const QList<QAction*> all = menu_->actions();
  // Into the place held for them, unless they are the menu's last items.
  if (place_ != nullptr && all.indexOf(place_) + 1 != before) {
    for (qsizetype i = before; i < all.size(); ++i) {
      menu_->removeAction(all[i]);
      menu_->insertAction(place_, all[i]);
    }
  }
  delete place_;
}

void MakeMenuItems(QObject& root) {
  // Made items may bring menus with makers of their own.
  for (bool made = true; made;) {
    made = false;
    for (TMenuItemsMaker* maker : root.findChildren<TMenuItemsMaker*>())
      if (!maker->Made()) {
        maker->Make();
        made = true;
      }
  }
}

QAction* FindMenuAction(QObject& root, const QString& name) {
  MakeMenuItems(root);
  return root.findChild<QAction*>(name);
}

QList<QAction*> FindMenuActions(QObject& root, const QString& name) {
  MakeMenuItems(root);
  return root.findChildren<QAction*>(name);
}

QMenu* FindMenu(QObject& root, const QString& name) {
  MakeMenuItems(root);
  return root.findChild<QMenu*>(name);
}

}  // namespace hlxk::platform
