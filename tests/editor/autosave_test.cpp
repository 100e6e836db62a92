// The autosave: background emergency copies of unsaved changes, timed by the
// clock's tick count, and the offer at the next start.
#include "editor/autosave.h"

#include <gtest/gtest.h>

#include <QFile>
#include <fcntl.h>
#include <sys/stat.h>

#include "document/document_file.h"
#include "document/document_file_fixtures.h"
#include "document/emergency_save.h"
#include "document/page.h"
#include "editor/editor_form_fixture.h"
#include "foundation/file_helpers.h"
#include "platform/paths.h"
#include "support/fake_clock.h"
#include "support/fake_ui_services.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using docfile_fixtures::TempProgramFolder;

class AutosaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Setup(doc);
    doc.AppendPage(true);
    doc.CurPage = 0;
    rule.SetInterval(120'000);
  }
  bool Marker() { return QFile::exists(platform::ModelToQPath(doc.UrgentMarkerPath())); }
  int Copies() { return CountFiles(doc.UrgentFolder(), "*.hl"); }

  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  fakes::FakeClock clock;
  fakes::ScopedClock use_clock{clock};
  TempProgramFolder dir;
  TDocument doc;
  TAutosave rule{doc};
};

TEST_F(AutosaveTest, CopiesUnsavedChangesEveryInterval) {
  // Nothing to keep: no copy however long it runs.
  for (int i = 0; i < 5; ++i) {
    clock.tick += 60'000;
    EXPECT_FALSE(rule.Tick());
  }
  EXPECT_FALSE(Marker());
  // An edit: the copy follows one interval later, and then every interval.
  doc.DocModified = true;
  EXPECT_FALSE(rule.Tick());
  clock.tick += 119'000;
  EXPECT_FALSE(rule.Tick());
  clock.tick += 1'000;
  EXPECT_TRUE(rule.Tick());
  EXPECT_TRUE(MarkerIsAutosave(doc));
  EXPECT_EQ(Copies(), 1);
  // Left open without another change: nothing is written again.
  clock.tick += 240'000;
  EXPECT_FALSE(rule.Tick());
  EXPECT_EQ(rule.CopiesWritten(), 1);
  doc.AppendPage(true);
  clock.tick += 60'000;
  EXPECT_FALSE(rule.Tick());
  clock.tick += 60'000;
  EXPECT_TRUE(rule.Tick());
  EXPECT_EQ(Copies(), 2);
  // Saved: the copy is out of date and its marker goes; the wait starts
  // again with the next change.
  const AnsiString path = dir.Path("story.hl");
  doc.DocFileName = path;
  ASSERT_TRUE(doc.SaveDocument(path, true));
  doc.RemoveEmergencyMarker();
  EXPECT_FALSE(Marker());
  clock.tick += 500'000;
  EXPECT_FALSE(rule.Tick());
  doc.DocModified = true;
  EXPECT_FALSE(rule.Tick());
  clock.tick += 120'000;
  EXPECT_TRUE(rule.Tick());
  EXPECT_EQ(rule.CopiesWritten(), 3);
  // Closing after the save question: nothing more is written.
  rule.Disarm();
  clock.tick += 500'000;
  EXPECT_FALSE(rule.Tick());
  EXPECT_FALSE(rule.WriteNow());
}

TEST_F(AutosaveTest, OffSwitchAndImmediateCopies) {
  rule.SetInterval(0);
  doc.DocModified = true;
  rule.Tick();
  clock.tick += 10'000'000;
  EXPECT_FALSE(rule.Tick());
  // A termination writes at once, but only unsaved changes.
  EXPECT_TRUE(rule.WriteNow());
  EXPECT_TRUE(MarkerIsAutosave(doc));
  doc.DocModified = false;
  QFile::remove(platform::ModelToQPath(doc.UrgentMarkerPath()));
  EXPECT_FALSE(rule.WriteNow());
  EXPECT_FALSE(Marker());
  // Never while a document is being read.
  doc.DocModified = true;
  doc.RenderSuspended = true;
  EXPECT_FALSE(rule.WriteNow());
}

TEST_F(AutosaveTest, TheNextStartOffersTheCopyOnce) {
  doc.DocFileName = dir.Path("story.hl");
  doc.AppendPage(true);
  doc.Page(1)->Note = "the unsaved page";
  doc.DocModified = true;
  ASSERT_TRUE(rule.WriteNow());

  struct Case {
    const char* what;
    int answer;
    bool restored;
  } cases[] = {{"declined", platform::kIdNo, false}, {"taken", platform::kIdYes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!Marker()) {
      ASSERT_TRUE(WriteAutosaveMarker(doc));
    }
    TDocument next;
    dir.Setup(next);
    next.OpenSideFile();
    ui.messages.clear();
    ui.answers = {c.answer};
    EXPECT_EQ(OfferAutosaveRestore(next) && next.RestoreEmergencySave(), c.restored);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, "上次文件修复"_gbk);
    // It says what it restores: the document, its pages, the time.
    const AnsiString& text = ui.messages[0].text;
    // The document is named as the platform writes its path.
    EXPECT_NE(text.find(platform::DisplayPath(doc.DocFileName)), AnsiString::npos) << text;
    EXPECT_EQ(text.find(doc.DocFileName), AnsiString::npos) << "not in the model's form: " << text;
    EXPECT_NE(text.find("2页"_gbk), AnsiString::npos) << text;
    EXPECT_NE(text.find("2023-03-15 00:00:00"), AnsiString::npos) << text;
    if (c.restored) {
      ASSERT_EQ(next.PageCount, 2);
      next.Page(1)->ParseRawText();
      EXPECT_EQ(next.Page(1)->Note, "the unsaved page");
      EXPECT_EQ(next.DocFileName, doc.DocFileName);
      EXPECT_TRUE(next.DocModified);
    } else {
      // Declined once, not offered again; the copy itself stays for the
      // repair command.
      EXPECT_FALSE(Marker());
      EXPECT_EQ(Copies(), 2);
      TDocument third;
      dir.Setup(third);
      ui.messages.clear();
      EXPECT_FALSE(OfferAutosaveRestore(third) && third.RestoreEmergencySave());
      EXPECT_TRUE(ui.messages.empty());
    }
  }
}

TEST_F(AutosaveTest, AManualEmergencySaveStillRestoresWithoutAQuestion) {
  doc.DocModified = true;
  ASSERT_TRUE(doc.EmergencySave());
  EXPECT_FALSE(MarkerIsAutosave(doc));
  TDocument next;
  dir.Setup(next);
  EXPECT_TRUE(OfferAutosaveRestore(next));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(next.RestoreEmergencySave());
}

}  // namespace
}  // namespace hlxk


namespace hlxk {
namespace {

class AutosaveStartTest : public testing_support::EditorFormTest {};

TEST_F(AutosaveStartTest, AStartGivenADocumentOffersTheLeftCopyFirst) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  form.AddPageAndShow();
  form.CurrentPage()->Note = "left by a crash";
  TAutosave rule(form.Doc);
  ASSERT_TRUE(rule.WriteNow());
  for (int answer : {platform::kIdYes, platform::kIdNo}) {
    SCOPED_TRACE(answer);
    if (!MarkerIsAutosave(form.Doc)) {
      ASSERT_TRUE(WriteAutosaveMarker(form.Doc));
    }
    TMainSettings next_settings;
    StartEditorSession(next_settings);
    TForm1 next;
    next.FormCreate(next_settings);
    ui.answers = {answer};
    EXPECT_EQ(next.RestoreLeftWork(), answer == platform::kIdYes);
    EXPECT_EQ(next.Doc.PageCount, answer == platform::kIdYes ? 2 : 1);
    next.FormDestroy();
  }
}

// What writers killed in the last run left in the program's own folders
// (the settings, the temporary folder, the backups) is gone once the next
// start has looked for work to restore; a temporary still being written
// (changed just now) stays.
TEST_F(AutosaveStartTest, AStartSweepsWhatKilledWritersLeft) {
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TMainSettings next_settings;
  StartEditorSession(next_settings);
  TForm1 next;
  next.FormCreate(next_settings);
  const AnsiString left[] = {platform::JoinPath(next.Doc.ExeDir, ".settings.ini.1234.tmp"),
                             platform::JoinPath(next.Doc.TempDir, ".clip.wav.99.tmp"),
                             platform::JoinPath(next.Doc.BackupDir, ".a_0a1b2c3d_20260101000000.hl.7.tmp")};
  const AnsiString fresh = platform::JoinPath(next.Doc.ExeDir, ".settings.ini.5678.tmp");
  for (const AnsiString& path : left) {
    platform::ForceDirectories(platform::ExtractFilePath(path));
    QFile f(platform::ModelToQPath(path));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path;
    f.write("half");
    f.close();
    const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(f.fileName()).constData(), times, 0), 0);
  }
  QFile live(platform::ModelToQPath(fresh));
  ASSERT_TRUE(live.open(QIODevice::WriteOnly));
  EXPECT_FALSE(next.RestoreLeftWork());
  for (const AnsiString& path : left) EXPECT_FALSE(platform::FileExists(path)) << path;
  EXPECT_TRUE(platform::FileExists(fresh));
  next.FormDestroy();
}

}  // namespace
}  // namespace hlxk
