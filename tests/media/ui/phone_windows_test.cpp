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
#include <QTemporaryDir>
#include <QUrl>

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
