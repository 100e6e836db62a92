// Number and boolean texts.
//
// Real numbers are always read and written with "." as the decimal
// separator, whatever the user's locale says: every file the program reads
// and writes (documents, settings, programs) holds ".", and a locale with ","
// would otherwise make those files unreadable.  For the same reason nothing
// here goes through strtod/printf, which follow the C locale that Qt sets from
// the environment; std::from_chars / std::to_chars are locale-free.
#include <algorithm>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// NaN and infinities print as the platform prints them; nothing reads them
// back (TextToReal gives 0 for them).
bool SpecialText(double v, AnsiString& out) {
  if (std::isnan(v)) {
    out = "NAN";
    return true;
  }
  if (std::isinf(v)) {
    out = v < 0 ? "-INF" : "INF";
    return true;
  }
  return false;
}

constexpr int kGeneralDigits = 15;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// The decimal digits of m written so that they end just before `end`;
// returns where they start.
char* DigitsBefore(char* end, uint64_t m) {
  while (m >= 100) {
    const auto pair = static_cast<size_t>(m % 100) * 2;
    m /= 100;
    end -= 2;
    end[0] = kDigitPairs[pair];
    end[1] = kDigitPairs[pair + 1];
  }
  if (m >= 10) {
    end -= 2;
    end[0] = kDigitPairs[m * 2];
    end[1] = kDigitPairs[m * 2 + 1];
  } else {
    *--end = static_cast<char>('0' + m);
  }
  return end;
}

// ".d", ".dd" or ".ddd" for every thousandth 1 ... 999, trailing zeros
// dropped, right-aligned in four bytes, with its length: the fraction of a
// value with up to three decimals is one copy.
struct TThousandths {
  struct Entry {
    char text[4];
    unsigned char size;
  };
  Entry entries[1000];
  constexpr TThousandths() : entries() {
    for (int f = 1; f < 1000; ++f) {
      char digits[3] = {static_cast<char>('0' + f / 100), static_cast<char>('0' + f / 10 % 10),
                        static_cast<char>('0' + f % 10)};
      int n = 3;
      while (digits[n - 1] == '0') --n;
      Entry& e = entries[f];
      e.size = static_cast<unsigned char>(n + 1);
      for (int i = 0; i < 4; ++i) e.text[i] = '0';
      e.text[3 - n] = '.';
      for (int i = 0; i < n; ++i) e.text[4 - n + i] = digits[i];
    }
  }
};
constexpr TThousandths kThousandths;

// Drops the trailing zeros of m (a number of 15 or 16 digits has at most 15),
// no more than d of them, counting d down.
void DropTrailingZeros(uint64_t& m, int& d) {
  if (d >= 8 && m % 100000000 == 0) {
    m /= 100000000;
    d -= 8;
  }
  if (d >= 4 && m % 10000 == 0) {
    m /= 10000;
    d -= 4;
  }
  if (d >= 2 && m % 100 == 0) {
    m /= 100;
    d -= 2;
  }
  if (d >= 1 && m % 10 == 0) {
    m /= 10;
    d -= 1;
  }
}

// The general format: at most 15 significant digits (rounded to nearest),
// no trailing zeros, the fixed form for decimal exponents -3 ... 15
// (0.000ddd ... ddd000) and otherwise d.dddE+-x.
//
// The quick ways: the text of a finite v written so that it ends just
// before `end` (at most 21 characters), for whole numbers below 10^15 and
// the fixed range 10^-3 ... 10^9 of everyday coordinates and sizes; null for
// any other value, which AppendGeneral then writes the general way.  The
// writers call this for every coordinate of every outline.
char* QuickRealBefore(char* end, double v) {
  if (v == 0) {
    *--end = '0';
    return end;
  }
  const bool negative = v < 0;
  if (negative) v = -v;
  char* start = nullptr;
  // Whole numbers below 10^15 are their own digits: the shortest text that
  // reads back as an integer double below 2^53 is the integer itself.
  // (Truncating casts stand for floor here and below: the values are
  // positive and far below 2^63, and a cast needs no call into the maths
  // library.  They go through int64_t, which the processor converts in one
  // instruction each way; uint64_t takes a branch and several.)
  if (v < 1e15 && v == static_cast<double>(static_cast<int64_t>(v))) {
    start = DigitsBefore(end, static_cast<uint64_t>(static_cast<int64_t>(v)));
  } else if (v >= 1e-3 && v < 1e9) {
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                                         1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};
    uint64_t m = 0;
    int d = 0;
    // Up to three decimals, as most coordinates have: when v x 1000 comes
    // out a whole number N, v lies within 2^-53 of N / 1000 relative to v
    // (the product's rounding), less than half a unit of the 15th digit, so
    // N / 1000 is v rounded to 15 digits: the whole part of N / 1000 and
    // its thousandths without their trailing zeros.  (Whole values took the
    // way above, so the thousandths are not 0.)
    const double t = v * 1000;
    if (const auto n = static_cast<int64_t>(t); t == static_cast<double>(n)) {
      const TThousandths::Entry& fraction = kThousandths.entries[static_cast<size_t>(n % 1000)];
      std::memcpy(end - 4, fraction.text, 4);
      start = DigitsBefore(end - fraction.size, static_cast<uint64_t>(n / 1000));
      if (negative) *--start = '-';
      return start;
    } else {
      // v rounded to 15 significant digits is the whole number nearest to
      // v x 10^d for the d that leaves 15 digits.  The computed product is
      // within half a unit of its last place of the exact one, and away from
      // an exact half that cannot move it across the half (the half is a
      // multiple of that unit), so its rounding is that of the exact value;
      // an exact half is left to the general way.  Rounded to 15 digits, the
      // trailing zeros dropped, is also the shortest text when that has at
      // most 15 digits (see AppendGeneral), so this gives the same text in
      // every case.
      //
      // Digits before the point; 0, -1, -2 for 0.1 ..., 0.01 ..., 0.001 ...
      // (the doubles nearest 0.1, 0.01 and 0.001 lie above them).
      int whole_digits = v >= 0.1 ? 0 : v >= 0.01 ? -1 : -2;
      if (v >= 1)
        for (whole_digits = 1; whole_digits < 9 && v >= kPowers[whole_digits];) ++whole_digits;
      d = kGeneralDigits - whole_digits;
      const double p = v * kPowers[d];
      const auto whole = static_cast<int64_t>(p);
      const double frac = p - static_cast<double>(whole);
      if (frac == 0.5) return nullptr;
      // Below a half (also just below the whole part) rounds down, above it up.
      m = static_cast<uint64_t>(whole) + (frac > 0.5 ? 1 : 0);
    }
    DropTrailingZeros(m, d);
    // The d places after the point (leading zeros included; none is
    // trailing now), the point, then the whole part ("0" for none).
    start = end;
    int i = 0;
    for (; i + 2 <= d; i += 2) {
      const auto pair = static_cast<size_t>(m % 100) * 2;
      m /= 100;
      start -= 2;
      start[0] = kDigitPairs[pair];
      start[1] = kDigitPairs[pair + 1];
    }
    if (i < d) {
      *--start = static_cast<char>('0' + m % 10);
      m /= 10;
    }
    if (d > 0) *--start = '.';
    start = DigitsBefore(start, m);
  } else {
    return nullptr;
  }
  if (negative) *--start = '-';
  return start;
}

// Appends a finite v in the general format; with fixed_only always the fixed
// form.
void AppendGeneral(AnsiString& out, double v, bool fixed_only) {
  char text[32];
  char* const end = text + sizeof text;
  if (const char* start = QuickRealBefore(end, v)) {
    out.append(start, static_cast<size_t>(end - start));
    return;
  }
  if (v < 0) {
    out += '-';
    v = -v;
  }
  // d.ddd...e+XX.  The shortest text that reads back as the same double is
  // quick to make; when it has no more than 15 digits it is also the value
  // rounded to 15 digits, because a double's spacing is finer than that grid
  // -- for normal numbers; subnormal ones are spaced coarser.  Otherwise
  // round the binary value to 15 digits.
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
  const char* e = std::find(buf, res.ptr, 'e');
  if (v < DBL_MIN || e - buf > kGeneralDigits + 1) {
    res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, kGeneralDigits - 1);
    e = std::find(buf, res.ptr, 'e');
  }
  // The significant digits: the one before the point and those after it,
  // trailing zeros dropped.
  char digits[kGeneralDigits + 2];
  int n = 0;
  digits[n++] = buf[0];
  for (const char* c = buf + 2; c < e; ++c) digits[n++] = *c;
  while (n > 1 && digits[n - 1] == '0') --n;
  int exp10 = 0;
  std::from_chars(e + (e[1] == '+' ? 2 : 1), res.ptr, exp10);
  // value = 0.d1d2... x 10^exponent
  const int exponent = exp10 + 1;
  if (fixed_only || (exponent >= -3 && exponent <= 15)) {
    if (exponent <= 0) {
      out += "0.";
      out.append(static_cast<size_t>(-exponent), '0');
      out.append(digits, static_cast<size_t>(n));
    } else if (n <= exponent) {
      out.append(digits, static_cast<size_t>(n));
      out.append(static_cast<size_t>(exponent - n), '0');
    } else {
      out.append(digits, static_cast<size_t>(exponent));
      out += '.';
      out.append(digits + exponent, static_cast<size_t>(n - exponent));
    }
    return;
  }
  out += digits[0];
  if (n > 1) {
    out += '.';
    out.append(digits + 1, static_cast<size_t>(n - 1));
  }
  out += 'E';
  char ebuf[8];
  const auto eres = std::to_chars(ebuf, ebuf + sizeof ebuf, exponent - 1);
  out.append(ebuf, static_cast<size_t>(eres.ptr - ebuf));
}

AnsiString GeneralFormat(double v, bool fixed_only) {
  AnsiString out;
  if (SpecialText(v, out)) return out;
  AppendGeneral(out, v, fixed_only);
  return out;
}

// Rounds `expansion`, the exact fixed-point expansion of a non-negative
// double ("123.456..."), at `decimals` places after the point (a negative
// count rounds to tens, hundreds ...), an exact half going to the even
// neighbour.  The result is a plain decimal text for from_chars.
AnsiString RoundExpansion(std::string_view expansion, int decimals) {
  const size_t point = expansion.find('.');
  AnsiString all(expansion.substr(0, point));
  long pointAt = static_cast<long>(all.size());  // integer digits
  if (point != std::string_view::npos) all.append(expansion.substr(point + 1));
  long keep = pointAt + decimals;  // digits kept
  if (keep >= static_cast<long>(all.size())) return AnsiString(expansion);
  if (keep < 1) {  // every kept digit is a leading zero
    all.insert(0, static_cast<size_t>(1 - keep), '0');
    pointAt += 1 - keep;
    keep = 1;
  }
  const size_t k = static_cast<size_t>(keep);
  bool up = false;
  if (all[k] > '5') {
    up = true;
  } else if (all[k] == '5') {
    const bool beyond = all.find_first_not_of('0', k + 1) != AnsiString::npos;
    up = beyond || (all[k - 1] - '0') % 2 == 1;
  }
  all.resize(k);
  if (up) {
    size_t i = k;
    while (i > 0 && all[i - 1] == '9') all[--i] = '0';
    if (i == 0) {
      all.insert(0, 1, '1');
      ++pointAt;
    } else {
      ++all[i - 1];
    }
  }
  if (decimals <= 0) {
    all.append(static_cast<size_t>(pointAt - static_cast<long>(all.size())), '0');
    return all;
  }
  all.insert(static_cast<size_t>(pointAt), 1, '.');
  return all;
}

}  // namespace

int TextToInt(std::string_view text) {
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= n) return 0;

  bool hex = false;
  if (text[i] == '$' || text[i] == 'x' || text[i] == 'X') {
    hex = true;
    ++i;
  } else if (text[i] == '0' && i + 1 < n && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }

  if (hex) {
    const size_t start = i;
    uint32_t v = 0;
    for (; i < n; ++i) {
      const int d = HexDigit(text[i]);
      if (d < 0) return 0;
      if (i - start >= 8) return 0;  // a ninth digit
      v = (v << 4) | static_cast<uint32_t>(d);
    }
    if (i == start) return 0;
    if (negative) v = 0u - v;
    return static_cast<int>(v);  // the 32 bits as they are
  }

  const size_t start = i;
  int64_t v = 0;
  for (; i < n; ++i) {
    if (!IsDigit(text[i])) return 0;
    v = v * 10 + (text[i] - '0');
    if (v > int64_t{INT_MAX} + 1) return 0;
  }
  if (i == start) return 0;
  if (negative) v = -v;
  if (v > INT_MAX) return 0;
  return static_cast<int>(v);
}

double TextToReal(std::string_view text) {
  static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  {
    // The usual form in one pass, nothing else in the text.
    size_t end = 0;
    double v = 0;
    if (ScanShortReal(text, 0, end, v) && end == text.size()) return v;
  }
  size_t i = 0;
  const size_t n = text.size();
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';

  // Check the grammar and find the number itself (without sign and spaces),
  // which from_chars then converts.
  const size_t start = i;
  bool digits = false;
  while (i < n && IsDigit(text[i])) ++i, digits = true;
  bool point = false;
  if (i < n && text[i] == '.') {
    point = true;
    ++i;
    while (i < n && IsDigit(text[i])) ++i, digits = true;
  }
  if (!digits && !point) return 0;
  size_t end = i;
  bool exponent = false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '-' || text[i] == '+')) ++i;
    bool expDigits = false;
    while (i < n && IsDigit(text[i])) ++i, expDigits = true;
    if (expDigits) end = i, exponent = true;  // a letter without digits is exponent 0
  }
  while (i < n && text[i] == ' ') ++i;
  if (i != n) return 0;
  if (!digits) return 0;  // a lone separator

  // Up to 15 digits without an exponent, between spaces, the same way.
  if (!exponent && end - start <= 16) {
    uint64_t mantissa = 0;
    int count = 0;
    int decimals = 0;
    bool after_point = false;
    for (size_t k = start; k < end; ++k) {
      if (text[k] == '.') {
        after_point = true;
        continue;
      }
      mantissa = mantissa * 10 + static_cast<uint64_t>(text[k] - '0');
      ++count;
      if (after_point) ++decimals;
    }
    if (count <= 15) {
      const double v = static_cast<double>(mantissa) / kPowers[decimals];
      return negative ? -v : v;
    }
  }
  double v = 0;
  const auto res = std::from_chars(text.data() + start, text.data() + end, v);
  if (res.ec != std::errc() || res.ptr != text.data() + end || !std::isfinite(v)) return 0;
  return negative ? -v : v;
}

AnsiString IntToText(int v) { return std::to_string(v); }

void AppendIntText(AnsiString& out, int v) {
  char buf[16];
  const auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<size_t>(res.ptr - buf));
}

AnsiString IntToTextPadded(int v, int width) { return PadTextWithZeros(IntToText(v), width); }

AnsiString PadTextWithZeros(std::string_view text, int width) { return PadLeftWith(text, "0", width); }

AnsiString PadLeftWith(std::string_view text, std::string_view pad, int width) {
  AnsiString out;
  const long times = static_cast<long>(width) - static_cast<long>(text.size());
  if (times > 0 && !pad.empty()) {
    out.reserve(static_cast<size_t>(times) * pad.size() + text.size());
    for (long i = 0; i < times; ++i) out += pad;
  }
  out += text;
  return out;
}

AnsiString RealToText(double v) { return GeneralFormat(v, false); }

void AppendRealText(AnsiString& out, double v) {
  if (std::isnan(v)) {
    out += "NAN";
  } else if (std::isinf(v)) {
    out += v < 0 ? "-INF" : "INF";
  } else {
    AppendGeneral(out, v, false);
  }
}

void AppendRealPoint(AnsiString& out, double x, double y) {
  // Most points go out in one piece: "x,y;" made backwards in a buffer.
  char text[64];
  char* const end = text + sizeof text;
  char* start = end;
  *--start = ';';
  start = QuickRealBefore(start, y);
  if (start != nullptr) {
    *--start = ',';
    start = QuickRealBefore(start, x);
  }
  if (start != nullptr) {
    out.append(start, static_cast<size_t>(end - start));
    return;
  }
  AppendRealText(out, x);
  out += ',';
  AppendRealText(out, y);
  out += ';';
}

AnsiString RealToTextDecimals(double v, int decimals) {
  AnsiString special;
  if (SpecialText(v, special)) return special;
  // More places than any double holds exactly change nothing but the number
  // of zeros appended; the cap keeps absurd requests from allocating without
  // bound.
  constexpr int kMaxDecimals = 1100;
  if (decimals > kMaxDecimals) decimals = kMaxDecimals;
  if (decimals < -400) decimals = -400;

  // Round on the exact binary value: to_chars with enough places gives the
  // exact expansion (every double is a dyadic fraction with at most 1074
  // places), so a half is a half only when the binary value is one.
  // Round on the exact binary value: every double is a dyadic fraction with
  // at most 1074 places, so to_chars with that many places gives its exact
  // expansion, and a half is a half only when the binary value is one.
  char buf[1500];
  const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, 1074);
  const AnsiString digits = RoundExpansion(std::string_view(buf, static_cast<size_t>(res.ptr - buf)), decimals);
  double rounded = 0;
  if (std::from_chars(digits.data(), digits.data() + digits.size(), rounded).ec == std::errc::result_out_of_range)
    rounded = HUGE_VAL;  // rounded up past the largest double
  if (v < 0) rounded = -rounded;
  if (SpecialText(rounded, special)) return special;

  // Printed in the general format -- but always in its fixed form: the
  // scientific form followed by padding zeros ("1E-5.00000") is no number.
  AnsiString text = GeneralFormat(rounded, true);
  if (decimals < 1) return text;
  const size_t point = text.find('.');
  if (point == AnsiString::npos) {
    text += '.';
    text.append(static_cast<size_t>(decimals), '0');
  } else {
    const size_t have = text.size() - point - 1;
    if (have < static_cast<size_t>(decimals)) text.append(static_cast<size_t>(decimals) - have, '0');
  }
  return text;
}

bool IsTrueText(std::string_view text) { return text == "1" || EqualsNoCase(text, "True"); }

}  // namespace hlxk
