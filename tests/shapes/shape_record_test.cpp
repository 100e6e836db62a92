/*
 * Checks the shape record itself: its defaults and preset outlines, the parsers that fill its
 * point, index, size and bone lists from text, the queries on those lists, the speech bubble
 * outlines and the program-wide start values. The parsers share one rule: an item counts only once
 * its closing separator has been read, and an unreadable number becomes 0 instead of stopping the
 * read. Lookups that find nothing return -1, which must be tested before it is used as an index.
 * The random dot preset draws from a replaceable random source, so its tests install a scripted or
 * seeded one before calling SetShape.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/clock.h"
#include "shapes/shape.h"
#include "support/fake_clock.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

TEST(ShapeRecord, NewShapeHasTheDefaultsOfTheRecord) {
  TU u;
  EXPECT_EQ(u.Po, (TmyPoD{{0, 40}, {15, 80}, {65, 80}, {80, 40}, {40, 0}}));
  EXPECT_EQ(u.Width, 100);
  EXPECT_EQ(u.Height, 100);
  EXPECT_EQ(u.start_width, 100);
  EXPECT_EQ(u.start_height, 100);
  EXPECT_EQ(u.dot_xi, 1.0);
  EXPECT_EQ(u.start_dot_xi, 1.0);
  // Index fields start at -1 because 0 is a valid index.
  EXPECT_EQ(u.po_idx, -1);
  EXPECT_EQ(u.nail_idx, -1);
  EXPECT_EQ(u.selected_joint, -1);
  EXPECT_EQ(u.picture_entry, -1);
  EXPECT_EQ(u.BrushColor, 0x8000);
  EXPECT_EQ(u.light_per, 2);
  EXPECT_EQ(u.light_border, 12);
  EXPECT_EQ(u.light_landscape, 10);
  EXPECT_EQ(u.FontShadeW, 3);
  EXPECT_EQ(u.FontSize, 50);
  EXPECT_TRUE(u.auto_size);
  EXPECT_EQ(u.FontName, "宋体"_gbk);
}

TEST(ShapeRecord, PresetOutlinesOfSetShape) {
  struct Case {
    int code;
    int shape;
    size_t points;
    TPointD first;
    TPointD last;
    double pen;
  } cases[] = {
      {1, 1, 4, {0, 0}, {80, 0}, 1.5},
      {81, 81, 2, {0, 0}, {80, 80}, 1.5},
      {3, 3, 4, {0, 0}, {180, 0}, 1.5},
      {7, 7, 5, {0, 0}, {142, 34}, 7},
      {16, 16, 5, {0, 0}, {142, 34}, 7},
      {9, 9, 7, {18, 0}, {55, 7}, 1},
      {14, 14, 7, {18, 0}, {55, 7}, 1},
      {20, 20, 9, {0, 51}, {92, 60}, 1},
      {17, 17, 6, {0, 0}, {161, 58}, 5},
      {19, 19, 6, {0, 0}, {161, 58}, 5},
      // No preset: the pentagon stays.
      {33, 33, 5, {0, 40}, {40, 0}, 1.5},
      {2222, 2222, 5, {0, 40}, {40, 0}, 1.5},
  };
  for (const auto& c : cases) {
    TU u;
    // 1.5 is a width that no preset sets, so a row expecting 1.5 shows that SetShape left the pen
    // alone, while 7, 1 and 5 show that it wrote one.
    u.PenWidth = 1.5;
    u.SetShape(c.code);
    EXPECT_EQ(u.Shape, c.shape) << c.code;
    // Has to stop the test on a wrong count, since front() and back() on an empty list are
    // undefined.
    ASSERT_EQ(u.Po.size(), c.points) << c.code;
    EXPECT_EQ(u.Po.front(), c.first) << c.code;
    EXPECT_EQ(u.Po.back(), c.last) << c.code;
    EXPECT_EQ(u.PenWidth, c.pen) << c.code;
  }
}

TEST(ShapeRecord, RandomDotPatternFollowsTheScript) {
  // n = 0 + 10; the second dot falls in the cell of the first and is skipped.
  fakes::ScriptedRandom random({0, 1, 1, 0, 2, 2, 3, 3, 3, 1});
  for (int i = 0; i < 8; ++i) {
    random.ints.push_back(6 * (i + 1));  // x: 6, 12, ... (mod 40)
    random.ints.push_back(3 * (i + 1));  // y
    random.ints.push_back(i % 4);        // size
  }
  fakes::ScopedRandom use(random);
  TU u;
  u.SetShape(99999);
  EXPECT_EQ(random.randomizeCalls, 1);
  EXPECT_EQ(u.Shape, 9);
  EXPECT_EQ(u.dot_xi, 0.5);
  EXPECT_EQ(u.PenWidth, 1);
  ASSERT_EQ(u.Po.size(), 10u);
  ASSERT_EQ(u.Dot_Size.size(), 10u);
  EXPECT_EQ(u.Po[0], (TPointD{1, 1}));
  // The size is 0.2 plus 0.1 times the draw, so draw 0 gives 0.2 and draw 1 gives 0.3.
  EXPECT_DOUBLE_EQ(u.Dot_Size[0], 0.2);
  EXPECT_EQ(u.Po[1], (TPointD{3, 3}));  // (2, 2) shared the cell 0,0
  EXPECT_DOUBLE_EQ(u.Dot_Size[1], 0.3);
  EXPECT_EQ(u.Po[2], (TPointD{6, 3}));
  // These are the limits passed to Random, in call order: 10 for the count, 40 for x and 4 for the
  // size. Reordering the draws would change the pattern that a given seed produces.
  EXPECT_EQ(random.asked.front(), 10);
  EXPECT_EQ(random.asked[1], 40);
  EXPECT_EQ(random.asked[3], 4);
}

TEST(ShapeRecord, RandomDotPatternNeverSharesACell) {
  for (uint32_t seed : {1u, 42u, 123456u, 0xDEADBEEFu}) {
    platform::LcgRandom lcg(seed);
    // Randomize would reseed from the clock; keep the seed of this case.
    struct NoReseed : platform::RandomSource {
      platform::LcgRandom& r;
      explicit NoReseed(platform::LcgRandom& x) : r(x) {}
      int Random(int n) override { return r.Random(n); }
      double RandomReal() override { return r.RandomReal(); }
      void Randomize() override {}
    } source(lcg);
    fakes::ScopedRandom use(source);
    TU u;
    u.SetShape(99999);
    // The count is 10 plus a draw from 0 to 9.
    ASSERT_GE(u.Po.size(), 10u);
    ASSERT_LE(u.Po.size(), 19u);
    ASSERT_EQ(u.Dot_Size.size(), u.Po.size());
    std::set<std::pair<int, int>> cells;
    for (size_t i = 0; i < u.Po.size(); ++i) {
      const int x = static_cast<int>(u.Po[i].x);
      const int y = static_cast<int>(u.Po[i].y);
      EXPECT_EQ(u.Po[i].x, x);
      EXPECT_TRUE(x >= 0 && x < 40 && y >= 0 && y < 40);
      // Cells are 3 x 3 pixels, so (2, 2) and (0, 0) collide while (3, 3) has a cell of its own.
      // insert() reports false for a cell already taken.
      EXPECT_TRUE(cells.insert({x / 3, y / 3}).second) << "cell shared, seed " << seed;
      const double s = u.Dot_Size[i];
      // The sizes are compared exactly, and 0.2 + 0.1 in binary floating point is
      // 0.30000000000000004, not 0.3.
      EXPECT_TRUE(s == 0.2 || s == 0.30000000000000004 || s == 0.4 || s == 0.5) << s;
    }
  }
}

TEST(ShapeRecord, RandomDotPatternEndsEvenWhenTheSourceRepeatsItself) {
  // With zeros only, the first dot lands at (0, 0) and later tries fall into the same cell. The
  // preset has to give up with one dot instead of looping until it has ten.
  fakes::ScriptedRandom stuck;  // always 0
  fakes::ScopedRandom use(stuck);
  TU u;
  u.SetShape(99999);
  EXPECT_EQ(u.Po.size(), 1u);
  EXPECT_EQ(u.Dot_Size.size(), 1u);
}

TEST(ShapeRecord, WorkStateIsMadeOnFirstWriteAndReadsAsDefaultsBefore) {
  TU u;
  // The const reference selects the const Work(), which reads defaults without creating anything.
  // Calling Work() on u itself creates the state, even if the caller only wants to read.
  const TU& seen = u;
  EXPECT_FALSE(u.HasWork());
  EXPECT_EQ(seen.Work().figure_drag.vertex, -1);
  EXPECT_EQ(seen.Work().press_pen_width, 1.0);
  EXPECT_EQ(seen.Work().press_font_size, 50);
  EXPECT_EQ(seen.Work().motion_effect.pivot, -1);
  EXPECT_FALSE(u.HasWork());
  u.Work().head_tilt = 5;
  EXPECT_TRUE(u.HasWork());
  EXPECT_EQ(seen.Work().head_tilt, 5);
}

TEST(ShapeRecord, PointTextParsers) {
  struct Case {
    const char* text;
    TmyPoD expected;
  } cases[] = {
      {"1,2;3.5,-4;", {{1, 2}, {3.5, -4}}},
      {"1,2;3.5,-4", {{1, 2}}},
      {"1,2", {}},
      {"", {}},
      {"a,2;3,b;", {{0, 2}, {3, 0}}},
      {"7;", {{0, 7}}},
      {"1,2;3,4;junk", {{1, 2}, {3, 4}}},
      // Forms outside the short one read as the general reader reads them.
      {"1,2,3;", {{2, 3}}},
      {"1234567890123456,1;", {{1234567890123456.0, 1}}},
      {"1e2,3;4,5;", {{100, 3}, {4, 5}}},
      {" 1,2;", {{1, 2}}},
      {"+1,-0.25;1.,.5;", {{1, -0.25}, {1, 0.5}}},
  };
  // Without a comma the number goes to y, so "7;" gives (0, 7). With two commas the last two
  // numbers count, so "1,2,3;" gives (2, 3). The three setters must agree on all of this while
  // filling separate lists.
  for (const auto& c : cases) {
    TU u;
    u.SetPoText(c.text);
    EXPECT_EQ(u.Po, c.expected) << c.text;
    u.SetSecondPoText(c.text);
    EXPECT_EQ(u.b_po, c.expected) << c.text;
    u.SetBasePoText(c.text);
    EXPECT_EQ(u.base_po, c.expected) << c.text;
  }
}

TEST(ShapeRecord, IntegerAndIndexListParsers) {
  TU u;
  // 3.5 is not an integer and therefore reads as 0; it is not cut to 3.
  u.SetPieceIntPoText("1,2;3.5,4;-5,6;");
  EXPECT_EQ(u.piece_outline, (TmyPo{{1, 2}, {0, 4}, {-5, 6}}));

  struct Case {
    const char* text;
    std::vector<int> expected;
  } cases[] = {{"3,5,", {3, 5}}, {"3,5,7", {3, 5}}, {"x,4,", {0, 4}}, {"", {}}, {"9", {}}};
  // One shape serves all rows, so a list that was appended to instead of replaced would show up in
  // the next row.
  for (const auto& c : cases) {
    u.SetPoDelText(c.text);
    EXPECT_EQ(u.po_del, c.expected) << c.text;
  }
}

TEST(ShapeRecord, ArcPointParser) {
  TU u;
  // The number after the colon is the flag; the unreadable x becomes 0 and the point stays. The
  // last point has no semicolon and is dropped.
  u.SetPo3Text("1,2:1;3.5,4:0;5,6:x;7,8:1");
  EXPECT_EQ(u.Po_3, (TPo3List{{1, 2, 1}, {3.5, 4, 0}, {5, 6, 0}}));
  u.PointsFromPo3();
  EXPECT_EQ(u.Po, (TmyPoD{{1, 2}, {3.5, 4}, {5, 6}}));
  // Text without a complete point still clears the old list.
  u.SetPo3Text("no points");
  EXPECT_TRUE(u.Po_3.empty());
}

TEST(ShapeRecord, IndexQueriesTakeTheFirstOnTies) {
  TU u;
  u.Po = {{5, 1}, {2, 9}, {2, 9}, {7, 1}, {7, 0}};
  EXPECT_EQ(u.MinXIndex(), 1);
  EXPECT_EQ(u.MaxXIndex(), 3);
  EXPECT_EQ(u.MinYIndex(), 4);
  EXPECT_EQ(u.MaxYIndex(), 1);
  u.base_po = {{5, 0}, {2, 0}, {2, 0}};
  EXPECT_EQ(u.BaseMinXIndex(), 1);
  EXPECT_EQ(u.BaseMaxXIndex(), 0);
  u.Po.clear();
  u.base_po.clear();
  EXPECT_EQ(u.MinXIndex(), -1);
  EXPECT_EQ(u.MaxYIndex(), -1);
  EXPECT_EQ(u.BaseMinXIndex(), -1);
  EXPECT_EQ(u.BaseMaxXIndex(), -1);
}

TEST(ShapeRecord, IntegerAccessorsRoundDown) {
  TU u;
  u.Left = -1.5;
  u.Top = 2.9;
  u.base_left = -0.1;
  u.base_top = 7.99;
  // Rounds towards minus infinity, so -1.5 gives -2 and -0.1 gives -1; a plain cast would give -1
  // and 0.
  EXPECT_EQ(u.LeftInt(), -2);
  EXPECT_EQ(u.TopInt(), 2);
  EXPECT_EQ(u.BaseLeftInt(), -1);
  EXPECT_EQ(u.BaseTopInt(), 7);
  // Converting a double beyond the int range is undefined in C++, so the accessor has to limit the
  // value first.
  u.Left = 1e300;  // a wild value from a file stays a clear number
  EXPECT_EQ(u.LeftInt(), 2147483647);
  u.base_width = 9;
  u.base_height = -5;
  // Halving cuts towards zero, unlike the accessors above: -5 gives -2, where rounding down would
  // give -3.
  EXPECT_EQ(u.BaseHalfSize(), (TPoint{4, -2}));
}

TEST(ShapeRecord, CentreDistance) {
  TU u;
  u.Left = 10.7;
  u.Top = 20;
  u.Width = 41;
  u.Height = 10;
  // Centre (10 + 20, 20 + 5).
  EXPECT_EQ(u.CentreDistanceSq(30, 25), 0);
  EXPECT_EQ(u.CentreDistanceSq(33, 21), 9 + 16);
}

TEST(ShapeRecord, DrawingOutlines) {
  TU u;
  u.Left = 10.5;
  u.Top = 20;
  u.Po = {{0.9, -0.1}, {3, 4.5}};
  // The points are rounded down without the origin: 0.9 becomes 0 although 10.5 + 0.9 lies in
  // pixel 11, and -0.1 becomes -1.
  u.RoundPoints();
  EXPECT_EQ(u.draw_outline, (TmyPo{{0, -1}, {3, 4}}));
}

TEST(ShapeRecord, StoreBaseKeepsTheOutlineAndTheNormalisedBox) {
  TU u;
  u.Left = 5;
  u.Top = 5;
  u.Po = {{0, 0}, {20, 10}};
  u.StoreBase();
  EXPECT_EQ(u.base_po, u.Po);
  EXPECT_EQ(u.base_left, 5);
  // A new shape is 100 wide, so 20 shows that the box was measured from the points before it was
  // stored.
  EXPECT_EQ(u.base_width, 20);
  EXPECT_EQ(u.base_height, 10);
  u.Po = {{1, 1}};
  u.PointsFromBase();
  EXPECT_EQ(u.Po, u.base_po);
}

TEST(ShapeRecord, DotSizes) {
  TU u;
  EXPECT_EQ(u.WriteDotSizes(), "");
  // The 5 has no closing comma and is lost, while x keeps its place as 0. In the next text the
  // empty entry between two commas also counts as 0.
  u.ReadDotSizes("0.2,x,5");
  EXPECT_EQ(u.Dot_Size, (std::vector<double>{0.2, 0}));
  u.ReadDotSizes("1.5,,");
  EXPECT_EQ(u.Dot_Size, (std::vector<double>{1.5, 0}));
  EXPECT_EQ(u.WriteDotSizes(), "Dot_Size=1.5,0,");
  u.ReadDotSizes("");
  EXPECT_TRUE(u.Dot_Size.empty());
}

TEST(ShapeRecord, LightCurves) {
  struct Case {
    int shape;
    int light_type;
    bool deleted;
    bool curve;
  } cases[] = {{81, 1, false, true},  {81, 2, false, true},  {81, 11, false, true},
               {81, 12, false, true}, {81, 3, false, false}, {81, 0, false, false},
               {0, 1, false, false},  {81, 1, true, false}};
  for (const auto& c : cases) {
    TU u;
    u.Shape = c.shape;
    u.light_type = c.light_type;
    u.deleted = c.deleted;
    EXPECT_EQ(u.IsLightCurve(), c.curve) << c.shape << " " << c.light_type;
  }
}

TEST(ShapeRecord, PathShapeKinds) {
  // 300 and 500 are the two ends of a range that includes both; 299 and 501 below lie just outside
  // it.
  for (int k : {29, 32, 34, 76, 300, 500}) {
    TU u;
    u.Shape = k;
    EXPECT_TRUE(u.IsPathShape()) << k;
  }
  for (int k : {28, 33, 77, 299, 501, 1010}) {
    TU u;
    u.Shape = k;
    EXPECT_FALSE(u.IsPathShape()) << k;
  }
}

TEST(ShapeRecord, FigureBonesAreLookedUpByTheirEndJoints) {
  TU u;
  u.Shape = 2222;
  u.Po.assign(21, TPointD{});
  auto bone = [](int from, int to, bool orient) {
    AnsiString text = "G\r\np_idx1=" + IntToText(from) + "\r\np_idx2=" + IntToText(to) + "\r\n";
    if (orient) text += "orient=1\r\n";
    return text + "GEnd\r\n";
  };
  // The bones get indices 0 to 3 in reading order, and the lookups below return these indices, not
  // joint numbers. Bones 0 and 2 carry the orient mark, hence the end joints 4 and 14.
  u.ReadBones(bone(3, 4, true) + bone(7, 8, false) + bone(13, 14, true) + bone(9, 0, false));
  EXPECT_EQ(u.FindBoneByEndJoint(8), 1);
  EXPECT_EQ(u.FindBoneByEndJoint(5), -1);
  EXPECT_EQ(u.FindBoneByEndJoint(-1), -1);
  EXPECT_EQ(u.FindBoneByStartJoint(13), 2);
  EXPECT_EQ(u.MarkedHandFootJoints(), "4,14,");
  EXPECT_EQ(u.BoneEndJointList(""), "4,8,14,0,");
  EXPECT_EQ(u.BoneEndJointList(" 8 , ,5,x"), "8,0,");
  // The list names end joints and sets the order of the output: the bone ending at 0 comes first
  // although it was read last. 99 matches no bone and adds nothing, whereas an empty list, as used
  // further down, asks for all bones.
  EXPECT_EQ(u.WriteBones("0, 4,99"), bone(9, 0, false) + bone(3, 4, true));
  EXPECT_EQ(u.SetAnchorsToStartJoints(), 4);
  u.ClearBones();
  EXPECT_EQ(u.FindBoneByEndJoint(4), -1);
  EXPECT_EQ(u.WriteBones(""), "");
}

// --- Speech bubbles ---------------------------------------------------------------------

TEST(SpeechBubbles, LeftTailOfTheExampleBox) {
  // The height of 30 gives corners cut by 3, a tail base of 15 - 5 to 15 + 5 and a tip 15 outside
  // the box. The points run clockwise on screen, so the left side is walked upwards and 20 comes
  // before 10.
  EXPECT_EQ(BubbleOutlineLeft(0, 0, 90, 30),
            (TmyPo{{3, 0}, {87, 0}, {90, 3}, {90, 27}, {87, 30}, {3, 30}, {0, 27},
                   {0, 20}, {-15, 15}, {0, 10}, {0, 3}}));
}

TEST(SpeechBubbles, EveryTailSitsOnItsSide) {
  // Box (10, 20)-(100, 50): m = 30, mid = 35, cx = 55, t = 5, g = 15, f = 10, e = 15.
  using Fn = TmyPo (*)(int, int, int, int);
  struct Case {
    const char* name;
    Fn fn;
    size_t at;  // index of the first tail point
    TmyPo tail;
  } cases[] = {
      {"Left", BubbleOutlineLeft, 7, {{10, 40}, {-5, 35}, {10, 30}}},
      {"Right", BubbleOutlineRight, 3, {{100, 30}, {115, 35}, {100, 40}}},
      {"Top", BubbleOutlineTop, 1, {{50, 20}, {55, 5}, {60, 20}}},
      {"Bottom", BubbleOutlineBottom, 5, {{60, 50}, {55, 65}, {50, 50}}},
      {"TopLeftThird", BubbleOutlineTopLeftThird, 1, {{20, 20}, {20, 5}, {30, 20}}},
      {"BottomLeftThird", BubbleOutlineBottomLeftThird, 5, {{30, 50}, {20, 65}, {20, 50}}},
      {"TopRightThird", BubbleOutlineTopRightThird, 1, {{80, 20}, {90, 5}, {90, 20}}},
      {"BottomRightThird", BubbleOutlineBottomRightThird, 5, {{90, 50}, {90, 65}, {80, 50}}},
      {"LeftUpperThird", BubbleOutlineLeftUpperThird, 7, {{10, 40}, {-5, 30}, {10, 30}}},
      {"LeftLowerThird", BubbleOutlineLeftLowerThird, 7, {{10, 40}, {-5, 40}, {10, 30}}},
      {"RightUpperThird", BubbleOutlineRightUpperThird, 3, {{100, 30}, {115, 30}, {100, 40}}},
      {"RightLowerThird", BubbleOutlineRightLowerThird, 3, {{100, 30}, {115, 40}, {100, 40}}},
  };
  // The eight corner points without a tail, clockwise from the top left. Inserting at 7 puts a
  // tail between (10, 47) and (10, 23), on the left side.
  const TmyPo corners = {{13, 20}, {97, 20}, {100, 23}, {100, 47}, {97, 50}, {13, 50}, {10, 47}, {10, 23}};
  for (const auto& c : cases) {
    const TmyPo got = c.fn(10, 20, 100, 50);
    ASSERT_EQ(got.size(), 11u) << c.name;
    TmyPo expected = corners;
    expected.insert(expected.begin() + static_cast<long>(c.at), c.tail.begin(), c.tail.end());
    EXPECT_EQ(got, expected) << c.name;
  }
}

// --- Program-wide state ----------------------------------------------------------------------

TEST(ProgramState, StartUpValues) {
  fakes::ScopedSwitchesReset switches_reset;
  // The values set here differ from the start values, so a variable that InitProgramState forgot
  // would fail its check.
  EdgeSmoothing = false;
  VertexGripRadius = 1;
  StretchMode = true;
  LastPenWidth = 9;
  LastLightPer = 50;
  LastLightValue = 21;
  DrawnPoints.last_x = 5;
  InitProgramState(true);
  EXPECT_TRUE(EdgeSmoothing);
  EXPECT_EQ(VertexGripRadius, 6);
  EXPECT_FALSE(StretchMode);
  EXPECT_EQ(LastPenWidth, 1);
  // Only the sign is checked: a value below zero cannot be mistaken for a stored setting such as
  // the 50 above.
  EXPECT_LT(LastLightPer, 0);
  EXPECT_LT(LastLightValue, 0);
  EXPECT_EQ(DrawnPoints.last_x, -100);
  EXPECT_TRUE(DebugOn);
  // The second call shows that DebugOn follows the argument both ways and is not merely switched
  // on.
  InitProgramState(false);
  EXPECT_FALSE(DebugOn);
}

}  // namespace
}  // namespace hlxk
