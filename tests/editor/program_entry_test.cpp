#include "editor/program_entry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "document/document_file.h"
#include "editor/instance_channel.h"
#include "editor/scoped_data_folder.h"
#include "editor/settings_file.h"
#include "foundation/base_code.h"
#include "foundation/ffmpeg_commands.h"
#include "foundation/program_switches.h"
#include "platform/paths.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using testing_support::ScopedDataFolder;
using Result = SingleInstanceGuard::Result;

// This test program started again as a second process: HLXK_ENTRY_HELPER
// says what it does with the lock file HLXK_ENTRY_LOCK.
//   hold:  takes the lock, says "held" and waits to be killed;
//   entry: runs the program entry (asked to open HLXK_ENTRY_OPEN, when
//          set) and says "created" if it got as far as creating the forms.
constexpr const char* kHelperTest = "ProgramEntryHelper.SecondProcess";

// Forms that note each step they are asked for; a test that needs more
// of a step overrides it.
class StepForms : public ProgramForms {
 public:
  void Create() override { steps.push_back("create"); }
  void RunMessageLoop() override { steps.push_back("loop"); }
  void Destroy() override { steps.push_back("destroy"); }
  void SecondStart(const QString& fileFsPath) override { handed.push_back(fileFsPath); }

  std::vector<std::string> steps;
  std::vector<QString> handed;
};

TEST(ProgramEntryHelper, SecondProcess) {
  const char* mode = std::getenv("HLXK_ENTRY_HELPER");
  if (!mode) GTEST_SKIP() << "run by the single-instance tests as a second process";
  const QString lock = QString::fromLocal8Bit(std::getenv("HLXK_ENTRY_LOCK"));
  if (std::string(mode) == "hold") {
    SingleInstanceGuard guard(lock);
    std::printf(guard.TryAcquire() == Result::First ? "helper:held\n" : "helper:refused\n");
    std::fflush(stdout);
    for (int i = 0; i < 600; ++i) QThread::msleep(100);  // until killed
    std::_Exit(3);
  }
  struct : StepForms {
    void Create() override {
      std::printf("helper:created\n");
      std::fflush(stdout);
    }
  } forms;
  std::_Exit(RunProgramEntry(forms, {QString::fromLocal8Bit(qgetenv("HLXK_ENTRY_OPEN"))}, lock));
}

class SecondProcess {
 public:
  SecondProcess(const char* mode, const QString& lock, const QString& open = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!open.isEmpty()) env.insert(QStringLiteral("HLXK_ENTRY_OPEN"), open);
    env.insert(QStringLiteral("HLXK_ENTRY_HELPER"), QString::fromLatin1(mode));
    env.insert(QStringLiteral("HLXK_ENTRY_LOCK"), lock);
    proc_.setProcessEnvironment(env);
    proc_.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=") + QString::fromLatin1(kHelperTest)});
  }
  ~SecondProcess() {
    if (proc_.state() != QProcess::NotRunning) {
      proc_.kill();
      proc_.waitForFinished(10000);
    }
  }
  // What the helper says (its first "helper:" line without the prefix;
  // the test framework's own lines are passed over), or empty when it
  // ends first.
  std::string Said() {
    for (;;) {
      while (!proc_.canReadLine())
        if (!proc_.waitForReadyRead(20000)) return {};
      const QByteArray line = proc_.readLine().trimmed();
      if (line.startsWith("helper:")) return line.mid(7).toStdString();
    }
  }
  // Kills it (as a crash would end it) and waits for the end.
  void Crash() {
    proc_.kill();
    proc_.waitForFinished(20000);
  }
  bool Finish() { return proc_.waitForFinished(20000); }
  QProcess& Process() { return proc_; }

 private:
  QProcess proc_;
};

// Makes the lock file look an hour old.
void AgeLock(const QString& path) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                            QFileDevice::FileModificationTime));
}

class ProgramEntryTest : public fakes::SwitchesReset {
 protected:
  void SetUp() override { ASSERT_TRUE(data_.Valid()); }
  QString Lock() const { return data_.Fs("hlxk.lock"); }
  ScopedDataFolder data_;
};

TEST_F(ProgramEntryTest, TheLockLivesInTheDataFolder) {
  EXPECT_EQ(InstanceLockFsPath(), data_.Fs("hlxk.lock"));
}

TEST_F(ProgramEntryTest, ASecondGuardFailsWhileTheFirstHoldsTheLock) {
  {
    SingleInstanceGuard first(Lock());
    ASSERT_EQ(first.TryAcquire(), Result::First);
    EXPECT_TRUE(first.Held());
    SingleInstanceGuard second(Lock());
    EXPECT_EQ(second.TryAcquire(), Result::AlreadyRunning);
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(second.TryAcquire(), Result::AlreadyRunning);
  }
  // The first one has ended normally.
  EXPECT_FALSE(QFile::exists(Lock()));
  SingleInstanceGuard third(Lock());
  EXPECT_EQ(third.TryAcquire(), Result::First);
}

TEST_F(ProgramEntryTest, ALockOfACrashedProcessIsTakenOver) {
  SecondProcess other("hold", Lock());
  ASSERT_EQ(other.Said(), "held");
  SingleInstanceGuard guard(Lock());
  EXPECT_EQ(guard.TryAcquire(), Result::AlreadyRunning);
  // However long the owner has been running.
  AgeLock(Lock());
  EXPECT_EQ(guard.TryAcquire(), Result::AlreadyRunning);

  other.Crash();
  ASSERT_TRUE(QFile::exists(Lock()));  // left behind
  EXPECT_EQ(guard.TryAcquire(), Result::First);
  EXPECT_TRUE(guard.Held());
}

TEST_F(ProgramEntryTest, AnEmptyLockIsTakenOverUnlessAProcessHoldsIt) {
  // Left over (a crash or a full disk while it was made): taken, from a
  // few seconds old on.
  for (const qint64 age : {5, 3600}) {
    SCOPED_TRACE(age);
    data_.Write("hlxk.lock", "");
    QFile f(Lock());
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime));
    f.close();
    SingleInstanceGuard guard(Lock());
    EXPECT_EQ(guard.TryAcquire(), Result::First);
  }
  // Held by a living process (the owner locks the file as it makes it),
  // however old, it still stops a second start.
  data_.Write("hlxk.lock", "");
  AgeLock(Lock());
  const int fd = ::open(QFile::encodeName(Lock()).constData(), O_RDONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  SingleInstanceGuard guard(Lock());
  EXPECT_EQ(guard.TryAcquire(), Result::AlreadyRunning);
  ::close(fd);
  EXPECT_EQ(guard.TryAcquire(), Result::First);
}

TEST_F(ProgramEntryTest, AReadOnlyDataFolderStillAllowsOneCopyOnly) {
  // A folder that takes no new file: one whose place a file holds (so that
  // it cannot be made, even by root), and a read-only one where the rights
  // count.
  data_.Write("blocked", "a file where the folder would be");
  std::vector<QString> locks = {data_.Fs("blocked/hlxk.lock")};
  if (::geteuid() != 0) {
    QDir().mkpath(data_.Fs("readonly"));
    ASSERT_EQ(::chmod(QFile::encodeName(data_.Fs("readonly")).constData(), 0555), 0);
    locks.push_back(data_.Fs("readonly/hlxk.lock"));
  }
  for (const QString& lock : locks) {
    SCOPED_TRACE(lock.toStdString());
    {
      SingleInstanceGuard first(lock);
      ASSERT_EQ(first.TryAcquire(), Result::First);
      EXPECT_NE(first.UsedLockPath(), lock);
      SingleInstanceGuard second(lock);
      EXPECT_EQ(second.TryAcquire(), Result::AlreadyRunning);
    }
    SingleInstanceGuard third(lock);
    EXPECT_EQ(third.TryAcquire(), Result::First);
  }
  ::chmod(QFile::encodeName(data_.Fs("readonly")).constData(), 0755);
}

TEST_F(ProgramEntryTest, AGuardMakesTheMissingFolder) {
  const QString lock = data_.Fs("a/b/hlxk.lock");
  SingleInstanceGuard guard(lock);
  EXPECT_EQ(guard.TryAcquire(), Result::First);
  EXPECT_TRUE(QFile::exists(lock));
}

TEST_F(ProgramEntryTest, TheOnlyCopyRunsItsFormsInOrderAndHoldsTheLockMeanwhile) {
  QGuiApplication::setApplicationDisplayName(QString());
  struct DuringRun : StepForms {
    explicit DuringRun(QString lock) : lock(std::move(lock)) {}
    void Create() override {
      StepForms::Create();
      SingleInstanceGuard other(lock);
      duringRun = other.TryAcquire();
    }
    QString lock;
    Result duringRun = Result::First;
  } forms(Lock());

  EXPECT_EQ(RunProgramEntry(forms, {}, Lock()), 0);
  EXPECT_EQ(forms.steps, (std::vector<std::string>{"create", "loop", "destroy"}));
  EXPECT_EQ(forms.duringRun, Result::AlreadyRunning);
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), QString::fromUtf8("智能趣画短片"));
  // Ended: the next start runs.
  SingleInstanceGuard next(Lock());
  EXPECT_EQ(next.TryAcquire(), Result::First);
}

TEST_F(ProgramEntryTest, ASecondCopyEndsAtOnceWithoutCreatingAnything) {
  SingleInstanceGuard first(Lock());
  ASSERT_EQ(first.TryAcquire(), Result::First);

  // In this process.
  StepForms forms;
  EXPECT_EQ(RunProgramEntry(forms, {}, Lock()), 0);
  EXPECT_TRUE(forms.steps.empty());

  // And as a real second process.
  SecondProcess second("entry", Lock());
  ASSERT_TRUE(second.Finish());
  EXPECT_EQ(second.Process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.Process().exitCode(), 0);
  EXPECT_EQ(second.Said(), "");
  EXPECT_TRUE(first.Held());  // the first copy is unaffected
}

// The running copy is told of a second start and of the document it was
// asked to open (made absolute); the second start creates nothing and ends.
TEST_F(ProgramEntryTest, ASecondStartHandsItsFileToTheRunningCopy) {
  data_.Write("我的画.hl", "HL\r\n");
  const QString file = data_.Fs("我的画.hl");
  for (const QString& asked : {file, QString(), data_.Fs("missing.hl")}) {
    SCOPED_TRACE(asked.toStdString());
    // Starts the second copy once running, and waits for its hand-over.
    struct Running : StepForms {
      Running(QString lock, QString asked) : lock(std::move(lock)), asked(std::move(asked)) {}
      void Create() override { second = std::make_unique<SecondProcess>("entry", lock, asked); }
      void RunMessageLoop() override {
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
      }
      void SecondStart(const QString& fileFsPath) override {
        StepForms::SecondStart(fileFsPath);
        loop.quit();
      }
      QString lock, asked;
      std::unique_ptr<SecondProcess> second;
      QEventLoop loop;
    } forms(Lock(), asked);
    EXPECT_EQ(RunProgramEntry(forms, {}, Lock()), 0);
    ASSERT_TRUE(forms.second->Finish());
    EXPECT_EQ(forms.second->Process().exitCode(), 0);
    EXPECT_EQ(forms.second->Said(), "");
    // A file that is not there is not handed on; the copy still comes forward.
    EXPECT_EQ(forms.handed, std::vector<QString>{asked == file ? file : QString()});
  }
}

// A run nobody watches (--grab) never waits: when a copy runs on the data
// folder, or another program holds the document it was asked to open, it
// ends with 1 and creates nothing; a document nobody holds runs as usual.
TEST_F(ProgramEntryTest, AnUnattendedRunEndsAtOnceWhenItsDocumentOrTheProgramIsHeld) {
  data_.Write("held.hl", "HL\r\n");
  StepForms forms;
  const ProgramStart start{data_.Fs("held.hl"), true};
  {
    SingleInstanceGuard first(Lock());
    ASSERT_EQ(first.TryAcquire(), Result::First);
    EXPECT_EQ(RunProgramEntry(forms, start, Lock()), 1);
    EXPECT_TRUE(forms.steps.empty());
  }
  {
    QLockFile held(TDocument::DocumentLockFsPath(platform::QPathToModel(data_.Fs("held.hl"))));
    ASSERT_TRUE(held.tryLock(0));
    EXPECT_EQ(RunProgramEntry(forms, start, Lock()), 1);
    EXPECT_TRUE(forms.steps.empty());
  }
  EXPECT_EQ(RunProgramEntry(forms, start, Lock()), 0);
  EXPECT_EQ(forms.steps, (std::vector<std::string>{"create", "loop", "destroy"}));
}

TEST_F(ProgramEntryTest, HandOverFindsNoCopyInAnotherDataFolder) {
  EXPECT_NE(InstanceChannelName(Lock()), InstanceChannelName(data_.Fs("other/hlxk.lock")));
  EXPECT_EQ(InstanceChannelName(Lock()), InstanceChannelName(data_.Fs("./hlxk.lock")));
  EXPECT_FALSE(HandOverToRunningCopy(InstanceChannelName(Lock()), {}, 500));
}

TEST_F(ProgramEntryTest, AfterTheFirstCopyCrashedANewStartRuns) {
  SecondProcess crashed("hold", Lock());
  ASSERT_EQ(crashed.Said(), "held");
  crashed.Crash();

  SecondProcess next("entry", Lock());
  EXPECT_EQ(next.Said(), "created");
  ASSERT_TRUE(next.Finish());
  EXPECT_EQ(next.Process().exitCode(), 0);
}

TEST_F(ProgramEntryTest, EditorSessionStartsAndEnds) {
  // A developer's marker and settings that move the temporary folder.
  data_.Write("hlxk.dpr", "");
  const AnsiString temp = platform::QPathToModel(data_.Fs("elsewhere/tmp"));
  TStringList plain;
  plain.Add("TempPath=" + temp);
  plain.Add("teach_code=c1");
  ASSERT_TRUE(SaveEncodedSettings("C:\\hlxk\\hlxk.ini", plain));
  DebugOn = false;
  EdgeSmoothing = false;

  TMainSettings settings;
  StartEditorSession(settings);
  EXPECT_TRUE(DebugOn);
  EXPECT_TRUE(EdgeSmoothing);
  EXPECT_EQ(settings.TempDir, temp);
  EXPECT_EQ(settings.TeachCode, "c1");
  for (const char* f : {"backup", "temp/pro", "temp/tmpmp4", "temp/play", "elsewhere/tmp/pro",
                        "elsewhere/tmp/tmpmp4", "elsewhere/tmp/play"})
    EXPECT_TRUE(data_.Exists(f)) << f;

  // Nothing changed: the end keeps the file as it is.
  QFile::remove(data_.Fs("hlxk.ini"));
  EndEditorSession(settings);
  EXPECT_FALSE(data_.Exists("hlxk.ini"));
  FfmpegTool().ffmpegVer = "32";
  EndEditorSession(settings);
  EXPECT_TRUE(data_.Exists("hlxk.ini"));

  QFile::remove(data_.Fs("hlxk.dpr"));
  TMainSettings again;
  StartEditorSession(again);
  EXPECT_FALSE(DebugOn);
  EXPECT_EQ(FfmpegTool().ffmpegVer, "32");
}

}  // namespace
}  // namespace hlxk
