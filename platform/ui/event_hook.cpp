/*
 * Wraps a function in an event filter whose parent is the watched object, so Qt deletes both
 * together.
 */
#include "platform/ui/event_hook.h"

#include <QEvent>
#include <QObject>

namespace hlxk {

namespace {

class TEventHook : public QObject {
 public:
  TEventHook(QObject* watched, std::function<bool(QEvent*)> hook) : QObject(watched), hook_(std::move(hook)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The hook must hold a function: calling an empty std::function throws at the first event.
    return hook_(event) || QObject::eventFilter(watched, event);
  }

 private:
  std::function<bool(QEvent*)> hook_;
};

}  // namespace

void InstallEventHook(QObject* watched, std::function<bool(QEvent*)> hook) {
  watched->installEventFilter(new TEventHook(watched, std::move(hook)));
}

}  // namespace hlxk
