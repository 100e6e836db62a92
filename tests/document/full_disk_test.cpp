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

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::ReadAll;
using docfile_fixtures::TempProgramFolder;
using docfile_fixtures::WriteAll;
using layer_fixtures::SquareGroup;

enum class Disk { kFaultSeam, kSmallFileSystem };

class FullDiskTest : public ::testing::TestWithParam<Disk> {
 protected:
  void SetUp() override {
    if (GetParam() == Disk::kSmallFileSystem) {
      disk_ = std::make_unique<testing_support::SmallDisk>(512);
      if (!disk_->Mounted()) GTEST_SKIP() << "no right to mount a small disk here";
      root_ = disk_->Model();
    } else {
      root_ = folder_.Root();
    }
    Setup(doc);
  }
  void Setup(TDocument& d) const { TempProgramFolder::SetupAt(root_, d); }
  AnsiString Path(const char* name) const { return root_ + "\\" + name; }
  void FillDisk() {
    if (disk_) ASSERT_GT(disk_->Fill(), 0);
    else budget_.emplace(0);
  }
  void FreeDisk() {
    if (disk_) disk_->Unfill();
    budget_.reset();
  }
  void AddPages(TDocument& d, int n) {
    for (int p = 0; p < n; ++p) {
      TP* page = d.Page(d.AppendPage(true));
      page->Note = "page" + IntToText(d.PageCount);
      page->Current()->AddMaterial({}, {}, SquareGroup(p, p, 4), 0, 0, false, false);
    }
  }
  // The one message shown, and that it names the full disk.
  void ExpectOneFullDiskMessage(const char* start) {
    ASSERT_EQ(ui.messages.size(), 1u);
    const AnsiString& text = ui.messages[0].text;
    EXPECT_EQ(text.rfind(platform::Utf8ToGbk(start), 0), 0u) << platform::GbkToUtf8(text);
    EXPECT_NE(text.find(platform::DiskFullReason()), std::string::npos) << platform::GbkToUtf8(text);
    ui.messages.clear();
  }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  fakes::FakeClock clock;
  fakes::ScopedClock use_clock{clock};
  TDocument doc;

 private:
  TempProgramFolder folder_;
  std::unique_ptr<testing_support::SmallDisk> disk_;
  std::optional<platform::ScopedWriteBudget> budget_;
  AnsiString root_;
};

TEST_P(FullDiskTest, ADocumentSaveFailsAndKeepsTheOldDocument) {
  const AnsiString path = Path("story.hl");
  AddPages(doc, 2);
  ASSERT_TRUE(doc.SaveDocument(path, true));
  const std::string saved = ReadAll(path);
  AddPages(doc, 1);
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
  next.Page(2)->ParseRawText();
  EXPECT_EQ(next.Page(2)->Note, "page3");
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest,
                         ::testing::Values(Disk::kFaultSeam, Disk::kSmallFileSystem),
                         [](const ::testing::TestParamInfo<Disk>& info) {
                           return info.param == Disk::kFaultSeam ? "FaultSeam" : "SmallFileSystem";
                         });

}  // namespace
}  // namespace hlxk
