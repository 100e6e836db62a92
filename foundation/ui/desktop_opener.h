// Handing an address to the desktop: a web link to the browser, a local
// folder to the file manager.  The one place that asks the desktop, so that
// tests can stand in for it (a desktop without a file manager, say).
#pragma once

#include <functional>

class QUrl;

namespace hlxk {

// Asks the desktop to open the address; false when nothing could take it.
bool OpenWithDesktop(const QUrl& url);

// Puts an opener in the desktop's place; an empty one restores the desktop.
void SetDesktopOpener(std::function<bool(const QUrl&)> opener);

}  // namespace hlxk
