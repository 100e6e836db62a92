// What a group's motion words and track say: the step vector of the mode,
// direction and speed words, the aim toward a target, the turning points
// and closed tracks.
#include <gtest/gtest.h>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "platform/gbk.h"

namespace hlxk {
namespace {

using testing_groups::AddRect;

AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

TEST(GroupMotionWords, StepVectorsByModeDirectionAndSpeed) {
  struct Case {
    const char* mode;
    const char* ori;
    const char* speed;
    TPoint step;
  } cases[] = {
      {"走动", "右", "极高速", {100, 0}},   {"高速移动", "右", "低速", {60, 0}},
      {"中速移动", "左上", "", {-50, -50}}, {"跑动", "下", "高速", {0, 150}},
      {"走动", "右下", "极低速", {6, 6}},   {"走动", "左", "极低速", {-6, 0}},
      {"走动", "特大", "", {120, 120}},     {"走动", "特小", "高速", {15, 15}},
      {"走动", "无", "极高速", {0, 0}},     {"走动", "前", "", {0, 0}},
  };
  for (const Case& c : cases) {
    TG g;
    g.mode_style = G(c.mode);
    g.mode_ori = G(c.ori);
    g.mode_speed = G(c.speed);
    EXPECT_EQ(g.StepVector(), c.step) << c.mode << c.ori << c.speed;
  }
  // The aiming modes keep their aim step whatever the speed says.
  TG g;
  g.mode_style = G("沿坐标方向");
  g.mode_speed = G("极高速");
  g.AimStep = TPoint{7, -3};
  EXPECT_EQ(g.StepVector(), (TPoint{7, -3}));
}

TEST(GroupMotionWords, AimAtDividesTheWayIntoSizeSteps) {
  TG g;
  AddRect(g, 80, 90, 120, 110);  // a 40 x 20 box centred on (100, 100)
  g.UpdateBox();
  g.mode_style = G("沿目标方向");
  g.mode_ori = G("中");
  g.mode_speed = G("中速");
  g.AimAt(400, 160);  // e = 300, g = 300 / (30 * 0.5) = 20
  EXPECT_EQ(g.AimStep, (TPoint{15, 3}));
  g.AimAt(100, 100);  // already there: unchanged
  EXPECT_EQ(g.AimStep, (TPoint{15, 3}));
}

TEST(GroupMotionWords, TurningPointsAndClosedTracks) {
  TG g;
  g.TrackPoints = {{0, 0}, {10, 0}, {50, 0}, {12, 3}, {0, 0}};
  EXPECT_TRUE(g.TrackTurnsHorizontally(2, 5));
  EXPECT_FALSE(g.TrackTurnsVertically(2, 5));
  EXPECT_FALSE(g.TrackTurnsHorizontally(1, 5));  // too near the start
  EXPECT_FALSE(g.TrackTurnsHorizontally(4, 5));  // the last point
  EXPECT_TRUE(g.IsClosedTrack());
  g.TrackPoints[3] = TPoint{30, 3};  // neighbours 20 px apart: no doubling back
  EXPECT_FALSE(g.TrackTurnsHorizontally(2, 5));
  g.TrackPoints.pop_back();
  EXPECT_FALSE(g.IsClosedTrack());
}

}  // namespace
}  // namespace hlxk
