// The rules of "生成N秒页面": the status line, the boxes' arrows and what the
// dialog answers.
#include <gtest/gtest.h>

#include "media/page_seconds.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Calls the seconds and page-count helpers with literal text and numbers and compares what they
// return, with no window or document involved. The first test covers the status line, the second
// the arrows, the parsing of typed seconds and the repeat counts.
TEST(PageSecondsTest, StatusLineTellsHowLongThePagesLast) {
  // Pages divided by rate: 30 / 12 = 2.5, and 10 / 12 is cut to two decimals. With a rate of 0 the
  // 7 pages read as 7 seconds.
  EXPECT_EQ(ExistingSecondsText(12, 30), "前面已有2.5秒页面"_gbk);
  EXPECT_EQ(ExistingSecondsText(12, 10), "前面已有0.83秒页面"_gbk);
  EXPECT_EQ(ExistingSecondsText(0, 7), "前面已有7秒页面"_gbk);
}

TEST(PageSecondsTest, ArrowsAndAnswers) {
  struct Step {
    const char* text;
    bool up;
    const char* after;
  } seconds[] = {{"3", true, "4"}, {"3", false, "2"}, {"1", false, "1"}, {"0.5", false, "0.5"},
                 {"1.256", true, "2.26"}, {"x", true, "1"}};
  // 1.256 + 1 = 2.256 comes back as 2.26; stepping down leaves 1 and 0.5 as they are.
  for (const Step& s : seconds) EXPECT_EQ(StepSecondsText(s.text, s.up), s.after) << s.text;
  Step pages[] = {{"1", false, "1"}, {"2", false, "1"}, {"4", true, "5"}, {"5", true, "5"}};
  for (const Step& s : pages) EXPECT_EQ(StepPagesText(s.text, s.up, 5), s.after) << s.text;

  EXPECT_EQ(SecondsOfText(" 2.5 "), 2.5);
  EXPECT_EQ(SecondsOfText("0"), 1);
  EXPECT_EQ(SecondsOfText("abc"), 1);
  EXPECT_EQ(RepeatCountOf(kRepeatAllPages, 30, "4"), 30);
  EXPECT_EQ(RepeatCountOf(kRepeatLastPage, 30, "4"), 1);
  EXPECT_EQ(RepeatCountOf(kRepeatLastPages, 30, "4"), 4);
  EXPECT_EQ(RepeatCountOf(kRepeatLastPages, 30, "-2"), 1);
}

}  // namespace
}  // namespace hlxk
