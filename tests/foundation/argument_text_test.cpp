// Labelled statement arguments, TAB fields, number texts, text on a canvas,
// point and table texts, rectangles, ellipses, shuffling and easing.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <vector>

#include "foundation/argument_text.h"
#include "platform/canvas.h"
#include "support/fake_clock.h"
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
  EXPECT_EQ(SetLabelledArg(3, "a:1", "x"), "a:1,para:,para:,para:x");
  EXPECT_EQ(SetLabelledArg(0, "a:1, b:2 ", "z"), "a:z,b:2");  // items trimmed
  EXPECT_EQ(SetLabelledArg(1, "a:1,b", "5"), "a:1,b:5");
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

TEST(ScriptTextTest, ColonsFunctionNamesAndQuotes) {
  EXPECT_EQ(CountColonsOutsideQuotes(R"(a:1,"b:c":2,'d:':3)"), 3);
  EXPECT_EQ(CountColonsOutsideQuotes(R"(a:"b:c)"), 1);
  EXPECT_EQ(CountColonsOutsideQuotes(""), 0);

  struct Case {
    AnsiString statement, name;
  };
  const std::vector<Case> cases = {
      {"x = draw(1)", "draw"}, {"draw(a=1)", ""}, {"draw", ""},
      {"  move (1,2)", "move"}, {"a=b", ""},      {"y=(1)", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CalledFunctionName(c.statement), c.name) << c.statement;

  EXPECT_TRUE(StartsWithQuote("\"a"));
  EXPECT_TRUE(StartsWithQuote("'a"));
  EXPECT_FALSE(StartsWithQuote(" \"a"));
  EXPECT_FALSE(StartsWithQuote(""));
  EXPECT_EQ(StripSpaceDash("a b-c_d "), "abcd");
}

TEST(TabFieldTest, ValueAndSet) {
  EXPECT_EQ(TabFieldValue("a=1\tKEY=v\tkey=w", "key"), "v");
  EXPECT_EQ(TabFieldValue("a=1", "b"), "");

  struct Case {
    AnsiString text, key, value, result;
  };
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

TEST(UrlTextTest, SeparatorsSafetyAndDecoding) {
  using namespace hlxk::literals;
  EXPECT_EQ(DashQuerySeparators("a&b,c=d"), "a-b-c-d");
  EXPECT_TRUE(IsUrlSafeText("abc_-.~/中"_gbk));
  EXPECT_TRUE(IsUrlSafeText(""));
  for (const char* bad : {"a b", "a[1]", "x?y", "p%20", "{", "a'b", "c:d", "e;f", "1+1", "a|b!"})
    EXPECT_FALSE(IsUrlSafeText(bad)) << bad;
  EXPECT_TRUE(IsUrlSafeText("a|b"));
  EXPECT_EQ(DecodeUrlPathUtf8("%E4%B8%AD+a"), "中 a"_gbk);
  EXPECT_EQ(DecodeUrlPathUtf8("%41%2f"), "A/");
  EXPECT_EQ(DecodeUrlPathUtf8("%zz%4"), "%zz%4");
}

TEST(SmallTextTest, DigitsSizesAndLineLengths) {
  EXPECT_TRUE(IsDigitsOnly(""));
  EXPECT_TRUE(IsDigitsOnly("0123"));
  EXPECT_FALSE(IsDigitsOnly("12a"));
  EXPECT_FALSE(IsDigitsOnly("-1"));
  EXPECT_EQ(SplitSizeText("640x480", 'x', '*'), std::make_pair(640, 480));
  EXPECT_EQ(SplitSizeText("640*480", 'x', '*'), std::make_pair(640, 480));
  EXPECT_EQ(SplitSizeText("640", 'x', '*'), std::make_pair(0, 0));
  EXPECT_EQ(SplitSizeText("x5", 'x', '*'), std::make_pair(0, 5));
}

TEST(CheckLineLengthsTest, ReportsTheFirstLongLine) {
  using namespace hlxk::literals;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use(ui);
  TStringList lines;
  lines.Add("abc");
  lines.Add("abcdef");
  lines.Add("abcdefgh");
  EXPECT_FALSE(CheckLineLengths(lines, 5));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "第2行文字太长，不能大于2个汉字(5字符)"_gbk);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgOk);
  EXPECT_TRUE(CheckLineLengths(lines, 8));
  EXPECT_EQ(ui.messages.size(), 1u);
}

TEST(FreePanelChildrenTest, FreesChildWidgetsOnly) {
  QWidget panel;
  QPointer<QWidget> a = new QWidget(&panel);
  QPointer<QWidget> b = new QWidget(&panel);
  new QWidget(b);  // a grandchild goes with its parent
  QPointer<QTimer> timer = new QTimer(&panel);
  FreePanelChildren(&panel);
  EXPECT_TRUE(a.isNull());
  EXPECT_TRUE(b.isNull());
  EXPECT_FALSE(timer.isNull());
  EXPECT_EQ(panel.findChildren<QWidget*>().size(), 0);
  FreePanelChildren(nullptr);
}

// --- Number texts -------------------------------------------------------------

TEST(NumberTextTest, DigitTests) {
  EXPECT_TRUE(IsBinaryDigits("0101"));
  EXPECT_TRUE(IsBinaryDigits(""));
  EXPECT_FALSE(IsBinaryDigits("012"));
  EXPECT_TRUE(IsOctalDigits("01234567"));
  EXPECT_FALSE(IsOctalDigits("8"));
  EXPECT_TRUE(IsHexDigits("09afAF"));
  EXPECT_FALSE(IsHexDigits("0x1"));
}

TEST(NumberTextTest, BinaryOctalAndHexValues) {
  EXPECT_EQ(BinaryTextToInt("101"), 5);
  EXPECT_EQ(BinaryTextToInt("1x1"), 5);
  EXPECT_EQ(BinaryTextToInt(""), 0);
  EXPECT_EQ(BinaryTextToInt(AnsiString(32, '1')), -1);        // 32 bits as they are
  EXPECT_EQ(BinaryTextToInt("1" + AnsiString(32, '0')), 0);   // bit 32 falls off

  for (const auto& [c, v] : std::vector<std::pair<char, int>>{
           {'0', 0}, {'9', 9}, {'a', 10}, {'F', 15}, {'g', 0}, {' ', 0}})
    EXPECT_EQ(HexDigitValue(c), v) << c;

  EXPECT_EQ(HexTextToInt("ff"), 255);
  EXPECT_EQ(HexTextToInt("7FFFFFFF"), INT_MAX);
  EXPECT_EQ(HexTextToInt("80000000"), -1);  // does not fit
  EXPECT_EQ(HexTextToInt("0000000000ff"), 255);
  EXPECT_EQ(HexTextToInt(""), 0);
  EXPECT_EQ(OctalTextToInt("17"), 15);
  EXPECT_EQ(OctalTextToInt("9"), 9);  // digits are not checked
  EXPECT_EQ(OctalTextToInt("77777777777"), -1);

  EXPECT_EQ(IntToBinaryText("10"), "1010");
  EXPECT_EQ(IntToBinaryText("0"), "0");
  EXPECT_EQ(IntToBinaryText("-3"), "0");
  EXPECT_EQ(IntToBinaryText("abc"), "0");
  EXPECT_EQ(IntToOctalText("8"), "10");
  EXPECT_EQ(IntToOctalText("2147483647"), "17777777777");
}

TEST(NumberTextTest, Padding) {
  EXPECT_EQ(PadCentre("ab", 5), "  ab ");
  EXPECT_EQ(PadCentre("ab", 6), "  ab  ");
  EXPECT_EQ(PadCentre("abc", 2), "abc");
  EXPECT_EQ(PadCentre("", 1), " ");
  EXPECT_EQ(PadRight("a", 3), "a  ");
  EXPECT_EQ(PadLeft("a", 3), "  a");
  EXPECT_EQ(PadLeft("abcd", 3), "abcd");
}

TEST(NumberTextTest, GroupThousands) {
  struct Case {
    AnsiString in, out;
  };
  for (const Case& c : std::vector<Case>{{"1234567.5", "1,234,567.5"},
                                         {"123", "123"},
                                         {"1234", "1,234"},
                                         {"123456", "123,456"},
                                         {"-1234.25", "-1,234.25"},
                                         {"0.12345", "0.12345"},
                                         {"", ""}})
    EXPECT_EQ(GroupThousands(c.in), c.out) << c.in;
}

TEST(NumberTextTest, FormatExponent) {
  struct Case {
    int decimals;
    double x;
    AnsiString text;
  };
  const std::vector<Case> cases = {
      {2, 1234.5, "1.23e+03"},  {2, 0.00123, "1.23e-03"}, {2, 0, "0.00e+00"},
      {3, 5, "5.000e+00"},      {2, 0.5, "5.00e-01"},     {1, 100, "1.0e+02"},
      {2, 12.5, "1.25e+01"},    {2, -1234.5, "-1.23e+03"}, {2, 1.5e20, "1.50e+20"},
      {2, 1e-7, "1.00e-07"},    {2, 1e100, "1.00e+100"},  {0, 2.5, "2e+00"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatExponent(c.decimals, c.x), c.text) << c.x;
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
  EXPECT_EQ(canvas().Font->Size(), 20);
  EXPECT_EQ(widest, canvas().TextWidth("abcdef"));
  EXPECT_GT(widest, canvas().TextWidth("ab"));
  EXPECT_EQ(LinesHeight(canvas(), 20, 7, lines),
            canvas().TextHeight("ab") + canvas().TextHeight("abcdef") + 14);
  EXPECT_EQ(WidestLineWidth(canvas(), 20, TStringList()), 0);
  EXPECT_EQ(LinesHeight(canvas(), 20, 7, TStringList()), 0);
}

TEST_F(CanvasTextTest, FitFontSizeStepsByFiveAndStopsAtTwenty) {
  TStringList lines;
  lines.Add("Wide enough line");
  EXPECT_EQ(FitFontSize(canvas(), INT_MAX, lines), 120);
  EXPECT_EQ(FitFontSize(canvas(), 0, lines), 20);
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
  EXPECT_EQ(lines.Lines(), (V{"abc", "def", "", "g"}));

  canvas().Font->SetSize(12);
  const AnsiString text = "春眠不觉晓处处闻啼鸟"_gbk;
  const int width = canvas().TextWidth("春眠不"_gbk);
  WrapTextToWidth(canvas(), width, text, lines);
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

TEST(OneCharPerLineTest, KeepsDoubleByteCharactersWhole) {
  using namespace hlxk::literals;
  EXPECT_EQ(OneCharPerLine("中a文"_gbk), "中"_gbk + "\r\na\r\n" + "文"_gbk);
  EXPECT_EQ(OneCharPerLine("x"), "x");
  EXPECT_EQ(OneCharPerLine(""), "");
}

// --- Point and table-size texts ---------------------------------------------

TEST(PointTextTest, PointFromList) {
  struct Case {
    AnsiString text;
    int n;
    int x, y;
    bool found;
  };
  const std::vector<Case> cases = {
      {"10,20; 30,40 ;", 1, 30, 40, true}, {"10,20; 30,40 ;", 0, 10, 20, true},
      {"10,20; 30,40 ;", 2, 0, 0, false},  {"10,20", 5, 0, 0, false},
      {"10,20", -1, 0, 0, false},          {"", 0, 0, 0, false},
      {"7", 0, 7, 0, true},
  };
  for (const Case& c : cases) {
    const ListedPoint p = PointFromList(c.text, c.n);
    EXPECT_EQ(p.x, c.x) << c.text << " " << c.n;
    EXPECT_EQ(p.y, c.y) << c.text << " " << c.n;
    EXPECT_EQ(p.found, c.found) << c.text << " " << c.n;
  }
}

TEST(PointTextTest, ScaleAndOffset) {
  EXPECT_EQ(ScalePointText("10,20;30,40", 0.5), "5,10;15,20");
  EXPECT_EQ(ScalePointText("10,20;30,40;", 0.5), "5,10;15,20;");
  EXPECT_EQ(ScalePointText(";;10,,20", 0.5), "5,10");  // separators without numbers dropped
  EXPECT_EQ(ScalePointText("1,2", 1.5), "1.5,3");
  EXPECT_EQ(ScalePointText("", 2), "");
  EXPECT_EQ(OffsetPointText("1,2; ;3,4", 10, -1), "11,1;13,3;");
  EXPECT_EQ(OffsetPointText("", 1, 1), "");
}

TEST(PointTextTest, ToArray) {
  TmyPo pts{{9, 9}, {9, 9}, {9, 9}};
  PointTextToArray("1.7,2.2;-0.5,3;", pts, 0, 0);
  EXPECT_EQ(pts, (TmyPo{{1, 2}, {-1, 3}}));
  PointTextToArray("1,2;3,4;", pts, 0.5, -0.5);
  EXPECT_EQ(pts, (TmyPo{{1, 1}, {3, 3}}));
  PointTextToArray("1,2;3,4", pts, 0, 0);  // the last point has no ";"
  EXPECT_EQ(pts, (TmyPo{{1, 2}}));
  PointTextToArray("", pts, 0, 0);
  EXPECT_TRUE(pts.empty());
}

TEST(TableTextTest, BorderAtAndEdges) {
  EXPECT_EQ(TableBorderAt("50,50", 97, 0), 1);
  EXPECT_EQ(TableBorderAt("50,50", 75, 0), -1);
  EXPECT_EQ(TableBorderAt("50,50", 53, 0), 0);
  EXPECT_EQ(TableBorderAt("50,50", 147, 50), 1);
  EXPECT_EQ(TableBorderAt("50, 50", 103.5, 0), -1);

  EXPECT_EQ(SetTableColumnEdge("50,50,50;20,20", 1, 0, 120), "50,70,50;20,20");
  EXPECT_EQ(SetTableColumnEdge("50,50,50;20,20", 0, 10, 35.5), "25.5,50,50;20,20");
  EXPECT_EQ(SetTableColumnEdge("50,50,50;20,20", 3, 0, 500), "50,50,50;20,20");
  EXPECT_EQ(SetTableColumnEdge("50,50,50;20,20", 1, 0, 40), "50,50,50;20,20");
  EXPECT_EQ(SetTableColumnEdge("50,50,50;20,20", -1, 0, 40), "50,50,50;20,20");
  EXPECT_EQ(SetTableRowEdge("50,50;20,20", 1, 100, 130), "50,50;20,10");
  EXPECT_EQ(SetTableRowEdge("50,50;20,20", 2, 100, 130), "50,50;20,20");
}

// --- Rectangles, ellipses, lists and easing --------------------------------------

TEST(RectTest, FloorsMirrorsAndCentres) {
  const TRectD r{1.5, -0.5, 3.9, 4};
  EXPECT_EQ(FloorRectD(r), (TRect{1, -1, 3, 4}));
  EXPECT_EQ(FloorRectDMirrorH(r), (TRect{3, -1, 1, 4}));
  EXPECT_EQ(FloorRectDMirrorV(r), (TRect{1, 4, 3, -1}));
  EXPECT_EQ(FloorRectDMirrorHV(r), (TRect{3, 4, 1, -1}));
  EXPECT_EQ(RectToRectD({1, 2, 3, 4}), (TRectD{1, 2, 3, 4}));
  EXPECT_EQ(ScaleRectDAboutCentre({0, 0, 11, 7}, 1.5), (TRectD{-3, -2, 13, 8}));
  EXPECT_EQ(CentreRectAt({0, 0, 11, 7}, 100, 50), (TRectD{95, 47, 105, 53}));
  EXPECT_TRUE(RectDInside({1, 1, 5, 5}, {0, 0, 10, 10}));
  EXPECT_TRUE(RectDInside({0, 0, 10, 10}, {0, 0, 10, 10}));
  EXPECT_FALSE(RectDInside({1, 1, 11, 5}, {0, 0, 10, 10}));
  EXPECT_FALSE(RectDInside({1, -1, 5, 5}, {0, 0, 10, 10}));
}

TEST(EllipseTest, PointInAnyEllipse) {
  const std::vector<EllipseRadii> ellipses{{10, 10, 5, 5}, {50, 50, 10, 3}};
  EXPECT_TRUE(PointInAnyEllipse(12, 10, ellipses));
  EXPECT_TRUE(PointInAnyEllipse(50, 52, ellipses));
  EXPECT_FALSE(PointInAnyEllipse(50, 54, ellipses));
  EXPECT_FALSE(PointInAnyEllipse(30, 30, ellipses));
  EXPECT_FALSE(PointInAnyEllipse(10, 10, {}));
}

TEST(EllipseTest, LightenInsideEllipses) {
  TBitmap bmp(20, 20);
  bmp.Canvas->Brush->Color = RGB(100, 0, 255);
  bmp.Canvas->FillRect({0, 0, 20, 20});
  const std::vector<EllipseRadii> ellipses{{5, 5, 2, 2}, {6, 5, 2, 2}};  // overlapping
  LightenInsideEllipses(bmp, ellipses, 50);
  EXPECT_EQ(bmp.PixelFormat(), platform::pf24bit);
  EXPECT_EQ(bmp.Canvas->Pixels(5, 5), RGB(177, 127, 255));  // lightened once
  EXPECT_EQ(bmp.Canvas->Pixels(15, 15), RGB(100, 0, 255));
  EXPECT_EQ(bmp.Canvas->Pixels(5, 8), RGB(100, 0, 255));

  TBitmap edge(4, 4);  // ellipses reaching outside the bitmap
  edge.Canvas->Brush->Color = clBlack;
  edge.Canvas->FillRect({0, 0, 4, 4});
  LightenInsideEllipses(edge, std::vector<EllipseRadii>{{0, 0, 100, 100}}, 100);
  EXPECT_EQ(edge.Canvas->Pixels(3, 3), clWhite);
}

TEST(ShuffleListTest, DrawsLinesInRandomOrder) {
  fakes::ScriptedRandom random({1, 0});
  fakes::ScopedRandom use(random);
  TStringList list;
  for (const char* s : {"a", "b", "c"}) list.Add(s);
  ShuffleList(list);
  // b is drawn from a b c, then a from a c; c is left and stays first.
  EXPECT_EQ(list.Lines(), (V{"c", "b", "a"}));
  EXPECT_EQ(random.randomizeCalls, 1);
  EXPECT_EQ(random.asked, (std::vector<int>{3, 2}));
  TStringList one;
  one.Add("x");
  ShuffleList(one);
  EXPECT_EQ(one.Lines(), V{"x"});
}

TEST(EasingTest, WeightsAccelerateAndDecelerate) {
  EXPECT_DOUBLE_EQ(EaseInUnit(8, 150), 5);  // 1 1 2 2 4 4 8 8
  EXPECT_DOUBLE_EQ(EaseInOffset(0, 8, 5), 5);
  EXPECT_DOUBLE_EQ(EaseInOffset(3, 8, 1), 6);
  EXPECT_DOUBLE_EQ(EaseInOffset(7, 8, 5), 150);
  EXPECT_DOUBLE_EQ(EaseOutUnit(3, 30), 10);  // below 4 steps every weight is 1
  EXPECT_DOUBLE_EQ(EaseOutOffset(0, 8, 1), 8);
  EXPECT_DOUBLE_EQ(EaseOutOffset(7, 8, 1), 30);
  EXPECT_DOUBLE_EQ(EaseInUnit(9, 38), 1);   // 1 1 2 2 4 4 8 8 8
  EXPECT_DOUBLE_EQ(EaseOutUnit(9, 31), 1);  // 8 8 4 4 2 2 1 1 1
  EXPECT_DOUBLE_EQ(EaseInUnit(0, 10), 0);
}

}  // namespace
}  // namespace hlxk
