// What the role-replacement pickers of the block editor share without their
// windows: the filter of their lists by a part of an entry or of its pinyin
// initials.
#pragma once

#include <string_view>

#include "foundation/pinyin_initials.h"
#include "platform/string_list.h"

namespace hlxk {

// The entries of master, in its order, whose upper-cased text contains the
// upper-cased trimmed filter, or whose pinyin initials (of the upper-cased
// entry) contain it; the whole master for a blank filter.
TStringList FilterByTextOrInitials(const TStringList& master, std::string_view filter, const TGetHZ_PY& pinyin);

}  // namespace hlxk
