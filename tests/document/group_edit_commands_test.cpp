#include <gtest/gtest.h>

#include "document/document_state.h"
#include "document/frame_sequence.h"
#include "document/group.h"
#include "group_transform_fixtures.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using transform_groups::AddRect;
using transform_groups::PagePoints;

// Two plain rectangles, the group in the given selection state.
struct TwoRects : ::testing::Test {
  TG g;
  TU* a = nullptr;
  TU* b = nullptr;
  void SetUp() override {
    a = &AddRect(g, 0, 0, 40, 20);
    b = &AddRect(g, 60, 30, 100, 60);
  }
};

TEST_F(TwoRects, RepeatedTurnsAddUpInTheGroupAngle) {
  g.G_select = 1;
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_left\r\nrotate_left\r\nROTATE_LEFT"));
  EXPECT_DOUBLE_EQ(g.G_Ang, 30);
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_right90"));
  EXPECT_DOUBLE_EQ(g.G_Ang, -60);
}

TEST_F(TwoRects, UnreadableAngleTurnsByZeroButReportsChange) {
  g.G_select = 1;
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_ang=abc"));
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
}

TEST_F(TwoRects, TiltCommandCyclesOneMinusOneZero) {
  g.G_select = 1;
  const double expected[] = {1, -1, 0, 1};
  for (double e : expected) {
    EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_BF"));
    EXPECT_DOUBLE_EQ(g.G_Angle_BF, e);
  }
}

TEST_F(TwoRects, UnselectedGroupLeavesTurningToTheShapes) {
  g.G_select = 0;
  const auto before = PagePoints(*g.Unit(0));
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "rotate_left"));
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
  EXPECT_EQ(PagePoints(*g.Unit(0)), before);
}

TEST_F(TwoRects, TurnAboutPointInStateZeroDoesNothing) {
  g.G_select = 0;
  const auto before = PagePoints(*g.Unit(1));
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "rotate_ang_at=100,50,30"));
  EXPECT_EQ(PagePoints(*g.Unit(1)), before);
}

TEST_F(TwoRects, FillColourOnlyForSelectedShapesUnlessAll) {
  a->BrushColor = 0;
  b->BrushColor = 0;
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "face_set_color=255"));
  EXPECT_EQ(a->BrushColor, 0);
  EXPECT_EQ(b->BrushColor, 0);
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "face_set_color_all=255"));
  EXPECT_EQ(a->BrushColor, 255);
  EXPECT_EQ(b->BrushColor, 255);
}

TEST_F(TwoRects, CombinerInfoOnlyForAWhollySelectedGroup) {
  CommandAnswer = "old";
  g.G_select = 2;
  g.ExecEditCommand(nullptr, "G_combiner_info");
  EXPECT_EQ(CommandAnswer, "");
  g.G_select = 1;
  g.ExecEditCommand(nullptr, "G_combiner_info");
  EXPECT_EQ(CommandAnswer, "基础元素:2"_gbk);
}

TEST_F(TwoRects, NudgeMovesEveryShapeInStateOneOnly) {
  g.G_select = 0;
  g.ExecEditCommand(nullptr, "move_right");
  EXPECT_DOUBLE_EQ(a->Left, 0);
  g.G_select = 1;
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "move_right\r\nmove_down"));
  EXPECT_DOUBLE_EQ(a->Left, 1);
  EXPECT_DOUBLE_EQ(a->Top, 1);
  EXPECT_DOUBLE_EQ(b->Left, 61);
  EXPECT_EQ(g.BoxLeft(), 1);
}

TEST_F(TwoRects, MoveXyPutsTheBoxOrigin) {
  g.G_select = 1;
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "move_xy=200,-10"));
  EXPECT_EQ(g.BoxLeft(), 200);
  EXPECT_EQ(g.BoxTop(), -10);
}

TEST_F(TwoRects, CutListsTheSelectedShapes) {
  b->select = 1;
  g.ExecEditCommand(nullptr, "face_cut");
  EXPECT_FALSE(a->deleted);
  EXPECT_TRUE(b->deleted);
  EXPECT_EQ(CommandAnswer, "1\r\n");
}

TEST_F(TwoRects, ShowCrossTogglesInAnyState) {
  g.ExecEditCommand(nullptr, "show_xy");
  EXPECT_TRUE(g.ShowCentreCross);
  g.ExecEditCommand(nullptr, "show_xy");
  EXPECT_FALSE(g.ShowCentreCross);
}

TEST_F(TwoRects, RenamingOnlyInStateOne) {
  g.GName = "a";
  g.ExecEditCommand(nullptr, "set_gname_base=b=c");
  EXPECT_EQ(g.GName, "a");
  g.G_select = 1;
  g.ExecEditCommand(nullptr, "set_gname_base=b=c");
  EXPECT_EQ(g.GName, "b=c");
}

TEST_F(TwoRects, FrameSequenceMirrorSwitchesToggle) {
  g.G_select = 1;
  g.gsc_file = "x.gsc";
  g.FrameSequence = std::make_unique<Tgsc>();
  g.ExecEditCommand(nullptr, "rotate_hor");
  EXPECT_TRUE(g.FrameSequence->MirrorLeftRight);
  EXPECT_FALSE(g.FrameSequence->MirrorUpsideDown);
  g.ExecEditCommand(nullptr, "rotate_ver\r\nrotate_hor");
  EXPECT_FALSE(g.FrameSequence->MirrorLeftRight);
  EXPECT_TRUE(g.FrameSequence->MirrorUpsideDown);
  // The shapes themselves stay where they were.
  EXPECT_DOUBLE_EQ(a->Left, 0);
}

TEST_F(TwoRects, MirrorOfTheSelectedShapeInStateThree) {
  g.G_select = 3;
  b->select = 1;
  const auto before = PagePoints(*a);
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_hor"));
  EXPECT_EQ(PagePoints(*a), before);
  EXPECT_EQ(b->select, 1);
  EXPECT_EQ(g.G_select, 3);
}

TEST_F(TwoRects, SlantNeedsAWhollySelectedGroup) {
  const auto before = PagePoints(*b);
  g.G_select = 2;
  g.ExecEditCommand(nullptr, "italic_left");
  EXPECT_EQ(PagePoints(*b), before);
  g.G_select = 1;
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "italic_left"));
  EXPECT_NE(PagePoints(*b), before);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST(GroupEditFigure, TurningAFigureGroupLeavesItsAngle) {
  TG g;
  g.AddUnit(50, 50, 0, 0, 2222, 0, {}, {}, 0, 0, false);
  ASSERT_EQ(g.FirstUnitShape(), 2222);
  g.UpdateBox();
  g.G_select = 1;
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_right90"));
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
  g.G_select = 2;
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_left90"));
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
}

TEST(GroupEditFigure, PartlySelectedPlainGroupPassesTurnsToShapes) {
  TG g;
  transform_groups::AddRect(g, 0, 0, 40, 20);
  g.G_select = 2;
  g.ExecEditCommand(nullptr, "rotate_left");
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
}

}  // namespace
}  // namespace hlxk

namespace hlxk {
namespace {

TEST(GroupEditPicture, MirrorTurnsOnlyThePictureAndTheTextGoesOn) {
  TG g;
  TU& shape = transform_groups::AddRect(g, 0, 0, 40, 20);
  g.G_select = 1;
  g.graph_file = "p.png";
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgb(255, 0, 0));
  image.setPixel(1, 0, qRgb(0, 0, 255));
  g.Picture = std::make_unique<TPngImage>();
  g.Picture->SetImage(image);
  const auto before = transform_groups::PagePoints(shape);
  g.ExecEditCommand(nullptr, "rotate_hor");
  EXPECT_EQ(g.Picture->Image().pixel(0, 0), qRgb(0, 0, 255));
  EXPECT_EQ(g.Picture->Image().pixel(1, 0), qRgb(255, 0, 0));
  // The text went on to the shapes: the rectangle mirrored itself in its own
  // box (same box, vertices in mirrored order); the group was not rebuilt.
  EXPECT_NE(transform_groups::PagePoints(shape), before);
  EXPECT_EQ(g.Unit(0), &shape);
  EXPECT_DOUBLE_EQ(shape.Left, 0);
  EXPECT_EQ(shape.Width, 40);
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
}

}  // namespace
}  // namespace hlxk
