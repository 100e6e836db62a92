// The program's font names and the installed families that draw them.
//
// Documents and settings name fonts as the program always has ("宋体",
// "黑体", "楷体", "Arial" …). One table maps each such name to a list of
// families in order of preference; the first installed one is used. A
// name that is itself an installed family is used as it stands; anything
// else falls back to a Chinese sans-serif family.
#pragma once

#include <QString>
#include <vector>

#include "platform/gbk.h"

namespace hlxk::platform {

// The installed family that draws the font name (GBK). Latin names compare
// without regard to ASCII case.
QString FontFamilyFor(const AnsiString& name);

// The Chinese sans-serif family used for unknown names.
QString FallbackFontFamily();

// The program's font names (GBK) that the table knows, in table order, for
// font pickers.
std::vector<AnsiString> KnownFontNames();

}  // namespace hlxk::platform
