// Labelled statement arguments, TAB fields, hexadecimal digits, text on a
// canvas, point texts, rectangles and easing.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "foundation/argument_text.h"
#include "platform/canvas.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using V = std::vector<AnsiString>;

// --- Statement arguments ------------------------------------------------------

TEST(LabelledArgTest, GetReadsTheValueOfItemN) {
  struct Case {
    int n;
    AnsiString list;
    AnsiString value;
  };
  const AnsiString quoted = R"(a:1,t:"x,y:z",c:3)";
  const std::vector<Case> cases = {
      {0, "a:1,b:2", "1"},
      {1, "a:1,b:2", "2"},
      {2, "a:1,b:2", ""},            // beyond the last item
      {1, quoted, R"("x,y:z")"},     // quoted stretch whole, quotes included
      {2, quoted, "3"},              // the quoted "," does not count
      {0, "a:b:c", "c"},             // after the last ":"
      {0, "plain,b:2", ""},          // no ":"
      {0, R"("q",b:2)", R"("q")"},   // no ":" but a quoted stretch
      {0, R"(a:"open)", R"("open)"}, // an unclosed quote runs to the end
      {0, "", ""},
      {-1, "a:1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetLabelledArg(c.n, c.list), c.value) << c.n << " " << c.list;
}

TEST(LabelledArgTest, SetAddsMissingItemsAndKeepsLabels) {
  // Items 1 to 3 are missing, so each is added with the label "para" and only the last one gets
  // the value.
  EXPECT_EQ(SetLabelledArg(3, "a:1", "x"), "a:1,para:,para:,para:x");
  EXPECT_EQ(SetLabelledArg(0, "a:1, b:2 ", "z"), "a:z,b:2");  // items trimmed
  // An item without ":" is taken as a bare label: its text stays and the value follows a new ":".
  EXPECT_EQ(SetLabelledArg(1, "a:1,b", "5"), "a:1,b:5");
  // An empty list counts as one item with an empty label, so nothing is padded with "para".
  EXPECT_EQ(SetLabelledArg(0, "", "v"), ":v");
  EXPECT_EQ(SetLabelledArg(-1, "a:1", "x"), "a:1");
}

// A quoted value may hold ",": writing another item keeps it whole, as
// reading finds it.
TEST(LabelledArgTest, SetSkipsQuotedValuesAsGetReadsThem) {
  const AnsiString list = R"(文字:"a,b",字体:黑体,字号:24)";
  struct Case {
    int n;
    AnsiString value, expected;
  };
  const std::vector<Case> cases = {
      {2, "30", R"(文字:"a,b",字体:黑体,字号:30)"},
      {1, "宋体", R"(文字:"a,b",字体:宋体,字号:24)"},
      {0, R"("c,d")", R"(文字:"c,d",字体:黑体,字号:24)"},
      {4, "x", R"(文字:"a,b",字体:黑体,字号:24,para:,para:x)"},
  };
  // Each result is read back, since writing and reading must find the same item borders. Splitting
  // at the "," inside the quotes would shift items 1 and 2 by one.
  for (const Case& c : cases) {
    const AnsiString out = SetLabelledArg(c.n, list, c.value);
    EXPECT_EQ(out, c.expected) << c.n;
    EXPECT_EQ(GetLabelledArg(c.n, out), c.value) << c.n;
  }
  EXPECT_EQ(GetLabelledArg(0, SetLabelledArg(2, list, "30")), R"("a,b")");
  // An unclosed quote runs to the end: the rest is one item.
  EXPECT_EQ(SetLabelledArg(1, R"(a:"x,b:2)", "5"), R"(a:"x,b:2,para:5)");
}

TEST(LabelledArgTest, MakeArgTextSafe) {
  using namespace hlxk::literals;
  // The "," and ":" would split a labelled list, so they turn into their full-width forms, while
  // "|" is dropped.
  EXPECT_EQ(MakeArgTextSafe("a,b:c|d"), "a，b：cd"_gbk);
  EXPECT_EQ(MakeArgTextSafe("x\ty\r\nz\x03"), "xyz");
  EXPECT_EQ(MakeArgTextSafe("中文"_gbk), "中文"_gbk);
  // Trail bytes 0x7C ("|") of double-byte characters are no "|".
  EXPECT_EQ(MakeArgTextSafe("億東|珅"_gbk), "億東珅"_gbk);
  // The result never breaks a labelled list.
  const AnsiString list = SetLabelledArg(1, "a:1,b:2", MakeArgTextSafe("p,q:r"));
  EXPECT_EQ(GetLabelledArg(1, list), "p，q：r"_gbk);
  EXPECT_EQ(GetLabelledArg(0, list), "1");
}

TEST(ScriptTextTest, FunctionNamesAndStrippedNames) {
  struct Case {
    AnsiString statement, name;
  };
  // The name is what stands before the "(", after the "=" if there is one. It is empty without a
  // "(", with nothing in front of it as in y=(1), and when the "=" comes only inside the
  // parentheses.
  const std::vector<Case> cases = {
      {"x = draw(1)", "draw"}, {"draw(a=1)", ""}, {"draw", ""},
      {"  move (1,2)", "move"}, {"a=b", ""},      {"y=(1)", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CalledFunctionName(c.statement), c.name) << c.statement;

  EXPECT_EQ(StripSpaceDash("a b-c_d "), "abcd");
}

TEST(TabFieldTest, ValueAndSet) {
  // Keys match regardless of case and the first match wins, so KEY=v is found before key=w.
  EXPECT_EQ(TabFieldValue("a=1\tKEY=v\tkey=w", "key"), "v");
  EXPECT_EQ(TabFieldValue("a=1", "b"), "");

  struct Case {
    AnsiString text, key, value, result;
  };
  // A rewritten field takes the key as passed, so B=5 becomes b=7. A key that is not found is
  // appended after a TAB, or without one when the text is empty; with an empty value nothing is
  // appended.
  const std::vector<Case> cases = {
      {"a=1\tb=2", "b", "3", "a=1\tb=3"},
      {"a=1\tb=2\tB=5", "b", "7", "a=1\tb=7\tb=7"},  // every field with the key
      {"a=1\tb=2", "c", "3", "a=1\tb=2\tc=3"},
      {"", "c", "3", "c=3"},
      {"", "c", "", ""},
      {"a=1\tb=2", "b", "", "a=1\t"},
      {"b=1\ta=2", "b", "", "\ta=2"},  // the TAB of the second field stays
      {"a=1", "c", "", "a=1"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SetTabFieldValue(c.text, c.key, c.value), c.result) << c.text << " " << c.key;
  // An empty value removes every field with the key.
  EXPECT_EQ(TabFieldValue(SetTabFieldValue("b=1\ta=2\tb=3", "B", ""), "b"), "");
}

TEST(SmallTextTest, DigitsOnly) {
  // Empty text passes, so a caller that needs a number must check for it separately.
  EXPECT_TRUE(IsDigitsOnly(""));
  EXPECT_TRUE(IsDigitsOnly("0123"));
  EXPECT_FALSE(IsDigitsOnly("12a"));
  EXPECT_FALSE(IsDigitsOnly("-1"));
}

TEST(CheckLineLengthsTest, ReportsTheFirstLongLine) {
  using namespace hlxk::literals;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  TStringList lines;
  lines.Add("abc");
  lines.Add("abcdef");
  lines.Add("abcdefgh");
  // The second and third lines are both too long, but only the first of them is reported. The 2 in
  // the message is the limit of 5 halved and rounded down, as a double-byte character takes two
  // bytes.
  EXPECT_FALSE(CheckLineLengths(lines, 5));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "第2行文字太长，不能大于2个汉字(5字符)"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgOk);
  EXPECT_TRUE(CheckLineLengths(lines, 8));
  EXPECT_EQ(ui.messages.size(), 1u);
}

// --- Number texts -------------------------------------------------------------

TEST(NumberTextTest, HexDigitValues) {
  // Characters that are no hexadecimal digits give 0, just as '0' does, so the result cannot
  // reveal a bad digit.
  for (const auto& [c, v] : std::vector<std::pair<char, int>>{
           {'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', 0}, {' ', 0}})
    EXPECT_EQ(HexDigitValue(c), v) << c;
}

// --- Text on a canvas ---------------------------------------------------------

class CanvasTextTest : public ::testing::Test {
 protected:
  CanvasTextTest() : bmp(400, 200) {}
  TCanvas& canvas() { return *bmp.Canvas; }
  TBitmap bmp;
};

TEST_F(CanvasTextTest, WidestLineAndHeightSkipBlankLines) {
  TStringList lines;
  lines.Add("  ab  ");
  lines.Add("");
  lines.Add("abcdef");
  lines.Add("   ");
  const int widest = WidestLineWidth(canvas(), 20, lines);
  // Measuring leaves the canvas font at the size asked for, and the TextWidth and TextHeight
  // comparisons below rely on that.
  EXPECT_EQ(canvas().Font->Size(), 20);
  EXPECT_EQ(widest, canvas().TextWidth("abcdef"));
  EXPECT_GT(widest, canvas().TextWidth("ab"));
  // The spacing of 7 is added for each line that is not blank, the last one included: 2 * 7 = 14.
  EXPECT_EQ(LinesHeight(canvas(), 20, 7, lines),
            canvas().TextHeight("ab") + canvas().TextHeight("abcdef") + 14);
  EXPECT_EQ(WidestLineWidth(canvas(), 20, TStringList()), 0);
  EXPECT_EQ(LinesHeight(canvas(), 20, 7, TStringList()), 0);
}

TEST_F(CanvasTextTest, FitFontSizeStepsByFiveAndStopsAtTwenty) {
  TStringList lines;
  lines.Add("Wide enough line");
  EXPECT_EQ(FitFontSize(canvas(), INT_MAX, lines), 120);
  // A width that nothing fits still gives 20, so the result can be wider than asked.
  EXPECT_EQ(FitFontSize(canvas(), 0, lines), 20);
  // 62 lies between two steps. The result must be the largest step that still fits, which is
  // checked by trying the next one; above 120 there is none to try.
  const int width = WidestLineWidth(canvas(), 62, lines);
  const int size = FitFontSize(canvas(), width, lines);
  EXPECT_EQ(size % 5, 0);
  EXPECT_LE(WidestLineWidth(canvas(), size, lines), width);
  if (size < 120) {
    EXPECT_GT(WidestLineWidth(canvas(), size + 5, lines), width);
  }
}

TEST_F(CanvasTextTest, WrapBreaksAtCrAndBeforeTooWideCharacters) {
  using namespace hlxk::literals;
  TStringList lines;
  WrapTextToWidth(canvas(), 10000, " abc\rdef\r\rg ", lines);
  // Spaces at the outer ends are removed, but the empty line between the two CRs is kept.
  EXPECT_EQ(lines.Lines(), (V{"abc", "def", "", "g"}));

  canvas().Font->SetSize(12);
  const AnsiString text = "春眠不觉晓处处闻啼鸟"_gbk;
  const int width = canvas().TextWidth("春眠不"_gbk);
  WrapTextToWidth(canvas(), width, text, lines);
  // Ten double-byte characters in the width of three must wrap. No line may split a byte pair or
  // exceed the width, and the joined lines must give the whole text back.
  ASSERT_GE(lines.Count(), 2);
  AnsiString joined;
  for (const AnsiString& line : lines) {
    EXPECT_EQ(line.size() % 2, 0u) << "a character was cut";
    EXPECT_LE(canvas().TextWidth(line), width);
    joined += line;
  }
  EXPECT_EQ(joined, text);

  WrapTextToWidth(canvas(), 10000, "ab\xB0", lines);  // a lead byte without trail byte
  EXPECT_EQ(lines.Lines(), V{"ab"});

  lines.Clear();
  lines.Add("kept");
  WrapTextToWidth(canvas(), 100, "  \r ", lines);  // a blank text changes nothing
  EXPECT_EQ(lines.Lines(), V{"kept"});
}

// --- Point texts ------------------------------------------------------------

TEST(PointTextTest, Scale) {
  EXPECT_EQ(ScalePointText("10,20;30,40", 0.5), "5,10;15,20");
  EXPECT_EQ(ScalePointText("10,20;30,40;", 0.5), "5,10;15,20;");
  EXPECT_EQ(ScalePointText(";;10,,20", 0.5), "5,10");  // separators without numbers dropped
  EXPECT_EQ(ScalePointText("1,2", 1.5), "1.5,3");
  EXPECT_EQ(ScalePointText("", 2), "");
}

// --- Rectangles and easing -------------------------------------------------------

TEST(RectTest, FloorsMirrorsAndScales) {
  const TRectD r{1.5, -0.5, 3.9, 4};
  // Flooring goes down, not towards zero, so -0.5 becomes -1. The mirrored forms swap the floored
  // edges, so left can exceed right.
  EXPECT_EQ(FloorRectD(r), (TRect{1, -1, 3, 4}));
  EXPECT_EQ(FloorRectDMirrorH(r), (TRect{3, -1, 1, 4}));
  EXPECT_EQ(FloorRectDMirrorV(r), (TRect{1, 4, 3, -1}));
  EXPECT_EQ(FloorRectDMirrorHV(r), (TRect{3, 4, 1, -1}));
  // The size grows to 16.5 by 10.5 about (5.5, 3.5), which gives -2.75, -1.75, 13.75 and 8.75
  // before flooring.
  EXPECT_EQ(ScaleRectDAboutCentre({0, 0, 11, 7}, 1.5), (TRectD{-3, -2, 13, 8}));
}

TEST(EasingTest, WeightsAccelerateAndDecelerate) {
  // The unit is the distance divided by the sum of the weights: 150 / 30 = 5.
  EXPECT_DOUBLE_EQ(EaseInUnit(8, 150), 5);  // 1 1 2 2 4 4 8 8
  EXPECT_DOUBLE_EQ(EaseInOffset(0, 8, 5), 5);
  // An offset sums the weights up to and including its step: 1 + 1 + 2 + 2 = 6. The last step
  // therefore lands exactly on the distance, 30 * 5 = 150.
  EXPECT_DOUBLE_EQ(EaseInOffset(3, 8, 1), 6);
  EXPECT_DOUBLE_EQ(EaseInOffset(7, 8, 5), 150);
  EXPECT_DOUBLE_EQ(EaseOutUnit(3, 30), 10);  // below 4 steps every weight is 1
  EXPECT_DOUBLE_EQ(EaseOutOffset(0, 8, 1), 8);
  EXPECT_DOUBLE_EQ(EaseOutOffset(7, 8, 1), 30);
  // The ninth step repeats the last weight, so easing in adds an 8 and sums to 38, while easing
  // out adds a 1 and sums to 31.
  EXPECT_DOUBLE_EQ(EaseInUnit(9, 38), 1);   // 1 1 2 2 4 4 8 8 8
  EXPECT_DOUBLE_EQ(EaseOutUnit(9, 31), 1);  // 8 8 4 4 2 2 1 1 1
  // Without steps there is no weight to divide by, and the unit is 0.
  EXPECT_DOUBLE_EQ(EaseInUnit(0, 10), 0);
}

}  // namespace
}  // namespace hlxk
