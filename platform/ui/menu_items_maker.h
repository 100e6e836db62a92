// A menu's items made when they are first needed.
//
// Making a menu's items (their texts, actions and connections) costs time
// the window's start would rather not pay for menus it does not show.  A
// menu given its items through MakeItemsWhenNeeded gets them the first time
// it is about to show (before it lays itself out) or the first time
// anything looks them up through the look-ups below, whichever comes first.
// The items go where the maker was given: items added to the menu after
// that, by other code and at once, stay after them, so the menu's order is
// the same as if they had been made at once.  Code that finds items by
// name, by text or by going through a menu's list goes through
// MakeMenuItems (or the Find… look-ups, which call it) first.
//
// Slots of aboutToShow connected while the items are made for a showing
// miss that showing (Qt calls only the slots connected before it emits):
// code that connects one there asks MenuMadeForShowing and acts at once
// (EnableWhileOpen does).
//
// Items that must act before their menu ever shows (an item with a keyboard
// shortcut) are made at once, never through a maker.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

class QAction;
class QMenu;

namespace hlxk::platform {

class TMenuItemsMaker : public QObject {
  Q_OBJECT  // found by type among a window's children

 public:
  // Waits, in `menu`, at the menu's end as it is now.
  explicit TMenuItemsMaker(QMenu* menu);

  // Makes the items unless they are made.
  void Make();
  // The same as the menu is about to show.
  void MakeForShowing();
  bool Made() const { return made_; }

 protected:
  // Adds the items to the end of `menu` (they are moved into place after).
  virtual void MakeItems(QMenu& menu) = 0;

 private:
  QMenu* menu_;
  // An empty item that holds the place of the items until they are made.
  QPointer<QAction> place_;
  bool made_ = false;
};

template <class Adder>
class TMenuItemsMakerOf final : public TMenuItemsMaker {
 public:
  TMenuItemsMakerOf(QMenu* menu, Adder add) : TMenuItemsMaker(menu), add_(std::move(add)) {}

 protected:
  void MakeItems(QMenu& menu) override { add_(menu); }

 private:
  Adder add_;
};

// `add(QMenu&)` adds the items when they are first needed.
template <class Adder>
void MakeItemsWhenNeeded(QMenu* menu, Adder add) {
  new TMenuItemsMakerOf<Adder>(menu, std::move(add));
}

// Whether `menu`'s items are being made as it is about to show.
bool MenuMadeForShowing(const QMenu* menu);

// Makes the waiting items of `root` (a menu or a window) and of everything
// under it, also those of menus the made items bring.
void MakeMenuItems(QObject& root);

// The look-ups of menus and items under `root` by object name, which make
// the waiting items first.
QAction* FindMenuAction(QObject& root, const QString& name);
QList<QAction*> FindMenuActions(QObject& root, const QString& name = {});
QMenu* FindMenu(QObject& root, const QString& name);

}  // namespace hlxk::platform
