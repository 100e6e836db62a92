// The real program, run offscreen as a child process over a data folder of
// its own: an edit it was not allowed to save survives a kill after the
// autosave interval, a termination signal, and the end of its display.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

#include "document/document_file.h"
#include "document/emergency_save.h"
#include "document/page.h"
#include "editor/settings_file.h"
#include "foundation/file_helpers.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/virtual_display.h"

namespace hlxk {
namespace {

const char* const kDocument =
    "quhuazone=33\r\nHL\r\nPages=1\r\nPaperWidth=800\r\nPaperHeight=600\r\n"
    "P\r\nNote=the saved page\r\nL\r\nLEnd\r\nPEnd\r\nHLEnd\r\n\r\n";

class AutosaveProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid() && docs.isValid());
    doc_fs = docs.filePath(QStringLiteral("story.hl"));
    QFile f(doc_fs);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kDocument);
  }
  AnsiString Home() const { return platform::FsToModelPath(home.path().toStdString()); }
  // The settings file of the child's data folder, with the interval.
  void SetInterval(int seconds) {
    TMainSettings settings(Home());
    settings.AutosaveSeconds = seconds;
    ASSERT_TRUE(settings.WriteSettings());
  }
  // Starts the program on the document (offscreen, or on an X display)
  // and waits until it made its edit.
  void StartAndEdit(bool edit = true, const QString& display = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HLXK_HOME"), home.path());
    if (display.isEmpty()) {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
      env.insert(QStringLiteral("DISPLAY"), display);
    }
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args{QStringLiteral("--open"), doc_fs};
    if (edit) args << QStringLiteral("--test-edit") << QStringLiteral("typed after the save");
    program.start(QStringLiteral(HLXK_PROGRAM), args);
    ASSERT_TRUE(program.waitForStarted(20000));
    if (!edit) {
      QThread::msleep(1500);
      return;
    }
    for (;;) {
      while (!program.canReadLine()) ASSERT_TRUE(program.waitForReadyRead(30000)) << "no edit";
      if (program.readLine().trimmed() == "hlxk:edited") return;
    }
  }
  // The next start's document, over the child's data folder.
  void AsNextStart(TDocument& d) const {
    d.ExeDir = Home();
    d.TempDir = Home() + "\\temp";
    d.BackupDir = Home() + "\\backup";
    d.NewSideFileName = Home() + "\\_new_tmp.hlt";
  }
  bool CopyLeft() {
    TDocument d;
    AsNextStart(d);
    return MarkerIsAutosave(d);
  }
  QString MarkerFs() {
    TDocument d;
    AsNextStart(d);
    return platform::ModelToQPath(d.UrgentMarkerPath());
  }
  // (The restored document holds the document's lock until it goes.)
  void ExpectTheEditRestored() {
    TDocument d;
    AsNextStart(d);
    ASSERT_TRUE(MarkerIsAutosave(d));
    fakes::FakeUiServices ui;
    fakes::ScopedUi use{ui};
    ui.answers = {platform::kIdYes};
    ASSERT_TRUE(OfferAutosaveRestore(d));
    ASSERT_TRUE(d.RestoreEmergencySave());
    ASSERT_EQ(d.PageCount, 2);
    d.Page(0)->ParseRawText();
    d.Page(1)->ParseRawText();
    EXPECT_EQ(d.Page(0)->Note, "the saved page");
    EXPECT_EQ(d.Page(1)->Note, "typed after the save");
    EXPECT_EQ(d.DocFileName, platform::FsToModelPath(doc_fs.toStdString()));
  }
  void TearDown() override {
    if (program.state() != QProcess::NotRunning) {
      program.kill();
      program.waitForFinished(20000);
    }
  }

  QTemporaryDir home, docs;
  QString doc_fs;
  QProcess program;
};

TEST_F(AutosaveProcessTest, AKillAfterTheIntervalLosesNoEdit) {
  SetInterval(1);
  ASSERT_NO_FATAL_FAILURE(StartAndEdit());
  // The copy appears within the interval (and a tick); then the program
  // dies as in a crash.
  QElapsedTimer waited;
  waited.start();
  while (!CopyLeft() && waited.elapsed() < 30000) QThread::msleep(100);
  QThread::msleep(300);
  ::kill(static_cast<pid_t>(program.processId()), SIGKILL);
  ASSERT_TRUE(program.waitForFinished(20000));
  // The document file itself was never saved over.
  QFile f(doc_fs);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(kDocument));
  ExpectTheEditRestored();
}

TEST_F(AutosaveProcessTest, TerminationSignalsWriteTheCopyFirst) {
  for (int sig : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    SetInterval(0);  // no background copy: only the signal writes it
    ASSERT_NO_FATAL_FAILURE(StartAndEdit());
    EXPECT_FALSE(CopyLeft());
    ::kill(static_cast<pid_t>(program.processId()), sig);
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);  // ended by the signal, as asked
    ExpectTheEditRestored();
    QFile::remove(MarkerFs());
  }
  // Without unsaved changes a signal leaves nothing to offer.
  ASSERT_NO_FATAL_FAILURE(StartAndEdit(false));
  ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
  ASSERT_TRUE(program.waitForFinished(20000));
  EXPECT_FALSE(QFile::exists(MarkerFs()));
}

// The X server ends under the program (a logout, a crash of the server):
// the copy is written before the program goes.
TEST_F(AutosaveProcessTest, LosingTheDisplayWritesTheCopyFirst) {
  testing_support::VirtualDisplay server(1024, 768);
  if (server.Name().isEmpty()) GTEST_SKIP() << "Xvfb is not installed (build.sh installs the package xvfb)";
  SetInterval(0);  // no background copy: only the display's end writes it
  const QString display = server.Name();
  ASSERT_NO_FATAL_FAILURE(StartAndEdit(true, display));
  EXPECT_FALSE(CopyLeft());
  server.End();
  ASSERT_TRUE(program.waitForFinished(30000));
  ExpectTheEditRestored();
}

}  // namespace
}  // namespace hlxk
