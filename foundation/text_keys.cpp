// Key-and-value look-ups in string lists.  The lists are short, so every
// look-up is a linear scan in list order and the first match wins; the key
// part of each line is compared where it stands, folding case on the fly,
// without copying or upper-casing the candidates.
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// The text before the first occurrence of sep (the whole line when it does
// not occur), as a view into the line.
inline std::string_view KeyPart(std::string_view line, std::string_view sep) {
  if (sep.empty()) return line;  // an empty separator never occurs
  const size_t p = line.find(sep);
  return p == std::string_view::npos ? line : line.substr(0, p);
}

// The text after the first occurrence of sep; empty when it does not occur.
inline std::string_view ValuePart(std::string_view line, std::string_view sep) {
  if (sep.empty()) return {};
  const size_t p = line.find(sep);
  return p == std::string_view::npos ? std::string_view() : line.substr(p + sep.size());
}

// Whether the key of line (text before the first sep) equals name, ignoring
// the case of a-z.  Cheap rejections first: the key must be exactly
// name.size() bytes long, so the line must be at least that long and, for a
// one-byte separator, the byte after the would-be key must be the
// separator (or the end of the line).
inline bool KeyEquals(std::string_view line, std::string_view sep, std::string_view name) {
  if (line.size() < name.size()) return false;
  if (sep.size() == 1 && line.size() > name.size() && line[name.size()] != sep[0]) return false;
  return EqualsNoCase(KeyPart(line, sep), name);
}

int IndexOfKeyIn(std::string_view sep, std::string_view name, const TStringList& list) {
  const int n = list.Count();
  for (int i = 0; i < n; ++i)
    if (KeyEquals(list[i], sep, name)) return i;
  return -1;
}

}  // namespace

AnsiString ValueOfKey(std::string_view name, const TStringList& list) {
  if (name.empty()) return {};
  const int i = IndexOfKeyIn("=", name, list);
  return i < 0 ? AnsiString() : AnsiString(ValuePart(list[i], "="));
}

AnsiString ValueOfKeyInText(std::string_view name, std::string_view text) {
  // The lines as a string list would split them (CR LF, CR or LF; a zero
  // byte ends the text; a break at the very end adds no line), walked in
  // place.  An empty name is searched too.
  const size_t zero = text.find('\0');
  if (zero != std::string_view::npos) text = text.substr(0, zero);
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    size_t j = i;
    while (j < n && text[j] != '\r' && text[j] != '\n') ++j;
    const std::string_view line = text.substr(i, j - i);
    if (KeyEquals(line, "=", name)) return AnsiString(ValuePart(line, "="));
    if (j < n) j += (text[j] == '\r' && j + 1 < n && text[j + 1] == '\n') ? 2 : 1;
    i = j;
  }
  return {};
}

AnsiString ValueOfTabKey(std::string_view name, const TStringList& list) {
  // Unlike IndexOfTabKey, an empty name is searched: it matches a line that
  // begins with a TAB (or is empty).
  const int i = IndexOfKeyIn("\t", name, list);
  return i < 0 ? AnsiString() : AnsiString(ValuePart(list[i], "\t"));
}

int IndexOfKey(std::string_view name, const TStringList& list) {
  return name.empty() ? -1 : IndexOfKeyIn("=", name, list);
}

int IndexOfTextNoCase(std::string_view text, const TStringList& list) {
  return text.empty() ? -1 : FindTextNoCase(text, list);
}

int FindTextNoCase(std::string_view text, const TStringList& list) {
  const int n = list.Count();
  for (int i = 0; i < n; ++i)
    if (EqualsNoCase(list[i], text)) return i;
  return -1;
}

}  // namespace hlxk
