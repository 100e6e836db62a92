/*
 * Checks four separate helpers: the scan for double-byte lead bytes, text measured in a font, the
 * shape key read from a material text, and a status hint passed to the user interface, which a
 * fake records.
 */
#include "shapes/graphics_helpers.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "support/fake_clock.h"
#include "support/fake_ui_services.h"

using namespace hlxk;
using namespace hlxk::literals;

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
  // Asks for more than double, not exactly triple, so rounding of the measured widths can't fail
  // the test.
  EXPECT_GT(three, 2 * one);
  EXPECT_EQ(TextWidthInFont("", font), 0);
  platform::TFont big = font;
  big.SetSize(36);
  EXPECT_GT(TextWidthInFont("MMM", big), three);
}

TEST(GraphicsHelpers, MaterialHasSkeleton) {
  // The key matches in either case but as a whole name, so shapes=2222 gives nothing; a space
  // beside the value or a second = empties the result too.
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

TEST(GraphicsHelpers, StatusHintGoesToTheInterface) {
  hlxk::fakes::FakeUiServices ui;
  hlxk::fakes::ScopedUi use(ui);
  ShowStatusHint("就绪"_gbk);
  EXPECT_EQ(ui.hints, std::vector<AnsiString>{"就绪"_gbk});
}
