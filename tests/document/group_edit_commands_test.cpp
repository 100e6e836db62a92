/*
 * Sends edit commands as text to a group and checks which ones act, on which shapes, and what the
 * call returns. The group's selection state gates many of them: state 1 makes the group act as a
 * whole, while other commands go by each shape's own select flag or ignore selection. Lines of one
 * text run in order, and a line the group takes keeps the text from its shapes. The returned bool
 * does not cover every change, since fill colours and nudges answer false, so the tests also look
 * at the shapes. Queries reply through the optional answer string.
 */
#include <gtest/gtest.h>

#include <string>

#include "document/frame_sequence.h"
#include "document/group.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "group_transform_fixtures.h"
#include "shapes/colour_math.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "shapes/shape_kinds.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using transform_groups::AddRect;
using transform_groups::PagePoints;

// Two plain rectangles, the group in the given selection state.
struct TwoRects : fakes::SwitchesReset {
  TG g;
  TU* a = nullptr;
  TU* b = nullptr;
  // The two rectangles leave a gap and together span (0, 0) to (100, 60). No select flag is set
  // here; a test that needs a selected shape sets it itself.
  void SetUp() override {
    a = &AddRect(g, 0, 0, 40, 20);
    b = &AddRect(g, 60, 30, 100, 60);
  }
};

TEST_F(TwoRects, RepeatedTurnsAddUpInTheGroupAngle) {
  g.G_select = 1;
  // Three lines of 10 degrees each make 30, and the capitals show that letter case does not
  // matter. Left counts up and right counts down, so the next turn gives 30 - 90 = -60.
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_left\r\nrotate_left\r\nROTATE_LEFT"));
  EXPECT_DOUBLE_EQ(g.G_Ang, 30);
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_right90"));
  EXPECT_DOUBLE_EQ(g.G_Ang, -60);
}

TEST_F(TwoRects, UnreadableAngleTurnsByZeroButReportsChange) {
  g.G_select = 1;
  // The text "abc" reads as 0, yet the turn still counts as carried out. A true result therefore
  // does not prove that anything moved.
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_ang=abc"));
  EXPECT_DOUBLE_EQ(g.G_Ang, 0);
}

TEST_F(TwoRects, TiltCommandCyclesOneMinusOneZero) {
  g.G_select = 1;
  // The fourth entry shows the cycle starting over: from 0 the tilt goes to 1 again.
  const double expected[] = {1, -1, 0, 1};
  for (double e : expected) {
    EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_BF"));
    EXPECT_DOUBLE_EQ(g.G_Angle_BF, e);
  }
}

TEST_F(TwoRects, UnselectedGroupLeavesTurningToTheShapes) {
  g.G_select = 0;
  const auto before = PagePoints(*g.Unit(0));
  // State 0 hands the line to the shapes, and since none is selected here, neither the group angle
  // nor the points change.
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
  // The `_all` form ignores the select flags. It answers false although both fills change, so only
  // the colours show that it worked.
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "face_set_color_all=255"));
  EXPECT_EQ(a->BrushColor, 255);
  EXPECT_EQ(b->BrushColor, 255);
}

TEST_F(TwoRects, CombinerInfoOnlyForAWhollySelectedGroup) {
  AnsiString answer = "old";
  g.G_select = 2;
  // The answer is emptied even when the query does not apply, so a caller never reads the text of
  // an earlier command as the reply.
  g.ExecEditCommand(nullptr, "G_combiner_info", &answer);
  EXPECT_EQ(answer, "");
  g.G_select = 1;
  g.ExecEditCommand(nullptr, "G_combiner_info", &answer);
  EXPECT_EQ(answer, "基础元素:2"_gbk);
}

TEST_F(TwoRects, NudgeMovesEveryShapeInStateOneOnly) {
  g.G_select = 0;
  g.ExecEditCommand(nullptr, "move_right");
  EXPECT_DOUBLE_EQ(a->Left, 0);
  g.G_select = 1;
  // Each line moves every shape by 1, taking `a` from (0, 0) to (1, 1) and `b` from 60 to 61
  // across. The result stays false although the shapes moved.
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "move_right\r\nmove_down"));
  EXPECT_DOUBLE_EQ(a->Left, 1);
  EXPECT_DOUBLE_EQ(a->Top, 1);
  EXPECT_DOUBLE_EQ(b->Left, 61);
  // The group's box has to follow the nudge by itself; no box update is called in between.
  EXPECT_EQ(g.BoxLeft(), 1);
}

TEST_F(TwoRects, MoveXyPutsTheBoxOrigin) {
  g.G_select = 1;
  // The position is absolute, not a step, and may be negative. Unlike a nudge, this move answers
  // true.
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "move_xy=200,-10"));
  EXPECT_EQ(g.BoxLeft(), 200);
  EXPECT_EQ(g.BoxTop(), -10);
}

TEST_F(TwoRects, CutListsTheSelectedShapes) {
  b->select = 1;
  AnsiString answer;
  g.ExecEditCommand(nullptr, "face_cut", &answer);
  EXPECT_FALSE(a->deleted);
  EXPECT_TRUE(b->deleted);
  // The answer holds the index of each cut shape on a line of its own, here 1 for `b`. Cutting
  // only sets the deleted flag, so `b` can still be read afterwards.
  EXPECT_EQ(answer, "1\r\n");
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
  // Only the first equals sign ends the command word, so a name may itself contain one.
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
  // The second left-right mirror switches that flag back off while the upside-down one goes on, so
  // the flags are independent toggles.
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
  // The mirror must leave the selection as it was, both the shape's flag and the group's state, so
  // that a following command acts on the same shape.
  EXPECT_EQ(b->select, 1);
  EXPECT_EQ(g.G_select, 3);
}

TEST_F(TwoRects, SlantNeedsAWhollySelectedGroup) {
  const auto before = PagePoints(*b);
  g.G_select = 2;
  g.ExecEditCommand(nullptr, "italic_left");
  // State 2 is not enough for a slant: the points must match exactly, before state 1 lets the same
  // command through.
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
  // The rest of the test only means something for a group whose first shape is of kind 2222, so it
  // stops here otherwise.
  ASSERT_EQ(g.FirstUnitShape(), 2222);
  g.UpdateBox();
  g.G_select = 1;
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "rotate_right90"));
  // The turn is reported as a change but not added to the group angle, whereas the plain
  // rectangles above would show -90. State 2 behaves the same.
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
  // A plain group in state 2 keeps its angle too, but for another reason: the turn is left to the
  // shapes.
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
  // One red and one blue pixel make the mirror visible: they have to change places.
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

namespace hlxk {
namespace {

// Which commands take the text at group level: a taken text never reaches
// the shapes' handler, whose "shape=2" line would turn every selected
// shape into an ellipse.
TEST(GroupEditTaken, OnlyTakenLinesKeepTheTextFromTheShapes) {
  const struct {
    const char* line;
    bool taken;
    // Taken and changed are separate: `face_set_color=255` is taken but answers false. For lines
    // that are not taken this value is not compared.
    bool changed;  // the answer when taken
  } kCases[] = {
      {"italic_left", true, true},         {"italic_down_ang=20", true, true},
      {"italic_behind=0", true, true},     {"italic_Rotate_H_Up", true, true},
      {"Center_Move_Down", true, true},    {"border_expand_L", false, false},
      {"center_expand_1", false, false},   {"face_set_color=255", true, false},
      {"face_set_color_light=1", true, false}, {"face_line_add_all", true, false},
      {"move_left", true, false},          {"move_xy=5,6", true, true},
      {"set_gname_base=x", false, false},  {"G_combiner_info", false, false},
      {"show_xy", false, false},           {"replace_color=1,12345,0", true, false},
      {"auto_adjust_dark", false, false},  {"zoom_in_a", false, false},
      {"rotate_right_put", true, true},    {"rotate_ang_at=0,0,10", true, true},
      {"rotate_ver", true, true},          {"no_such_command", false, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    TG g;
    TU& a = transform_groups::AddRect(g, 0, 0, 40, 20);
    TU& b = transform_groups::AddRect(g, 60, 30, 100, 60);
    a.select = b.select = 1;
    g.UpdateBox();
    g.G_select = 1;
    // The appended line is the probe: it turns the shapes into ellipses only if the whole text
    // gets through to them. Both shapes are selected and the group is in state 1, so selection
    // does not hold it back.
    const bool result = g.ExecEditCommand(nullptr, std::string(c.line) + "\r\nshape=2");
    // Looked up by index after the command and not through `a`, so the check still holds if a
    // command replaces the shape objects.
    const TU& first = *g.Unit(0);
    EXPECT_EQ(first.Shape == TShapeKind::kEllipse, !c.taken);
    if (c.taken) {
      EXPECT_EQ(result, c.changed);
    }
  }
}

TEST(GroupEditColours, LightStepAnswersTheLastFillAndReplaceNeedsTheOldColour) {
  fakes::ScopedSwitchesReset switches_reset;
  TG g;
  TU& a = transform_groups::AddRect(g, 0, 0, 40, 20);
  TU& b = transform_groups::AddRect(g, 60, 30, 100, 60);
  a.BrushColor = RgbColor(10, 20, 30);
  b.BrushColor = RgbColor(250, 0, 100);
  b.PenColor = RgbColor(1, 2, 3);
  AnsiString answer = "old";
  g.ExecEditCommand(nullptr, "face_set_color_light_all=1", &answer);
  EXPECT_EQ(a.BrushColor, RgbColor(20, 30, 40));
  // Each channel rises by 10 and stops at 255: 250 becomes 255, not 260, while 0 and 100 become 10
  // and 110.
  EXPECT_EQ(b.BrushColor, RgbColor(255, 10, 110));
  // With several shapes changed, the answer is the new fill of the last one, written as a decimal
  // number.
  EXPECT_EQ(answer, IntToText(RgbColor(255, 10, 110)));
  // Only selected shapes without _all: nothing selected leaves the answer empty.
  g.ExecEditCommand(nullptr, "face_set_color_light=0", &answer);
  EXPECT_EQ(answer, "");
  EXPECT_EQ(a.BrushColor, RgbColor(20, 30, 40));

  g.G_select = 1;
  const std::string old_pen = IntToText(RgbColor(1, 2, 3));
  // The fields are new colour, old colour and a flag. With flag 0 the pen keeps its colour, which
  // is why the next call still finds the old one.
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "replace_color=7," + old_pen + ",0"));
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "replace_color=7," + old_pen + ",1"));
  EXPECT_EQ(b.PenColor, 7);
  EXPECT_EQ(b.BrushColor, RgbColor(255, 10, 110));
  g.G_select = 0;
  // The old colour 7 does match the pen by now, so it is state 0 alone that blocks the change.
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "replace_color=9,7,1"));
  EXPECT_EQ(b.PenColor, 7);
}

TEST(GroupEditZoom, ZoomKeepsTheBoundsCentre) {
  TG g;
  transform_groups::AddRect(g, 0, 0, 40, 20);
  transform_groups::AddRect(g, 60, 30, 100, 60);
  g.UpdateBox();
  g.G_select = 1;
  const TRectD before = g.GetBounds();
  EXPECT_TRUE(g.ExecEditCommand(nullptr, "zoom_out_a"));
  const TRectD after = g.GetBounds();
  EXPECT_NEAR((after.left + after.right) / 2, (before.left + before.right) / 2, 1e-9);
  EXPECT_NEAR((after.top + after.bottom) / 2, (before.top + before.bottom) / 2, 1e-9);
  // The width of 100 grows to 120 about the centre at 50, so the bounds run from -10 to 110.
  EXPECT_NEAR(after.right - after.left, 1.2 * (before.right - before.left), 1e-9);
  g.G_select = 0;
  EXPECT_FALSE(g.ExecEditCommand(nullptr, "zoom_in_a"));
}

}  // namespace
}  // namespace hlxk
