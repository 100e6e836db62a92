// The window's two commands that take a speaker from the speaker chooser.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "blockeditor/model_fixture.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "support/fake_ui_services.h"
#include "support/fake_program_graph_questions.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// One window goes through three rounds on the same program lines: a cancelled choice, a speaker
// loaded as a material, and a speaker given to a speech. The chooser is replaced by a questions
// object whose answer the test changes between the commands.
TEST(SpeakerChoiceWindowTest, ChosenSpeakerLoadsAMaterialOrSpeaksEverywhereAndCancelChangesNothing) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  fakes::FakeProgramGraphQuestions questions;
  Tdlg_program_graph window;
  AnsiString& answer = questions.speaker;
  // The window holds only a pointer; questions is declared before it and so is destroyed after it.
  window.Questions = &questions;
  QAction* person = nullptr;
  for (QAction* a : window.SC_Menu()->actions())
    if (a->objectName() == "P4") person = a;
  ASSERT_NE(person, nullptr);

  person->trigger();  // cancelled
  window.N24Click();
  EXPECT_TRUE(window.Model.ProgramLines.Empty());

  answer = "兔子"_gbk;
  person->trigger();
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
  EXPECT_EQ(StatementKeyword(window.Model.ProgramLines[0]), "调出素材"_gbk);
  EXPECT_EQ(TProgramGraphModel::StatementArg(window.Model.ProgramLines[0], 0), "兔子"_gbk);

  // The first command left only a 调出素材 line, so a speech is added for N24Click to change.
  window.Model.ProgramLines.Add(testing_support::CatalogueLine(window.Model, "说话"_gbk, "s"));
  answer = "猫"_gbk;
  window.N24Click();
  // Starting from false makes the check fail when no speech line is left.
  bool spoken = false;
  for (const AnsiString& line : window.Model.ProgramLines)
    if (StatementKeyword(line) == "说话"_gbk) spoken = TProgramGraphModel::StatementArg(line, 5) == "猫"_gbk;
  EXPECT_TRUE(spoken);
}

}  // namespace
}  // namespace hlxk
