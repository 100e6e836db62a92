// Cutting texts into list items and fields.
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// Calls piece(view) for every piece of text cut at sep, searched left to
// right without overlap; an empty separator never occurs, so the whole text
// is one piece.
template <typename F>
void ForEachPiece(std::string_view sep, std::string_view text, F&& piece) {
  if (sep.empty()) {
    piece(text);
    return;
  }
  size_t i = 0;
  for (;;) {
    const size_t p = text.find(sep, i);
    if (p == std::string_view::npos) {
      piece(text.substr(i));
      return;
    }
    piece(text.substr(i, p - i));
    i = p + sep.size();
  }
}

inline bool IsBlank(std::string_view text) {
  for (char c : text)
    if (static_cast<unsigned char>(c) > 0x20) return false;
  return true;
}

}  // namespace

void SplitToList(std::string_view sep, std::string_view text, TStringList& list, bool clearFirst) {
  if (clearFirst) list.Clear();
  ForEachPiece(sep, text, [&](std::string_view p) { list.Add(Trim(p)); });
}

void SplitToListNonEmpty(std::string_view sep, std::string_view text, TStringList& list, bool clearFirst) {
  if (clearFirst) list.Clear();
  ForEachPiece(sep, text, [&](std::string_view p) {
    if (!IsBlank(p)) list.Add(Trim(p));
  });
}

AnsiString JoinWithChar(const TStringList& list, char ch) {
  AnsiString out;
  for (int i = 0; i < list.Count(); ++i) {
    if (i) out += ch;
    out += list[i];
  }
  return out;
}

int TabFieldCount(std::string_view text) {
  if (IsBlank(text)) return 0;
  return CountCharIn('\t', text) + 1;
}

AnsiString CharField(std::string_view text, char sep, int n) {
  if (n < 0) return {};
  size_t start = 0;
  for (int k = 0; k < n; ++k) {
    const size_t p = text.find(sep, start);
    if (p == std::string_view::npos) return {};
    start = p + 1;
  }
  const size_t end = text.find(sep, start);
  return AnsiString(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

AnsiString TabField(std::string_view text, int n) { return CharField(text, '\t', n); }

}  // namespace hlxk
