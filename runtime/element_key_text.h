// The key text of the elements the runtime adds (labels, markers, buttons,
// grey boxes): "key=value" lines each ended by a TAB, and the "po" text of
// a box about a centre.
#pragma once

#include <string_view>

#include "foundation/text_helpers.h"
#include "platform/gbk.h"

namespace hlxk {

inline void AddElementKey(AnsiString& keys, std::string_view key, std::string_view value) {
  keys += AnsiString(key) + "=" + AnsiString(value) + "\t";
}

// A box of half sizes a, b about (x, y), corners clockwise from the top left.
inline AnsiString BoxCornersText(int x, int y, int a, int b) {
  auto pair = [](int px, int py) { return IntToText(px) + "," + IntToText(py) + ";"; };
  return pair(x - a, y - b) + pair(x + a, y - b) + pair(x + a, y + b) + pair(x - a, y + b);
}

}  // namespace hlxk
