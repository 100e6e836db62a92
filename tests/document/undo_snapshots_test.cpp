/*
 * Exercises two levels of undo: the history of a layer, which a page drives together with its
 * background keys, and the snapshots of a page or document, which UndoCommand uses before it turns
 * to that history. A page snapshot is marked by PageSnapshotIndex and a document snapshot by
 * SnapshotIsDocument. Using a snapshot, or finding it unusable, resets its mark, so it is applied
 * at most once.
 */
#include <gtest/gtest.h>

#include "document/document_file.h"
#include "document_file_fixtures.h"
#include "support/fake_ui_services.h"
#include "layer_page_fixtures.h"

namespace hlxk {
namespace {

using docfile_fixtures::TempProgramFolder;
using layer_fixtures::SquareGroup;

void AddSquare(TL& layer, int i) { layer.AddMaterial({}, {}, SquareGroup(10 * i, 0, 5), 0, 0, false, false); }

TEST(PageUndo, BackgroundKeysTravelWithTheLayerHistory) {
  TP page(true);
  page.BackColor = 100;
  page.Bk_File = "Res";
  page.Bk_data = "sky";
  // The step has to be pushed before the edits, since it records the state that the undo returns
  // to.
  EXPECT_EQ(page.PushUndo(), 1);
  AddSquare(*page.Current(), 0);
  page.BackColor = 200;
  page.Bk_data = "sea";
  ASSERT_TRUE(page.Undo());
  EXPECT_EQ(page.Current()->GroupCount, 0);
  EXPECT_EQ(page.BackColor, 100);
  EXPECT_EQ(page.Bk_data, "sky");
  // Redo brings the layer back, the background stays as the undo set it.
  ASSERT_TRUE(page.Redo());
  EXPECT_EQ(page.Current()->GroupCount, 1);
  EXPECT_EQ(page.BackColor, 100);
  EXPECT_EQ(page.Bk_data, "sky");
}

TEST(PageUndo, WithoutACurrentLayerNothingHappens) {
  TP page(false);
  EXPECT_EQ(page.PushUndo(), 0);
  EXPECT_FALSE(page.Undo());
  EXPECT_FALSE(page.Redo());
  EXPECT_FALSE(page.CanUndo());
  EXPECT_FALSE(page.CanRedo());
}

class SnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.Setup(doc);
    for (int p = 0; p < 3; ++p) {
      TP* page = doc.Page(doc.AppendPage(true));
      AddSquare(*page->Current(), p);
    }
    doc.CurPage = 1;
  }
  fakes::FakeUiServices ui;
  fakes::ScopedUi use{ui};
  TempProgramFolder dir;
  TDocument doc;
};

TEST_F(SnapshotTest, PageSnapshotUndoesALayerDeletionOnce) {
  TP* page = doc.Current();
  page->AddLayer();
  AddSquare(*page->Layer(1), 7);
  page->CurrentLayer = 1;
  page->Current()->PushUndo(page->WriteBackgroundKeys());
  AddSquare(*page->Current(), 8);
  doc.SavePageUndoSnapshot();
  ASSERT_TRUE(page->DeleteCurrentLayer());
  ASSERT_EQ(page->LayerCount, 1);
  doc.UndoCommand();
  ASSERT_EQ(page->LayerCount, 2);
  // Both squares return, even the one added after PushUndo, because the page snapshot was taken
  // after both.
  EXPECT_EQ(page->Layer(1)->GroupCount, 2);
  EXPECT_EQ(doc.PageSnapshotIndex, -1);
  // The next undo goes to the current layer's history (restored layers start
  // without one, so nothing changes).
  page->CurrentLayer = 1;
  doc.UndoCommand();
  EXPECT_EQ(page->LayerCount, 2);
}

TEST_F(SnapshotTest, DocumentSnapshotBringsBackThePagesAndTheCurrentPage) {
  doc.SaveUndoSnapshot();
  EXPECT_TRUE(doc.SnapshotIsDocument);
  doc.AppendPage(true);
  doc.Page(0)->Current()->FreeGroups();
  doc.UndoCommand();
  EXPECT_EQ(doc.PageCount, 3);
  EXPECT_EQ(doc.CurPage, 1);
  // The page is parsed from its raw text before its layers are read. Its one square shows that
  // FreeGroups was undone.
  doc.Page(0)->ParseRawText();
  EXPECT_EQ(doc.Page(0)->Layer(0)->GroupCount, 1);
  EXPECT_FALSE(doc.SnapshotIsDocument);
}

TEST_F(SnapshotTest, AMissingOrStaleSnapshotDoesNothing) {
  doc.SavePageUndoSnapshot();
  // The pages are 0 to 2, so index 9 fits none of them; the undo must only clear the mark.
  doc.PageSnapshotIndex = 9;  // pages were removed since
  doc.UndoCommand();
  EXPECT_EQ(doc.PageCount, 3);
  EXPECT_EQ(doc.PageSnapshotIndex, -1);
  doc.SnapshotIsDocument = true;
  // The mark still promises a snapshot but its file is gone. The undo must keep the three pages
  // and drop the mark.
  QFile::remove(platform::ModelToQPath(doc.DocumentSnapshotPath()));
  doc.UndoCommand();
  EXPECT_EQ(doc.PageCount, 3);
  EXPECT_FALSE(doc.SnapshotIsDocument);
}

}  // namespace
}  // namespace hlxk
