// A layer edit after a page or document snapshot: one undo takes back that
// edit only, not every edit since the snapshot.
#include <gtest/gtest.h>

#include "editor/editor_form_fixture.h"

namespace hlxk {
namespace {

using testing_support::EditorFormTest;

class LayerUndoAfterSnapshotTest : public EditorFormTest {};

TEST_F(LayerUndoAfterSnapshotTest, OneUndoTakesBackTheLastLayerEditOnly) {
  for (const bool whole_document : {false, true}) {
    SCOPED_TRACE(whole_document ? "document snapshot" : "page snapshot");
    AddRect(10, 10, 50, 50);
    if (whole_document)
      form.Doc.SaveUndoSnapshot();
    else
      form.Doc.SavePageUndoSnapshot();
    const int before = Layer().GroupCount;
    form.PushLayerUndo();
    AddRect(60, 60, 90, 90);
    form.PushLayerUndo();
    AddRect(100, 100, 120, 120);
    ASSERT_EQ(Layer().GroupCount, before + 2);
    EXPECT_FALSE(form.Doc.SnapshotIsDocument);
    EXPECT_EQ(form.Doc.PageSnapshotIndex, -1);
    form.UndoExecute();
    EXPECT_EQ(Layer().GroupCount, before + 1) << "the first layer edit stays";
  }
}

}  // namespace
}  // namespace hlxk
