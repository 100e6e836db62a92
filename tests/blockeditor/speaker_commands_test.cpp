// The speaker and role menus' whole-program commands.
#include <gtest/gtest.h>

#include "blockeditor/model_fixture.h"
#include "blocklang/statement_line_text.h"
#include "platform/ui_services.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "support/fake_program_graph_view.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the model's whole-program speaker commands on small programs that hold one statement of
// each person kind. Message boxes, random numbers and the view are replaced by fakes: a test
// queues the user's answers or the draws, calls a command with a row range, and then checks the
// items written, the messages shown and the count returned. The same piece of data sits at a
// different item index in each statement kind, so the index pairs and tuples in the tests are the
// mapping being verified.
class SpeakerCommandsTest : public testing_support::EditorModelTest {
 protected:
  // The base class sets up first; then the model gets pointers to fakes that belong to this
  // fixture.
  void SetUp() override {
    EditorModelTest::SetUp();
    model.Random = &random;
    // The first two fields come back as the action and the manner in the first test, which makes a
    // default that would be random predictable.
    view.randomDefaultAction = "挥手,一次,,,"_gbk;
    model.SetView(&view);
  }
  AnsiString Arg(int i, int n) const { return TProgramGraphModel::StatementArg(model.ProgramLines[i], n); }
  // 调出素材 兔子, then one statement of each person kind.
  void PersonProgram() {
    // Ids equal row numbers here, so the rows 0 to 6 used below can be read straight from this
    // list.
    Program({Line("调出素材"_gbk, "0"), Line("说话"_gbk, "1"), Line("字幕"_gbk, "2"), Line("配音"_gbk, "3"),
             Line("动作表情"_gbk, "4"), Line("人物动作"_gbk, "5"), Line("人物表情"_gbk, "6")});
    model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 0, "兔子"_gbk);
  }
  fakes::FakeUiServices ui;
  // Declared after ui, which it refers to, so it is destroyed first.
  fakes::ScopedUi useUi{ui};
  fakes::ScriptedRandom random;
  fakes::FakeProgramGraphView view;
};

TEST_F(SpeakerCommandsTest, SelectedMaterialBecomesTheSpeakerThenEveryoneGetsAnAction) {
  PersonProgram();
  model.SelStart = model.SelEnd = 0;
  ui.answers = {platform::kIdYes};
  // Row ranges include their last row, hence the count minus one.
  const int last = model.ProgramLines.Count() - 1;
  ASSERT_TRUE(model.SetSpeakerFromSelected(0, last));
  model.SetSpeakerActions(0, 0, false, last);
  EXPECT_EQ(Arg(1, 5), "兔子"_gbk);
  EXPECT_EQ(Arg(2, 3), "兔子"_gbk);
  EXPECT_EQ(Arg(3, 4), "兔子"_gbk);
  EXPECT_EQ(Arg(4, 0), "兔子"_gbk);
  // action, manner, speed of 说话, 字幕, 配音, 动作表情, 人物动作
  for (auto [line, action, manner, speed] : {std::tuple{1, 6, 7, 8}, {2, 4, 5, 6}, {3, 5, 6, 7}, {4, 1, 2, 3},
                                             {5, 0, 1, 4}}) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Arg(line, action), "挥手"_gbk);
    EXPECT_EQ(Arg(line, manner), "一次"_gbk);
    // The speed is not part of the view's default action, whose remaining fields are empty; the
    // command supplies 慢一点 itself.
    EXPECT_EQ(Arg(line, speed), "慢一点"_gbk);
  }
  ASSERT_EQ(ui.messages.size(), 2u) << "the question and the count; the actions ask nothing";
  EXPECT_EQ(ui.messages[0].text, "替换吗?"_gbk);
  // Five places are the four checked above and the 人物表情 in row 6. 人物动作 has no speaker item and is
  // not counted.
  EXPECT_EQ(ui.messages[1].text, "替换5处!"_gbk);
  EXPECT_TRUE(model.Modified);
}

TEST_F(SpeakerCommandsTest, RefusalsChangeNothing) {
  PersonProgram();
  // A copy of the list, compared at the end to show that four refused calls wrote nothing.
  const TStringList before = model.ProgramLines;
  model.SelStart = model.SelEnd = -1;
  EXPECT_FALSE(model.SetSpeakerFromSelected(0, 6));
  model.SelStart = model.SelEnd = 1;
  EXPECT_FALSE(model.SetSpeakerFromSelected(0, 6));
  model.SelStart = model.SelEnd = 0;
  // This time the selection is valid and the user declines. The question is messages[2], which is
  // why the checks below go from index 1 to 3.
  ui.answers = {platform::kIdNo};
  EXPECT_FALSE(model.SetSpeakerFromSelected(0, 6));
  model.SelStart = model.SelEnd = 2;
  // Mode 2 also needs a selected 调出素材, and row 2 is a 字幕.
  model.SetSpeakerActions(2, 0, true, 6);
  ASSERT_EQ(ui.messages.size(), 4u);
  EXPECT_EQ(ui.messages[0].text, "没有选择模块"_gbk);
  EXPECT_EQ(ui.messages[1].text, "不是调出素材模块"_gbk);
  EXPECT_EQ(ui.messages[3].text, "不是调出素材模块"_gbk);
  EXPECT_EQ(model.ProgramLines.Lines(), before.Lines());
}

TEST_F(SpeakerCommandsTest, EmptyOnlyModeKeepsActionsAndClearingAlwaysAsks) {
  PersonProgram();
  // Mode 1 fills empty actions. Row 1 already has 跳 and must keep it, while the empty one in row 2
  // becomes 挥手.
  model.ProgramLines[1] = SetParamValue(model.ProgramLines[1], 6, "跳"_gbk);
  ui.answers = {platform::kIdYes};
  model.SetSpeakerActions(1, 0, true, 6);
  EXPECT_EQ(Arg(1, 6), "跳"_gbk);
  EXPECT_EQ(Arg(2, 4), "挥手"_gbk);
  EXPECT_EQ(ui.messages.back().text, "设置动作3处!"_gbk);

  // Mode 3 clears speakers, so the four kinds are given one first; otherwise the empty results
  // would prove nothing.
  for (auto [line, speaker] : {std::pair{1, 5}, {2, 3}, {3, 4}, {4, 0}})
    model.ProgramLines[line] = SetParamValue(model.ProgramLines[line], speaker, "兔子"_gbk);
  const AnsiString person = model.ProgramLines[5];
  // Emptied so that index 0 is the question of the next call.
  ui.messages.clear();
  ui.answers = {platform::kIdYes};
  model.SetSpeakerActions(3, 0, false, 6);
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages[0].text, "清空吗?"_gbk) << "clearing asks even when called without asking";
  EXPECT_EQ(Arg(1, 5), "");
  EXPECT_EQ(Arg(2, 3), "");
  EXPECT_EQ(Arg(3, 4), "");
  EXPECT_EQ(Arg(4, 0), "");
  EXPECT_EQ(model.ProgramLines[5], person) << "人物动作 has no speaker";
}

TEST_F(SpeakerCommandsTest, RandomDrawsComeFromTheModelsSourceWithoutReseeding) {
  Program({Line("字幕"_gbk, "1"), Line("字幕"_gbk, "2"), Line("人物表情"_gbk, "3")});
  random.ints = {1, 0, 3, 2, 4};  // mouth, repeat of line 0; mouth, repeat of line 1; mouth of line 2
  EXPECT_EQ(model.SetSpeakerInRange("猫"_gbk, 0, 2), 3);
  EXPECT_EQ(Arg(0, 8), "闭合"_gbk);
  // The repeat draw is below 3 and counts up from 三次: 0 gives 三次 here and 2 gives 五次 in the next
  // line.
  EXPECT_EQ(Arg(0, 7), "三次"_gbk);
  EXPECT_EQ(Arg(1, 8), "张大"_gbk);
  EXPECT_EQ(Arg(1, 7), "五次"_gbk);
  EXPECT_EQ(Arg(2, 4), "微笑"_gbk);
  EXPECT_EQ(random.randomizeCalls, 0);
  // The recorded limits fix the order of the draws, mouth before repeat, and show that 人物表情 draws
  // no repeat. A changed order would hand the scripted numbers to the wrong items.
  EXPECT_EQ(random.asked, (std::vector<int>{9, 3, 9, 3, 9}));
}

TEST_F(SpeakerCommandsTest, VoiceAndSpeedGoToSpeechOfTheSelectionOrTheWholeProgram) {
  Program({Line("说话"_gbk, "1"), Line("字幕"_gbk, "2"), Line("说话"_gbk, "3")});
  model.SelStart = model.SelEnd = -1;
  // With nothing selected the voice goes to both 说话 lines; the 字幕 between them is passed over and
  // not counted.
  EXPECT_EQ(model.SetSpeechItem(0, "xiaoyan"), 2);
  EXPECT_EQ(Arg(0, 0), "xiaoyan");
  EXPECT_EQ(Arg(2, 0), "xiaoyan");
  model.SelStart = model.SelEnd = 2;
  EXPECT_EQ(model.SetSpeechItem(2, "低速"_gbk), 1);
  EXPECT_EQ(Arg(2, 2), "低速"_gbk);
  // Row 0 lies outside the selection and keeps its initial speed.
  EXPECT_EQ(Arg(0, 2), "中速"_gbk);
}

TEST_F(SpeakerCommandsTest, RoleReplacementIgnoresAsciiCaseAndKeepsIds) {
  Program({Line("调出素材"_gbk, "1"), Line("说话"_gbk, "2"), Line("字幕"_gbk, "3"), Line("动作表情"_gbk, "4"),
           Line("背景"_gbk, "5")});
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 0, "Cat");
  model.ProgramLines[1] = SetParamValue(model.ProgramLines[1], 5, "cat");
  model.ProgramLines[2] = SetParamValue(model.ProgramLines[2], 3, "CAT");
  model.ProgramLines[3] = SetParamValue(model.ProgramLines[3], 0, "dog");
  // The three spellings of cat match, including the material's own name in row 0; dog stays.
  EXPECT_EQ(model.ReplaceRole("cat", "狗"_gbk), 3);
  EXPECT_EQ(Arg(0, 0), "狗"_gbk);
  EXPECT_EQ(Arg(1, 5), "狗"_gbk);
  EXPECT_EQ(Arg(2, 3), "狗"_gbk);
  EXPECT_EQ(Arg(3, 0), "dog");
  EXPECT_EQ(TProgramGraphModel::LineId(model.ProgramLines[1]), "2");
  EXPECT_EQ(model.ReplaceRole("nobody", "x"), 0);
}

TEST_F(SpeakerCommandsTest, LeadActorsOfARoleAllTakeTheFile) {
  const auto lead = [](const char* role, const char* id) {
    return "作为主角=角色:"_gbk + platform::Utf8ToGbk(role) + "\x03" + id;
  };
  Program({Line("调出素材"_gbk, "1"), lead("英雄", "2"), Line("调出素材"_gbk, "3"), lead("英雄", "4"),
           lead("配角", "5")});
  model.ProgramLines[0] = SetParamValue(model.ProgramLines[0], 0, "a.png");
  model.ProgramLines[2] = SetParamValue(model.ProgramLines[2], 0, "b.png");
  const TStringList roles = model.CollectLeadActors();
  // A lead actor line belongs to the nearest material above it. Row 1 pairs with a.png, and rows 3
  // and 4 both pair with b.png. File names are listed in capitals.
  EXPECT_EQ(roles.Lines(), (std::vector<AnsiString>{"配角=B.PNG"_gbk, "英雄=A.PNG"_gbk, "英雄=B.PNG"_gbk}))
      << "sorted by bytes, each once";
  EXPECT_EQ(model.FirstMaterialLine, 0);
  // Both materials that carry the role take the new file, and the path is stored in quotes.
  EXPECT_EQ(model.ApplyLeadActorFile("英雄"_gbk, "调出素材"_gbk, "/pics/me.jpg"), 2);
  EXPECT_EQ(Arg(0, 0), "\"/pics/me.jpg\"");
  EXPECT_EQ(Arg(2, 0), "\"/pics/me.jpg\"");

  Program({Line("背景"_gbk, "1")});
  EXPECT_TRUE(model.CollectLeadActors().Empty());
  // The earlier result 0 must not survive when the new program has no material.
  EXPECT_EQ(model.FirstMaterialLine, -1);
}

}  // namespace
}  // namespace hlxk
