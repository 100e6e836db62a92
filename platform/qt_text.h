// Q(): GBK model text as the QString that Qt shows, for the windows and
// dialogs that put model text on screen. One name for every window file, on
// top of the one conversion in platform/gbk.h.
#pragma once

#include <QString>

#include "platform/gbk.h"

namespace hlxk {

inline QString Q(const AnsiString& gbk) { return platform::GbkToQString(gbk); }

}  // namespace hlxk
