#include "foundation/ui/desktop_opener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#ifdef HLXK_HAVE_QT_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif

namespace hlxk {

namespace {

std::function<bool(const QUrl&)>& Opener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

// The file manager of the session selects the item; false when none is
// there to take the call or it refused it.
bool AskFileManagerToShow(const QUrl& item) {
#ifdef HLXK_HAVE_QT_DBUS
  static const QString kService = QStringLiteral("org.freedesktop.FileManager1");
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || bus.interface() == nullptr) return false;
  // A file manager that starts on demand is listed as activatable.
  const QStringList activatable = bus.interface()->activatableServiceNames();
  if (!bus.interface()->isServiceRegistered(kService) && !activatable.contains(kService)) return false;
  QDBusMessage call = QDBusMessage::createMethodCall(kService, QStringLiteral("/org/freedesktop/FileManager1"),
                                                     kService, QStringLiteral("ShowItems"));
  call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
  return bus.call(call, QDBus::Block, 5000).type() == QDBusMessage::ReplyMessage;
#else
  (void)item;
  return false;
#endif
}

}  // namespace

bool ShowInFileManager(const QUrl& item) {
  if (!Opener() && AskFileManagerToShow(item)) return true;
  return OpenWithDesktop(QUrl::fromLocalFile(QFileInfo(item.toLocalFile()).absolutePath()));
}

bool OpenWithDesktop(const QUrl& url) {
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(url);
}

void SetDesktopOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }

}  // namespace hlxk
