// The layer's own motion: speed and direction words, the step of each mode
// per frame, the track, the cyclic move, random element moves and drifts.
#include <gtest/gtest.h>

#include <functional>

#include "document/layer.h"
#include "document/scene_fixtures.h"
#include "platform/gbk.h"
#include "support/fake_clock.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using scene_fixtures::MakeLayer;
using scene_fixtures::Named;

// The corner of the group's whole box; the moves below are read from it as differences on the
// page.
TPointD TopLeft(const TL& l, int i = 0) {
  const TRectD b = l.Group(i)->GetBounds();
  return TPointD{b.left, b.top};
}

TEST(LayerMotionTest, SpeedWordsGiveFramesPerStep) {
  // The result is a divisor of the frame number: 3 means that only frames 3, 6, 9 and so on make a
  // step. An empty word gives 1, so a layer without a speed steps on every frame.
  const std::pair<AnsiString, int> cases[] = {{"高速"_gbk, 1},   {"中速"_gbk, 2}, {"低速"_gbk, 3},
                                              {"极低速"_gbk, 4}, {"极高速"_gbk, 1}, {"", 1}};
  for (const auto& [word, divisor] : cases) {
    TL l;
    l.MotionSpeed = word;
    EXPECT_EQ(l.MotionDivisor(), divisor) << platform::GbkToUtf8(word);
  }
}

TEST(LayerMotionTest, DirectionAndSizeWordsGiveTheStep) {
  struct Case {
    AnsiString mode, word;
    TPoint step;
  };
  // The mode sets the length for the direction words, 20 for the plain move and 50 for the fast
  // one, and the word sets the signs. Size words give the same positive amount on both axes. A
  // word that is neither, like the last one, gives no step at all.
  const Case cases[] = {
      {"移动"_gbk, "上"_gbk, {0, -20}},       {"移动"_gbk, "下"_gbk, {0, 20}},
      {"移动"_gbk, "左"_gbk, {-20, 0}},       {"移动"_gbk, "右"_gbk, {20, 0}},
      {"移动"_gbk, "左上"_gbk, {-20, -20}},   {"移动"_gbk, "左下"_gbk, {-20, 20}},
      {"移动"_gbk, "右上"_gbk, {20, -20}},    {"移动"_gbk, "右下"_gbk, {20, 20}},
      {"快速移动"_gbk, "左下"_gbk, {-50, 50}}, {"快速移动"_gbk, "右"_gbk, {50, 0}},
      {"移动"_gbk, "无"_gbk, {0, 0}},         {"移动"_gbk, "特大"_gbk, {200, 200}},
      {"快速移动"_gbk, "大"_gbk, {130, 130}}, {"移动"_gbk, "中"_gbk, {80, 80}},
      {"移动"_gbk, "小"_gbk, {50, 50}},       {"移动"_gbk, "特小"_gbk, {20, 20}},
      {"移动"_gbk, "斜"_gbk, {0, 0}},
  };
  for (const Case& c : cases) {
    TL l;
    l.MotionMode = c.mode;
    l.MotionWord = c.word;
    EXPECT_EQ(l.MotionStep(), c.step) << platform::GbkToUtf8(c.mode) << " " << platform::GbkToUtf8(c.word);
  }
}

TEST(LayerMotionTest, MoveUpLeftAtMiddleSpeedMovesOnEvenFramesOnly) {
  auto l = MakeLayer({Named("a", 100, 100)});
  l->SetLayerMode("移动"_gbk, "左上"_gbk, "中速"_gbk, {}, {});
  EXPECT_EQ(l->MotionSteps, -1);
  // The divisor is 2, so frames 1, 3 and 5 are skipped and frames 2 and 4 each take 20 off both
  // coordinates: 100, 80, 80, 60, 60.
  const double expected[] = {100, 80, 80, 60, 60};
  for (int n = 1; n <= 5; ++n) {
    l->StepMotion(n, 400, 300, nullptr);
    EXPECT_EQ(TopLeft(*l).x, expected[n - 1]) << "frame " << n;
    EXPECT_EQ(TopLeft(*l).y, expected[n - 1]) << "frame " << n;
  }
}

TEST(LayerMotionTest, StillModesDoNothing) {
  for (const AnsiString& mode : {AnsiString(), "静止"_gbk, "清除模式"_gbk, "活动"_gbk, "别的"_gbk}) {
    auto l = MakeLayer({Named("a", 100, 100)});
    // The word alone would mean 20 to the left and the empty speed skips no frame, so it is the
    // mode that keeps the layer at 100.
    l->SetLayerMode(mode, "左"_gbk, {}, {}, {});
    l->StepMotion(2, 400, 300, nullptr);
    EXPECT_EQ(TopLeft(*l).x, 100) << platform::GbkToUtf8(mode);
  }
}

TEST(LayerMotionTest, TheSecondStepResetsThePosition) {
  auto l = MakeLayer({Named("a", 100, 100)});
  l->SetLayerMode("移动"_gbk, "右"_gbk, {}, {}, {});
  // Values that neither the start nor the paper centre would give, so that it shows which step
  // overwrites them.
  l->MotionX = 7;
  l->MotionY = 8;
  l->MotionBack = 1;
  l->StepMotion(1, 400, 300, nullptr);
  EXPECT_EQ(l->MotionSteps, 0);
  EXPECT_EQ(l->MotionX, 7) << "the first step keeps it";
  EXPECT_EQ(l->MotionBack, 1);
  // MotionSteps goes from -1 to 0 on the first step. The step that finds 0 puts the position at
  // the paper centre, here 400 / 2 and 300 / 2, and clears the way back. Tests below set
  // MotionSteps to 0 to get this start at once.
  l->StepMotion(2, 400, 300, nullptr);
  EXPECT_EQ(l->MotionSteps, 1);
  EXPECT_EQ(l->MotionX, 200);
  EXPECT_EQ(l->MotionY, 150);
  EXPECT_EQ(l->MotionBack, 0);
}

TEST(LayerMotionTest, FlashTogglesTheRuntimeHiddenSwitch) {
  auto l = MakeLayer({Named("a", 100, 100)});
  l->SetLayerMode("闪动"_gbk, {}, "低速"_gbk, {}, {});
  // The slow word gives the divisor 3, so frames 3 and 6 each flip the switch and frame 4 leaves
  // it alone.
  l->StepMotion(3, 400, 300, nullptr);
  EXPECT_TRUE(l->RuntimeHidden);
  l->StepMotion(4, 400, 300, nullptr);
  EXPECT_TRUE(l->RuntimeHidden) << "not a multiple of 3";
  l->StepMotion(6, 400, 300, nullptr);
  EXPECT_FALSE(l->RuntimeHidden);
  EXPECT_EQ(l->MotionSteps, -1) << "the flash keeps no count";
}

TEST(LayerMotionTest, TrackPointsAndClosedTracks) {
  TL l;
  // A point counts only once its ; is reached, so the trailing "12," is dropped, and a coordinate
  // that is no number reads as 0.
  l.SetTrackPoints("0,0;50,0;x,7;12,");
  ASSERT_EQ(l.LayerTrack.size(), 3u) << "one point per ;";
  EXPECT_EQ(l.LayerTrack[2], (TPoint{0, 7}));
  EXPECT_FALSE(l.IsTrackClosed()) << "(0,7) is 7 below (0,0)";
  // The ends are compared on each axis by itself: (5, 5) closes the track although it lies about 7
  // away in a straight line, while 6 on a single axis does not.
  l.SetTrackPoints("0,0;50,0;50,50;5,5;");
  EXPECT_TRUE(l.IsTrackClosed());
  l.SetTrackPoints("0,0;50,0;50,50;6,0;");
  EXPECT_FALSE(l.IsTrackClosed()) << "6 apart is not closed";
  l.SetTrackPoints("0,0;3,3;");
  EXPECT_FALSE(l.IsTrackClosed()) << "two points never close";
}

TEST(LayerMotionTest, ClosedTrackSkipsTheClosingStep) {
  auto l = MakeLayer({Named("a", 100, 100)});
  // The last point is (2, 3) from the first, near enough to close. After the third side the track
  // goes on with the first one again, without the small step (-2, -3) back to (0, 0), so each lap
  // leaves the layer (2, 3) further on.
  l->SetLayerMode("沿轨迹线"_gbk, {}, {}, {}, "0,0;50,0;50,50;2,3;");
  ASSERT_TRUE(l->IsTrackClosed());
  // The first step only takes up the starting point and moves nothing; the others are the
  // differences of neighbouring points, such as (2 - 50, 3 - 50) = (-48, -47).
  const TPoint moves[] = {{0, 0}, {50, 0}, {0, 50}, {-48, -47}, {50, 0}, {0, 50}, {-48, -47}};
  TPointD at = TopLeft(*l);
  for (int n = 0; n < 7; ++n) {
    l->StepMotion(n + 1, 400, 300, nullptr);
    const TPointD now = TopLeft(*l);
    EXPECT_EQ(now.x - at.x, moves[n].x) << "step " << n + 1;
    EXPECT_EQ(now.y - at.y, moves[n].y) << "step " << n + 1;
    at = now;
  }
}

TEST(LayerMotionTest, OpenTrackStopsAtItsEnd) {
  auto l = MakeLayer({Named("a", 100, 100)});
  l->SetLayerMode("沿轨迹线"_gbk, {}, {}, {}, "0,0;10,0;10,20;");
  // Three steps use up the points, the first of them without a move. The remaining three have
  // nowhere to go, so the layer rests at (100 + 10, 100 + 20).
  for (int n = 1; n <= 6; ++n) l->StepMotion(n, 400, 300, nullptr);
  EXPECT_EQ(TopLeft(*l), (TPointD{110, 120}));
}

TEST(LayerMotionTest, BackAndForthTurnsAtThePaperEdge) {
  auto l = MakeLayer({Named("a", 100, 100)});
  l->SetLayerMode("来回移动"_gbk, "右"_gbk, {}, {}, {});
  l->MotionSteps = 0;  // the next step starts at the paper centre
  // MotionX is a count of its own that starts at the paper centre, whatever the place of the
  // shapes: 50 + 20 = 70, then 90, then 110. That passes the edge at 100, so the direction turns,
  // but the step that passed it is still made; the layer reaches 160 before it comes back.
  const int xs[] = {70, 90, 110, 90, 70};
  const int backs[] = {0, 0, 1, 1, 1};
  const double lefts[] = {120, 140, 160, 140, 120};
  for (int n = 0; n < 5; ++n) {
    l->StepMotion(n + 1, 100, 100, nullptr);
    EXPECT_EQ(l->MotionX, xs[n]) << n;
    EXPECT_EQ(l->MotionBack, backs[n]) << n;
    EXPECT_EQ(TopLeft(*l).x, lefts[n]) << n;
  }
}

TEST(LayerMotionTest, CyclicMoveWrapsByOnePaper) {
  // From the paper centre (50, 50) of a 100 x 100 paper, six steps of 20:
  // the sixth passes half a paper beyond the edge (-50 or 150) and the
  // layer jumps back by a whole paper.  Only the word's own axis moves.
  struct TCase {
    const char* word;
    double dx;
    double dy;
  };
  const TCase cases[] = {{"左", -20, 0}, {"右", 20, 0}, {"左上", -20, 0}, {"右下", 20, 0},
                         {"上", 0, -20}, {"下", 0, 20}, {"无", 0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.word);
    auto l = MakeLayer({Named("a", 0, 0)});
    l->SetLayerMode("循环移动"_gbk, platform::Utf8ToGbk(c.word), {}, {}, {});
    // Makes the first step start from the paper centre, on which the six-step count rests.
    l->MotionSteps = 0;
    for (int n = 1; n <= 6; ++n) l->StepMotion(n, 100, 100, nullptr);
    // To the left the fifth step reaches exactly -50, which is still allowed. The sixth passes it,
    // and the layer ends at -120 + 100 = -20, while MotionX goes back to the centre rather than to
    // -70 + 100.
    EXPECT_EQ(TopLeft(*l), (TPointD{c.dx, c.dy}));
    EXPECT_EQ(l->MotionX, 50);
    EXPECT_EQ(l->MotionY, 50);
  }
}

TEST(LayerMotionTest, PrepareAndFinishCyclicMove) {
  auto l = MakeLayer({Named("a", 10, 10)});
  l->FinishCyclicMove();
  EXPECT_EQ(l->GroupCount, 1) << "not in the cyclic mode: nothing";
  l->SetLayerMode("循环移动"_gbk, "右上"_gbk, {}, {}, {});
  // The word up-right moves the layer to the right only, so the copy waits one paper width to the
  // left, at 10 - 400, and at the same height.
  l->PrepareCyclicMove(400, 300);
  ASSERT_EQ(l->GroupCount, 2);
  EXPECT_EQ(TopLeft(*l, 1), (TPointD{-390, 10})) << "the copy follows a paper behind";
  // Shifts both groups, to show that finishing drops the copy and also puts the first group back
  // where it was before the move.
  l->MoveBy(55, 0);
  l->FinishCyclicMove();
  ASSERT_EQ(l->GroupCount, 1);
  EXPECT_EQ(TopLeft(*l), (TPointD{10, 10}));
  EXPECT_EQ(l->Group(0)->GName, "a");
  l->FinishCyclicMove();
  EXPECT_EQ(l->GroupCount, 1) << "a second finish keeps the layer";
}

TEST(LayerMotionTest, RandomMoveMovesAFamilyTogether) {
  auto l = MakeLayer({Named("猫$1"_gbk, 100, 100), Named("狗"_gbk, 100, 100),
                      Named("猫$2"_gbk, 200, 100)});
  // 猫$1 draws (0, 0), 狗 (5, 5), 猫$2 (0, 0); then the family 猫 (3, 17).
  fakes::ScriptedRandom random({0, 0, 5, 5, 0, 0, 3, 17});
  fakes::ScopedRandom use(random);
  // A range of 20 gives moves of 10 minus the draw. Every group draws first, even those of a
  // family, whose own draws are then not used; the pair drawn for the family moves both by (10 -
  // 3, 10 - 17) = (7, -7). An extra or missing draw would shift all the later numbers.
  l->RandomMoveElements(20, 20, 400, 300);
  EXPECT_EQ(TopLeft(*l, 1), (TPointD{105, 105})) << "狗 moves by 10 - 5";
  EXPECT_EQ(TopLeft(*l, 0), (TPointD{107, 93}));
  EXPECT_EQ(TopLeft(*l, 2), (TPointD{207, 93}));
  EXPECT_GE(random.randomizeCalls, 1);
}

TEST(LayerMotionTest, RandomMoveKeepsGroupsInTheirRange) {
  auto l = MakeLayer({Named("a", 100, 100)});
  l->Group(0)->def_move_Rect = TRect{90, 90, 110, 110};
  fakes::ScriptedRandom random({0, 0});  // (+10, +10) takes the centre to 115
  fakes::ScopedRandom use(random);
  // The move is refused as a whole, not cut short at the border: a centre of 110 would still fit,
  // yet the group stays at 100.
  l->RandomMoveElements(20, 20, 400, 300);
  EXPECT_EQ(TopLeft(*l), (TPointD{100, 100}));
}

TEST(LayerMotionTest, StoppedGroupsStayUnlessTheDriftLoops) {
  for (bool loop : {false, true}) {
    auto l = MakeLayer({Named("a", 100, 100)});
    l->Group(0)->act_name = "停止"_gbk;
    // Both runs get the same draws, so the difference can only come from the stop word, which the
    // looping drift passes over.
    fakes::ScriptedRandom random({4, 3});
    fakes::ScopedRandom use(random);
    if (loop)
      l->DriftDownLoop(20, 20, 1000);
    else
      l->DriftDown(20, 20, 1000);
    // A drift of s 20: sideways 10 - 4, down 3.
    EXPECT_EQ(TopLeft(*l), loop ? (TPointD{106, 103}) : (TPointD{100, 100})) << loop;
  }
}

// Every drift step on one group at (100, 100), s = 20, random 4 then 3: a
// drift goes sideways 10 - 4 and 3 down or up, a fall or rise goes 20.
TEST(LayerMotionTest, DriftFamilySteps) {
  using TStep = void (TL::*)(int, int, int);
  // The eight steps share one signature, so a member pointer lets one loop drive them all.
  struct TCase {
    const char* name;
    TStep step;
    TPointD at;
  };
  // Falls and rises go straight by the full step and keep x at 100 even though a sideways step of
  // 20 is passed in; only the drifts use the scripted numbers.
  const TCase cases[] = {{"DriftDown", &TL::DriftDown, {106, 103}},
                         {"DriftDownLoop", &TL::DriftDownLoop, {106, 103}},
                         {"FallDown", &TL::FallDown, {100, 120}},
                         {"FallDownLoop", &TL::FallDownLoop, {100, 120}},
                         {"DriftUp", &TL::DriftUp, {106, 97}},
                         {"DriftUpLoop", &TL::DriftUpLoop, {106, 97}},
                         {"RiseUp", &TL::RiseUp, {100, 80}},
                         {"RiseUpLoop", &TL::RiseUpLoop, {100, 80}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto l = MakeLayer({Named("a", 100, 100)});
    fakes::ScriptedRandom random({4, 3});
    fakes::ScopedRandom use(random);
    ((*l).*c.step)(20, 20, 200);
    EXPECT_EQ(TopLeft(*l), c.at);
    EXPECT_EQ(l->Group(0)->act_name, "") << "far from the edges nothing stops";
  }
}

TEST(LayerMotionTest, DriftWithoutSidewaysWordHasAConstantSideStep) {
  auto l = MakeLayer({Named("a", 100, 100)});
  l->SetLayerMode("素材漂落"_gbk, "下"_gbk, {}, {}, {});
  fakes::ScriptedRandom random({9, 4});  // random(0) for the side, then 4 of 10
  fakes::ScopedRandom use(random);
  // The word gives the step (0, 20). A draw from a range of 0 uses up the 9 but counts as 0, so
  // the side step is 10 - 0 on every call, and the next draw gives the 4 down.
  l->StepMotion(1, 400, 1000, nullptr);
  EXPECT_EQ(TopLeft(*l), (TPointD{110, 104}));
}

TEST(LayerMotionTest, FallAndRiseStopNearTheEdge) {
  auto l = MakeLayer({Named("low", 0, 80), Named("high", 0, 30)});
  l->FallDown(0, 15, 100);  // centres 85 + 15 = 100 > 90, and 50
  EXPECT_EQ(l->Group(0)->act_name, "停止"_gbk);
  EXPECT_EQ(l->Group(1)->act_name, "");
  auto r = MakeLayer({Named("a", 0, 10)});
  // With both steps 0 the rise falls back to 30. The stop mark is set within 10 of the edge, at
  // the top as well as at the bottom.
  r->RiseUp(0, 0, 100);  // s 30: centre 15 - 30 < 10
  EXPECT_EQ(r->Group(0)->act_name, "停止"_gbk);
  // The group still carries the stop mark from the call before, and the looping rise moves it all
  // the same.
  r->RiseUpLoop(0, 0, 100);  // -15 - 30 < 0: back down by 100
  EXPECT_EQ(TopLeft(*r).y, 10 - 30 - 30 + 100);
  auto f = MakeLayer({Named("a", 0, 95)});
  f->FallDownLoop(0, 10, 100);  // centre 110 > 100: up by 100
  EXPECT_EQ(TopLeft(*f).y, 5);
}

// Each mode word steps the layer as its own operation does, given the same
// random numbers and the step of the word "右下" (20, 20).
TEST(LayerMotionTest, ModeWordsDispatchToTheirSteps) {
  using Step = std::function<void(TL&)>;
  // The whole-layer moves take their amounts straight from the script, 10 - 3 and 10 - 5. The zoom
  // gets 10 where the other steps get the full 20 of the word, and the rotation of the whole layer
  // turns about the paper centre (200, 150).
  const std::pair<AnsiString, Step> cases[] = {
      {"整体随机移动"_gbk, [](TL& l) { l.MoveBy(10 - 3, 10 - 5); }},
      {"素材随机移动"_gbk, [](TL& l) { l.RandomMoveElements(20, 20, 400, 300); }},
      {"素材随机缩放"_gbk, [](TL& l) { l.RandomZoomElements(10); }},
      {"素材随机旋转"_gbk, [](TL& l) { l.RandomRotateElements(nullptr, 20); }},
      {"整体随机旋转"_gbk, [](TL& l) { l.RotateAbout(nullptr, 200, 150, 10 - 3); }},
      {"素材漂落"_gbk, [](TL& l) { l.DriftDown(20, 20, 300); }},
      {"素材连续漂落"_gbk, [](TL& l) { l.DriftDownLoop(20, 20, 300); }},
      {"素材下落"_gbk, [](TL& l) { l.FallDown(20, 20, 300); }},
      {"素材连续下落"_gbk, [](TL& l) { l.FallDownLoop(20, 20, 300); }},
      {"素材漂升"_gbk, [](TL& l) { l.DriftUp(20, 20, 300); }},
      {"素材连续漂升"_gbk, [](TL& l) { l.DriftUpLoop(20, 20, 300); }},
      {"素材上下"_gbk, [](TL& l) { l.RiseUp(20, 20, 300); }},
      {"素材连续上升"_gbk, [](TL& l) { l.RiseUpLoop(20, 20, 300); }},
  };
  for (const auto& [mode, step] : cases) {
    // Two equal layers, one stepped by its mode word and one by the direct call. The groups differ
    // in place, size and name family, so that a step applied to the wrong group shows.
    auto stepped = MakeLayer({Named("a$1", 100, 100, 20), Named("b", 150, 60, 30)});
    auto direct = MakeLayer({Named("a$1", 100, 100, 20), Named("b", 150, 60, 30)});
    stepped->SetLayerMode(mode, "右下"_gbk, {}, {}, {});
    {
      fakes::ScriptedRandom random({3, 5, 7, 2, 9, 4});
      fakes::ScopedRandom use(random);
      stepped->StepMotion(1, 400, 300, nullptr);
    }
    {
      // A fresh script with the same numbers; the first one is gone with its block, so both layers
      // draw from the start.
      fakes::ScriptedRandom random({3, 5, 7, 2, 9, 4});
      fakes::ScopedRandom use(random);
      step(*direct);
    }
    for (int i = 0; i < 2; ++i)
      EXPECT_EQ(stepped->Group(i)->GetBounds(), direct->Group(i)->GetBounds())
          << platform::GbkToUtf8(mode) << " group " << i;
  }
}

TEST(LayerMotionTest, WholeLayerRandomZoomKeepsTheCentre) {
  auto l = MakeLayer({Named("a", 100, 100, 20), Named("b", 180, 100, 20)});
  l->SetLayerMode("整体随机缩放"_gbk, {}, {}, {}, {});
  fakes::ScriptedRandom random({0});  // t = 1.1
  fakes::ScopedRandom use(random);
  // The box runs from 100 to 200 and from 100 to 120, so its centre is (150, 110), not the paper
  // centre (200, 150). The draw 0 gives the factor 1.1 and a width of about 110.
  l->StepMotion(1, 400, 300, nullptr);
  const TRectD b = l->GetBounds();
  EXPECT_DOUBLE_EQ((b.left + b.right) / 2, 150);
  EXPECT_DOUBLE_EQ((b.top + b.bottom) / 2, 110);
  EXPECT_NEAR(b.right - b.left, 110, 1);
}

}  // namespace
}  // namespace hlxk
