/*
 * Checks the two ways a document's work is kept outside its own file: the emergency save, which a
 * later start restores, and the time-stamped backup copies. An emergency save writes one file per
 * page plus a marker naming the document. A second document set up on the same folder plays the
 * next program start and restores from them, and it is the marker that decides whether there is
 * anything to restore. Backups are told apart by document name, path key and extension, ordered by
 * their stamp and limited to ten per document. Tests that depend on stamps move a fake clock by
 * hand.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "document/backups.h"
#include "document/document_file.h"
#include "document/emergency_save.h"
#include "document_file_fixtures.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "foundation/file_helpers.h"
#include "layer_page_fixtures.h"
#include "shapes/picture_store.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using layer_fixtures::SquareGroup;

// The document is declared last and so destroyed first, while the folder and the fake user
// interface it was set up with still exist.
class EmergencySaveTest : public ::testing::Test {
 protected:
  void SetUp() override { dir.Setup(doc); }
  void AddPages(TDocument& d, int n) {
    for (int p = 0; p < n; ++p) {
      // AppendPage returns the new page's index, which is used at once to reach the page. The note
      // is numbered so that a restore can be checked for content and order; the shift by p makes
      // each square different too.
      TP* page = d.Page(d.AppendPage(true));
      page->Note = "page" + IntToText(p);
      page->Current()->AddMaterial({}, {}, SquareGroup(p, p, 4), 0, 0, false, false);
    }
  }
  bool Exists(const AnsiString& path) { return QFile::exists(platform::ModelToQPath(path)); }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder dir;
  TDocument doc;
};

TEST_F(EmergencySaveTest, PagesComeBackAfterARestart) {
  AddPages(doc, 3);
  doc.DocFileName = dir.Path("story.hl");
  ASSERT_TRUE(doc.OpenSideFile());
  ASSERT_TRUE(doc.EmergencySave());
  // Page files are numbered from 0 with five digits, in page order.
  for (const char* name : {"00000.hl", "00001.hl", "00002.hl"}) {
    EXPECT_TRUE(Exists(platform::JoinPath(doc.UrgentFolder(), name))) << name;
  }
  EXPECT_EQ(ReadAll(doc.UrgentMarkerPath()), "FileName=" + doc.DocFileName + "\r\n");

  TDocument next;  // the next start
  dir.Setup(next);
  // The side file is opened before the restore, the same order the untitled test relies on.
  next.OpenSideFile();
  ASSERT_TRUE(next.RestoreEmergencySave());
  ASSERT_EQ(next.PageCount, 3);
  for (int p = 0; p < 3; ++p) {
    next.Page(p)->ParseRawText();
    EXPECT_EQ(next.Page(p)->Note, "page" + IntToText(p));
  }
  EXPECT_TRUE(next.DocModified);
  EXPECT_EQ(next.DocFileName, doc.DocFileName);
  EXPECT_TRUE(next.EmergencyRestored);
  // Saving the restored document removes the marker; a start after that
  // restores nothing.
  next.RemoveEmergencyMarker();
  EXPECT_FALSE(Exists(next.UrgentMarkerPath()));
  TDocument third;
  dir.Setup(third);
  // With the marker gone the restore reports false, so work that has been saved is not brought
  // back a second time.
  EXPECT_FALSE(third.RestoreEmergencySave());
}

TEST_F(EmergencySaveTest, UntitledPicturesAreKeptAndRestored) {
  AddPages(doc, 1);
  ASSERT_TRUE(doc.OpenSideFile());
  WriteAll(dir.Path("src.bin"), "png-ish");
  ASSERT_GE(PictureStoreAddFile(doc.SideStream(), "pic", dir.Path("src.bin")), 0);
  ASSERT_TRUE(doc.EmergencySave());
  // Closed first, because the next document is set up on the same folder and opens the untitled
  // side file itself.
  doc.CloseSideFile();

  TDocument next;
  dir.Setup(next);
  next.OpenSideFile();  // start-up empties the untitled side file
  EXPECT_EQ(next.SideStream()->size(), 0);
  // Opening has just emptied the side file, so the picture can only come from the copy the
  // emergency save made. Restoring before opening would lose it again.
  ASSERT_TRUE(next.RestoreEmergencySave());
  EXPECT_TRUE(next.DocFileName.empty());
  EXPECT_GE(PictureStoreFind(next.SideStream(), "pic"), 0);
}

TEST_F(EmergencySaveTest, ASecondSaveReplacesTheFirstOnesPages) {
  AddPages(doc, 3);
  ASSERT_TRUE(doc.EmergencySave());
  doc.FreeAllPages(true);
  AddPages(doc, 1);
  ASSERT_TRUE(doc.EmergencySave());
  // Three page files were there after the first save. Were the old ones left behind, a restore
  // would mix one new page with two stale ones.
  EXPECT_EQ(CountFiles(doc.UrgentFolder(), "*.hl"), 1);
}

TEST_F(EmergencySaveTest, RepairReArmsTheRestoreUntitled) {
  // With nothing saved, the repair returns 0, tells the user that no data was found, and leaves no
  // marker, so the next start does not try a restore.
  EXPECT_EQ(doc.RepairLastFile(), 0);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "很遗憾，没有发现数据"_gbk);
  EXPECT_FALSE(Exists(doc.UrgentMarkerPath()));

  AddPages(doc, 2);
  doc.DocFileName = dir.Path("x.hl");
  ASSERT_TRUE(doc.EmergencySave());
  // Taking the marker away by hand leaves the page files orphaned, the state the repair is for. It
  // counts them, reports the 2 pages in its message and writes a marker again.
  QFile::remove(platform::ModelToQPath(doc.UrgentMarkerPath()));
  EXPECT_EQ(doc.RepairLastFile(), 2);
  EXPECT_EQ(ui.messages.back().text, "发现2页数据,重新打开软件将自动载入。"_gbk);
  TDocument next;
  dir.Setup(next);
  ASSERT_TRUE(next.RestoreEmergencySave());
  EXPECT_EQ(next.PageCount, 2);
  // The repaired marker carries no document name, so the pages return untitled even though they
  // were saved from x.hl.
  EXPECT_TRUE(next.DocFileName.empty());
}

TEST(Backups, StampCarriesTheYear) {
  TDateTimeParts p;
  p.year = 2026;
  p.month = 12;
  p.day = 31;
  p.hour = 23;
  p.minute = 59;
  p.second = 58;
  // The stamp is year, month, day, hour, minute and second without separators, 14 digits, so that
  // comparing text also compares time.
  EXPECT_EQ(BackupStamp(EncodeDateTime(p)), "20261231235958");
  EXPECT_EQ(BackupStampOf("a_20261231235958.hl", "a", ".hl"), "20261231235958");
  // Name and extension match in any case, and a ten-digit stamp without the year is still
  // accepted.
  EXPECT_EQ(BackupStampOf("A_1231235958.HL", "a", ".hl"), "1231235958");
  // What follows the document name must be a stamp: the rest here is b_2026..., which belongs to a
  // document called a_b.
  EXPECT_EQ(BackupStampOf("a_b_20261231235958.hl", "a", ".hl"), "");
  EXPECT_EQ(BackupStampOf("a_20261231235958.sc", "a", ".hl"), "");
  // With a path key given, the file must carry that same key, and a -2 counter stays part of the
  // stamp. A wrong key, a key nobody asked for, or a missing one gives an empty result.
  EXPECT_EQ(BackupStampOf("a_0a1b2c3d_20261231235958.hl", "a", ".hl", "0a1b2c3d"), "20261231235958");
  EXPECT_EQ(BackupStampOf("a_0a1b2c3d_20261231235958-2.hl", "a", ".hl", "0a1b2c3d"), "20261231235958-2");
  EXPECT_EQ(BackupStampOf("a_0a1b2c3d_20261231235958.hl", "a", ".hl", "ffffffff"), "");
  EXPECT_EQ(BackupStampOf("a_0a1b2c3d_20261231235958.hl", "a", ".hl"), "");
  EXPECT_EQ(BackupStampOf("a_20261231235958.hl", "a", ".hl", "0a1b2c3d"), "");
}

TEST_F(EmergencySaveTest, BackupsKeepTenPerDocumentAndExtension) {
  fakes::FakeClock clock;
  fakes::ScopedClock use_clock(clock);
  const AnsiString path = dir.Path("doc.hl");
  const AnsiString key = BackupPathKey(path);
  // Forty bytes are enough for a copy to be made; the four bytes at the end of the test are not.
  WriteAll(path, std::string(40, 'x'));
  // Other documents' and other extensions' copies are never pruned, nor are
  // copies of earlier builds (named without the path key): those are listed
  // first, the one without a year before the one with.
  platform::ForceDirectories(doc.BackupDir);
  WriteAll(platform::JoinPath(doc.BackupDir, "doc_1231000000.hl"), "old");
  WriteAll(platform::JoinPath(doc.BackupDir, "doc_20200101000000.hl"), "old");
  WriteAll(platform::JoinPath(doc.BackupDir, "doc_b_20200101000000.hl"), "other");
  WriteAll(platform::JoinPath(doc.BackupDir, "doc_" + key + "_20200101000000.sc"), "other");
  clock.now = 46022.5;  // 2025-12-31 12:00, then every six hours across the year's end
  // Eleven copies six hours apart run from 2025-12-31 12:00 to 2026-01-03 00:00. The limit of ten
  // evicts the first, so 18:00 of that day is the oldest left.
  for (int i = 0; i < 11; ++i) {
    EXPECT_FALSE(doc.MakeBackup(path).empty());
    clock.now += 0.25;
  }
  const std::vector<AnsiString> listed = doc.ListBackups(path);
  // Ten copies with the path key and the two older ones without it; doc_b and the .sc file do not
  // belong to the list.
  ASSERT_EQ(listed.size(), 12u);
  EXPECT_EQ(platform::ExtractFileName(listed[0]), "doc_1231000000.hl");
  EXPECT_EQ(platform::ExtractFileName(listed[1]), "doc_20200101000000.hl");
  // Of this document's own copies the oldest one of 2025 went.
  EXPECT_EQ(platform::ExtractFileName(listed[2]), "doc_" + key + "_20251231180000.hl");
  EXPECT_EQ(platform::ExtractFileName(listed.back()), "doc_" + key + "_20260103000000.hl");
  EXPECT_TRUE(Exists(platform::JoinPath(doc.BackupDir, "doc_b_20200101000000.hl")));
  EXPECT_TRUE(Exists(platform::JoinPath(doc.BackupDir, "doc_" + key + "_20200101000000.sc")));
  // A second copy within the same second keeps the first.
  const AnsiString again = doc.MakeBackup(path);
  // The loop's last step left the clock at 06:00, hence this stamp. The second call finds the name
  // taken and adds -2.
  EXPECT_EQ(platform::ExtractFileName(again), "doc_" + key + "_20260103060000.hl");
  EXPECT_EQ(platform::ExtractFileName(doc.MakeBackup(path)), "doc_" + key + "_20260103060000-2.hl");
  EXPECT_TRUE(Exists(again));
  // Small files are not copied.
  WriteAll(path, "tiny");
  EXPECT_TRUE(doc.MakeBackup(path).empty());
}

TEST_F(EmergencySaveTest, SameNamedDocumentsInTwoFoldersKeepTheirOwnBackups) {
  fakes::FakeClock clock;
  fakes::ScopedClock use_clock(clock);
  clock.now = 46022.5;
  platform::ForceDirectories(dir.Path("one"));
  platform::ForceDirectories(dir.Path("two"));
  const AnsiString first = dir.Path("one\\story.hl");
  const AnsiString second = dir.Path("two\\story.hl");
  EXPECT_NE(BackupPathKey(first), BackupPathKey(second));
  // The key ignores letter case, so one file reached by differently written paths keeps one set of
  // backups.
  EXPECT_EQ(BackupPathKey(first), BackupPathKey(LowerAscii(first)));
  WriteAll(first, "first document, version one " + std::string(20, '1'));
  ASSERT_FALSE(doc.MakeBackup(first).empty());
  // Eleven saves of the other one evict none of the first one's copies.
  for (int i = 0; i < 11; ++i) {
    // One second is 1/86400 of a day; moving on by that much gives each copy a stamp of its own.
    clock.now += 1.0 / 86400;
    WriteAll(second, "second document, version " + IntToText(i) + std::string(20, '2'));
    ASSERT_FALSE(doc.MakeBackup(second).empty());
  }
  ASSERT_EQ(doc.ListBackups(first).size(), 1u);
  EXPECT_EQ(doc.ListBackups(second).size(), 10u);

  // A restore of the first one's list brings its own version back and
  // first backs up what it replaces.
  WriteAll(first, "first document, version two " + std::string(20, '1'));
  doc.DocFileName = first;
  // The later stamp makes the copy of the replaced version sort last, where after.back() looks for
  // it.
  clock.now += 1.0 / 86400;
  // With false as second argument no question is put to the user, so no answer is queued here.
  ASSERT_TRUE(doc.RestoreBackup(doc.ListBackups(first).front(), false));
  EXPECT_EQ(ReadAll(first), "first document, version one " + std::string(20, '1'));
  const std::vector<AnsiString> after = doc.ListBackups(first);
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(ReadAll(after.back()), "first document, version two " + std::string(20, '1'));
  EXPECT_EQ(doc.ListBackups(second).size(), 10u);
}

TEST_F(EmergencySaveTest, RestoringTheOldestOfTenBackupsKeepsIt) {
  fakes::FakeClock clock;
  fakes::ScopedClock use_clock(clock);
  clock.now = 46022.5;
  const AnsiString path = dir.Path("full.hl");
  for (int i = 0; i < 10; ++i) {
    clock.now += 1.0 / 86400;
    WriteAll(path, "version " + IntToText(i) + std::string(30, 'v'));
    ASSERT_FALSE(doc.MakeBackup(path).empty());
  }
  WriteAll(path, "current" + std::string(30, 'v'));
  doc.DocFileName = path;
  clock.now += 1.0 / 86400;
  // The list is full, so backing up the current text first makes an eleventh copy, and the one due
  // to go is the very copy being restored. Its content has to come back all the same.
  ASSERT_TRUE(doc.RestoreBackup(doc.ListBackups(path).front(), false));
  EXPECT_EQ(ReadAll(path), "version 0" + std::string(30, 'v'));
  EXPECT_EQ(ReadAll(doc.ListBackups(path).back()), "current" + std::string(30, 'v'));
}

TEST_F(EmergencySaveTest, RestoringABackupReloadsTheDocument) {
  const AnsiString path = dir.Path("r.hl");
  AddPages(doc, 2);
  ASSERT_TRUE(doc.SaveDocument(path, true));
  fakes::FakeClock clock;
  fakes::ScopedClock use_clock(clock);
  const AnsiString backup = doc.MakeBackup(path);
  ASSERT_FALSE(backup.empty());
  doc.AppendPage(true);
  ASSERT_TRUE(doc.SaveDocument(path, true));
  doc.DocFileName = path;
  // With true the restore asks first, and the fake takes its reply from this queue. Yes brings
  // back the two-page file and reloads it; No makes the call return false.
  ui.answers.push_back(platform::kIdYes);
  ASSERT_TRUE(doc.RestoreBackup(backup, true));
  EXPECT_EQ(doc.PageCount, 2);
  EXPECT_EQ(ReadAll(path), ReadAll(backup));
  // A No keeps the file.
  ui.answers.push_back(platform::kIdNo);
  EXPECT_FALSE(doc.RestoreBackup(backup, true));
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST(EmergencySaveStart, UntitledSideFileStaysWhileARestoreNeedsIt) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  docfile_fixtures::TempProgramFolder dir;
  TDocument doc;
  dir.Setup(doc);
  doc.AppendPage(true);
  ASSERT_TRUE(doc.EmergencySave());  // nothing stored: no copy of the side file
  // Written after the emergency save, so these 200 bytes exist nowhere else. While the marker is
  // pending, opening must keep them instead of emptying the file as an ordinary start does.
  docfile_fixtures::WriteAll(doc.NewSideFileName, std::string(200, 'x'));
  ASSERT_TRUE(doc.OpenSideFile());
  EXPECT_EQ(doc.SideStream()->size(), 200);
}

}  // namespace
}  // namespace hlxk
