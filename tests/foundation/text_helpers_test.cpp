// Comparison, splitting, trimming, characters and the line-break escapes.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text_helpers.h"

namespace hlxk {
namespace {

using namespace std::string_literals;

TEST(EqualsNoCaseTest, FoldsOnlyAsciiLetters) {
  const struct {
    std::string a, b;
    bool equal;
  } cases[] = {
      {"Shape", "SHAPE", true},
      {"shape=1", "SHAPE=1", true},
      {"", "", true},
      {"a", "", false},
      {"ab", "abc", false},
      {"abc", "abd", false},
      {"[", "{", false},           // 0x5B and 0x7B differ by 32 but are no letters
      {"@", "`", false},
      {"\xe4", "\xc4", false},     // bytes above 0x7F are compared as they are
      {"\xb0\xa1", "\xb0\xa1", true},
      {"\xb0\x61", "\xb0\x41", true},  // trail bytes a and A of double-byte characters
      {"\xb0\x61", "\xb1\x61", false},
      {"a\0b"s, "A\0B"s, true},
      {"a\0b"s, "A\0C"s, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EqualsNoCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(EqualsNoCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    EXPECT_EQ(DiffersNoCase(c.a, c.b), !c.equal) << c.a << " / " << c.b;
  }
  EXPECT_EQ(UpperAscii("aZ\xb0\x61{z"), "AZ\xb0\x41{Z");
  // Every pair of bytes: equal exactly when their upper-cased forms are.
  for (int x = 0; x < 256; ++x) {
    for (int y = 0; y < 256; ++y) {
      const std::string a(1, static_cast<char>(x)), b(1, static_cast<char>(y));
      ASSERT_EQ(EqualsNoCase("k" + a, "K" + b), UpperAscii(a) == UpperAscii(b)) << x << " " << y;
    }
  }
}

// Counted sixteen bytes at a time: hits at every place of a step, in texts
// long enough that the step counters are summed on the way.
TEST(CountCharInTest, CountsEveryHitOfLongTexts) {
  for (size_t size : {size_t{0}, size_t{15}, size_t{16}, size_t{17}, size_t{4080}, size_t{4096}, size_t{20000}}) {
    for (size_t every : {size_t{1}, size_t{3}, size_t{16}, size_t{17}}) {
      std::string text(size, 'x');
      int expected = 0;
      for (size_t i = 0; i < size; i += every, ++expected) text[i] = ';';
      EXPECT_EQ(CountCharIn(';', text), expected) << size << " " << every;
    }
  }
}

TEST(SplitTest, FirstOccurrence) {
  EXPECT_EQ(SplitBefore("=", "a=b=c"), "a");
  EXPECT_EQ(SplitAfter("=", "a=b=c"), "b=c");
  EXPECT_EQ(SplitBefore("=", "abc"), "abc");
  EXPECT_EQ(SplitAfter("=", "abc"), "");
  EXPECT_EQ(SplitBefore("=", "=x"), "");
  EXPECT_EQ(SplitAfter("=", "x="), "");
  EXPECT_EQ(SplitBefore("::", "a::b::c"), "a");
  EXPECT_EQ(SplitAfter("::", "a::b::c"), "b::c");
  EXPECT_EQ(SplitAfter("::", "a:b"), "");
  // An empty separator never occurs.
  EXPECT_EQ(SplitBefore("", "abc"), "abc");
  EXPECT_EQ(SplitAfter("", "abc"), "");
}

TEST(SplitTest, LastOccurrenceOfOneByte) {
  EXPECT_EQ(SplitAfterLast("\\", "C:\\work\\film.hl"), "film.hl");
  EXPECT_EQ(SplitBeforeLast("\\", "C:\\work\\film.hl"), "C:\\work");
  EXPECT_EQ(SplitBeforeLast("\\", "film.hl"), "film.hl");
  EXPECT_EQ(SplitAfterLast("\\", "film.hl"), "");
  EXPECT_EQ(SplitAfterLast(".", "a.b."), "");
  // Separators of other lengths are never found.
  EXPECT_EQ(SplitBeforeLast("::", "a::b"), "a::b");
  EXPECT_EQ(SplitAfterLast("::", "a::b"), "");
  EXPECT_EQ(SplitBeforeLast("", "ab"), "ab");

  EXPECT_EQ(LastCharPos("a", "banana"), 6);
  EXPECT_EQ(LastCharPos("b", "banana"), 1);
  EXPECT_EQ(LastCharPos("z", "banana"), 0);
  EXPECT_EQ(LastCharPos("an", "banana"), 0);
  EXPECT_EQ(LastCharPos("", "banana"), 0);
}

TEST(TrimTest, BytesUpToSpaceAtTheEnds) {
  EXPECT_EQ(Trim("\x01\t a b\r\n "s), "a b");
  EXPECT_EQ(Trim("\0x\0"s), "x");
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(TrimLeft("  a  "), "a  ");
  EXPECT_EQ(TrimRight("  a  "), "  a");
  // The full-width GBK space is a double-byte character, not a blank.
  EXPECT_EQ(Trim("\xa1\xa1x\xa1\xa1"), "\xa1\xa1x\xa1\xa1");
}

TEST(CharTest, ReplaceAndCount) {
  EXPECT_EQ(ReplaceChar("a,b,,c", ',', ';'), "a;b;;c");
  EXPECT_EQ(SubstituteChar("\xb0\x2c", ',', ';'), "\xb0;");  // byte-wise
  EXPECT_EQ(CountCharIn(',', "a,b,,c"), 3);
  EXPECT_EQ(CountCharIn('\xb0', "\xb0\xa1\xb0"), 2);
  EXPECT_EQ(CountCharIn('x', ""), 0);
}

TEST(LineBreakTest, StripAndReplace) {
  EXPECT_EQ(StripLineBreaks("a\r\nb\rc\nd"), "abcd");
  EXPECT_EQ(ReplaceLineBreaks("<br>", "a\r\nb\rc\nd\n\re"), "a<br>b<br>c<br>d<br><br>e");
  EXPECT_EQ(ReplaceLineBreaks("", "a\r\n\r\nb"), "ab");
  EXPECT_EQ(ReplaceLineBreaks(" ", "\r\n"), " ");
}

struct EscapePair {
  const char* name;
  AnsiString (*escape)(std::string_view);
  AnsiString (*unescape)(std::string_view);
  char cr, lf;
};

const EscapePair kPairs[] = {
    {"56", EscapeBreaks56, UnescapeBreaks56, '\x05', '\x06'},
    {"23", EscapeBreaks23, UnescapeBreaks23, '\x02', '\x03'},
    {"78", EscapeBreaks78, UnescapeBreaks78, '\x07', '\x08'},
};

TEST(EscapeBreaksTest, EachPairMapsItsOwnBytes) {
  for (const auto& p : kPairs) {
    SCOPED_TRACE(p.name);
    const AnsiString escaped = AnsiString("a") + p.cr + p.lf + "b" + p.cr + "c" + p.lf + "\xb0\xa1";
    EXPECT_EQ(p.escape("a\r\nb\rc\n\xb0\xa1"), escaped);
    EXPECT_EQ(p.unescape(escaped), "a\r\nb\rc\n\xb0\xa1");
    for (const AnsiString& text : {AnsiString(""), AnsiString("line1\r\nline2\r\n"), AnsiString("\n\r\n\r"),
                                   AnsiString("k=v\t\xd6\xd0\r\n")})
      EXPECT_EQ(p.unescape(p.escape(text)), text);
  }
}

TEST(EscapeBreaksTest, PairsDoNotTouchEachOthersBytes) {
  const AnsiString controls = "\x02\x03\x04\x05\x06\x07\x08";
  for (const auto& p : kPairs) {
    SCOPED_TRACE(p.name);
    AnsiString expected;
    for (char c : controls) expected += c == p.cr ? '\r' : c == p.lf ? '\n' : c;
    EXPECT_EQ(p.unescape(controls), expected);
    EXPECT_EQ(p.escape(controls), controls);
  }
  EXPECT_EQ(UnescapeBreaks4(controls), "\x02\x03\r\n\x05\x06\x07\x08");
  EXPECT_EQ(EscapeBreaks4(controls), controls);
}

TEST(EscapeBreaksTest, Breaks4KeepsOneByteAndRestoresCrLf) {
  EXPECT_EQ(EscapeBreaks4("a\r\nb\rc\nd"), "a\x04" "b\x04" "cd");
  EXPECT_EQ(UnescapeBreaks4("a\x04" "b\x04" "cd"), "a\r\nb\r\ncd");
  // Every CR and CR LF comes back as CR LF; an LF after no CR is lost.
  EXPECT_EQ(UnescapeBreaks4(EscapeBreaks4("x\ry\r\nz\nw")), "x\r\ny\r\nzw");
  EXPECT_EQ(UnescapeBreaks4(EscapeBreaks4("one\r\ntwo")), "one\r\ntwo");
}

}  // namespace
}  // namespace hlxk
