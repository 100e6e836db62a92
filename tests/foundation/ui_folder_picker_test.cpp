/*
 * Drives the folder picker through its own buttons, list and timer, and reads the result from its
 * current folder, path label, history and result code. The fixture points HLXK_HOME at a temporary
 * folder, so paths under C:\hlxk in the tests name folders in there. A fake UI records messages
 * instead of showing them. The history has a life beyond the window: it is written when a picker
 * is destroyed or told to save, and read when the next one is made. The last tests use the
 * application's single picker, also through the real Qt services.
 */
#include "foundation/ui/folder_picker.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdlib>
#include <memory>

#include "foundation/ui/form_lookup.h"
#include "foundation/ui/qt_ui_services.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

QString U(const char* utf8) { return QString::fromUtf8(utf8); }

// A data folder of its own with a small tree:
//   top/leaf   top/branch/sub   top/我的文件夹
class FolderPickerTest : public ::testing::Test {
 protected:
  // The variable is set before a picker is made, because the picker starts in the data folder and
  // reads its history from there.
  void SetUp() override {
    if (const char* old = std::getenv("HLXK_HOME")) {
      hadOld_ = true;
      // Copied into a string, since the pointer from getenv may not survive the setenv below.
      old_ = old;
    }
    ASSERT_TRUE(tmp_.isValid());
    setenv("HLXK_HOME", tmp_.path().toUtf8().constData(), 1);
    QDir root(tmp_.path());
    ASSERT_TRUE(root.mkpath("top/leaf"));
    ASSERT_TRUE(root.mkpath("top/branch/sub"));
    ASSERT_TRUE(root.mkpath(U("top/我的文件夹")));
    ui_ = std::make_unique<fakes::ScopedUi>(fakeUi_);
  }
  // An unset variable and an empty one are different states, so hadOld_ decides between restoring
  // and removing it.
  void TearDown() override {
    ui_.reset();
    if (hadOld_)
      setenv("HLXK_HOME", old_.c_str(), 1);
    else
      unsetenv("HLXK_HOME");
  }

  // Uses show, which returns at once, so the test can go on clicking. The caller owns the dialog,
  // and destroying it saves the history.
  std::unique_ptr<Tdlg_sel_path> Shown() {
    auto dlg = std::make_unique<Tdlg_sel_path>();
    dlg->show();
    return dlg;
  }

  // Item views take mouse events on their viewport, and visualItemRect is in the same coordinates.
  // A failed ASSERT leaves only this helper; the calling test carries on.
  static void DoubleClick(Tdlg_sel_path& dlg, const AnsiString& folder) {
    QListWidgetItem* item = dlg.Dir->FindItem(folder);
    ASSERT_NE(item, nullptr) << folder;
    const QPoint at = dlg.Dir->visualItemRect(item).center();
    QTest::mouseDClick(dlg.Dir->viewport(), Qt::LeftButton, {}, at);
  }

  QTemporaryDir tmp_;
  bool hadOld_ = false;
  std::string old_;
  fakes::FakeUiServices fakeUi_;
  // Held by pointer so that TearDown can end the installation while fakeUi_ still exists.
  std::unique_ptr<fakes::ScopedUi> ui_;
};

// Of these folders, top has three sub-folders, branch has one and leaf has none; the double-click
// tests rest on that difference.
const AnsiString kTop = "C:\\hlxk\\top";
const AnsiString kLeaf = "C:\\hlxk\\top\\leaf";
const AnsiString kBranch = "C:\\hlxk\\top\\branch";

TEST_F(FolderPickerTest, LooksAsExpected) {
  Tdlg_sel_path dlg;
  EXPECT_EQ(dlg.windowTitle(), U("选择文件夹"));
  EXPECT_EQ(dlg.size(), QSize(500, 449));
  EXPECT_EQ(dlg.font().pixelSize(), 16);
  EXPECT_EQ(dlg.Drv->geometry().topLeft(), QPoint(24, 16));
  EXPECT_EQ(dlg.Drv->width(), 249);
  struct Button {
    QToolButton* b;
    QRect geometry;
    const char* hint;
  } buttons[] = {{dlg.SpeedButton2, {272, 16, 23, 22}, "回到上一层"},
                 {dlg.SpeedButton1, {296, 16, 23, 22}, "新建文件夹"},
                 {dlg.SpeedButton3, {320, 16, 23, 22}, "历史文件夹"}};
  for (const Button& b : buttons) {
    EXPECT_EQ(b.b->geometry(), b.geometry) << b.hint;
    EXPECT_EQ(b.b->toolTip(), U(b.hint));
  }
  EXPECT_EQ(dlg.Dir->geometry(), QRect(24, 56, 457, 305));
  EXPECT_EQ(dlg.LabPath->pos(), QPoint(24, 368));
  EXPECT_EQ(dlg.PY->geometry(), QRect(16, 392, 161, 17));
  EXPECT_EQ(dlg.PY->text(), U("汉字名称改拼音首字母"));
  EXPECT_TRUE(dlg.PY->isChecked());
  // The dialog itself is not shown here, so isVisible would be false for every child. isVisibleTo
  // asks whether the box would appear if the dialog did.
  EXPECT_FALSE(dlg.PY->isVisibleTo(&dlg));
  EXPECT_EQ(dlg.Button1->geometry(), QRect(192, 384, 97, 41));
  EXPECT_EQ(dlg.Button2->geometry(), QRect(336, 384, 97, 41));
  EXPECT_EQ(dlg.Pn->geometry(), QRect(16, 8, 481, 121));
  EXPECT_FALSE(dlg.Pn->isVisibleTo(&dlg));
  EXPECT_EQ(dlg.Timer1->interval(), 1000);
  EXPECT_FALSE(dlg.Timer1->isActive());
  EXPECT_EQ(dlg.CurrentFolder(), "C:\\hlxk") << "starts in the program folder";
}

TEST_F(FolderPickerTest, DoubleClickPicksAFolderWithoutSubfoldersAndOpensTheOthers) {
  auto dlg = Shown();
  ASSERT_TRUE(dlg->Dir->SetDirectory(kTop));

  DoubleClick(*dlg, kBranch);
  EXPECT_TRUE(dlg->isVisible()) << "a folder with sub-folders only opens";
  EXPECT_EQ(dlg->CurrentFolder(), kBranch);
  EXPECT_EQ(dlg->GetPath(), kBranch) << "the path label follows the list";
  EXPECT_FALSE(dlg->Timer1->isActive());

  ASSERT_TRUE(dlg->Dir->SetDirectory(kTop));
  DoubleClick(*dlg, kLeaf);
  EXPECT_FALSE(dlg->isVisible());
  // The picker's results are 1 for a chosen folder and 2 for cancelling; the latter is not Qt's
  // own Rejected, which is 0.
  EXPECT_EQ(dlg->result(), 1);
  EXPECT_EQ(dlg->GetPath(), kLeaf);
}

TEST_F(FolderPickerTest, DoubleClickOnTheOpenFolderPicksItWhenTheTimerFires) {
  auto dlg = Shown();
  ASSERT_TRUE(dlg->Dir->SetDirectory(kLeaf));
  // The list also holds an item for the open folder itself. Double-clicking it changes no folder,
  // so the choice is left to the timer.
  DoubleClick(*dlg, kLeaf);  // the folder does not change
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_TRUE(dlg->Timer1->isActive());
  // Called directly to spare the test the timer's interval of 1000 ms.
  dlg->Timer1Timer();
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), 1);

  dlg->show();
  ASSERT_TRUE(dlg->Dir->SetDirectory(kBranch));
  DoubleClick(*dlg, kBranch);
  dlg->Timer1Timer();
  EXPECT_TRUE(dlg->isVisible()) << "it has sub-folders";
  dlg->Timer1Timer();  // the flag was cleared: nothing happens
  EXPECT_TRUE(dlg->isVisible());
}

TEST_F(FolderPickerTest, SetDriveAndPathMovesTheListWithoutAHistoryEntry) {
  Tdlg_sel_path dlg;
  const QString home = QDir::cleanPath(QDir::homePath());
  // Going to the root first takes the drive box off the data folder, so the check below shows it
  // coming back. The step is left out when the home path begins with the temporary path.
  if (!home.startsWith(QDir::cleanPath(tmp_.path()))) {
    ASSERT_TRUE(dlg.Dir->SetDirectory(platform::QPathToModel(QDir::rootPath())));
    EXPECT_EQ(dlg.Drv->currentData().toString(), QDir::rootPath());
  }
  EXPECT_EQ(dlg.SetDriveAndPath(kLeaf), kLeaf);
  EXPECT_EQ(dlg.CurrentFolder(), kLeaf);
  EXPECT_EQ(dlg.Drv->currentData().toString(), QDir::cleanPath(tmp_.path()))
      << "the program folder's drive";
  EXPECT_TRUE(dlg.History().Empty());
  // An empty path comes back empty and the list stays where it was.
  EXPECT_EQ(dlg.SetDriveAndPath(""), "");
  EXPECT_EQ(dlg.CurrentFolder(), kLeaf);
}

TEST_F(FolderPickerTest, UpGoesOneLevelAndChoosingADriveGoesToItsTop) {
  Tdlg_sel_path dlg;
  ASSERT_TRUE(dlg.Dir->SetDirectory(kBranch));
  QTest::mouseClick(dlg.SpeedButton2, Qt::LeftButton);
  EXPECT_EQ(dlg.CurrentFolder(), kTop);
  QTest::mouseClick(dlg.SpeedButton2, Qt::LeftButton);
  EXPECT_EQ(dlg.CurrentFolder(), "C:\\hlxk");
  // Above the program folder lies the folder that holds the data folder.
  QTest::mouseClick(dlg.SpeedButton2, Qt::LeftButton);
  QDir parent(tmp_.path());
  ASSERT_TRUE(parent.cdUp());
  EXPECT_EQ(dlg.CurrentFolder(), platform::QPathToModel(parent.absolutePath()));

  // Qt signals no index change if entry 0 is already current, so the handler is called directly.
  dlg.Drv->setCurrentIndex(0);
  dlg.DrvChange();
  EXPECT_EQ(dlg.CurrentFolder(), "C:\\hlxk");
}

TEST_F(FolderPickerTest, TheHistoryButtonWithoutHistorySaysSo) {
  Tdlg_sel_path dlg;
  QTest::mouseClick(dlg.SpeedButton3, Qt::LeftButton);
  ASSERT_EQ(fakeUi_.messages.size(), 1u);
  EXPECT_EQ(fakeUi_.messages[0].text, "没有历史数据"_gbk);
  EXPECT_EQ(fakeUi_.messages[0].caption, "提示"_gbk);
  EXPECT_EQ(fakeUi_.messages[0].type, 0);
  EXPECT_TRUE(dlg.PopupMenu1->actions().isEmpty());
}

TEST_F(FolderPickerTest, TheHistoryMenuIsBuiltOnceNewestFirst) {
  auto dlg = std::make_unique<Tdlg_sel_path>();
  dlg->AddToHistory(kLeaf);
  dlg->AddToHistory(kBranch);
  // The menu lists the latest addition first: kLeaf was added before kBranch, so kBranch is action
  // 0.
  dlg->BuildHistoryMenu();
  QList<QAction*> actions = dlg->PopupMenu1->actions();
  ASSERT_EQ(actions.size(), 2);
  EXPECT_EQ(actions[0]->text(), platform::GbkToQString(kBranch));
  EXPECT_EQ(actions[1]->text(), platform::GbkToQString(kLeaf));

  dlg->AddToHistory(kTop);
  dlg->BuildHistoryMenu();
  EXPECT_EQ(dlg->PopupMenu1->actions().size(), 2) << "later entries wait for the next start";

  actions[1]->trigger();
  EXPECT_EQ(dlg->CurrentFolder(), kLeaf);
  dlg->HistoryItemClick("D:\\gone& ");  // a folder that no longer exists
  // A vanished folder leaves the list in place and raises no message.
  EXPECT_EQ(dlg->CurrentFolder(), kLeaf);
  EXPECT_TRUE(fakeUi_.messages.empty());
}

// The inner scopes matter: leaving one destroys the picker, and that is the moment its history is
// written.
TEST_F(FolderPickerTest, TheHistoryIsSavedWhenTheWindowGoesAndReadWhenItComes) {
  {
    Tdlg_sel_path dlg;
    EXPECT_TRUE(dlg.History().Empty());
  }
  EXPECT_FALSE(QFile::exists(tmp_.filePath("__sel_path_his.ini"))) << "nothing to save";
  {
    Tdlg_sel_path dlg;
    dlg.AddToHistory(kLeaf);
    dlg.AddToHistory("C:\\hlxk\\top\\我的文件夹"_gbk);
  }
  QFile f(tmp_.filePath("__sel_path_his.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The file has one folder a line in GBK, ended by CR LF, oldest first; the menu turns this order
  // round.
  EXPECT_EQ(f.readAll().toStdString(), kLeaf + "\r\n" + "C:\\hlxk\\top\\我的文件夹"_gbk + "\r\n");
  Tdlg_sel_path again;
  ASSERT_EQ(again.History().Count(), 2);
  EXPECT_EQ(again.History().Items()[0], kLeaf);
  // Caption 0 is the newest entry, so it leads to the folder added second, while Items()[0] is the
  // oldest.
  again.HistoryItemClick(again.History().MenuCaptions()[0]);
  EXPECT_EQ(again.CurrentFolder(), "C:\\hlxk\\top\\我的文件夹"_gbk);

  // A window kept until the program ends saves when the program ends.
  again.AddToHistory(kTop);
  again.SaveHistory();
  TFolderHistory saved;
  ASSERT_TRUE(saved.Load(FolderHistoryFileName()));
  EXPECT_EQ(saved.Count(), 3);
  EXPECT_EQ(saved.Items()[2], kTop);
}

TEST_F(FolderPickerTest, NewFolderIsMadeInPlaceAndAnExistingNameIsRefused) {
  auto dlg = Shown();
  ASSERT_TRUE(dlg->Dir->SetDirectory(kTop));
  QTest::mouseClick(dlg->SpeedButton1, Qt::LeftButton);
  ASSERT_TRUE(dlg->Pn->isVisible());

  dlg->Edit->setText(QStringLiteral("leaf"));
  QTest::mouseClick(dlg->Button3, Qt::LeftButton);
  ASSERT_EQ(fakeUi_.messages.size(), 1u);
  EXPECT_EQ(fakeUi_.messages[0].text, "文件夹存在！"_gbk);
  EXPECT_EQ(fakeUi_.messages[0].caption, "提示"_gbk);
  EXPECT_TRUE(dlg->Pn->isVisible()) << "the panel stays";

  // Surrounding blanks are cut off, so the folder made is 新的 without them.
  dlg->Edit->setText(U("  新的 "));
  // While the panel is open, OK creates the folder instead of choosing one: the dialog stays, the
  // list moves into the new folder and the history gains nothing.
  QTest::mouseClick(dlg->Button1, Qt::LeftButton);  // OK acts for the panel
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_FALSE(dlg->Pn->isVisible());
  EXPECT_TRUE(QDir(tmp_.filePath(U("top/新的"))).exists());
  EXPECT_EQ(dlg->CurrentFolder(), "C:\\hlxk\\top\\新的"_gbk);
  EXPECT_TRUE(dlg->History().Empty());

  QTest::mouseClick(dlg->SpeedButton1, Qt::LeftButton);
  dlg->Edit->setText(QStringLiteral("   "));
  QTest::mouseClick(dlg->Button3, Qt::LeftButton);
  EXPECT_TRUE(dlg->Pn->isVisible()) << "a blank name does nothing";
  QTest::mouseClick(dlg->Button4, Qt::LeftButton);
  EXPECT_FALSE(dlg->Pn->isVisible());
}

TEST_F(FolderPickerTest, OkAddsTheFolderToTheHistoryAndClosingHidesTheCheckBox) {
  auto dlg = Shown();
  // The box is hidden by default, so it is shown first; otherwise the later check that closing
  // hides it would prove nothing.
  dlg->PY->show();
  ASSERT_TRUE(dlg->Dir->SetDirectory(kBranch));
  QTest::mouseClick(dlg->Button1, Qt::LeftButton);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), 1);
  ASSERT_EQ(dlg->History().Count(), 1);
  EXPECT_EQ(dlg->History().Items()[0], kBranch);
  EXPECT_FALSE(dlg->PY->isVisibleTo(dlg.get()));

  dlg->show();
  QTest::mouseClick(dlg->Button2, Qt::LeftButton);
  EXPECT_EQ(dlg->result(), 2);
  dlg->show();
  // Escape must give the same result as the cancel button.
  QTest::keyClick(dlg.get(), Qt::Key_Escape);
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_EQ(dlg->result(), 2);
}

TEST_F(FolderPickerTest, TheApplicationsPickerIsMadeOnce) {
  Tdlg_sel_path* picker = FolderPickerInstance();
  EXPECT_TRUE(IsFormCreated("tdlg_sel_path"));
  EXPECT_EQ(FolderPickerInstance(), picker);
}

TEST_F(FolderPickerTest, TheQuestionsCaptionStandsForItsQuestionOnlyAndFoldersAreRemembered) {
  platform::QtUiServices qt;
  Tdlg_sel_path* picker = FolderPickerInstance();
  const QString title = picker->windowTitle();
  QString asked;
  // AskFolderName blocks until the picker closes, so the click is queued beforehand. It runs
  // inside the call, where the question's caption can be read, and OK at once returns the starting
  // folder.
  QTimer::singleShot(0, picker, [&] {
    asked = picker->windowTitle();
    QTest::mouseClick(picker->Button1, Qt::LeftButton);
  });
  EXPECT_EQ(qt.AskFolderName(kLeaf, "选择源文件夹"_gbk), kLeaf);
  EXPECT_EQ(asked, U("选择源文件夹"));
  EXPECT_EQ(picker->windowTitle(), title);

  qt.RememberFolder(kBranch);
  const TStringList& history = picker->History().Items();
  ASSERT_FALSE(history.Empty());
  // The shared picker already holds other entries, at least the one from the OK click, so only the
  // last is compared.
  EXPECT_EQ(history[history.Count() - 1], kBranch) << "the newest entry";
}

TEST_F(FolderPickerTest, ShowingFillsAnEmptyPathLabel) {
  Tdlg_sel_path dlg;
  dlg.Dir->SetDirectory(kLeaf);
  // Moving the list has already filled the label; clearing it leaves showing the window as the
  // only thing that can fill it again.
  dlg.LabPath->clear();
  dlg.show();
  EXPECT_EQ(dlg.GetPath(), kLeaf);
  EXPECT_EQ(dlg.LabPath->text(), platform::ModelToQPath(kLeaf)) << "shown as the system writes it";
  dlg.hide();
  // Only direct children count: leaf, branch and 我的文件夹 make 3, while sub inside branch is left
  // out.
  EXPECT_EQ(Tdlg_sel_path::CountSubfolders(kTop), 3);
}

}  // namespace
}  // namespace hlxk
