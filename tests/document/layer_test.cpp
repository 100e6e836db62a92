// The layer: list building, look-ups, deletion marks and bounds.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;
using layer_fixtures::SquareGroup;
using layer_fixtures::SquareUnit;

// A layer of three squares: (0,0) 10, (100,0) 20, (0,100) 30.
class ThreeSquares : public ::testing::Test {
 protected:
  // AddMaterial appends the blocks in text order, so the squares keep the indices 0, 1 and 2 that
  // the tests rely on. The middle square has neither name nor id, and only the last one has an id.
  void SetUp() override {
    layer.AddMaterial({}, {},
                      SquareGroup(0, 0, 10, "GName=one\r\n") + SquareGroup(100, 0, 20) +
                          SquareGroup(0, 100, 30, "GName=three\r\nid=Third\r\n"),
                      0, 0, false, false);
    // gtest skips the test body after a fatal failure in SetUp, so no test dereferences a group
    // that was not read.
    ASSERT_EQ(layer.GroupCount, 3);
  }
  TL layer;
};

TEST(LayerTest, EmptyLayerAnswersItsEmptyValues) {
  TL layer;
  EXPECT_TRUE(layer.IsEmpty());
  EXPECT_EQ(layer.FirstLiveGroup(), -1);
  EXPECT_EQ(layer.GetBounds(), kEmptyUnionBounds);
  EXPECT_EQ(layer.GetFullBounds(), kEmptyUnionBounds);
  // With nothing selected the answer is a plain zero rectangle, while the two unions above have a
  // value of their own for no groups.
  EXPECT_EQ(layer.GetSelectionBounds(), TRectD{});
  EXPECT_EQ(layer.Group(0), nullptr);
  EXPECT_EQ(layer.Loop_Move_Bg, -1);
  EXPECT_EQ(layer.CurrentGroup, -1);
  EXPECT_EQ(layer.HotSpotGroup, -1);
}

// Deleting only marks a group. IsEmpty still counts the marked ones, FirstLiveGroup skips them and
// GetText leaves them out, so here they go only by a pass through the text.
TEST_F(ThreeSquares, OnlyDeletedGroupsAreNotEmptyButVanishInARebuild) {
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(layer.DeleteGroupAt(i));
  EXPECT_FALSE(layer.DeleteGroupAt(0)) << "no shape was live any more";
  EXPECT_FALSE(layer.DeleteGroupAt(3));
  EXPECT_FALSE(layer.IsEmpty());
  EXPECT_EQ(layer.FirstLiveGroup(), -1);
  const AnsiString text = layer.GetText();
  EXPECT_EQ(text, "L\r\nLEnd\r\n");
  // AddMaterial appends, so without this clearing the three marked groups would stay and IsEmpty
  // would still answer false.
  layer.ClearForRebuild();
  layer.AddMaterial({}, {}, text, 0, 0, false, false);
  EXPECT_TRUE(layer.IsEmpty());
}

// Group 1 reaches furthest right (100 + 20 = 120) and group 2 furthest down (100 + 30 = 130).
TEST_F(ThreeSquares, BoundsAreTheUnionOfTheGroups) {
  EXPECT_EQ(layer.GetBounds(), (TRectD{0, 0, 120, 130}));
  layer.Group(1)->G_select = 1;
  layer.Group(1)->G_Hide = true;
  EXPECT_EQ(layer.GetSelectionBounds(), (TRectD{100, 0, 120, 20}))
      << "a hidden selected group is measured as if shown";
  // Measuring the hidden group must not leave it shown.
  EXPECT_TRUE(layer.Group(1)->G_Hide);
  EXPECT_EQ(layer.GetBounds(), (TRectD{0, 0, 30, 130})) << "hidden groups drop out";
}

TEST_F(ThreeSquares, DeleteGroupsOutsideTakesGroupsThatOnlyTouch) {
  // (0,0)-(10,10) only touches the rectangle's left edge; (100,0)-(120,20)
  // overlaps it; (0,100)-(30,130) lies below it.
  EXPECT_EQ(layer.DeleteGroupsOutside(10, 0, 110, 50), 2);
  EXPECT_TRUE(layer.Group(0)->Deleted);
  EXPECT_FALSE(layer.Group(1)->Deleted);
  EXPECT_TRUE(layer.Group(2)->Deleted);
  EXPECT_EQ(layer.DeleteGroupsOutside(10, 0, 110, 50), 0) << "deleted groups are not counted again";
}

TEST_F(ThreeSquares, LookUps) {
  EXPECT_EQ(layer.FindGroupById("third"), 2);
  // Groups 0 and 1 have no id, and an empty search must not match them.
  EXPECT_EQ(layer.FindGroupById(""), -1);
  layer.Group(2)->Deleted = true;
  EXPECT_EQ(layer.FindGroupById("Third"), -1) << "deleted groups are not found";

  // GBK stores each of these Chinese characters in two bytes, so upper-casing has to pass over
  // them and change only the a.
  layer.Group(1)->GName = "小猫a$1"_gbk;
  TStringList names;
  layer.CollectGroupNames(names);
  // Group 2 is marked deleted by now, yet its name is still collected, unlike in the look-up by
  // id.
  ASSERT_EQ(names.Count(), 3);
  EXPECT_EQ(names[0], "ONE");
  EXPECT_EQ(names[1], "小猫A$1"_gbk) << "only ASCII letters change";
  EXPECT_EQ(names[2], "THREE");
}

TEST_F(ThreeSquares, DeleteNamedGroupsComparesWithoutCase) {
  EXPECT_TRUE(layer.DeleteNamedGroups("ONE"));
  EXPECT_TRUE(layer.Group(0)->Deleted);
  EXPECT_FALSE(layer.DeleteNamedGroups("nobody"));
  EXPECT_FALSE(layer.DeleteNamedGroups("")) << "an empty name must not take the unnamed group";
  EXPECT_FALSE(layer.Group(1)->Deleted);
}

TEST_F(ThreeSquares, DeleteSelectionAsksEveryGroup) {
  EXPECT_FALSE(layer.DeleteSelection(nullptr));
  layer.Group(1)->G_select = 1;
  EXPECT_TRUE(layer.DeleteSelection(nullptr));
  EXPECT_TRUE(layer.Group(1)->Deleted);
  EXPECT_FALSE(layer.Group(0)->Deleted);
}

TEST_F(ThreeSquares, DeleteSelectedShapes) {
  layer.Group(0)->G_select = 1;           // wholly selected: the group goes
  layer.Group(2)->Unit(0)->select = 1;    // one selected shape: the shape goes
  EXPECT_TRUE(layer.DeleteSelectedShapes(nullptr));
  EXPECT_TRUE(layer.Group(0)->Deleted);
  EXPECT_FALSE(layer.Group(1)->Deleted);
  // Group 2 has lost its only shape, but the group itself is not marked.
  EXPECT_FALSE(layer.Group(2)->Deleted);
  EXPECT_TRUE(layer.Group(2)->Unit(0)->deleted);
}

TEST(LayerTest, AddShapeMakesASelectedGroupAndDropsOtherSelections) {
  TL layer;
  layer.AddShape(5, 6, 0, 0, 0, 255, {}, {}, 0, 0, false, true);
  ASSERT_EQ(layer.GroupCount, 1);
  const int second = layer.AddShape(50, 60, 0, 0, 0, 255, {}, {}, 0, 0, false, true);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(layer.CurrentGroup, 1);
  TG& g = *layer.Group(1);
  EXPECT_EQ(g.BoxX, 50);
  EXPECT_EQ(g.BoxY, 60);
  // A newly added group carries 2 here, not the 1 that other tests set by hand to select a group.
  EXPECT_EQ(g.G_select, 2);
  EXPECT_EQ(g.Unit(0)->select, 1);
  EXPECT_EQ(layer.Group(0)->Unit(0)->select, 0) << "the earlier shape lost its selection";
  EXPECT_TRUE(layer.GroupAdded);
}

TEST(LayerTest, DefaultShapesGoToTheCurrentGroup) {
  TL layer;
  layer.AddShapeToCurrent();
  ASSERT_EQ(layer.GroupCount, 1);
  EXPECT_EQ(layer.CurrentGroup, 0);
  layer.AddShapeToCurrent();
  EXPECT_EQ(layer.Group(0)->UnitCount, 2);

  TL merged;
  merged.AddShapeMerged("cat", "cat.hlsc", true);
  // An empty name and file add a second shape to the same group without overwriting the values of
  // the first call.
  merged.AddShapeMerged({}, {}, true);
  ASSERT_EQ(merged.GroupCount, 1);
  EXPECT_EQ(merged.Group(0)->UnitCount, 2);
  EXPECT_EQ(merged.Group(0)->GName, "cat");
  EXPECT_EQ(merged.Group(0)->SC_File, "cat.hlsc");
  EXPECT_EQ(merged.Group(0)->G_select, 1);
}

TEST(LayerTest, SplitIntoShapeGroupsGivesEveryShapeItsOwnGroup) {
  TL layer;
  AnsiString two = "G\r\n" + SquareUnit(0, 0, 10) + SquareUnit(20, 0, 10) + "GName=pair\r\nGEnd\r\n";
  layer.AddMaterial({}, {}, two + SquareGroup(50, 50, 5), 0, 0, false, false);
  ASSERT_EQ(layer.GroupCount, 2);
  layer.Group(0)->Unit(1)->deleted = true;
  layer.SplitIntoShapeGroups();
  // The pair gives a group and an empty group for its deleted shape.
  ASSERT_EQ(layer.GroupCount, 3);
  EXPECT_EQ(layer.Group(0)->UnitCount, 1);
  EXPECT_EQ(layer.Group(1)->UnitCount, 0);
  // Index 2 is the separate square, which follows the two groups made from the pair.
  EXPECT_EQ(layer.Group(2)->UnitCount, 1);
  EXPECT_EQ(layer.Group(0)->GName, "") << "group keys are not carried";
  EXPECT_EQ(layer.CurrentGroup, 2);
}

TEST(LayerTest, OrdersShiftWithThePaintOrderList) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 5, "Order=2\r\n") + SquareGroup(9, 9, 5), 0, 0, false,
                    false);
  layer.ReadPaintOrder("2,0;2,4;");
  EXPECT_EQ(layer.MaxOrder(), 2);
  EXPECT_EQ(layer.FindGroupByOrder(2), 0);
  // Shifting adds 3 to the group's order and to the first number of each pair (2 becomes 5), while
  // the second numbers 0 and 4 stay. An Order of 0 means none, so group 1 does not become 3.
  layer.ShiftOrders(3);
  EXPECT_EQ(layer.Group(0)->Order, 5);
  EXPECT_EQ(layer.Group(1)->Order, 0) << "groups without an order keep none";
  EXPECT_EQ(layer.WritePaintOrder(), "5,0;5,4;");
}

}  // namespace
}  // namespace hlxk
