// The block editor window's file panel and demo button over a temporary
// folder: rows shown from the panel model, entering and leaving folders,
// opening a program from its row, and the inert panel of a demo.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QListWidget>
#include <QTimer>
#include <QToolButton>

#include "blockeditor/ui/program_graph_window.h"
#include "editor/scoped_data_folder.h"
#include "foundation/program_switches.h"
#include "platform/data_folder.h"
#include "platform/file_io.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class FilePanelWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.Valid());
    root = platform::ProgramFolderModelPath() + "\\proj";
    platform::ForceDirectories(root + "\\sub");
    ASSERT_TRUE(platform::WriteWholeFile(root + "\\a.g", "标签=名称:甲\r\n"_gbk).ok);
    window.show();
  }
  QStringList Shown() const {
    QStringList names;
    for (int i = 0; i < window.ListFile()->count(); ++i) names << window.ListFile()->item(i)->text();
    return names;
  }
  fakes::ScopedSwitchesReset switches;
  testing_support::ScopedDataFolder home;
  fakes::FakeUiServices ui;
  fakes::ScopedUi useUi{ui};
  Tdlg_program_graph window;
  AnsiString root;
};

TEST_F(FilePanelWindowTest, RowsOpenFoldersAndPrograms) {
  window.SetCurrentFolder(root);
  EXPECT_EQ(Shown(), (QStringList{"..", "sub", "a.g"}));
  EXPECT_EQ(ProgramWorkFolder, root) << "the work folder follows the panel";
  EXPECT_EQ(window.PnLeft()->findChild<QLabel*>("PnPath")->text(), Q(root));

  window.FilePanel().Selected = 1;
  window.OpenSelectedRow();
  EXPECT_EQ(window.CurrentFolder(), root + "\\sub");
  EXPECT_EQ(Shown(), (QStringList{"..", Q("新建"_gbk), Q("扫二维码上传素材"_gbk)}));
  window.FilePanel().Selected = 0;
  window.OpenSelectedRow();
  EXPECT_EQ(window.CurrentFolder(), root);
  EXPECT_EQ(window.ListFile()->currentItem()->text(), "sub") << "the folder just left is selected";

  window.FilePanel().Selected = 2;
  window.OpenSelectedRow();
  EXPECT_EQ(window.Model.ProgramFileName, root + "\\a.g");
  ASSERT_EQ(window.Model.ProgramLines.Count(), 1);
}

TEST_F(FilePanelWindowTest, DemoModeLeavesThePanelInertAndTheDemoListSaysItIsMissing) {
  window.SetCurrentFolder(root);
  window.Model.DemoMode = true;
  window.FilePanel().Selected = 1;
  window.OpenSelectedRow();
  EXPECT_EQ(window.CurrentFolder(), root);

  ASSERT_NE(window.SB_Demo(), nullptr);
  ASSERT_NE(window.Timer_Play(), nullptr);
  EXPECT_EQ(window.Timer_Play()->interval(), 1000);
  window.SB_Demo()->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "示例列表功能暂未提供"_gbk);
}

TEST_F(FilePanelWindowTest, DebugPanelShowsRefreshesAndHidesOnEsc) {
  window.E1Click();
  ASSERT_NE(window.PnInfo(), nullptr);
  EXPECT_TRUE(window.PnInfo()->isVisible());
  EXPECT_TRUE(window.Timer_Info()->isActive());
  EXPECT_TRUE(window.PnInfo()->toPlainText().contains("scname_list------"));
  window.SetDebugPanelWidth(185);
  window.SetDebugPanelWidth(window.Paper()->width());
  EXPECT_EQ(window.PnInfo()->width(), window.Paper()->width());
  QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(window.PnInfo(), &esc);
  EXPECT_FALSE(window.PnInfo()->isVisible());
  EXPECT_FALSE(window.Timer_Info()->isActive());
  window.E1Click();
  EXPECT_TRUE(window.PnInfo()->isVisible());
}

}  // namespace
}  // namespace hlxk
