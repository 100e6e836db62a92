// Number texts of the Python-like language: bases, padding, thousands
// groups and the exponent format.
#include <climits>
#include <cmath>
#include <cstdint>

#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

template <typename Pred>
bool AllBytes(std::string_view text, Pred pred) {
  for (const char c : text)
    if (!pred(c)) return false;
  return true;
}

// Sum of HexDigitValue(byte) * base^k, k counted from the last byte; -1 when
// it leaves the 32-bit range.
int DigitsToInt(std::string_view text, int base) {
  int64_t v = 0;
  for (const char c : text) {
    v = v * base + HexDigitValue(c);
    if (v > INT_MAX) return -1;
  }
  return static_cast<int>(v);
}

AnsiString IntToBase(std::string_view text, int bits) {
  const int v = TextToInt(text);
  if (v <= 0) return "0";
  AnsiString out;
  for (unsigned u = static_cast<unsigned>(v); u != 0; u >>= bits)
    out.insert(out.begin(), static_cast<char>('0' + (u & ((1u << bits) - 1))));
  return out;
}

}  // namespace

bool IsBinaryDigits(std::string_view text) {
  return AllBytes(text, [](char c) { return c == '0' || c == '1'; });
}

bool IsOctalDigits(std::string_view text) {
  return AllBytes(text, [](char c) { return c >= '0' && c <= '7'; });
}

bool IsHexDigits(std::string_view text) {
  return AllBytes(text, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
  });
}

int BinaryTextToInt(std::string_view text) {
  // 32-bit arithmetic that wraps as the platform's integers do: weights
  // beyond bit 31 add nothing.
  uint32_t v = 0;
  uint32_t weight = 1;
  for (size_t i = text.size(); i-- > 0; weight <<= 1)
    if (text[i] == '1') v += weight;
  return static_cast<int>(v);
}

int HexDigitValue(char c) {
  if (c >= '1' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

int OctalTextToInt(std::string_view text) { return DigitsToInt(text, 8); }
int HexTextToInt(std::string_view text) { return DigitsToInt(text, 16); }

AnsiString IntToBinaryText(std::string_view text) { return IntToBase(text, 1); }
AnsiString IntToOctalText(std::string_view text) { return IntToBase(text, 3); }

AnsiString PadCentre(std::string_view text, int width) {
  const long free = static_cast<long>(width) - static_cast<long>(text.size());
  if (free <= 0) return AnsiString(text);
  const long after = free / 2;
  AnsiString out(static_cast<size_t>(free - after), ' ');
  out += text;
  out.append(static_cast<size_t>(after), ' ');
  return out;
}

AnsiString PadRight(std::string_view text, int width) { return PadRightWith(text, " ", width); }
AnsiString PadLeft(std::string_view text, int width) { return PadLeftWith(text, " ", width); }

AnsiString GroupThousands(std::string_view number) {
  const size_t point = number.rfind('.');
  std::string_view whole = number.substr(0, point);
  const std::string_view rest = point == std::string_view::npos ? std::string_view() : number.substr(point);
  AnsiString out;
  if (!whole.empty() && (whole[0] == '-' || whole[0] == '+')) {
    out += whole[0];
    whole.remove_prefix(1);
  }
  for (size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ',';
    out += whole[i];
  }
  out += rest;
  return out;
}

AnsiString FormatExponent(int decimals, double x) {
  if (!std::isfinite(x)) return RealToText(x);
  AnsiString sign;
  if (x < 0) {
    sign = "-";
    x = -x;
  }
  AnsiString s = RealToText(x);
  AnsiString mantissa;
  int exponent = 0;
  const size_t e = s.find('E');
  const size_t dot = s.find('.');
  const int p = dot == AnsiString::npos ? 0 : static_cast<int>(dot) + 1;
  if (e != AnsiString::npos) {
    // Already in the scientific form: d[.ddd]E[-]n.
    mantissa = s.substr(0, e);
    exponent = TextToInt(s.substr(e + 1));
  } else if (p == 2 && s[0] == '0') {  // 0 < x < 1
    size_t z = 0;
    while (2 + z < s.size() && s[2 + z] == '0') ++z;
    const AnsiString digits = s.substr(2 + z);
    mantissa = digits.substr(0, 1);
    if (digits.size() > 1) mantissa += "." + digits.substr(1);
    exponent = -static_cast<int>(z + 1);
  } else if (p == 2) {  // one digit before the point
    mantissa = s;
  } else {  // no point, or several digits before it
    if (p > 2) s.erase(dot, 1);
    mantissa = s.substr(0, 1);
    if (s.size() > 1) mantissa += "." + s.substr(1);
    exponent = p > 2 ? p - 2 : static_cast<int>(s.size()) - 1;
  }
  AnsiString out = sign + RealToTextDecimals(TextToReal(mantissa), decimals);
  out += exponent < 0 ? "e-" : "e+";
  out += IntToTextPadded(exponent < 0 ? -exponent : exponent, 2);
  return out;
}

}  // namespace hlxk
