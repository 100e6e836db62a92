// Group order of a layer: to the back and front, one step back and forward,
// and the paint-order list of layers with skeleton figures.
#include <gtest/gtest.h>

#include <memory>

#include "document/figure_part_services.h"
#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "foundation/program_switches.h"
#include "shapes/figure/bone.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;

using Entries = std::vector<TPaintOrderEntry>;

// A layer of named squares; the names list the layer from the bottom up.
class Order : public fakes::SwitchesReset {
 protected:
  // AddMaterial appends a group and the name travels as an extra GName line inside the G block, so
  // a group's index is the position of its Add call: the first one added is index 0, the bottom of
  // the layer.
  void Add(const char* name, int x, int y, int size) {
    layer.AddMaterial({}, {}, SquareGroup(x, y, size, AnsiString("GName=") + name + "\r\n"), 0, 0,
                      false, false);
  }
  // Deleted groups are skipped, so a word's position in the result equals a group index only while
  // the layer holds no deleted group.
  AnsiString Names() const {
    AnsiString out;
    for (int i = 0; i < layer.GroupCount; ++i) {
      const TG& g = *layer.Group(i);
      if (g.Deleted) continue;
      if (!out.empty()) out += ' ';
      out += g.GName;
    }
    return out;
  }
  // Sets the group state alone and leaves the select flags of its shapes as they are; a test that
  // needs a selected shape must set that flag itself.
  void Select(int i) { layer.Group(i)->G_select = 1; }
  TL layer;
};

// The start is a, b, c, d with b deleted and c selected. G_Value and mode_style are set on a,
// which shifts from index 0 to 1, so finding them there shows that the settings travel with the
// group and not with the slot.
TEST_F(Order, ToBackAndFrontKeepTheOthersInOrderWithTheirSettings) {
  Add("a", 0, 0, 10);
  Add("b", 0, 0, 10);
  Add("c", 0, 0, 10);
  Add("d", 0, 0, 10);
  layer.Group(0)->G_Value = 9;
  layer.Group(0)->mode_style = "walk";
  layer.Group(1)->Deleted = true;
  Select(2);
  layer.SendToBack();
  EXPECT_EQ(Names(), "c a d") << "the deleted group vanishes";
  EXPECT_EQ(layer.Group(0)->G_select, 1) << "the moved group stays selected";
  EXPECT_EQ(layer.Group(1)->G_select, 0);
  EXPECT_EQ(layer.Group(1)->G_Value, 9);
  EXPECT_EQ(layer.Group(1)->mode_style, "walk");

  // No new Select is needed, as c is still selected at index 0. Three groups are left after the
  // first move, so the top is index 2.
  layer.BringToFront();
  EXPECT_EQ(Names(), "a d c");
  EXPECT_EQ(layer.Group(2)->G_select, 1);
}

TEST_F(Order, ToBackKeepsTheUnselectedShapesOfAPartlySelectedGroup) {
  Add("a", 0, 0, 10);
  // b holds two shapes of which only the second is selected.
  layer.AddMaterial({}, {},
                    "G\r\n" + layer_fixtures::SquareUnit(0, 0, 10) +
                        layer_fixtures::SquareUnit(50, 0, 10) + "GName=b\r\nGEnd\r\n",
                    0, 0, false, false);
  ASSERT_EQ(layer.Group(1)->UnitCount, 2);
  // State 2 makes the select flags of the single shapes decide what moves. With state 1, as in the
  // test above, the whole group goes.
  layer.Group(1)->G_select = 2;
  layer.Group(1)->Unit(1)->select = 1;
  layer.SendToBack();
  // The group is split in two with the same name: a new b at index 0 with the selected shape, and
  // the old b, pushed up to index 2, with the other one. The Left values 50 and 0 tell the two
  // squares apart.
  ASSERT_EQ(Names(), "b a b");
  EXPECT_DOUBLE_EQ(layer.Group(0)->Unit(0)->Left, 50) << "the selected shape moved";
  EXPECT_EQ(layer.Group(2)->LiveUnitCount(), 1);
  EXPECT_DOUBLE_EQ(layer.Group(2)->Unit(0)->Left, 0) << "the rest of b stays where it was";
  EXPECT_EQ(layer.Group(2)->G_select, 0);
}

// The start order is a, b, far, c at indexes 0 to 3. For the first row, c covers 2 to 12 and b
// covers 5 to 15, so c passes far, which it doesn't touch, and lands just below b at index 1. In
// the fourth row a goes up past b for the same reason and also ends at 1.
TEST_F(Order, OneStep) {
  struct Case {
    const char* name;
    bool forward;
    int selected;
    const char* after;  // nullptr: refused, nothing changes
    const char* answer;
  };
  // a and c overlap b's place at (0, 0); far lies apart from everything.
  const Case cases[] = {
      {"back below the nearest overlapping group", false, 3, "a c b far", "1"},
      {"back to the bottom when nothing overlaps", false, 2, "far a b c", "0"},
      {"back refused at the bottom", false, 0, nullptr, ""},
      {"forward above the nearest overlapping group", true, 0, "b a far c", "1"},
      {"forward to the top when nothing overlaps", true, 2, "a b c far", "3"},
      {"forward refused at the top", true, 3, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All rows share the fixture's layer, so it is emptied first; otherwise the indexes in the
    // table would point at groups of an earlier row.
    layer.FreeGroups();
    Add("a", 0, 0, 10);
    Add("b", 5, 5, 10);
    Add("far", 500, 500, 10);
    Add("c", 2, 2, 10);
    const AnsiString before = Names();
    Select(c.selected);
    const std::optional<int> moved = c.forward ? layer.BringForward() : layer.SendBackward();
    EXPECT_EQ(moved.has_value(), c.after != nullptr);
    // A refused step gives an empty optional, which becomes the empty text that the refused rows
    // hold as their answer.
    EXPECT_EQ(moved ? IntToText(*moved) : AnsiString{}, c.answer);
    EXPECT_EQ(Names(), c.after != nullptr ? c.after : before.c_str());
    // This must come before the optional is read below, since a refused step has no index in it.
    if (c.after == nullptr) continue;
    const int index = *moved;
    for (int i = 0; i < layer.GroupCount; ++i)
      EXPECT_EQ(layer.Group(i)->G_select, i == index ? 1 : 0) << i;
  }
}

// A single step works on one selected group. With two selected both directions refuse, and the
// order and the selection stay as they were.
TEST_F(Order, OneStepRefusesTwoSelectedGroups) {
  Add("a", 0, 0, 10);
  Add("b", 0, 0, 10);
  Add("c", 0, 0, 10);
  Select(1);
  Select(2);
  EXPECT_FALSE(layer.SendBackward());
  EXPECT_FALSE(layer.BringForward());
  EXPECT_EQ(Names(), "a b c");
  EXPECT_EQ(layer.Group(1)->G_select, 1);
  EXPECT_FALSE(layer.BringForward()) << "nothing selected";
}

TEST_F(Order, ShapeKindAndSelectedFigurePart) {
  Add("a", 0, 0, 10);
  // SquareUnit writes Shape=0, so kind 0 is found until the group that holds the shape is marked
  // as deleted.
  EXPECT_TRUE(layer.HasShapeKind(0));
  EXPECT_FALSE(layer.HasShapeKind(2222));
  layer.Group(0)->Deleted = true;
  EXPECT_FALSE(layer.HasShapeKind(0)) << "a deleted group holds nothing";
  EXPECT_EQ(layer.SelectedFigurePart(), -1);
}

// A paint-order layer: a plain square, then a group standing for a figure
// whose bones end at the joints 3, 7 and 9.
class FigureOrder : public Order {
 protected:
  // The middle group becomes a figure by giving its one shape the kind 2222 and three bones. The
  // p_idx2 of a bone is the second number of its paint-order entry, so this figure takes three
  // entries where a plain group takes one.
  void SetUp() override {
    Add("plain", 0, 0, 10);
    Add("figure", 0, 0, 10);
    Add("top", 0, 0, 10);
    TU& u = *layer.Group(1)->Unit(0);
    u.Shape = 2222;
    for (int joint : {3, 7, 9}) {
      u.bones.push_back(std::make_unique<TKG>());
      u.bones.back()->p_idx2 = joint;
    }
  }
  // A test may install a pointer to a local object, which is gone by the time this runs. The
  // pointer is kept outside the fixture, so it is cleared here before a later test could use it.
  void TearDown() override {
    SetFigurePartServices(nullptr);
    Order::TearDown();
  }
};

TEST_F(FigureOrder, FirstToFrontBuildsTheListThenMovesTheGroup) {
  ASSERT_TRUE(layer.PaintOrder.empty());
  Select(1);
  layer.BringToFront();
  EXPECT_EQ(layer.Group(0)->Order, 1);
  EXPECT_EQ(layer.Group(1)->Order, 2);
  EXPECT_EQ(layer.Group(2)->Order, 3);
  // An entry is a group's Order and a joint, with joint 0 for a group listed whole. The list was
  // built as 1, 2, 3 from the bottom up, then the three entries of the figure went behind (3, 0)
  // as one block in their old sequence.
  EXPECT_EQ(layer.PaintOrder, (Entries{{1, 0}, {3, 0}, {2, 3}, {2, 7}, {2, 9}}));
  EXPECT_EQ(Names(), "plain figure top") << "the group list is left alone";

  layer.Group(1)->G_select = 0;
  Select(2);
  // The list exists by now, so the Order numbers are kept and just the entry (3, 0) goes to the
  // start.
  layer.SendToBack();
  EXPECT_EQ(layer.PaintOrder, (Entries{{3, 0}, {1, 0}, {2, 3}, {2, 7}, {2, 9}}));
  EXPECT_EQ(layer.WritePaintOrder(), "3,0;1,0;2,3;2,7;2,9;");
}

// Figure services that choose a part of the figure.
class ChosenPart : public FigurePartServices {
 public:
  explicit ChosenPart(int part) : part_(part) {}
  // Both answers give the number passed to the constructor, so a test picks the part that the
  // layer will move.
  int CurrentPartNumber(TU&) override { return part_; }
  int PartToFront(TU&) override { return part_; }
  int part_;
};

TEST_F(FigureOrder, ChosenPartMovesAloneAndAnUnlistedPartEmptiesTheList) {
  ChosenPart seven(7);
  SetFigurePartServices(&seven);
  // Gives (1, 0), (2, 3), (2, 7), (2, 9), (3, 0) as the start for the moves below.
  layer.BuildPaintOrder();
  Select(1);
  layer.Group(1)->Unit(0)->select = 1;
  EXPECT_EQ(layer.SelectedFigurePart(), 7);
  layer.SendToBack();
  EXPECT_EQ(layer.PaintOrder, (Entries{{2, 7}, {1, 0}, {2, 3}, {2, 9}, {3, 0}}));
  layer.BringToFront();
  EXPECT_EQ(layer.PaintOrder, (Entries{{1, 0}, {2, 3}, {2, 9}, {3, 0}, {2, 7}}));

  // The figure has no joint 42, so there is no entry (2, 42) to move.
  ChosenPart missing(42);
  SetFigurePartServices(&missing);
  layer.BringToFront();
  EXPECT_TRUE(layer.PaintOrder.empty()) << "back to the plain order of the groups";
}

// Order 1 isn't in the list, so group 0 first gets a new number, the largest one in use plus one:
// 3 + 1 = 4. Then its entry goes to the start.
TEST_F(FigureOrder, UnlistedGroupIsListedBeforeItMoves) {
  layer.PaintOrder = {{2, 3}, {3, 0}};
  layer.Group(0)->Order = 1;
  layer.Group(1)->Order = 2;
  layer.Group(2)->Order = 3;
  Select(0);
  layer.SendToBack();
  EXPECT_EQ(layer.Group(0)->Order, 4);
  EXPECT_EQ(layer.PaintOrder, (Entries{{4, 0}, {2, 3}, {3, 0}}));
}

TEST_F(FigureOrder, PlainGroupWhoseEntryIsMissingEmptiesTheList) {
  // Order 1 is listed, but only with a bone number: no (1, 0) to move.
  layer.PaintOrder = {{1, 3}, {2, 3}, {3, 0}};
  // Order 1 counts as listed because of (1, 3), so group 0 gets no new number as in the test
  // above, and the search for its whole-group entry fails.
  layer.Group(0)->Order = 1;
  layer.Group(1)->Order = 2;
  layer.Group(2)->Order = 3;
  Select(0);
  layer.BringToFront();
  EXPECT_TRUE(layer.PaintOrder.empty());
}

// The largest Order counts even when it isn't listed: group 1 holds 8, so the new numbers start at
// 9 and go up in index order. Group 0 keeps its 5, and the figure at index 1 adds one entry for
// each of its three bones.
TEST_F(FigureOrder, ExtendGivesUnlistedGroupsOrdersAboveTheLargest) {
  layer.PaintOrder = {{5, 0}};
  layer.Group(0)->Order = 5;
  layer.Group(1)->Order = 8;  // not listed: gets a new order
  layer.Group(2)->Order = 0;
  EXPECT_TRUE(layer.IsOrderListed(5));
  EXPECT_FALSE(layer.IsOrderListed(8));
  layer.EnsurePaintOrder();
  EXPECT_EQ(layer.Group(0)->Order, 5);
  EXPECT_EQ(layer.Group(1)->Order, 9);
  EXPECT_EQ(layer.Group(2)->Order, 10);
  EXPECT_EQ(layer.PaintOrder, (Entries{{5, 0}, {9, 3}, {9, 7}, {9, 9}, {10, 0}}));
  EXPECT_EQ(layer.FindGroupByOrder(9), 1);
}

// With no bones there is no joint to list, so the figure gets one entry with joint 0, like a plain
// group.
TEST_F(FigureOrder, FigureWithoutKnownBonesIsListedWhole) {
  layer.Group(1)->Unit(0)->bones.clear();
  layer.BuildPaintOrder();
  EXPECT_EQ(layer.PaintOrder, (Entries{{1, 0}, {2, 0}, {3, 0}}));
}

// The list is built before the selection is looked at, so a call that moves nothing still leaves a
// full list behind.
TEST_F(FigureOrder, NoSelectionLeavesTheListAsBuilt) {
  layer.SendToBack();
  EXPECT_EQ(layer.PaintOrder, (Entries{{1, 0}, {2, 3}, {2, 7}, {2, 9}, {3, 0}}));
}

}  // namespace
}  // namespace hlxk
