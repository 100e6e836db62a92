/*
 * Decides which addresses the HTML window may open and turns typed address text into a URL.
 * AllowFolder stores canonical folders, AllowsPage resolves a file the same way and tests it
 * against them, and AllowsResource adds in-page data to that test. With no folder allowed, every
 * page is refused. NormaliseAddress and AddressUrl are free functions that do not consult the
 * policy.
 */
#include "textlang/html_page_policy.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {

namespace {

bool StartsNoCase(std::string_view text, std::string_view head) {
  return text.size() >= head.size() && EqualsNoCase(text.substr(0, head.size()), head);
}

bool IsAbsolutePath(std::string_view path) {
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) return true;
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  return path.size() >= 3 && letter(path[0]) && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

// The canonical file-system path of an existing file or folder; empty when
// there is none.
QString Canonical(const QString& fsPath) { return QFileInfo(fsPath).canonicalFilePath(); }

}  // namespace

void THtmlPagePolicy::AllowFolder(std::string_view modelFolder) {
  const QFileInfo info(platform::ModelToQPath(modelFolder));
  if (!info.isDir()) return;
  const QString folder = info.canonicalFilePath();
  // Two spellings of one folder share a canonical path and are stored once.
  if (!folder.isEmpty() && !folders_.contains(folder)) folders_ << folder;
}

bool THtmlPagePolicy::AllowsPage(const QUrl& url) const {
  // A file: address that carries a host name is refused before the disk is consulted.
  if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty()) return false;
  const QString file = Canonical(url.toLocalFile());
  if (file.isEmpty()) return false;
  for (const QString& folder : folders_) {
    // The slash ends the folder name: without it, folder /app/page would also admit
    // /app/page2/x.html.
    const QString inside = folder.endsWith('/') ? folder : folder + '/';
    if (file.startsWith(inside)) return true;
  }
  return false;
}

bool THtmlPagePolicy::AllowsResource(const QUrl& url) const {
  const QString scheme = url.scheme().toLower();
  return scheme == QStringLiteral("data") || scheme == QStringLiteral("blob") || AllowsPage(url);
}

AnsiString NormaliseAddress(std::string_view address) {
  const AnsiString a = Trim(address);
  if (StartsNoCase(a, "file:") || IsAbsolutePath(a) || StartsNoCase(a, "http")) return a;
  return "http://" + a;
}

QUrl AddressUrl(std::string_view address) {
  const AnsiString a = Trim(address);
  if (StartsNoCase(a, "file:")) return QUrl(platform::GbkToQString(a));
  if (IsAbsolutePath(a)) return QUrl::fromLocalFile(platform::ModelToQPath(a));
  return QUrl(platform::GbkToQString(a));
}

}  // namespace hlxk
