// Entering the programming workspaces: the save question comes first and
// Cancel stays; the document's empty side file is not left behind; what
// runs is stopped in its own language.
#include <gtest/gtest.h>

#include <QFile>

#include "editor/block_editor_services.h"
#include "editor/editor_form_fixture.h"
#include "foundation/program_switches.h"
#include "foundation/work_files.h"
#include "platform/paths.h"
#include "support/fake_ui_services.h"
#include "support/scoped_services.h"
#include "textlang/text_program_events.h"

namespace hlxk {
namespace {

using testing_support::EditorFormTest;

// Runs the editor form's button handlers for entering the programming workspaces against services
// that only count. The fixture installs a fake UI, which supplies queued answers to questions, and
// a block editor whose two openings share one counter. Each test sets up the form's document,
// clicks, and then reads the counters and the document. gtest builds a new fixture per test, so
// the counts start at zero.
struct Workspace : TBlockEditorServices {
  int opened = 0, stops = 0;
  void Stop() override { ++stops; }
  void OpenProgramming() override { ++opened; }
  void OpenVideoCreation() override { ++opened; }
};

class ProgrammingLaunchTest : public EditorFormTest {
 protected:
  fakes::FakeUiServices ui;
  // Declared after ui, so the registration is gone before the object it refers to is destroyed.
  fakes::ScopedUi use{ui};
  Workspace workspace;
  fakes::ScopedBlockEditor use_workspace{workspace};
};

TEST_F(ProgrammingLaunchTest, TheSaveQuestionComesFirstAndCancelStays) {
  AddRect(10, 10, 50, 50);
  form.Doc.DocModified = true;
  ui.answers.push_back(platform::kIdCancel);
  form.P14Click();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(workspace.opened, 0);
  EXPECT_EQ(Layer().GroupCount, 1) << "the document stays";
  ui.answers.push_back(platform::kIdNo);
  form.P10Click();
  // The cancelled click added nothing, so the count of 1 comes from this second click alone.
  EXPECT_EQ(workspace.opened, 1);
  EXPECT_FALSE(form.Doc.DocModified);
  EXPECT_EQ(form.CurrentPage()->Current()->GroupCount, 0) << "a new empty document";
}

TEST_F(ProgrammingLaunchTest, AnEmptySideFileIsNotLeftBehind) {
  const AnsiString side = form.ExeDir + "\\empty.hlt";
  ASSERT_TRUE(SaveTextFile(side, ""));
  form.Doc.SideFileName = side;
  form.Doc.LocateLinesX = {100};
  // No answer is queued here: the document is not marked as modified by this test.
  form.P14Click();
  EXPECT_FALSE(platform::FileExists(side));
  EXPECT_TRUE(form.Doc.LocateLinesX.empty()) << "no guide lines in the workspace";
  EXPECT_EQ(workspace.opened, 1);
}

TEST_F(ProgrammingLaunchTest, StoppingTheRunFollowsTheProgramLanguage) {
  struct Editors : TextProgramEditors {
    explicit Editors(int& stops) : stops_(stops) {}
    void StopCLike() override { ++stops_; }
    int& stops_;
  };
  int c_stops = 0;
  // The editors keep a reference to c_stops, so they have to be released before this test returns.
  SetTextEditors(std::make_unique<Editors>(c_stops));
  form.ProgramLanguage = "c";
  form.RunContext().CLikeEventsActive = true;
  form.StopProgramRun();
  EXPECT_EQ(c_stops, 1);
  EXPECT_EQ(workspace.stops, 0);
  EXPECT_FALSE(form.RunContext().CLikeEventsActive) << "the paper's events are no longer handed over";
  form.ProgramLanguage = "g";
  // "g" goes to the block editor's Stop, and the C-like count stays at 1.
  form.StopProgramRun();
  EXPECT_EQ(workspace.stops, 1);
  EXPECT_EQ(c_stops, 1);
  // Entering the workspace stops what runs first.
  form.P14Click();
  EXPECT_EQ(workspace.stops, 2);
  SetTextEditors(nullptr);

  char esc = 27, a = 'a';
  EXPECT_TRUE(form.Edit1KeyPress(esc));
  EXPECT_EQ(esc, 0) << "Esc is swallowed";
  EXPECT_FALSE(form.Edit1KeyPress(a));
  EXPECT_EQ(a, 'a');
}

}  // namespace
}  // namespace hlxk
