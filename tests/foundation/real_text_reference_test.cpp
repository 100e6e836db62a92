// The general format of RealToText against the first, straightforward
// implementation kept here as the reference: the in-place formatter the
// writers use (for single values and for points) must give the same text
// for every double.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

// --- The reference: significant digits as a string, then the layout. ---------

struct DecimalDigits {
  std::string digits;
  int exponent = 0;
};

DecimalDigits ReferenceDigits(double magnitude, int digits) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
  if (magnitude < DBL_MIN || s.find('e') > static_cast<size_t>(digits) + 1) {
    res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, digits - 1);
    s = std::string_view(buf, static_cast<size_t>(res.ptr - buf));
  }
  DecimalDigits out;
  const size_t e = s.find('e');
  for (size_t i = 0; i < e; ++i)
    if (s[i] >= '0' && s[i] <= '9') out.digits += s[i];
  int exp10 = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exp10);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  out.exponent = exp10 + 1;
  return out;
}

std::string ReferenceRealToText(double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  if (v == 0) return "0";
  std::string out;
  if (v < 0) out += '-';
  const DecimalDigits d = ReferenceDigits(std::fabs(v), 15);
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent >= -3 && d.exponent <= 15) {
    if (d.exponent <= 0) {
      out += "0.";
      out.append(static_cast<size_t>(-d.exponent), '0');
      out += d.digits;
    } else if (n <= d.exponent) {
      out += d.digits;
      out.append(static_cast<size_t>(d.exponent - n), '0');
    } else {
      out.append(d.digits, 0, static_cast<size_t>(d.exponent));
      out += '.';
      out.append(d.digits, static_cast<size_t>(d.exponent), std::string::npos);
    }
    return out;
  }
  out += d.digits[0];
  if (d.digits.size() > 1) {
    out += '.';
    out.append(d.digits, 1, std::string::npos);
  }
  out += 'E';
  out += std::to_string(d.exponent - 1);
  return out;
}

void ExpectSameAsReference(double v) {
  const std::string expected = ReferenceRealToText(v);
  ASSERT_EQ(RealToText(v), expected) << std::hexfloat << v;
  AnsiString appended = "x=";
  AppendRealText(appended, v);
  ASSERT_EQ(appended, "x=" + expected) << std::hexfloat << v;
  // A point's text, the value as either coordinate.
  AnsiString point;
  AppendRealPoint(point, v, 1.5);
  ASSERT_EQ(point, expected + ",1.5;") << std::hexfloat << v;
  point = "p=";
  AppendRealPoint(point, -2, v);
  ASSERT_EQ(point, "p=-2," + expected + ";") << std::hexfloat << v;
}

TEST(RealToTextReference, EdgesOfEveryLayout) {
  const double cases[] = {
      0, -0.0, 1, -1, 0.5, 1e-3, 1e-4, 9.99999999999999e-5, 1e-5, 1e14, 999999999999999,
      999999999999999.5, 1e15, 1e15 + 2, 9007199254740992.0, 9007199254740993.0, 1e16, 1e21, 1e22,
      123.456, -7.25, 0.1 + 0.2, 1.0 / 3, 2.0 / 3, DBL_MIN, DBL_MIN / 2, DBL_MAX, DBL_EPSILON,
      std::numeric_limits<double>::denorm_min(), std::nextafter(1.0, 2.0), std::nextafter(1.0, 0.0),
      std::nextafter(1e15, 0.0), std::nextafter(1e-3, 0.0), 5e-324 * 3, 0.15, 0.25, 2.5, 1e300,
      std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
      -std::numeric_limits<double>::infinity(),
  };
  for (double v : cases) {
    ExpectSameAsReference(v);
    ExpectSameAsReference(-v);
  }
}

TEST(RealToTextReference, RandomValuesOfEveryKind) {
  std::mt19937_64 random(20240601);
  // Any bit pattern: every exponent, subnormals, NaNs and infinities.
  for (int i = 0; i < 200000; ++i) {
    const uint64_t bits = random();
    double v;
    std::memcpy(&v, &bits, sizeof v);
    ExpectSameAsReference(v);
  }
  // The values documents hold: coordinates with a few decimals, halves,
  // results of scaling and turning, whole numbers.
  std::uniform_real_distribution<double> coordinate(-5000, 5000);
  std::uniform_int_distribution<int> places(0, 6);
  for (int i = 0; i < 200000; ++i) {
    const double v = coordinate(random);
    ExpectSameAsReference(v);
    const double scale = std::pow(10.0, places(random));
    ExpectSameAsReference(std::round(v * scale) / scale);
    ExpectSameAsReference(std::floor(v));
    ExpectSameAsReference(std::floor(v) + 0.5);
    ExpectSameAsReference(v * 1e-7);
    ExpectSameAsReference(v * 1e12);
  }
  // Every scale of the fixed range, and the neighbours of short decimals
  // (sums and products of coordinates land there).
  std::uniform_real_distribution<double> exponent(-3.5, 9.5);
  for (int i = 0; i < 200000; ++i) {
    const double v = std::pow(10.0, exponent(random));
    ExpectSameAsReference(v);
    const double scale = std::pow(10.0, places(random));
    const double decimal = std::round(v * scale) / scale;
    ExpectSameAsReference(std::nextafter(decimal, 0.0));
    ExpectSameAsReference(std::nextafter(decimal, 1e10));
    ExpectSameAsReference(decimal / 3);
  }
}

// TextToReal reads short decimals without from_chars: the value must be the
// same double from_chars gives.
TEST(TextToRealReference, ShortDecimalsReadAsFromCharsReadsThem) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> length(1, 17);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 300000; ++i) {
    std::string text;
    const int n = length(random);
    for (int k = 0; k < n; ++k) text += static_cast<char>('0' + digit(random));
    const int point = std::uniform_int_distribution<int>(-1, n)(random);
    if (point >= 0) text.insert(static_cast<size_t>(point), 1, '.');
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(std::bit_cast<uint64_t>(TextToReal(text)), std::bit_cast<uint64_t>(expected)) << text;
    ASSERT_EQ(std::bit_cast<uint64_t>(TextToReal("-" + text)), std::bit_cast<uint64_t>(-expected)) << text;
  }
  EXPECT_EQ(TextToReal("12e"), 12);
  EXPECT_EQ(TextToReal("1.5e2"), 150);
  EXPECT_EQ(TextToReal(" 2.5 "), 2.5);
  EXPECT_EQ(std::bit_cast<uint64_t>(TextToReal("-0")), std::bit_cast<uint64_t>(-0.0));
}

}  // namespace
}  // namespace hlxk
