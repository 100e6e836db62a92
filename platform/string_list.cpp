/*
 * Converts the list to and from a single text, where mixed line breaks come back as CR LF.
 */
#include "platform/string_list.h"

namespace hlxk {

AnsiString TStringList::Text() const {
  size_t n = 0;
  for (const auto& l : lines_) n += l.size() + 2;
  AnsiString out;
  out.reserve(n);
  for (const auto& l : lines_) {
    out += l;
    out += "\r\n";
  }
  return out;
}

void TStringList::SetText(std::string_view text) {
  lines_.clear();
  const size_t zero = text.find('\0');
  if (zero != std::string_view::npos) text = text.substr(0, zero);
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    size_t j = i;
    while (j < n && text[j] != '\r' && text[j] != '\n') ++j;
    lines_.emplace_back(text.substr(i, j - i));
    // CR LF counts as one break, anything else as one each: "a\r\n\nb" gives "a", an empty line
    // and "b".
    if (j < n) j += (text[j] == '\r' && j + 1 < n && text[j + 1] == '\n') ? 2 : 1;
    i = j;
  }
}

}  // namespace hlxk
