// Ready-made statements: insertion with items, where settings and
// speakers go, background music, typed texts applied to the selection and
// the size steps.
#include <gtest/gtest.h>

#include "blockeditor/model_fixture.h"
#include "blocklang/statement_line_text.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using testing_support::EditorModelTest;

// Checks where ready-made statements land in a block program and what their items hold afterwards.
// Each test builds a program of short lines, sets the selection through SelStart and SelEnd (-1
// for none), calls the model and reads ProgramLines back by keyword and item number, both counted
// from 0. Later steps in a test often work on the lines and selection the earlier ones left.
class StatementInsertionsTest : public EditorModelTest {
 protected:
  AnsiString Keyword(int i) const { return AnsiString(StatementKeyword(model.ProgramLines[i])); }
  AnsiString Arg(int i, int n) const { return TProgramGraphModel::StatementArg(model.ProgramLines[i], n); }
};

TEST_F(StatementInsertionsTest, SettingGoesAfterTheSetupStatementsAndIsThenOnlySelected) {
  Program({Line("背景"_gbk, "1"), Line("调出素材"_gbk, "2"), Line("说话"_gbk, "3")});
  // With nothing selected the place comes from the program alone: 背景 and 调出素材 at 0 and 1 are
  // passed over, the setting lands at 2 and 说话 moves to 3.
  model.SelStart = model.SelEnd = -1;
  model.SelectOrInsertSetting("字幕设置"_gbk, {});
  ASSERT_EQ(model.ProgramLines.Count(), 4);
  EXPECT_EQ(Keyword(2), "字幕设置"_gbk);
  EXPECT_EQ(model.SelStart, 2);
  EXPECT_TRUE(model.Modified);

  // Moved away to 0 first, so that finding the selection at 2 again proves the existing statement
  // was looked up.
  model.SelStart = model.SelEnd = 0;
  model.SelectOrInsertSetting("字幕设置"_gbk, {});
  EXPECT_EQ(model.ProgramLines.Count(), 4) << "a second call only selects";
  EXPECT_EQ(model.SelStart, 2);

  // A cover takes its title; a program of setup statements only gets it
  // at the end.
  Program({Line("背景"_gbk, "1"), Line("调出素材"_gbk, "2")});
  model.SelectOrInsertSetting("封面"_gbk, "春天"_gbk);
  ASSERT_EQ(model.ProgramLines.Count(), 3);
  EXPECT_EQ(Keyword(2), "封面"_gbk);
  EXPECT_EQ(Arg(2, 1), "春天"_gbk);
}

TEST_F(StatementInsertionsTest, CallsInARowPutEachNewStatementBeforeThePreviousOne) {
  Program({Line("背景"_gbk, "1"), Line("说话"_gbk, "2"), Line("说话"_gbk, "3"), Line("说话"_gbk, "4"),
           Line("说话"_gbk, "5"), Line("停顿"_gbk, "6")});
  model.SelStart = model.SelEnd = 5;
  EXPECT_EQ(model.InsertStatementWith("调出素材"_gbk, {{0, "甲"_gbk}}), 5);
  EXPECT_EQ(model.InsertStatementWith("调出素材"_gbk, {{0, "乙"_gbk}, {-1, "x"}}), 5);
  EXPECT_EQ(model.InsertStatementWith("调出素材"_gbk, {{0, "丙"_gbk}, {1, "80"}}), 5);
  EXPECT_EQ(Arg(5, 0), "丙"_gbk);
  EXPECT_EQ(Arg(5, 1), "80");
  EXPECT_EQ(Arg(6, 0), "乙"_gbk);
  EXPECT_EQ(Arg(6, 1), "150") << "a pair with n = -1 is skipped";
  EXPECT_EQ(Arg(7, 0), "甲"_gbk);
  EXPECT_EQ(Keyword(8), "停顿"_gbk);
  EXPECT_NE(TProgramGraphModel::LineId(model.ProgramLines[5]), TProgramGraphModel::LineId(model.ProgramLines[6]));
  // An unknown keyword gives -1 and adds nothing: the 6 first lines plus 3 inserted stay 9.
  EXPECT_EQ(model.InsertStatementWith("没有这个"_gbk), -1);
  EXPECT_EQ(model.ProgramLines.Count(), 9);
}

TEST_F(StatementInsertionsTest, SpeakerOnAnEmptyProgramIsASingleMaterial) {
  model.SelectOrInsertSpeaker("兔子"_gbk);
  EXPECT_EQ(model.SetSpeakerInRange("兔子"_gbk, 0, model.ProgramLines.Count() - 1), 0);
  ASSERT_EQ(model.ProgramLines.Count(), 1);
  EXPECT_EQ(Keyword(0), "调出素材"_gbk);
  EXPECT_EQ(Arg(0, 0), "兔子"_gbk);

  // An existing material of that name (ASCII case ignored) is selected;
  // a new one goes after the backgrounds and cover.
  Program({Line("背景"_gbk, "1"), Line("封面"_gbk, "2"), Line("说话"_gbk, "3"),
           testing_support::CatalogueLine(model, "调出素材"_gbk, "4")});
  // Stored as "Cat" and looked up as "cat": a search that minds case would insert a fifth line.
  model.ProgramLines[3] = SetParamValue(model.ProgramLines[3], 0, "Cat");
  model.SelectOrInsertSpeaker("cat");
  EXPECT_EQ(model.ProgramLines.Count(), 4);
  EXPECT_EQ(model.SelStart, 3);
  model.SelectOrInsertSpeaker("狗"_gbk);
  EXPECT_EQ(Keyword(2), "调出素材"_gbk);
  EXPECT_EQ(Arg(2, 0), "狗"_gbk);
}

TEST_F(StatementInsertionsTest, BackgroundSoundReplacesTheFirstOrGoesToTheTop) {
  Program({Line("说话"_gbk, "1")});
  // Only the name after the last separator is stored, whether the path uses slashes as here or
  // backslashes as in the next call.
  model.SetBackgroundSound("/home/u/歌.mp3"_gbk);
  ASSERT_EQ(model.ProgramLines.Count(), 2);
  EXPECT_EQ(Keyword(0), "背景音"_gbk);
  EXPECT_EQ(Arg(0, 0), "歌.mp3"_gbk);
  EXPECT_EQ(model.SelStart, 0);

  model.SelStart = model.SelEnd = 1;
  model.SetBackgroundSound("C:\\a\\b.wav");
  EXPECT_EQ(model.ProgramLines.Count(), 2);
  EXPECT_EQ(Arg(0, 0), "b.wav");
  EXPECT_EQ(model.SelStart, 0);

  model.ProgramLines.Clear();
  model.SelStart = model.SelEnd = -1;
  model.SetBackgroundSound("x.wav");
  EXPECT_EQ(model.ProgramLines.Count(), 1);
}

TEST_F(StatementInsertionsTest, TypedTextGoesToTheSelectedStatementsText) {
  // item is the index the text should reach; -1 goes with a null expected, for a line that must
  // stay as it was. expected is the stored form: an ASCII comma turns full-width, since a plain
  // one separates the items of a line, and the 标签 text is stored without the quotes the other
  // texts get.
  struct Case {
    const char* keyword;
    const char* text;
    int item;
    const char* expected;
  } const cases[] = {
      {"字幕", "早上好,朋友", 1, "\"早上好，朋友\""},
      {"说话", "你好", 1, "\"你好\""},
      {"封面", "春天", 1, "\"春天\""},
      {"标签", "门口", 0, "门口"},
      {"调出素材", "放大", 1, "200"},
      {"调出素材", "fd", 1, "200"},
      {"调出素材", "缩小", 1, "100"},
      {"调出素材", "打开", 1, "150"},
      {"停顿", "你好", -1, nullptr},  // no text of its own: unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keyword + std::string(" ") + c.text);
    // A fresh program for each case keeps the size words from adding up: 放大 and fd both give 200
    // from the same start.
    Program({Line(platform::Utf8ToGbk(c.keyword), "1")});
    const AnsiString before = model.ProgramLines[0];
    model.SelStart = model.SelEnd = 0;
    model.ApplyTextToStatement(platform::Utf8ToGbk(c.text));
    if (c.expected == nullptr) EXPECT_EQ(model.ProgramLines[0], before);
    else EXPECT_EQ(Arg(0, c.item), platform::Utf8ToGbk(c.expected));
    EXPECT_EQ(TProgramGraphModel::LineId(model.ProgramLines[0]), "1");
  }
  // Nothing selected: nothing written.
  Program({Line("字幕"_gbk, "1")});
  const AnsiString before = model.ProgramLines[0];
  model.SelStart = model.SelEnd = -1;
  model.ApplyTextToStatement("x");
  EXPECT_EQ(model.ProgramLines[0], before);
}

TEST_F(StatementInsertionsTest, ANewCartoonFigureSpeaksActsAndIsLoadedAtTheEnd) {
  Program({Line("背景"_gbk, "1"), Line("说话"_gbk, "2")});
  // The selection at 0 does not decide the place: the three statements still go to 2, 3 and 4.
  model.SelStart = model.SelEnd = 0;
  model.InsertCartoonFigureStatements("动漫人物1"_gbk, 80);
  ASSERT_EQ(model.ProgramLines.Count(), 5);
  EXPECT_EQ(Keyword(2), "说话"_gbk);
  EXPECT_EQ(Arg(2, 1), "你好，我是动漫人物1"_gbk);
  EXPECT_EQ(Keyword(3), "动作表情"_gbk);
  EXPECT_EQ((std::vector<AnsiString>{Arg(3, 0), Arg(3, 1), Arg(3, 4)}),
            (std::vector<AnsiString>{"动漫人物1"_gbk, "摇摆1"_gbk, "说话1"_gbk}));
  EXPECT_EQ(Keyword(4), "调出素材"_gbk);
  EXPECT_EQ(Arg(4, 1), "50") << "half the paper's height, at least 50";
  EXPECT_EQ(model.SelStart, 2);
  model.InsertCartoonFigureStatements("乙"_gbk, 600);
  EXPECT_EQ(Arg(7, 1), "300");
}

}  // namespace
}  // namespace hlxk
