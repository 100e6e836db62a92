// The services of the subsystems the main window hands work to: each start
// choice's workspace goes to its subsystem; an installed implementation
// takes the work, and removing it puts the defaults back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The workspaces that the media tools and the block editor own are handed
// to them; the demo choice without demo files says so.
TEST_F(SubsystemServicesTest, StartChoicesHandTheirWorkspacesToTheirSubsystems) {
  struct Media : TMediaServices {
    std::vector<std::string> calls;
    void OpenProject() override { calls.push_back("project"); }
    void PhoneDownload() override { calls.push_back("download"); }
    TPhoneReceipt ReceiveFromPhone(const AnsiString&, const AnsiString&, bool tools) override {
      calls.push_back(tools ? "upload+tools" : "upload");
      return {};
    }
  } media;
  struct Block : TBlockEditorServices {
    std::vector<std::string> calls;
    void OpenVideoCreation() override { calls.push_back("video"); }
    void OpenProgramming() override { calls.push_back("programming"); }
  } block;
  fakes::ScopedMedia use_media(media);
  fakes::ScopedBlockEditor use_block(block);
  const struct {
    int choice;
    const char* media;
    const char* block;
  } cases[] = {
      {kStartProject, "project", nullptr},
      {kStartVideo, nullptr, "video"},
      {kStartProgramming, nullptr, "programming"},
      {kStartPhoneUpload, "upload", nullptr},
      {kStartPhoneDownload, "download", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    media.calls.clear();
    block.calls.clear();
    fakes::FakeMainWindowView view;
    view.startChoices = {c.choice};
    TForm1 form;
    form.FormCreate(settings);
    form.SetView(&view);
    ui.messages.clear();
    EXPECT_EQ(form.RunStartChoice(), c.choice);
    EXPECT_EQ(media.calls, c.media ? std::vector<std::string>{c.media} : std::vector<std::string>{});
    EXPECT_EQ(block.calls, c.block ? std::vector<std::string>{c.block} : std::vector<std::string>{});
    EXPECT_TRUE(ui.messages.empty());
  }

  fakes::FakeMainWindowView view;
  view.startChoices = {kStartDemo};
  TForm1 form;
  form.FormCreate(settings);
  form.SetView(&view);
  ui.messages.clear();
  EXPECT_EQ(form.RunStartChoice(), kStartDemo);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有发现示例文件"_gbk);
  EXPECT_EQ(form.Doc.PageCount, 1) << "the empty first page stays";
  EXPECT_TRUE(form.IsDocumentEmpty());
}

// The defaults hold nothing back: no point is taken, no picture dialog
// comes up, no material is chosen.
TEST_F(SubsystemServicesTest, InstalledServicesTakeTheWorkAndRemovingThemRestoresTheDefaults) {
  EXPECT_FALSE(BlockEditorServices().Running());
  EXPECT_TRUE(PageServices().ChooseMaterialText().empty());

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
