// Handing an address to the desktop: a web link to the browser, a local
// folder to the file manager.  The one place that asks the desktop, so that
// tests can stand in for it (a desktop without a file manager, say).
#pragma once

#include <functional>

class QUrl;

namespace hlxk {

// Asks the desktop to open the address; false when nothing could take it.
bool OpenWithDesktop(const QUrl& url);

// Asks the desktop's file manager to show the folder that holds the local
// file or folder with it selected (org.freedesktop.FileManager1 ShowItems
// on the session bus, in builds with Qt D-Bus); where no file manager takes
// that call, the folder opens as OpenWithDesktop does.  While an opener
// stands in for the desktop only the folder goes to it.  False when
// nothing could show it.
bool ShowInFileManager(const QUrl& item);

// Puts an opener in the desktop's place; an empty one restores the desktop.
void SetDesktopOpener(std::function<bool(const QUrl&)> opener);

}  // namespace hlxk
