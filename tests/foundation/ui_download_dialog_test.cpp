/*
 * Checks the download window, first by itself and then with real transfers from a local test
 * server. The window tests check colour, size, texts and placement without fetching anything. The
 * fixture serves a packed file, a plain one and one that stalls, and points the service base at
 * that server. Downloads then run through one shared window, either shown or quietly, while a fake
 * UI pumps Qt events and records footer hints. The outcome is read from the folder's contents, the
 * window's state and the hints.
 */
#include "foundation/ui/download_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include "download_test_server.h"
#include "foundation/packed_file.h"
#include "foundation/service_settings.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using hlxk::testing::DownloadTestServer;
using platform::GbkToUtf8;

// Gives 64 lower-case hex digits. SetUp registers this text as the digest of the container it
// serves.
std::string Sha256Hex(const std::string& bytes) {
  return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                  QCryptographicHash::Sha256)
      .toHex()
      .toStdString();
}

// Hidden windows count too, since topLevelWidgets lists them, so a second window made by a quiet
// download would be noticed.
int DownloadWindowCount() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Tdlg_download*>(w)) ++n;
  return n;
}

// topLevelWidgets returns a list of its own, so deleting a window inside the loop does not disturb
// the iteration.
void DeleteDownloadWindows() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<Tdlg_download*>(w)) delete w;
}

// Notes even a brief appearance, which a look at isVisible after the download would miss. The
// filter returns false so that the window still gets its events.
class ShowCounter : public QObject {
 public:
  int shows = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show) ++shows;
    return false;
  }
};

TEST(DownloadDialog, LooksAsTheProgramAlwaysShowedIt) {
  // The colour has red in its lowest byte: 0x00332211 must come out as red 0x11, green 0x22, blue
  // 0x33.
  Tdlg_download dlg(0x00332211);
  EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8("下载文件..."));
  EXPECT_EQ(dlg.size(), QSize(447, 86));
  EXPECT_EQ(dlg.minimumSize(), dlg.maximumSize()) << "fixed size";
  EXPECT_TRUE(dlg.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(dlg.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(dlg.font().pixelSize(), 13);
  EXPECT_EQ(dlg.palette().color(QPalette::Window), QColor(0x11, 0x22, 0x33));
  ASSERT_NE(dlg.PBar, nullptr);
  EXPECT_EQ(dlg.PBar->geometry(), QRect(24, 24, 401, 12));
  ASSERT_NE(dlg.Timer1, nullptr);
  EXPECT_EQ(dlg.Timer1->interval(), 100);
  EXPECT_FALSE(dlg.Timer1->isActive()) << "enabled only by showing the window";
}

TEST(DownloadDialog, SetUpStoresTheTextsAndPlacesTheWindowBottomRight) {
  Tdlg_download dlg;
  dlg.SetUp("http://h/a.wzp", "C:\\hlxk\\a.wzp", "C:\\hlxk\\a.exe");
  EXPECT_EQ(dlg.Address(), "http://h/a.wzp");
  EXPECT_EQ(dlg.PackedPath(), "C:\\hlxk\\a.wzp");
  EXPECT_EQ(dlg.TargetPath(), "C:\\hlxk\\a.exe");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = dlg.frameGeometry();
  // The frame size is used, so borders count. With a 1920 by 1080 screen at the origin and a frame
  // of 447 by 86, the window lands at x = 1920 - 447 = 1473 and y = 1080 - 86 - 30 = 964.
  EXPECT_EQ(frame.x(), screen.x() + screen.width() - frame.width());
  EXPECT_EQ(frame.y(), screen.y() + screen.height() - frame.height() - 30);
  EXPECT_FALSE(dlg.LastResult().ok);
}

class DownloadWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetServiceSettings();
    ASSERT_TRUE(dir_.isValid());
    folder_ = platform::FsToModelPath(dir_.path().toStdString());
    // The container, not the 300 KB it holds, is what travels, so its size is the measure for the
    // progress bar.
    container_ = PackBytes(std::string(300 * 1024, 'x'), ".exe");
    server_.Serve("/hl/download/tool.wzp", container_);
    server_.Serve("/data/lesson.tzp", "lesson");
    server_.ServeStalled("/data/stalled.bin", std::string(1000, 's'), 100000);
    ASSERT_TRUE(server_.Start());
    SetDownloadServiceBase(server_.Base());
    // The digest is taken from the same bytes the server hands out; changing the container means
    // registering it again.
    ASSERT_TRUE(SetPackageDigest("tool.wzp", Sha256Hex(container_)));
    // The download call does not return until it is done, so timers and network events get their
    // turn when the code pumps.
    ui_.onPump = [] { QCoreApplication::processEvents(); };
    InstallDownloadWindow([] { return 0x00FFEEDD; });
  }
  // The shared window is uninstalled before the widgets are deleted. Without the deletion, a
  // window left by one test would upset the window count of the next.
  void TearDown() override {
    server_.Release();
    SetDownloadWindow(nullptr);
    DeleteDownloadWindows();
    ResetServiceSettings();
  }

  AnsiString Path(const char* name) const { return platform::JoinPath(folder_, name); }
  // Lists hidden entries as well, sorted by name, so a leftover packed or partial file makes the
  // comparison fail.
  QStringList Entries() const {
    return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                       QDir::Name);
  }

  QTemporaryDir dir_;
  AnsiString folder_;
  std::string container_;
  DownloadTestServer server_;
  fakes::FakeUiServices ui_;
  // Declared after ui_, so it is destroyed first and the fake is still alive when its installation
  // ends.
  fakes::ScopedUi useUi_{ui_};
};

TEST_F(DownloadWindowTest, ShownDownloadFillsTheBarUnpacksAndCloses) {
  ASSERT_TRUE(DownloadWithDialog(HelperPackageAddress("/hl/download/tool.wzp"), Path("tool.wzp"),
                                 Path("tool.exe")));
  // Only the unpacked file remains; tool.wzp is gone once its content has been taken out.
  EXPECT_EQ(Entries(), QStringList{"tool.exe"});
  Tdlg_download* dlg = DownloadWindowInstance();
  EXPECT_FALSE(dlg->isVisible());
  EXPECT_FALSE(dlg->Timer1->isActive());
  EXPECT_EQ(dlg->PBar->maximum(), static_cast<int>(container_.size()));
  EXPECT_EQ(dlg->PBar->value(), static_cast<int>(container_.size()));
  // The installed colour function returned 0x00FFEEDD, read again with red lowest.
  EXPECT_EQ(dlg->palette().color(QPalette::Window), QColor(0xDD, 0xEE, 0xFF));
  EXPECT_TRUE(ui_.hints.empty());
}

TEST_F(DownloadWindowTest, ShownFailureGoesToTheFooterHint) {
  // With an empty packed path the file is fetched straight to its target, without unpacking.
  EXPECT_FALSE(DownloadWithDialog(HelperPackageAddress("/data/absent.tzp"), AnsiString(),
                                  Path("a.tzp")));
  ASSERT_EQ(ui_.hints.size(), 1u);
  // Hints are GBK text, so they are converted before the search.
  EXPECT_NE(GbkToUtf8(ui_.hints[0]).find("404"), std::string::npos);
  EXPECT_FALSE(DownloadWindowInstance()->isVisible());
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(DownloadWindowTest, ClosingTheWindowCancelsTheTransfer) {
  QTimer closer;
  closer.setInterval(5);
  // DownloadWithDialog blocks this function, so the close has to come from a timer. It waits until
  // bytes have arrived, because closing earlier would test the case without any request instead.
  QObject::connect(&closer, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dlg = qobject_cast<Tdlg_download*>(w))
        if (dlg->Fetching() && dlg->PBar->value() > 0) dlg->close();
  });
  closer.start();
  EXPECT_FALSE(DownloadWithDialog(HelperPackageAddress("/data/stalled.bin"), AnsiString(),
                                  Path("s.bin")));
  closer.stop();
  ASSERT_EQ(ui_.hints.size(), 1u);
  EXPECT_NE(GbkToUtf8(ui_.hints[0]).find("取消"), std::string::npos);
  EXPECT_FALSE(DownloadWindowInstance()->isVisible());
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(DownloadWindowTest, ClosingBeforeTheFirstTickFetchesNothing) {
  Tdlg_download* dlg = DownloadWindowInstance();
  // A zero timer fires on the first pass of the event loop, well before the 100 ms of Timer1 have
  // passed, so the server must see no request.
  QTimer::singleShot(0, dlg, [dlg] { dlg->close(); });
  EXPECT_FALSE(DownloadWithDialog(HelperPackageAddress("/data/lesson.tzp"), AnsiString(),
                                  Path("l.tzp")));
  EXPECT_EQ(server_.requests, 0);
  EXPECT_TRUE(Entries().isEmpty());
}

TEST_F(DownloadWindowTest, QuietDownloadsReuseTheHiddenWindow) {
  Tdlg_download* dlg = DownloadWindowInstance();
  ShowCounter shows;
  dlg->installEventFilter(&shows);
  AnsiString error;
  // Three kinds in a row: a plain file, a packed one and a missing one. The failure comes back in
  // the error string and leaves the footer hint alone.
  EXPECT_TRUE(DownloadQuietly(HelperPackageAddress("/data/lesson.tzp"), AnsiString(),
                              Path("l.tzp"), &error));
  EXPECT_TRUE(DownloadQuietly(HelperPackageAddress("/hl/download/tool.wzp"), Path("tool.wzp"),
                              Path("tool.exe"), &error));
  EXPECT_FALSE(DownloadQuietly(HelperPackageAddress("/data/absent.tzp"), AnsiString(),
                               Path("m.tzp"), &error));
  EXPECT_NE(GbkToUtf8(error).find("404"), std::string::npos);
  EXPECT_EQ(DownloadWindowInstance(), dlg);
  EXPECT_EQ(DownloadWindowCount(), 1);
  EXPECT_EQ(dlg->TargetPath(), Path("m.tzp")) << "each download overwrites the texts";
  EXPECT_EQ(shows.shows, 0);
  EXPECT_TRUE(ui_.hints.empty());
  EXPECT_EQ(Entries(), (QStringList{"l.tzp", "tool.exe"}));
  // The window outlives this function, while the counter is a local.
  dlg->removeEventFilter(&shows);
}

TEST_F(DownloadWindowTest, TwoShownDownloadsReuseTheWindowPlacedAgain) {
  for (const char* name : {"a.tzp", "b.tzp"}) {
    SCOPED_TRACE(name);
    Tdlg_download* dlg = DownloadWindowInstance();
    // Moved away each time, so the second round passes only if the window is placed anew and not
    // just left where the first download put it.
    dlg->move(0, 0);
    ASSERT_TRUE(DownloadWithDialog(HelperPackageAddress("/data/lesson.tzp"), AnsiString(),
                                   Path(name)));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(dlg->frameGeometry().right(), screen.right());
    EXPECT_EQ(DownloadWindowCount(), 1);
  }
  EXPECT_EQ(Entries(), (QStringList{"a.tzp", "b.tzp"}));
}

}  // namespace
}  // namespace hlxk
