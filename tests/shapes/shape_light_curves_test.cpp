// Light curves and their two paper areas, the gradient light cycle and the
// light animation over a run of pages.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "foundation/program_switches.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// Checks how a TU's light fields turn a curve into paper areas and change with a key step or a
// frame number. The curve tests build a shape with Curve, call MakeLightCurveAreas once, and
// compare the returned text and the rewritten Po, since one call yields both areas. The cycle
// tests step CycleGradientLight, which shares LastLightValue and LastLightPer between shapes, so
// their fixture resets those switches. The animation tests pass the frame and cycle length to the
// Pulse methods directly, so no clock is involved.
struct CurveCase {
  int shape;
  int light_type;
  bool deleted;
  bool expected;
};

class LightCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(LightCurveTest, OnlyLiveLinesWithASideLightAreLightCurves) {
  const CurveCase c = GetParam();
  TU u;
  u.Shape = c.shape;
  u.light_type = c.light_type;
  u.deleted = c.deleted;
  EXPECT_EQ(u.IsLightCurve(), c.expected);
}

// Kind 382 is what MakeLightCurveAreas turns a left-to-right curve into, so the last case pins
// that a converted curve no longer counts as a light curve.
INSTANTIATE_TEST_SUITE_P(
    Cases, LightCurveTest,
    ::testing::Values(CurveCase{81, 1, false, true}, CurveCase{81, 2, false, true},
                      CurveCase{81, 11, false, true}, CurveCase{81, 12, false, true},
                      CurveCase{81, 3, false, false}, CurveCase{81, 0, false, false},
                      CurveCase{81, 11, true, false}, CurveCase{0, 1, false, false},
                      CurveCase{382, 1, false, false}));

// A curve at (100.7, 300.2): whole-pixel origin (100, 300).
std::unique_ptr<TU> Curve(int light_type, std::vector<TPointD> points) {
  auto u = std::make_unique<TU>();
  u->Shape = 81;
  u->light_type = light_type;
  u->Po = std::move(points);
  u->Left = 100.7;
  u->Top = 300.2;
  return u;
}

TEST(LightAreasTest, LeftToRightCurveSplitsThePaperAboveAndBelow) {
  auto u = Curve(1, {{0, 0}, {100, 20.9}, {200, 10}});
  // F = (100, 300), L = (300, 310) on an 800 × 600 paper.
  const AnsiString upper = u->MakeLightCurveAreas(800, 600);
  // Points are relative to the whole-pixel origin and rounded down, so 20.9 becomes 20. The paper
  // edges become 0 - 100 = -100, 800 - 100 = 700, 0 - 300 = -300 and 600 - 300 = 300.
  EXPECT_EQ(upper, "0,0;100,20;200,10;700,10;700,-300;-100,-300;-100,0;");
  EXPECT_EQ(u->Shape, 382);
  EXPECT_EQ(u->light_companion_shape, 381);
  // The shape keeps the other area: the same curve and side points, but closed along the bottom
  // edge at 300 instead of the top at -300.
  const TmyPoD lower = {{0, 0},     {100, 20},   {200, 10}, {700, 10},
                        {700, 300}, {-100, 300}, {-100, 0}};
  EXPECT_EQ(u->Po, lower);
}

TEST(LightAreasTest, RightToLeftCurveClosesAlongTheEdgesWithoutCrossingIt) {
  auto u = Curve(11, {{200, 10}, {100, 20}, {0, 0}});
  // F = (300, 310), L = (100, 300).
  const AnsiString upper = u->MakeLightCurveAreas(800, 600);
  // The closing path must start at the edge nearest the last point, here -100 on the left. Going
  // to 700 first would lead back across the curve.
  EXPECT_EQ(upper, "200,10;100,20;0,0;-100,0;-100,-300;700,-300;700,10;");
  const TmyPoD lower = {{200, 10},   {100, 20},  {0, 0},   {-100, 0},
                        {-100, 300}, {700, 300}, {700, 10}};
  EXPECT_EQ(u->Po, lower);
  EXPECT_EQ(u->Shape, 382);
}

TEST(LightAreasTest, DownwardCurveSplitsThePaperLeftAndRight) {
  auto u = Curve(2, {{0, 0}, {30, 100}});
  // F = (100, 300), L = (130, 400).
  const AnsiString left = u->MakeLightCurveAreas(800, 600);
  // The ends are extended vertically: the last point down to 300 and the first up to -300, each
  // keeping its own x.
  EXPECT_EQ(left, "0,0;30,100;30,300;-100,300;-100,-300;0,-300;");
  const TmyPoD right = {{0, 0}, {30, 100}, {30, 300}, {700, 300}, {700, -300}, {0, -300}};
  EXPECT_EQ(u->Po, right);
  EXPECT_EQ(u->Shape, 384);
  EXPECT_EQ(u->light_companion_shape, 383);
}

TEST(LightAreasTest, UpwardCurveClosesAtTheTop) {
  auto u = Curve(12, {{30, 100}, {0, 0}});
  const AnsiString left = u->MakeLightCurveAreas(800, 600);
  EXPECT_EQ(left, "30,100;0,0;0,-300;-100,-300;-100,300;30,300;");
  const TmyPoD right = {{30, 100}, {0, 0}, {0, -300}, {700, -300}, {700, 300}, {30, 300}};
  EXPECT_EQ(u->Po, right);
}

TEST(LightAreasTest, OtherShapesAreLeftAlone) {
  auto u = Curve(3, {{0, 0}, {10, 10}});
  EXPECT_EQ(u->MakeLightCurveAreas(800, 600), "");
  EXPECT_EQ(u->Shape, 81);
  EXPECT_EQ(u->Po.size(), 2u);
  auto v = Curve(1, {{0, 0}, {10, 10}});
  v->Shape = 0;
  EXPECT_EQ(v->MakeLightCurveAreas(800, 600), "");
  EXPECT_EQ(v->Shape, 0);
}

// The remembered light values start unset (-1).
class GradientCycleTest : public fakes::SwitchesReset {};

TEST_F(GradientCycleTest, ForwardRunsThroughAllKindsAndWraps) {
  const std::vector<int> order = {21, 121, 22, 23, 123, 24, 25, 125, 26, 27,  127, 28,
                                  29, 129, 30, 41, 141, 42, 43, 143, 44, 151, 152, 21};
  TU u;
  u.light = 21;
  for (size_t i = 1; i < order.size(); ++i) {
    u.CycleGradientLight(true);
    EXPECT_EQ(u.light, order[i]) << i;
  }
  // The forward loop ended on the closing 21, the last entry. The decrement in the condition makes
  // the first backward step expect 152, and the unsigned index is never used below zero.
  for (size_t i = order.size() - 1; i-- > 0;) {
    u.CycleGradientLight(false);
    EXPECT_EQ(u.light, order[i]) << i;
  }
  u.CycleGradientLight(false);
  EXPECT_EQ(u.light, 152);
  EXPECT_EQ(LastLightValue, -1);  // stepping never touches the remembered values
}

TEST_F(GradientCycleTest, OtherLightsTakeTheRememberedKind) {
  TU u;
  u.light = 5;
  u.light_per = 7;
  u.CycleGradientLight(true);
  EXPECT_EQ(u.light, 21);
  EXPECT_EQ(LastLightValue, 21);
  EXPECT_EQ(LastLightPer, 7);  // the shape's percentage is remembered
  EXPECT_EQ(u.light_per, 7);

  // With a kind already remembered, the percentage flows the other way: the shape's own 2 gives
  // way to the 7 stored by the first half of this test. Direction does not matter on this first
  // step.
  LastLightValue = 43;
  TU v;
  v.light = 0;
  v.light_per = 2;
  v.CycleGradientLight(false);
  EXPECT_EQ(v.light, 43);
  EXPECT_EQ(v.light_per, 7);  // takes the remembered percentage
}

TEST(LightAnimationTest, LightPercentRisesAndFallsOverACycle) {
  TU u;
  u.light = 151;
  for (int frame = 0; frame <= 10; ++frame) {
    EXPECT_FALSE(u.PulseLightPercent(frame, 20));
    EXPECT_EQ(u.light_per, frame + 5) << frame;
  }
  // Past half the cycle the percentage falls by the frames since the middle: frame 11 gives 5 + 10
  // - 1 = 14.
  const int falling[] = {14, 13, 12};
  for (int i = 0; i < 3; ++i) {
    u.PulseLightPercent(11 + i, 20);
    EXPECT_EQ(u.light_per, falling[i]);
  }
  u.PulseLightPercent(25, 20);  // frame 25 is frame 5 of the next cycle
  EXPECT_EQ(u.light_per, 10);
  TU other;
  other.light = 21;
  other.PulseLightPercent(3, 20);
  // Light 21 follows a different scale from 151, which would give 3 + 5 = 8 at this frame.
  EXPECT_EQ(other.light_per, 2);
}

TEST(LightAnimationTest, GlowStepsFromTransparencyKinds) {
  const int expected[] = {210, 209, 209, 208};
  TU u;
  u.light = 0;
  for (int frame = 0; frame < 4; ++frame) {
    u.PulseGlow(frame, 20);
    EXPECT_EQ(u.light, expected[frame]) << frame;
  }
  // The glow starts again at half the cycle: frame 10 counts as 0 and gives 200 + 20 / 2 = 210,
  // not 205.
  u.PulseGlow(10, 20);
  EXPECT_EQ(u.light, 210);
  TU lit;
  lit.light = 21;
  lit.PulseGlow(3, 20);
  EXPECT_EQ(lit.light, 21);
}

TEST(LightAnimationTest, LongCyclesCanLeaveTheGlowRangeForGood) {
  TU u;
  u.light = 12;
  u.PulseGlow(44, 45);  // r = 44 > h = 22: v = 22, 200 + (20 - 22) / 2
  EXPECT_EQ(u.light, 199);
  // Frame 0 would give 210, but 199 is not a kind that PulseGlow steps, so the value stays.
  u.PulseGlow(0, 45);
  EXPECT_EQ(u.light, 199);
}

TEST(LightAnimationTest, ShadowFollowsTheSameWave) {
  TU u;
  u.PulseShadow(13, 20);
  EXPECT_EQ(u.light_shadow, 1);
  // Frame 13 is 3 past the middle of a 20-frame cycle.
  EXPECT_EQ(u.light_shadowH, 3);
  u.PulseShadow(-3, 20);  // the remainder keeps the frame's sign
  EXPECT_EQ(u.light_shadowH, -3);
}

TEST(LightAnimationTest, DeletedShapesAndEmptyCyclesAreLeftAlone) {
  TU u;
  u.light = 151;
  u.light_per = 2;
  EXPECT_FALSE(u.PulseLightPercent(3, 0));
  EXPECT_FALSE(u.PulseGlow(3, 0));
  EXPECT_FALSE(u.PulseShadow(3, 0));
  EXPECT_EQ(u.light_per, 2);
  EXPECT_EQ(u.light_shadow, 0);
  u.deleted = true;
  u.PulseLightPercent(3, 20);
  u.PulseShadow(3, 20);
  EXPECT_EQ(u.light_per, 2);
  EXPECT_EQ(u.light_shadow, 0);
  TU v;
  // The lowest int divided by -1 overflows, which makes the remainder undefined in C++ and can
  // stop the program, so a negative cycle must be handled before the remainder is taken, as a zero
  // one must.
  v.PulseShadow(std::numeric_limits<int>::min(), -1);  // no trap on the remainder
  EXPECT_EQ(v.light_shadowH, 0);
}

}  // namespace
}  // namespace hlxk
