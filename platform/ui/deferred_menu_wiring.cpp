#include "platform/ui/deferred_menu_wiring.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QTimer>
#include <QWidget>
#include <vector>

namespace hlxk::platform {

namespace {

// Whether a signal of an object has a receiver (QObject asks only for its
// own: the member is reached through a class of ours that derives from it).
struct SignalProbe : QObject {
  static bool Heard(const QObject* object, const QMetaMethod& signal) {
    return (object->*(&SignalProbe::isSignalConnected))(signal);
  }
};

// Whether something listens to the menu's own item signals, or to those of
// the menus and the menu bar above it, which a triggered item reaches too.
bool ItemSignalsHeard(QWidget* menu) {
  static const QMetaMethod menuTriggered = QMetaMethod::fromSignal(&QMenu::triggered);
  static const QMetaMethod menuHovered = QMetaMethod::fromSignal(&QMenu::hovered);
  static const QMetaMethod barTriggered = QMetaMethod::fromSignal(&QMenuBar::triggered);
  static const QMetaMethod barHovered = QMetaMethod::fromSignal(&QMenuBar::hovered);
  for (QWidget* w = menu; w != nullptr; w = w->parentWidget()) {
    if (auto* m = qobject_cast<QMenu*>(w)) {
      if (SignalProbe::Heard(m, menuTriggered) || SignalProbe::Heard(m, menuHovered)) return true;
    } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
      return SignalProbe::Heard(bar, barTriggered) || SignalProbe::Heard(bar, barHovered);
    } else {
      return false;
    }
  }
  return false;
}

}  // namespace

TDeferredMenuWiring::TDeferredMenuWiring() {
  QCoreApplication::instance()->installEventFilter(this);
}

TDeferredMenuWiring::~TDeferredMenuWiring() { WireAll(); }

void TDeferredMenuWiring::EndTaking(QWidget* window) {
  taking_ = false;
  window_ = window;
  std::vector<QMenu*> heard;
  for (const auto& [menu, waiting] : menus_)
    if (waiting.menu && ItemSignalsHeard(menu)) heard.push_back(menu);
  for (QMenu* menu : heard) Wire(menu);
  if (menus_.empty()) StopWatching();
}

void TDeferredMenuWiring::WireAll() {
  std::vector<QMenu*> menus;
  menus.reserve(menus_.size());
  for (const auto& [menu, waiting] : menus_) menus.push_back(menu);
  for (QMenu* menu : menus) Wire(menu);
  menus_.clear();
  StopWatching();
}

void TDeferredMenuWiring::StopWatching() {
  if (!watching_) return;
  watching_ = false;
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool TDeferredMenuWiring::Take(QMenu* menu) {
  const auto found = menus_.find(menu);
  if (found != menus_.end() && found->second.menu) return true;
  // A menu that held items before the taking began has them wired: it is
  // wired as usual (the item arriving is already in its list).
  if (menu->actions().size() > 1) return false;
  // A new menu, or a new one where a deleted one was.
  TWaiting& waiting = menus_[menu];
  QObject::disconnect(waiting.showing);
  waiting.menu = menu;
  // aboutToShow comes before the menu lays out its items.
  waiting.showing = connect(menu, &QMenu::aboutToShow, this, [this, menu] { Wire(menu); });
  return true;
}

void TDeferredMenuWiring::Wire(QMenu* menu, const QAction* arriving) {
  const auto found = menus_.find(menu);
  if (found == menus_.end()) return;
  const TWaiting waiting = found->second;
  menus_.erase(found);
  if (menus_.empty() && !taking_) StopWatching();
  QObject::disconnect(waiting.showing);
  if (!waiting.menu) return;
  // From the last item, so that the item each goes before is already in a
  // native menu that mirrors them.
  const QList<QAction*> items = menu->actions();
  for (qsizetype i = items.size() - 1; i >= 0; --i) {
    if (items[i] == arriving) continue;
    QActionEvent added(QEvent::ActionAdded, items[i], i + 1 < items.size() ? items[i + 1] : nullptr);
    QCoreApplication::sendEvent(menu, &added);
  }
}

bool TDeferredMenuWiring::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ActionAdded && taking_) {
    if (auto* menu = qobject_cast<QMenu*>(watched)) return Take(menu);
  } else if (event->type() == QEvent::ActionAdded && !menus_.empty()) {
    // An item added to a waiting menu after the taking: the menu's earlier
    // items are wired first, then this one as usual.
    if (auto* menu = qobject_cast<QMenu*>(watched)) Wire(menu, static_cast<QActionEvent*>(event)->action());
  } else if (event->type() == QEvent::Paint && !taking_ && !painted_ && window_ && watched->isWidgetType() &&
             static_cast<QWidget*>(watched)->window() == window_) {
    painted_ = true;
    QTimer::singleShot(0, this, [this] { WireAll(); });
  }
  return false;
}

}  // namespace hlxk::platform
