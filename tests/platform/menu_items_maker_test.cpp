// A menu's items made when first needed: as it is about to show or as a
// look-up goes through MakeMenuItems, once, in the place they were given,
// whatever the menu got after them.
#include "platform/ui/menu_items_maker.h"

#include "platform/ui/menu_item_enable.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace hlxk::platform {
namespace {

QStringList Texts(const QMenu* menu) {
  QStringList out;
  for (const QAction* a : menu->actions()) out << a->text();
  return out;
}

// "First", the waiting items ("A", a submenu "Sub" whose own item "deep"
// waits too, "B"), then "Last" added at once after them.
struct Menu {
  QMainWindow window;
  QMenu* menu = nullptr;
  int makes = 0;
  Menu() {
    menu = window.menuBar()->addMenu(QStringLiteral("Menu"));
    menu->addAction(QStringLiteral("First"));
    MakeItemsWhenNeeded(menu, [this](QMenu& m) {
      ++makes;
      m.addAction(QStringLiteral("A"))->setObjectName(QStringLiteral("ItemA"));
      QMenu* sub = m.addMenu(QStringLiteral("Sub"));
      sub->setObjectName(QStringLiteral("SubMenu"));
      MakeItemsWhenNeeded(sub, [](QMenu& s) { s.addAction(QStringLiteral("deep"))->setObjectName(QStringLiteral("Deep")); });
      m.addAction(QStringLiteral("B"));
    });
    menu->addAction(QStringLiteral("Last"));
  }
};

TEST(MenuItemsMaker, ItemsComeInTheirPlaceOnceAsTheMenuIsAboutToShow) {
  Menu m;
  EXPECT_EQ(m.makes, 0);
  EXPECT_EQ(m.window.findChild<QAction*>(QStringLiteral("ItemA")), nullptr);
  Q_EMIT m.menu->aboutToShow();
  Q_EMIT m.menu->aboutToShow();
  EXPECT_EQ(m.makes, 1);
  EXPECT_EQ(Texts(m.menu), (QStringList{"First", "A", "Sub", "B", "Last"}));
  // The submenu waits for its own showing.
  auto* sub = m.window.findChild<QMenu*>(QStringLiteral("SubMenu"));
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(m.window.findChild<QAction*>(QStringLiteral("Deep")), nullptr);
  Q_EMIT sub->aboutToShow();
  EXPECT_EQ(Texts(sub), (QStringList{"deep"}));
}

TEST(MenuItemsMaker, LookUpsMakeEveryWaitingMenuUnderTheRootFirst) {
  Menu m;
  // An item of the submenu the waiting items bring is found at once.
  QAction* deep = FindMenuAction(m.window, QStringLiteral("Deep"));
  ASSERT_NE(deep, nullptr);
  EXPECT_EQ(deep->text(), QStringLiteral("deep"));
  EXPECT_EQ(Texts(m.menu), (QStringList{"First", "A", "Sub", "B", "Last"}));
  EXPECT_EQ(FindMenu(m.window, QStringLiteral("SubMenu")), deep->parent());
  EXPECT_EQ(FindMenuActions(m.window, QStringLiteral("ItemA")).size(), 1);
  Q_EMIT m.menu->aboutToShow();
  EXPECT_EQ(m.makes, 1);
}

TEST(MenuItemsMaker, ItemsMadeLastInTheirMenuStayLast) {
  QMenu menu;
  menu.addAction(QStringLiteral("First"));
  MakeItemsWhenNeeded(&menu, [](QMenu& m) { m.addAction(QStringLiteral("A")); });
  MakeMenuItems(menu);
  EXPECT_EQ(Texts(&menu), (QStringList{"First", "A"}));
}

// An item greyed while its menu is open, made as the menu shows, is greyed
// in that first showing too; made by a look-up, it stays enabled until the
// menu opens.
TEST(MenuItemsMaker, AnItemGreyedWhileOpenIsGreyedInTheShowingThatMakesIt) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "made as it shows" : "made by a look-up");
    QMenu menu;
    MakeItemsWhenNeeded(&menu, [](QMenu& m) {
      QAction* clear = m.addAction(QStringLiteral("Clear"));
      clear->setObjectName(QStringLiteral("Clear"));
      EnableWhileOpen(&m, clear, [] { return false; });
    });
    if (shown) {
      Q_EMIT menu.aboutToShow();
      EXPECT_FALSE(FindMenuAction(menu, QStringLiteral("Clear"))->isEnabled());
      Q_EMIT menu.aboutToHide();
    }
    QAction* clear = FindMenuAction(menu, QStringLiteral("Clear"));
    EXPECT_TRUE(clear->isEnabled());
    Q_EMIT menu.aboutToShow();
    EXPECT_FALSE(clear->isEnabled());
  }
}

}  // namespace
}  // namespace hlxk::platform
