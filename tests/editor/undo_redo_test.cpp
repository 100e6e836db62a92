// Undo and redo of the main window over the three kinds of record: the
// current layer's history, the one-page snapshot and the whole-document
// snapshot (whichever was taken last decides), and the hand-shape trial.
#include <gtest/gtest.h>

#include "editor_form_fixture.h"
#include "platform/paths.h"

namespace hlxk {
namespace {

class UndoRedoTest : public testing_support::EditorFormTest {
 protected:
  int Groups() { return Layer().GroupCount; }
};

TEST_F(UndoRedoTest, EachSnapshotIsUndoneOnceThenTheLayerHistoryWalksBack) {
  AddRect(10, 10, 50, 50);
  form.PushLayerUndo();
  AddRect(60, 60, 90, 90);
  ASSERT_EQ(Groups(), 2);
  // A document-wide command: a new page and a third group.
  form.Doc.SaveUndoSnapshot();
  form.Doc.AppendPage(true);
  AddRect(100, 100, 120, 120);
  ASSERT_EQ(form.Doc.PageCount, 2);
  EXPECT_TRUE(form.CanUndo());
  const int updates = view.selectionPanelUpdates;
  form.UndoExecute();
  EXPECT_EQ(form.Doc.PageCount, 1) << "the whole document came back";
  EXPECT_EQ(Groups(), 2);
  EXPECT_GT(view.selectionPanelUpdates, updates) << "the panels follow the restored pages";
  // Then a page-wide command: its snapshot is the newest record.
  form.Doc.SavePageUndoSnapshot();
  AddRect(130, 130, 150, 150);
  form.UndoExecute();
  EXPECT_EQ(Groups(), 2) << "the page snapshot came back";
  form.PushLayerUndo();
  AddRect(160, 160, 170, 170);
  form.UndoExecute();
  EXPECT_EQ(Groups(), 2) << "then the layer history";
  EXPECT_TRUE(form.CanRedo());
  form.ReUnDoExecute();
  EXPECT_EQ(Groups(), 3) << "redo replays the layer record";
}

TEST_F(UndoRedoTest, ADocumentSnapshotComesBeforeAnOlderLayerHistory) {
  AddRect(10, 10, 50, 50);
  form.PushLayerUndo();
  AddRect(60, 60, 90, 90);
  form.Doc.SaveUndoSnapshot();
  AddRect(100, 100, 120, 120);
  EXPECT_FALSE(form.UndoStep()) << "a snapshot undo is not a layer step";
  EXPECT_EQ(Groups(), 2);
  EXPECT_FALSE(form.Doc.SnapshotIsDocument);
  EXPECT_EQ(form.Doc.PageSnapshotIndex, -1);
}

TEST_F(UndoRedoTest, SnapshotFilesLiveInTheTemporaryFolder) {
  AddRect(10, 10, 50, 50);
  form.Doc.SaveUndoSnapshot();
  form.Doc.SavePageUndoSnapshot();
  for (const char* name : {"__auto.tmp", "__auto_p.tmp"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(form.TempDir, name)));
    EXPECT_FALSE(platform::FileExists(platform::JoinPath(form.ExeDir, name)));
  }
}

TEST_F(UndoRedoTest, WithoutAPageNothingCanBeUndone) {
  AddRect(10, 10, 50, 50);
  form.PushLayerUndo();
  form.Doc.CurPage = -1;
  EXPECT_FALSE(form.CanUndo());
  EXPECT_FALSE(form.CanRedo());
  EXPECT_EQ(form.PushLayerUndo(), 0);
  EXPECT_FALSE(form.UndoStep());
  EXPECT_FALSE(form.RedoStep());
  form.UndoExecute();
  form.ReUnDoExecute();
}

TEST_F(UndoRedoTest, AHandTrialIsTakenBackWithoutTouchingTheLayerHistory) {
  AddRect(10, 10, 50, 50);
  form.PushLayerUndo();
  // The figure on trial stays selected, so its panel stays.
  AddRect(60, 60, 90, 90, 0, true).Unit(0)->Shape = 2222;
  for (const int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    form.HandTrialMode = mode;
    form.HandTrialText4 = mode == 1 ? "U=1\r\nUEnd\r\n" : "";
    form.HandTrialText8.clear();
    EXPECT_FALSE(form.UndoStep());
    form.UndoExecute();
    EXPECT_EQ(Groups(), 2) << "the layer history is not touched";
    EXPECT_EQ(form.HandTrialMode, mode);
    EXPECT_TRUE(form.CanUndo()) << "the action still follows the layer";
  }
  // Hiding the figure panel ends the trial.
  form.DropSelection();
  form.UpdateSelectionPanels();
  EXPECT_EQ(form.HandTrialMode, 0);
  form.UndoExecute();
  EXPECT_EQ(Groups(), 1);
}

}  // namespace
}  // namespace hlxk
