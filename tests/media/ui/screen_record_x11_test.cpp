// A screen recording on a real (virtual) X display: a known picture fills
// the screen, the recorder of the main window's command records it with
// the desktop's own key grab, and Esc typed on the display (xdotool, as a
// keyboard would) ends it; the pictures are the screen's.  The test starts
// Xvfb and runs its second half in a copy of this program on that display.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

#include "media/ui/screen_record_window.h"
#include "platform/canvas.h"
#include "platform/paths.h"
#include "support/fake_work_folders.h"
#include "support/virtual_display.h"

namespace hlxk {
namespace {

constexpr const char* kChildVariable = "HLXK_SCREEN_RECORD_CHILD";

// Four quarters of known colours.
const QColor kQuarters[4] = {QColor(200, 30, 30), QColor(30, 200, 30), QColor(30, 30, 200), QColor(230, 230, 40)};

class KnownPicture final : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const int w = width() / 2, h = height() / 2;
    p.fillRect(0, 0, w, h, kQuarters[0]);
    p.fillRect(w, 0, width() - w, h, kQuarters[1]);
    p.fillRect(0, h, w, height() - h, kQuarters[2]);
    p.fillRect(w, h, width() - w, height() - h, kQuarters[3]);
  }
};

TEST(ScreenRecordOnX11, RecordsTheScreenUntilEscIsTyped) {
  const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
  if (xdotool.isEmpty()) GTEST_SKIP() << "xdotool is needed (build.sh installs the package xdotool)";
  testing_support::VirtualDisplay server(640, 480);
  if (server.Name().isEmpty()) GTEST_SKIP() << "Xvfb is needed (build.sh installs the package xvfb)";
  const QString display = server.Name();

  QProcess child;
  child.setProcessEnvironment(testing_support::ChildOnDisplay(display, kChildVariable));
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ScreenRecordOnX11Child.*")});
  ASSERT_TRUE(child.waitForStarted(20000));
  QByteArray output;
  QElapsedTimer clock;
  clock.start();
  while (!output.contains("hlxk:recording") && clock.elapsed() < 60000 && child.state() == QProcess::Running) {
    child.waitForReadyRead(500);
    output += child.readAll();
  }
  ASSERT_TRUE(output.contains("hlxk:recording")) << output.toStdString();
  // A second of pictures, then Esc from the keyboard.
  QThread::msleep(1000);
  QProcessEnvironment keyEnv = QProcessEnvironment::systemEnvironment();
  keyEnv.insert(QStringLiteral("DISPLAY"), display);
  QProcess key;
  key.setProcessEnvironment(keyEnv);
  key.start(xdotool, {QStringLiteral("key"), QStringLiteral("Escape")});
  ASSERT_TRUE(key.waitForFinished(20000));
  ASSERT_TRUE(child.waitForFinished(60000));
  output += child.readAll();
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

// The second half, on the display the first half started.
TEST(ScreenRecordOnX11Child, RecordsTheKnownPicture) {
  if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "runs on the display of ScreenRecordOnX11";
  QTemporaryDir data;
  fakes::FakeWorkFolders folders(platform::QPathToModel(data.path()));
  QWidget mainWindow;
  KnownPicture picture;
  picture.setWindowFlags(Qt::FramelessWindowHint);
  picture.setGeometry(0, 0, 640, 480);
  picture.show();
  QElapsedTimer shown;
  shown.start();
  while (shown.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

  TScreenRecordWindow recorder(folders, &mainWindow);
  recorder.StartScreenCapture(false);
  ASSERT_TRUE(recorder.Recording().Active());
  std::printf("hlxk:recording\n");
  std::fflush(stdout);
  QElapsedTimer clock;
  clock.start();
  while (recorder.Recording().Active() && clock.elapsed() < 20000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_FALSE(recorder.Recording().Active()) << "Esc did not end the recording";
  const int frames = recorder.Recording().FrameCount();
  EXPECT_GE(frames, 5);  // about a second at ten a second
  for (int n = 0; n < frames; ++n) {
    TBitmap b;
    ASSERT_TRUE(b.LoadFromFile(recorder.Recording().FramePath(n))) << n;
    const QImage image = b.Image();
    ASSERT_EQ(image.size(), QSize(640, 480));
    const QPoint middles[4] = {{160, 120}, {480, 120}, {160, 360}, {480, 360}};
    for (int q = 0; q < 4; ++q) EXPECT_EQ(QColor(image.pixel(middles[q])), kQuarters[q]) << n << " " << q;
  }
  EXPECT_FALSE(platform::FileExists(recorder.Recording().FramePath(frames)));
}

}  // namespace
}  // namespace hlxk
