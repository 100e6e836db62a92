// The per-frame motion of a group: ranges, entries, tracks, reveals,
// random fractions shared by copies, blinking and the falling modes, frame
// by frame.
#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "foundation/caches.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "platform/gbk.h"
#include "runtime/group_motion.h"
#include "shapes/png_image.h"
#include "support/fake_clock.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using testing_groups::AddRect;

// Steps small hand-made groups through StepMotion and checks where they stand, or what they show,
// after each frame. Make places a box and sets its mode words, Step plays one frame on an 800 x
// 600 page, and the test reads back the centre, flags or picture. A group carries its progress
// from step to step, so the steps of one motion must run in order on the same group. Random
// fractions live outside the groups in a shared list, which has to be cleared between frames and
// between tests.
constexpr int W = 800;
constexpr int H = 600;

AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }
std::string U8(const AnsiString& gbk) { return platform::GbkToUtf8(gbk); }

class GroupMotion : public fakes::SwitchesReset {
 protected:
  // Fractions left by an earlier test would be handed out again in place of new draws.
  void SetUp() override { RandomFractionList().Clear(); }

  // A 40 x 20 box centred on (cx, cy) with the mode set as a run prepares it.
  void Make(TG& g, double cx, double cy, const char* mode, const char* ori = "",
            const char* speed = "") {
    AddRect(g, cx - 20, cy - 10, cx + 20, cy + 10);
    g.UpdateBox();
    g.GName = "box";
    g.mode_style = G(mode);
    g.mode_ori = G(ori);
    g.mode_speed = G(speed);
    g.mode_idx = 0;
  }
  TG::TMotionStepResult Step(TG& g, int frame = 0) {
    AnsiString name;
    return g.StepMotion(run_, frame, W, H, nullptr, false, name);
  }
  TPoint Centre(TG& g) { return g.CenterPoint(); }
  TRunContext run_;
};

TEST_F(GroupMotion, WalkingStopsAtTheBorderOfItsRange) {
  TG g;
  Make(g, 100, 100, "走动", "右", "极高速");
  g.def_move_Rect = TRect{0, 0, 350, 600};
  std::vector<int> xs;
  for (int f = 0; f < 5; ++f) {
    EXPECT_TRUE(Step(g, f).stepped);
    xs.push_back(Centre(g).x);
  }
  // Steps of 100: the third would put the centre at 400, beyond the range's right border of 350,
  // so the box stays at 300. mode_idx still counts all five steps, while trk_dx holds only the 200
  // really walked.
  EXPECT_EQ(xs, (std::vector<int>{200, 300, 300, 300, 300}));
  EXPECT_EQ(g.trk_dx, 200);
  EXPECT_EQ(g.mode_idx, 5);
}

TEST_F(GroupMotion, StillModesAdvanceTheirIndexByTwo) {
  TG g;
  Make(g, 100, 100, "静止");
  Step(g);
  Step(g);
  EXPECT_EQ(g.mode_idx, 4);
  EXPECT_EQ(Centre(g), (TPoint{100, 100}));
}

TEST_F(GroupMotion, EntryFromTheLeftTakesTenPhasesOfItsSizeRank) {
  TG g;
  Make(g, 300, 200, "左边进入", "中");
  Step(g);
  EXPECT_DOUBLE_EQ(g.GetBounds().right, 0);  // just outside the left edge
  for (int f = 1; f < 30; ++f) {
    Step(g, f);
    EXPECT_LT(Centre(g).x, 300) << f;
  }
  // Thirty frames for ten phases makes three frames a phase for a box of this size. The later step
  // shows that the group then rests instead of entering again.
  Step(g, 30);  // p = 10: back on its start centre
  EXPECT_EQ(Centre(g), (TPoint{300, 200}));
  Step(g, 31);
  EXPECT_EQ(Centre(g), (TPoint{300, 200}));
}

TEST_F(GroupMotion, ClosedTrackSkipsItsRepeatedStartOnLaterLaps) {
  TG g;
  Make(g, 50, 50, "沿轨迹线");
  for (int i = 0; i < 9; ++i) g.TrackPoints.push_back(TPoint{100 + 50 * i, 100 + 10 * i});
  g.TrackPoints.push_back(TPoint{102, 101});  // back near the start: closed
  g.TrackStepDivisor = 2;
  ASSERT_TRUE(g.IsClosedTrack());
  std::vector<int> points;
  for (int f = 0; f < 26; ++f) {
    Step(g, f);
    const TPoint c = Centre(g);
    for (int i = 0; i < 10; ++i)
      if (c == g.TrackPoints[static_cast<size_t>(i)]) points.push_back(i);
  }
  // With a divisor of 2 each point lasts two frames, so the first lap fills frames 0 to 19. Frames
  // 20 and 21 would show point 0, which nearly coincides with point 9 just shown; they show point
  // 1 instead, and its own two frames follow, so it stands for four.
  EXPECT_EQ(points, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9,
                                      1, 1, 1, 1, 2, 2}));
}

TEST_F(GroupMotion, TrackBackAndForthTurnsAtBothEnds) {
  TG g;
  Make(g, 50, 50, "沿轨迹线来回");
  g.TrackPoints = {{100, 100}, {200, 100}, {300, 100}, {400, 100}, {500, 100}};
  std::vector<int> points;
  std::vector<int> turns;
  for (int f = 0; f < 10; ++f) {
    const TG::TMotionStepResult r = Step(g, f);
    points.push_back((Centre(g).x - 100) / 100);
    if (r.turn_h) {
      turns.push_back(f);
      // StepMotion only reports the turn through turn_h; without this flip the group would not
      // head back along the track.
      g.mode_old_ang = g.mode_old_ang == 0 ? 1 : 0;  // the frame step flips the group
    }
  }
  // The turn at frame 4 falls on the last point, and point 3 is then shown for two frames before
  // the way back goes on.
  EXPECT_EQ(points, (std::vector<int>{0, 1, 2, 3, 4, 3, 3, 2, 1, 0}));
  EXPECT_EQ(turns, (std::vector<int>{4, 9}));
}

TEST_F(GroupMotion, TrackPointsOutsideThePageSendTheGroupOffAndDisappearingEnds) {
  TG g;
  Make(g, 50, 50, "沿轨迹线消失");
  // The second point's x of 900 lies beyond the page width of 800.
  g.TrackPoints = {{100, 100}, {900, 100}};
  Step(g, 0);
  EXPECT_EQ(Centre(g), (TPoint{100, 100}));
  Step(g, 1);
  EXPECT_LT(g.GetBounds().right, 0.5);
  EXPECT_LT(g.GetBounds().bottom, 0.5);
  EXPECT_FALSE(g.Deleted);
  Step(g, 2);
  EXPECT_TRUE(g.Deleted);  // 2 steps / 2 points: the track is done
  AnsiString name;
  // A step on the deleted group must leave the name empty.
  g.StepMotion(run_, 3, W, H, nullptr, false, name);
  EXPECT_TRUE(name.empty());
}

TEST_F(GroupMotion, CopiesOfOneMaterialDriftAlikeWithinAFrame) {
  // Whole percentages: 30 is used as the fraction 0.3.
  fakes::ScriptedRandom random({30, 70, 90, 10});
  fakes::ScopedRandom useRandom(random);
  TG a, b;
  Make(a, 300, 300, "随机移动", "右下");
  Make(b, 500, 300, "随机移动", "右下");
  // The two names differ only after the $, which is what makes the groups copies that share their
  // fractions.
  a.GName = "兔$0";
  b.GName = "兔$1";
  Step(a, 0);
  Step(b, 0);
  // s = 20: dx = 10 - floor(20 * 0.3) = 4, dy = 10 - floor(20 * 0.7) = -4.
  EXPECT_EQ(Centre(a), (TPoint{304, 296}));
  EXPECT_EQ(Centre(b), (TPoint{504, 296}));
  RandomFractionList().Clear();  // as the frame step does for every frame
  Step(a, 1);  // a new frame draws again: 0.9 and 0.1
  EXPECT_EQ(Centre(a), (TPoint{304 + 10 - 18, 296 + 10 - 2}));
  // Two draws a frame, both made by a; b's step took the fractions already in the list and asked
  // for none.
  EXPECT_EQ(random.asked.size(), 4u);
}

TEST_F(GroupMotion, CyclicMoveWrapsAroundThePage) {
  TG g;
  Make(g, 790, 300, "循环移动", "右", "");
  Step(g);
  // 790 + 20 = 810 passes the right edge, so one page width comes off and the centre is at 10.
  EXPECT_EQ(Centre(g).x, 810 - W);
}

TEST_F(GroupMotion, DroppingStopsOnceBelowNinetyFivePercentAndStays) {
  TG g;
  Make(g, 300, 400, "掉在地上");
  g.act_value = 30;
  std::vector<int> ys;
  for (int f = 0; f < 8; ++f) {
    Step(g, f);
    ys.push_back(Centre(g).y);
  }
  // 95 % of 600 is 570: the centre passes it at 580 and stays.
  EXPECT_EQ(ys, (std::vector<int>{430, 460, 490, 520, 550, 580, 580, 580}));
  EXPECT_EQ(U8(g.act_name), "停止");
}

TEST_F(GroupMotion, BlinkingWhileTheProgramRunsAndSteadyAfterwards) {
  TG g;
  Make(g, 100, 100, "闪动");
  std::vector<bool> hidden;
  for (int f = 0; f < 4; ++f) {
    Step(g, f);
    hidden.push_back(g.G_Hide);
  }
  EXPECT_EQ(hidden, (std::vector<bool>{true, false, true, false}));
  EXPECT_EQ(g.mode_idx, 0);  // blinking does not advance the index
  run_.RunFinished = true;
  // Hidden by hand, so that the check below proves the step itself shows the group again once the
  // run is over.
  g.G_Hide = true;
  Step(g, 4);
  EXPECT_FALSE(g.G_Hide);
  EXPECT_EQ(U8(g.mode_style), "闪动");
}

TEST_F(GroupMotion, RevealFromTheBottomUncoversATenthPerFrame) {
  TG g;
  AddRect(g, 0, 0, 200, 100);
  g.graph_file = "a.png";
  g.graph_rect = {0, 0, 200, 100};
  QImage picture(200, 100, QImage::Format_RGB32);
  picture.fill(QColor(10, 200, 30));
  g.Picture = std::make_unique<TPngImage>();
  g.Picture->SetImage(picture);
  g.mode_style = G("图片-上拉");
  g.mode_idx = 0;
  Step(g, 0);
  const QImage& first = g.Picture->Image();
  EXPECT_TRUE(g.Picture->Transparent);
  // The picture is 100 rows high, so one tenth uncovers rows 90 to 99; row 89 still has the
  // covering colour.
  EXPECT_EQ(first.pixelColor(5, 89), QColor(66, 1, 1));   // still covered
  EXPECT_EQ(first.pixelColor(5, 90), QColor(10, 200, 30));  // the bottom 10 rows show
  // Ten more steps, eleven in all, after which even the top row shows and Transparent is off
  // again.
  for (int f = 1; f <= 10; ++f) Step(g, f);
  EXPECT_FALSE(g.Picture->Transparent);
  EXPECT_EQ(g.Picture->Image().pixelColor(5, 0), QColor(10, 200, 30));
}

TEST_F(GroupMotion, TheModeSurvivesTheStepAndTheSelectionIsGivenBack) {
  TG g;
  Make(g, 400, 300, "左旋转", "无");
  g.G_select = 0;
  const TG::TMotionStepResult r = Step(g);
  EXPECT_TRUE(r.stepped);
  EXPECT_EQ(g.G_select, 0);
  EXPECT_EQ(U8(g.mode_style), "左旋转");
  // A script's change between two frames lasts.
  g.mode_style = G("静止");
  // The step must keep the word set here and not bring back the 左旋转 it saw in the frame before.
  Step(g);
  EXPECT_EQ(U8(g.mode_style), "静止");
}

TEST_F(GroupMotion, BackAndForthHeadsTheWayItsWordAndFlagSay) {
  TG g;
  Make(g, 400, 300, "来回移动", "上");
  Step(g);
  EXPECT_EQ(U8(g.mode_ori), "左");  // a word it cannot use becomes 左
  // An empty speed word gives steps of 20: 400 - 20 = 380.
  EXPECT_EQ(Centre(g).x, 380);
  EXPECT_TRUE(g.MovesLeft());
  // The flag reverses the heading, so the same 20 now leads right, back to 400.
  g.mode_old_ang = 1;
  EXPECT_FALSE(g.MovesLeft());
  Step(g);
  EXPECT_EQ(Centre(g).x, 400);
}

}  // namespace
}  // namespace hlxk
