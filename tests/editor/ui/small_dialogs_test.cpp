// The small shared dialogs' answers through synthetic clicks and keys,
// offscreen: the name input, the command list and the file search with its
// drives and the result's folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include "editor/ui/small_dialogs.h"
#include "foundation/ui/desktop_opener.h"
#include "foundation/ui/form_lookup.h"
#include "platform/paths.h"
#include "platform/qt_text.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Runs the dialogs without a user: where a call blocks until its dialog is answered, the answer is
// queued first with a zero timer and runs inside the dialog's own event loop. The name input and
// the command list are fetched through FindOrCreateForm, so the test holds the form that the call
// then shows. The file search needs no such queue, as its object is made locally and its methods
// are called directly on temporary folders.
TEST(SmallDialogs, AskNameOffersFileAndGivesTheTrimmedName) {
  auto* d = FindOrCreateForm<Tdlg_in1>("Tdlg_in1");
  d->Edit->clear();
  QTimer::singleShot(0, d, [d] {
    EXPECT_EQ(platform::QStringToGbk(d->Edit->text()), "文件"_gbk);
    d->Edit->setText(Q("  我的画 "_gbk));
    EXPECT_EQ(platform::QStringToGbk(d->Label->text()), "/w/我的画"_gbk) << "as the system writes the path";
    QTest::keyClick(d->Edit, Qt::Key_Return);
  });
  EXPECT_EQ(AskName(nullptr, 0, "名称"_gbk, "C:\\w"), "1=我的画"_gbk);
  QTimer::singleShot(0, d, [d] { QTest::keyClick(d, Qt::Key_Escape); });
  EXPECT_EQ(AskName(nullptr, 0, "名称"_gbk, "C:\\w"), "");
}


TEST(SmallDialogs, CommandListGivesNoHeading) {
  TStringList lines;
  lines.Add("[动作]"_gbk);
  lines.Add("关闭"_gbk);
  auto* d = FindOrCreateForm<Tdlg_chat_list>("Tdlg_chat_list");
  // A value that is not empty shows that choosing the heading clears the command rather than
  // leaving it alone.
  AnsiString command = "x";
  // Row 0 is the bracketed heading: OK still closes with 1, but the command comes back empty.
  QTimer::singleShot(0, d, [d] {
    d->List->setCurrentRow(0);
    d->BtnOk->click();
  });
  EXPECT_EQ(ShowCommandList(nullptr, lines, command), 1);
  EXPECT_EQ(command, "");
  // A double click answers like OK, here on a real command.
  QTimer::singleShot(0, d, [d] {
    d->List->setCurrentRow(1);
    Q_EMIT d->List->itemDoubleClicked(d->List->item(1));
  });
  EXPECT_EQ(ShowCommandList(nullptr, lines, command), 1);
  EXPECT_EQ(command, "关闭"_gbk);
  QTimer::singleShot(0, d, [d] { d->BtnClose->click(); });
  EXPECT_EQ(ShowCommandList(nullptr, lines, command), 2);
}

TEST(SmallDialogs, FileSearchListsMatches) {
  QTemporaryDir dir;
  QFile f(dir.filePath(QString::fromUtf8("小红.hl")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  Tdlg_search_files d;
  d.SetStartFolder(platform::QPathToModel(dir.path()));
  d.Search();  // empty query: nothing
  EXPECT_EQ(d.List->count(), 0);
  // The file name holds no Latin "xh"; it matches by the pinyin initials of 小红, xiao hong.
  d.Query->setText("xh");
  QTest::keyClick(d.Query, Qt::Key_Return);
  ASSERT_EQ(d.List->count(), 1);
  d.List->setCurrentRow(0);
  EXPECT_EQ(platform::ExtractFileName(d.SelectedPath()), "小红.hl"_gbk);
}

// "其他盘" walks the computer's drives and wraps; the search then starts at
// the drive picked; closing goes back to "当前盘".  The result's folder opens
// in the file manager (through the desktop, never a shell).
TEST(SmallDialogs, FileSearchOtherDrivesAndTheResultsFolder) {
  QTemporaryDir dir;
  QDir(dir.path()).mkpath("sub");
  QFile f(dir.filePath("sub/a.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  Tdlg_search_files d;
  const AnsiString root = platform::QPathToModel(dir.path());
  // Replaces the computer's drives with two known entries, the second being the temporary folder,
  // so the walk gives the same result on every machine.
  d.Drives = TStringList("\\x\r\n" + root + "\r\n");
  // Nothing can be found from this start folder, so the single hit below must come from the drive
  // picked.
  d.SetStartFolder("\\nowhere");
  d.RB_Drive->setChecked(true);
  const QString current = d.RB_Drive->text();
  EXPECT_EQ(current, QStringLiteral("当前盘"));
  d.SB_Save->click();
  EXPECT_EQ(d.RB_Drive->text(), Q("\\x"_gbk)) << "none named yet: the first";
  d.SB_Save->click();
  EXPECT_EQ(d.RB_Drive->text(), Q(root));
  d.Query->setText("a.t");
  d.Search();
  ASSERT_EQ(d.List->count(), 1) << "searched from the drive picked";
  d.SB_Save->click();
  EXPECT_EQ(d.RB_Drive->text(), Q("\\x"_gbk)) << "after the last: the first again";
  // Closing resets the drive's caption but keeps the result list, which is why row 0 can still be
  // selected below.
  d.done(2);
  EXPECT_EQ(d.RB_Drive->text(), current);

  std::vector<QUrl> opened;
  // Records the address instead of starting a file manager; returning true reports success to the
  // dialog.
  SetDesktopOpener([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  EXPECT_FALSE(d.OpenSelectedFolder()) << "nothing selected";
  d.List->setCurrentRow(0);
  EXPECT_TRUE(d.OpenSelectedFolder());
  // The opener refers to the local vector, so it must be taken out before the test ends.
  SetDesktopOpener({});
  ASSERT_EQ(opened.size(), 1u);
  // The folder that holds a.txt is opened, not the file; comparing as QDir ignores differences in
  // how the path is spelt.
  EXPECT_EQ(QDir(opened[0].toLocalFile()), QDir(dir.filePath("sub")));
  EXPECT_EQ(d.ListMenu->actions().value(0)->text(), QStringLiteral("外部打开文件夹(&F)"));
}

}  // namespace
}  // namespace hlxk
