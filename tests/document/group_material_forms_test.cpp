// The group's material, selection, shadow, split, break-apart and
// unselected forms, and the merge and break-apart tests.
#include <gtest/gtest.h>

#include "document/figure_part_services.h"
#include "document/group.h"
#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "foundation/program_switches.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;
using layer_fixtures::SquareUnit;

// The search resumes one character after each hit, so overlapping matches would count too; the
// texts searched for here cannot overlap themselves.
int Occurrences(std::string_view text, std::string_view what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A group of the given number of squares, 10 pixels each, side by side.
class Forms : public fakes::SwitchesReset {
 protected:
  // May be called again on the same group, since loading replaces the earlier shapes, as the count
  // check confirms. A failed check leaves only this helper, and the test itself goes on.
  void Make(int squares) {
    AnsiString text = "G\r\n";
    // The squares start 20 pixels apart and are 10 wide, so the third one begins at x = 40.
    for (int i = 0; i < squares; ++i) text += SquareUnit(i * 20, 0, 10);
    text += "GEnd\r\n";
    g.LoadText(text, 0, 0, false, true);
    ASSERT_EQ(g.UnitCount, squares);
  }
  TG g;
};

TEST_F(Forms, MaterialFormWritesItsLinesInOrderAndTravelsThroughALayer) {
  Make(2);
  // Style 0 without a shadow writes no Style line.
  g.Style = 0;
  g.mode_style = "walk";
  g.act_value = 4;
  g.touch_sc = "hit";
  g.bl_touch = true;
  g.GName = "A$1";
  g.G_Value = 7;
  g.bl_as_bk = true;
  g.def_move_Rect = {1, 2, 30, 40};
  // The id, angle and graph file are set only to show that the material form leaves them out.
  g.id = "keep-out";
  g.G_Ang = 33;
  g.graph_file = "pic.png";
  // A deleted shape is not written, so the layer gets back a group with one shape.
  g.Unit(1)->deleted = true;
  const AnsiString text = g.WriteMaterialText(false, {});

  const AnsiString u0 = g.Unit(0)->BlockText({});
  // The order matters: the mode and touch lines come before the shape blocks, the name, value and
  // move rectangle after them.
  EXPECT_EQ(text, Lines({"G", "mode_style=walk", "act_value=4", "touch_sc=hit", "bl_touch=1"}) + u0 +
                      Lines({"GName=A$1", "G_Value=7", "bl_as_bk=1", "def_move_Rect_Left=1",
                             "def_move_Rect_Top=2", "def_move_Rect_Right=30",
                             "def_move_Rect_Bottom=40", "GEnd"}));
  for (const char* absent : {"id=", "G_Ang=", "graph_file=", "Style="})
    EXPECT_EQ(text.find(absent), AnsiString::npos) << absent;

  TL layer;
  layer.AddMaterial({}, {}, text, 0, 0, false, false);
  ASSERT_EQ(layer.GroupCount, 1);
  const TG& back = *layer.Group(0);
  EXPECT_EQ(back.GName, "A$1");
  EXPECT_EQ(back.G_Value, 7);
  EXPECT_TRUE(back.bl_as_bk);
  EXPECT_EQ(back.def_move_Rect, (TRect{1, 2, 30, 40}));
  EXPECT_EQ(back.mode_style, "walk");
  EXPECT_EQ(back.LiveUnitCount(), 1);
}

TEST_F(Forms, ShadowSwitchDecidesStyleAndColours) {
  // A shadow turns style 0 into 1, while a style already set is kept. The grey depends on the
  // shadow switch alone and not on the style.
  struct Case {
    int style;
    bool shadow;
    const char* style_line;  // nullptr: no Style line
  };
  for (const Case c : {Case{0, false, nullptr}, Case{0, true, "G\r\nStyle=1\r\n"},
                       Case{3, true, "G\r\nStyle=3\r\n"}, Case{3, false, "G\r\nStyle=3\r\n"}}) {
    Make(1);
    g.Style = c.style;
    g.Unit(0)->PenColor = 255;
    const AnsiString text = g.WriteMaterialText(c.shadow, {});
    if (c.style_line == nullptr)
      EXPECT_EQ(text.find("Style="), AnsiString::npos);
    else
      EXPECT_EQ(text.rfind(c.style_line, 0), 0u) << c.style << " " << c.shadow;
    // 8421504 is 0x808080, a mid grey, which appears only in the shadow form and stands in for the
    // pen colour 255.
    EXPECT_EQ(text.find("8421504") != AnsiString::npos, c.shadow);
  }
}

TEST_F(Forms, DeletedGroupWritesNoForm) {
  Make(2);
  // The group is selected so that the forms which need a selection are empty because of the
  // deletion.
  g.G_select = 1;
  g.Deleted = true;
  EXPECT_EQ(g.WriteMaterialText(true, {}), "");
  EXPECT_EQ(g.WriteSelectionText({}), "");
  EXPECT_EQ(g.WriteShadowText(), "");
  EXPECT_EQ(g.WriteUnselectedText({}), "");
  EXPECT_EQ(g.WriteUnselectedBlock({}), "");
  EXPECT_EQ(g.AllUnitsTextIfSelected(), "");
}

TEST_F(Forms, SelectionFormOfSomeShapesMakesOneNamedGroupEach) {
  Make(3);
  g.GName = "A$1";
  g.G_Value = 5;
  g.G_select = 2;
  g.Unit(0)->select = 1;
  g.Unit(2)->select = 1;
  const AnsiString text = g.WriteSelectionText({});
  // Two of the three shapes are selected, and each is written as a group of its own that repeats
  // the name and value.
  EXPECT_EQ(Occurrences(text, "G\r\nU=1"), 2);
  EXPECT_EQ(Occurrences(text, "GName=A$1\r\n"), 2);
  EXPECT_EQ(Occurrences(text, "G_Value=5\r\n"), 2);

  TL layer;
  layer.AddMaterial({}, {}, text, 0, 0, false, false);
  ASSERT_EQ(layer.GroupCount, 2);
  EXPECT_EQ(layer.Group(1)->GName, "A$1");
  // The second group holds the third square, at its place on the page.
  EXPECT_DOUBLE_EQ(layer.Group(1)->Unit(0)->Left, 40);

  g.Unit(2)->deleted = true;
  EXPECT_EQ(Occurrences(g.WriteSelectionText({}), "GEnd"), 1)
      << "a deleted shape makes no empty group";

  g.G_select = 1;
  // With the whole group selected the shapes stay together in one group, exactly as in the plain
  // material form.
  EXPECT_EQ(g.WriteSelectionText({}), g.WriteMaterialText(false, {}));
}

// Figure services whose shadow block is recognisable.
class MarkedShadow : public FigurePartServices {
 public:
  AnsiString FigureShadowText(TU&) override { return "G\r\nStyle=1\r\nfigure\r\nGEnd\r\n"; }
};

TEST_F(Forms, FigureGivesItsOwnShadowBlock) {
  Make(2);
  MarkedShadow marked;
  SetFigurePartServices(&marked);
  // For a shape of this kind the shadow form takes the block from the services as it is, with no
  // shape text around it.
  g.Unit(1)->Shape = 2222;
  g.G_select = 2;
  g.Unit(1)->select = 1;
  EXPECT_EQ(g.WriteShadowText(), "G\r\nStyle=1\r\nfigure\r\nGEnd\r\n");
  // The services object is local to this test, so the global pointer must be cleared before it
  // goes out of scope.
  SetFigurePartServices(nullptr);
}

TEST_F(Forms, ShadowFormOfSelectedShapesIsOneGreyShadowGroupEach) {
  Make(2);
  g.G_select = 2;
  g.Unit(1)->select = 1;
  const AnsiString text = g.WriteShadowText();
  // A find limited to position 0 tests how the text begins. The shape is written through the
  // filtered form with its last argument true, inside a group of style 1.
  EXPECT_EQ(text.rfind("G\r\nStyle=1\r\n" + g.Unit(1)->BlockTextFiltered({}, true), 0), 0u);
  EXPECT_EQ(Occurrences(text, "GEnd"), 1);
  g.G_select = 1;
  EXPECT_EQ(g.WriteShadowText(), g.WriteMaterialText(true, {}));
}

TEST_F(Forms, SplitFigureWithoutFigure) {
  Make(2);
  g.GName = "tree";
  EXPECT_EQ(g.SplitFigureText(true), "") << "unselected";
  EXPECT_EQ(g.SplitFigureText(false), "");
  EXPECT_FALSE(g.Deleted);

  g.G_select = 1;
  // Passing true asks for the figure's part, which is empty here because the group holds no
  // figure.
  EXPECT_EQ(g.SplitFigureText(true), "");
  EXPECT_FALSE(g.Deleted) << "asking for the part leaves the group alone";
  // Passing false returns what remains and marks the group deleted, so a caller wanting both texts
  // asks for the part first.
  const AnsiString rest = g.SplitFigureText(false);
  EXPECT_TRUE(g.Deleted);
  EXPECT_EQ(rest, "G\r\n" + g.Unit(0)->BlockText({}) + g.Unit(1)->BlockText({}) +
                      "GName=tree\r\nGEnd\r\n");
}

TEST_F(Forms, SplitEditedUnitSeparatesThePointEditedShape) {
  Make(3);
  g.GName = "cat";
  g.G_select = 2;
  g.Unit(1)->select = 2;
  EXPECT_EQ(g.SplitEditedUnitText(true), "") << "only in the edit state";
  g.G_select = 3;
  // The point-edited shape goes into a group of its own with "_P" added to the name. As with the
  // figure split, this call changes nothing and the one for the rest deletes the group.
  const AnsiString part = g.SplitEditedUnitText(true);
  EXPECT_EQ(part, "G\r\n" + g.Unit(1)->BlockText({}) + "GName=cat_P\r\nGEnd\r\n");
  EXPECT_FALSE(g.Deleted);
  const AnsiString rest = g.SplitEditedUnitText(false);
  EXPECT_TRUE(g.Deleted);
  EXPECT_EQ(rest, "G\r\n" + g.Unit(0)->BlockText({}) + g.Unit(2)->BlockText({}) +
                      "GName=cat\r\nGEnd\r\n");
}

TEST_F(Forms, AllUnitsOnlyWhenSelected) {
  Make(2);
  EXPECT_EQ(g.AllUnitsTextIfSelected(), "");
  g.G_select = 2;
  // State 2 is enough to get all the shapes, although none is selected itself. The blocks come
  // without the G and GEnd lines around them.
  EXPECT_EQ(g.AllUnitsTextIfSelected(), g.Unit(0)->BlockText({}) + g.Unit(1)->BlockText({}));
}

TEST_F(Forms, SelectedEllipsesBecomePolygons) {
  // The fifth number is the kind: 2 makes an ellipse, and the second shape has kind 0 and needs no
  // conversion.
  g.AddUnit(10, 10, 40, 20, 2, 0, {}, {}, 0, 0, false);
  g.AddUnit(10, 10, 40, 20, 0, 0, {}, {}, 0, 0, false);
  ASSERT_EQ(g.Unit(0)->Shape, 2);
  EXPECT_FALSE(g.ConvertSelectedEllipses()) << "unselected";
  EXPECT_EQ(g.Unit(0)->Shape, 2);
  g.G_select = 1;
  EXPECT_TRUE(g.ConvertSelectedEllipses());
  EXPECT_EQ(g.Unit(0)->Shape, 0);
  // The ellipse is now an outline with more points than a rectangle's four, which is why a second
  // call finds nothing to do.
  EXPECT_GT(g.Unit(0)->Po.size(), 4u);
  EXPECT_FALSE(g.ConvertSelectedEllipses()) << "nothing left to convert";
}

TEST_F(Forms, UnselectedForms) {
  Make(3);
  g.Style = 2;
  g.G_select = 2;
  g.Unit(0)->select = 1;
  g.Unit(2)->deleted = true;
  // The selected first shape is skipped and the second gets a group of its own. The deleted third
  // still produces a group, with the style but no shape lines.
  EXPECT_EQ(g.WriteUnselectedText({}),
            "G\r\nStyle=2\r\n" + g.Unit(1)->BlockText({}) + "GEnd\r\nG\r\nStyle=2\r\nGEnd\r\n");
  EXPECT_EQ(g.WriteUnselectedBlock({}), "") << "a selected group";
  g.G_select = 1;
  EXPECT_EQ(g.WriteUnselectedText({}), "");

  g.G_select = 0;
  // With the group unselected, its live shapes share one group, and the first is included although
  // its own select is still 1.
  EXPECT_EQ(g.WriteUnselectedBlock({}),
            "G\r\nStyle=2\r\n" + g.Unit(0)->BlockText({}) + g.Unit(1)->BlockText({}) + "GEnd\r\n");
}

TEST_F(Forms, MoveRectIsSetOnlyWithArea) {
  struct Case {
    TRect r;
    bool set;
  };
  // Width and height must both be above zero: the second case has no height, and the third has a
  // width of 4 - 5 = -1.
  for (const Case c : {Case{{0, 0, 0, 0}, false}, Case{{0, 0, 10, 0}, false},
                       Case{{5, 5, 4, 10}, false}, Case{{0, 0, 1, 1}, true}}) {
    g.def_move_Rect = c.r;
    EXPECT_EQ(g.HasMoveRect(), c.set);
  }
}

}  // namespace
}  // namespace hlxk
