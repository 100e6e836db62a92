// Reading material texts in tests: the values of one key in a text, and the
// groups of a built-in suit.
#pragma once

#include <string_view>

#include "foundation/material_lookup.h"
#include "foundation/text_helpers.h"
#include "platform/string_list.h"

namespace hlxk::testing_support {

// The value of every line whose key is `key` (ASCII case ignored), in
// order; out is cleared first.
inline void ValuesOfKey(std::string_view text, std::string_view key, TStringList& out) {
  out.Clear();
  const TStringList lines(text);
  for (const AnsiString& line : lines)
    if (EqualsNoCase(MaterialLineKey(line), key)) {
      const size_t eq = line.find('=');
      out.Add(eq == AnsiString::npos ? AnsiString() : line.substr(eq + 1));
    }
}

// The G groups of the built-in suit of that name; empty for another name.
inline AnsiString SuitMaterialText(std::string_view name) {
  return FindMaterialBlock(BuiltInMaterialList(BuiltInMaterials::Suits), name);
}

}  // namespace hlxk::testing_support
