// The menus' own wiring of their items, put off while a window is made.
//
// A QMenu that takes an action connects the action's triggered and hovered
// signals to itself (two connections by signature per item: for the main
// window's several hundred items a good part of a millisecond before its
// first paint).  While a TDeferredMenuWiring takes them, the menus made in
// the application hold their actions at once — the menus' action lists,
// the actions' object names, shortcuts and triggers are there as always —
// and only that wiring waits: a menu is wired as it is about to show, and
// every menu once the window has painted for the first time (at the next
// turn of the event loop after that paint).  A menu whose own triggered or
// hovered signal (or its parent menus' or menu bar's) has a receiver when
// the taking ends is wired then, so no receiver misses an item that is
// triggered before the window paints.  Menu bars, tool bars and menus that
// held items before the taking began are wired as usual.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <unordered_map>

class QAction;
class QMenu;
class QWidget;

namespace hlxk::platform {

class TDeferredMenuWiring : public QObject {
 public:
  // Starts taking the application's menu items.
  TDeferredMenuWiring();
  // Wires what still waits.
  ~TDeferredMenuWiring() override;

  // Ends taking: items added from now on are wired at once, the menus with
  // receivers of their signals are wired now, the others as they show or
  // at the next turn of the event loop after the first paint of `window`
  // (without a window: as they show, or as this ends).
  void EndTaking(QWidget* window);
  // Wires every menu that waits, and watches no more.
  void WireAll();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A menu whose items all wait: every item it holds was added while taking
  // (an item added later wires the menu's earlier ones first).
  struct TWaiting {
    QPointer<QMenu> menu;  // null once the menu is gone (its address may come back)
    QMetaObject::Connection showing;
  };
  // Whether the item arriving in the menu waits.
  bool Take(QMenu* menu);
  // Wires the menu's items but `arriving` (the one being added now).
  void Wire(QMenu* menu, const QAction* arriving = nullptr);
  void StopWatching();

  QPointer<QWidget> window_;
  std::unordered_map<QMenu*, TWaiting> menus_;
  bool taking_ = true, watching_ = true, painted_ = false;
};

}  // namespace hlxk::platform
