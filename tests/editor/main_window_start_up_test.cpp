// The main window's page-list rows and the tool bar's place above the
// canvas (the pending program update at creation: self_update_test.cpp).
#include <gtest/gtest.h>

#include "editor/main_window_model.h"
#include "editor/program_entry.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "support/scoped_services.h"

#include <memory>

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
