// Element block text that comes from outside the program (the clipboard,
// a dropped or pasted file) is checked before it reaches the layers: its
// size and its numbers of group and shape blocks are capped, and every
// group block (G … GEnd) and shape block (U=1 … UEnd) must be closed in
// order.  Plain text without block lines passes.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

inline constexpr std::size_t kMaxPastedTextBytes = 16u << 20;
inline constexpr int kMaxPastedGroups = 5000;
inline constexpr int kMaxPastedShapes = 50000;

// Why the text may not be pasted, in the user's words; empty when it may.
AnsiString PastedTextProblem(std::string_view text);

}  // namespace hlxk
