// Comparison, splitting, trimming, characters and line-break escapes.
#include "foundation/text_helpers.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hlxk {

namespace {
// Byte-level helpers that build a new text or a view from the one passed in and share no state.
// The numbered escape pairs all run through MapBreaks and UnmapBreaks and differ only in their two
// marker bytes; the single-marker pair has its own loops because it changes the length. The
// last-separator splits both rest on LastCharPos, and Trim copies what TrimView finds.
inline char Up(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

AnsiString MapBreaks(std::string_view text, char cr, char lf) {
  AnsiString out(text);
  for (auto& c : out) {
    if (c == '\r') c = cr;
    else if (c == '\n') c = lf;
  }
  return out;
}
// Restores the original only if the text held neither marker before MapBreaks, since every marker
// byte becomes a break here. GBK trail bytes start at 0x40, so these control bytes cannot be half
// of a character.
AnsiString UnmapBreaks(std::string_view text, char cr, char lf) {
  AnsiString out(text);
  for (auto& c : out) {
    if (c == cr) c = '\r';
    else if (c == lf) c = '\n';
  }
  return out;
}
}  // namespace

AnsiString UpperAscii(std::string_view text) {
  AnsiString out(text);
  for (auto& c : out) c = Up(c);
  return out;
}

AnsiString LowerAscii(std::string_view text) {
  AnsiString out(text);
  for (char& ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return out;
}

AnsiString SplitBefore(std::string_view sep, std::string_view text) {
  // find would report an empty separator at 0 and cut everything away; this guard treats it as
  // absent, which yields the whole text.
  if (sep.empty()) return AnsiString(text);
  size_t p = text.find(sep);
  return AnsiString(p == std::string_view::npos ? text : text.substr(0, p));
}

AnsiString SplitAfter(std::string_view sep, std::string_view text) {
  if (sep.empty()) return {};
  size_t p = text.find(sep);
  // Without a separator the result is empty, whereas SplitBefore returns the whole text. Only the
  // first match counts: "a=b=c" at "=" gives "b=c".
  return p == std::string_view::npos ? AnsiString() : AnsiString(text.substr(p + sep.size()));
}

AnsiString SplitBeforeLast(std::string_view sep, std::string_view text) {
  int p = LastCharPos(sep, text);
  // p counts from 1, so p - 1 bytes precede the separator: "a.b.c" gives p = 4 and "a.b". A
  // separator that is not one byte long also gives p = 0, hence the whole text.
  return p == 0 ? AnsiString(text) : AnsiString(text.substr(0, static_cast<size_t>(p - 1)));
}

AnsiString SplitAfterLast(std::string_view sep, std::string_view text) {
  int p = LastCharPos(sep, text);
  // The position counted from 1 is also the zero-based index just past the separator, so no
  // adjustment is needed.
  return p == 0 ? AnsiString() : AnsiString(text.substr(static_cast<size_t>(p)));
}

int LastCharPos(std::string_view ch, std::string_view text) {
  if (ch.size() != 1) return 0;
  size_t p = text.rfind(ch[0]);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// The unsigned casts matter: where char is signed, GBK bytes from 0x80 up would be negative and
// get trimmed as blanks. An all-blank text ends with a == b, an empty view. The result points into
// the caller's bytes and must not outlive them.
std::string_view TrimView(std::string_view text) {
  size_t a = 0, b = text.size();
  while (a < b && static_cast<unsigned char>(text[a]) <= 0x20) ++a;
  while (b > a && static_cast<unsigned char>(text[b - 1]) <= 0x20) --b;
  return text.substr(a, b - a);
}

AnsiString Trim(std::string_view text) { return AnsiString(TrimView(text)); }

AnsiString TrimLeft(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && static_cast<unsigned char>(text[i]) <= 0x20) ++i;
  return AnsiString(text.substr(i));
}

AnsiString TrimRight(std::string_view text) {
  size_t n = text.size();
  while (n > 0 && static_cast<unsigned char>(text[n - 1]) <= 0x20) --n;
  return AnsiString(text.substr(0, n));
}

AnsiString ReplaceChar(std::string_view text, char oldCh, char newCh) {
  AnsiString out(text);
  for (auto& c : out)
    if (c == oldCh) c = newCh;
  return out;
}

int CountCharIn(char ch, std::string_view text) {
  int n = 0;
  size_t i = 0;
  const size_t size = text.size();
#if defined(__SSE2__)
  // Sixteen bytes in one step: point lists are long and this counts them
  // before they are read.
  // Each hit subtracts -1 from its byte's counter; the counters are summed
  // before any of them can pass 255.
  const __m128i wanted = _mm_set1_epi8(ch);
  const __m128i zero = _mm_setzero_si128();
  while (i + 16 <= size) {
    __m128i counters = zero;
    // At most 255 steps, or 4080 bytes, go into one set of counters; the outer loop then starts a
    // fresh set.
    for (int step = 0; step < 255 && i + 16 <= size; ++step, i += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
      counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(chunk, wanted));
    }
    // Summing against zero leaves one total per eight-byte half, so the next line adds the low and
    // the high half.
    const __m128i sums = _mm_sad_epu8(counters, zero);
    n += _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums));
  }
#endif
  // Takes the last bytes, fewer than 16, or the whole text without SSE2: 40 bytes leave 8 here.
  for (; i < size; ++i)
    if (text[i] == ch) ++n;
  return n;
}

AnsiString StripLineBreaks(std::string_view text) {
  AnsiString out;
  for (char c : text)
    if (c != '\r' && c != '\n') out += c;
  return out;
}

AnsiString ReplaceLineBreaks(std::string_view replacement, std::string_view text) {
  AnsiString out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += replacement;
      // Skips the LF of a CR LF pair so it yields one replacement; LF followed by CR yields two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      out += replacement;
    } else {
      out += text[i];
    }
  }
  return out;
}

AnsiString EscapeBreaks56(std::string_view text) { return MapBreaks(text, '\x05', '\x06'); }
AnsiString UnescapeBreaks56(std::string_view text) { return UnmapBreaks(text, '\x05', '\x06'); }
AnsiString EscapeBreaks23(std::string_view text) { return MapBreaks(text, '\x02', '\x03'); }
AnsiString UnescapeBreaks23(std::string_view text) { return UnmapBreaks(text, '\x02', '\x03'); }
AnsiString EscapeBreaks78(std::string_view text) { return MapBreaks(text, '\x07', '\x08'); }
AnsiString UnescapeBreaks78(std::string_view text) { return UnmapBreaks(text, '\x07', '\x08'); }

// CR alone carries the break, so a lone LF vanishes ("a\nb" becomes "ab") and a lone CR comes back
// from UnescapeBreaks4 as CR LF.
AnsiString EscapeBreaks4(std::string_view text) {
  AnsiString out;
  for (char c : text) {
    if (c == '\r') out += '\x04';
    else if (c != '\n') out += c;
  }
  return out;
}

AnsiString UnescapeBreaks4(std::string_view text) {
  AnsiString out;
  for (char c : text) {
    if (c == '\x04') out += "\r\n";
    else out += c;
  }
  return out;
}

}  // namespace hlxk
