// The main window's program-window operations reaching the real block
// editor: a tutorial's program text read into it, its statement panel
// locked on the current statement and freed by a run, its pickers' lists
// forgotten, and its frame cache emptied after a save in its folder.
#include <gtest/gtest.h>

#include <QApplication>

#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/statement_line_text.h"
#include "editor/program_window_operations.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "runtime/runtime_object.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class BlockEditorWindowServicesTest : public fakes::SwitchesReset {
 protected:
  testing_support::ScopedDataFolder folder;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  std::unique_ptr<TBlockEditorWindowServices> services = InstallBlockEditorWindow();
  Tdlg_program_graph& editor = services->Window();
  ~BlockEditorWindowServicesTest() override { UninstallBlockEditorWindow(); }
};

TEST_F(BlockEditorWindowServicesTest, TutorialStepsReadLockAndRunTheEditorsProgram) {
  // The tutor's voice off: the text is only read, with its stored breaks.
  RunProgramText("g", "位置=x:1,y:2"_gbk + "\x05\x06" + "位置=x:3,y:4"_gbk, true);
  ASSERT_EQ(editor.Model.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementKeyword(editor.Model.ProgramLines[1]), "位置"_gbk);
  EXPECT_FALSE(editor.Run->Running());

  editor.show();
  QApplication::processEvents();
  LockBlockEditorForTutorial();
  EXPECT_TRUE(editor.Model.TeacherMode);
  EXPECT_FALSE(editor.PnB()->isEnabled());
  LockBlockEditorForTutorial();  // the same statement: only locked again
  EXPECT_FALSE(editor.PnB()->isEnabled());

  // The tutorial's "[run]": the showing editor runs and is freed.
  EXPECT_TRUE(RunActiveProgram(false));
  EXPECT_FALSE(editor.Model.TeacherMode);
  EXPECT_TRUE(editor.PnB()->isEnabled());
  editor.SB_StopClick();
  editor.hide();
  EXPECT_FALSE(RunActiveProgram(false)) << "no program window shows";
}

TEST_F(BlockEditorWindowServicesTest, PickerListsAreForgottenAndASaveEmptiesTheFrameCache) {
  editor.Model.MaterialLists.MaterialNames.Add("猫"_gbk);
  editor.Model.MaterialLists.PickerKind = 3;
  ClearProgramPickCaches();
  EXPECT_TRUE(editor.Model.MaterialLists.MaterialNames.Empty());
  EXPECT_EQ(editor.Model.MaterialLists.PickerKind, 0);

  ProgramWorkFolder = platform::ProgramFolderModelPath() + "\\work";
  ASSERT_TRUE(platform::ForceDirectories(ProgramWorkFolder));
  EXPECT_FALSE(ResetGraphFrameCache(ProgramWorkFolder + "\\a.hl")) << "an untitled program";
  editor.Model.ProgramFileName = ProgramWorkFolder + "\\p.g";
  TXK& xk = editor.Run->Runtime();
  xk.FrameCacheIndex.Add("1=2");
  EXPECT_TRUE(ResetGraphFrameCache(ProgramWorkFolder + "\\a.hl"));
  EXPECT_TRUE(xk.FrameCacheIndex.Empty());
  EXPECT_FALSE(xk.FrameCacheDir.empty());
}

}  // namespace
}  // namespace hlxk
