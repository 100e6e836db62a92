// Layer painting order, hit testing and the click and rule selections.
#include <gtest/gtest.h>

#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "platform/canvas.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_groups::AddRect;

// A layer of filled rectangles, one group each.
class LayerPaintTest : public ::testing::Test {
 protected:
  // Pen and brush share one colour, so a sampled pixel reads the same on the edge and inside.
  // UpdateBox comes after the shape is added, so that the group's box covers it. The returned
  // index is what the tests compare with HitTest.
  int AddBox(double l, double t, double r, double b, int colour = 0xFF) {
    const int index = layer.AddGroup(0, 0);
    TG* g = layer.Group(index);
    TU& u = AddRect(*g, l, t, r, b);
    u.BrushColor = colour;
    u.PenColor = colour;
    g->UpdateBox();
    return index;
  }
  // Paints on a fresh white bitmap at each call, so nothing is left from an earlier one and a
  // white result means that no group coloured that pixel. The point must lie within 0 to 99 on
  // both axes.
  platform::TColor PaintedAt(int x, int y, bool show_hidden = false) {
    platform::TBitmap bmp(100, 100);
    bmp.Canvas->Brush->Color = platform::clWhite;
    bmp.Canvas->FillRect(TRect{0, 0, 100, 100});
    layer.Paint(bmp, nullptr, show_hidden);
    return bmp.Canvas->Pixels(x, y);
  }
  TL layer;
};

// The first two boxes have the same area, 1600, so index 1 wins as the upper one. At (25, 25) the
// box of area 100 beats the one of 8100, although the latter is higher in the list. Nothing covers
// (95, 95), which gives -1.
TEST_F(LayerPaintTest, HitTestPrefersSmallestBoxThenTopmost) {
  AddBox(10, 10, 50, 50);
  AddBox(10, 10, 50, 50);
  EXPECT_EQ(layer.HitTest(30, 30), 1) << "equal areas: the higher index";
  const int small = AddBox(20, 20, 30, 30);
  const int big = AddBox(0, 0, 90, 90);
  EXPECT_EQ(layer.HitTest(25, 25), small) << "a smaller group under a larger one";
  EXPECT_EQ(layer.HitTest(80, 80), big);
  EXPECT_EQ(layer.HitTest(95, 95), -1);
}

// Without the selection the inner box of area 100 would win over the outer one of 6400.
TEST_F(LayerPaintTest, SelectedGroupWinsOverSmallerOne) {
  const int big = AddBox(0, 0, 80, 80);
  AddBox(20, 20, 30, 30);
  layer.Group(big)->G_select = 1;
  EXPECT_EQ(layer.HitTest(25, 25), big);
}

TEST_F(LayerPaintTest, HiddenOrDeletedGroupsAreNotHit) {
  const int a = AddBox(0, 0, 50, 50);
  layer.Group(a)->G_Hide = true;
  EXPECT_EQ(layer.HitTest(25, 25), -1);
  // Hiding is undone first, so that the second miss can come from the deleted flag alone.
  layer.Group(a)->G_Hide = false;
  layer.Group(a)->Deleted = true;
  EXPECT_EQ(layer.HitTest(25, 25), -1);
}

// With bl_hide set, show_hidden brings the layer back on a grey ground: the grey shows at (60,
// 60), where no box lies, and the red box covers it at (10, 10). RuntimeHidden is stronger, as
// show_hidden doesn't bring the layer back then.
TEST_F(LayerPaintTest, HiddenLayerPaintsOnGreyOnlyWithShowHidden) {
  AddBox(0, 0, 20, 20, platform::clRed);
  layer.bl_hide = true;
  EXPECT_EQ(PaintedAt(60, 60), platform::clWhite);
  EXPECT_EQ(PaintedAt(10, 10), platform::clWhite);
  EXPECT_EQ(PaintedAt(60, 60, true), platform::RGB(220, 220, 220));
  EXPECT_EQ(PaintedAt(10, 10, true), platform::clRed);
  layer.bl_hide = false;
  layer.RuntimeHidden = true;
  EXPECT_EQ(PaintedAt(10, 10, true), platform::clWhite);
}

TEST_F(LayerPaintTest, BackAndFrontListsOverrideListOrder) {
  AddBox(0, 0, 40, 40, platform::clRed);
  AddBox(0, 0, 40, 40, platform::clBlue);
  EXPECT_EQ(PaintedAt(20, 20), platform::clBlue);
  // The lists hold group indexes as text. Group 1, the blue one, is now painted first and red
  // covers it.
  layer.BackList.Add("1");
  EXPECT_EQ(PaintedAt(20, 20), platform::clRed);
  layer.BackList.Clear();
  // The same result from the other side: red, index 0, is painted after blue.
  layer.FrontList.Add("0");
  EXPECT_EQ(PaintedAt(20, 20), platform::clRed);
  layer.FrontList.Clear();
  layer.FrontList.Add("x7");  // not an index: skipped
  // A layer of two groups has no index 9, so this entry has no effect, and blue is on top again by
  // plain list order.
  layer.BackList.Add("9");
  EXPECT_EQ(PaintedAt(20, 20), platform::clBlue);
}

// FrontList asks for the blue group on top, which would win if the overrides still counted. With a
// PaintOrder list they don't: blue is painted at its place in the list and red, which isn't in it,
// follows.
TEST_F(LayerPaintTest, PaintOrderListIgnoresOverridesAndPaintsOthersOnTop) {
  AddBox(0, 0, 40, 40, platform::clRed);
  const int listed = AddBox(0, 0, 40, 40, platform::clBlue);
  layer.Group(listed)->Order = 5;
  layer.PaintOrder = {TPaintOrderEntry{5, 0}};
  layer.FrontList.Add("1");
  EXPECT_EQ(PaintedAt(20, 20), platform::clRed) << "the unlisted group comes last";
}

TEST_F(LayerPaintTest, ClickSelectAddsToTheSelection) {
  const int a = AddBox(0, 0, 20, 20);
  const int b = AddBox(50, 50, 70, 70);
  layer.ClickSelect(10, 10, 0, false);
  EXPECT_EQ(layer.Group(a)->G_select, 2) << "one shape: state 2";
  EXPECT_EQ(layer.Group(a)->Unit(0)->select, 1);
  layer.ClickSelect(60, 60, 0, false);
  EXPECT_EQ(layer.Group(b)->G_select, 2);
  EXPECT_EQ(layer.Group(a)->G_select, 2) << "the earlier selection stays";
  layer.ClickSelect(60, 60, 0, true);  // skipped
  EXPECT_EQ(layer.SelectedGroupCount(), 2);
}

// A group of several shapes goes to state 1 on the first click and to 3 on the second, while the
// single-shape groups of the test above go straight to 2.
TEST_F(LayerPaintTest, ClickOnGroupOfSeveralShapesSelectsWholeThenEditState) {
  const int index = layer.AddGroup(0, 0);
  TG* g = layer.Group(index);
  AddRect(*g, 0, 0, 20, 20);
  AddRect(*g, 30, 0, 50, 20);
  g->UpdateBox();
  layer.ClickSelect(10, 10, 0, false);
  EXPECT_EQ(g->G_select, 1);
  layer.ClickSelect(10, 10, 0, false);
  EXPECT_EQ(g->G_select, 3);
}

// From two selected groups the first step falls back to group 0 and the next goes to 1. Two steps
// back then lead from 1 to 0 and from 0 round to 2, the last of the three. CurrentGroup and the
// shape's select flag follow the selection.
TEST_F(LayerPaintTest, SelectNextSteppingAndWrapping) {
  AddBox(0, 0, 10, 10);
  AddBox(20, 0, 30, 10);
  AddBox(40, 0, 50, 10);
  layer.Group(1)->G_select = 1;
  layer.Group(2)->G_select = 1;
  layer.SelectNext();
  EXPECT_EQ(layer.OnlySelectedGroup(), 0) << "several selected: group 0 alone";
  layer.SelectNext();
  EXPECT_EQ(layer.OnlySelectedGroup(), 1);
  layer.SelectPrevious();
  layer.SelectPrevious();
  EXPECT_EQ(layer.OnlySelectedGroup(), 2) << "wraps to the last";
  EXPECT_EQ(layer.CurrentGroup, 2);
  EXPECT_EQ(layer.Group(2)->Unit(0)->select, 1);
}

// Names are compared without regard to ASCII case. A search that finds nothing still clears the
// earlier selection, which is why FirstSelectedGroup gives -1 after "dog".
TEST_F(LayerPaintTest, SelectionByNameAndQueries) {
  AddBox(0, 0, 10, 10);
  const int b = AddBox(20, 0, 30, 10);
  layer.Group(b)->GName = "Cat";
  EXPECT_FALSE(layer.HasSelection());
  EXPECT_TRUE(layer.SelectGroupsByName("cAT"));
  EXPECT_EQ(layer.FirstSelectedGroup(false), b);
  EXPECT_EQ(layer.SelectedShapeTotal(), 1);
  EXPECT_EQ(layer.SelectedShapeKind(), 0);
  EXPECT_FALSE(layer.SelectGroupsByName("dog"));
  EXPECT_EQ(layer.FirstSelectedGroup(false), -1);
  EXPECT_EQ(layer.SelectAll(), 2);
  EXPECT_EQ(layer.SelectedGroupCount(), 2);
  // Also gives -1 when more than one group is selected, not just when none is.
  EXPECT_EQ(layer.OnlySelectedGroup(), -1);
  // The groups keep their selected state, but a hidden layer reports no selection.
  layer.bl_hide = true;
  EXPECT_FALSE(layer.HasSelection());
}

// A cut deletes the selected group, or in vertex editing its selected
// shapes: what is left is no selection to copy or act on.
TEST_F(LayerPaintTest, DeletedSelectionIsNoSelection) {
  const int whole = AddBox(0, 0, 10, 10);
  layer.Group(whole)->G_select = 1;
  EXPECT_TRUE(layer.HasSelection());
  // In state 1 the whole group is deleted.
  EXPECT_TRUE(layer.DeleteSelectedShapes(nullptr));
  EXPECT_FALSE(layer.HasSelection());
  EXPECT_EQ(layer.SelectedGroupCount(), 0);

  const int shapes = AddBox(20, 0, 30, 10);
  TG& g = *layer.Group(shapes);
  // In state 2 the delete works on the flagged shapes. The group itself stays undeleted, yet with
  // no live shape left it no longer counts as a selection.
  g.G_select = 2;
  for (int i = 0; i < g.UnitCount; ++i) g.Unit(i)->select = 2;
  EXPECT_TRUE(layer.HasSelection());
  EXPECT_TRUE(layer.DeleteSelectedShapes(nullptr));
  EXPECT_FALSE(g.Deleted);
  EXPECT_FALSE(layer.HasSelection());
}

// A miss returns false and changes nothing. The second hit on the same box clears both the group
// state and the flag of its shape, so no shape stays selected in an unselected group.
TEST_F(LayerPaintTest, ToggleSelectAt) {
  const int a = AddBox(0, 0, 20, 20);
  EXPECT_FALSE(layer.ToggleSelectAt(90, 90));
  EXPECT_TRUE(layer.ToggleSelectAt(10, 10));
  EXPECT_GT(layer.Group(a)->G_select, 0);
  EXPECT_TRUE(layer.ToggleSelectAt(10, 10));
  EXPECT_EQ(layer.Group(a)->G_select, 0);
  EXPECT_EQ(layer.Group(a)->Unit(0)->select, 0);
}

// The move and the region drag both refuse while nothing is selected. After the click on a, the
// move by (5, 7) takes its corner from (0, 0) to (5, 7). Box b starts blue, so a colour change
// that reached an unselected group would show.
TEST_F(LayerPaintTest, SelectedShapesMoveAndBrushColourFollowsTheSelection) {
  const int a = AddBox(0, 0, 20, 20);
  const int b = AddBox(50, 50, 70, 70, platform::clBlue);
  EXPECT_FALSE(layer.MoveSelectedShapesBy(5, 5)) << "nothing selected";
  EXPECT_FALSE(layer.PrepareRegionDrag(10, 10, 5, 5));
  layer.ClickSelect(10, 10, 0, false);
  EXPECT_TRUE(layer.MoveSelectedShapesBy(5, 7));
  EXPECT_DOUBLE_EQ(layer.Group(a)->Unit(0)->Left, 5);
  EXPECT_DOUBLE_EQ(layer.Group(a)->Unit(0)->Top, 7);
  EXPECT_TRUE(layer.SetBrushColour(platform::clRed));
  EXPECT_EQ(layer.Group(a)->Unit(0)->BrushColor, platform::clRed);
  EXPECT_NE(layer.Group(b)->Unit(0)->BrushColor, platform::clRed);
}

}  // namespace
}  // namespace hlxk
