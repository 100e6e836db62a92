// The main window's page-list rows and the tool bar's place above the
// canvas (the pending program update at creation: self_update_test.cpp).
#include <gtest/gtest.h>

#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"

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

TEST_F(MainWindowStartUpTest, FoldedPageRowsKeepTheOpenGroupsAcrossARebuild) {
  TForm1 form;
  form.FormCreate(settings);
  while (form.Doc.PageCount < 30) form.Doc.AppendPage(true);
  EXPECT_EQ(form.PageListIndexOf(25), 25);  // not folded: rows are pages
  form.RebuildPageGroups();
  EXPECT_TRUE(form.PageRows.empty());

  form.PageGroupMode = true;
  form.PageGroupSize = 12;
  form.RebuildPageGroups();
  ASSERT_EQ(form.PageRows.size(), 3u);
  EXPECT_EQ(form.PageRows[2].page, 24);
  // Looking up page 25 opens the third group; its members show once rebuilt.
  EXPECT_EQ(form.PageListIndexOf(25), 25);
  EXPECT_TRUE(form.PageRows[2].expanded);
  form.RebuildPageGroups();
  ASSERT_EQ(form.PageRows.size(), 3u + 5u);  // pages 25 ... 29 under their head
  EXPECT_EQ(form.PageListIndexOf(25), 3);
  EXPECT_EQ(form.PageListIndexOf(24), 2);
  EXPECT_EQ(form.PageListIndexOf(13), 13) << "a page of a closed group has no row";
  EXPECT_EQ(form.PageListIndexOf(12), 1);
  form.AddPageAndShow();  // page 30 starts a fourth group; the second is open now
  EXPECT_EQ(form.PageRows.back().page, 30);
  EXPECT_EQ(form.CurPageRow, 1 + 12 + 6);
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
