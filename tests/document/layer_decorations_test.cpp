// The layer's decoration doors: the self-drawn decoration text of the only
// selected group, and separating selected decoration stamps into plain
// shapes.
#include <gtest/gtest.h>

#include <cmath>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "platform/string_list.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;
using layer_fixtures::SquareUnit;

int CountLines(const AnsiString& text, std::string_view line) {
  TStringList lines;
  lines.SetText(text);
  int n = 0;
  for (int i = 0; i < lines.Count(); ++i)
    if (lines[i] == line) ++n;
  return n;
}

class LayerDecorationsTest : public ::testing::Test {
 protected:
  void Load(const AnsiString& text) { layer.AddMaterial({}, {}, text, 0, 0, false, false); }

  // Shape k of group g becomes a leaf stamp (kind 34) with two stamp points:
  // the first draws variant 0 (one square piece), the second variant 1 (two
  // pieces).
  void MakeStamp(int g, int k, bool selected) {
    TU& u = *layer.Group(g)->Unit(k);
    u.Shape = 34;
    u.Text = "0=0,0;0,0;10,0;10,10;0,10;\r"
             "0=0,0;0,0;20,0;20,4;0,4;\t81=0,0;0,0;5,5;";
    u.arc_mode = true;
    u.Po_3 = {{5, 5, 0}, {40, 40, 1}};
    u.Po = {{5, 5}, {40, 40}};
    u.select = selected ? 1 : 0;
  }

  TL layer;
};

TEST_F(LayerDecorationsTest, DecorationTextIsTheBoxWidthAndTheOutlineLines) {
  // A square, a text and an ellipse in one group; the text has no outline line.
  Load("G\r\n" + SquareUnit(100, 50, 10) + SquareUnit(130, 50, 10) + SquareUnit(100, 80, 30) +
       "GEnd\r\n");
  TG& g = *layer.Group(0);
  g.Unit(1)->Shape = 4;
  g.Unit(2)->Shape = 2;
  g.G_select = 1;
  const AnsiString want =
      "40=" + g.Unit(0)->CompactLine() + "\t" + g.Unit(2)->CompactLine();  // box 100 … 140
  ASSERT_FALSE(g.Unit(0)->CompactLine().empty());
  EXPECT_EQ(layer.DecorationText(), want);

  // Deleted shapes give no line.
  g.Unit(2)->deleted = true;
  EXPECT_EQ(layer.DecorationText(), "40=" + g.Unit(0)->CompactLine());
}

TEST_F(LayerDecorationsTest, DecorationTextNeedsOneSelectedGroupWithOutlines) {
  Load(SquareGroup(0, 0, 10) + SquareGroup(50, 0, 10));
  EXPECT_EQ(layer.DecorationText(), "");  // nothing selected
  layer.Group(0)->G_select = 1;
  layer.Group(1)->G_select = 1;
  EXPECT_EQ(layer.DecorationText(), "");  // two selected
  layer.Group(1)->G_select = 0;
  layer.Group(0)->Unit(0)->Shape = 4;    // a text only: nothing to stamp
  EXPECT_EQ(layer.DecorationText(), "");
}

TEST_F(LayerDecorationsTest, SeparatingGivesOneGroupOfPiecesPerGroupAndDeletesTheStamps) {
  Load("G\r\n" + SquareUnit(0, 0, 10) + SquareUnit(0, 0, 10) + SquareUnit(0, 0, 10) + "GEnd\r\n" +
       SquareGroup(200, 0, 10) + SquareGroup(400, 0, 10));
  MakeStamp(0, 0, true);
  MakeStamp(0, 1, false);            // not selected: stays
  layer.Group(0)->Unit(2)->select = 1;  // a selected plain square: no stamps
  MakeStamp(1, 0, true);
  layer.Group(2)->Unit(0)->select = 1;  // a group without stamps gives nothing

  const AnsiString text = layer.SeparateDecorations();
  EXPECT_EQ(CountLines(text, "G"), 2);
  EXPECT_EQ(CountLines(text, "GEnd"), 2);
  EXPECT_EQ(CountLines(text, "UEnd"), 6);  // 1 + 2 pieces for each stamp

  EXPECT_TRUE(layer.Group(0)->Unit(0)->deleted);
  EXPECT_FALSE(layer.Group(0)->Unit(1)->deleted);
  EXPECT_FALSE(layer.Group(0)->Unit(2)->deleted);
  EXPECT_TRUE(layer.Group(1)->Unit(0)->deleted);
  EXPECT_FALSE(layer.Group(2)->Unit(0)->deleted);

  // The text reads back as two groups of plain shapes.
  TL back;
  back.AddMaterial({}, {}, text, 0, 0, false, false);
  ASSERT_EQ(back.GroupCount, 2);
  EXPECT_EQ(back.Group(0)->UnitCount, 3);
  EXPECT_EQ(back.Group(1)->UnitCount, 3);
  EXPECT_EQ(back.Group(0)->Unit(2)->Shape, 81);

  // Nothing left to separate.
  EXPECT_EQ(layer.SeparateDecorations(), "");
}

TEST_F(LayerDecorationsTest, FactoryMadeStampsSeparateIntoTheirPieces) {
  // Maple leaves (34) and a self-drawn decoration (1010) made from a square's
  // decoration text, as the drawing tools put them down, selected.
  Load(SquareGroup(0, 0, 20));
  layer.Group(0)->G_select = 1;
  const AnsiString drawing = layer.DecorationText();
  ASSERT_FALSE(drawing.empty());
  for (const int kind : {34, 1010}) {
    layer.FreeGroups();
    const AnsiString parameters = kind == 1010 ? drawing : AnsiString{};
    layer.AddShape(100, 100, 0, 0, kind, 255, parameters, {}, 0, 0, false, true);
    ASSERT_EQ(layer.GroupCount, 1);
    const AnsiString text = layer.SeparateDecorations();
    EXPECT_EQ(CountLines(text, "G"), 1) << kind;
    EXPECT_GT(CountLines(text, "UEnd"), 0) << kind;
    EXPECT_TRUE(layer.Group(0)->Unit(0)->deleted) << kind;
  }
}

}  // namespace
}  // namespace hlxk
