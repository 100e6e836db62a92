// Q(): GBK model text as the QString that Qt shows, for the windows and
// dialogs that put model text on screen. One name for every window file, on
// top of the one conversion in platform/gbk.h.  MenuItemText(): the same
// for the caption of a menu item named by data.
#pragma once

#include <QString>

#include "platform/gbk.h"

namespace hlxk {

inline QString Q(const AnsiString& gbk) { return platform::GbkToQString(gbk); }

// The text of a menu item named by data (a background, file, folder,
// material or voice name): every "&" doubled, so that Qt shows it and
// underlines nothing.  The closing "& " by which the program's captions mark
// an item without a shortcut letter is dropped (Qt would underline the
// space, a stray "_"); the model keeps its captions as they are.
inline QString MenuItemText(const AnsiString& caption) {
  const bool marked = caption.size() >= 2 && caption.compare(caption.size() - 2, 2, "& ") == 0;
  QString text = Q(marked ? caption.substr(0, caption.size() - 2) : caption);
  text.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return text;
}

}  // namespace hlxk
