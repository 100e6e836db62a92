// The tutorial editor's generators and program texts with the real block
// editor beside the main window: "自动生成电脑版语音教程" writes the block
// program's tutorial under the title the present steps give, the phone
// program-sharing window's call makes the untitled phone tutorial, and
// "编程:移入程序框" puts the tutorial's direct program into the block editor.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include "app/tutorials/tutorial_window_fixture.h"
#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "tutorials/tutorial_player.h"
#include "tutorials/ui/teach_edit_window.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class TeachEditGeneratorsTest : public testing_support::AnsweredTutorialWindowFixture {
 protected:
  void SetUp() override {
    AnsweredTutorialWindowFixture::SetUp();
    block = InstallBlockEditorWindow();
    services->TeachEditRecorder().OpenEditor();
    editor = services->TeachEditRecorder().Editor();
    ASSERT_NE(editor, nullptr);
  }
  void TearDown() override {
    services.reset();
    UninstallBlockEditorWindow();
    block.reset();
    AnsweredTutorialWindowFixture::TearDown();
  }
  QAction* MenuItem(const AnsiString& text) {
    for (QAction* a : editor->ListMenu->actions())
      if (a->text() == Q(text)) return a;
    return nullptr;
  }

  std::unique_ptr<TBlockEditorWindowServices> block;
  Tdlg_teach_edit* editor = nullptr;
};

TEST_F(TeachEditGeneratorsTest, ComputerTutorialOfTheShowingBlockEditor) {
  QAction* whole = MenuItem("自动生成电脑版语音教程"_gbk);
  ASSERT_NE(whole, nullptr);
  editor->Model().SetSteps(TStringList("voice=今天，我们编一个程序：跳舞的猫"_gbk));
  // The block editor not there: nothing is written.
  whole->trigger();
  EXPECT_EQ(editor->Model().Count(), 1);

  block->Window().show();
  QApplication::processEvents();
  whole->trigger();
  const TStringList& steps = editor->Model().Steps();
  ASSERT_GT(steps.Count(), 3);
  EXPECT_EQ(steps[0], "voice=同学好，今天，我们编“一个”程序：跳舞的猫"_gbk);
  EXPECT_EQ(editor->Model().Settings().language, "g");
  EXPECT_FALSE(editor->Model().Settings().showUrlAtEnd);
  EXPECT_EQ(services->Player().TeachSteps().Text(), steps.Text());
  block->Window().hide();
}

TEST_F(TeachEditGeneratorsTest, PhoneProgramSharingMakesTheUntitledPhoneTutorial) {
  const AnsiString file = platform::JoinPath(AnsiString(platform::kProgramFolderModelPath), "old.tch");
  platform::WriteWholeFile(file, "voice=x\r\n");
  ASSERT_TRUE(editor->OpenTutorialFile(file));
  block->Window();  // made, not shown
  ASSERT_TRUE(TutorialServices().GeneratePhoneTutorial("小猫"_gbk));
  EXPECT_TRUE(editor->Model().TutorialFile().empty());
  EXPECT_NE(editor->Model().Steps().Text(), "voice=x\r\n");
  EXPECT_NE(editor->Model().Steps().Text().find("小猫"_gbk), AnsiString::npos);

  editor->close();
  EXPECT_FALSE(TutorialServices().GeneratePhoneTutorial("小猫"_gbk));
}

TEST_F(TeachEditGeneratorsTest, DirectProgramMovesIntoTheBlockEditor) {
  editor->Model().SetSteps(TStringList("voice=看\tarrow=直接运行程序\ttxt=位置=x:1,y:2\x05\x06位置=x:3,y:4"_gbk));
  Tdlg_program_graph& graph = block->Window();
  ASSERT_FALSE(graph.isVisible());
  editor->findChild<QToolButton*>("SB_Move")->click();
  // Opened first, then its program replaced.
  EXPECT_TRUE(graph.isVisible());
  ASSERT_EQ(graph.Model.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementKeyword(graph.Model.ProgramLines[1]), "位置"_gbk);
  graph.hide();
}

}  // namespace
}  // namespace hlxk
