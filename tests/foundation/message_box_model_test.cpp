/*
 * Checks the parts of the message box that need no window: which captions a type code gives, what
 * a click or a letter key answers, and how large the box and its button row are. The calls build
 * on each other: a type code gives one comma-separated caption text, that text is split into a
 * list, and the list decides which letter keys count. Expected texts are compared as UTF-8 or
 * converted to GBK first, because the model itself works in GBK.
 */
#include "foundation/message_box_model.h"

#include <gtest/gtest.h>

namespace hlxk {
namespace {

using namespace hlxk::literals;

TStringList List(const AnsiString& captions) {
  TStringList l;
  MsgBoxCaptionList(captions, l);
  return l;
}

TEST(MessageBoxModel, TypeCodesGiveTheirButtonSets) {
  // Type 2 has the single close button, and codes without a set of their own (5, -1 and 99 here)
  // fall back to the same one.
  struct Case {
    int type;
    const char* captions;
  } cases[] = {{0, "确定"}, {1, "确定,取消"}, {2, "关闭"}, {3, "是,否,取消"},
               {4, "是,否"}, {5, "关闭"},    {-1, "关闭"}, {99, "关闭"}};
  for (const Case& c : cases)
    EXPECT_EQ(platform::GbkToUtf8(MsgBoxCaptionsForType(c.type)), c.captions) << c.type;
}

TEST(MessageBoxModel, CaptionListIsNeverEmpty) {
  EXPECT_EQ(List("").Lines(), (std::vector<AnsiString>{"关闭"_gbk}));
  // Blanks alone count as no captions at all and get the fallback button, whereas an empty piece
  // between two commas, as in "a,,b", is kept.
  EXPECT_EQ(List("  ").Lines(), (std::vector<AnsiString>{"关闭"_gbk}));
  EXPECT_EQ(List("复制, 移动 ,取消"_gbk).Lines(),
            (std::vector<AnsiString>{"复制"_gbk, "移动"_gbk, "取消"_gbk}));
  EXPECT_EQ(List("a,,b").Count(), 3) << "empty pieces stay buttons of their own";
}

TEST(MessageBoxModel, KeySuffixesAndClickResults) {
  struct Case {
    const char* caption;
    const char* suffix;
    // Known captions have fixed results, and other captions hand back the tag. "确定了" gets 1004
    // although it begins with "确定", so the whole caption must match.
    int result;  // of a click, with tag 1004
  } cases[] = {{"确定", "(O)", 1}, {"取消", "(C)", 2}, {"关闭", "(C)", 2}, {"是", "(Y)", 6},
               {"否", "(N)", 7},   {"复制", "", 1004}, {"确定了", "", 1004}};
  for (const Case& c : cases) {
    const AnsiString caption = platform::Utf8ToGbk(c.caption);
    EXPECT_EQ(MsgBoxKeySuffix(caption), c.suffix) << c.caption;
    // The click gets the caption with its suffix attached, so "确定(O)" must be cut back to "确定"
    // before it can give 1.
    EXPECT_EQ(MsgBoxClickResult(caption + MsgBoxKeySuffix(caption), 1004), c.result) << c.caption;
  }
  // Only the text before the first "(" decides; a tag below 1000 just closes.
  EXPECT_EQ(MsgBoxClickResult("确定(新)"_gbk, 1000), 1);
  EXPECT_EQ(MsgBoxClickResult("打开(新)"_gbk, 1003), 1003);
  EXPECT_EQ(MsgBoxClickResult("打开"_gbk, 5), 2);
}

TEST(MessageBoxModel, LetterKeysAnswerOnlyForButtonsThatAreThere) {
  struct Case {
    int type;
    char key;
    // 0 means the key answers nothing and the box stays unanswered, as for C with type 4, which
    // has no cancel or close button.
    int result;
  } cases[] = {
      {3, 'Y', 6}, {3, 'y', 6}, {3, 'N', 7}, {3, 'n', 7}, {3, 'C', 2}, {3, 'c', 2}, {3, 'O', 0},
      {0, 'O', 1}, {0, 'o', 1}, {0, 'C', 0}, {0, 'Y', 0}, {1, 'C', 2}, {1, 'O', 1}, {4, 'C', 0},
      {2, 'C', 2}, {2, 'c', 2}, {2, 'O', 0}, {3, 'X', 0}, {3, ' ', 0}, {4, 'Y', 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MsgBoxKeyResult(c.key, List(MsgBoxCaptionsForType(c.type))), c.result)
        << "type " << c.type << " key " << c.key;
  // The captions decide, not a type code, so a custom list with "取消" in it answers C as well.
  EXPECT_EQ(MsgBoxKeyResult('C', List("复制,移动,取消"_gbk)), 2);
  EXPECT_EQ(MsgBoxKeyResult('O', List("复制,移动,取消"_gbk)), 0);
}

TEST(MessageBoxModel, SizesAndButtonRow) {
  EXPECT_EQ(MsgBoxSizeFor(40, 16).width, 343);
  EXPECT_EQ(MsgBoxSizeFor(40, 16).height, 144);
  // The box is 48 wider than its label: 295 + 48 = 343 is the smallest width, and 296 is the first
  // label to widen it.
  EXPECT_EQ(MsgBoxSizeFor(295, 32).width, 343);
  EXPECT_EQ(MsgBoxSizeFor(296, 33).width, 344);
  EXPECT_EQ(MsgBoxSizeFor(296, 33).height, 145);
  // A message wraps at three quarters of the screen's width, never below
  // the smallest box; an unknown screen sets no limit.
  EXPECT_EQ(MsgBoxLabelWidthLimit(1366), 1366 * 3 / 4 - 48);
  // Three quarters of 300 less 48 would be 177, so the limit is raised to 295, the label width of
  // the smallest box.
  EXPECT_EQ(MsgBoxLabelWidthLimit(300), 295);
  EXPECT_GT(MsgBoxLabelWidthLimit(0), 100000);
  EXPECT_EQ(MsgBoxRowWidth(1), 75);
  // Buttons are 75 wide with gaps of 20: 2 * 75 + 20 = 170, and 3 * 75 + 2 * 20 = 265.
  EXPECT_EQ(MsgBoxRowWidth(2), 170);
  EXPECT_EQ(MsgBoxRowWidth(3), 265);
  EXPECT_EQ(MsgBoxFirstButtonLeft(343, 3), 39);
  EXPECT_EQ(MsgBoxFirstButtonLeft(343, 2), 86);  // (343 - 170) / 2, truncated
  EXPECT_EQ(MsgBoxFirstButtonLeft(343, 1), 134);
}

}  // namespace
}  // namespace hlxk
