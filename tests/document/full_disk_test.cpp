// Saving the user's work onto a full disk: every writer says so and keeps
// what was there.  Each case runs on a small real file system where the
// test may mount one, and everywhere with the writer's fault seam.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>
#include <optional>

#include "document/backups.h"
#include "document/document_file.h"
#include "document_file_fixtures.h"
#include "layer_page_fixtures.h"
#include "platform/file_io.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"
#include "support/small_disk.h"
#include "shapes/picture_store.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using layer_fixtures::SquareGroup;

// Selects how the disk gets full: a write budget of zero inside the program, or a real small file
// system that is filled up.
enum class Disk { kFaultSeam, kSmallFileSystem };

class FullDiskTest : public ::testing::TestWithParam<Disk> {
 protected:
  void SetUp() override {
    if (GetParam() == Disk::kSmallFileSystem) {
      // The disk must exist before root_ is taken from it, and root_ must be set before Setup uses
      // it. A skip in SetUp also keeps the test body from running, so no case runs without its
      // disk.
      disk_ = std::make_unique<testing_support::SmallDisk>(512);
      if (!disk_->Mounted()) GTEST_SKIP() << "no right to mount a small disk here";
      root_ = disk_->Model();
    } else {
      root_ = folder_.Root();
    }
    Setup(doc);
  }
  // Takes the document as an argument so that a second one can be set up in the same folder, as
  // when a restart is played through.
  void Setup(TDocument& d) const { TempProgramFolder::SetupAt(root_, d); }
  AnsiString Path(const char* name) const { return root_ + "\\" + name; }
  // Call this only after the files a test needs are in place, since later writes are meant to
  // fail. Whether disk_ is set decides which of the two ways is used.
  void FillDisk() {
    if (disk_) ASSERT_GT(disk_->Fill(), 0);
    else budget_.emplace(0);
  }
  // Resetting an empty budget does nothing, so the same call serves both kinds of disk.
  void FreeDisk() {
    if (disk_) disk_->Unfill();
    budget_.reset();
  }
  void AddPages(TDocument& d, int n) {
    for (int p = 0; p < n; ++p) {
      // The page is appended before PageCount is read, so the notes count from 1 and carry on over
      // several calls: two pages and then one more give page1, page2, page3.
      TP* page = d.Page(d.AppendPage(true));
      page->Note = "page" + IntToText(d.PageCount);
      page->Current()->AddMaterial({}, {}, SquareGroup(p, p, 4), 0, 0, false, false);
    }
  }
  // The one message shown, and that it names the full disk.
  void ExpectOneFullDiskMessage(const char* start) {
    // Exactly one message is allowed, so a failure reported twice is caught too. The expected
    // start is UTF-8 in the source and is converted because the shown text is GBK; rfind from
    // position 0 tests for a prefix only. Clearing at the end lets the next check count afresh.
    ASSERT_EQ(ui.messages.size(), 1u);
    const AnsiString& text = ui.messages[0].text;
    EXPECT_EQ(text.rfind(platform::Utf8ToGbk(start), 0), 0u) << platform::GbkToUtf8(text);
    EXPECT_NE(text.find(platform::DiskFullReason()), std::string::npos) << platform::GbkToUtf8(text);
    ui.messages.clear();
  }

  // Each fake is declared before the scope object that installs it, so it is destroyed after that
  // scope has ended.
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  fakes::FakeClock clock;
  fakes::ScopedClock use_clock{clock};
  TDocument doc;

 private:
  TempProgramFolder folder_;
  std::unique_ptr<testing_support::SmallDisk> disk_;
  // Holds a value only between FillDisk and FreeDisk, and only when disk_ is null.
  std::optional<platform::ScopedWriteBudget> budget_;
  AnsiString root_;
};

TEST_P(FullDiskTest, ADocumentSaveFailsAndKeepsTheOldDocument) {
  const AnsiString path = Path("story.hl");
  AddPages(doc, 2);
  ASSERT_TRUE(doc.SaveDocument(path, true));
  const std::string saved = ReadAll(path);
  AddPages(doc, 1);
  // Set by hand to give the check after the failed save a known start: a failed save must not make
  // the changes look stored.
  doc.DocModified = true;
  FillDisk();
  EXPECT_FALSE(doc.SaveDocument(path, true));
  ExpectOneFullDiskMessage("保存文件失败");
  EXPECT_TRUE(doc.DocModified);
  EXPECT_EQ(ReadAll(path), saved);
  FreeDisk();
  EXPECT_TRUE(doc.SaveDocument(path, true));
  EXPECT_NE(ReadAll(path), saved);
}

TEST_P(FullDiskTest, ABackupFailsSaysSoAndEvictsNoOlderCopy) {
  const AnsiString path = Path("story.hl");
  AddPages(doc, 2);
  ASSERT_TRUE(doc.SaveDocument(path, true));
  // Fills the backups up to their limit, with the clock moved on for each. One more successful
  // backup would push out an old copy, so a failed one that evicted first would show up in the
  // list.
  for (int i = 0; i < kBackupsKept; ++i) {
    clock.now += 1;
    ASSERT_FALSE(doc.MakeBackup(path).empty());
  }
  const std::vector<AnsiString> before = doc.ListBackups(path);
  ASSERT_EQ(before.size(), static_cast<size_t>(kBackupsKept));
  clock.now += 1;
  FillDisk();
  EXPECT_TRUE(doc.MakeBackup(path).empty());
  ExpectOneFullDiskMessage("自动备份失败");
  EXPECT_EQ(doc.ListBackups(path), before);
  for (const AnsiString& b : before) EXPECT_EQ(ReadAll(b), ReadAll(path));
}

TEST_P(FullDiskTest, AnEmergencySaveFailsAndTheLastCopyStillRestores) {
  AddPages(doc, 3);
  ASSERT_TRUE(doc.OpenSideFile());
  ASSERT_TRUE(doc.EmergencySave());
  // Adds enough pages that a restore of the new state could not be mistaken for the old one: 43
  // pages against 3.
  AddPages(doc, 40);
  FillDisk();
  EXPECT_FALSE(doc.EmergencySave());
  ExpectOneFullDiskMessage("保存文件失败");
  // The background copy says it on the status line, never in a box.
  EXPECT_FALSE(doc.EmergencySave(false));
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_FALSE(ui.hints.empty());
  EXPECT_NE(ui.hints.back().find(platform::DiskFullReason()), std::string::npos);
  FreeDisk();

  TDocument next;  // the next start finds the last whole copy
  Setup(next);
  next.OpenSideFile();
  ASSERT_TRUE(next.RestoreEmergencySave());
  ASSERT_EQ(next.PageCount, 3);
  // The note is read only after the restored page's raw text has been parsed. Pages count from 0,
  // so Page(2) is the third.
  next.Page(2)->ParseRawText();
  EXPECT_EQ(next.Page(2)->Note, "page3");
}

// Save As onto the full disk, of an untitled document and of a titled one,
// with pictures and without: nothing of the new name is left behind.
TEST_P(FullDiskTest, AFailedSaveAsLeavesNothingUnderTheNewName) {
  for (const bool titled : {false, true}) {
    for (const bool pictures : {false, true}) {
      SCOPED_TRACE(std::string(titled ? "titled" : "untitled") + (pictures ? " with pictures" : ""));
      // A fresh document for each of the four combinations, so no title, page or picture carries
      // over from the round before.
      TDocument d;
      Setup(d);
      if (titled) d.DocFileName = Path(pictures ? "pictured.hl" : "plain.hl");
      ASSERT_TRUE(d.OpenSideFile());
      AddPages(d, 2);
      if (pictures) {
        WriteAll(Path("src.bin"), std::string(2000, 'p'));
        // The store lives in the document's side stream, so OpenSideFile has to come first. The
        // name pic is what png_name in the raw text below refers to.
        ASSERT_GE(PictureStoreAddFile(d.SideStream(), "pic", Path("src.bin")), 0);
        d.Page(d.AppendPage(false))->RawText =
            AnsiString("BackColor=16777215\r\nL\r\nG\r\nU=1\r\nLeft=0\r\nTop=0\r\nWidth=10\r\nHeight=10\r\n"
                       "Shape=3\r\npng_name=pic\r\nPo=0,0;0,10;10,10;10,0;\r\nUEnd\r\nGEnd\r\nLEnd\r\nPEnd\r\n");
      }
      if (titled) {
        ASSERT_TRUE(d.SaveDocument(d.DocFileName, true));
      }
      d.DocModified = true;
      const AnsiString copy = std::string("copy") + (titled ? "T" : "U") + (pictures ? "P" : "N");
      // Queues the answer to the file name question. The untitled document gets there through
      // SaveCommand, having no name yet, the titled one through SaveAsCommand.
      ui.fileNames.push_back(Path((copy + ".hl").c_str()));
      FillDisk();
      EXPECT_FALSE(titled ? d.SaveAsCommand() : d.SaveCommand());
      // Space is freed before the checks and the next round, which has to write its own files
      // first.
      FreeDisk();
      ui.messages.clear();
      // The document, its companion files and its lock are all looked for, for example copyTP.hl
      // and .copyTP.hl.lock.
      for (const AnsiString& made : {copy + ".hl", copy + ".hlt", copy + ".sc", "." + copy + ".hl.lock"})
        EXPECT_FALSE(QFile::exists(platform::ModelToQPath(Path(made.c_str())))) << made;
      d.CloseSideFile();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest,
                         ::testing::Values(Disk::kFaultSeam, Disk::kSmallFileSystem),
                         [](const ::testing::TestParamInfo<Disk>& info) {
                           // These labels become part of the test names, where only letters,
                           // digits and underscores are allowed.
                           return info.param == Disk::kFaultSeam ? "FaultSeam" : "SmallFileSystem";
                         });

}  // namespace
}  // namespace hlxk
