// Lines of block text, read in place: the line rules of the document's
// blocks (CR LF, CR and LF end a line, a zero byte ends the text), the
// key and value of a line, and fast searches for a block's end line.
// The shape, figure and document readers all walk their texts with these.
#pragma once

#include <cstddef>
#include <string_view>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "foundation/text_helpers.h"

namespace hlxk {

namespace block_lines {

// Where the first CR or LF at or after `from` lies in p[0, n); n for none.
// Lines are short (a key and a number, mostly): sixteen bytes are looked
// at in one step, with no call per line.
inline size_t FindLineBreak(const char* p, size_t from, size_t n) {
  size_t i = from;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  while (i + 16 <= n) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chunk, lf), _mm_cmpeq_epi8(chunk, cr)));
    if (hits != 0) return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(hits)));
    i += 16;
  }
#endif
  for (; i < n; ++i)
    if (p[i] == '\n' || p[i] == '\r') return i;
  return n;
}

// The lines of a text one at a time, by the rules of ForEachLine below, with
// where each one lies in the text: a reader can take a run of whole lines as
// one piece of the text instead of joining them again.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text.substr(0, text.find('\0'))) {}
  // The next line; false when there is none.
  bool Next(std::string_view& line) {
    const size_t n = text_.size();
    if (next_ >= n) return false;
    start_ = next_;
    // Lines end at LF, CR LF or a lone CR: the first CR or LF ends it.
    const char* base = text_.data();
    const size_t at = FindLineBreak(base, start_, n);
    line = text_.substr(start_, at - start_);
    crlf_ = at + 1 < n && base[at] == '\r' && base[at + 1] == '\n';
    next_ = at >= n ? n : crlf_ ? at + 2 : at + 1;
    return true;
  }
  // The next line given starts at `at`, a line's start (a reader that
  // found where its block ends goes on there).
  void SkipTo(size_t at) { next_ = at < text_.size() ? at : text_.size(); }
  // No line follows the one Next gave last.
  bool AtEnd() const { return next_ >= text_.size(); }
  // The last line given ends with CR LF.
  bool EndedByCrLf() const { return crlf_; }
  // Where the last line given starts, and where the next one starts.
  size_t LineStart() const { return start_; }
  size_t NextStart() const { return next_; }
  std::string_view Text() const { return text_; }

 private:
  std::string_view text_;
  size_t start_ = 0;
  size_t next_ = 0;
  bool crlf_ = false;
};

// Calls f(line) for every line of the text: CR LF, CR and LF end a line, a
// last line without an end counts, a break at the very end adds no empty
// line and a zero byte ends the text (the rules of TStringList).
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  LineCursor lines(text);
  std::string_view line;
  while (lines.Next(line)) f(line);
}

// Where the first line at or after `from` (a line's start) that equals
// `word` (ASCII case ignored; its first byte a letter) starts; text.size()
// when none does.  Only lines starting with the word's first letter are
// looked at, sixteen bytes in one step: a page's end is found without
// walking its lines.
inline size_t FindLineNoCase(std::string_view text, size_t from, std::string_view word) {
  const char* p = text.data();
  const size_t n = text.size();
  const auto is_break = [](char c) { return c == '\r' || c == '\n'; };
  const auto matches = [&](size_t s) {
    if (n - s < word.size() || !EqualsNoCase(text.substr(s, word.size()), word)) return false;
    const size_t e = s + word.size();
    return e == n || is_break(p[e]);
  };
  if (from >= n) return n;
  if (matches(from)) return from;
  const char up = static_cast<char>(word[0] & ~0x20);
  const char low = static_cast<char>(word[0] | 0x20);
  size_t i = from + 1;  // a line starts at i when p[i - 1] is a break
#if defined(__SSE2__)
  const __m128i ups = _mm_set1_epi8(up);
  const __m128i lows = _mm_set1_epi8(low);
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  while (i + 16 <= n) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i prev = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i - 1));
    const __m128i letter = _mm_or_si128(_mm_cmpeq_epi8(c, ups), _mm_cmpeq_epi8(c, lows));
    const __m128i after_break = _mm_or_si128(_mm_cmpeq_epi8(prev, lf), _mm_cmpeq_epi8(prev, cr));
    auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(letter, after_break)));
    while (hits != 0) {
      const size_t at = i + static_cast<size_t>(__builtin_ctz(hits));
      if (matches(at)) return at;
      hits &= hits - 1;
    }
    i += 16;
  }
#endif
  for (; i < n; ++i)
    if ((p[i] == up || p[i] == low) && is_break(p[i - 1]) && matches(i)) return i;
  return n;
}

// True when every line break in text[from, to) is CR LF: each CR is
// followed by an LF and each LF follows a CR, within the stretch.
inline bool OnlyCrLfBreaks(std::string_view text, size_t from, size_t to) {
  if (from >= to) return true;
  const char* p = text.data();
  if (p[from] == '\n' || p[to - 1] == '\r') return false;
  size_t i = from;
#if defined(__SSE2__)
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i cr = _mm_set1_epi8('\r');
  while (i + 17 <= to) {
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i + 1));
    // A CR here must meet an LF next, and the other way round.
    if (_mm_movemask_epi8(_mm_xor_si128(_mm_cmpeq_epi8(c, cr), _mm_cmpeq_epi8(next, lf))) != 0) return false;
    i += 16;
  }
#endif
  for (; i + 1 < to; ++i)
    if ((p[i] == '\r') != (p[i + 1] == '\n')) return false;
  return true;
}

// Where the body of a page block starting at `from` (the line after its P
// line) ends, when that body can be taken from the text as it stands: its
// PEnd line is there and every break before it is CR LF; npos otherwise.
inline size_t WholeCrLfBodyEnd(std::string_view text, size_t from) {
  const size_t end = FindLineNoCase(text, from, "PEnd");
  return end < text.size() && OnlyCrLfBreaks(text, from, end) ? end : std::string_view::npos;
}

// True when ForEachLine would give more than one line.
inline bool HasSeveralLines(std::string_view text) {
  const size_t zero = text.find('\0');
  if (zero != std::string_view::npos) text = text.substr(0, zero);
  size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) return false;
  if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ++end;
  return end + 1 < text.size();
}

// The key (text before the first "=", the whole line when there is none)
// and the value (text after it, empty when there is none).
inline void SplitLine(std::string_view line, std::string_view& key, std::string_view& value) {
  // Keys are short: a plain loop, no call per line.
  size_t eq = 0;
  while (eq < line.size() && line[eq] != '=') ++eq;
  key = line.substr(0, eq);
  value = eq < line.size() ? line.substr(eq + 1) : std::string_view{};
}

// Calls f(key, value) for the lines of the text (as ForEachLine gives
// them, SplitLine's parts) whose key holds a "_" followed by one of the
// letters `after` (lower case; either case matches), in the text's order.
// A reader that wants a few such keys (png_name, Bk_data ...) finds them
// without walking every line: only the underscores are looked at.
template <typename F>
void ForEachUnderscoreKeyLine(std::string_view text, std::string_view after, F&& f) {
  text = text.substr(0, text.find('\0'));
  const char* p = text.data();
  const size_t n = text.size();
  size_t from = 0;
  for (;;) {
    const size_t u = text.find('_', from);
    if (u == std::string_view::npos || u + 1 >= n) return;
    if (after.find(static_cast<char>(p[u + 1] | 0x20)) == std::string_view::npos) {
      from = u + 1;
      continue;
    }
    size_t start = u;
    while (start > 0 && p[start - 1] != '\n' && p[start - 1] != '\r') --start;
    const size_t end = FindLineBreak(p, u, n);
    std::string_view key, value;
    SplitLine(text.substr(start, end - start), key, value);
    if (u - start < key.size()) {
      f(key, value);
      from = end;  // the next line at most
    } else {
      from = u + 1;  // the "_" is in the value
    }
  }
}

}  // namespace block_lines

}  // namespace hlxk
