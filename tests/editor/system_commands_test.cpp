// The Tools and Display menus' commands on the computer: the temporary-file
// cleaning question and its answers, the control panel and the screen
// resolution, each run as a program with an argument list.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include "editor/editor_form_fixture.h"
#include "foundation/caches.h"
#include "foundation/command_runner.h"
#include "foundation/file_helpers.h"
#include "foundation/program_switches.h"
#include "foundation/temp_folders.h"
#include "platform/paths.h"
#include "support/fake_main_window_view.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class SystemCommandsTest : public testing_support::EditorFormTest {
 protected:
  void Backups(int n) {
    for (int i = 0; i < n; ++i) folder.Write("backup/b" + std::to_string(i) + ".hl", "x");
  }
  std::vector<AnsiString> Texts() const {
    std::vector<AnsiString> t;
    for (const auto& m : ui.messages) t.push_back(m.text);
    return t;
  }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
};

TEST_F(SystemCommandsTest, CleaningAsksWithTheSizesAndSaysWhatItDid) {
  struct Case {
    const char* name;
    int backups;
    std::vector<int> answers;
    bool cleaned, offeredBackups, opened;
  };
  const Case cases[] = {
      {"No keeps everything", 0, {platform::kIdNo}, false, false, false},
      {"50 backups: cleaned", 50, {platform::kIdYes}, true, false, false},
      {"51 backups: offered, declined", 51, {platform::kIdYes, platform::kIdNo}, true, true, false},
      {"51 backups: offered, opened", 51, {platform::kIdYes, platform::kIdYes}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QDir(folder.Fs("backup")).removeRecursively();
    QDir().mkpath(folder.Fs("backup"));
    Backups(c.backups);
    folder.Write("temp/play/p_1.bmp", "cached page");
    ui.messages.clear();
    ui.answers.assign(c.answers.begin(), c.answers.end());
    view.openedFolders.clear();
    form.F7Click();

    ASSERT_GE(ui.messages.size(), 1u);
    const AnsiString q = ui.messages[0].text;
    // Below 0.1 GB the size is 0; the free space is that of the temporary folder's disk, named by no drive letter.
    EXPECT_EQ(q.rfind("临时文件占用空间:0G,磁盘剩余空间:"_gbk, 0), 0u) << platform::GbkToUtf8(q);
    EXPECT_EQ(q.substr(q.size() - std::string("G,清理吗?"_gbk).size()), "G,清理吗?"_gbk);
    EXPECT_EQ(folder.Exists("temp/play/p_1.bmp"), !c.cleaned);
    EXPECT_TRUE(folder.Exists("temp/play")) << "the work folders are there again";
    std::vector<AnsiString> expected{q};
    if (c.cleaned && !c.offeredBackups) expected.push_back("已清理"_gbk);
    if (c.offeredBackups) expected.push_back("自动备份文件数:51\r\n手动清理自动备份文件吗?"_gbk);
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(view.openedFolders, c.opened ? std::vector<AnsiString>{form.BackupDir} : std::vector<AnsiString>{});
    EXPECT_EQ(CountFiles(form.BackupDir, "*.*"), c.backups) << "backups are never deleted here";
  }
}

// A temporary folder set to the user's own folder is not cleaned, and the
// answer says so instead of "已清理".
TEST_F(SystemCommandsTest, AFolderThatStayedIsReportedAndItsCanaryLives) {
  QTemporaryDir mine;
  ASSERT_TRUE(mine.isValid());
  QFile canary(mine.filePath(QStringLiteral("canary.txt")));
  ASSERT_TRUE(canary.open(QIODevice::WriteOnly));
  canary.close();
  form.TempDir = platform::QPathToModel(mine.path());
  ui.answers = {platform::kIdYes};
  form.F7Click();
  EXPECT_TRUE(canary.exists());
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, "以下文件夹没有清理:\r\n"_gbk + form.TempDir);
}

class RecordingCommands : public CommandExecutor {
 public:
  std::vector<QStringList> runs;
  bool Execute(const CommandLine& command, const QString&, bool,
               const std::function<void(const QByteArray&)>&, bool& exitOk) override {
    runs.push_back(QStringList{command.program} + command.args);
    exitOk = true;
    return true;
  }
};

// The video work folders lie in the temporary folder of the settings, and
// move with it when another is chosen; the old index is forgotten.
TEST_F(SystemCommandsTest, TheVideoCacheFollowsTheTemporaryFolder) {
  EXPECT_EQ(VideoCacheFolder, form.TempDir + "\\tmpmp4");
  EXPECT_EQ(ProgramFolderPath, form.ExeDir);
  VideoCacheIndex().Add("1=old.mp4");
  const AnsiString other = form.ExeDir + "\\elsewhere";
  form.UseTempFolder(other);
  EXPECT_EQ(VideoCacheFolder, other + "\\tmpmp4");
  EXPECT_TRUE(platform::DirectoryExists(VideoCacheFolder));
  EXPECT_TRUE(VideoCacheIndex().Empty());
}

TEST_F(SystemCommandsTest, ScreenResolutionAsksThenSetsTheModeWithAnArgumentList) {
  RecordingCommands commands;
  SetCommandExecutor(&commands);
  ui.answers = {platform::kIdNo, platform::kIdYes};
  form.N195Click();
  EXPECT_TRUE(commands.runs.empty());
  form.N195Click();
  SetCommandExecutor(nullptr);
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "将屏幕分辨率调整为1360*768吗?"_gbk);
  EXPECT_EQ(ui.messages[0].type, platform::kMsgYesNo);
  ASSERT_EQ(commands.runs.size(), 1u);
  EXPECT_EQ(commands.runs[0], (QStringList{QStringLiteral("xrandr"), QStringLiteral("-s"), QStringLiteral("1360x768")}));
}

// The control panel is the desktop's settings program found on PATH,
// started directly: a stand-in records its arguments.
TEST_F(SystemCommandsTest, ControlPanelStartsTheDesktopsSettingsProgram) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", bin.path().toUtf8());
  EXPECT_FALSE(form.P3Click());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "没有找到控制面板程序。"_gbk);

  const QString record = bin.filePath(QStringLiteral("args"));
  const QString stand_in = bin.filePath(QStringLiteral("xfce4-settings-manager"));
  {
    QFile f(stand_in);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(("#!/bin/sh\necho \"$#\" > '" + record + "'\n").toUtf8());
  }
  QFile::setPermissions(stand_in, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_TRUE(form.P3Click());
  qputenv("PATH", oldPath);
  QDeadlineTimer deadline(20000);
  while (QFileInfo(record).size() == 0 && !deadline.hasExpired()) QThread::msleep(10);
  QFile r(record);
  ASSERT_TRUE(r.open(QIODevice::ReadOnly));
  EXPECT_EQ(r.readAll().trimmed(), "0") << "started without arguments";
}

}  // namespace
}  // namespace hlxk
