/*
 * Feeds typed numbers, design lines and replacement material into small polygon groups and checks
 * where the shapes end up. SetTypedValue edits the current vertex, while SetGeometryValue moves,
 * sizes or turns the group by a numeric code: 1 for x, 3 for width, 5 for the angle, 12 for width
 * and height, 13 for x and y. A shape of kind 2020 acts as the frame that typed values refer to.
 * The replacement tests differ by whether old and new content are figures, and a recorder stands
 * in for the figure services.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/group.h"
#include "document/layer_page_fixtures.h"
#include "group_transform_fixtures.h"
#include "shapes/figure/figure_services.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using transform_groups::AddPolygon;
using transform_groups::AddRect;
using transform_groups::PagePoints;

TEST(GroupTypedValue, PointEditingSetsTheCurrentVertexOnly) {
  TG g;
  TU& a = AddRect(g, 10, 20, 50, 60);
  TU& b = AddRect(g, 100, 100, 150, 150);
  const auto other = PagePoints(b);
  a.select = 2;
  a.po_idx = 1;
  g.G_select = 2;
  EXPECT_FALSE(g.SetTypedValue(1, "120"));
  // The typed number is a page position, while Po is relative to the shape, so Left is taken off:
  // 120 - 10 = 110. The shape itself does not move.
  EXPECT_DOUBLE_EQ(a.Po[1].x, 120 - 10);
  EXPECT_FALSE(g.SetTypedValue(2, "30"));
  EXPECT_DOUBLE_EQ(a.Po[1].y, 30 - 20);
  EXPECT_EQ(PagePoints(b), other);
}

TEST(GroupTypedValue, NothingWithoutASelectedShape) {
  TG g;
  TU& a = AddRect(g, 10, 20, 50, 60);
  // Selecting the group is not enough here: without a selected shape the call answers false and
  // changes nothing.
  g.G_select = 1;
  EXPECT_FALSE(g.SetTypedValue(1, "300"));
  EXPECT_DOUBLE_EQ(a.Left, 10);
}

TEST(GroupGeometryValue, XAndYPlaceTheBoxOrigin) {
  TG g;
  AddRect(g, 10, 20, 50, 60);
  AddRect(g, 70, 25, 90, 40);
  EXPECT_TRUE(g.SetGeometryValue(13, "-30,200"));
  EXPECT_EQ(g.BoxLeft(), -30);
  EXPECT_EQ(g.BoxTop(), 200);
  // The width stays 90 - 10 = 80, so placing the box moves the shapes without stretching them.
  EXPECT_EQ(g.BoxWidth(), 80);
  g.SetGeometryValue(1, "5");
  EXPECT_EQ(g.BoxLeft(), 5);
}

TEST(GroupGeometryValue, XMovesTheFrameRectangleThere) {
  TG g;
  AddRect(g, 0, 0, 150, 80);
  AddRect(g, 20, 10, 120, 70, 2020);
  g.SetGeometryValue(1, "300");
  const int f = g.FindFrameUnit();
  ASSERT_GE(f, 0);
  EXPECT_DOUBLE_EQ(g.Unit(f)->Left, 300);
  // The frame starts 20 to the right of the box, so putting its left edge at 300 leaves the box at
  // 300 - 20 = 280.
  EXPECT_EQ(g.BoxLeft(), 280);
}

TEST(GroupGeometryValue, WidthIsTakenForTheFrameRectangle) {
  TG g;
  AddRect(g, 0, 0, 150, 80);
  AddRect(g, 20, 10, 120, 70, 2020);  // 100 wide in a box 150 wide
  ASSERT_EQ(g.BoxWidth(), 150);
  g.SetGeometryValue(3, "300");
  // The frame goes from 100 to 300, a factor of 3, and the box follows from 150 to 450. The height
  // has its own code and stays at 80.
  EXPECT_EQ(g.BoxWidth(), 450);
  EXPECT_EQ(g.BoxHeight(), 80);
}

TEST(GroupGeometryValue, WidthAndHeightWithoutFrame) {
  TG g;
  AddRect(g, 10, 10, 110, 60);
  g.SetGeometryValue(12, "200,25");
  EXPECT_EQ(g.BoxLeft(), 10);
  EXPECT_EQ(g.BoxWidth(), 200);
  EXPECT_EQ(g.BoxHeight(), 25);
}

TEST(GroupGeometryValue, ZeroAngleChangesNothing) {
  TG g;
  TU& a = AddRect(g, 10, 10, 110, 60);
  const auto before = PagePoints(a);
  EXPECT_TRUE(g.SetGeometryValue(5, "0"));
  // Shape 0 is fetched from the group again, so the comparison also holds if the call put a new
  // object in its place.
  EXPECT_EQ(PagePoints(g.Unit(0) == &a ? a : *g.Unit(0)), before);
}

TEST(GroupDesignLines, LineWithoutPositionGoesToTheBoxOrigin) {
  TG g;
  AddRect(g, 40, 50, 80, 90);
  AddRect(g, 60, 70, 100, 120);
  // The first line has only a name and points, the second also a position, which counts from the
  // box origin 40,50: 40 + 5 = 45 and 50 + 7 = 57. Lines go to the shapes in order and rename
  // them.
  const AnsiString design = "Nose=0,0;10,0;5,8;\r\nMouth=5,7=0,0;20,0;";
  EXPECT_TRUE(g.ApplyDesignLines(&design));
  const TU& nose = *g.Unit(0);
  EXPECT_EQ(nose.UName, "Nose");
  EXPECT_DOUBLE_EQ(nose.Left, 40);
  EXPECT_DOUBLE_EQ(nose.Top, 50);
  ASSERT_EQ(nose.Po.size(), 3u);
  EXPECT_DOUBLE_EQ(nose.Po[2].y, 8);
  const TU& mouth = *g.Unit(1);
  EXPECT_EQ(mouth.UName, "Mouth");
  EXPECT_DOUBLE_EQ(mouth.Left, 45);
  EXPECT_DOUBLE_EQ(mouth.Top, 57);
}

TEST(GroupDesignLines, NoneGivenAndNoneStored) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  // A null pointer asks for the group's own stored lines, and with none there the call answers
  // false.
  EXPECT_FALSE(g.ApplyDesignLines(nullptr));
}

TEST(GroupReplace, NamedReplacementNeedsTheName) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  g.GName = "Tree";
  EXPECT_FALSE(g.ReplaceNamedContent("1", "G\r\nU\r\nGEnd", "New", "Bush"));
  EXPECT_EQ(g.GName, "Tree");
  // Two empty names do not count as a match, so a nameless group cannot be replaced by name.
  g.GName.clear();
  EXPECT_FALSE(g.ReplaceNamedContent("1", "G\r\nU\r\nGEnd", "New", ""));
}

TEST(GroupReplace, SelectedReplacementNeedsASelectedGroup) {
  TG g;
  AddRect(g, 0, 0, 10, 10);
  EXPECT_FALSE(g.ReplaceSelectedContent("1", "G\r\nU\r\nGEnd"));
  EXPECT_EQ(g.UnitCount, 1);
}

TEST(GroupBaseY, VerticalBaseLineAnswersZero) {
  TG g;
  TU& u = AddPolygon(g, {{5, 0}, {9, 3}, {5, 10}});
  u.base_po = u.Po;
  // Points 0 and 2 share x 5, so the slope would divide by zero; the answer is 0 instead.
  EXPECT_EQ(g.InterpolateBaseY(0, 0, 1, 2), 0);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST(GroupReplace, KeepingBoxFitsTheNewContentIntoTheOldBox) {
  TG source;
  transform_groups::AddRect(source, 0, 0, 20, 10);
  transform_groups::AddRect(source, 30, 0, 40, 40);
  const AnsiString text = source.WriteText(false, {});
  ASSERT_FALSE(text.empty());
  TG g;
  transform_groups::AddRect(g, 100, 200, 300, 300);
  g.GName = "Tree";
  // The name matches in any case. The material is 40 by 40 and the old box 200 by 100, so it is
  // stretched 5 times across and 2.5 times down to fill the same place.
  EXPECT_TRUE(g.ReplaceNamedContent("1", text, "Bush", "TREE"));
  EXPECT_EQ(g.GName, "Bush");
  EXPECT_EQ(g.LiveUnitCount(), 2);
  g.UpdateBox();
  EXPECT_EQ(g.BoxLeft(), 100);
  EXPECT_EQ(g.BoxTop(), 200);
  EXPECT_EQ(g.BoxWidth(), 200);
  EXPECT_EQ(g.BoxHeight(), 100);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

// The head replacements the figure services were asked for.
class HeadRecorder : public FigureServices {
 public:
  // The recorder registers itself for the whole program and takes itself out on destruction, so no
  // pointer to it is left behind. Only one should be alive at a time, and it should be declared
  // before the group that uses it.
  HeadRecorder() { SetFigureServices(this); }
  ~HeadRecorder() override { SetFigureServices(nullptr); }
  void ReplaceBoneParts(TU&, int joint, std::string_view text) override {
    // The request is only noted as joint and text, so the figure passed in stays untouched.
    calls.push_back(std::to_string(joint) + ":" + std::string(text));
  }
  std::vector<std::string> calls;
};

// A group whose only shape is a skeleton figure on a square of joints.
void MakeFigure(TG& g, int x, int y, int size) {
  g.LoadText(layer_fixtures::SquareGroup(x, y, size, "GName=Kid\r\n"), 0, 0, false, true);
  g.Unit(0)->Shape = kSkeletonFigureKind;
  g.UpdateBox();
}

// A figure of 21 joints on the square's corners, its spine (joint 0 to
// joint 9) down the left side, so that a pose fitted to it keeps its size.
void MakeJointedFigure(TG& g, int x, int y, int size) {
  MakeFigure(g, x, y, size);
  const AnsiString s = IntToText(size);
  AnsiString joints = "0,0;" + s + ",0;" + s + "," + s + ";";
  // These 18 joints all lie on the lower left corner and make 21 with the first three. Joint 9 is
  // among them, which gives the spine the length of size.
  for (int i = 3; i < 21; ++i) joints += "0," + s + ";";
  g.Unit(0)->SetPoText(joints);
  g.UpdateBox();
}

TEST(GroupReplace, FigureMaterialOnAFigureKeepsPlaceAndOrder) {
  TG material;
  MakeJointedFigure(material, 0, 0, 60);
  const AnsiString text = material.WriteText(false, {});
  TG g;
  MakeJointedFigure(g, 100, 200, 40);
  g.Order = 7;
  ASSERT_EQ(g.SingleShapeCode(), "2222");
  // Figure on figure is not stretched into the old box as other content is: the new one takes over
  // the upper left corner 100,200 and the order 7 but stays 60 wide.
  EXPECT_TRUE(g.ReplaceNamedContent("2222", text, "Kid2", "kid"));
  EXPECT_EQ(g.GName, "Kid2");
  EXPECT_EQ(g.Order, 7);
  EXPECT_EQ(g.LiveUnitCount(), 1);
  EXPECT_EQ(g.FirstUnitShape(), kSkeletonFigureKind);
  g.UpdateBox();
  EXPECT_EQ(g.BoxLeft(), 100);
  EXPECT_EQ(g.BoxTop(), 200);
  EXPECT_EQ(g.BoxWidth(), 60);  // the material's own size
}

TEST(GroupReplace, OtherMaterialOnAFigureBecomesItsHead) {
  HeadRecorder figures;
  TG g;
  MakeFigure(g, 10, 20, 40);
  g.G_select = 1;
  const auto before = transform_groups::PagePoints(*g.Unit(0));
  // The code 1 marks the material as no figure, so it is passed on as a head for joint 20 and the
  // figure's own shape is not replaced.
  EXPECT_TRUE(g.ReplaceSelectedContent("1", "G\r\nU\r\nGEnd"));
  ASSERT_EQ(figures.calls.size(), 1u);
  EXPECT_EQ(figures.calls[0], "20:G\r\nU\r\nGEnd");
  // The figure itself stays as it was.
  EXPECT_EQ(g.LiveUnitCount(), 1);
  EXPECT_EQ(transform_groups::PagePoints(*g.Unit(0)), before);
}

}  // namespace
}  // namespace hlxk
