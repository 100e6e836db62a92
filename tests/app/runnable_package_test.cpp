// A self-running package built around the program itself starts straight
// into playing its program, headless, to the end; --play plays a package
// given to the plain program the same way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/file_io.h"
#include "platform/paths.h"
#include "textlang/program_folder_pack.h"

namespace hlxk {
namespace {

const QString kProgram = QString::fromUtf8(HLXK_PROGRAM);

TEST(RunnablePackage, PlaysItsProgramToTheEnd) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  auto m = [&](const char* name) { return platform::QPathToModel(dir.filePath(QString::fromUtf8(name))); };
  QDir(dir.path()).mkpath("py");
  QDir(dir.path()).mkpath("home");
  ASSERT_TRUE(platform::WriteWholeFile(m("py/show.py"), "f = open(\"data.txt\")\r\nprint(f.read())\r\nprint(\"end\")\r\n"));
  ASSERT_TRUE(platform::WriteWholeFile(m("py/data.txt"), "packed words"));
  TPackJob job;
  job.folder = m("py");
  job.programs = TStringList("show.py\r\n");
  job.language = "p";
  job.workFolder = m("work");
  job.collect = [](const AnsiString& source, const AnsiString& work, int, const AnsiString&) {
    return static_cast<bool>(
        platform::CopyWholeFile(platform::JoinPath(source, "data.txt"), platform::JoinPath(work, "data.txt")));
  };
  TRunnableJob runnable;
  runnable.player = platform::QPathToModel(kProgram);
  runnable.programFolder = m("");
  runnable.width = 320;
  runnable.height = 240;
  ASSERT_TRUE(PackRunnable(job, runnable, m("show.exe")));

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HLXK_HOME", dir.filePath("home"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  for (const QStringList& start : {QStringList{dir.filePath("show.exe")},
                                   QStringList{kProgram, "--play", dir.filePath("show.exe")}}) {
    SCOPED_TRACE(start.join(' ').toStdString());
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(start.front(), start.mid(1));
    ASSERT_TRUE(run.waitForFinished(60000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(out.startsWith("hlxk:played 1\npacked words\nend\n")) << out.toStdString();
  }
}

// Without a display a package that cannot be played is reported on stderr
// and the program ends with a failure, never waiting on a box nobody sees:
// a file that is no package, one with a damaged folder, and a pipe.
TEST(RunnablePackage, AHeadlessPlayThatFailsSaysWhyAndEnds) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QDir(dir.path()).mkpath("home");
  auto m = [&](const char* name) { return platform::QPathToModel(dir.filePath(QString::fromUtf8(name))); };
  ASSERT_TRUE(platform::WriteWholeFile(m("plain.exe"), std::string(4096, 'p')));
  ASSERT_TRUE(platform::WriteWholeFile(
      m("damaged.exe"), std::string(100, 'p') + "XXX=XXX\r\nLength=400\r\nTitle=d\r\nWidth=10\r\nHeight=10\r\npro=c\r\n"
                        "XXX=XXX\r\n" + std::string(400, 'p') + "!2#40(8&|?/>:<.~tm broken"));
  ASSERT_EQ(::mkfifo(dir.filePath("pipe.exe").toLocal8Bit().constData(), 0600), 0);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HLXK_HOME", dir.filePath("home"));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  const struct {
    const char* file;
    const char* said;
  } cases[] = {
      {"plain.exe", "不是自运行文件"},
      {"damaged.exe", "自运行文件已损坏"},
      {"pipe.exe", "不是普通文件"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(kProgram, {"--play", dir.filePath(QString::fromUtf8(c.file))});
    const bool ended = run.waitForFinished(60000);
    if (!ended) run.kill();
    ASSERT_TRUE(ended) << "the play waited";
    EXPECT_NE(run.exitCode(), 0);
    const QString err = QString::fromUtf8(run.readAllStandardError());
    EXPECT_TRUE(err.contains(QString::fromUtf8(c.said))) << err.toStdString();
  }
}

}  // namespace
}  // namespace hlxk
