#include "shapes/graphics_helpers.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/fake_clock.h"
#include "support/fake_ui_services.h"

using namespace hlxk;
using namespace hlxk::literals;

TEST(GraphicsHelpers, CountCharCountsOnlyOneCharacterTexts) {
  struct Case {
    std::string ch, text;
    int count;
  } cases[] = {
      {";", "1,2;3,4;", 2}, {",", "1,2;3,4;", 2}, {";;", "1,2;3,4;", 0},
      {"", "abc", 0},       {";", "", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CountChar(c.ch, c.text), c.count) << c.ch << c.text;
}

TEST(GraphicsHelpers, DoubleByteTest) {
  EXPECT_TRUE(HasDoubleByteChar("ab"_gbk + "中"_gbk));
  EXPECT_FALSE(HasDoubleByteChar("plain text 123;,"));
  EXPECT_FALSE(HasDoubleByteChar(""));
  EXPECT_FALSE(HasDoubleByteChar("\x80\xff"));  // no lead bytes
}

TEST(GraphicsHelpers, TextWidthFollowsFontSizeAndText) {
  platform::TFont font;
  font.Name = "宋体"_gbk;
  font.SetSize(12);
  const int one = TextWidthInFont("M", font);
  const int three = TextWidthInFont("MMM", font);
  EXPECT_GT(one, 0);
  EXPECT_GT(three, 2 * one);
  EXPECT_EQ(TextWidthInFont("", font), 0);
  platform::TFont big = font;
  big.SetSize(36);
  EXPECT_GT(TextWidthInFont("MMM", big), three);
}

// The tests run on the offscreen screen, which has no taskbar: its work area
// is the whole screen.
TEST(GraphicsHelpers, TaskbarHeightOfAScreenWithoutTaskbarIsZero) {
  if (QGuiApplication::platformName() != QStringLiteral("offscreen")) GTEST_SKIP() << "a screen with a taskbar";
  EXPECT_EQ(WorkAreaTaskbarHeight(), 0);
}

TEST(GraphicsHelpers, MaterialHasSkeleton) {
  struct Case {
    std::string text, result;
  } cases[] = {
      {"name=a\r\nSHAPE=2222\r\n", "2222"},
      {"shape=2222", "2222"},
      {"SHAPE= 2222\r\n", ""},
      {"SHAPE=2222 \r\n", ""},
      {"shape=1\r\nshapes=2222\r\n", ""},
      {"shape=2222=3", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MaterialHasSkeleton(c.text), c.result) << c.text;
}

TEST(GraphicsHelpers, TextHasUBlock) {
  struct Case {
    std::string text;
    bool result;
  } cases[] = {
      {"U=1\r\nShape=1\r\nuend\r\n", true},
      {"uend\r\nu\r\n", true},  // any order, a key without "="
      {"U=1\r\n", false},
      {"UEnd\r\n", false},
      {"U1=1\r\nUEnd\r\n", false},
      {"U=1\r\nUEnd x\r\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(TextHasUBlock(c.text), c.result) << c.text;
}

TEST(GraphicsHelpers, RandomSubsetKeepsAboutPPercentAscending) {
  struct Case {
    int n, p;
    std::vector<int> randoms;
    std::vector<std::string> kept;
  } cases[] = {
      {10, 100, {}, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {10, 0, {}, {}},
      {5, 60, {1, 0}, {"2", "3", "4"}},  // deletes floor(5 * 40 / 100) = 2: index 1, then 0
      {3, -50, {}, {}},                  // more than there is: stops at empty
      {0, 50, {}, {}},
  };
  for (const Case& c : cases) {
    hlxk::fakes::ScriptedRandom random;
    for (int r : c.randoms) random.ints.push_back(r);
    hlxk::fakes::ScopedRandom use(random);
    TStringList list;
    list.Add("old");
    RandomSubsetList(list, c.n, c.p);
    EXPECT_EQ(list.Lines(), c.kept) << c.n << " " << c.p;
    EXPECT_EQ(random.randomizeCalls, 1);
  }
}

TEST(GraphicsHelpers, StatusHintGoesToTheInterface) {
  hlxk::fakes::FakeUiServices ui;
  hlxk::fakes::ScopedUi use(ui);
  ShowStatusHint("就绪"_gbk);
  EXPECT_EQ(ui.hints, std::vector<AnsiString>{"就绪"_gbk});
}
