// Small list, folder and text-file helpers.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// The text after the first "=" of the first line whose text before its
// first "=" equals the name (ASCII case ignored); empty when none.
AnsiString ListValueOf(const TStringList& list, std::string_view name);
// Writes the text as lines (every line ends in CR LF) to the file (model
// path), through a temporary file; false when it could not be written.
bool SaveTextToFile(std::string_view fileName, std::string_view text);

}  // namespace hlxk
