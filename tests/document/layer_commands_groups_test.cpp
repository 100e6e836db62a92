// More layer doors: coordinate orders that are numeric (negative values
// too), point coordinates typed in, names and pictures, splitting a
// selection and the shape-style queries.
#include <gtest/gtest.h>

#include <cmath>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "foundation/program_switches.h"
#include "shapes/figure_fixtures.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using layer_fixtures::SquareGroup;

class LayerDoorsTest : public fakes::SwitchesReset {
 protected:
  // Squares of size 10 at (x, y).
  void Build(std::initializer_list<std::pair<int, int>> at, std::initializer_list<int> selected) {
    // The old groups go first, so a test can build twice and still find its squares from index 0.
    // The name carries the x value, which lets a test recognise a group after a re-sort has
    // changed its index.
    layer.FreeGroups();
    AnsiString text;
    for (auto [x, y] : at) text += SquareGroup(x, y, 10, "GName=g" + IntToText(x) + "\r\n");
    layer.AddMaterial({}, {}, text, 0, 0, false, false);
    for (int i : selected) layer.Group(i)->G_select = 1;
  }
  // For these squares the centre lies 5 beyond the left or top edge, so a square built at -105 has
  // its centre at -100.
  double CentreX(int i) const { return layer.Group(i)->CenterXY().x; }
  double CentreY(int i) const { return layer.Group(i)->CenterXY().y; }
  TL layer;
};

TEST_F(LayerDoorsTest, EvenSpreadOrdersNegativeCentresAsNumbers) {
  // Centres -100, -20 and 50: as texts "-00020" would come before "-00100".
  Build({{-105, 0}, {-25, 0}, {45, 0}}, {0, 1, 2});
  layer.ExecCommand("act_layer", ",set_layout_h");
  EXPECT_DOUBLE_EQ(CentreX(0), -100);
  // The outer centres, -100 and 50, stay where they are and the middle one goes halfway between
  // them: (-100 + 50) / 2 = -25.
  EXPECT_DOUBLE_EQ(CentreX(1), -25);
  EXPECT_DOUBLE_EQ(CentreX(2), 50);
  Build({{0, -1205}, {0, 5}, {0, -125}}, {0, 1, 2});
  layer.ExecCommand("act_layer", ",set_layout_v");
  // The centres start at -1200, 10 and -120. In number order the last group is the middle one, so
  // it is the one that moves, to (-1200 + 10) / 2 = -595.
  EXPECT_DOUBLE_EQ(CentreY(0), -1200);
  EXPECT_DOUBLE_EQ(CentreY(1), 10);
  EXPECT_DOUBLE_EQ(CentreY(2), -595);
}

TEST_F(LayerDoorsTest, PerspectiveResortIsNumericForNegativeKeys) {
  // Keys (top + bottom) -590, 210, -50 and -5990; a zero height maps every
  // point onto itself, so only the re-sort acts.  As texts the order would
  // be -50, -590, -5990, 210.
  Build({{0, -300}, {20, 100}, {40, -30}, {60, -3000}}, {});
  layer.ApplyPerspective(false, 0, 0, 0, 0);
  ASSERT_EQ(layer.GroupCount, 4);
  AnsiString order;
  for (int i = 0; i < layer.GroupCount; ++i) order += layer.Group(i)->GName + " ";
  // Lowest key first: -5990, -590, -50, 210.
  EXPECT_EQ(order, "g60 g0 g40 g20 ");
}

TEST_F(LayerDoorsTest, TypedPointCoordinatesAndGeometry) {
  Build({{100, 50}}, {0});
  TG& g = *layer.Group(0);
  TU& u = *g.Unit(0);
  // The point to edit is chosen by the shape's own state, here point 1, and not by an argument of
  // the call.
  u.select = 2;
  u.po_idx = 1;
  const double y_before = u.Po[1].y;
  // The result is false although the edit takes effect, so it cannot be read as a sign of success.
  EXPECT_FALSE(layer.EditPointCoordinate(nullptr, 1, "130"));
  // The typed 130 is a page position, while points are stored relative to the group's box, so BoxX
  // is taken off. Only x is written.
  EXPECT_DOUBLE_EQ(u.Po[1].x, 130 - g.BoxX);
  EXPECT_DOUBLE_EQ(u.Po[1].y, y_before);
}

TEST_F(LayerDoorsTest, NameAndPictureCommands) {
  Build({{0, 0}, {20, 0}}, {});
  layer.Group(1)->GName = "eye_face";
  // No group is selected, and both are renamed. A name with an underscore keeps its ending, so
  // "eye_face" becomes "new_face", while a name without one is replaced whole.
  layer.GroupNameCommand("GNAME", "new");
  EXPECT_EQ(layer.Group(0)->GName, "new");
  EXPECT_EQ(layer.Group(1)->GName, "new_face");
  TU& pic = *layer.Group(0)->Unit(0);
  pic.Shape = 3;
  pic.big_png_name = "big";
  // The last group has no picture and answers empty.
  EXPECT_EQ(layer.GroupNameCommand("get_bmp_big_name", {}), "");
  layer.Group(1)->Deleted = true;
  layer.FreeGroups();
}

TEST_F(LayerDoorsTest, SplitSelectionLeavesGroupsWithoutASelectionAlone) {
  Build({{0, 0}, {20, 0}}, {});
  TG& g = *layer.Group(1);
  // Loading adds to the group's shapes instead of replacing them: the square at 20 stays as shape
  // 0 and the one at 40 becomes shape 1.
  g.LoadText(SquareGroup(40, 0, 10), 0, 0, false, false);
  g.Unit(1)->select = 1;
  // The selected part is asked for first and leaves the group in place; asking for the rest marks
  // the group deleted. The part still carries the group's name.
  const AnsiString part = layer.SplitSelectionText(true);
  EXPECT_NE(part.find("Left=40"), AnsiString::npos);
  EXPECT_NE(part.find("GName=g20"), AnsiString::npos);
  EXPECT_FALSE(layer.Group(1)->Deleted);
  const AnsiString rest = layer.SplitSelectionText(false);
  EXPECT_NE(rest.find("Left=20"), AnsiString::npos);
  EXPECT_EQ(rest.find("Left=40"), AnsiString::npos);
  EXPECT_FALSE(layer.Group(0)->Deleted) << "the unselected group is not split";
  EXPECT_TRUE(layer.Group(1)->Deleted);
}

TEST_F(LayerDoorsTest, SplitTextSkipsShadowGroups) {
  Build({{0, 0}, {20, 0}}, {0, 1});
  // Style 1 makes this a shadow group: it is left out of the split text, and the shadow flag
  // reports that one was met.
  layer.Group(0)->Style = 1;
  const TBreakApartText split = layer.SplitText();
  const AnsiString& text = split.text;
  EXPECT_TRUE(split.shadow);
  EXPECT_NE(text.find("Left=20"), AnsiString::npos);
  EXPECT_EQ(text.find("Left=0\r\n"), AnsiString::npos);
}

TEST_F(LayerDoorsTest, NamedCopyTextAndCountsOfFigures) {
  Build({{0, 0}, {20, 0}}, {});
  EXPECT_EQ(layer.NamedGroupCopyText("nobody"), "");
  EXPECT_NE(layer.NamedGroupCopyText("g20").find("Left=20"), AnsiString::npos);
  // Two squares count as 2, so their corners are not counted one by one.
  EXPECT_EQ(layer.CountDrawPoints(), 2);
}

// A named figure group is copied whole: the figure with every bone, so
// that what is made from the copy (a shadow) shows the person.
TEST_F(LayerDoorsTest, NamedCopyOfAFigureGroupCarriesTheFigure) {
  layer.FreeGroups();
  layer.AddMaterial({}, {}, figure_fixtures::StandardFigureGroupText(), 0, 0, false, false);
  ASSERT_EQ(layer.GroupCount, 1);
  layer.Group(0)->GName = "MAN";
  const TU& figure = *layer.Group(0)->Unit(0);
  ASSERT_EQ(figure.Shape, 2222);
  ASSERT_EQ(figure.bones.size(), 16u);
  const AnsiString copy = layer.NamedGroupCopyText("MAN");
  ASSERT_FALSE(copy.empty());
  TG back;
  back.LoadText(copy, 0, 0, false, true);
  ASSERT_EQ(back.UnitCount, 1);
  EXPECT_EQ(back.Unit(0)->Shape, 2222);
  EXPECT_EQ(back.Unit(0)->bones.size(), 16u);
  // The points come back exactly equal, so neither writing the copy nor loading it at offset 0 may
  // shift or round them.
  EXPECT_EQ(back.Unit(0)->Po, figure.Po);
}

TEST_F(LayerDoorsTest, SkeletonExportOfTheFirstSelectedGroup) {
  Build({{0, 0}, {20, 0}}, {});
  // No value and an empty text are different answers: the first means no group was selected, the
  // second that the selected group had nothing to export.
  EXPECT_EQ(layer.ExecCommand("skeleton_get_kg_toText", {}), std::nullopt)
      << "nothing without a selected group";
  layer.Group(1)->G_select = 1;
  EXPECT_EQ(layer.ExecCommand("skeleton_get_kg_toText", {}), "")
      << "a group without a figure exports nothing";
  layer.Group(1)->Unit(0)->Shape = 2222;
  layer.Group(1)->Unit(0)->bones_text = "KG\r\nKGEnd\r\n";
  // The command name is matched without regard to case. A missing answer turns into an empty text,
  // which then fails the check of the first line.
  const AnsiString exported = layer.ExecCommand("SKELETON_get_kg_toText", {}).value_or("");
  EXPECT_EQ(exported.rfind("old_track=", 0), 0u);
  // Line breaks inside the bones text are written as the bytes 5 and 6, so the whole block fits on
  // a single KG= line.
  EXPECT_NE(exported.find("KG=KG\x05\x06KGEnd\x05\x06\r\n"), AnsiString::npos);
}

}  // namespace
}  // namespace hlxk
