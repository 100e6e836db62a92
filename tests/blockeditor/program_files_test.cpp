// The block editor's file commands: the save question in front of New and
// Open, Save and Save As, and the autosave when the window closes, read
// back when it opens again.
#include <gtest/gtest.h>

#include <QDir>

#include "blockeditor/model_fixture.h"
#include "blocklang/block_program_file.h"
#include "blocklang/statement_line_text.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/ui_services.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class ProgramFilesTest : public testing_support::EditorModelTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    EditorModelTest::SetUp();
  }
  AnsiString Path(const char* name) const { return platform::ProgramFolderModelPath() + "\\" + name; }
  void TwoStatements() { Program({Line("停顿"_gbk, "a"), Line("标签"_gbk, "b")}); }
  fakes::ScopedSwitchesReset switches;
  testing_support::ScopedDataFolder folder;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
};

TEST_F(ProgramFilesTest, NewAndOpenAskBeforeWorkIsLost) {
  // Nothing to lose: no question.
  EXPECT_TRUE(model.NewProgramCommand());
  EXPECT_TRUE(ui.messages.empty());

  // 取消 keeps the program, 否 lets it go.
  TwoStatements();
  ui.answers = {platform::kIdCancel};
  EXPECT_FALSE(model.NewProgramCommand());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, " 内容有修改，保存吗?"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNoCancel);
  EXPECT_EQ(model.ProgramLines.Count(), 2);
  ui.answers = {platform::kIdNo};
  EXPECT_TRUE(model.NewProgramCommand());
  EXPECT_TRUE(model.ProgramLines.Empty());

  // 是 on an untitled program saves it through Save As first; a Save As
  // that is cancelled cancels the New as well.
  TwoStatements();
  ui.answers = {platform::kIdYes};
  EXPECT_FALSE(model.NewProgramCommand());
  EXPECT_EQ(model.ProgramLines.Count(), 2);
  ui.answers = {platform::kIdYes};
  ui.fileNames = {Path("first.g")};
  EXPECT_TRUE(model.NewProgramCommand());
  EXPECT_TRUE(model.ProgramLines.Empty());
  EXPECT_TRUE(platform::FileExists(Path("first.g")));
  EXPECT_EQ(ProgramWorkFolder, platform::ProgramFolderModelPath());

  // Open: an unchanged program is not asked about; the file's statements
  // come in and the program takes its name.
  ui.messages.clear();
  ui.fileNames = {Path("first.g")};
  EXPECT_TRUE(model.OpenProgramCommand());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(model.ProgramLines.Count(), 2);
  EXPECT_EQ(model.ProgramFileName, Path("first.g"));
  EXPECT_EQ(ui.fileQuestions.back().request.filter.rfind("程序文件( *.g )|*.g"_gbk, 0), 0u);
  const TStringList recent = RecentProgramsNewestFirst({});
  ASSERT_FALSE(recent.Empty());
  EXPECT_EQ(recent[0], Path("first.g"));

  // A changed titled program is asked about under its name; a file that is
  // not there leaves the program as it is.
  model.ProgramLines.Delete(1);
  ui.answers = {platform::kIdNo};
  ui.fileNames = {Path("none.g")};
  EXPECT_FALSE(model.OpenProgramCommand());
  EXPECT_EQ(ui.messages.back().text, platform::DisplayPath(Path("first.g")) + " 内容有修改，保存吗?"_gbk);
  EXPECT_EQ(model.ProgramLines.Count(), 1);
  EXPECT_EQ(model.ProgramFileName, Path("first.g"));

  // Save writes the titled program; the question is not asked again.
  ui.messages.clear();
  EXPECT_TRUE(model.SaveProgram());
  EXPECT_EQ(model.AskSaveProgram(), 1);
  EXPECT_TRUE(ui.messages.empty());
}

// An empty file is no program: opening it says so and the editor keeps the
// program it holds, under its own name.
TEST_F(ProgramFilesTest, OpeningAnEmptyFileKeepsTheProgram) {
  TwoStatements();
  ui.fileNames = {Path("kept.g")};
  ASSERT_TRUE(model.SaveProgramAs());
  ASSERT_TRUE(platform::WriteWholeFile(Path("empty.g"), ""));
  ui.messages.clear();
  ui.fileNames = {Path("empty.g")};
  EXPECT_FALSE(model.OpenProgramCommand());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("是空的"_gbk), AnsiString::npos);
  EXPECT_EQ(model.ProgramLines.Count(), 2);
  EXPECT_EQ(model.ProgramFileName, Path("kept.g"));
}

TEST_F(ProgramFilesTest, TheCloseWritesTheAutosaveOnceAndTheNextOpeningTakesItBack) {
  TwoStatements();
  ui.fileNames = {Path("kept.g")};
  ASSERT_TRUE(model.SaveProgramAs());
  const AnsiString autosave = BlockAutosaveFile(model.VideoCreation);
  model.AutosaveOnClose();
  AnsiString text;
  ASSERT_TRUE(platform::ReadWholeFile(autosave, text));
  EXPECT_NE(text.find("文件名="_gbk + Path("kept.g")), AnsiString::npos);
  // Once per showing.
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(autosave)));
  model.AutosaveOnClose();
  EXPECT_FALSE(platform::FileExists(autosave));
  for (bool TProgramGraphModel::*off : {&TProgramGraphModel::NoAutosave, &TProgramGraphModel::DemoMode}) {
    model.AutosaveDone = false;
    model.*off = true;
    model.AutosaveOnClose();
    EXPECT_FALSE(platform::FileExists(autosave));
    model.*off = false;
  }
  model.AutosaveDone = false;
  model.AutosaveOnClose();
  EXPECT_TRUE(platform::FileExists(autosave));

  TProgramGraphModel next;
  ProgramWorkFolder.clear();
  EXPECT_TRUE(next.RestoreAutosave());
  EXPECT_EQ(next.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementLineId(next.ProgramLines[0]).empty(), false);
  EXPECT_EQ(next.ProgramFileName, Path("kept.g"));
  EXPECT_EQ(ProgramWorkFolder, platform::ProgramFolderModelPath());
  EXPECT_FALSE(next.Modified);
}

TEST_F(ProgramFilesTest, AnAutosaveThatCannotBeWrittenIsReported) {
  TwoStatements();
  // A folder where the autosave file should go.
  ASSERT_TRUE(QDir().mkpath(platform::ModelToQPath(BlockAutosaveFile(model.VideoCreation))));
  model.AutosaveOnClose();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
  EXPECT_FALSE(ui.messages[0].text.empty());
  EXPECT_EQ(model.ProgramLines.Count(), 2) << "the program stays";
}

}  // namespace
}  // namespace hlxk
