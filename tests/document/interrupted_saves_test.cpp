// The emergency copy and the backups when something gets in the way: a
// folder where the copy's files go, a kill in the middle of replacing the
// copy, a kill between a backup and the making of room for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "document/backups.h"
#include "document/document_file.h"
#include "document/emergency_save.h"
#include "document_file_fixtures.h"
#include "foundation/file_helpers.h"
#include "layer_page_fixtures.h"
#include "platform/file_io.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using layer_fixtures::SquareGroup;

class InterruptedSavesTest : public ::testing::Test {
 protected:
  void SetUp() override { dir.Setup(doc); }
  void AddPages(TDocument& d, int n) {
    for (int p = 0; p < n; ++p) {
      TP* page = d.Page(d.AppendPage(true));
      page->Note = "page" + IntToText(d.PageCount);
      page->Current()->AddMaterial({}, {}, SquareGroup(p, p, 4), 0, 0, false, false);
    }
  }
  QString Fs(const AnsiString& model) const { return platform::ModelToQPath(model); }
  // The next start's restore: how many pages, and the last page's note.
  std::pair<int, AnsiString> Restored() const {
    TDocument next;
    dir.Setup(next);
    next.OpenSideFile();
    if (!next.RestoreEmergencySave()) return {0, {}};
    TP* last = next.Page(next.PageCount - 1);
    last->ParseRawText();
    return {next.PageCount, last->Note};
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder dir;
  TDocument doc;
};

TEST_F(InterruptedSavesTest, AFolderInTheEmergencyFolderNeverCostsTheCopy) {
  AddPages(doc, 2);
  ASSERT_TRUE(doc.EmergencySave(false));
  // Something made a folder in it, of a page's name too.
  ASSERT_TRUE(QDir().mkpath(Fs(platform::JoinPath(doc.UrgentFolder(), "keep\\inner"))));
  ASSERT_TRUE(QDir().mkpath(Fs(platform::JoinPath(doc.UrgentFolder(), UrgentPageFileName(7)))));
  // Every later copy replaces the one before, and the next start finds it.
  for (int more : {1, 3}) {
    SCOPED_TRACE(more);
    AddPages(doc, more);
    EXPECT_TRUE(doc.EmergencySave(false)) << (ui.hints.empty() ? "" : platform::GbkToUtf8(ui.hints.back()));
    EXPECT_EQ(Restored(), std::make_pair(doc.PageCount, "page" + IntToText(doc.PageCount)));
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(InterruptedSavesTest, ACopyThatCannotBeWrittenKeepsTheLastOneAndSaysSo) {
  AddPages(doc, 2);
  ASSERT_TRUE(doc.EmergencySave(false));
  // The new copy's second page cannot be written: a folder holds its name
  // where the new copy is made.
  const AnsiString staging = doc.UrgentFolder() + ".new";
  ASSERT_TRUE(QDir().mkpath(Fs(platform::JoinPath(staging, UrgentPageFileName(1) + "\\inner"))));
  AddPages(doc, 1);
  EXPECT_FALSE(doc.EmergencySave(true));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("原来的文件没有改动"_gbk), std::string::npos);
  EXPECT_EQ(Restored(), std::make_pair(2, AnsiString("page2")));
}

// A file where the emergency folder should be, or a link where the new
// copy is made: the copy is written all the same, and nothing a link names
// is touched.
TEST_F(InterruptedSavesTest, WhatStandsInTheCopysWayIsReplacedAndNoLinkIsFollowed) {
  QTemporaryDir outside;
  const QString kept = outside.path() + "/00000.hl";
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link where the new copy is made" : "a file in the folder's place");
    {
      QFile f(kept);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("not ours");
    }
    if (link) {
      ASSERT_TRUE(QFile::link(outside.path(), Fs(doc.UrgentFolder() + ".new")));
    } else {
      ASSERT_TRUE(QDir().mkpath(Fs(doc.TempDir)));
      QFile f(Fs(doc.UrgentFolder()));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    AddPages(doc, 1);
    EXPECT_TRUE(doc.EmergencySave(false));
    EXPECT_EQ(Restored(), std::make_pair(doc.PageCount, "page" + IntToText(doc.PageCount)));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "not ours");
  }
}

// Where two folders cannot be exchanged in one step the last copy steps
// aside first: a kill right then leaves it only there, and the next start
// restores it from there.
TEST_F(InterruptedSavesTest, ACopyLeftAsideByAKillIsRestored) {
  AddPages(doc, 3);
  ASSERT_TRUE(doc.EmergencySave(false));
  ASSERT_TRUE(QDir().rename(Fs(doc.UrgentFolder()), Fs(platform::AsideFolderName(doc.UrgentFolder()))));
  EXPECT_EQ(Restored(), std::make_pair(3, AnsiString("page3")));
  // The next copy takes the emergency folder's name again.
  AddPages(doc, 1);
  ASSERT_TRUE(doc.EmergencySave(false));
  EXPECT_EQ(Restored(), std::make_pair(4, AnsiString("page4")));
  EXPECT_FALSE(QFile::exists(Fs(platform::AsideFolderName(doc.UrgentFolder()))));
}

// Ten copies kept: a backup killed at any step of its writing leaves no
// more than ten, and what it leaves besides goes at the next start.
TEST_F(InterruptedSavesTest, AKilledBackupNeverLeavesMoreThanTen) {
  GTEST_FLAG_SET(death_test_style, "fast");
  fakes::FakeClock clock;
  fakes::ScopedClock use_clock(clock);
  clock.now = 46022.5;
  const AnsiString path = dir.Path("story.hl");
  for (int i = 0; i < kBackupsKept; ++i) {
    clock.now += 1.0 / 86400;
    WriteAll(path, "version " + IntToText(i) + std::string(40, 'v'));
    ASSERT_FALSE(doc.MakeBackup(path).empty());
  }
  for (auto where : {platform::WriterDeathForTest::kAfterSync, platform::WriterDeathForTest::kAfterRename}) {
    SCOPED_TRACE(static_cast<int>(where));
    clock.now += 1.0 / 86400;
    WriteAll(path, "killed " + IntToText(static_cast<int>(where)) + std::string(40, 'k'));
    EXPECT_EXIT(
        {
          platform::SetWriterDeathForTest(where);
          doc.MakeBackup(path);
        },
        ::testing::ExitedWithCode(platform::kDiedForTestExitCode), "");
    const std::vector<AnsiString> kept = doc.ListBackups(path);
    EXPECT_EQ(kept.size(), static_cast<size_t>(kBackupsKept));
    // The copy that died before its rename is not there; the one after is.
    EXPECT_EQ(ReadAll(kept.back()) == ReadAll(path), where == platform::WriterDeathForTest::kAfterRename);
    // The next start sweeps the leftover (once it is a few seconds old).
    for (const platform::FolderEntry& e : platform::ListFolder(doc.BackupDir, ".*.tmp")) {
      const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 60, 0}};
      ::utimensat(AT_FDCWD, QFile::encodeName(Fs(platform::JoinPath(doc.BackupDir, e.name))).constData(), times, 0);
    }
    platform::RemoveStaleTemporaries(doc.BackupDir);
    EXPECT_EQ(CountFiles(doc.BackupDir, "*"), kBackupsKept);
  }
}

}  // namespace
}  // namespace hlxk
