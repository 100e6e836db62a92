// Number and boolean texts: the integer and real grammars, the general
// format and the rounding of RealToTextDecimals.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>
#include <tuple>
#include <random>

#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

struct IntCase {
  const char* text;
  int expected;
};

TEST(TextToIntTest, Grammar) {
  // Every refused text gives 0, so a caller cannot tell it from a real zero. Spaces may lead but
  // not trail. Hexadecimal takes at most eight digits, leading zeros included, while decimal zeros
  // are not limited. The digits are read as a 32-bit pattern and the sign is applied afterwards:
  // $FFFFFFFF is -1, so -$FFFFFFFF is 1, and negating $80000000 wraps back to INT_MIN.
  const IntCase cases[] = {
      {"12", 12},          {" 12", 12},           {"   -12", -12},      {"12 ", 0},
      {"\t12", 0},         {"+7", 7},             {"-7", -7},           {"012", 12},
      {"0000000000000000012", 12},                {"0", 0},             {"-0", 0},
      {"2147483647", INT_MAX},                    {"2147483648", 0},    {"-2147483648", INT_MIN},
      {"-2147483649", 0},  {"99999999999999999999", 0},
      {"1.5", 0},          {"", 0},               {"-", 0},             {"+", 0},
      {" ", 0},            {"- 5", 0},            {"12a", 0},           {"1,000", 0},
      {"1e3", 0},          {"--1", 0},            {"+-1", 0},
      // hexadecimal prefixes
      {"$1f", 31},         {"$1F", 31},           {"0x1F", 31},         {"0X1f", 31},
      {"x1F", 31},         {"X1f", 31},           {"-$10", -16},        {"+$10", 16},
      {" -0x10", -16},     {"$FFFFFFFF", -1},     {"$7FFFFFFF", INT_MAX},
      {"$80000000", INT_MIN},                     {"-$80000000", INT_MIN},
      {"-$FFFFFFFF", 1},   {"$00000001", 1},      {"$123456789", 0},    {"$000000001", 0},
      {"0x", 0},           {"$", 0},              {"x", 0},             {"-x", 0},
      {"$g", 0},           {"0x1F ", 0},          {"00x10", 0},         {"0x-1", 0},
      {"$ 1", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToInt(c.text), c.expected) << '"' << c.text << '"';
}

struct RealCase {
  const char* text;
  double expected;
};

TEST(TextToRealTest, Grammar) {
  // Spaces are dropped at both ends, but a TAB makes the text invalid. An exponent mark without
  // digits is ignored, so "1e+" reads as 1, yet a mantissa without digits gives 0. Values outside
  // the range of double give 0 at both ends: neither 1e400 nor 1e-400 turns into infinity or a
  // tiny number.
  const RealCase cases[] = {
      {"2.5", 2.5},        {" 2.5 ", 2.5},        {"1e3", 1000},        {"1E3", 1000},
      {"-.5", -0.5},       {"+.5", 0.5},          {"5.", 5},            {".", 0},
      {"1e", 1},           {"1E", 1},             {"1e+", 1},           {"2.5e-1", 0.25},
      {"  -1.25E-2  ", -0.0125},                  {"0012.50", 12.5},    {"+3", 3},
      {"1,5", 0},          {"1.5.2", 0},          {"1 2", 0},           {"e5", 0},
      {".e5", 0},          {"", 0},               {"-", 0},             {"\t1", 0},
      {"1\t", 0},          {"0x10", 0},           {"$10", 0},           {"inf", 0},
      {"INF", 0},          {"nan", 0},            {"1e400", 0},         {"-1e400", 0},
      {"1e-400", 0},       {"1.7976931348623157e308", std::numeric_limits<double>::max()},
      {"0.1", 0.1},        {"123456789012345678", 123456789012345678.0},
  };
  // EXPECT_EQ compares doubles exactly, so "0.1" must give the very value the compiler gives for
  // 0.1, with no tolerance for the last bit.
  for (const auto& c : cases) EXPECT_EQ(TextToReal(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_EQ(TextToDouble("1e3"), 1000);
}

struct FormatCase {
  double value;
  const char* expected;
};

TEST(RealToTextTest, GeneralFormat) {
  // Values are rounded to 15 significant digits first and the form is chosen from the rounded
  // value: 999999999999999.9 becomes 1E15, not sixteen plain digits. Fixed form serves from 0.0001
  // up to below 1E15, and the exponent carries no plus sign or leading zeros. Negative zero loses
  // its sign.
  const FormatCase cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {100, "100"},
      {-2.5, "-2.5"},
      {0.5, "0.5"},
      {0.05, "0.05"},
      {0.001, "0.001"},
      {0.0001, "0.0001"},
      {0.000123, "0.000123"},
      {0.00001, "1E-5"},
      {-0.00001, "-1E-5"},
      {0.0000123, "1.23E-5"},
      {1e-300, "1E-300"},
      {1.23456789012345678e-7, "1.23456789012346E-7"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {1234567.125, "1234567.125"},
      {100000, "100000"},
      {123456789012345, "123456789012345"},
      {-999999999999999, "-999999999999999"},
      {123456789012345.6, "123456789012346"},
      {12345678901234.56, "12345678901234.6"},
      {999999999999999.9, "1E15"},
      {1e15, "1E15"},
      {1234567890123456, "1.23456789012346E15"},
      {1.5e20, "1.5E20"},
      {-1e100, "-1E100"},
      {std::numeric_limits<double>::max(), "1.79769313486232E308"},
      {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
  };
  for (const auto& c : cases) EXPECT_EQ(RealToText(c.value), c.expected) << c.value;
}

TEST(RealToTextTest, NonFiniteValuesPrintAsThePlatformDoes) {
  EXPECT_EQ(RealToText(std::numeric_limits<double>::quiet_NaN()), "NAN");
  EXPECT_EQ(RealToText(std::numeric_limits<double>::infinity()), "INF");
  EXPECT_EQ(RealToText(-std::numeric_limits<double>::infinity()), "-INF");
  // A value that is not finite gets no decimals, so the result is "INF" and not "INF.00".
  EXPECT_EQ(RealToTextDecimals(std::numeric_limits<double>::infinity(), 2), "INF");
}

TEST(RealToTextTest, ReadsBackItsOwnFixedAndScientificForms) {
  // Each of these values is written with at most 15 significant digits, so its text loses nothing.
  // A value such as 1.0 / 3 would not come back exactly, because its text stops after fifteen
  // digits.
  for (double v : {0.5, -2.25, 1e-5, 1.5e20, 123456789012345.0, 0.000123, -7e-100}) {
    EXPECT_EQ(TextToReal(RealToText(v)), v) << RealToText(v);
  }
}

struct DecimalsCase {
  double value;
  int decimals;
  const char* expected;
};

TEST(RealToTextDecimalsTest, RoundsHalfToEvenOnTheBinaryValue) {
  // A tie exists only where the binary value is exactly half: 0.125 goes down to "0.12" and 0.375
  // up to "0.38", each to the even digit. Negative counts round to the left of the point, so 25
  // with -1 gives "20" and 35 gives "40". A result that rounds to zero drops its minus sign, as
  // -0.001 shows.
  const DecimalsCase cases[] = {
      {1.5, 2, "1.50"},
      {3, 2, "3.00"},
      {1.25, 1, "1.2"},     // exact half: to the even neighbour
      {1.35, 1, "1.4"},     // binary value lies above the half
      {2.345, 0, "2"},
      {2.5, 0, "2"},
      {3.5, 0, "4"},
      {0.5, 0, "0"},
      {-1.5, 0, "-2"},
      {-2.5, 0, "-2"},
      {0.125, 2, "0.12"},
      {0.375, 2, "0.38"},
      {2.675, 2, "2.67"},   // 2.67499999... in binary
      {1.005, 2, "1.00"},   // 1.00499999... in binary
      {9.995, 2, "9.99"},
      {99.5, 0, "100"},
      {9.96, 1, "10.0"},
      {0.999, 2, "1.00"},
      {1.2345, 3, "1.234"},  // 1.23449999... in binary
      {0.1 + 0.2, 2, "0.30"},
      {-0.001, 2, "0.00"},
      {1e-7, 3, "0.000"},
      {0, 3, "0.000"},
      {123.456, 1, "123.5"},
      {25, -1, "20"},
      {35, -1, "40"},
      {7, -1, "10"},
      {1234.5678, -2, "1200"},
      {1234.5678, 0, "1235"},
      {123456789.123456789, 10, "123456789.1234570000"},  // printed with 15 digits
  };
  for (const auto& c : cases)
    EXPECT_EQ(RealToTextDecimals(c.value, c.decimals), c.expected) << c.value << " with " << c.decimals;
}

TEST(RealToTextDecimalsTest, TinyAndHugeValuesStayInFixedForm) {
  // The general format would give "1E-5" and "1.5E20"; followed by padding
  // zeros those would be no numbers at all.
  EXPECT_EQ(RealToTextDecimals(0.00001, 5), "0.00001");
  EXPECT_EQ(RealToTextDecimals(0.0000123, 7), "0.0000123");
  // All 21 digits stand before the point, more than the 15 significant ones; the rest are filled
  // with zeros.
  EXPECT_EQ(RealToTextDecimals(1.5e20, 2), "150000000000000000000.00");
  EXPECT_EQ(RealToTextDecimals(1e15, 0), "1000000000000000");
}

TEST(RealToTextDecimalsTest, AbsurdCountsGiveAClearResult) {
  // Only the start and the padding are checked, not the length, so the test does not demand that
  // all 100000 decimals are really written.
  const AnsiString many = RealToTextDecimals(0.5, 100000);
  EXPECT_EQ(many.substr(0, 3), "0.5");
  // Position 3 is the first character after "0.5"; from there on nothing but zeros may follow.
  EXPECT_EQ(many.find_first_not_of('0', 3), AnsiString::npos);
  EXPECT_EQ(RealToTextDecimals(12345, INT_MIN), "0");
  // The largest double is about 1.797E308. Rounded to whole steps of 1E308 it would be 2E308,
  // which no double can hold, so the result is infinity.
  EXPECT_EQ(RealToTextDecimals(std::numeric_limits<double>::max(), -308), "INF");
}

TEST(WholePixelTest, FloorAndCeilSaturateAndTakeNaNAsZero) {
  EXPECT_EQ(FloorToInt(-0.5), -1);
  EXPECT_EQ(FloorToInt(2.9), 2);
  EXPECT_EQ(CeilToInt(2.1), 3);
  // Converting a double outside the int range with a plain cast is undefined in C++, so the limits
  // must be applied before the conversion.
  EXPECT_EQ(FloorToInt(1e300), INT_MAX);
  EXPECT_EQ(FloorToInt(-1e300), INT_MIN);
  EXPECT_EQ(FloorToInt(std::nan("")), 0);
  EXPECT_EQ(CeilToInt(std::nan("")), 0);
  // Near and at the ends of the range, whole numbers and the negative side,
  // where a conversion towards zero differs from floor and ceil.
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    int floor, ceil;
  } cases[] = {
      {-3.0, -3, -3},
      {-2.5, -3, -2},
      {-0.0, 0, 0},
      {2147483646.5, 2147483646, INT_MAX},
      {2147483647.0, INT_MAX, INT_MAX},
      {-2147483647.5, INT_MIN, -2147483647},
      {-2147483648.0, INT_MIN, INT_MIN},
      {inf, INT_MAX, INT_MAX},
      {-inf, INT_MIN, INT_MIN},
  };
  // Both functions run on each value, since an error at one end of the range may show in only one
  // of them: 2147483646.5 reaches INT_MAX by ceil alone.
  for (const auto& c : cases) {
    EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
    EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
  }
}

TEST(IntToTextTest, PlainDecimalAndPadding) {
  EXPECT_EQ(IntToText(0), "0");
  EXPECT_EQ(IntToText(-5), "-5");
  EXPECT_EQ(IntToText(INT_MIN), "-2147483648");
  EXPECT_EQ(IntToText(INT_MAX), "2147483647");
  EXPECT_EQ(IntToTextPadded(7, 3), "007");
  EXPECT_EQ(IntToTextPadded(1234, 2), "1234");
  // The width counts the minus sign as a character and the zeros go in front of it, so the result
  // for a negative number is not a number text.
  EXPECT_EQ(IntToTextPadded(-5, 3), "0-5");
  EXPECT_EQ(IntToTextPadded(5, -1), "5");
  EXPECT_EQ(PadTextWithZeros("ab", 4), "00ab");
  // One whole copy of the pad text is added for each missing character. Going from length 1 to 3
  // takes two copies of "ab", which makes the result five characters long.
  EXPECT_EQ(PadLeftWith("x", "ab", 3), "ababx");
  EXPECT_EQ(PadLeftWith("abc", "0", 2), "abc");
  // An empty pad text cannot lengthen anything, so the result stays shorter than the width asked
  // for.
  EXPECT_EQ(PadLeftWith("x", "", 5), "x");
}

TEST(BoolTextTest, TrueTextsAndDigits) {
  for (const char* t : {"TRUE", "true", "True", "tRuE", "1"}) EXPECT_TRUE(IsTrueText(t)) << t;
  // The text is neither trimmed nor read as a number: " 1" and "01" fail although their value is
  // one.
  for (const char* t : {" 1", "yes", "-1", "2", "", "0", "True ", "01", "false"})
    EXPECT_FALSE(IsTrueText(t)) << t;
  EXPECT_TRUE(TextToBool("TrUe"));
  EXPECT_EQ(BoolToText(true), "1");
  EXPECT_EQ(BoolToText(false), "0");
}

// The one-pass reader of point texts gives every number as TextToReal reads
// its piece of the text alone, on the usual forms and on every odd one.
TEST(PointNumbersTest, EachNumberReadsAsTextToRealReadsItsPiece) {
  // The pieces between separators, read one by one: the reference.
  auto reference = [](std::string_view text, size_t limit) {
    std::vector<std::tuple<size_t, double, bool>> out;
    size_t point = 0;
    size_t start = 0;
    // A number is reported only when a separator ends it, so the last "3" of "1,2;3" is left out.
    // The limit counts points, not numbers: with limit 1, "1,2;3,4;" gives 1 and 2, both with
    // index 0, and stops after the first semicolon.
    for (size_t k = 0; k < text.size() && point < limit; ++k) {
      if (text[k] != ',' && text[k] != ';') continue;
      const bool closes = text[k] == ';';
      // An empty piece still counts as a number and reads as 0, so ",;" gives two zeros. The flag
      // is true only for the number that a semicolon ends.
      out.emplace_back(point, TextToReal(text.substr(start, k - start)), closes);
      if (closes) ++point;
      start = k + 1;
    }
    return out;
  };
  auto read = [](std::string_view text, size_t limit) {
    std::vector<std::tuple<size_t, double, bool>> out;
    // Collects the callback's arguments in the same tuple form, so that index, value, flag and
    // order are all compared at once.
    ForEachPointNumber(text, limit, [&](size_t i, double v, bool closes) { out.emplace_back(i, v, closes); });
    return out;
  };
  const std::string_view texts[] = {"",          "1,2;",         "1.5,-2.25;3,4;", "1,2;3",       ",;",
                                    "1,2,3;",    "7;",           "1e3,2E-1;",      " 3 ,4 ;",     "-.5,+.5;",
                                    "1.,.;",     "1..2,3;",      "12345678901234567,1;",          "x,1;2,y;",
                                    "-,+;",      "1;2;3;4;5;"};
  for (std::string_view text : texts)
    for (size_t limit : {size_t{0}, size_t{1}, size_t{2}, size_t{99}})
      EXPECT_EQ(read(text, limit), reference(text, limit)) << testing::PrintToString(text) << " " << limit;
  // The seed is fixed and the standard defines the sequence of this generator, so a failing text
  // turns up again on every run.
  std::mt19937 random(11);
  // The semicolon is listed twice to make closed points more frequent. The letters and the space
  // produce pieces that TextToReal refuses or trims.
  const char pieces[] = {'1', '2', '0', '9', '.', '-', '+', ',', ';', ';', 'e', ' ', 'x'};
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    // Texts have 0 to 39 characters and so at most 39 points; the limit of 99 below never cuts
    // them short.
    const int n = static_cast<int>(random() % 40);
    for (int k = 0; k < n; ++k) text += pieces[random() % sizeof pieces];
    // ASSERT stops at the first text that differs, where EXPECT could report thousands.
    ASSERT_EQ(read(text, 99), reference(text, 99)) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace hlxk
