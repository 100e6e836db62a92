// The layer's block text: exact layout, key reader, paint-order text and the
// other group texts.
#include <gtest/gtest.h>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;
using layer_fixtures::SquareGroup;
using layer_fixtures::SquareUnit;

// Feeds a layer's lines the way the page parser does.
void ParseLayerLines(TL& layer, std::string_view text) {
  // A line's owner follows from its position: G and U open a new group or shape, and the keys
  // after them go to whatever was opened last. GEnd and L are dropped here, while UEnd and LEnd
  // still reach ReadKey, so ReadKey has to take them without harm.
  block_lines::ForEachLine(text, [&](std::string_view line) {
    std::string_view key, value;
    block_lines::SplitLine(line, key, value);
    if (key == "G")
      layer.AppendGroup(false);
    else if (key == "U")
      layer.AddShapeToCurrent();
    else if (key != "GEnd" && key != "L")
      layer.ReadKey(key, value);
  });
}

// The L and LEnd lines come from the layer itself, so they stay when there is nothing to write
// between them, whereas the groups' own text is then empty.
TEST(LayerBlockTextTest, EmptyLayerIsTwoLines) {
  TL layer;
  EXPECT_EQ(layer.GetText(), "L\r\nLEnd\r\n");
  EXPECT_EQ(layer.WriteGroupsText(), "");
}

TEST(LayerBlockTextTest, LayerKeysInTheirOrderThenGroupsThenExtra) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(1, 2, 3, "GName=a\r\n") + SquareGroup(4, 5, 6), 0, 0, false,
                    false);
  layer.LName = "背景"_gbk;
  layer.bl_as_bk = layer.bl_backbmp = layer.bl_hide = true;
  // Zero is a real value here and gets its line; the value that leaves the line out is -1, set
  // further down.
  layer.Loop_Move_Bg = 0;
  layer.ReadPaintOrder("3,0;4,12;4,15;");
  // A group marked Deleted stays in the layer but gives no text, so the expected text holds group
  // 0 alone.
  layer.Group(1)->Deleted = true;
  const AnsiString expected = Lines({"L", "LName=" + "背景"_gbk, "bl_as_bk=1", "bl_backbmp=1",
                                     "bl_hide=1", "Loop_Move_Bg=0",
                                     "PaintOrder=3,0;4,12;4,15;"}) +
                              layer.Group(0)->WriteText(true, {}) + "extra\r\nLEnd\r\n";
  // The extra text goes in as it stands, after the last group and just before LEnd.
  EXPECT_EQ(layer.WriteText("extra\r\n"), expected);

  // With each key back at the value that is not written, the layer's own lines shrink to L and
  // LEnd again, and only the remaining group stands between them.
  layer.Loop_Move_Bg = -1;
  layer.bl_as_bk = layer.bl_backbmp = layer.bl_hide = false;
  layer.LName.clear();
  layer.PaintOrder.clear();
  EXPECT_EQ(layer.GetText(), "L\r\n" + layer.Group(0)->WriteText(true, {}) + "LEnd\r\n");
}

TEST(LayerBlockTextTest, PaintOrderText) {
  struct Case {
    const char* text;
    std::vector<TPaintOrderEntry> pairs;
  } cases[] = {
      {"", {}},
      {"1,2", {}},                               // no ';': the list empties
      {"1,2;3,4", {{1, 2}}},                     // no final ';': one pair
      {"3,0;4,12;4,15;", {{3, 0}, {4, 12}, {4, 15}}},
      {"x,5;", {{0, 5}}},                        // not a number reads 0
      {"7;8,9;", {{0, 7}, {8, 9}}},              // a pair without ',' keeps its first 0
  };
  for (const Case& c : cases) {
    TL layer;
    // The list starts with a pair that is in none of the texts, so a reader that appended, or that
    // left the list alone on empty input, would fail.
    layer.PaintOrder = {{99, 99}};
    layer.ReadPaintOrder(c.text);
    EXPECT_EQ(layer.PaintOrder, c.pairs) << c.text;
  }
  TL layer;
  layer.ReadPaintOrder("3,0;4,12;4,15;");
  EXPECT_EQ(layer.WritePaintOrder(), "3,0;4,12;4,15;");
}

// The first number of a pair is matched with a group's Order, not with its index. Group 0 has
// Order 7 and meets 7,3 and 7,5, which gives "3,5," in the list's order with a comma after each
// number.
TEST(LayerBlockTextTest, GroupPartListNamesTheBonesPairedWithTheGroup) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 5, "Order=7\r\n") + SquareGroup(0, 0, 5, "Order=2\r\n"),
                    0, 0, false, false);
  layer.ReadPaintOrder("7,3;2,0;7,5;");
  EXPECT_EQ(layer.GroupPartList(0), "3,5,");
  EXPECT_EQ(layer.GroupPartList(1), "0,");
  // There are only groups 0 and 1; an index past the end answers empty.
  EXPECT_EQ(layer.GroupPartList(2), "");
  layer.PaintOrder.clear();
  EXPECT_EQ(layer.GroupPartList(0), "");
}

TEST(LayerBlockTextTest, KeyReaderTakesLayerKeysAndPassesTheRestDown) {
  TL layer;
  // Each value tests one reading rule: blanks and tabs around the name are cut off, "True" and "1"
  // switch a flag on, "yes" does not, and "abc" reads as 0.
  ParseLayerLines(layer, Lines({"LName= \t" + "名字"_gbk + " ", "bl_hide=True", "bl_backbmp=yes", "bl_as_bk=1",
                                "Loop_Move_Bg=abc", "GName=lost", "G", "U=1", "Left=7",
                                "Shape=0", "Po=0,0;1,1;", "UEnd", "GName=kept", "GEnd"}));
  EXPECT_EQ(layer.LName, "名字"_gbk);
  EXPECT_TRUE(layer.bl_hide);
  EXPECT_FALSE(layer.bl_backbmp);
  EXPECT_TRUE(layer.bl_as_bk);
  EXPECT_EQ(layer.Loop_Move_Bg, 0);
  ASSERT_EQ(layer.GroupCount, 1);
  // "GName=lost" comes before the first G, when there is no group to take it. "GName=kept" comes
  // after UEnd and still reaches the open group.
  EXPECT_EQ(layer.Group(0)->GName, "kept");
  EXPECT_EQ(layer.Group(0)->Unit(0)->Left, 7);
}

TEST(LayerBlockTextTest, WritingAndReadingDropsDeletedGroups) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 5, "GName=a\r\n") + SquareGroup(9, 9, 5, "GName=b\r\n"),
                    0, 0, false, false);
  // Deleting only sets a mark, so the first layer still holds two groups while its text, and the
  // layer read from it, has one.
  layer.Group(0)->Deleted = true;
  TL again;
  ParseLayerLines(again, layer.GetText());
  ASSERT_EQ(again.GroupCount, 1);
  EXPECT_EQ(again.Group(0)->GName, "b");
  EXPECT_EQ(again.GetText(), layer.GetText());
}

TEST(LayerBlockTextTest, NumberedShapesShareTheirGroupsNumber) {
  TL layer;
  const AnsiString pair = "G\r\n" + SquareUnit(0, 0, 5) + SquareUnit(9, 0, 5) + "GEnd\r\n";
  layer.AddMaterial({}, {}, pair + SquareGroup(0, 9, 5) + pair, 0, 0, false, false);
  layer.Group(1)->Deleted = true;  // still counts for the numbering
  // Writing has a side effect: it stores the numbers in the shapes' group_no, which the checks
  // below read. A number is the group's index plus one, so group 2 gets "3" although group 1 is
  // deleted.
  const AnsiString text = layer.WriteShapesNumbered();
  EXPECT_EQ(layer.Group(0)->Unit(0)->group_no, "1");
  EXPECT_EQ(layer.Group(0)->Unit(1)->group_no, "1");
  EXPECT_EQ(layer.Group(2)->Unit(0)->group_no, "3");
  EXPECT_EQ(text, layer.Group(0)->UnitsText({}) + layer.Group(2)->UnitsText({}));
  EXPECT_EQ(text.find("GName"), AnsiString::npos) << "no group lines";
}

TEST(LayerBlockTextTest, PaintOrderedShapesFollowTheList) {
  TL layer;
  layer.AddMaterial({}, {},
                    SquareGroup(0, 0, 5, "Order=1\r\n") + SquareGroup(10, 0, 5, "Order=2\r\n") +
                        SquareGroup(20, 0, 5),
                    0, 0, false, false);
  // The list names Order 2 before Order 1, so group 1 is written before group 0. Group 2 has no
  // Order in its text and matches no pair; it comes last instead of being lost.
  layer.ReadPaintOrder("2,0;1,0;");
  EXPECT_EQ(layer.WriteShapesNumbered(), layer.Group(1)->UnitsText({}) +
                                             layer.Group(0)->UnitsText({}) +
                                             layer.Group(2)->UnitsText({}));
}

TEST(LayerBlockTextTest, SelectionTextLeavesTheOrderOutAndRestoresIt) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 5, "Order=4\r\nGName=x\r\nG_Value=3\r\n"), 0, 0, false,
                    false);
  TG& g = *layer.Group(0);
  g.G_select = 1;
  const AnsiString text = layer.WriteSelectionText();
  EXPECT_EQ(text.find("Order="), AnsiString::npos);
  EXPECT_NE(text.find("GName=x\r\nG_Value=3\r\nGEnd\r\n"), AnsiString::npos);
  EXPECT_EQ(g.Order, 4);
  EXPECT_EQ(layer.WriteUnselectedText(), "") << "the only group is selected";
  g.G_select = 0;
  g.Style = 2;
  // Of the group's own keys only Style is written here: the name x, the value 3 and the Order 4
  // are all still set on the group but do not appear.
  EXPECT_EQ(layer.WriteUnselectedText(), "G\r\nStyle=2\r\n" + g.UnitsText({}) + "GEnd\r\n");
}

TEST(LayerBlockTextTest, ShadowTextIsGreyAndMarked) {
  TL layer;
  layer.AddMaterial({}, {}, SquareGroup(0, 0, 5) + SquareGroup(9, 9, 5), 0, 0, false, false);
  // Only the shape is selected, not its group, and that is enough for the shadow text.
  layer.Group(1)->Unit(0)->select = 1;
  layer.Group(1)->Unit(0)->BrushColor = 255;
  const AnsiString text = layer.WriteShadowText();
  // Searching backwards from position 0 can only match at the very start, so this checks that the
  // text begins with these lines.
  EXPECT_EQ(text.rfind("G\r\nStyle=1\r\nU=1\r\n", 0), 0u);
  EXPECT_NE(text.find("BrushColor=8421504"), AnsiString::npos);
  // The grey, 128 in each of the three colour channels, belongs to the text only; the shape in the
  // layer keeps its own colour.
  EXPECT_EQ(layer.Group(1)->Unit(0)->BrushColor, 255);
}

}  // namespace
}  // namespace hlxk
