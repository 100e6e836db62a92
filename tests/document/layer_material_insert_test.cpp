// Material insertion: groups from material text with merging, offsets,
// selection, names and the material-only group settings.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "foundation/program_switches.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;
using layer_fixtures::SquareGroup;
using layer_fixtures::SquareUnit;

// A material block as material files hold it.
AnsiString MaterialBlock(std::string_view body) {
  // The body goes in unchanged after the three header lines, so keys put before its first G stand
  // inside the block but outside every group.
  return Lines({"____HL_Block=小树"_gbk, "____log=植物"_gbk, "SC_Type=1"}) + AnsiString(body) +
         "____HL_BlockEnd\r\n";
}

// A closing line break does not count as a second line, so even "G\r\n", which would open a group,
// is refused with -1.
TEST(LayerMaterialInsertTest, ATextOfOneLineAddsNothing) {
  for (const char* text : {"", "G", "G\r\n", "U=1"}) {
    TL layer;
    layer.suitStyle = "old";
    EXPECT_EQ(layer.InsertMaterial({}, {}, text, 0, 0, false, false, true), -1) << text;
    EXPECT_EQ(layer.GroupCount, 0);
    EXPECT_EQ(layer.suitStyle, "") << "the last material's values are cleared first";
  }
}

TEST(LayerMaterialInsertTest, MaterialBlockLinesAreDroppedAndGroupsNamed) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 5), 0, 0, false, false);
  // The result is the index of the last group added. With one group already there the two new ones
  // become 1 and 2, and InsertFirst and InsertEnd enclose them as 1 up to but not including 3.
  const int current = layer.AddMaterial("树$1"_gbk, "tree.hlsc",
                                        MaterialBlock(SquareGroup(1, 1, 5, "GName=inner\r\n") +
                                                      SquareGroup(2, 2, 5)),
                                        0, 0, false, false);
  EXPECT_EQ(current, 2);
  ASSERT_EQ(layer.GroupCount, 3);
  EXPECT_EQ(layer.InsertFirst, 1);
  EXPECT_EQ(layer.InsertEnd, 3);
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(layer.Group(i)->GName, "树$1"_gbk) << "the given name wins over the block's";
    EXPECT_EQ(layer.Group(i)->SC_File, "tree.hlsc");
  }
  EXPECT_EQ(layer.Group(0)->GName, "");
}

TEST(LayerMaterialInsertTest, MergeGathersEveryShapeIntoOneGroup) {
  TL layer;
  const AnsiString text = SquareGroup(0, 0, 5) + SquareGroup(10, 0, 5) + SquareGroup(20, 0, 5);
  // The last argument asks for the merge: the three G blocks give up their own groups, and the
  // given name goes to the one that gathers their shapes.
  layer.AddMaterial("house", {}, text, 0, 0, false, true);
  ASSERT_EQ(layer.GroupCount, 1);
  EXPECT_EQ(layer.Group(0)->UnitCount, 3);
  EXPECT_EQ(layer.Group(0)->GName, "house");
}

TEST(LayerMaterialInsertTest, OffsetAndSelection) {
  TL layer;
  const AnsiString two = "G\r\n" + SquareUnit(10, 20, 5) + SquareUnit(30, 40, 5) + "GEnd\r\n";
  // The offset (10, 5) is added to every shape of every group: (10, 20) becomes (20, 25), (30, 40)
  // becomes (40, 45), and the lone square's left goes from 1 to 11.
  layer.AddMaterial({}, {}, two + SquareGroup(1, 2, 5), 10, 5, true, false);
  ASSERT_EQ(layer.GroupCount, 2);
  const TG& pair = *layer.Group(0);
  EXPECT_EQ(pair.Unit(0)->Left, 20);
  EXPECT_EQ(pair.Unit(0)->Top, 25);
  EXPECT_EQ(pair.Unit(1)->Left, 40);
  EXPECT_EQ(pair.Unit(1)->Top, 45);
  EXPECT_EQ(pair.G_select, 1) << "a group of several shapes is selected whole";
  EXPECT_EQ(pair.Unit(0)->select, 0);
  const TG& single = *layer.Group(1);
  // A group of one shape is selected through the shape itself, not through G_select as the pair
  // above.
  EXPECT_EQ(single.Unit(0)->select, 1);
  EXPECT_EQ(single.Unit(0)->Left, 11);
}

TEST(LayerMaterialInsertTest, MaterialOnlySettingsReachTheCurrentGroup) {
  TL layer;
  // All the keys stand inside one group's text, yet suitStyle and suit_ori end up on the layer and
  // the rest on the group. The switches come both as True and as 1 or 0, since both spellings must
  // be read, and the four def_move_Rect lines build one rectangle.
  const AnsiString settings =
      Lines({"suitStyle=10", "suit_ori=-30", "G_value=7", "trk_dx=12", "mode_idx=3",
             "mode_old_ang=45", "touch_event=碰到"_gbk, "bl_touch=True", "bl_touch_person=0",
             "mode_style=走路"_gbk, "mode_style_b=闪动"_gbk, "act_name=下雨"_gbk, "act_value=9",
             "Style=1", "bl_as_bk=1", "def_move_Rect_Left=1", "def_move_Rect_Top=2",
             "def_move_Rect_Right=300", "def_move_Rect_Bottom=400"});
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 5, settings), 0, 0, false, false);
  EXPECT_EQ(layer.suitStyle, "10");
  EXPECT_EQ(layer.suit_ori, -30);
  const TG& g = *layer.Group(0);
  EXPECT_EQ(g.G_Value, 7);
  EXPECT_EQ(g.trk_dx, 12);
  EXPECT_EQ(g.mode_idx, 3);
  EXPECT_EQ(g.mode_old_ang, 45);
  EXPECT_EQ(g.touch_event, "碰到"_gbk);
  EXPECT_TRUE(g.bl_touch);
  EXPECT_FALSE(g.bl_touch_person);
  EXPECT_EQ(g.mode_style, "走路"_gbk);
  EXPECT_EQ(g.mode_style_b, "闪动"_gbk);
  EXPECT_EQ(g.act_name, "下雨"_gbk);
  EXPECT_EQ(g.act_value, 9);
  EXPECT_EQ(g.Style, 1);
  EXPECT_TRUE(g.bl_as_bk);
  EXPECT_EQ(g.def_move_Rect, (TRect{1, 2, 300, 400}));
}

TEST(LayerMaterialInsertTest, PaintOrderLineReplacesTheWholeList) {
  TL layer;
  // Three entries are there beforehand, so that a list that was merely added to would show up as
  // four.
  layer.ReadPaintOrder("1,0;2,0;3,0;");
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 5) + "PaintOrder=9,1;\r\n", 0, 0, false, false);
  EXPECT_EQ(layer.PaintOrder, (std::vector<TPaintOrderEntry>{{9, 1}}));
}

TEST(LayerMaterialInsertTest, ShapeKeysBeforeTheFirstGroupAreLost) {
  TL layer;
  // The name is the telling check: the square brings its own Left=3, which would hide a stray 500,
  // but it has no GName that could cover up "early".
  layer.AddMaterial({}, {}, MaterialBlock("Left=500\r\nGName=early\r\n" + SquareGroup(3, 4, 5)), 0,
                    0, false, false);
  ASSERT_EQ(layer.GroupCount, 1);
  EXPECT_EQ(layer.Group(0)->Unit(0)->Left, 3);
  EXPECT_EQ(layer.Group(0)->GName, "");
}

TEST(LayerMaterialInsertTest, LayerBlocksAreReadAsTheirGroups) {
  TL source;
  source.LName = "front";
  source.bl_hide = true;
  source.AddMaterial({}, {}, SquareGroup(0, 0, 5, "GName=a\r\n") + SquareGroup(9, 9, 5), 0, 0, false,
                     false);
  TL copy;
  // GetText writes the layer with its own keys around the groups. The reader takes only the
  // groups, so the copy keeps its empty name and stays visible, while the group text comes out the
  // same on both sides.
  copy.AddMaterial({}, {}, source.GetText(), 0, 0, false, false);
  EXPECT_EQ(copy.GroupCount, 2);
  EXPECT_EQ(copy.LName, "") << "layer keys are passed over";
  EXPECT_FALSE(copy.bl_hide);
  EXPECT_EQ(copy.WriteGroupsText(), source.WriteGroupsText());
}

TEST(LayerMaterialInsertTest, CentredMaterialCentresItsFrameRectangle) {
  fakes::ScopedSwitchesReset switches_reset;
  TL layer;
  // A frame rectangle (0,0)-(100,100) and a shape that sticks out to the
  // right: the frame, not the box, is centred.
  AnsiString frame = Lines({"U=1", "Left=0", "Top=0", "Width=100", "Height=100", "Shape=2020",
                            "Po=0,0;0,100;100,100;100,0;", "UEnd"});
  // The paper is given as height 600, then width 800, so its centre is (400, 300). The box of both
  // shapes is 150 wide; centring that instead would leave the frame's centre at x 375. The last
  // argument becomes the group's run_run_idx.
  const int index = layer.InsertMaterialCentred(
      {}, {}, "G\r\n" + frame + SquareUnit(90, 40, 60) + "GEnd\r\n", 0, 0, false, false, 600, 800, 4);
  ASSERT_EQ(index, 0);
  const TG& g = *layer.Group(0);
  const int f = g.FindShape(2020);
  ASSERT_GE(f, 0);
  EXPECT_EQ(g.Unit(f)->Left + g.Unit(f)->Width / 2.0, 400);
  EXPECT_EQ(g.Unit(f)->Top + g.Unit(f)->Height / 2.0, 300);
  EXPECT_EQ(g.run_run_idx, 4);

  TL empty;
  EXPECT_EQ(empty.InsertMaterialCentred({}, {}, "G\r\nGEnd\r\n", 0, 0, false, false, 600, 800, 0), 0)
      << "an empty group is still a group";
}

TEST(LayerMaterialInsertTest, ShadowGoesUnderTheLayerAndMoves) {
  TL layer;
  layer.ReadPaintOrder("1,0;");
  layer.AddMaterial({}, {}, SquareGroup(100, 100, 20, "GName=cat\r\n"), 0, 0, false, false);
  // No group has this name, so nothing is added although the shadow text is valid.
  EXPECT_FALSE(layer.AddShadowOf("dog", "G\r\nGEnd\r\n", 0));
  // The name is matched without regard to case, but the shadow is named after the spelling asked
  // for. It goes in at index 0 and pushes the cat to 1; without an angle it is shifted 30 to the
  // right and 30 up.
  ASSERT_TRUE(layer.AddShadowOf("CAT", SquareGroup(100, 100, 20, "Style=1\r\n"), 0));
  ASSERT_EQ(layer.GroupCount, 2);
  const TG& shadow = *layer.Group(0);
  EXPECT_EQ(shadow.GName, "CAT_阴影"_gbk);
  EXPECT_EQ(shadow.Unit(0)->Left, 130);
  EXPECT_EQ(shadow.Unit(0)->Top, 70);
  EXPECT_EQ(layer.Group(1)->GName, "cat");
  EXPECT_EQ(layer.PaintOrder, (std::vector<TPaintOrderEntry>{{1, 0}}))
      << "the paint order is read again from the layer's text";
}

TEST(LayerMaterialInsertTest, ShadowLeansWithItsAngle) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 100, "GName=cat\r\n"), 0, 0, false, false);
  // With an angle the shadow is not lifted by 30 as above: its bottom edge stays at 100, where the
  // shape stands, and only the upper part is moved.
  ASSERT_TRUE(layer.AddShadowOf("cat", SquareGroup(0, 0, 100), 30));
  TG& shadow = *layer.Group(0);
  // The bottom stays; the top leans right, foreshortened.
  const TRectD b = shadow.CalcBounds(false);
  EXPECT_EQ(b.bottom, 100);
  EXPECT_GT(b.right, 100);
  EXPECT_GT(b.top, 0);
}

}  // namespace
}  // namespace hlxk
