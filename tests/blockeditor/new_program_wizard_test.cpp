// The new-program dialog's rules: size buttons, the target file name, the
// line limit of the text tabs and the starter program.
#include <gtest/gtest.h>

#include "blockeditor/new_program_wizard.h"
#include "blocklang/statement_line_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Each result is passed back in as the current size, so every press starts from what the one
// before left. The second argument is the width as text, and it decides which way a two-size
// button goes.
TEST(NewProgramWizardTest, SizeButtonsFillTheSize) {
  const TStringList& hints = SizeButtonHints();
  ASSERT_EQ(hints.Count(), 11);
  // The hint at index 4 gives 1080 x 608 and replaces both the 800 in the text and the 800 x 600
  // passed in.
  TWizardSize s = SizeButtonSize(hints[4], "800", {800, 600});
  EXPECT_EQ(s.width, 1080);
  EXPECT_EQ(s.height, 608);
  // 9:16 pressed three times toggles between its two sizes.
  const AnsiString portrait = "432*768或360*640(9:16)"_gbk;
  s = SizeButtonSize(portrait, "800", s);
  EXPECT_EQ(s.width, 432);
  EXPECT_EQ(s.height, 768);
  // Blanks around the width text are ignored: " 432 " still counts as 432 and gives 360 x 640.
  s = SizeButtonSize(portrait, " 432 ", s);
  EXPECT_EQ(s.width, 360);
  EXPECT_EQ(s.height, 640);
  s = SizeButtonSize(portrait, "360", s);
  EXPECT_EQ(s.width, 432);
  s = SizeButtonSize("宽度与高度交换"_gbk, "432", s);
  EXPECT_EQ(s.width, 768);
  EXPECT_EQ(s.height, 432);
  // A hint of no known button hands the size back unchanged.
  s = SizeButtonSize("nothing", "", s);
  EXPECT_EQ(s.width, 768);
}

TEST(NewProgramWizardTest, TargetNameGetsTheProgramExtensionOnlyWithoutOne) {
  // The name is trimmed before .g is appended.
  EXPECT_EQ(WizardTargetFileName("C:\\v", " 故事 "_gbk), "C:\\v\\故事.g"_gbk);
  EXPECT_EQ(WizardTargetFileName("C:\\v", "a.txt"), "C:\\v\\a.txt");
}

TEST(NewProgramWizardTest, FinishIsRefusedForAnExistingFileOrALongLineOfATextTab) {
  TStringList lyrics;
  // 52 bytes exceed the limit of 50; a Chinese character takes two bytes in GBK, hence 25.
  lyrics.Add(AnsiString(52, 'x'));
  lyrics.Add("ok");
  EXPECT_EQ(WizardFinishRefusal(true, 1, {}), "文件名已存在！"_gbk);
  // The existing file is reported before the long line.
  EXPECT_EQ(WizardFinishRefusal(true, 3, lyrics), "文件名已存在！"_gbk);
  EXPECT_EQ(WizardFinishRefusal(false, 3, lyrics), "第1行文字太长，不能大于25个汉字(50字符)"_gbk);
  EXPECT_EQ(WizardFinishRefusal(false, 1, lyrics), "") << "the picture tab has no line limit";
  TStringList fits;
  fits.Add(AnsiString(50, 'x'));
  fits.Add(AnsiString(51, 'y'));
  // The index is zero-based, while the message counts from 1. Exactly 50 bytes still fit.
  EXPECT_EQ(FirstTooLongLine(fits), 1);
  fits.Delete(1);
  EXPECT_EQ(WizardFinishRefusal(false, 0, fits), "");
}

TEST(NewProgramWizardTest, StarterProgramAndDances) {
  TStringList lines;
  lines.SetText(StarterProgram());
  ASSERT_EQ(lines.Count(), 3);
  EXPECT_EQ(StatementKeyword(lines[0]), "背景"_gbk);
  EXPECT_EQ(StatementParamValue(lines[1], 0), "斑点狗"_gbk);
  EXPECT_EQ(StatementParamValue(lines[2], 1), "\"小狗快快跑\""_gbk);
  EXPECT_EQ(WizardDances().Count(), 16);
  EXPECT_EQ(WizardDances()[15], "摇摆4"_gbk);
}

}  // namespace
}  // namespace hlxk
