// The program itself, started as users start it: its command line and its
// window on a real (virtual) X display of a small laptop screen.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace hlxk {
namespace {

const QString kProgram = QString::fromUtf8(HLXK_PROGRAM);

QProcessEnvironment ProgramEnvironment(const QString& dataFolder) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("HLXK_HOME"), dataFolder);
  return env;
}

TEST(ProgramCommandLine, HelpNamesTheOptions) {
  QTemporaryDir data;
  QProcess program;
  program.setProcessEnvironment(ProgramEnvironment(data.path()));
  program.start(kProgram, {QStringLiteral("--help")});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 0);
  const QString help = QString::fromUtf8(program.readAllStandardOutput());
  for (const char* option : {"--open <FILE>", "--grab <PICTURE>", "--help", "teach"})
    EXPECT_TRUE(help.contains(QString::fromLatin1(option))) << option << "\n" << help.toStdString();

  // An unknown option is refused with the options shown.
  program.start(kProgram, {QStringLiteral("--no-such-option")});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_NE(program.exitCode(), 0);
  EXPECT_TRUE(QString::fromUtf8(program.readAllStandardError()).contains(QStringLiteral("--grab")));
}

// --help and a wrong option need no display: no window system is named
// and none is there.
TEST(ProgramCommandLine, HelpNeedsNoDisplay) {
  QTemporaryDir data;
  QProcessEnvironment env = ProgramEnvironment(data.path());
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(QString::fromLatin1(name));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(kProgram, {QStringLiteral("--help")});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
  EXPECT_TRUE(QString::fromUtf8(program.readAllStandardOutput()).contains(QStringLiteral("--grab <PICTURE>")));
  program.start(kProgram, {QStringLiteral("--no-such-option")});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 1);
}

// --grab of a document that another copy of the program holds (its lock
// beside it) ends at once with a message and takes no picture.
// Qt WebEngine is no part of the program's start: the browser window and
// its engine are a module beside the program, loaded when a browser window
// is first asked for (here by the engine's check); a copy of the program
// without the module says it cannot load it, and the check fails.
TEST(ProgramCommandLine, TheWebEngineLoadsOnlyWithTheBrowserModule) {
  QTemporaryDir data;
  QProcessEnvironment env = ProgramEnvironment(data.path());
  env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(kProgram, {QStringLiteral("--help")});
  ASSERT_TRUE(program.waitForFinished(30000));
  const QString loaded = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_TRUE(loaded.contains(QStringLiteral("libQt6Widgets"))) << "LD_DEBUG lists the libraries";
  EXPECT_FALSE(loaded.contains(QStringLiteral("WebEngine")));

  env = ProgramEnvironment(data.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  program.setProcessEnvironment(env);
  program.start(kProgram, {QStringLiteral("--web-engine-probe")});
  ASSERT_TRUE(program.waitForFinished(60000));
  const QString beside = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_FALSE(beside.contains(QStringLiteral("libhlxk_web_module"))) << beside.toStdString();
  EXPECT_NE(program.exitCode(), 4);

  QTemporaryDir alone;
  const QString copy = alone.filePath(QStringLiteral("hlxk"));
  ASSERT_TRUE(QFile::copy(kProgram, copy));
  program.start(copy, {QStringLiteral("--web-engine-probe")});
  ASSERT_TRUE(program.waitForFinished(30000));
  EXPECT_EQ(program.exitCode(), 4);
  EXPECT_TRUE(QString::fromLocal8Bit(program.readAllStandardError()).contains(QStringLiteral("libhlxk_web_module")));
}

// The main window's first paint needs neither Qt Multimedia (the sound and
// video modules load with the first sound or video), nor HTTP and the TLS
// libraries (the network module loads with the first request or server),
// nor the picture-format plug-ins.
TEST(ProgramCommandLine, TheFirstPaintLoadsNoMultimediaNoHttpAndNoPictureFormatPlugins) {
  QTemporaryDir data;
  QProcessEnvironment env = ProgramEnvironment(data.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(kProgram, {QStringLiteral("--first-paint")});
  ASSERT_TRUE(program.waitForFinished(60000));
  EXPECT_TRUE(QString::fromLocal8Bit(program.readAllStandardOutput()).contains(QStringLiteral("hlxk:painted")));
  const QString loaded = QString::fromLocal8Bit(program.readAllStandardError());
  EXPECT_TRUE(loaded.contains(QStringLiteral("libqoffscreen"))) << "LD_DEBUG lists the plug-ins";
  for (const char* library : {"libQt6Multimedia", "libpulse", "libhlxk_sound_module", "libhlxk_video_module",
                              "libcpp-httplib", "libssl", "libcrypto", "libbrotlienc", "libhlxk_http_module",
                              "imageformats/"})
    EXPECT_FALSE(loaded.contains(QString::fromLatin1(library))) << library;
}

// A copy of the program file alone (as a self-running package is) carries
// its video module: a video handed to it by a second start plays in the
// module's player, loaded from the program's own copy.
TEST(ProgramCommandLine, ALoneCopyOfTheProgramPlaysVideosWithTheModuleItCarries) {
  if (QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty()) GTEST_SKIP() << "ffmpeg is not installed";
  QTemporaryDir data, alone;
  const QString clip = data.filePath(QStringLiteral("clip.mp4"));
  QProcess make;
  make.start(QStringLiteral("ffmpeg"), {"-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                                        "testsrc=size=64x48:rate=5:duration=2", "-pix_fmt", "yuv420p", "-y", clip});
  ASSERT_TRUE(make.waitForFinished(60000) && make.exitCode() == 0);
  const QString document = data.filePath(QStringLiteral("figure.hl"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HLXK_TEST_DATA "/document/standard_figure.hl"), document));
  const QString copy = alone.filePath(QStringLiteral("hlxk"));
  ASSERT_TRUE(QFile::copy(kProgram, copy));

  QProcessEnvironment env = ProgramEnvironment(data.path());
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcessEnvironment traced = env;
  traced.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
  QProcess first;
  first.setProcessEnvironment(traced);
  first.setProcessChannelMode(QProcess::MergedChannels);
  first.start(copy, {QStringLiteral("--open"), document});
  ASSERT_TRUE(first.waitForStarted());
  QByteArray said;
  // Its window is up once it has loaded its platform plug-in and its lock stands.
  for (int i = 0; i < 600 && !(said.contains("libqoffscreen") && QFile::exists(data.filePath("hlxk.lock"))); ++i) {
    first.waitForReadyRead(100);
    said += first.readAll();
  }
  QProcess second;
  second.setProcessEnvironment(env);
  second.start(copy, {QStringLiteral("--open"), clip});
  ASSERT_TRUE(second.waitForFinished(60000));
  EXPECT_EQ(second.exitCode(), 0);
  for (int i = 0; i < 300 && !said.contains("calling init: /proc/self/fd/"); ++i) {
    first.waitForReadyRead(100);
    said += first.readAll();
  }
  first.kill();
  first.waitForFinished();
  EXPECT_TRUE(said.contains("calling init: /proc/self/fd/")) << "the carried video module was not loaded";
  EXPECT_FALSE(said.contains("video player's module did not load"));
}

TEST(ProgramCommandLine, GrabOfAHeldDocumentEndsWithAMessage) {
  QTemporaryDir data;
  const QString document = data.filePath(QStringLiteral("held.hl"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HLXK_TEST_DATA "/document/standard_figure.hl"), document));
  QLockFile held(data.filePath(QStringLiteral(".held.hl.lock")));
  ASSERT_TRUE(held.tryLock(0));
  const QString picture = data.filePath(QStringLiteral("held.png"));
  QProcess run;
  run.setProcessEnvironment(ProgramEnvironment(data.path()));
  run.start(kProgram, {QStringLiteral("--open"), document, QStringLiteral("--grab"), picture});
  ASSERT_TRUE(run.waitForFinished(60000)) << "the run waits for somebody";
  EXPECT_EQ(run.exitCode(), 1);
  EXPECT_TRUE(QString::fromUtf8(run.readAllStandardError()).contains(QStringLiteral("open in another copy")));
  EXPECT_FALSE(QFile::exists(picture));
}

// Under Xvfb at 1366 x 768 the window opens within the screen: the picture
// of the whole window fits it and fills it (the window opens maximised).
TEST(ProgramWindow, OpensWholeOnASmallScreen) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed (build.sh installs the package xvfb)";
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString document = data.filePath(QStringLiteral("demo.hl"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HLXK_TEST_DATA "/../../docs/main_window_demo.hl"), document));
  const QString picture = data.filePath(QStringLiteral("window.png"));

  QProcessEnvironment env = ProgramEnvironment(data.path());
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));  // the X display, not offscreen
  QProcess run;
  run.setProcessEnvironment(env);
  run.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1366x768x24"),
                   kProgram, QStringLiteral("--open"), document, QStringLiteral("--grab"), picture});
  ASSERT_TRUE(run.waitForFinished(120000));
  ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  QImage shot(picture);
  ASSERT_FALSE(shot.isNull()) << run.readAllStandardError().toStdString();
  if (const QByteArray keep = qgetenv("HLXK_SCREENSHOT_DIR"); !keep.isEmpty())
    shot.save(QString::fromLocal8Bit(keep) + QStringLiteral("/window_1366x768.png"), "PNG");
  EXPECT_LE(shot.width(), 1366);
  EXPECT_LE(shot.height(), 768);
  EXPECT_GE(shot.width(), 1366 * 9 / 10);
  EXPECT_GE(shot.height(), 768 * 9 / 10);
}

// A document holding one standard skeleton figure, opened under Xvfb: the
// figure is painted on the main window's canvas (its shirt and trouser
// colours are there).
TEST(ProgramWindow, ShowsAFigureOnTheCanvas) {
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "xvfb-run is not installed (build.sh installs the package xvfb)";
  QTemporaryDir data;
  ASSERT_TRUE(data.isValid());
  const QString document = data.filePath(QStringLiteral("figure.hl"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(HLXK_TEST_DATA "/document/standard_figure.hl"), document));
  const QString picture = data.filePath(QStringLiteral("figure.png"));
  QProcessEnvironment env = ProgramEnvironment(data.path());
  env.remove(QStringLiteral("QT_QPA_PLATFORM"));
  QProcess run;
  run.setProcessEnvironment(env);
  run.start(xvfb, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1366x768x24"),
                   kProgram, QStringLiteral("--open"), document, QStringLiteral("--grab"), picture});
  ASSERT_TRUE(run.waitForFinished(120000));
  ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
  const QImage shot = QImage(picture).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(shot.isNull()) << run.readAllStandardError().toStdString();
  if (const QByteArray keep = qgetenv("HLXK_SCREENSHOT_DIR"); !keep.isEmpty())
    shot.save(QString::fromLocal8Bit(keep) + QStringLiteral("/window_figure.png"), "PNG");
  int shirt = 0;
  int trousers = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb p = shot.pixel(x, y);
      if (qRed(p) == 60 && qGreen(p) == 120 && qBlue(p) == 220) ++shirt;
      if (qRed(p) == 50 && qGreen(p) == 60 && qBlue(p) == 90) ++trousers;
    }
  EXPECT_GT(shirt, 500);
  EXPECT_GT(trousers, 500);
}

}  // namespace
}  // namespace hlxk
