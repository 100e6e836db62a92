// The main window's program-window operations reaching the real block
// editor: a tutorial's program text read into it, its statement panel
// locked on the current statement and freed by a run, its pickers' lists
// forgotten, its frame cache emptied after a save in its folder, and its
// window built only at its first use.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>

#include "blockeditor/editor_frame.h"
#include "blockeditor/model_fixture.h"
#include "blockeditor/ui/block_editor_window_services.h"
#include "blockeditor/ui/material_picker_panel.h"
#include "blockeditor/ui/program_graph_window.h"
#include "blocklang/block_program_file.h"
#include "blocklang/statement_line_text.h"
#include "editor/program_window_operations.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "media/phone_program.h"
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

// The window is built at its first use: the main window's questions and
// paper clicks before that find no editor running and build nothing.
TEST(BlockEditorWindowServicesLazy, WindowIsBuiltAtItsFirstUse) {
  testing_support::ScopedDataFolder folder;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  const auto editors = [] {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<Tdlg_program_graph*>(w) != nullptr;
    return n;
  };
  const int before = editors();
  {
    std::unique_ptr<TBlockEditorWindowServices> services = InstallBlockEditorWindow();
    EXPECT_FALSE(BlockEditorServices().Running());
    EXPECT_FALSE(BlockEditorServices().RunIfShowing());
    EXPECT_FALSE(BlockEditorServices().StopVideoPreview());
    EXPECT_FALSE(BlockEditorServices().EditorShowing());
    EXPECT_TRUE(BlockEditorServices().ProgramText().empty());
    BlockEditorServices().SyncFromCanvas(10, 10);
    BlockEditorServices().TakePaperPoint(10, 10);
    EXPECT_EQ(editors(), before);
    Tdlg_program_graph& first = services->Window();
    EXPECT_EQ(&services->Window(), &first);
    EXPECT_EQ(editors(), before + 1);
    // A tutorial's program steps go to the editor only while it shows.
    EXPECT_FALSE(BlockEditorServices().EditorShowing());
    first.show();
    EXPECT_TRUE(BlockEditorServices().EditorShowing());
    first.hide();
    UninstallBlockEditorWindow();
  }
  EXPECT_EQ(editors(), before);
}

// "[g_keyedit=…]": the tutor types pinyin initials into the key box, and
// the palette shows the statements they name, as typed letters do.
TEST_F(BlockEditorWindowServicesTest, TheTutorTypesInitialsIntoTheKeyBox) {
  const int all = editor.Model.PaletteLines.Count();
  ASSERT_GT(all, 10);
  EXPECT_TRUE(services->TutorialProgramStep("g_keyedit", "dcsc"));
  const TStringList& shown = editor.Model.PaletteLines;
  EXPECT_LT(shown.Count(), all);
  ASSERT_GT(shown.Count(), 0);
  bool found = false;
  for (const AnsiString& row : shown) found = found || StatementKeyword(row) == "调出素材"_gbk;
  EXPECT_TRUE(found) << "调出素材 is D C S C";
  EXPECT_EQ(platform::QStringToGbk(editor.Lab()->text()), editor.PnSort().Picker.PaletteTitle);
  // An empty text shows the whole palette again.
  EXPECT_TRUE(services->TutorialProgramStep("g_keyedit", ""));
  EXPECT_EQ(editor.Model.PaletteLines.Count(), all);
}

// A program text from the phone ("复制到编程窗口", /uptxt) reaches the editor
// once its window exists; a program of its own is replaced only after a yes.
TEST(BlockEditorPhoneProgram, PhoneTextReplacesTheEditorsProgram) {
  testing_support::ScopedDataFolder folder;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  std::unique_ptr<TBlockEditorWindowServices> services = InstallBlockEditorWindow();
  EXPECT_FALSE(TakePhoneProgram("位置=x:1,y:2"_gbk)) << "no editor window yet";
  const TProgramGraphModel& m = services->Window().Model;
  EXPECT_TRUE(TakePhoneProgram("  位置=x:1,y:2\r\n位置=x:3,y:4 "_gbk));
  ASSERT_EQ(m.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementKeyword(m.ProgramLines[1]), "位置"_gbk);
  EXPECT_TRUE(ui.messages.empty()) << "an empty program is replaced without asking";

  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(TakePhoneProgram("标签=a"_gbk));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "用手机发来的程序替换编程窗口中的程序吗？"_gbk);
  EXPECT_EQ(m.ProgramLines.Count(), 2);
  ui.answers.push_back(platform::kIdYes);
  EXPECT_TRUE(TakePhoneProgram("标签=a"_gbk));
  ASSERT_EQ(m.ProgramLines.Count(), 1);
  EXPECT_EQ(StatementKeyword(m.ProgramLines[0]), "标签"_gbk);
  UninstallBlockEditorWindow();
  services.reset();
  EXPECT_FALSE(TakePhoneProgram("标签=b"_gbk)) << "the services gone, no editor";
}

TEST_F(BlockEditorWindowServicesTest, TutorialStepsReadLockAndRunTheEditorsProgram) {
  // The tutor's voice off: the text is only read, with its stored breaks.
  RunProgramText("g", "位置=x:1,y:2"_gbk + "\x05\x06" + "位置=x:3,y:4"_gbk, true);
  ASSERT_EQ(editor.Model.ProgramLines.Count(), 2);
  EXPECT_EQ(StatementKeyword(editor.Model.ProgramLines[1]), "位置"_gbk);
  EXPECT_FALSE(editor.Run->Running());

  EXPECT_FALSE(BlockEditorServices().EditorShowing());
  editor.show();
  QApplication::processEvents();
  // Shown, its program is offered as the text it is saved as.
  EXPECT_TRUE(BlockEditorServices().EditorShowing());
  const AnsiString text = BlockEditorServices().ProgramText();
  EXPECT_EQ(text.find("页面="_gbk), 0u) << "the header first";
  EXPECT_NE(text.find("\r\n位置=x:3,y:4\r\n"_gbk), AnsiString::npos);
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
  EXPECT_FALSE(BlockEditorServices().EditorShowing());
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

// "图形化编程" in a text editor: the C-like editor's switch shows the
// teacher strip exactly in lesson mode; a lesson starts from an empty
// program, otherwise the program of the last close comes back; unsaved
// edits go to the autosave first, and stay when it cannot be written.
TEST_F(BlockEditorWindowServicesTest, TextEditorsSwitchToTheBlockLanguage) {
  TProgramGraphModel& m = editor.Model;
  testing_support::AddStatements(m, {{"说话"_gbk, "a"}, {"标签"_gbk, "b"}}, -1);
  m.Modified = true;

  services->OpenFromTextEditor(true, true);
  EXPECT_TRUE(editor.isVisible());
  EXPECT_FALSE(editor.PnLL()->isHidden());
  EXPECT_EQ(editor.width(), kEditorWideWidth);
  EXPECT_EQ(m.ProgramLines.Count(), 0) << "a lesson starts empty";

  services->OpenFromTextEditor(false, true);
  EXPECT_TRUE(editor.PnLL()->isHidden());
  EXPECT_EQ(editor.width(), kEditorNarrowWidth);
  ASSERT_EQ(m.ProgramLines.Count(), 2) << "the edits came back from the autosave";
  EXPECT_EQ(StatementKeyword(m.ProgramLines[1]), "标签"_gbk);

  // The Python-like editor's switch leaves the strip alone.
  editor.SetTeacherStripVisible(true);
  services->OpenFromTextEditor(false, false);
  EXPECT_FALSE(editor.PnLL()->isHidden());
  services->OpenFromTextEditor(true, false);
  EXPECT_FALSE(editor.PnLL()->isHidden());
  EXPECT_EQ(m.ProgramLines.Count(), 0);

  // An autosave that cannot be written keeps the program as it is.
  testing_support::AddStatements(m, {{"说话"_gbk, "c"}}, -1);
  m.Modified = true;
  // A folder where the autosave file belongs.
  const AnsiString autosave = BlockAutosaveFile(false);
  ASSERT_TRUE(QFile::remove(platform::ModelToQPath(autosave)));
  ASSERT_TRUE(platform::ForceDirectories(autosave + "\\inside"));
  ui.messages.clear();
  services->OpenFromTextEditor(true, true);
  EXPECT_EQ(m.ProgramLines.Count(), 1);
  EXPECT_EQ(ui.messages.size(), 1u);
  editor.hide();
}

}  // namespace
}  // namespace hlxk
