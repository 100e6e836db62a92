/*
 * Sends edit commands as text to shapes and checks what they change. Most tests build a shape with
 * Polygon and pass it command lines through Run, then compare the shape's fields, its outline in
 * page coordinates and the returned flag. Commands act on the same shape one after another, so a
 * later expectation often counts steps from earlier lines and earlier runs. The answer text
 * likewise lives through a whole test, and tests preset or clear it to tell a command that wrote
 * it from one that left it alone. Several commands change meaning with the shape's kind, its
 * selection state, its pin or its selected vertex.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/shape.h"
#include "shapes/shape_test_support.h"
#include "figure_fixtures.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"

namespace hlxk {
namespace {

using testing_support::ReadShape;

// A selected polygon of the given size at (100, 100).
std::unique_ptr<TU> Polygon(int kind = 0, TmyPoD points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}}) {
  auto u = std::make_unique<TU>();
  u->Shape = kind;
  u->select = 1;
  u->Left = 100;
  u->Top = 100;
  u->Po = std::move(points);
  // Fits the box to the points, which the size and border tests rely on: the points (0,0) and
  // (1,10) must give a Width of 1.
  u->Normalize();
  return u;
}

// Outline points are stored relative to Left and Top, and a command may shift the origin and the
// points together. Adding the origin gives page positions that stay comparable: Left 100 and a
// relative x of 40 make 140.
std::vector<TPointD> Absolute(const TU& u) {
  std::vector<TPointD> out;
  for (const TPointD& p : u.Po) out.push_back({u.Left + p.x, u.Top + p.y});
  return out;
}

// GoogleTest builds a new fixture for each test, so answer_ starts empty in each one and is shared
// just by the runs inside it.
class EditCommands : public ::testing::Test {
 protected:
  // The result is DoEditCommand's own flag, which does not simply mean that something changed:
  // some commands alter the shape and still give false. The two defaults leave the selection gate
  // open and the pen out of brush shading.
  bool Run(TU& u, std::string_view text, bool require_selection = false, bool pen_too = false) {
    return u.DoEditCommand(nullptr, text, require_selection, pen_too, answer_);
  }
  // What the commands answer, kept from one Run to the next as the caller's
  // text is.
  AnsiString answer_;
};

TEST_F(EditCommands, SelectionGateNamesAndValues) {
  auto u = Polygon();
  u->select = 0;
  EXPECT_FALSE(Run(*u, "line_add", true));
  EXPECT_EQ(u->PenWidth, 1);
  u->select = 1;
  // A name has to match as a whole: line_add_x must not run as line_add.
  EXPECT_FALSE(Run(*u, "no_such_command=1\r\nline_add_x"));
  EXPECT_EQ(u->PenWidth, 1);
  EXPECT_TRUE(Run(*u, "LINE_ADD"));  // names ignore the case of ASCII letters
  EXPECT_EQ(u->PenWidth, 2);
  // Both lines run, taking the width from 2 to 4, so the text after the equals sign does not
  // matter to line_add.
  EXPECT_TRUE(Run(*u, "line_add=anything\nLine_Add"));  // any line break
  EXPECT_EQ(u->PenWidth, 4);
}

// --- Line width --------------------------------------------------------------------------------

TEST_F(EditCommands, LineWidthStepsPenBorderAndDots) {
  auto u = Polygon();  // 100 x 100, pen line kind
  // The expected numbers fit a border counted in thousandths of the box side and rounded down to
  // pixels: on a side of 100, 1 gives 0 pixels, 20 is the first value to give 2, and 40 the first
  // to give 4.
  u->border_width = 1;
  EXPECT_TRUE(Run(*u, "line_add"));
  EXPECT_EQ(u->PenWidth, 2);
  EXPECT_EQ(answer_, "2");
  EXPECT_DOUBLE_EQ(u->dot_xi, 1.1);
  EXPECT_EQ(u->border_width, 20);  // the border grows from 0 to 2 pixels
  Run(*u, "line_add");
  EXPECT_EQ(u->border_width, 40);
  EXPECT_EQ(u->PenWidth, 3);

  EXPECT_TRUE(Run(*u, "line_dec"));
  EXPECT_EQ(u->PenWidth, 2);
  EXPECT_EQ(answer_, "2");
  // Going down stops at the first value that gives 2 pixels. As 20 to 29 all round down to 2, that
  // is 29 and not the 20 met on the way up.
  EXPECT_EQ(u->border_width, 29);  // 4 px down to 2 px
  // The dot factor grows by 1.1 and shrinks by 0.9, so a step up and a step down do not cancel:
  // after two up and one down it is 1.089.
  EXPECT_NEAR(u->dot_xi, 1.1 * 1.1 * 0.9, 1e-12);

  u->border_width = 990;
  Run(*u, "line_add");
  EXPECT_EQ(u->border_width, 990);  // no growth from 990 on
  // From 1 the border falls to 0, and a further decrease must leave it there and not turn it
  // negative.
  u->border_width = 1;
  Run(*u, "line_dec");
  EXPECT_EQ(u->border_width, 0);
  Run(*u, "line_dec");
  EXPECT_EQ(u->border_width, 0);
}

// Kind 9 takes the command, hence the true result, but just its dot factor changes. The answer
// reports a new pen width, so without a pen step the earlier text has to survive.
TEST_F(EditCommands, LineWidthOfKindsWithoutAPenLine) {
  auto u = Polygon(9);
  answer_ = "kept";
  EXPECT_TRUE(Run(*u, "line_add"));
  EXPECT_EQ(u->PenWidth, 1);
  EXPECT_EQ(u->border_width, 1);
  EXPECT_DOUBLE_EQ(u->dot_xi, 1.1);
  EXPECT_EQ(answer_, "kept");
}

TEST_F(EditCommands, LineDecNeverGoesBelowNoPen) {
  auto u = Polygon();
  // A full step from 0.5 would give -0.5, so the width is cut off at 0 and that is reported.
  u->PenWidth = 0.5;
  Run(*u, "line_dec");
  EXPECT_EQ(u->PenWidth, 0);
  EXPECT_EQ(answer_, "0");
  // Clearing the text first shows that a decrease at 0 writes no answer, since the width did not
  // change.
  answer_.clear();
  Run(*u, "line_dec");
  EXPECT_EQ(u->PenWidth, 0);
  EXPECT_TRUE(answer_.empty());
}

// With both sides 0 no border value amounts to a visible pixel, so there is no wider border to
// step to. The value must stay at 1 while the pen still steps normally.
TEST_F(EditCommands, BorderOfABoxWithoutSizeStaysPut) {
  auto u = Polygon();
  u->Width = 0;
  u->Height = 0;
  EXPECT_TRUE(Run(*u, "line_add"));
  EXPECT_EQ(u->border_width, 1);
  EXPECT_EQ(u->PenWidth, 2);
  // This is close to the 32-bit int limit of 2147483647; a single decrease has to end at 0 without
  // wrapping round.
  u->border_width = 2000000000;  // as a damaged file may hold it
  EXPECT_TRUE(Run(*u, "line_dec"));
  EXPECT_EQ(u->border_width, 0);
}

// With vertex 0 pinned and vertex 2 selected, line_add stretches the outline away from the pin
// instead of widening the line, so pen width and dot factor keep their start values.
TEST_F(EditCommands, LineWidthStretchesAlongThePinWhenOneIsSet) {
  auto u = Polygon();
  u->nail_idx = 0;
  u->po_idx = 2;
  EXPECT_TRUE(Run(*u, "line_add"));
  EXPECT_EQ(u->PenWidth, 1);
  EXPECT_DOUBLE_EQ(u->dot_xi, 1.0);
  EXPECT_GT(u->Width, 100);  // stretched along the diagonal
  EXPECT_DOUBLE_EQ(Absolute(*u)[0].x, 100);  // the pin stays
}

// While color_merge is on, the line commands also step the share by 10 and wrap between 90 and 10,
// so 0 and 100 are not reached. Ten steps up show the wrap at the top; nine down from 90 show the
// one at the bottom.
TEST_F(EditCommands, ColourMergeShareCycles) {
  auto u = Polygon();
  u->color_merge = 1;
  std::vector<int> up, down;
  for (int i = 0; i < 10; ++i) {
    Run(*u, "line_add");
    up.push_back(u->color_merge_per);
  }
  EXPECT_EQ(up, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 10}));
  u->color_merge_per = 90;
  for (int i = 0; i < 9; ++i) {
    Run(*u, "line_dec");
    down.push_back(u->color_merge_per);
  }
  EXPECT_EQ(down, (std::vector<int>{80, 70, 60, 50, 40, 30, 20, 10, 90}));
  // With merging off the share stays at the 90 that the last wrap left.
  u->color_merge = 0;
  Run(*u, "line_add");
  EXPECT_EQ(u->color_merge_per, 90);
}

// On kind 2222 the pen steps but the dot factor does not. Raising leaves light_x alone; lowering
// takes it from 3 to 2 but leaves it at 2, and in these cases the flag follows light_x and not the
// pen.
TEST_F(EditCommands, LineWidthOfFigures) {
  auto u = Polygon(2222);
  EXPECT_TRUE(Run(*u, "line_add"));
  EXPECT_EQ(u->PenWidth, 2);
  EXPECT_EQ(u->light_x, 1);
  EXPECT_EQ(u->dot_xi, 1.0);

  u->light_x = 2;
  EXPECT_FALSE(Run(*u, "line_dec"));  // lowers the width, reports nothing
  EXPECT_EQ(u->PenWidth, 1);
  EXPECT_EQ(u->light_x, 2);
  u->light_x = 3;
  EXPECT_TRUE(Run(*u, "line_dec"));
  EXPECT_EQ(u->light_x, 2);
  EXPECT_EQ(u->PenWidth, 0);
  Run(*u, "line_dec");
  EXPECT_EQ(u->PenWidth, 0);
}

// --- Kind, flow boxes and colours -----------------------------------------------------------

TEST_F(EditCommands, ShapeCommandSetsOnlyTheKind) {
  struct Case {
    const char* value;
    int kind;
  } cases[] = {{"1", 1}, {"2", 2}, {"7", 0}, {"", 0}, {" 2", 0}};
  for (const auto& c : cases) {
    // Starting from kind 81 makes a result of 0 a real change. Values other than 1 and 2 in the
    // table fall back to 0, and " 2" is among them because the value is not trimmed.
    auto u = Polygon(81);
    const TmyPoD points = u->Po;
    EXPECT_TRUE(Run(*u, AnsiString("shape=") + c.value)) << c.value;
    EXPECT_EQ(u->Shape, c.kind) << c.value;
    EXPECT_EQ(u->Po, points) << c.value;
  }
}

TEST_F(EditCommands, UnselectedShapeStopsAtCommandsThatNeedSelection) {
  auto u = Polygon();
  u->select = 0;
  // Lines before the stop keep their effect, lines after it are skipped.
  EXPECT_TRUE(Run(*u, "line_add\r\nshape=2\r\nline_add"));
  EXPECT_EQ(u->PenWidth, 2);
  EXPECT_EQ(u->Shape, 0);
  // Here the stopper comes first, so nothing has been carried out and the flag is false, whereas
  // above the leading line_add made it true. The width is still 2 because the same shape is
  // reused.
  for (const char* stopper : {"move_left", "move_up_size", "move_right_size", "get_add_light_txt"}) {
    EXPECT_FALSE(Run(*u, AnsiString(stopper) + "\r\nline_add")) << stopper;
    EXPECT_EQ(u->PenWidth, 2) << stopper;
  }
}

// Both commands store into light, so each has to check the kind: 3000 takes the 5 and ignores the
// 7, 3100 does the reverse. The flag is false even though the box style was set.
TEST_F(EditCommands, FlowBoxAndArrowStyles) {
  auto box = Polygon(3000);
  EXPECT_FALSE(Run(*box, "set_flow_box=5\r\nset_flow_arrow=7"));
  EXPECT_EQ(box->light, 5);
  auto arrow = Polygon(3100);
  Run(*arrow, "set_flow_box=5\r\nset_flow_arrow=7");
  EXPECT_EQ(arrow->light, 7);
  arrow->select = 0;
  Run(*arrow, "set_flow_arrow=9");
  EXPECT_EQ(arrow->light, 7);
}

TEST_F(EditCommands, Brightness) {
  // Brush and pen differ so that a pen shaded from its own colour can be told from one that took
  // over the brush's new colour. Kinds 81 and 281 do the first even without pen_too; kinds 0 and 1
  // do the second when pen_too is set. The border commands shade the pen alone.
  constexpr int kBrush = 0x646464;
  constexpr int kPen = 0x102030;
  struct Case {
    const char* command;
    int kind;
    bool pen_too;
    int brush, pen;
  } cases[] = {
      {"color_light", 0, false, ColorLighterBy(kBrush, 2), kPen},
      {"color_light", 0, true, ColorLighterBy(kBrush, 2), ColorLighterBy(kBrush, 2)},
      {"color_light", 81, false, ColorLighterBy(kBrush, 2), ColorLighterBy(kPen, 2)},
      {"color_dark", 281, false, ColorDarkerBy(kBrush, 2), ColorDarkerBy(kPen, 2)},
      {"color_dark", 1, true, ColorDarkerBy(kBrush, 2), ColorDarkerBy(kBrush, 2)},
      {"color_light_border", 0, true, kBrush, ColorLighterBy(kPen, 2)},
      {"color_dark_border", 0, false, kBrush, ColorDarkerBy(kPen, 2)},
      {"color_light", 2222, true, kBrush, kPen},  // the figure's parts change
  };
  for (const auto& c : cases) {
    auto u = Polygon(c.kind);
    u->BrushColor = kBrush;
    u->PenColor = kPen;
    EXPECT_TRUE(Run(*u, c.command, false, c.pen_too)) << c.command << c.kind;
    EXPECT_EQ(u->BrushColor, c.brush) << c.command << c.kind;
    EXPECT_EQ(u->PenColor, c.pen) << c.command << c.kind;
  }
}

// Lighter and darker on a skeleton figure shade every part of every bone,
// not only the part under edit; the figure's own colours stay.
TEST_F(EditCommands, BrightnessOfAFigureShadesItWholeOrThePartPicked) {
  // Each part has its own colour, so a change to the wrong part shows up. The first bone ends at
  // joint 20 and the second at 19, which lets the later selection of joint 20 pick out the first.
  figure_fixtures::Figure figure;
  figure.ReadBones(figure_fixtures::Bone(19, 20, figure_fixtures::ColouredPart("0,0;10,0;10,10;", 0x404040, "Face") +
                                                     figure_fixtures::ColouredPart("0,0;4,0;4,4;", 0x202020, "Nose")) +
                   figure_fixtures::Bone(0, 19, figure_fixtures::ColouredPart("0,0;8,0;8,8;", 0x606060)));
  figure.BrushColor = 0xFFFFFF;
  // Selected whole: every part of every bone, the figure's own brush kept.
  figure.select = 1;
  ASSERT_TRUE(Run(figure, "color_dark"));
  EXPECT_EQ(figure.bones[0]->parts[0]->BrushColor, ColorDarkerBy(0x404040, 2));
  EXPECT_EQ(figure.bones[0]->parts[1]->BrushColor, ColorDarkerBy(0x202020, 2));
  EXPECT_EQ(figure.bones[1]->parts[0]->BrushColor, ColorDarkerBy(0x606060, 2));
  EXPECT_EQ(figure.BrushColor, 0xFFFFFF);

  // In part editing: the current part of the bone ending at the selected
  // joint, and nothing while no part is picked.
  figure.select = 2;
  figure.selected_joint = 20;
  // The command counts as handled although no part is picked and no colour changes.
  ASSERT_TRUE(Run(figure, "color_light"));
  EXPECT_EQ(figure.bones[0]->parts[0]->BrushColor, ColorDarkerBy(0x404040, 2)) << "no part picked";
  figure.bones[0]->current_part = 1;
  ASSERT_TRUE(Run(figure, "color_light"));
  // This part was darkened with the whole figure and then lightened once, so the expected colour
  // chains both steps; the other two parts keep just the darkening.
  EXPECT_EQ(figure.bones[0]->parts[1]->BrushColor, ColorLighterBy(ColorDarkerBy(0x202020, 2), 2));
  EXPECT_EQ(figure.bones[0]->parts[0]->BrushColor, ColorDarkerBy(0x404040, 2));
  EXPECT_EQ(figure.bones[1]->parts[0]->BrushColor, ColorDarkerBy(0x606060, 2));
}

// --- Moves and size steps -----------------------------------------------------------------------

TEST_F(EditCommands, MovesOfAWholeShape) {
  auto u = Polygon();
  // Each move is one pixel: left, right, left nets -1 and gives 99, while down, down, up nets +1
  // and gives 101.
  EXPECT_TRUE(Run(*u, "move_left\r\nmove_down\r\nmove_down\r\nmove_right\r\nmove_up\r\nmove_left"));
  EXPECT_EQ(u->Left, 99);
  EXPECT_EQ(u->Top, 101);
}

TEST_F(EditCommands, MoveInPointEditingMovesOnlyTheSelectedVertexAndStops) {
  auto u = Polygon();
  u->select = 2;
  u->po_idx = 1;  // (200, 100)
  // The first vertex move ends the run, so x goes from 200 to 199 and not to 198, and line_add is
  // never reached.
  EXPECT_TRUE(Run(*u, "move_left\r\nmove_left\r\nline_add"));
  const auto a = Absolute(*u);
  EXPECT_EQ(a[1], (TPointD{199, 100}));
  EXPECT_EQ(a[2], (TPointD{200, 200}));
  EXPECT_EQ(u->PenWidth, 1);  // skipped

  u->po_idx = -1;
  EXPECT_TRUE(Run(*u, "move_up\r\nmove_up"));  // no vertex: the whole shape
  EXPECT_EQ(u->Top, 98);

  auto figure = Polygon(2222);
  figure->select = 2;
  // A figure in point editing accepts the command, but its own origin must stay where it was.
  EXPECT_TRUE(Run(*figure, "move_up\r\nmove_up"));
  EXPECT_EQ(figure->Top, 100);  // the figure's selection moves instead
}

TEST_F(EditCommands, SizeSteps) {
  auto narrow = Polygon(0, {{0, 0}, {1, 10}});
  ASSERT_EQ(narrow->Width, 1);
  // A width of 1 cannot shrink, and that refusal ends the text, so the growing line after it is
  // skipped. Sent alone, it takes the width to 2 and carries the far point from 101 to 102.
  EXPECT_FALSE(Run(*narrow, "move_left_size\r\nmove_right_size"));
  EXPECT_EQ(narrow->Width, 1);
  EXPECT_TRUE(Run(*narrow, "move_right_size"));
  EXPECT_EQ(narrow->Width, 2);
  EXPECT_EQ(Absolute(*narrow)[1], (TPointD{102, 110}));

  auto u = Polygon(0, {{0, 0}, {40, 0}, {40, 20}, {0, 20}});
  EXPECT_TRUE(Run(*u, "move_left_size"));
  EXPECT_EQ(u->Width, 39);
  EXPECT_DOUBLE_EQ(u->Po[1].x, 39);
  EXPECT_TRUE(Run(*u, "move_up_size"));
  EXPECT_EQ(u->Height, 19);
  EXPECT_TRUE(Run(*u, "move_down_size\r\nmove_down_size"));
  EXPECT_EQ(u->Height, 21);
  EXPECT_DOUBLE_EQ(u->Po[2].y, 21);
  EXPECT_EQ(u->Left, 100);  // the box keeps its top-left corner

  auto flat = Polygon(0, {{0, 0}, {40, 1}});
  // A height of 1 is refused in both directions, unlike the width of 1 above, which can grow.
  EXPECT_FALSE(Run(*flat, "move_down_size"));  // also when growing
  EXPECT_EQ(flat->Height, 1);
}

// With a vertex selected, the size keys walk the selection round the square's corners: from 1 (top
// right) left to 0, down to 3, right to 2 and up to 1. The box must not be resized.
TEST_F(EditCommands, SizeKeysStepTheSelectionInPointEditing) {
  auto u = Polygon(0, {{0, 0}, {40, 0}, {40, 40}, {0, 40}});
  u->select = 2;
  u->po_idx = 1;
  EXPECT_TRUE(Run(*u, "move_left_size"));
  EXPECT_EQ(u->po_idx, 0);
  EXPECT_TRUE(Run(*u, "move_down_size"));
  EXPECT_EQ(u->po_idx, 3);
  EXPECT_TRUE(Run(*u, "move_right_size\r\nmove_up_size"));
  EXPECT_EQ(u->po_idx, 1);  // right to 2, up to 1
  EXPECT_EQ(u->Width, 40);
}

// --- Queries -------------------------------------------------------------------------------

TEST_F(EditCommands, QueriesLeaveTheirTextForTheCaller) {
  auto u = Polygon();
  // An equal, untouched shape supplies the expected texts, so the cases check which text each
  // command picks and with what argument, not how the text is built.
  auto twin = Polygon();
  struct Case {
    const char* command;
    AnsiString want;
  } cases[] = {
      {"get_add_border_txt_5", twin->BorderBandLines(5)},
      {"get_add_border_txt_10", twin->BorderBandLines(10)},
      {"get_add_border_txt_15", twin->BorderBandLines(15)},
      {"get_add_border_txt_20", twin->BorderBandLines(20)},
      {"get_add_light_txt", twin->LightPatchLines()},
      {"get_add_dark_txt", twin->DarkPatchLines()},
      {"get_add_color_txt_1", twin->ColourBandsText(1)},
      {"get_add_color_txt_0", twin->ColourBandsText(0)},
      {"get_skeleton_txt", ""},
  };
  for (const auto& c : cases) {
    answer_ = "old";
    EXPECT_FALSE(Run(*u, c.command)) << c.command;
    EXPECT_EQ(answer_, c.want) << c.command;
  }
  // For an unselected shape the query empties the answer; leaving "old" there would hand the
  // caller a stale text.
  u->select = 0;
  answer_ = "old";
  Run(*u, "get_add_border_txt_10");
  EXPECT_TRUE(answer_.empty());
}

// --- Rotation and mirrors -------------------------------------------------------------------

TEST_F(EditCommands, RotateLeftTurnsAnEllipseByItsAngle) {
  // An ellipse records its turn in angle and its points stay: two steps of 10 to the left give 20,
  // and a quarter turn to the right gives 20 - 90 = -70.
  auto u = Polygon(2, {{0, 0}, {40, 20}});
  const TmyPoD points = u->Po;
  Run(*u, "rotate_left\r\nrotate_left");
  EXPECT_EQ(u->Po, points);
  EXPECT_EQ(u->Left, 100);
  EXPECT_EQ(u->angle, 20);
  Run(*u, "rotate_right90");
  EXPECT_EQ(u->angle, -70);
}

TEST_F(EditCommands, RotateTurnsAPolygonAboutItsPinOrBoxCentre) {
  const TmyPoD triangle = {{0, 0}, {40, 0}, {0, 20}};
  auto u = Polygon(0, triangle);
  Run(*u, "rotate_left90");
  const auto a = Absolute(*u);
  // A quarter turn to the left about the box centre (120, 110): an offset
  // (dx, dy) from it becomes (dy, -dx).
  const TmyPoD turned = {{110, 130}, {110, 90}, {130, 130}};
  // Vertex 0 at (100, 100) lies at (-20, -10) from the centre, which turns into (-10, 20) and
  // lands on (110, 130). The tolerance absorbs the rounding of sine and cosine.
  for (size_t i = 0; i < triangle.size(); ++i) {
    EXPECT_NEAR(a[i].x, turned[i].x, 1e-9) << i;
    EXPECT_NEAR(a[i].y, turned[i].y, 1e-9) << i;
  }

  // Vertex 1 sits at (140, 100); as the pin it is the centre of the turn and must not move.
  auto pinned = Polygon(0, triangle);
  pinned->nail_idx = 1;
  Run(*pinned, "rotate_right");
  EXPECT_NEAR(Absolute(*pinned)[1].x, 140, 1e-9);
  EXPECT_NEAR(Absolute(*pinned)[1].y, 100, 1e-9);
}

// The tilt runs through three states, 0 to 1 to -1 and back to 0, so the outline is expected back
// after the third command and not the second.
TEST_F(EditCommands, TiltForthAndBackReturnsTheOutline) {
  auto u = Polygon(0, {{0, 0}, {60, 10}, {30, 40}});
  const auto start = Absolute(*u);
  Run(*u, "rotate_BF");
  EXPECT_EQ(u->angle_BF, 1);
  EXPECT_NE(Absolute(*u), start);
  Run(*u, "rotate_BF");
  EXPECT_EQ(u->angle_BF, -1);
  Run(*u, "rotate_BF");
  EXPECT_EQ(u->angle_BF, 0);
  EXPECT_EQ(Absolute(*u), start);
}

TEST_F(EditCommands, MirrorsTwiceReturnTheOutline) {
  auto u = Polygon(0, {{0, 0}, {60, 10}, {30, 40}});
  const auto start = Absolute(*u);
  Run(*u, "rotate_hor");
  // Without this check, a mirror that did nothing would pass the comparison after the second one.
  EXPECT_NE(Absolute(*u), start);
  Run(*u, "rotate_hor");
  EXPECT_EQ(Absolute(*u), start);
  Run(*u, "rotate_ver\r\nrotate_ver");
  EXPECT_EQ(Absolute(*u), start);
}

// --- Saved state --------------------------------------------------------------------------------

TEST_F(EditCommands, WhatTheCommandsSetSurvivesTheTextBlock) {
  // Kind 81 lets color_light change the pen as well as the brush, and color_merge lets line_add
  // move the share, so more of the saved fields leave their start values before the shape is
  // written out and read back.
  auto u = Polygon(81, {{0, 0}, {60, 10}, {30, 40}});
  u->color_merge = 1;
  u->BrushColor = 0x646464;
  Run(*u, "line_add\r\nline_add\r\ncolor_light\r\nmove_right\r\nrotate_BF\r\nmove_down");
  auto back = ReadShape(u->BlockText(""));
  EXPECT_EQ(back->PenWidth, u->PenWidth);
  EXPECT_EQ(back->border_width, u->border_width);
  EXPECT_EQ(back->color_merge_per, u->color_merge_per);
  EXPECT_DOUBLE_EQ(back->dot_xi, u->dot_xi);
  EXPECT_EQ(back->angle_BF, 1);
  EXPECT_EQ(back->BrushColor, u->BrushColor);
  EXPECT_EQ(back->PenColor, u->PenColor);
  EXPECT_EQ(back->Left, u->Left);
  EXPECT_EQ(back->Top, u->Top);
  EXPECT_EQ(back->Height, u->Height);
  EXPECT_EQ(back->Po, u->Po);
}

}  // namespace
}  // namespace hlxk
