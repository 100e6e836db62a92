// The services of the subsystems the main window hands work to: without
// them the start choice's workspaces say that they are not there yet and
// leave the document as it was; an installed implementation takes the work,
// and removing it puts the defaults back.
#include <gtest/gtest.h>

#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"
#include "editor/media_services.h"
#include "editor/page_services.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "foundation/program_switches.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SubsystemServicesTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
    ResetProgramInput();
  }

  testing_support::ScopedDataFolder folder;
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TMainSettings settings;
};

TEST_F(SubsystemServicesTest, MissingWorkspacesSayTheyAreNotThereYet) {
  const std::pair<int, const char*> cases[] = {
      {kStartDemo, "没有发现示例文件"},
      {kStartProject, "项目(视频和声音合成)功能暂未提供"},
      {kStartVideo, "视频创作功能暂未提供"},
      {kStartProgramming, "少儿编程功能暂未提供"},
      {kStartPhoneUpload, "从手机上传文件功能暂未提供"},
      {kStartPhoneDownload, "从电脑下载文件到手机功能暂未提供"},
  };
  for (const auto& [choice, text] : cases) {
    SCOPED_TRACE(choice);
    fakes::FakeMainWindowView view;
    view.startChoices = {choice};
    TForm1 form;
    form.FormCreate(settings);
    form.SetView(&view);
    ui.messages.clear();
    EXPECT_EQ(form.RunStartChoice(), choice);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, platform::Utf8ToGbk(text));
    EXPECT_EQ(ui.messages[0].caption, "提示"_gbk);
    EXPECT_EQ(ui.messages[0].type, platform::kMsgOk);
    EXPECT_EQ(form.Doc.PageCount, 1) << "the empty first page stays";
    EXPECT_TRUE(form.IsDocumentEmpty());
  }
}

// The defaults hold nothing back: no point is taken, no picture dialog
// comes up, no material is chosen.
TEST_F(SubsystemServicesTest, InstalledServicesTakeTheWorkAndRemovingThemRestoresTheDefaults) {
  EXPECT_FALSE(BlockEditorServices().Running());
  EXPECT_TRUE(PageServices().ChooseMaterialText().empty());
  EXPECT_EQ(MediaServices().FullScreenPicture(), nullptr);

  struct Block : TBlockEditorServices {
    bool Running() override { return true; }
    void OpenProgramming() override { ++opened; }
    int opened = 0;
  } block;
  {
    fakes::ScopedBlockEditor use_block(block);
    EXPECT_TRUE(BlockEditorServices().Running());
    TForm1 form;
    form.FormCreate(settings);
    form.P14Click();
    EXPECT_EQ(block.opened, 1);
    EXPECT_TRUE(ui.messages.empty()) << "the installed workspace says nothing";
  }
  EXPECT_FALSE(BlockEditorServices().Running()) << "the defaults are back";
}

}  // namespace
}  // namespace hlxk
