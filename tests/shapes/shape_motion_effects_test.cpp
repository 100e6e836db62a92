// Built-in motion effects: when they start, where the shape is on each
// frame, the group start, the fall and rise that end by deleting only the
// shape they were given, and the page clamp.
#include <gtest/gtest.h>

#include <vector>

#include "shape_test_support.h"

#include "platform/gbk.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using testing_support::ReadShape;
using testing_support::ScopedSwitches;

AnsiString Gbk(std::string_view utf8) { return platform::Utf8ToGbk(utf8); }

// The movement area of the tests: 400 x 400 from the page corner.
constexpr double kAx = 0, kAy = 0, kAw = 400, kAh = 400;

// A w x h rectangle at (left, top) playing an effect.
void MakeBox(TU& u, const char* mode, const char* size, double left, double top, int w, int h) {
  u.Po = {{0, 0}, {static_cast<double>(w), 0}, {static_cast<double>(w), static_cast<double>(h)},
          {0, static_cast<double>(h)}};
  u.Left = left;
  u.Top = top;
  u.Normalize();
  u.draw_tx_mode = Gbk(mode);
  u.draw_tx_size = Gbk(size);
}

bool Step(TU& u) { return u.StepMotionEffect(kAx, kAy, kAw, kAh); }

// The drawing replay shows the shape, then finishes: the effect starts and
// takes its first frame (which moves nothing).  The next step is frame 1.
void Reveal(TU& u) {
  u.draw_in_progress = true;
  Step(u);
  u.draw_in_progress = false;
  Step(u);
}

TEST(MotionEffectTest, ShakeLastsFiveFramesPerPhase) {
  TU u;
  MakeBox(u, "左右晃动", "中", 100, 50, 20, 20);
  Reveal(u);
  EXPECT_EQ(u.Left, 100);
  for (int frame = 1; frame <= 24; ++frame) {
    Step(u);
    const double expected = frame >= 5 && frame <= 9 ? 92 : frame >= 15 && frame <= 19 ? 108 : 100;
    EXPECT_EQ(u.Left, expected) << "frame " << frame;
    EXPECT_EQ(u.Top, 50);
  }
}

TEST(MotionEffectTest, VerticalAndRandomShakes) {
  TU v;
  MakeBox(v, "上下晃动", "小", 0, 100, 20, 20);
  Reveal(v);
  std::vector<double> tops;
  for (int frame = 1; frame <= 20; ++frame) {
    Step(v);
    tops.push_back(v.Top);
  }
  EXPECT_EQ(tops[4], 96);
  EXPECT_EQ(tops[9], 100);
  EXPECT_EQ(tops[14], 104);
  EXPECT_EQ(tops[19], 100);

  // Eight phases: left, back, right, home; up, back, down, home.
  TU r;
  MakeBox(r, "随机晃动", "", 100, 100, 20, 20);
  Reveal(r);
  struct Pos {
    double left, top;
  };
  std::vector<Pos> at(45);
  for (int frame = 1; frame < 45; ++frame) {
    Step(r);
    at[static_cast<size_t>(frame)] = {r.Left, r.Top};
  }
  const struct {
    int frame;
    double left, top;
  } expected[] = {{5, 98, 100},  {10, 100, 100}, {15, 102, 100}, {20, 100, 100},
                  {25, 100, 98}, {30, 100, 100}, {35, 100, 102}, {40, 100, 100}};
  for (const auto& e : expected) {
    EXPECT_EQ(at[static_cast<size_t>(e.frame)].left, e.left) << "frame " << e.frame;
    EXPECT_EQ(at[static_cast<size_t>(e.frame)].top, e.top) << "frame " << e.frame;
  }
}

// A moving effect: where the shape is on its first frames.
struct PathCase {
  const char* mode;
  const char* size;
  double left, top;
  std::vector<double> positions;  // Left (horizontal modes) or Top, frames 1, 2, …
  bool horizontal;
};

class MotionPathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(MotionPathTest, FramesFollowTheArea) {
  const PathCase& c = GetParam();
  TU u;
  MakeBox(u, c.mode, c.size, c.left, c.top, 20, 20);
  Reveal(u);
  for (size_t i = 0; i < c.positions.size(); ++i) {
    Step(u);
    EXPECT_EQ(c.horizontal ? u.Left : u.Top, c.positions[i]) << c.mode << " frame " << i + 1;
    EXPECT_EQ(c.horizontal ? u.Top : u.Left, c.horizontal ? c.top : c.left);
  }
  EXPECT_FALSE(u.deleted);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, MotionPathTest,
    ::testing::Values(
        // Bounces turn at the area's edges.
        PathCase{"左右来回", "小", 370, 0, {374, 378, 374, 370}, true},
        PathCase{"右左来回", "小", 6, 0, {2, 6, 10}, true},
        PathCase{"上下来回", "小", 0, 374, {378, 374}, false},
        PathCase{"下上来回", "小", 0, 2, {6, 10}, false},
        // Wrap-rounds start again on the other side.
        PathCase{"左右循环", "", 377, 0, {379, 0, 2}, true},
        PathCase{"右左循环", "", 1, 0, {380, 378}, true},
        PathCase{"上下循环", "", 0, 376, {378, 0}, false},  // reaching the bottom is enough
        PathCase{"下上循环", "", 0, 1, {380, 378}, false},
        // Neither the set-up-only drift nor an unknown name moves.
        PathCase{"飘落", "大", 100, 100, {100, 100, 100}, true},
        PathCase{"转圈", "大", 100, 100, {100, 100, 100}, false}));

TEST(MotionEffectTest, FallLeavesTheAreaAndDeletesOnlyItsOwnShape) {
  TU u;
  TU other;
  MakeBox(u, "掉下来", "大", 10, 340, 20, 50);
  MakeBox(other, "掉下来", "大", 10, 340, 20, 50);
  Reveal(u);
  EXPECT_EQ(u.Top, 340);
  EXPECT_TRUE(Step(u));  // 340 + 50 + 12 > 400
  EXPECT_TRUE(u.deleted);
  EXPECT_TRUE(u.Work().motion_effect.left_area);
  EXPECT_EQ(u.Top, 352);
  EXPECT_FALSE(Step(u));  // a deleted shape plays no more
  EXPECT_EQ(u.Top, 352);
  EXPECT_FALSE(other.deleted);
  EXPECT_TRUE(u.BlockText("").empty());
}

TEST(MotionEffectTest, FallAndRiseMoveUntilTheyLeave) {
  TU fall;
  MakeBox(fall, "掉下来", "中", 0, 300, 20, 50);
  Reveal(fall);
  int frames = 0;
  while (!Step(fall)) ++frames;
  EXPECT_EQ(frames, 6);  // 300 + 6 * 8 = 348; 348 + 50 + 8 > 400
  EXPECT_EQ(fall.Top, 356);

  TU rise;
  MakeBox(rise, "升上去", "中", 0, 20, 20, 50);
  Reveal(rise);
  EXPECT_FALSE(Step(rise));
  EXPECT_EQ(rise.Top, 12);
  EXPECT_FALSE(Step(rise));
  EXPECT_TRUE(Step(rise));  // 4 - 8 < 0
  EXPECT_TRUE(rise.deleted);
  EXPECT_EQ(rise.Top, -4);
}

TEST(MotionEffectTest, AShapeNeverDrawnNeverStarts) {
  TU u;
  MakeBox(u, "左右晃动", "大", 100, 100, 20, 20);
  for (int i = 0; i < 30; ++i) Step(u);
  EXPECT_FALSE(u.Work().motion_effect.started);
  EXPECT_EQ(u.Work().motion_effect.frame, 0);
  EXPECT_EQ(u.Left, 100);

  // While the replay still draws it, it does not start either.
  u.draw_in_progress = true;
  for (int i = 0; i < 3; ++i) Step(u);
  EXPECT_FALSE(u.Work().motion_effect.started);
}

TEST(MotionEffectTest, NoEffectOrDeletedShapeDoesNothing) {
  TU u;
  MakeBox(u, "", "", 10, 10, 20, 20);
  Reveal(u);
  EXPECT_FALSE(u.Work().motion_effect.was_drawn);
  TU d;
  MakeBox(d, "左右循环", "", 10, 10, 20, 20);
  d.deleted = true;
  Reveal(d);
  EXPECT_FALSE(d.Work().motion_effect.was_drawn);
}

TEST(MotionEffectTest, GroupedShapesWaitForEachOther) {
  TU a, b, alone;
  MakeBox(a, "左右循环", "", 0, 0, 20, 20);
  MakeBox(b, "左右循环", "", 0, 100, 20, 20);
  MakeBox(alone, "左右循环", "", 0, 200, 20, 20);
  a.group_no = "7";
  b.group_no = "7";
  const std::vector<TU*> group = {&a, &b, &alone, nullptr};

  Reveal(a);
  Reveal(alone);
  TU::ReleaseMotionGroups(group);
  EXPECT_FALSE(a.Work().motion_effect.group_go);
  for (int i = 0; i < 3; ++i) {
    for (TU* u : {&a, &b, &alone}) Step(*u);
    TU::ReleaseMotionGroups(group);
  }
  EXPECT_EQ(a.Left, 0);      // waits for b
  EXPECT_EQ(alone.Left, 6);  // has no group to wait for
  EXPECT_FALSE(alone.Work().motion_effect.group_go);

  Reveal(b);
  TU::ReleaseMotionGroups(group);
  EXPECT_TRUE(a.Work().motion_effect.group_go);
  EXPECT_TRUE(b.Work().motion_effect.group_go);
  Step(a);  // a's first frame: set up only
  Step(a);
  EXPECT_EQ(a.Left, 2);
}

TEST(MotionEffectTest, AGroupIsNotHeldByShapesWithoutAnEffect) {
  TU a, still;
  MakeBox(a, "左右循环", "", 0, 0, 20, 20);
  MakeBox(still, "", "", 0, 100, 20, 20);
  a.group_no = "1";
  still.group_no = "1";
  Reveal(a);
  TU::ReleaseMotionGroups({&a, &still});
  EXPECT_TRUE(a.Work().motion_effect.group_go);
}

TEST(MotionEffectTest, ColourPulsesEverySixFrames) {
  const int grey200 = 0xC8C8C8;
  struct {
    const char* mode;
    int channels[6];  // frames 1 … 6
  } cases[] = {{"颜色调亮", {210, 216, 224, 216, 210, 200}},  // at least 10 per channel
               {"颜色调暗", {190, 184, 176, 184, 190, 200}}};
  for (const auto& c : cases) {
    TU u;
    MakeBox(u, c.mode, "小", 0, 0, 20, 20);
    u.BrushColor = grey200;
    Reveal(u);
    for (int frame = 1; frame <= 12; ++frame) {
      Step(u);
      const int v = c.channels[(frame - 1) % 6];
      EXPECT_EQ(u.BrushColor, v | v << 8 | v << 16) << c.mode << " frame " << frame;
    }
  }
}

TEST(MotionEffectTest, SwellKeepsItsCentre) {
  TU u;
  MakeBox(u, "膨胀", "特大", 100, 100, 100, 100);
  Reveal(u);
  for (int frame = 1; frame <= 24; ++frame) {
    Step(u);
    const int size = frame >= 5 && frame <= 9 ? 80 : frame >= 15 && frame <= 19 ? 120 : 100;
    EXPECT_EQ(u.Width, size) << "frame " << frame;
    EXPECT_EQ(u.Height, size) << "frame " << frame;
    EXPECT_DOUBLE_EQ(u.Left + u.Width / 2.0, 150) << "frame " << frame;
    EXPECT_DOUBLE_EQ(u.Top + u.Height / 2.0, 150) << "frame " << frame;
  }
}

// The swings turn about one vertex and come back exactly to the start, also
// when the group's page clamp normalises the shape between frames.
TEST(MotionEffectTest, SwingsTurnAboutTheirPivotWithoutCreeping) {
  struct {
    const char* mode;
    size_t pivot;  // lowest vertex for the top swing, highest for the bottom swing
    size_t free_end;
  } cases[] = {{"上摆动", 2, 0}, {"下摆动", 0, 2}};
  for (const auto& c : cases) {
    TU u;
    MakeBox(u, c.mode, "中", 100, 100, 10, 100);
    const TmyPoD start = u.Po;
    auto page = [&u](size_t i) { return TPointD{u.Left + u.Po[i].x, u.Top + u.Po[i].y}; };
    const TPointD pivot = page(c.pivot);
    const TPointD free_end = page(c.free_end);
    Reveal(u);
    for (int frame = 1; frame <= 40; ++frame) {
      Step(u);
      u.ClampToArea(kAw, kAh);
      const int p4 = (frame / 5) % 4;
      EXPECT_NEAR(page(c.pivot).x, pivot.x, 1e-9) << c.mode << " frame " << frame;
      EXPECT_NEAR(page(c.pivot).y, pivot.y, 1e-9) << c.mode << " frame " << frame;
      if (p4 == 0 || p4 == 2) {
        EXPECT_EQ(u.Po, start) << c.mode << " frame " << frame;
        EXPECT_EQ(u.Left, 100);
        EXPECT_EQ(u.Top, 100);
      } else {
        // 8 degrees one way, then the other: the free end swings to
        // opposite sides.
        const double moved = page(c.free_end).x - free_end.x;
        EXPECT_GT(std::abs(moved), 5) << c.mode << " frame " << frame;
        const double first_side = c.pivot == 2 ? 1 : -1;  // clockwise first
        EXPECT_EQ(moved > 0, (p4 == 1) == (first_side > 0)) << c.mode << " frame " << frame;
      }
    }
  }
}

TEST(MotionEffectTest, LeavesDriftSidewaysAndStartAgainAtTheTop) {
  TU l;
  MakeBox(l, "左飘落", "小", 100, 0, 20, 20);
  TU r;
  MakeBox(r, "右飘落", "小", 100, 0, 20, 20);
  for (TU* u : {&l, &r}) Reveal(*u);
  std::vector<double> left_x, right_x, tops;
  for (int frame = 1; frame <= 21; ++frame) {
    l.StepMotionEffect(0, 0, 400, 100);
    r.StepMotionEffect(0, 0, 400, 100);
    left_x.push_back(l.Left);
    right_x.push_back(r.Left);
    tops.push_back(l.Top);
  }
  EXPECT_EQ(left_x[3], 100);
  EXPECT_EQ(left_x[4], 98);  // every fifth frame
  EXPECT_EQ(left_x[19], 92);
  EXPECT_EQ(right_x[19], 108);
  EXPECT_EQ(tops[0], 4);
  EXPECT_EQ(tops[19], 80);   // 80 + 20 + 4 > 100 comes next
  EXPECT_EQ(tops[20], 0);    // back at the top …
  EXPECT_EQ(left_x[20], 100);  // … where it started
  EXPECT_EQ(right_x[20], 100);
  EXPECT_EQ(r.Top, 0);

  // Not past the area's sides.
  TU edge;
  MakeBox(edge, "左飘落", "小", 1, 0, 20, 20);
  Reveal(edge);
  for (int i = 0; i < 5; ++i) edge.StepMotionEffect(0, 0, 400, 400);
  EXPECT_EQ(edge.Left, 1);
}

TEST(MotionEffectTest, EffectSettingsSurviveTheBlockButTheRunningStateDoesNot) {
  ScopedSwitches keep;
  TU u;
  MakeBox(u, "左右循环", "大", 10, 10, 20, 20);
  u.group_no = "3";
  Reveal(u);
  auto back = ReadShape(u.BlockText(""));
  EXPECT_EQ(back->draw_tx_mode, u.draw_tx_mode);
  EXPECT_EQ(back->draw_tx_size, u.draw_tx_size);
  EXPECT_EQ(back->group_no, "3");
  EXPECT_FALSE(back->Work().motion_effect.started);
  EXPECT_EQ(back->Work().motion_effect.frame, 0);
}

TEST(ClampToAreaTest, PointsOutsideGoOntoTheNearerBorder) {
  TU u;
  u.Po = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  u.Left = -10;
  u.Top = 180;
  EXPECT_TRUE(u.ClampToArea(100, 200));
  // Page points: (-10,180) (40,180) (40,230) (-10,230) → x 0, y 200.
  EXPECT_EQ(u.Left, -10);  // no second normalisation
  const TmyPoD expected = {{10, 0}, {50, 0}, {50, 20}, {10, 20}};
  EXPECT_EQ(u.Po, expected);

  TU inside;
  inside.Po = {{0, 0}, {50, 0}, {50, 50}};
  inside.Left = 10;
  inside.Top = 10;
  EXPECT_FALSE(inside.ClampToArea(100, 100));
  inside.deleted = true;
  inside.Left = -500;
  EXPECT_FALSE(inside.ClampToArea(100, 100));
}

TEST(ClampToAreaTest, ArcModeOutlineFollowsTheClamp) {
  TU u;
  u.Po = {{0, 0}, {50, 0}, {50, 50}, {0, 50}};
  u.ResetPo3();
  u.Po_3[1].flag = 1;
  u.arc_mode = true;
  u.Left = 80;
  u.Top = 0;
  EXPECT_TRUE(u.ClampToArea(100, 100));
  ASSERT_EQ(u.Po_3.size(), 4u);
  EXPECT_EQ(u.Po_3[1].x, 20);
  EXPECT_EQ(u.Po_3[1].flag, 1);
}

}  // namespace
}  // namespace hlxk
