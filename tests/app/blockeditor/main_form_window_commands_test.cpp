// The block editor window beside a main window: the rubbish button's menu
// cleans the temporary files and forgets the runtime's cached frames with
// them, the information menu's "打开我的资源文件夹(&F)" shows the user
// resource folder in the file panel, folder sharing takes its port from the
// settings, the block column's place is kept in them, and "退出程序"
// leaves the main window's document to its own save question.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include "blockeditor/ui/program_graph_window.h"
#include "editor/editor_form_fixture.h"
#include "editor/settings_file.h"
#include "foundation/program_switches.h"
#include "media/phone_shares.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/block_editor_hosts.h"
#include "support/fake_block_editor_main_window.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class MainFormWindowCommandsTest : public testing_support::EditorFormTest {
 protected:
  void SetUp() override {
    EditorFormTest::SetUp();
    window = std::make_unique<Tdlg_program_graph>(FormHosts(form));
    window->show();
  }
  void TearDown() override {
    window.reset();
    EditorFormTest::TearDown();
  }
  QAction* Item(const char* menu, const char* name) const {
    auto* m = window->findChild<QMenu*>(menu);
    EXPECT_NE(m, nullptr) << menu;
    QAction* a = m ? m->findChild<QAction*>(name) : nullptr;
    if (a == nullptr && m)
      for (QAction* each : m->actions())
        if (each->objectName() == name) a = each;
    EXPECT_NE(a, nullptr) << name;
    return a;
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  std::unique_ptr<Tdlg_program_graph> window;
};

TEST_F(MainFormWindowCommandsTest, CleaningThePicturesAndVideosForgetsTheCachedFrames) {
  const AnsiString frame = form.TempDir + "\\tmpmp4\\T1.bmp";
  ASSERT_TRUE(platform::WriteWholeFile(frame, "x").ok);
  TStringList& index = window->Run->Runtime().FrameCacheIndex;
  index.Add("3=1");

  ui.answers = {platform::kIdNo};
  Item("rubbish_Menu", "A1")->trigger();
  EXPECT_EQ(index.Count(), 1) << "kept when the cleaning is declined";
  EXPECT_TRUE(platform::FileExists(frame));

  ui.answers = {platform::kIdYes};
  Item("rubbish_Menu", "A1")->trigger();
  EXPECT_FALSE(platform::FileExists(frame));
  EXPECT_TRUE(index.Empty()) << "no cached frame is taken for one that is gone";

  // "所有(&A)" with next to nothing to clean only tells the sizes.
  index.Add("3=1");
  ui.messages.clear();
  Item("rubbish_Menu", "G1")->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgOk);
  EXPECT_EQ(index.Count(), 1);
}

TEST_F(MainFormWindowCommandsTest, TheInformationMenuOpensTheResourceFolder) {
  fakes::ScopedSwitchesReset switches_reset;
  UserResourceFolder = platform::ProgramFolderModelPath() + "\\我的资源"_gbk;
  platform::ForceDirectories(UserResourceFolder);
  Item("Info_Menu", "F1")->trigger();
  EXPECT_EQ(window->CurrentFolder(), UserResourceFolder);
}

// The sharing button starts the server on the port of the settings.
TEST_F(MainFormWindowCommandsTest, FolderSharingListensOnThePortOfTheSettings) {
  SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
  ASSERT_NE(form.Settings, nullptr);
  form.Settings->FolderSharePort = 0;  // a free one, for the test
  window->SetCurrentFolder(form.ExeDir);
  window->SpeedButton38Click();
  EXPECT_TRUE(window->FolderShare().Running());
  EXPECT_EQ(window->FolderShare().Port, 0);
  window->FolderShare().Stop();
  SetPhoneShareAddressSource(nullptr);
}

// "模块居左/剧中显示" is remembered in the settings file: the next editor
// puts the column where the last one left it.
TEST_F(MainFormWindowCommandsTest, TheBlockColumnPlaceIsKeptInTheSettings) {
  const auto onDisk = [this] {
    TMainSettings read(form.ExeDir);
    EXPECT_TRUE(read.ReadSettings());
    return read.pro_block_show;
  };
  EXPECT_TRUE(window->Model.BlockColumnLeft) << "at the left by default";
  auto* button = window->findChild<QToolButton*>("SB_Block_Show");
  ASSERT_NE(button, nullptr);
  button->click();
  EXPECT_FALSE(window->Model.BlockColumnLeft);
  EXPECT_EQ(onDisk(), 0);
  {
    Tdlg_program_graph next(FormHosts(form));
    EXPECT_FALSE(next.Model.BlockColumnLeft) << "centred, as the settings say";
  }
  button->click();
  EXPECT_EQ(onDisk(), 1);
  Tdlg_program_graph next(FormHosts(form));
  EXPECT_TRUE(next.Model.BlockColumnLeft);
}

TEST_F(MainFormWindowCommandsTest, QuittingLeavesTheMainDocumentToItsSaveQuestion) {
  form.Doc.DocModified = true;
  bool closed = true;
  // The main window's close asks its own question about its document.
  struct TClosingMainWindow : fakes::FakeBlockEditorMainWindow {
    TForm1* form = nullptr;
    bool* closed = nullptr;
    void CloseMainWindow() override { *closed = form->FormCloseQuery(); }
  } mainWindow;
  mainWindow.form = &form;
  mainWindow.closed = &closed;
  window->MainWindow = &mainWindow;
  ui.answers = {platform::kIdCancel};
  auto* quit = window->findChild<QToolButton*>("SpeedButton13");
  ASSERT_NE(quit, nullptr);
  quit->click();
  ASSERT_EQ(ui.messages.size(), 1u) << "the empty program asks nothing, the drawing does";
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNoCancel);
  EXPECT_FALSE(closed) << "cancelled: the program goes on";
  EXPECT_TRUE(form.Doc.DocModified);
  form.RunContext().StopRequested = false;  // the close query asks running programs to stop
  window->MainWindow = nullptr;
}

// Video creation remembers the paper it found; a new program may size the
// paper for itself, and closing the editor gives the drawing its paper back.
TEST_F(MainFormWindowCommandsTest, ClosingTheEditorGivesThePaperItsSizeBack) {
  form.SetPaperSize(640, 480);
  form.P10Click();
  form.ResizePaperForProgram(1280, 720);
  ASSERT_EQ(form.PaperWidth, 1280);
  QToolButton* close = nullptr;
  for (auto* b : window->findChildren<QToolButton*>())
    if (b->toolTip() == QString::fromUtf8("关闭本窗口")) close = b;
  ASSERT_NE(close, nullptr);
  close->click();
  EXPECT_EQ(form.PaperWidth, 640);
  EXPECT_EQ(form.PaperHeight, 480);

  // Given back once: an editor opened from elsewhere keeps the paper.
  window->show();
  form.ResizePaperForProgram(1280, 720);
  close->click();
  EXPECT_EQ(form.PaperWidth, 1280);
}

}  // namespace
}  // namespace hlxk
