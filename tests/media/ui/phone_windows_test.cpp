// The phone download window and the export size dialog as the user sees
// them.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QUrl>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editor/net_address_changer.h"
#include "foundation/ui/desktop_opener.h"
#include "media/phone_server.h"
#include "media/phone_shares.h"
#include "media/ui/phone_upload_window.h"
#include "media/ui/phone_windows.h"
#include "media/ui/video_size_dialog.h"
#include "media/phone_test_support.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

class PhoneWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetPhoneShareAddressSource([] { return AnsiString("127.0.0.1"); });
    SetPhoneSharePort(0);
  }
  void TearDown() override {
    SetPhoneShareAddressSource(nullptr);
    SetPhoneSharePort(kPhonePort);
  }
};

TEST_F(PhoneWindowTest, ServesWhileOpenWithItsCode) {
  QTemporaryDir dir;
  QFile f(dir.path() + "/film.mp4");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("video");
  f.close();
  Tdlg_mp4_browse window;
  window.SetFile(platform::QPathToModel(f.fileName()));
  ASSERT_FALSE(window.Address().empty());
  EXPECT_FALSE(window.QRCode1->isHidden());
  EXPECT_FALSE(window.QRCode1->pixmap().isNull());
  const QUrl url(QString::fromStdString(window.Address()));
  const auto port = static_cast<quint16>(url.port());
  EXPECT_EQ(url.host(), "127.0.0.1");
  EXPECT_EQ(testing_media::Get(port, url.path().toLatin1()).status, 200);
  const QByteArray file = url.path().toLatin1().replace("showmp4", QByteArray::fromStdString(window.Alias()));
  EXPECT_EQ(testing_media::Get(port, file).body, "video");
  // Closing the window ends the server.
  window.reject();
  EXPECT_EQ(testing_media::Get(port, url.path().toLatin1()).status, 0);
}

// A phone that cannot open the page: the double-clicked code goes, the
// computer moves to another address, and the code comes back for the new
// address once the network is back; without a new address it stays away.
TEST_F(PhoneWindowTest, ADoubleClickedCodeMovesToAnotherAddress) {
  class TMovingPort : public TNetShellPort {
   public:
    AnsiString InterfaceTable() override {
      return "\r\nAdmin State    State          Type             Interface Name\r\n"
             "-------------------------------------------------------------------------\r\n"
             "Enabled        Connected      Dedicated        Ethernet\r\n";
    }
    AnsiString AddressAndGateway() override { return now + "=127.0.0.1"; }
    AnsiString LocalAddress() override { return now; }
    bool Connected() override { return true; }
    void Apply(const TStringList&, std::string_view, std::string_view address, std::string_view) override {
      ++applied;
      if (follows) now = AnsiString(address);
    }
    void Wait(int) override {}
    AnsiString now = "127.0.0.1";
    bool follows = true;
    int applied = 0;
  };
  auto owned = std::make_unique<TMovingPort>();
  TMovingPort& port = *owned;
  SetNetShellPort(std::move(owned));
  NetShiftAddress().clear();
  SetPhoneShareAddressSource([&port] { return port.now; });
  Tdlg_mp4_browse window;
  window.SetFile("C:\\a\\film.mp4");
  ASSERT_FALSE(window.QRCode1->isHidden());
  const auto doubleClick = [&window] {
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.QRCode1, &click);
  };
  doubleClick();
  EXPECT_EQ(port.applied, 1);
  EXPECT_EQ(port.now, "127.0.0.2");
  EXPECT_FALSE(window.QRCode1->isHidden());
  EXPECT_NE(window.Address().find("127.0.0.2"), AnsiString::npos) << window.Address();

  port.follows = false;
  doubleClick();
  EXPECT_EQ(port.applied, 1 + 6) << "six attempts";
  EXPECT_TRUE(window.QRCode1->isHidden());
  SetNetShellPort(nullptr);
  NetShiftAddress().clear();
}

TEST_F(PhoneWindowTest, NoAddressShowsNoCode) {
  SetPhoneShareAddressSource([] { return AnsiString(); });
  Tdlg_mp4_browse window;
  window.SetFile("C:\\a\\film.mp4");
  EXPECT_TRUE(window.Address().empty());
  EXPECT_TRUE(window.QRCode1->isHidden());
}

TEST_F(PhoneWindowTest, UploadWindowStoresWhatThePhoneSends) {
  QTemporaryDir exe, target;
  Tdlg_read_sj window(platform::QPathToModel(exe.path()));
  window.PrepareReceive(false, platform::QPathToModel(target.path()));
  ASSERT_FALSE(window.Address().empty());
  const QUrl url(QString::fromStdString(window.Address()));
  const auto port = static_cast<quint16>(url.port());
  const QByteArray base = url.path().toLatin1().replace("sendjpg", "");
  EXPECT_EQ(testing_media::Get(port, url.path().toLatin1()).status, 200);
  const QByteArray form =
      "--B\r\nContent-Disposition: form-data; name=\"upfile0\"; filename=\"../p.jpg\"\r\n\r\nJPEG\r\n--B--\r\n";
  EXPECT_EQ(testing_media::Post(port, base + "uploadfile.php", form, "multipart/form-data; boundary=B").status, 200);
  QElapsedTimer t;
  t.start();
  while (window.LastStored().empty() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(window.LastStored(), "p.jpg");
  EXPECT_TRUE(QFile::exists(target.path() + "/p.jpg"));
  EXPECT_EQ(testing_media::Get(port, base + "uptxt.php?uptxt=hello").status, 200);
  t.restart();
  while (window.MemoText->isHidden() && t.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_EQ(window.MemoText->toPlainText().trimmed(), "hello");
  window.reject();
}

// A file sent to the upload window as the phone's page sends it; true once
// the window stored it.
bool SendFile(Tdlg_read_sj& window, const char* name) {
  const QUrl url(QString::fromStdString(window.Address()));
  const QByteArray base = url.path().toLatin1().replace("sendjpg", "");
  const QByteArray form = QByteArray("--B\r\nContent-Disposition: form-data; name=\"upfile0\"; filename=\"") + name +
                          "\"\r\n\r\nDATA\r\n--B--\r\n";
  if (testing_media::Post(static_cast<quint16>(url.port()), base + "uploadfile.php", form,
                          "multipart/form-data; boundary=B")
          .status != 200)
    return false;
  testing_media::PumpUntil([&] { return window.LastStored() == name; });
  return window.LastStored() == name;
}

TEST_F(PhoneWindowTest, UploadWindowOffersTheVideoToolsForAVideoWhileSwitchedOn) {
  QTemporaryDir exe, target;
  Tdlg_read_sj window(platform::QPathToModel(exe.path()));
  window.PrepareReceive(false, platform::QPathToModel(target.path()));
  window.show();
  ASSERT_FALSE(window.Address().empty());
  const auto tools = [&] { return window.BnVideoCut->isVisible() && window.BnGetVoice->isVisible(); };
  EXPECT_FALSE(tools());
  EXPECT_TRUE(window.LabLeft->isHidden()) << "nothing in the window shows the recovery label";
  ASSERT_TRUE(SendFile(window, "a.mp4"));
  EXPECT_FALSE(tools()) << "switched off";
  window.SetVideoTools(true);
  struct Case {
    const char* name;
    bool shown;
  };
  // A video shows them, a sound keeps them as they are, anything else hides them.
  for (const Case& c : {Case{"b.mov", true}, Case{"c.mp3", true}, Case{"d.jpg", false}, Case{"e.wav", false},
                        Case{"f.MP4", true}}) {
    ASSERT_TRUE(SendFile(window, c.name)) << c.name;
    EXPECT_EQ(tools(), c.shown) << c.name;
    EXPECT_TRUE(window.Lab_File->text().endsWith(QString::fromLatin1(c.name))) << c.name;
  }
  // Each button closes the window with its answer; closing turns the
  // switch off and hides them.
  window.BnGetVoice->click();
  EXPECT_EQ(window.result(), Tdlg_read_sj::kExtractSound);
  EXPECT_FALSE(window.VideoTools());
  EXPECT_TRUE(window.BnVideoCut->isHidden());
  window.PrepareReceive(false, platform::QPathToModel(target.path()));
  window.SetVideoTools(true);
  window.show();
  ASSERT_TRUE(SendFile(window, "g.avi"));
  window.BnVideoCut->click();
  EXPECT_EQ(window.result(), Tdlg_read_sj::kCutVideo);
  EXPECT_FALSE(window.Server().Running());
}

TEST_F(PhoneWindowTest, UploadWindowsFileLabelOpensOnlyItsFolder) {
  QTemporaryDir exe, target;
  std::vector<QUrl> opened;
  SetDesktopOpener([&](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  Tdlg_read_sj window(platform::QPathToModel(exe.path()));
  window.PrepareReceive(false, platform::QPathToModel(target.path()));
  window.show();
  ASSERT_TRUE(SendFile(window, "run.sh"));
  QTest::mouseClick(window.Lab_File, Qt::LeftButton);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(QDir(opened[0].toLocalFile()), QDir(target.path())) << "the folder, never the file itself";
  SetDesktopOpener(nullptr);
  window.reject();
}

TEST_F(PhoneWindowTest, UploadWindowsRecoveryListStoresLeftUploadsAgain) {
  QTemporaryDir exe, target;
  Tdlg_read_sj window(platform::QPathToModel(exe.path()));
  window.PrepareReceive(false, platform::QPathToModel(target.path()));
  const QString left = QString::fromStdString(UploadSpoolName("0123456789abcdef"));
  QFile f(target.path() + "/" + left);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("JPEG");
  f.close();
  QStringList listed, afterwards;
  QTimer::singleShot(0, [&] {
    auto* list = QApplication::activeModalWidget();
    ASSERT_NE(list, nullptr);
    auto* files = list->findChild<QListWidget*>("ListLeft");
    for (int i = 0; i < files->count(); ++i) listed << files->item(i)->text();
    files->selectAll();
    list->findChild<QPushButton*>("BnConvert")->click();
    for (int i = 0; i < files->count(); ++i) afterwards << files->item(i)->text();
    list->findChild<QPushButton*>("BnCloseLeft")->click();
  });
  window.ShowLeftUploads();
  EXPECT_EQ(listed, QStringList{left});
  EXPECT_TRUE(afterwards.isEmpty());
  EXPECT_FALSE(QFile::exists(target.path() + "/" + left));
  ASSERT_FALSE(window.LastStored().empty());
  EXPECT_TRUE(QFile::exists(target.path() + "/" + QString::fromStdString(window.LastStored())));
  window.reject();
}

TEST(VideoSizeDialog, ShowsTheModelAndReadsTyping) {
  Tdlg_video_size dialog;
  dialog.SetOriginalSize(1280, 720);
  EXPECT_EQ(dialog.Ed_O_W->text(), "1280");
  EXPECT_EQ(dialog.CBZoom->currentText(), "0.85");
  EXPECT_EQ(dialog.Ed_W->text(), "1088");
  EXPECT_EQ(dialog.GetHeight(), 612);
  dialog.CBZoom->setCurrentText("2");
  EXPECT_EQ(dialog.GetWidth(), 2560);
  dialog.Ed_W->setText("640");
  Q_EMIT dialog.Ed_W->textEdited("640");
  EXPECT_EQ(dialog.Ed_H->text(), "360");
  dialog.SetKindCaption(1);
  dialog.reject();
  EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("生成视频"));
}

}  // namespace
}  // namespace hlxk
