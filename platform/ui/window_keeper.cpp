#include "platform/ui/window_keeper.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "platform/window_fit.h"

namespace hlxk {

namespace {

// Set on a window whose transient parent, or whose staying on top, the
// keeper gave it, so that it is taken back when the window is hidden.
constexpr const char* kKeptOwner = "hlxkKeptOwner";
constexpr const char* kKeptOnTop = "hlxkKeptOnTop";
// Set on a window shown but not yet framed by the window manager.
constexpr const char* kUnframed = "hlxkUnframed";
// The longest chain of owners followed (a guard against loops).
constexpr int kOwnerChain = 32;
// How many activated windows are remembered.
constexpr size_t kActivations = 16;

// Top-level windows shown on screen that the keeper looks after: not
// menus, tooltips, splash screens or the desktop.
bool IsKeptWindow(const QWidget* w) {
  if (w == nullptr || !w->isWindow() || w->testAttribute(Qt::WA_DontShowOnScreen)) return false;
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
    case Qt::SubWindow:
    case Qt::ForeignWindow:
      return false;
    default:
      return true;
  }
}

// Dialogs and tool windows, and any window shown modally.
bool IsDialogLike(const QWidget* w) {
  const Qt::WindowType type = w->windowType();
  return type == Qt::Dialog || type == Qt::Sheet || type == Qt::Tool || type == Qt::Drawer || w->isModal();
}

QWidget* WidgetOf(const QWindow* window) {
  if (window == nullptr) return nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowHandle() == window) return w;
  return nullptr;
}

// True when `w` is `owner` or is kept above it through its owners.
bool BelongsTo(const QWidget* w, const QWidget* owner) {
  for (int i = 0; w != nullptr && i < kOwnerChain; ++i) {
    if (w == owner) return true;
    w = WindowOwner(w);
  }
  return false;
}

bool Usable(const QWidget* w, const QWidget* except) {
  return w != nullptr && IsKeptWindow(w) && w->isVisible() && !w->isMinimized() &&
         (except == nullptr || !BelongsTo(w, except));
}

std::vector<QPointer<QWidget>>& Activations() {
  static std::vector<QPointer<QWidget>> activations;
  return activations;
}

void NoteActivated(QWidget* w) {
  auto& list = Activations();
  list.erase(std::remove_if(list.begin(), list.end(), [w](const QPointer<QWidget>& p) { return p.isNull() || p == w; }),
             list.end());
  list.push_back(w);
  if (list.size() > kActivations) list.erase(list.begin());
}

// The frame around a window's client area: its own once the window manager
// framed it, else that of another framed window of ours (the decorations
// are the same), else none.
struct TFrameGuess {
  QMargins margins;
  bool own = false;
};

TFrameGuess FrameMargins(const QWidget* w) {
  if (w->windowFlags().testFlag(Qt::FramelessWindowHint)) return {{}, true};
  const auto marginsOf = [](const QWidget* x) {
    const QRect f = x->frameGeometry();
    const QRect g = x->geometry();
    return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
  };
  if (const QMargins own = marginsOf(w); !own.isNull()) return {own, true};
  // A maximised window may have lost its borders.
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other == w || !IsKeptWindow(other) || !other->isVisible() ||
        other->windowFlags().testFlag(Qt::FramelessWindowHint) ||
        (other->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
      continue;
    if (const QMargins m = marginsOf(other); !m.isNull()) return {m, false};
  }
  return {{}, true};
}

bool AnotherStaysOnTop(const QWidget* w) {
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != w && IsKeptWindow(other) && other->isVisible() && StaysOnTop(other)) return true;
  return false;
}

// A dialog without a parent widget is transient for its owner; one that
// had no owner loses the owner of an earlier showing.
void KeepAbove(QWidget* dialog, QWidget* owner) {
  QWindow* handle = dialog->windowHandle();
  if (handle == nullptr) return;
  QWindow* ownerHandle = owner != nullptr ? owner->windowHandle() : nullptr;
  if (ownerHandle != nullptr) {
    handle->setTransientParent(ownerHandle);
    dialog->setProperty(kKeptOwner, true);
  } else if (dialog->property(kKeptOwner).toBool()) {
    handle->setTransientParent(nullptr);
    dialog->setProperty(kKeptOwner, QVariant());
  }
}

void RaiseOnTop(QWidget* dialog, bool on) {
  QWindow* handle = dialog->windowHandle();
  if (handle == nullptr) return;
  handle->setFlags(handle->flags().setFlag(Qt::WindowStaysOnTopHint, on));
  dialog->setProperty(kKeptOnTop, on ? QVariant(true) : QVariant());
}

// The placing of PlaceWindow and of a window being shown; `normalise`:
// see below.
void Place(QWidget* window, const QWidget* owner, bool centre, bool normalise);

class TWindowKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowActivate:
        break;
      default:
        return false;
    }
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    if (!IsKeptWindow(w)) return false;
    switch (event->type()) {
      case QEvent::Show:
        Shown(w);
        break;
      case QEvent::Hide:
        if (w->property(kKeptOnTop).toBool()) RaiseOnTop(w, false);
        w->setProperty(kUnframed, QVariant());
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // A place or size the program gave may put the window partly off
        // the screen; of the places the window manager reports only the
        // first, when it has framed the window, is looked at (its frame,
        // guessed before, is known now).
        if (!w->isVisible()) break;
        if (!event->spontaneous()) {
          Place(w, WindowOwner(w), false, false);
        } else if (w->property(kUnframed).toBool()) {
          w->setProperty(kUnframed, QVariant());
          Place(w, WindowOwner(w), false, false);
        }
        break;
      default:
        NoteActivated(w);
        break;
    }
    return false;
  }

 private:
  void Shown(QWidget* w) {
    const bool dialog = IsDialogLike(w);
    QWidget* owner = nullptr;
    if (QWidget* parent = w->parentWidget()) {
      owner = parent->window();
    } else if (dialog) {
      owner = DialogOwner(w);
      KeepAbove(w, owner);
    }
    if (dialog && !StaysOnTop(w) && AnotherStaysOnTop(w)) RaiseOnTop(w, true);
    // Qt centres a dialog on its parent; one without a parent widget goes
    // centred on its owner unless it was given a place.
    Place(w, owner, dialog && w->parentWidget() == nullptr && !w->testAttribute(Qt::WA_Moved), true);
    if (!FrameMargins(w).own) w->setProperty(kUnframed, true);
  }
};

void Place(QWidget* window, const QWidget* owner, bool centre, bool normalise) {
  // The geometry set here comes back as events: they need nothing more.
  static bool placing = false;
  if (placing || window == nullptr || !window->isVisible() ||
      (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
    return;
  const QRect area = AvailableAreaFor(owner != nullptr && owner->isVisible() ? owner : window);
  if (area.isEmpty()) return;
  const TFrameGuess guess = FrameMargins(window);
  const QMargins& frame = guess.margins;
  const QRect client = window->geometry();
  // The largest client size the area holds, but never below the window's
  // own minimum (a window that cannot shrink keeps its size).
  QSize size = client.size().boundedTo(area.size().shrunkBy(frame));
  size = size.expandedTo(window->minimumSize());
  QRect outer = platform::FrameOf(QRect(client.topLeft(), size), frame);
  if (centre && owner != nullptr && owner->isVisible()) {
    outer = platform::CentredOn(owner->frameGeometry(), outer.size(), area);
  } else {
    outer = platform::FitInside(area, outer);
  }
  // A frame larger than the area stands at its top left.
  outer.setSize(platform::FrameOf(QRect(QPoint(), size), frame).size());
  const QRect wanted = platform::ClientOf(outer, frame);
  // A window being shown for the first time that was moved may have been
  // given the place of its frame (Qt then keeps it for the frame) or of
  // its client area; it is given the place of its client area, which the
  // guess above reckoned with.
  const bool unframed = normalise && !guess.own && window->testAttribute(Qt::WA_Moved);
  if (wanted == client && !unframed) return;
  placing = true;
  // Where Qt chose the place (a dialog centred on its parent), a later
  // showing may choose again.
  const bool moved = window->testAttribute(Qt::WA_Moved);
  // Qt takes a place as the client area's only when it differs from the
  // one it holds.
  if (wanted == client) window->setGeometry(wanted.translated(1, 0));
  window->setGeometry(wanted);
  if (!moved) window->setAttribute(Qt::WA_Moved, false);
  placing = false;
}

}  // namespace

QWidget* WindowOwner(const QWidget* window) {
  if (window == nullptr) return nullptr;
  if (QWidget* parent = window->parentWidget()) return parent->window();
  if (const QWindow* handle = window->windowHandle()) return WidgetOf(handle->transientParent());
  return nullptr;
}

bool StaysOnTop(const QWidget* window) {
  if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) return true;
  const QWindow* handle = window->windowHandle();
  return handle != nullptr && handle->flags().testFlag(Qt::WindowStaysOnTopHint);
}

QWidget* DialogOwner(const QWidget* except) {
  const auto usable = [except](QWidget* w) -> QWidget* {
    if (w != nullptr) w = w->window();
    return Usable(w, except) ? w : nullptr;
  };
  QWidget* modal = usable(QApplication::activeModalWidget());
  QWidget* active = usable(QApplication::activeWindow());
  if (active != nullptr && (modal == nullptr || BelongsTo(active, modal))) return active;
  if (modal != nullptr) return modal;
  const auto& list = Activations();
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (QWidget* w = usable(it->data())) return w;
  return usable(WidgetOf(QGuiApplication::focusWindow()));
}

QRect AvailableAreaFor(const QWidget* near) {
  QScreen* screen = nullptr;
  if (near != nullptr) {
    screen = QGuiApplication::screenAt(near->frameGeometry().center());
    if (screen == nullptr) screen = near->screen();
  }
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry() : QRect();
}

void PlaceWindow(QWidget* window, const QWidget* owner, bool centre) { Place(window, owner, centre, false); }

void InstallWindowKeeper() {
  static QPointer<TWindowKeeper> keeper;
  if (keeper || qApp == nullptr) return;
  keeper = new TWindowKeeper(qApp);
  qApp->installEventFilter(keeper);
}

}  // namespace hlxk
