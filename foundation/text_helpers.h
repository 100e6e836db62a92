// Text, number and key-and-value helpers.  Every helper works on GBK bytes,
// keeps no state, never throws, and returns a new text instead of changing
// its arguments.  Positions count from 1, list indexes and fields from 0.
// Split and look-up helpers take the separator (or searched name) first.
#pragma once

#include <string_view>

#include "platform/gbk.h"
#include "platform/string_list.h"

namespace hlxk {

// --- Numbers and booleans -------------------------------------------------
int TextToInt(std::string_view text);          // 0 when not an integer
double TextToReal(std::string_view text);      // 0 when not a real
// The usual short form of a real at p (before end): an optional sign,
// digits, an optional point and digits, 1 to 15 digits in all.  Gives
// where the form stops; null (nothing set) when it has no digit or more
// than 15.  A text that ends there reads as TextToReal reads it.
inline const char* ScanShortNumber(const char* p, const char* end, double& value) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  const char* const first = p;
  unsigned long long mantissa = 0;
  while (p < end && static_cast<unsigned char>(*p - '0') < 10)
    mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
  size_t count = static_cast<size_t>(p - first);
  size_t decimals = 0;
  if (p < end && *p == '.') {
    const char* const point = ++p;
    while (p < end && static_cast<unsigned char>(*p - '0') < 10)
      mantissa = mantissa * 10 + static_cast<unsigned>(*p++ - '0');
    decimals = static_cast<size_t>(p - point);
    count += decimals;
  }
  // Up to 15 digits are exact as a whole number, and so is their power of
  // ten: one division gives the correctly rounded value.
  if (count == 0 || count > 15) return nullptr;
  double v = static_cast<double>(mantissa);
  if (decimals > 0) v /= kPowers[decimals];
  value = negative ? -v : v;
  return p;
}
// The same form from text[from]; `end` is where it stops, false (nothing
// set) when there is none.
inline bool ScanShortReal(std::string_view text, size_t from, size_t& end, double& value) {
  if (from > text.size()) return false;
  const char* const stop = ScanShortNumber(text.data() + from, text.data() + text.size(), value);
  if (stop == nullptr) return false;
  end = static_cast<size_t>(stop - text.data());
  return true;
}
// The reals of an "x,y;" point text in one pass: f(point, value, closes) for
// every number a ',' (closes false) or a ';' (closes true) ends, `point`
// counting the ';' before it, for the first `limit` points.  Text after the
// last ';' read is left alone; each number reads as TextToReal reads it.
template <typename F>
void ForEachPointNumber(std::string_view text, size_t limit, F&& f) {
  const size_t n = text.size();
  size_t point = 0;
  size_t k = 0;
  while (point < limit && k < n) {
    size_t end = 0;
    double v = 0;
    if (!ScanShortReal(text, k, end, v) || end >= n || (text[end] != ',' && text[end] != ';')) {
      end = text.find_first_of(",;", k);
      if (end == std::string_view::npos) return;
      v = TextToReal(text.substr(k, end - k));
    }
    const bool closes = text[end] == ';';
    f(point, v, closes);
    if (closes) ++point;
    k = end + 1;
  }
}
inline double TextToDouble(std::string_view text) { return TextToReal(text); }
AnsiString IntToText(int v);
void AppendIntText(AnsiString& out, int v);      // IntToText(v) appended
AnsiString IntToTextPadded(int v, int width);  // zeros in front, also before '-'
AnsiString PadTextWithZeros(std::string_view text, int width);
AnsiString PadLeftWith(std::string_view text, std::string_view pad, int width);
AnsiString RealToText(double v);               // general format, 15 digits
void AppendRealText(AnsiString& out, double v);  // RealToText(v) appended
void AppendRealPoint(AnsiString& out, double x, double y);  // "x,y;" in RealToText
AnsiString RealToTextDecimals(double v, int decimals);
inline AnsiString BoolToText(bool b) { return b ? "1" : "0"; }
bool IsTrueText(std::string_view text);        // "True" (any case) or "1"
inline bool TextToBool(std::string_view text) { return IsTrueText(text); }

// Whole-pixel conversions; values beyond the int range saturate, NaN gives 0.
// Inline, without a library call for values inside the range: outlines and
// light maps convert a value per pixel.
inline int FloorToInt(double v) {
  if (v > -2147483648.0 && v < 2147483647.0) {
    const int i = static_cast<int>(v);  // towards zero
    return i - (static_cast<double>(i) > v ? 1 : 0);
  }
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return 0;  // NaN
}
inline int CeilToInt(double v) {
  if (v > -2147483648.0 && v < 2147483647.0) {
    const int i = static_cast<int>(v);
    return i + (static_cast<double>(i) < v ? 1 : 0);
  }
  if (v >= 2147483647.0) return 2147483647;
  if (v <= -2147483648.0) return -2147483647 - 1;
  return 0;  // NaN
}

// --- Comparison -----------------------------------------------------------
// Upper-cases a-z only (also trail bytes), then compares bytes.  Inline:
// the readers compare every key they meet.
inline bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    // Bytes that differ are equal only as the two cases of one letter.
    const char folded = static_cast<char>(a[i] | 0x20);
    if (folded != static_cast<char>(b[i] | 0x20) || folded < 'a' || folded > 'z') return false;
  }
  return true;
}
inline bool DiffersNoCase(std::string_view a, std::string_view b) { return !EqualsNoCase(a, b); }
// a-z folded to A-Z, every other byte kept.
AnsiString UpperAscii(std::string_view text);
// A-Z folded to a-z, every other byte kept.
AnsiString LowerAscii(std::string_view text);

// --- Splitting at a separator ---------------------------------------------
AnsiString SplitBefore(std::string_view sep, std::string_view text);
AnsiString SplitAfter(std::string_view sep, std::string_view text);
AnsiString SplitBeforeLast(std::string_view sep, std::string_view text);  // one-byte sep
AnsiString SplitAfterLast(std::string_view sep, std::string_view text);   // one-byte sep
int LastCharPos(std::string_view ch, std::string_view text);              // 0 when absent

// --- Key-and-value look-ups (first match in list order) -------------------
AnsiString ValueOfKey(std::string_view name, const TStringList& list);
AnsiString ValueOfKeyInText(std::string_view name, std::string_view text);
AnsiString ValueOfTabKey(std::string_view name, const TStringList& list);
int IndexOfKey(std::string_view name, const TStringList& list);
int IndexOfTextNoCase(std::string_view text, const TStringList& list);
int FindTextNoCase(std::string_view text, const TStringList& list);

// --- Lists and fields -----------------------------------------------------
void SplitToList(std::string_view sep, std::string_view text, TStringList& list, bool clearFirst = true);
void SplitToListNonEmpty(std::string_view sep, std::string_view text, TStringList& list,
                         bool clearFirst = true);
AnsiString JoinWithChar(const TStringList& list, char ch);
int TabFieldCount(std::string_view text);
AnsiString TabField(std::string_view text, int n);
AnsiString CharField(std::string_view text, char sep, int n);
// Trims bytes up to and including space at both ends, as the platform's Trim.
AnsiString Trim(std::string_view text);
// The same stretch as Trim, as a view into the text.
std::string_view TrimView(std::string_view text);
AnsiString TrimLeft(std::string_view text);
AnsiString TrimRight(std::string_view text);

// --- Characters and line breaks -------------------------------------------
AnsiString ReplaceChar(std::string_view text, char oldCh, char newCh);
inline AnsiString SubstituteChar(std::string_view text, char oldCh, char newCh) {
  return ReplaceChar(text, oldCh, newCh);
}
int CountCharIn(char ch, std::string_view text);
AnsiString StripLineBreaks(std::string_view text);
AnsiString ReplaceLineBreaks(std::string_view replacement, std::string_view text);

AnsiString EscapeBreaks56(std::string_view text);    // CR -> 05, LF -> 06
AnsiString UnescapeBreaks56(std::string_view text);
AnsiString EscapeBreaks23(std::string_view text);    // CR -> 02, LF -> 03
AnsiString UnescapeBreaks23(std::string_view text);
AnsiString EscapeBreaks78(std::string_view text);    // CR -> 07, LF -> 08
AnsiString UnescapeBreaks78(std::string_view text);
AnsiString EscapeBreaks4(std::string_view text);     // CR -> 04, LF dropped
AnsiString UnescapeBreaks4(std::string_view text);   // 04 -> CR LF

}  // namespace hlxk
