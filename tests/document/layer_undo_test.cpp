#include <gtest/gtest.h>

#include "document/layer.h"
#include "layer_page_fixtures.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;

// A layer of n squares (each edit adds one).
void AddSquare(TL& layer, int i) { layer.AddMaterial({}, {}, SquareGroup(10 * i, 0, 5), 0, 0, false, false); }

TEST(LayerUndo, HistoryKeepsFiftyOneSnapshots) {
  TL layer;
  for (int i = 0; i < 60; ++i) {
    layer.PushUndo({});
    AddSquare(layer, i);
  }
  EXPECT_EQ(layer.UndoHistory.Count(), 51);
  EXPECT_EQ(layer.UndoPosition, -1);
  // The newest snapshot is the state before the last edit (59 squares).
  ASSERT_TRUE(layer.Undo());
  EXPECT_EQ(layer.GroupCount, 59);
  // All 51 earlier states are reached, one square less each, then no more.
  for (int squares = 58; squares >= 9; --squares) {
    ASSERT_TRUE(layer.Undo()) << squares;
    EXPECT_EQ(layer.GroupCount, squares);
  }
  EXPECT_FALSE(layer.Undo());
  EXPECT_EQ(layer.GroupCount, 9);
  // Redo walks all the way back to the last edit (its first step restores
  // the oldest state again, past which the refused Undo had stepped).
  int redos = 0;
  while (layer.Redo()) ++redos;
  EXPECT_EQ(redos, 52);
  EXPECT_EQ(layer.GroupCount, 60);
  // A new edit trims the history to the limit again.
  layer.PushUndo({});
  EXPECT_EQ(layer.UndoHistory.Count(), TL::kUndoLimit);
}

TEST(LayerUndo, UndoAndRedoWalkBackAndForthToTheLastEdit) {
  TL layer;
  for (int i = 0; i < 3; ++i) {
    layer.PushUndo({});
    AddSquare(layer, i);
  }
  ASSERT_EQ(layer.GroupCount, 3);
  EXPECT_TRUE(layer.Undo());
  EXPECT_EQ(layer.GroupCount, 2);
  EXPECT_TRUE(layer.Undo());
  EXPECT_EQ(layer.GroupCount, 1);
  EXPECT_TRUE(layer.CanRedo());
  EXPECT_TRUE(layer.Redo());
  EXPECT_EQ(layer.GroupCount, 2);
  // Redo reaches the state after the last edit.
  EXPECT_TRUE(layer.Redo());
  EXPECT_EQ(layer.GroupCount, 3);
  EXPECT_FALSE(layer.CanRedo());
  EXPECT_FALSE(layer.Redo());
  EXPECT_EQ(layer.UndoPosition, -1);
  // Undo again from there goes back one edit, without a second copy.
  const int count = layer.UndoHistory.Count();
  EXPECT_TRUE(layer.Undo());
  EXPECT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.UndoHistory.Count(), count);
}

TEST(LayerUndo, UndoPastTheOldestAnswersFalse) {
  TL layer;
  layer.PushUndo({});
  AddSquare(layer, 0);
  EXPECT_TRUE(layer.Undo());  // back to the empty layer
  EXPECT_EQ(layer.GroupCount, 0);
  EXPECT_FALSE(layer.Undo());
  EXPECT_EQ(layer.UndoPosition, layer.UndoHistory.Count());
  EXPECT_FALSE(layer.CanUndo());
  EXPECT_EQ(layer.GroupCount, 0);
}

TEST(LayerUndo, PushAfterUndoKeepsEverySnapshot) {
  TL layer;
  layer.PushUndo({});
  AddSquare(layer, 0);
  layer.Undo();
  const int count = layer.UndoHistory.Count();
  layer.PushUndo({});
  EXPECT_EQ(layer.UndoHistory.Count(), count + 1);
  EXPECT_EQ(layer.UndoPosition, -1);
  EXPECT_FALSE(layer.UndoTipIsCurrent);
}

TEST(LayerUndo, PageLinesOfASnapshotAreSetAside) {
  TL layer;
  AddSquare(layer, 0);
  layer.PushUndo("BackColor=255\r\nBk_File=Res\r\n");
  AddSquare(layer, 1);
  ASSERT_TRUE(layer.Undo("BackColor=1\r\n"));
  EXPECT_EQ(layer.GroupCount, 1);
  EXPECT_EQ(layer.PageLinesAside, "BackColor=255\r\nBk_File=Res\r\n");
  ASSERT_TRUE(layer.Redo());
  EXPECT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.PageLinesAside, "BackColor=1\r\n");
}

TEST(LayerUndo, SplitKeepsLayerLinesInOrder) {
  TL layer;
  const AnsiString text = layer.SplitUndoSnapshot("L\r\nbk_data=x\r\nLName=a\r\nLEnd\r\nBK_STR=s\r\n");
  EXPECT_EQ(text, "L\r\nLName=a\r\nLEnd\r\n");
  EXPECT_EQ(layer.PageLinesAside, "bk_data=x\r\nBK_STR=s\r\n");
  EXPECT_FALSE(layer.RestoreUndo(0));  // no snapshot
}

}  // namespace
}  // namespace hlxk
