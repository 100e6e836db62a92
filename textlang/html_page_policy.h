// What the browser window of HTML programs may show: local pages of the
// program's folders and nothing else.  A page is a file: address whose
// file, with every link and ".." resolved, lies inside one of the allowed
// folders; every other address (http, https, data, javascript, a file
// outside the folders) is refused, for the pages the window navigates to
// and for everything a page loads.  The window asks this one object both
// when a tab navigates and when a page requests a resource.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

class THtmlPagePolicy {
 public:
  // A folder (model path) whose files, and those of its subfolders, may be
  // shown; a folder that does not exist allows nothing.
  void AllowFolder(std::string_view modelFolder);
  const QStringList& Folders() const { return folders_; }

  // A page (a top-level or frame navigation) may be shown.
  bool AllowsPage(const QUrl& url) const;
  // A page may load this resource: an allowed page, or data inside the
  // page itself (data: and blob: addresses).
  bool AllowsResource(const QUrl& url) const;

 private:
  QStringList folders_;  // canonical file-system folders
};

// The address box's text for navigating an existing tab: trimmed; a file:
// address or an absolute path stays as it is; any other text without
// "http" in front (ASCII case-insensitive) gets "http://" in front.
AnsiString NormaliseAddress(std::string_view address);
// The address as a URL: a file: address as written, an absolute path (model
// form, "C:\..." or "\...", or "/...") as the local file it names, anything
// else as written.
QUrl AddressUrl(std::string_view address);

}  // namespace hlxk
