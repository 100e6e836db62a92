// Quote- and bracket-aware splitting, unquoting and scanning of program and
// argument texts.
#include <charconv>
#include <cmath>
#include <system_error>

#include "foundation/script_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

bool IsQuote(char c) { return c == '"' || c == '\''; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Index of the next byte equal to q after index i; npos when there is none.
size_t NextEqual(std::string_view text, size_t i, char q) { return text.find(q, i + 1); }

char CloserOf(char opener) {
  switch (opener) {
    case '(': return ')';
    case '[': return ']';
    case '{': return '}';
    case '<': return '>';
    default: return 0;
  }
}

// Positions from..to clamped to the text; false when nothing is left.
bool ClampRange(int& from, int& to, std::string_view text) {
  if (from < 1) from = 1;
  const int n = static_cast<int>(text.size());
  if (to > n) to = n;
  return from <= to;
}

// For a decimal number text ("123.45E-6", no sign) whose value is out of a
// double's range: whether its magnitude is at least 1, i.e. it overflows
// rather than underflows.
bool MagnitudeAboveOne(std::string_view number) {
  const size_t e = number.find_first_of("eE");
  const std::string_view mantissa = number.substr(0, e);
  long exponent = 0;
  if (e != std::string_view::npos) {
    size_t i = e + 1;
    bool negative = false;
    if (i < number.size() && (number[i] == '-' || number[i] == '+')) negative = number[i++] == '-';
    for (; i < number.size(); ++i)
      if (exponent < 100000000) exponent = exponent * 10 + (number[i] - '0');
    if (negative) exponent = -exponent;
  }
  // Decimal position of the first non-zero digit: value ~ 10^(lead + exponent).
  long lead = 0;
  const size_t point = mantissa.find('.');
  const size_t intEnd = point == std::string_view::npos ? mantissa.size() : point;
  const size_t firstNonZero = mantissa.find_first_not_of("0.");
  if (firstNonZero == std::string_view::npos) return false;  // zero
  if (firstNonZero < intEnd)
    lead = static_cast<long>(intEnd - firstNonZero) - 1;
  else
    lead = -static_cast<long>(firstNonZero - intEnd);
  return lead + exponent >= 0;
}

}  // namespace

// --- Argument splitting -----------------------------------------------------

void SplitCommaQuoted(std::string_view text, TStringList& list) {
  list.Clear();
  AnsiString item;
  bool inQuote = false;
  for (const char c : text) {
    if (c == '"') {
      inQuote = !inQuote;
    } else if (c == ',' && !inQuote) {
      list.Add(std::move(item));
      item.clear();
      continue;
    }
    item += c;
  }
  list.Add(std::move(item));
}

void SplitArgsNested(std::string_view text, TStringList& list) {
  list.Clear();
  AnsiString item;
  const int n = static_cast<int>(text.size());
  for (int i = 0; i < n; ++i) {
    const char c = text[static_cast<size_t>(i)];
    int close = -1;  // index of the byte that ends a quoted part or group
    if (IsQuote(c)) {
      const size_t q = NextEqual(text, static_cast<size_t>(i), c);
      close = q == std::string_view::npos ? -1 : static_cast<int>(q);
    } else if (c == '(' || c == '[' || c == '{') {
      const int pos = FindCloser(c, text, i + 2, n);  // positions from 1
      close = pos < 0 ? -1 : pos - 1;
    } else if (c == ',') {
      list.Add(std::move(item));
      item.clear();
      continue;
    } else {
      item += c;
      continue;
    }
    if (close < 0) {  // not closed: the rest is one item
      item.append(text.substr(static_cast<size_t>(i)));
      list.Add(std::move(item));
      return;
    }
    item.append(text.substr(static_cast<size_t>(i), static_cast<size_t>(close - i + 1)));
    i = close;
  }
  if (!item.empty()) list.Add(std::move(item));
}

void SplitTabs(std::string_view text, TStringList& list) {
  list.Clear();
  size_t start = 0;
  for (;;) {
    const size_t p = text.find('\t', start);
    if (p == std::string_view::npos) {
      list.Add(AnsiString(text.substr(start)));
      return;
    }
    list.Add(AnsiString(text.substr(start, p - start)));
    start = p + 1;
  }
}

AnsiString CommaItemAt(int n, std::string_view text) {
  if (n < 0) return {};
  int index = 0;
  AnsiString item;
  char quote = 0;
  for (const char c : text) {
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (IsQuote(c)) {
      quote = c;
    } else if (c == ',') {
      if (index == n) return item;
      ++index;
      item.clear();
      continue;
    }
    if (index == n) item += c;
  }
  return index == n ? item : AnsiString();
}

int CommaItemCount(std::string_view text) {
  const int commas = CountCharOutsideDQuotes(',', text);
  if (commas > 0) return commas + 1;
  for (const char c : text)
    if (static_cast<unsigned char>(c) > 0x20) return 1;
  return 0;
}

int CountCharOutsideDQuotes(char ch, std::string_view text) {
  int count = 0;
  bool inQuote = false;
  for (const char c : text) {
    if (c == '"')
      inQuote = !inQuote;
    else if (!inQuote && c == ch)
      ++count;
  }
  return count;
}

AnsiString QuoteMarkedArgs(std::string_view args, std::string_view mask) {
  AnsiString out;
  int j = 0;
  size_t start = 0;
  for (;;) {
    const size_t p = args.find(',', start);
    const bool last = p == std::string_view::npos;
    const std::string_view piece = last ? args.substr(start) : args.substr(start, p - start);
    if (last && piece.empty()) break;  // nothing after a final comma
    if (j > 0) out += ',';
    const AnsiString value = TrimUnquote(piece);
    if (CommaItemAt(j, mask) == "1")
      out += '"' + value + '"';
    else
      out += value;
    ++j;
    if (last) break;
    start = p + 1;
  }
  return out;
}

// --- Unquoting and tests ----------------------------------------------------

AnsiString TrimUnquote(std::string_view text) {
  std::string_view s = TrimView(text);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
  return AnsiString(s);
}

AnsiString TrimUnquoteArg(std::string_view text) {
  AnsiString s = Trim(text);
  if (s.size() >= 2 && IsQuote(s.front()) && s.back() == s.front()) return s.substr(1, s.size() - 2);
  return s;
}

bool IsFloatText(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
  const size_t start = i;
  bool digits = false;
  while (i < n && IsDigit(text[i])) ++i, digits = true;
  const size_t whole_digits = i - start;
  bool point = false;
  if (i < n && text[i] == '.') {
    point = true;
    ++i;
    while (i < n && IsDigit(text[i])) ++i, digits = true;
  }
  if (!digits && !point) return false;
  size_t end = i;
  bool exponent = false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    bool expDigits = false;
    while (i < n && IsDigit(text[i])) ++i, expDigits = true;
    if (expDigits) end = i;
    exponent = expDigits;
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return false;
  if (!digits) return true;  // a lone separator, with or without sign
  // Without an exponent, up to 308 digits before the point stay below
  // 10^308, under the largest double: the number is representable.
  if (!exponent && whole_digits <= 308) return true;
  // The value must be representable: a magnitude beyond the largest double
  // is no number, one too small for a double reads as 0.
  double v = 0;
  const auto res = std::from_chars(text.data() + start, text.data() + end, v);
  if (res.ec == std::errc()) return std::isfinite(v);
  if (res.ec != std::errc::result_out_of_range) return false;
  return !MagnitudeAboveOne(text.substr(start, end - start));
}

size_t FindFirstOf(std::string_view text, std::string_view set) {
  // One bit per byte value of the set.
  uint64_t in_set[4] = {};
  for (const char c : set) {
    const auto b = static_cast<unsigned char>(c);
    in_set[b >> 6] |= uint64_t{1} << (b & 63);
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((in_set[b >> 6] >> (b & 63)) & 1) return i;
  }
  return std::string_view::npos;
}

bool HasDollarMark(std::string_view text) {
  const size_t p = text.find('$');
  return p != std::string_view::npos && p + 1 < text.size();
}

double RoundTo9(double x) { return std::nearbyint((x + 1E-11) * 1E9) / 1E9; }

// --- Scanning ---------------------------------------------------------------

int PosOutsideDQuotes(char ch, std::string_view text) {
  bool inQuote = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"')
      inQuote = !inQuote;
    else if (!inQuote && c == ch)
      return static_cast<int>(i) + 1;
  }
  return -1;
}

int PosOutsideQuotes(char ch, std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsQuote(c)) {
      i = NextEqual(text, i, c);
      if (i == std::string_view::npos) return -1;
    } else if (c == ch) {
      return static_cast<int>(i) + 1;
    }
  }
  return -1;
}

int FindCloser(char opener, std::string_view text, int from, int to) {
  const char closer = CloserOf(opener);
  if (closer == 0 || opener == '<' || !ClampRange(from, to, text)) return -1;
  int depth = 0;
  for (int i = from; i <= to; ++i) {
    const char c = text[static_cast<size_t>(i - 1)];
    if (IsQuote(c)) {
      int j = i + 1;
      while (j <= to && text[static_cast<size_t>(j - 1)] != c) ++j;
      if (j > to) return -1;  // an unmatched quote ends the scan
      i = j;
    } else if (c == opener) {
      ++depth;
    } else if (c == closer) {
      if (depth == 0) return i;
      --depth;
    }
  }
  return -1;
}

}  // namespace hlxk
