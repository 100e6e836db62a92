// The layer's mouse steps: presses, drags and commits handed to its groups.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "group_transform_fixtures.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using transform_groups::AddRect;
using transform_groups::PagePoints;

// Two one-rectangle groups side by side: 0 at (0, 0) - (100, 50), 1 at
// (200, 0) - (300, 50).
class LayerMouseSteps : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      TG* g = layer.Group(layer.AddGroup(0, 0));
      AddRect(*g, 200 * i, 0, 200 * i + 100, 50);
      // Stores the shapes as the base that ResetToBase goes back to.
      g->StoreBase();
    }
  }
  TG& G(int i) { return *layer.Group(i); }
  TU& U(int i) { return *G(i).Unit(0); }
  TL layer;
};

TEST_F(LayerMouseSteps, HandleDragResizesTheGroupUnderTheHandle) {
  G(1).G_select = 1;
  // (300, 25) is the middle of group 1's right edge. The look-up also notes the group in
  // HandleGroup, and the press makes that one current, so the order of these calls matters.
  ASSERT_EQ(layer.HandleAt(300, 25), 7);
  ASSERT_EQ(layer.HandleGroup, 1);
  layer.PressForTransform(300, 25);
  EXPECT_EQ(layer.CurrentGroup, 1);
  EXPECT_TRUE(layer.DragHandle(400, 25, 7, false));
  EXPECT_EQ(G(1).BoxWidth(), 200);
  EXPECT_EQ(G(0).BoxWidth(), 100) << "an unselected group is not resized";
  ASSERT_NE(layer.Current(), nullptr);
  EXPECT_TRUE(layer.Current()->RebaseAfterEdit());
  EXPECT_EQ(G(1).EditW, 200);
}

TEST_F(LayerMouseSteps, PressWithoutAHandleGroupKeepsTheCurrentGroup) {
  layer.CurrentGroup = 0;
  // There are only two groups, so 7 names none and the press must leave the current group alone.
  layer.HandleGroup = 7;
  layer.PressForShapes(0, 0);
  EXPECT_EQ(layer.CurrentGroup, 0);
  layer.HandleGroup = 1;
  layer.PressForShapes(0, 0);
  EXPECT_EQ(layer.CurrentGroup, 1);
}

TEST_F(LayerMouseSteps, VertexDragOfThePointEditedShape) {
  G(0).G_select = 2;
  U(0).select = 2;
  // Picks the corner at (100, 50), vertex 2 of the rectangle, for the drags that follow.
  layer.PressForShapes(100, 50);
  EXPECT_TRUE(layer.DragStep(110, 60, 10, 10));
  EXPECT_EQ(PagePoints(U(0))[2], (TPointD{110, 60}));
  // Only the last two arguments move the vertex: (110, 60) less (10, 10) is (100, 50), although
  // the pointer is given as (0, 0).
  EXPECT_TRUE(layer.DragVertices(0, 0, -10, -10));
  EXPECT_EQ(PagePoints(U(0))[2], (TPointD{100, 50}));
  EXPECT_EQ(U(1).Left, 200) << "a group without point editing stays";
}

TEST_F(LayerMouseSteps, TheCurrentGroupIsNoneOutsideTheGroups) {
  for (int index : {-1, 2, 99}) {
    layer.CurrentGroup = index;
    EXPECT_EQ(layer.Current(), nullptr) << index;
  }
  layer.CurrentGroup = 1;
  EXPECT_EQ(layer.Current(), &G(1));
}

TEST_F(LayerMouseSteps, VertexCommitGoesToTheCurrentGroupOnly) {
  for (int i = 0; i < 2; ++i) {
    G(i).G_select = 2;
    U(i).select = 2;
  }
  // Each press picks the vertex of one shape; the other has none to drag.
  layer.PressForShapes(100, 50);
  layer.DragVertices(120, 50, 20, 0);
  layer.PressForShapes(300, 50);
  layer.DragVertices(320, 50, 20, 0);
  // Set by hand, so that the commit goes to group 0 although group 1 was pressed last.
  layer.CurrentGroup = 0;
  layer.Current()->CommitVertexDrag();
  // Going back to the base shows what was committed: group 0 keeps its vertex at 120, group 1
  // falls back from 320 to 300.
  G(0).ResetToBase();
  G(1).ResetToBase();
  EXPECT_EQ(PagePoints(U(0))[2], (TPointD{120, 50}));
  EXPECT_EQ(PagePoints(U(1))[2], (TPointD{300, 50}));
}

TEST_F(LayerMouseSteps, MovesReachSelectedGroupsAndCommitOnlyTheFirst) {
  EXPECT_FALSE(layer.MoveSelectionBy(5, 5));
  G(0).G_select = 1;
  G(1).G_select = 1;
  EXPECT_TRUE(layer.MoveSelectionBy(5, 5));
  EXPECT_EQ(U(0).Left, 5);
  EXPECT_EQ(U(1).Left, 205);
  // The move reached both groups, but only the first takes the press point. The second call then
  // answers false, although group 1 was moved too.
  EXPECT_TRUE(layer.CommitPendingShapes(1, 2));
  EXPECT_EQ(U(0).press_point, (TPoint{1, 2}));
  EXPECT_NE(U(1).press_point, (TPoint{1, 2}));
  EXPECT_FALSE(layer.CommitPendingShapes(1, 2));
}

TEST_F(LayerMouseSteps, PenColourFollowsTheSelection) {
  EXPECT_FALSE(layer.SetPenColour(255));
  G(1).G_select = 1;
  // The colour goes to the shapes of the selected group; with nothing selected the call above
  // changes nothing and says so.
  EXPECT_TRUE(layer.SetPenColour(255));
  EXPECT_EQ(U(0).PenColor, 0);
  EXPECT_EQ(U(1).PenColor, 255);
}

// A figure part test that answers from the point alone.
class PartAtOrigin : public FigureServices {
 public:
  bool CurrentPartHit(TU&, int x, int y) override { return x == 0 && y == 0; }
};

TEST_F(LayerMouseSteps, FigurePartTestAsksTheSelectedFigure) {
  PartAtOrigin services;
  SetFigureServices(&services);
  G(1).G_select = 2;
  U(1).select = 1;
  EXPECT_FALSE(layer.SelectedFigurePartAt(0, 0)) << "the selected shape is no figure";
  // Only the kind changes; the shape still has no bones, which is why the default services find
  // nothing at the end.
  U(1).Shape = kSkeletonFigureKind;
  EXPECT_TRUE(layer.SelectedFigurePartAt(0, 0));
  EXPECT_FALSE(layer.SelectedFigurePartAt(1, 0));
  // The services object is local, so it has to be taken out before the test returns. The checks
  // above do not abort the test, so this line is reached even when one fails.
  SetFigureServices(nullptr);
  EXPECT_FALSE(layer.SelectedFigurePartAt(0, 0)) << "bones without parts hit nothing";
}

}  // namespace
}  // namespace hlxk
