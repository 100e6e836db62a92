// The name=type=value entries of the C-like interpreter's variable lists,
// read and changed in place.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk::c_entry {

// The name: what stands before the first "=".
inline std::string_view NameView(std::string_view e) { return e.substr(0, e.find('=')); }

// The type is what stands between the first two "=" (the rest after the
// first when there is no second), the value what follows the second
// (empty without).
inline std::string_view TypeView(std::string_view e) {
  const size_t first = e.find('=');
  if (first == std::string_view::npos) return {};
  const std::string_view rest = e.substr(first + 1);
  return rest.substr(0, rest.find('='));
}
inline std::string_view ValueView(std::string_view e) {
  const size_t first = e.find('=');
  if (first == std::string_view::npos) return {};
  const size_t second = e.find('=', first + 1);
  return second == std::string_view::npos ? std::string_view() : e.substr(second + 1);
}

// Where the value starts (the entry's size when it has no second "=").
inline size_t ValueStart(std::string_view e) {
  const size_t first = e.find('=');
  const size_t second = first == std::string_view::npos ? first : e.find('=', first + 1);
  return second == std::string_view::npos ? e.size() : second + 1;
}

// The type and where the value starts, found in one walk; false for an
// entry without two "=".
inline bool TypeAndValueStart(std::string_view e, std::string_view& type, size_t& valueAt) {
  const size_t n = e.size();
  size_t i = 0;
  while (i < n && e[i] != '=') ++i;
  const size_t typeAt = ++i;
  while (i < n && e[i] != '=') ++i;
  if (i >= n) return false;
  type = e.substr(typeAt, i - typeAt);
  valueAt = i + 1;
  return true;
}

// The entry with its value replaced, its name and type kept.
inline void SetValue(AnsiString& e, std::string_view value) {
  const size_t first = e.find('=');
  const size_t second = first == AnsiString::npos ? AnsiString::npos : e.find('=', first + 1);
  if (second == AnsiString::npos) {
    e = AnsiString(NameView(e)) + "=" + AnsiString(TypeView(e)) + "=" + AnsiString(value);
    return;
  }
  e.replace(second + 1, AnsiString::npos, value);
}

// The last word of a type ("int" of "const int").
inline std::string_view BaseType(std::string_view type) {
  const size_t p = type.rfind(' ');
  return p == std::string_view::npos ? type : type.substr(p + 1);
}

}  // namespace hlxk::c_entry
