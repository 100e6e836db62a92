// Quote- and bracket-aware splitting, unquoting, scanning, colour texts and
// the small helpers of the interpreters.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/script_text.h"
#include "platform/canvas.h"

namespace hlxk {
namespace {

using V = std::vector<AnsiString>;

// One text and the exact items it must give, in order. Items are compared byte for byte, so blanks
// and quotes that a splitter leaves in an item count.
struct SplitCase {
  AnsiString text;
  V items;
};

// A template, so that each test can pass a lambda; the splitters take a list to fill and differ
// only in the function the lambda calls.
template <typename Splitter>
void ExpectSplits(Splitter split, const std::vector<SplitCase>& cases) {
  for (const SplitCase& c : cases) {
    TStringList list;
    // The list is not empty at the start: a splitter that added items without clearing the list
    // first would fail each case, even those that expect no items.
    list.Add("left over");
    split(c.text, list);
    EXPECT_EQ(list.Lines(), c.items) << "text: " << c.text;
  }
}

// Commas always make one item more than there are cuts here: "a," gives "a" and an empty item, and
// an empty text gives one empty item. Blanks and the quotes themselves stay in the items.
// SplitArgsNested differs on both the trailing comma and the empty text, so the two cannot be
// exchanged.
TEST(SplitCommaQuotedTest, CutsOnlyOutsideDoubleQuotes) {
  ExpectSplits([](std::string_view t, TStringList& l) { SplitCommaQuoted(t, l); },
               {
                   {R"(a,"b,c",d)", {"a", R"("b,c")", "d"}},
                   {"a,", {"a", ""}},
                   {"", {""}},
                   {" a , b ", {" a ", " b "}},
                   {"'x,y'", {"'x", "y'"}},     // single quotes do not protect
                   {R"("a,b)", {R"("a,b)"}},    // an unclosed quote runs to the end
                   {",,", {"", "", ""}},
               });
}

// An empty item in the middle is kept, but a trailing comma adds none and an empty text gives no
// items. Inside a group other bracket kinds are not counted: in "[1,(2,],x" the open "(" is
// ignored, the "]" closes the group and the next comma cuts. A bracket inside quotes, as in
// "f('(',1),2", opens nothing.
TEST(SplitArgsNestedTest, ProtectsQuotesAndAllBracketKinds) {
  ExpectSplits([](std::string_view t, TStringList& l) { SplitArgsNested(t, l); },
               {
                   {R"(f(1,2),[3,4],"x,y")", {"f(1,2)", "[3,4]", R"("x,y")"}},
                   {"a,b,", {"a", "b"}},
                   {"a,,b", {"a", "", "b"}},
                   {"'a,b',{1:[2,3]},(4)", {"'a,b'", "{1:[2,3]}", "(4)"}},
                   {"f('(',1),2", {"f('(',1)", "2"}},
                   {"[1,(2,],x", {"[1,(2,]", "x"}},  // a group ends at its own closer
                   {"a,[1,2", {"a", "[1,2"}},        // unclosed: the rest is one item
                   {"a,'b,c", {"a", "'b,c"}},
                   {"x, [y(]", {"x", " [y(]"}},
                   {"", {}},
               });
}

TEST(SplitTabsTest, KeepsEveryField) {
  ExpectSplits([](std::string_view t, TStringList& l) { SplitTabs(t, l); },
               {{"a\t\tb\t", {"a", "", "b", ""}}, {"", {""}}, {" x ", {" x "}}});
}

// Items are numbered from 0. A number below 0 or past the end gives an empty text, which a caller
// cannot tell from an item that is empty: item 2 of "a,b" and item 1 of "a,,c" look the same.
TEST(CommaItemsTest, ItemAtRespectsBothQuoteKinds) {
  struct Case {
    int n;
    AnsiString text;
    AnsiString item;
  };
  const std::vector<Case> cases = {
      {0, "a,b", "a"},         {1, "a,b", "b"},          {2, "a,b", ""},
      {0, "'x,y',z", "'x,y'"}, {1, "'x,y',z", "z"},      {1, R"("a,b",c)", "c"},
      {0, "'open,b", "'open,b"}, {1, "a,,c", ""},        {2, "a,,c", "c"},
      {-1, "a", ""},           {0, "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CommaItemAt(c.n, c.text), c.item) << c.n << " " << c.text;
}

// The count and CommaItemAt disagree about single quotes: "'a,b'" counts as 2 here, while
// CommaItemAt keeps a single-quoted comma inside its item. A loop bounded by this count can
// therefore ask for an item past the end and get an empty text. Text of blanks or tabs counts 0,
// but a lone comma counts 2.
TEST(CommaItemsTest, CountUsesDoubleQuotesOnly) {
  EXPECT_EQ(CommaItemCount(R"(a,"b,c")"), 2);
  EXPECT_EQ(CommaItemCount(""), 0);
  EXPECT_EQ(CommaItemCount(" \t "), 0);
  EXPECT_EQ(CommaItemCount("x"), 1);
  EXPECT_EQ(CommaItemCount(","), 2);
  EXPECT_EQ(CommaItemCount("'a,b'"), 2);
  EXPECT_EQ(CountCharOutsideDQuotes(',', R"(a,"b,c",d)"), 2);
  EXPECT_EQ(CountCharOutsideDQuotes('x', R"("x"x)"), 1);
}

// The mask is a comma list matched to the items by position, where 1 asks for quotes. Items are
// trimmed and unquoted before the marked ones are quoted, so an item that already has quotes does
// not get a second pair. With an empty mask "x" stays unquoted, and empty arguments stay empty
// even under a mask of 1.
TEST(QuoteMarkedArgsTest, QuotesTheMarkedItems) {
  struct Case {
    AnsiString args, mask, result;
  };
  const std::vector<Case> cases = {
      {R"(a, "b" ,c)", "0,1,0", R"(a,"b",c)"},
      {R"("a",b)", "0,0", "a,b"},  // unquoted when not marked
      {"1,2,", "1,1", R"("1","2")"},
      {"a,,b", "0,1", R"(a,"",b)"},
      {"x", "", "x"},
      {"", "1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(QuoteMarkedArgs(c.args, c.mask), c.result) << c.args;
}

// TrimUnquote takes off double quotes only; TrimUnquoteArg takes off single ones too, but both
// ends must match, so "abc' keeps its quotes. A text that is one lone quote is not a pair and
// stays as it is.
TEST(UnquoteTest, Variants) {
  EXPECT_EQ(TrimUnquote(R"(  "abc"  )"), "abc");
  EXPECT_EQ(TrimUnquote("'abc'"), "'abc'");
  EXPECT_EQ(TrimUnquote(R"(")"), R"(")");
  EXPECT_EQ(TrimUnquote(R"("")"), "");
  EXPECT_EQ(TrimUnquote(R"(""x"")"), R"("x")");  // one pair only

  EXPECT_EQ(TrimUnquoteArg(R"(  "abc"  )"), "abc");
  EXPECT_EQ(TrimUnquoteArg("  'abc'  "), "abc");
  EXPECT_EQ(TrimUnquoteArg(R"(  "abc'  )"), R"("abc')");
  EXPECT_EQ(TrimUnquoteArg("'"), "'");
  EXPECT_EQ(TrimUnquoteEither(" 'a b' "), "a b");
}

// The grammar is looser than a usual number check: "." needs no digit and "1E" no exponent digits.
// Blanks around the number are allowed, a tab is not. Too large a value (1e999) is refused, too
// small a one (1e-999) accepted. The largest double is about 1.8e308, so 308 nines fit and 309 do
// not.
TEST(IsFloatTextTest, FollowsTheRealGrammar) {
  struct Case {
    AnsiString text;
    bool isFloat;
  };
  const std::vector<Case> cases = {
      {"1.5", true},    {".", true},      {"-.", true},    {"+.5", true},  {" 2 ", true},
      {"1e3", true},    {"1E", true},     {"-2.5e-3", true}, {"1e-999", true}, {"007", true},
      {"1e999", false}, {"", false},      {"-", false},    {"1,5", false}, {"abc", false},
      {"1.2.3", false}, {"e5", false},    {"0x10", false}, {"\t1", false}, {"1 2", false},
      // Long whole parts: representable up to the largest double.
      {AnsiString(308, '9'), true}, {"1" + AnsiString(308, '0') + ".5", true},
      {AnsiString(309, '9'), false}, {AnsiString(400, '1') + ".5", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsFloatText(c.text), c.isFloat) << c.text;
}

TEST(SmallTestsTest, DollarAndRounding) {
  EXPECT_TRUE(HasDollarMark("group$tag"));
  EXPECT_FALSE(HasDollarMark("group$"));
  EXPECT_FALSE(HasDollarMark("group"));
  EXPECT_DOUBLE_EQ(RoundTo9(0.1 + 0.2), 0.3);
  EXPECT_DOUBLE_EQ(RoundTo9(1.0 / 3), 0.333333333);
  EXPECT_DOUBLE_EQ(RoundTo9(2.0000000005), 2.000000001);  // the nudge decides the half
  EXPECT_DOUBLE_EQ(RoundTo9(-1.25), -1.25);
}

// Positions count from 1 and a miss is -1, not 0: in "a,b",c the free comma is the sixth
// character. An unclosed quote protects the rest of the text, so a comma after it is not found.
TEST(ScanningTest, PositionsOutsideQuotes) {
  EXPECT_EQ(PosOutsideDQuotes(',', R"("a,b",c)"), 6);
  EXPECT_EQ(PosOutsideDQuotes(',', "'a,b'"), 3);
  EXPECT_EQ(PosOutsideDQuotes(',', R"("a,b)"), -1);
  EXPECT_EQ(PosOutsideQuotes(',', "'a,b',c"), 6);
  EXPECT_EQ(PosOutsideQuotes(',', "'a,b,c"), -1);
  EXPECT_EQ(PosOutsideQuotes(',', "abc"), -1);
  EXPECT_EQ(PosOutsideQuotes('c', R"(x"c"'c'c)"), 8);
}

// The same answer as the library's find_first_of, also for bytes above
// 127 (GBK) and at the edges of each 64-value word of the set.
TEST(ScanningTest, FindFirstOfMatchesTheLibrary) {
  // The last text is written as two literals because a hex escape takes in each hex digit that
  // follows: joined, \xda and 1 would be read as one escape.
  const std::string_view texts[] = {"", "abc", "x = 1.5e3", "\xff\xfe\x80", "?@AZ[`az{\x7f",
                                    "\xb5\xda" "1\xd2\xb3"};
  // "?@" holds the values 63 and 64 and "\x80\x7f" holds 128 and 127, so both sets have members on
  // the two sides of a word border.
  const std::string_view sets[] = {"", ".eE", "\"()[],&|", "\xff", "\x80\x7f", "?@", "`{", "\xd2"};
  for (std::string_view text : texts)
    for (std::string_view set : sets)
      EXPECT_EQ(FindFirstOf(text, set), text.find_first_of(set)) << text << " / " << set;
}

// Positions count from 1; `from` is the character after the opener and `to` is still searched. In
// "f(a(b)c)d" the scan starts at 3, the inner pair at 4 and 6 cancels out, and the closer is at 8,
// so a limit of 7 misses it. Only the opener's own kind is counted: "[a(]" closes at 4.
TEST(ScanningTest, FindCloser) {
  struct Case {
    char opener;
    AnsiString text;
    int from, to, result;
  };
  const std::vector<Case> cases = {
      {'(', "f(a(b)c)d", 3, 9, 8},
      {'(', "f(a(b)c)d", 3, 7, -1},  // beyond `to`
      {'(', "(a')'b)", 2, 7, 7},     // quoted closer skipped
      {'(', "(a\")\"b)", 2, 7, 7},
      {'(', "(a'b)", 2, 5, -1},      // an unmatched quote ends the scan
      {'[', "[a(]", 2, 4, 4},
      {'{', "{{}}", 2, 4, 4},
      {'<', "<a>", 2, 3, -1},        // no opener for the scanners
      {'x', "xax", 2, 3, -1},
      {'(', "(a)", 2, 99, 3},        // `to` beyond the text
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindCloser(c.opener, c.text, c.from, c.to), c.result) << c.text << " " << c.to;
}

TEST(TtsVoicesTest, ListsEveryVoiceWithKindDialectAndId) {
  using namespace hlxk::literals;
  TStringList list;
  list.Add("old");
  ListTtsVoices(list);
  // An assertion that stops the test, since the entries up to 35 are read next. The exact count
  // also shows that the "old" line is gone.
  ASSERT_EQ(list.Count(), 36);
  EXPECT_EQ(list[0], "小燕[青年女声]普通话=xiaoyan"_gbk);
  EXPECT_EQ(list[14], "老孙[老年男声]普通话=vils"_gbk);
  EXPECT_EQ(list[24], "小坤[青年男声]河南话=aisxkun"_gbk);
  EXPECT_EQ(list[35], "凯瑟琳[青年女声]英语=Catherine"_gbk);
  // A set drops duplicates, so 36 entries mean that no two voices share an id.
  std::set<AnsiString> ids;
  for (const AnsiString& line : list) {
    EXPECT_NE(line.find('['), AnsiString::npos) << line;
    ids.insert(line.substr(line.find('=') + 1));
  }
  EXPECT_EQ(ids.size(), 36u);
  EXPECT_TRUE(ids.count("aisDuck") && ids.count("aisxxin"));
}

// Red is in the lowest byte: 10, 20, 30 is 0A, 14, 1E in hex and gives 0x1E140A. A red of 256
// gives 0. Names match in any letter case, and an unknown name gives 0, the same as black.
TEST(ParseColorTextTest, ComponentsAndNames) {
  struct Case {
    AnsiString text;
    int colour;
  };
  const std::vector<Case> cases = {
      {"255,0,0", 0x0000FF}, {"255,128", 0x0000FF},  {"0,255,0", 0x00FF00},
      {"256,1,2", 0x020100}, {" 10, 20, 30", 0x1E140A}, {"1,2,3,4", 0x000201},
      {"Red", 0x0000FF},     {"DkGray", 0x808080},   {"black", 0},
      {"SkyBlue", 0xF0CAA6}, {"MONEYGREEN", 0xC0DCC0}, {"navy", 0x800000},
      {"", 0},               {"rouge", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseColorText(c.text), c.colour) << c.text;
  EXPECT_EQ(ParseColorText("BtnFace"), platform::clBtnFace);
}

TEST(CharacterHelpersTest, DoubleByteCharacters) {
  using namespace hlxk::literals;
  EXPECT_EQ(DbcsCharCount("中文a"_gbk), 3);
  EXPECT_EQ(DbcsCharCount(""), 0);
  EXPECT_EQ(DbcsCharCount("\x80x"), 2);  // 0x80 is a single byte
  EXPECT_EQ(RemoveCharTrimmed("  1.5.3 ", '.'), "153");
}

// Keys match without regard to case and the first match wins, so "b" finds B=2 before b=3. The
// value begins after the first "=" and may contain more of them.
TEST(TabItemsTest, Find) {
  const AnsiString text = "a=1\tB=2\tb=3";
  EXPECT_EQ(ValueOfTabItemKey(text, "b"), "2");
  EXPECT_EQ(ValueOfTabItemKey(text, "c"), "");
  EXPECT_EQ(ValueOfTabItemKey("k=v=w", "K"), "v=w");
}

// Scaling keeps the centre: {0, 0, 10, 20} has its centre at 5, 10, and doubling the half sizes 5
// and 10 gives -5 to 15 and -10 to 30.
TEST(RectHelpersTest, ScaleAndOverlap) {
  EXPECT_EQ(ScaleRectD({0, 0, 10, 20}, 2), (TRectD{-5, -10, 15, 30}));
  EXPECT_EQ(ScaleRectD({0, 0, 10, 20}, 0.5), (TRectD{2.5, 5, 7.5, 15}));
  EXPECT_FALSE(RectsDOverlap({0, 0, 10, 10}, {10, 0, 20, 10}));  // shared edge
  EXPECT_FALSE(RectsDOverlap({0, 0, 10, 10}, {0, 10, 10, 20}));
  EXPECT_TRUE(RectsDOverlap({0, 0, 10, 10}, {9.5, 9.5, 20, 20}));
}

}  // namespace
}  // namespace hlxk
