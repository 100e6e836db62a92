#include "foundation/ui/desktop_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace hlxk {

namespace {

std::function<bool(const QUrl&)>& Opener() {
  static std::function<bool(const QUrl&)> opener;
  return opener;
}

}  // namespace

bool OpenWithDesktop(const QUrl& url) {
  if (Opener()) return Opener()(url);
  return QDesktopServices::openUrl(url);
}

void SetDesktopOpener(std::function<bool(const QUrl&)> opener) { Opener() = std::move(opener); }

}  // namespace hlxk
