// The main window's page-list rows, the pending program update at creation
// and the tool bar's place above the canvas.
#include <gtest/gtest.h>

#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "support/scoped_services.h"

#include <memory>
#include <optional>

namespace hlxk {
namespace {

class MainWindowStartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.Valid());
    StartEditorSession(settings);
  }
  testing_support::ScopedDataFolder folder;
  TMainSettings settings;
};

TEST_F(MainWindowStartUpTest, PageRowsAreThePageIndexesUnlessTheListIsGrouped) {
  TForm1 form;
  form.FormCreate(settings);
  struct GroupedList : TPageServices {
    int rebuilt = 0;
    void RebuildPageGroups() override { ++rebuilt; }
    int PageListIndexOf(int page) override { return page / 12; }
  } grouped;
  auto use = std::make_unique<fakes::ScopedPages>(grouped);
  const int& rebuilt = grouped.rebuilt;

  form.AddPageAndShow();
  EXPECT_EQ(form.PageListIndexOf(1), 1);
  EXPECT_EQ(form.CurPageRow, 1);
  EXPECT_EQ(rebuilt, 0);  // not grouped: no rows to rebuild

  form.GroupedPageList = true;
  form.AddPageAndShow();
  EXPECT_EQ(rebuilt, 1);
  EXPECT_EQ(form.CurPageRow, 0);  // page 2 lies in the first group
  EXPECT_EQ(form.PageListIndexOf(25), 2);

  // Grouped but without the grouped list's code: the rows stay pages.
  use.reset();
  form.RebuildPageGroups();
  EXPECT_EQ(form.PageListIndexOf(25), 25);
}

TEST_F(MainWindowStartUpTest, OnlyAVerifiedUpdateIsInstalledAtCreation) {
  struct Case {
    bool pending, hooked, verified;
    bool installed, fetched, pending_after;
  };
  const Case cases[] = {
      {false, true, true, false, false, false},  // no update pending: nothing asked
      {true, false, false, false, false, true},  // no update code: nothing done, the flag stays
      {true, true, false, false, true, true},    // not verified: fetched again, never run
      {true, true, true, true, false, false},    // verified: the flag is cleared first, then installed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pending << c.hooked << c.verified);
    settings.bl_upexe = c.pending;
    TForm1 form;
    bool installed = false, fetched = false, flag_at_install = true;
    struct Update : TMediaServices {
      Update(const Case& c, TMainSettings& settings, bool& installed, bool& fetched,
             bool& flag_at_install)
          : c_(c), settings_(settings), installed_(installed), fetched_(fetched),
            flag_at_install_(flag_at_install) {}
      bool VerifiedUpdateReady() override { return c_.verified; }
      void InstallUpdateAndRestart() override {
        installed_ = true;
        flag_at_install_ = settings_.bl_upexe;
      }
      void FetchUpdate() override { fetched_ = true; }
      const Case& c_;
      TMainSettings& settings_;
      bool &installed_, &fetched_, &flag_at_install_;
    } update(c, settings, installed, fetched, flag_at_install);
    std::optional<fakes::ScopedMedia> use;
    if (c.hooked) use.emplace(update);
    form.FormCreate(settings);
    EXPECT_EQ(installed, c.installed);
    EXPECT_EQ(fetched, c.fetched);
    EXPECT_EQ(settings.bl_upexe, c.pending_after);
    if (installed) {
      EXPECT_FALSE(flag_at_install);
      TMainSettings reread;
      reread.ExeDir = settings.ExeDir;
      reread.ReadSettings();
      EXPECT_FALSE(reread.bl_upexe);  // written before the program file is replaced
    }
    EXPECT_EQ(form.Doc.PageCount, 1);  // creation went on
  }
}

TEST_F(MainWindowStartUpTest, ToolBarIsCentredInItsBandOrOverThePaper) {
  TForm1 form;
  form.FormCreate(settings);
  form.PaperWidth = 800;
  form.PageListVisible = true;
  EXPECT_EQ(form.Panel1Resize(1000, 400), 300);
  EXPECT_EQ(form.Panel1Resize(300, 400), 0);  // never left of 0
  form.PageListVisible = false;
  EXPECT_EQ(form.Panel1Resize(1000, 400), 208);
  EXPECT_EQ(form.Panel1Resize(1000, 900), 0);
}

}  // namespace
}  // namespace hlxk
