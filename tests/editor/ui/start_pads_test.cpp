// The start pads' answers through synthetic clicks and keys, offscreen.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QKeyEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "blocklang/block_program_file.h"
#include "editor/ui/start_pads.h"
#include "foundation/work_files.h"
#include "platform/data_folder.h"
#include "support/scoped_home.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the dialog modally and does `act` once it shows; the result.
template <class D, class F>
int RunWith(D& dialog, F act) {
  // The zero timer fires only once exec() turns its event loop, so `act` meets the dialog already
  // shown. Capturing by reference holds because exec() does not return before the dialog closes.
  // `act` itself has to close the dialog, or exec() goes on waiting.
  QTimer::singleShot(0, &dialog, [&] { act(); });
  return dialog.exec();
}

TEST(StartPads, VideoCreationPadResults) {
  Tdlg_mp4_start pad;
  struct Case {
    QToolButton* button;
    int result;
  };
  for (const Case& c : std::vector<Case>{{pad.SpeedButton1, 1}, {pad.SpeedButton2, 6},
                                         {pad.SpeedButton5, 3}, {pad.SpeedButton3, 7},
                                         {pad.SB_No, 2}})
    EXPECT_EQ(RunWith(pad, [&] { c.button->click(); }), c.result) << c.result;
  // Esc gives 2, the same answer as SB_No.
  EXPECT_EQ(RunWith(pad, [&] { QTest::keyClick(&pad, Qt::Key_Escape); }), 2);
}

TEST(StartPads, HistoryListsTheNewestFirstAndGivesTheChosenFile) {
  testing_support::ScopedHome home;
  ASSERT_TRUE(platform::EnsureWorkFolders());
  // The last line of the file is the newest entry, so b.g comes first in the menu.
  ASSERT_TRUE(SaveTextFile(RecentProgramsFile(), "C:\\a.g\r\nC:\\b.g\r\n"));
  Tdlg_mp4_start pad;
  pad.FillHistoryMenu();
  const QList<QAction*> items = pad.HisMenu->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QStringLiteral("/b.g")) << "as the system writes the path";
  // Filled once per run.
  ASSERT_TRUE(SaveTextFile(RecentProgramsFile(), "C:\\c.g\r\n"));
  // This second call leaves the menu as it was although the file now names c.g, so the actions
  // held in `items` are still the menu's own when one is triggered below.
  pad.FillHistoryMenu();
  EXPECT_EQ(pad.HisMenu->actions().size(), 2);
  EXPECT_EQ(RunWith(pad, [&] { items[0]->trigger(); }), 4);
  // The menu shows the system's form of the path, but ChosenFile keeps the text as it stands in
  // the file, drive and backslash included.
  EXPECT_EQ(pad.ChosenFile, "C:\\b.g");
}

TEST(StartPads, HistoryIsGreyedWithoutRecentPrograms) {
  testing_support::ScopedHome home;
  ASSERT_TRUE(platform::EnsureWorkFolders());
  // A file holding nothing but an empty line counts as having no recent programs.
  ASSERT_TRUE(SaveTextFile(RecentProgramsFile(), "\r\n"));
  Tdlg_mp4_start empty;
  // FillHistoryMenu() is not called here: showing the pad has to fill the menu and set the
  // button's state.
  RunWith(empty, [&] {
    EXPECT_FALSE(empty.SpeedButton4->isEnabled()) << "历史 has nothing to pop up";
    empty.SB_No->click();
  });
  ASSERT_TRUE(SaveTextFile(RecentProgramsFile(), "C:\\a.g\r\n"));
  Tdlg_mp4_start some;
  RunWith(some, [&] {
    EXPECT_TRUE(some.SpeedButton4->isEnabled());
    EXPECT_EQ(some.HisMenu->actions().size(), 1);
    some.SB_No->click();
  });
}

TEST(StartPads, NewKindChooserAndInstallDrive) {
  Tdlg_new_all chooser;
  EXPECT_EQ(RunWith(chooser, [&] { chooser.SpeedButton13->click(); }), 2);
  EXPECT_EQ(RunWith(chooser, [&] { chooser.SB_New_MP4->click(); }), 6);
  EXPECT_EQ(RunWith(chooser, [&] { chooser.SB_New_Path->click(); }), 1);
  EXPECT_EQ(RunWith(chooser, [&] { chooser.SBNew->click(); }), 7);

  Tdlg_drv drv;
  drv.Drv->setCurrentIndex(2);
  // Index 2 answers the bare letter, without a colon.
  EXPECT_EQ(drv.Drive(), "E");
  EXPECT_EQ(RunWith(drv, [&] { QTest::keyClick(&drv, Qt::Key_Escape); }), 2);
}

}  // namespace
}  // namespace hlxk
