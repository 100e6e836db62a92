// The video site list window: adding, changing, moving (written even when
// the window is cancelled), deleting, and the address handed back and
// opened.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "foundation/ui/desktop_opener.h"
#include "media/ui/video_site_dialog.h"
#include "platform/paths.h"
#include "platform/qt_text.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

// Fills the entry panel as a user would and then reads the sites file back from disk, so most
// checks are on what was stored and not on what the list shows. Adding, changing and deleting
// reach the file at once, while a move stays in the list until the window closes. The publishing
// test goes through the shared dialog, whose modal run is ended by a click queued beforehand. A
// replaced desktop opener records the addresses there, so no browser starts.
class VideoSiteDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    folder = platform::QPathToModel(dir.path());
    dialog.Load(folder);
  }
  // Sets all three fields, also the remark when none is given, so that nothing typed for an
  // earlier site is stored with this one.
  void Add(const char* name, const char* address, const QString& remark = {}) {
    dialog.AddClick();
    dialog.EdName->setText(QString::fromUtf8(name));
    dialog.EdHttp->setText(QString::fromUtf8(address));
    dialog.Memo1->setPlainText(remark);
    dialog.PanelOkClick();
  }
  std::vector<AnsiString> Names() const {
    std::vector<AnsiString> out;
    for (const TVideoSite& s : ReadVideoSites(VideoSitesFile(folder))) out.push_back(s.name);
    return out;
  }
  QTemporaryDir dir;
  AnsiString folder;
  Tdlg_MP4_web dialog;
};

TEST_F(VideoSiteDialogTest, EditsAreWrittenAndMovesToo) {
  dialog.AddClick();
  dialog.EdHttp->setText("  ");
  dialog.PanelOkClick();
  EXPECT_FALSE(dialog.Pn->isHidden());  // an empty address keeps the panel
  dialog.Pn->hide();
  Add("a", "a.com", QStringLiteral("x\ny"));
  Add("", "https://b.cn/up");
  EXPECT_EQ(Names(), (std::vector<AnsiString>{"a", "b.cn"}));
  EXPECT_EQ(dialog.ListBox1->item(0)->data(Qt::UserRole).toString(), Q("a[备注]"_gbk));
  // No row was chosen by the test; the site added last is the selected one.
  EXPECT_EQ(dialog.GetSelectedAddress(), "https://b.cn/up");

  dialog.ListBox1->setCurrentRow(0);
  dialog.EditClick();
  EXPECT_EQ(dialog.Memo1->toPlainText(), QStringLiteral("x\ny"));
  dialog.EdName->setText("A");
  dialog.PanelOkClick();
  EXPECT_EQ(Names(), (std::vector<AnsiString>{"A", "b.cn"}));

  // Moves are written when the window closes, also by "取消".
  dialog.show();
  // Moves the row one down and the selection with it. The file must still hold the old order until
  // the window is closed.
  dialog.Move(1);
  EXPECT_EQ(dialog.ListBox1->currentRow(), 1);
  dialog.Move(1);  // not past the end
  EXPECT_EQ(Names(), (std::vector<AnsiString>{"A", "b.cn"}));
  dialog.BnCancel->click();
  EXPECT_EQ(Names(), (std::vector<AnsiString>{"b.cn", "A"}));

  dialog.ListBox1->setCurrentRow(0);
  dialog.DeleteClick();
  EXPECT_EQ(Names(), (std::vector<AnsiString>{"A"}));
  EXPECT_EQ(dialog.GetSelectedAddress(), "http://a.com");
}

TEST_F(VideoSiteDialogTest, EnterInTheListIsOkAndOnThePanelsOkAddsTheSite) {
  dialog.show();
  dialog.AddClick();
  dialog.EdName->setText("");
  dialog.EdHttp->setText("v.cn");
  QKeyEvent inName(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(dialog.EdName, &inName);
  EXPECT_TRUE(Names().empty()) << "Enter in the name only moves on";
  EXPECT_FALSE(dialog.Pn->isHidden());
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(dialog.PnOk, &press);
  EXPECT_EQ(Names(), (std::vector<AnsiString>{"v.cn"}));
  EXPECT_TRUE(dialog.Pn->isHidden());
  // Qt has separate codes for the main Return key and the keypad's Enter, and both must accept.
  // The window is shown again in each round because the round before closed it.
  for (const int key : {Qt::Key_Return, Qt::Key_Enter}) {
    dialog.show();
    QKeyEvent enter(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(dialog.ListBox1, &enter);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
  }
}

TEST_F(VideoSiteDialogTest, PublishingPutsTheVideoOnTheClipboardAndOpensTheSite) {
  std::vector<QUrl> opened;
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  Tdlg_MP4_web& shared = VideoSiteDialog(folder);
  shared.Load(folder);
  shared.AddClick();
  shared.EdHttp->setText("v.site.cn/upload");
  shared.PanelOkClick();
  // PublishToVideoSite does not return until the dialog is closed, so the click is queued first
  // and fires inside the dialog's own event loop.
  QTimer::singleShot(0, &shared, [&] { shared.BnOk->click(); });
  const AnsiString video = folder + "\\a.mp4";
  EXPECT_TRUE(PublishToVideoSite(folder, video));
  // The clipboard gets the path as the file system writes it, not the stored form with
  // backslashes.
  EXPECT_EQ(QApplication::clipboard()->text(), Q(platform::DisplayPath(video)));
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], QUrl("http://v.site.cn/upload"));
  // Only web addresses are handed to the desktop.
  shared.AddClick();
  shared.EdHttp->setText("file:///etc/passwd");
  shared.PanelOkClick();
  QTimer::singleShot(0, &shared, [&] { shared.BnOk->click(); });
  // OK was clicked here too, yet the result is false: it tells whether a site was opened, not
  // which button closed the window.
  EXPECT_FALSE(PublishToVideoSite(folder, {}));
  EXPECT_EQ(opened.size(), 1u);
  // Cancelled: nothing opens.
  QTimer::singleShot(0, &shared, [&] { shared.BnCancel->click(); });
  EXPECT_FALSE(PublishToVideoSite(folder, {}));
  EXPECT_EQ(opened.size(), 1u);
  // The opener captures the local `opened` by reference, so it has to be taken out before the test
  // returns.
  SetDesktopOpener({});
}

}  // namespace
}  // namespace hlxk
