// Menus made while their wiring is put off hold their items at once and
// behave as wired ones once they show, once the window has painted, or at
// once when something listens to their item signals.
#include "platform/ui/deferred_menu_wiring.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWidgetAction>
#include <memory>

namespace hlxk::platform {
namespace {

// A window with a menu bar: "File" with two items and a submenu of one,
// made while the wiring waits.
struct Window {
  QMainWindow window;
  QMenu* file = nullptr;
  QMenu* sub = nullptr;
  QAction *open = nullptr, *save = nullptr, *deep = nullptr;
  int opened = 0;
  explicit Window(TDeferredMenuWiring& wiring) {
    file = window.menuBar()->addMenu(QStringLiteral("File"));
    open = file->addAction(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("Open1"));
    QObject::connect(open, &QAction::triggered, &window, [this] { ++opened; });
    sub = file->addMenu(QStringLiteral("Recent"));
    deep = sub->addAction(QStringLiteral("a.hl"));
    save = file->addAction(QStringLiteral("Save"));
    window.setCentralWidget(new QLabel(QStringLiteral("x")));
    window.resize(300, 200);
    wiring.EndTaking(&window);
  }
};

TEST(DeferredMenuWiring, ItemsAreThereAtOnceAndTheMenusWireAfterTheFirstPaint) {
  auto wiring = std::make_unique<TDeferredMenuWiring>();
  Window w(*wiring);
  // The lists, names and the items' own signals are there before any paint.
  EXPECT_EQ(w.file->actions(), (QList<QAction*>{w.open, w.sub->menuAction(), w.save}));
  EXPECT_EQ(w.window.findChild<QAction*>(QStringLiteral("Open1")), w.open);
  QSignalSpy fileTriggered(w.file, &QMenu::triggered);
  QSignalSpy barTriggered(w.window.menuBar(), &QMenuBar::triggered);
  w.open->trigger();
  EXPECT_EQ(w.opened, 1);
  // After the window's first paint and one more turn of the event loop,
  // an item reaches its menu and the menu bar as a wired one does.
  w.window.show();
  for (int i = 0; i < 20 && fileTriggered.isEmpty(); ++i) {
    QApplication::processEvents();
    w.save->trigger();
  }
  ASSERT_FALSE(fileTriggered.isEmpty());
  EXPECT_EQ(fileTriggered.back().at(0).value<QAction*>(), w.save);
  EXPECT_FALSE(barTriggered.isEmpty());
  // The submenu too, its item reaching the menus above it.
  fileTriggered.clear();
  w.deep->trigger();
  ASSERT_EQ(fileTriggered.size(), 1);
  EXPECT_EQ(fileTriggered.front().at(0).value<QAction*>(), w.deep);
}

TEST(DeferredMenuWiring, AMenuWiresAsItShowsAndAHeardMenuAtTheEndOfTheTaking) {
  auto wiring = std::make_unique<TDeferredMenuWiring>();
  QMenu heard, shown, later;
  QAction* a = heard.addAction(QStringLiteral("a"));
  QAction* b = shown.addAction(QStringLiteral("b"));
  auto* boxAction = new QWidgetAction(&shown);
  boxAction->setDefaultWidget(new QLabel(QStringLiteral("box")));
  shown.addAction(boxAction);
  QAction* c = later.addAction(QStringLiteral("c"));
  QSignalSpy heardTriggered(&heard, &QMenu::triggered);
  QSignalSpy shownTriggered(&shown, &QMenu::triggered);
  wiring->EndTaking(nullptr);
  // Someone listened to the first menu's items when the taking ended.
  a->trigger();
  EXPECT_EQ(heardTriggered.size(), 1);
  // The second is wired as it is about to show: its items, the one with a
  // widget included, lay out in it.
  shown.popup(QPoint(10, 10));
  EXPECT_FALSE(shown.actionGeometry(boxAction).isEmpty());
  EXPECT_EQ(boxAction->defaultWidget()->parentWidget(), &shown);
  b->trigger();
  EXPECT_EQ(shownTriggered.size(), 1);
  shown.hide();
  // An item added after the taking is wired at once, the earlier ones of
  // its menu with it; the end of the wiring wires what is left.
  QSignalSpy laterTriggered(&later, &QMenu::triggered);
  QAction* d = later.addAction(QStringLiteral("d"));
  d->trigger();
  c->trigger();
  EXPECT_EQ(laterTriggered.size(), 2);
  EXPECT_EQ(later.actions(), (QList<QAction*>{c, d}));
}

TEST(DeferredMenuWiring, ItemsRemovedOrMenusDeletedBeforeTheWiringAreLeftAlone) {
  // A menu wired before the taking began takes its new items as usual:
  // each triggered item reaches it once.
  QMenu before;
  QAction* first = before.addAction(QStringLiteral("first"));
  auto wiring = std::make_unique<TDeferredMenuWiring>();
  QAction* second = before.addAction(QStringLiteral("second"));
  QMenu menu;
  QAction* kept = menu.addAction(QStringLiteral("kept"));
  QAction* moved = menu.addAction(QStringLiteral("moved"));
  auto gone = std::make_unique<QMenu>();
  gone->addAction(QStringLiteral("x"));
  menu.removeAction(moved);
  gone.reset();
  wiring->EndTaking(nullptr);
  QSignalSpy triggered(&menu, &QMenu::triggered);
  QSignalSpy beforeTriggered(&before, &QMenu::triggered);
  wiring.reset();  // wires what waits
  moved->trigger();
  kept->trigger();
  ASSERT_EQ(triggered.size(), 1);
  EXPECT_EQ(triggered.front().at(0).value<QAction*>(), kept);
  first->trigger();
  second->trigger();
  EXPECT_EQ(beforeTriggered.size(), 2);
}

}  // namespace
}  // namespace hlxk::platform
