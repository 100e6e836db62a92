// The acts of a group frame by frame (turns without drift, presses,
// explosions, shattering, falling leaves, colour fades, zooms) and the rain
// and snow overlay of its painting.
#include <gtest/gtest.h>

#include <cmath>

#include "document/group.h"
#include "group_transform_fixtures.h"
#include "platform/canvas.h"
#include "platform/gbk.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using transform_groups::AddRect;
using transform_groups::PagePoints;

// Compares two outlines point by point with a tolerance of one pixel, since turned points need not
// be exactly equal. The size check comes first because the loop indexes both lists by the length
// of the first.
void ExpectSamePoints(const TU& a, const TU& b) {
  const auto pa = PagePoints(a), pb = PagePoints(b);
  ASSERT_EQ(pa.size(), pb.size());
  for (size_t i = 0; i < pa.size(); ++i) {
    EXPECT_NEAR(pa[i].x, pb[i].x, 1.0) << i;
    EXPECT_NEAR(pa[i].y, pb[i].y, 1.0) << i;
  }
}

// Three frames of 30 add up to a spin_angle of 90, and the outline must then match a group turned
// once by that amount. If each frame turned the result of the frame before, rounding would build
// up and the points would part.
TEST(GroupActTest, TurnRestartsFromTheSnapshotEveryFrame) {
  TG g;
  g.GName = "box";
  AddRect(g, 100, 100, 200, 140);
  g.act_name = "旋转"_gbk;
  g.act_value = 30;
  g.mode_idx = 5;  // written into the snapshot
  for (int frame = 0; frame < 3; ++frame) {
    g.StepAct(800, 600, nullptr);
    // The caller advances the frame counter, not StepAct. It runs from 5 to 8 here; taking
    // mode_idx back from the snapshot would drop it to 5 on each frame.
    g.mode_idx += 1;
  }
  EXPECT_EQ(g.spin_angle, 90);
  EXPECT_EQ(g.mode_idx, 8);  // the frame counter is not taken from the snapshot
  EXPECT_EQ(g.G_select, 0);
  EXPECT_FALSE(g.snapshot_text.empty());

  TG once;  // the same outline turned once by -90 degrees
  once.GName = "box";
  AddRect(once, 100, 100, 200, 140);
  once.G_select = 1;
  // The edit command counts angles the other way round: a spin_angle of +90 gives the same outline
  // as rotate_ang=-90.
  once.ExecEditCommand(nullptr, "rotate_ang=-90");
  ASSERT_GE(g.FirstLiveUnit(), 0);
  ExpectSamePoints(*g.Unit(g.FirstLiveUnit()), *once.Unit(once.FirstLiveUnit()));
}

TEST(GroupActTest, ShakeRocksBetweenItsFirstAngleAndTwiceTheValue) {
  TG g;
  AddRect(g, 100, 100, 200, 140);
  g.act_name = "晃动"_gbk;
  g.act_value = 10;
  std::vector<double> angles;
  // The loop variable is the group's own mode_idx, so each StepAct sees the next frame number.
  // With a value of 10 the angle repeats every four frames: 10, 20, 10, 0.
  for (g.mode_idx = 0; g.mode_idx < 8; ++g.mode_idx) {
    g.StepAct(800, 600, nullptr);
    angles.push_back(g.G_Ang);
  }
  EXPECT_EQ(angles, (std::vector<double>{10, 20, 10, 0, 10, 20, 10, 0}));
}

TEST(GroupActTest, CloudsAndWavesDriftInsideTheBounds) {
  TG g;
  // This large rectangle sets the bounds of the group, 200 by 100, within which the two named
  // shapes have to stay. It has no KUName of its own.
  AddRect(g, 0, 0, 200, 100);
  TU& cloud = AddRect(g, 5, 5, 40, 20);
  cloud.KUName = "云朵"_gbk;
  TU& wave = AddRect(g, 150, 80, 198, 90);
  wave.KUName = "水波"_gbk;
  for (int frame = 0; frame < 200; ++frame) {
    // The acts alternate, so each gets 100 of the 200 frames, while both shapes are checked after
    // every frame.
    g.act_name = frame % 2 ? "云朵漂移"_gbk : "水波荡漾"_gbk;
    g.StepAct(800, 600, nullptr);
    ASSERT_GE(cloud.Left, 0);
    ASSERT_GE(cloud.Top, 0);
    ASSERT_LE(cloud.Left + cloud.Width, 200);
    ASSERT_LE(cloud.Top + cloud.Height, 100);
    ASSERT_GE(wave.Left, 0);
    ASSERT_LE(wave.Left + wave.Width, 200);
    ASSERT_DOUBLE_EQ(wave.Top, 80);  // waves move sideways only
  }
}

TEST(GroupActTest, PictureGroupsDoNotTurn) {
  TG g;
  AddRect(g, 0, 0, 50, 50);
  // Naming a graph_file is enough to rule the turn out: the angle stays 0 and no snapshot is
  // taken.
  g.graph_file = "x.png";
  g.act_name = "旋转"_gbk;
  g.act_value = 30;
  g.StepAct(800, 600, nullptr);
  EXPECT_EQ(g.spin_angle, 0);
  EXPECT_TRUE(g.snapshot_text.empty());
}

// Frame 0 moves the group by act_value, from 10 to 13, and frame 1 moves it back. The act depends
// on the frame number, so a skipped frame 1 would leave the group shifted.
TEST(GroupActTest, ButtonPressesAndReleases) {
  TG g;
  AddRect(g, 10, 10, 30, 30);
  g.act_name = "按钮动作"_gbk;
  g.act_value = 3;
  g.mode_idx = 0;
  g.StepAct(800, 600, nullptr);
  EXPECT_EQ(g.BoxLeft(), 13);
  g.mode_idx = 1;
  g.StepAct(800, 600, nullptr);
  EXPECT_EQ(g.BoxLeft(), 10);
  g.mode_idx = 2;  // later frames leave it
  g.StepAct(800, 600, nullptr);
  EXPECT_EQ(g.BoxLeft(), 10);
}

TEST(GroupActTest, ExplosionZoomsSixFramesThenVanishes) {
  TG g;
  g.GName = "bomb";
  AddRect(g, 100, 100, 200, 200);
  g.act_name = "爆炸"_gbk;
  g.act_value = 30;
  for (g.mode_idx = 0; g.mode_idx < 6; ++g.mode_idx) {
    g.StepAct(800, 600, nullptr);
    EXPECT_FALSE(g.Deleted) << g.mode_idx;
  }
  // The loop ends with mode_idx at 6, so this is the seventh frame, the one that deletes the group
  // and clears its name.
  g.StepAct(800, 600, nullptr);
  EXPECT_TRUE(g.Deleted);
  EXPECT_TRUE(g.GName.empty());
}

TEST(GroupActTest, ShatterAndWarpMakeThePiecesFall) {
  for (const char* act : {"碎裂", "变形"}) {
    TG g;
    AddRect(g, 100, 100, 200, 200);
    AddRect(g, 150, 150, 250, 220);
    g.act_name = platform::Utf8ToGbk(act);
    g.act_value = 7;
    // The direction and the value 7 differ from what is expected below, which shows that the act
    // overwrites both. It runs once: it clears act_name and hands over to a continuous fall
    // through next_mode.
    g.mode_ori = "左"_gbk;
    g.StepAct(800, 600, nullptr);
    EXPECT_TRUE(g.act_name.empty()) << act;
    EXPECT_EQ(g.next_mode, "下落"_gbk) << act;
    EXPECT_EQ(g.mode_ori, "下"_gbk) << act;
    EXPECT_EQ(g.mode_continue, "连续"_gbk) << act;
    EXPECT_EQ(g.act_value, 30) << act;
  }
}

TEST(GroupActTest, LeavesFallAndVanishBelowTheBounds) {
  TG g;
  TU& ground = AddRect(g, 0, 0, 100, 100);
  TU& leaf = AddRect(g, 10, 10, 20, 20);
  // A fall of 3 takes the lower edge from 98 to 101, past the 100 set by the ground shape, so this
  // leaf is deleted in the first frame.
  TU& low = AddRect(g, 50, 93, 60, 98);
  leaf.KUName = "树叶"_gbk;
  low.KUName = "树叶"_gbk;
  g.act_name = "树叶掉落"_gbk;
  g.act_value = 30;  // 3 pixels a frame
  g.StepAct(800, 600, nullptr);
  EXPECT_DOUBLE_EQ(leaf.Top, 13);
  EXPECT_FALSE(leaf.deleted);
  EXPECT_TRUE(low.deleted);
  EXPECT_DOUBLE_EQ(ground.Top, 0);
  // A tenth of 200 would be 20 pixels; the cap makes it 5, so the leaf goes from 13 to 18.
  g.act_value = 200;  // at most 5
  g.StepAct(800, 600, nullptr);
  EXPECT_DOUBLE_EQ(leaf.Top, 18);
}

TEST(GroupActTest, LeavesTurnGreenFivePercentAFrame) {
  TG g;
  TU& leaf = AddRect(g, 10, 10, 20, 20);
  leaf.KUName = "树叶"_gbk;
  // The low byte is red in this colour order, so the leaf starts pure red. One frame leaves 242 of
  // 255 red and brings in some green.
  leaf.PenColor = 0x0000FF;
  leaf.BrushColor = 0x0000FF;
  g.act_name = "树叶变绿"_gbk;
  g.StepAct(800, 600, nullptr);
  EXPECT_EQ(leaf.BrushColor & 0xFF, 242);  // 95 % of 255
  EXPECT_GT((leaf.BrushColor >> 8) & 0xFF, 0);
}

TEST(GroupActTest, ZoomAndVanish) {
  TG g;
  g.GName = "z";
  AddRect(g, 100, 100, 200, 200);
  g.act_name = "放大"_gbk;
  g.act_value = 10;
  g.G_Hide = true;
  g.StepAct(800, 600, nullptr);
  EXPECT_TRUE(g.G_Hide);  // hidden again after the act
  EXPECT_NEAR(g.BoxW, 110, 1);
  g.act_name = "缩小"_gbk;
  // Shrinking works on the current width, so 10 percent off 110 gives 99 and not the 100 the group
  // began with.
  g.StepAct(800, 600, nullptr);
  EXPECT_NEAR(g.BoxW, 99, 1);
  g.act_name = "消失"_gbk;
  g.StepAct(800, 600, nullptr);
  EXPECT_TRUE(g.Deleted);
  EXPECT_TRUE(g.GName.empty());
}

// Pixels of the colour inside and outside the rectangle.
std::pair<int, int> CountColour(const TBitmap& b, QRgb colour, const TRect& r) {
  int inside = 0, outside = 0;
  // The alpha byte is masked off before comparing, and the right and bottom edges of the rectangle
  // count as outside.
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if ((b.Image().pixel(x, y) & 0xFFFFFF) == colour)
        (x >= r.left && x < r.right && y >= r.top && y < r.bottom ? inside : outside)++;
  return {inside, outside};
}

TEST(GroupWeatherTest, RainAndSnowStayInsideTheBounds) {
  struct Case {
    const char* act;
    QRgb colour;
  } cases[] = {{"下雨", 0xC8C8C8}, {"下雪", 0xFFFFFF}};
  for (const Case& c : cases) {
    TG g;
    TU& u = AddRect(g, 50, 40, 250, 160);
    u.BrushColor = 0;
    u.PenColor = 0;
    g.act_name = platform::Utf8ToGbk(c.act);
    g.act_value = 10;
    TBitmap page(300, 200);
    // A black page keeps the background out of the count, which matters most for snow, whose
    // flakes are pure white.
    page.Canvas->Brush->Color = clBlack;
    page.Canvas->FillRect({0, 0, 300, 200});
    // The answer is false although rain or snow was drawn, so it cannot be used to tell whether
    // the page changed.
    EXPECT_FALSE(g.PaintWeather(page));
    const auto [inside, outside] = CountColour(page, c.colour, {50, 40, 250, 160});
    EXPECT_GT(inside, 100) << c.act;
    EXPECT_EQ(outside, 0) << c.act;
  }
}

TEST(GroupWeatherTest, NoSpacingOrOtherActsDrawNothing) {
  TG g;
  AddRect(g, 50, 40, 250, 160);
  TBitmap page(300, 200);
  // QImage shares its pixels between copies until one is written to; copy() takes a separate image
  // that later painting cannot touch.
  const QImage before = page.Image().copy();
  // Zero and negative values leave a weather act without spacing, and the third pair has a usable
  // value but an act that is no weather.
  for (auto [act, value] : {std::pair{"下雨", 0}, std::pair{"下雪", -5}, std::pair{"晃动", 10}}) {
    g.act_name = platform::Utf8ToGbk(act);
    g.act_value = value;
    EXPECT_FALSE(g.PaintWeather(page));
  }
  EXPECT_EQ(page.Image(), before);
}

TEST(GroupWeatherTest, GroupPaintingDrawsTheRainOverTheShapes) {
  TG g;
  TU& u = AddRect(g, 50, 40, 250, 160);
  // With fill and outline black, pixels in the rain's grey can only come from the overlay that
  // Paint puts on top.
  u.BrushColor = 0;
  u.PenColor = 0;
  g.act_name = "下雨"_gbk;
  g.act_value = 8;
  TBitmap page(300, 200);
  g.Paint(page, nullptr);
  EXPECT_GT(CountColour(page, 0xC8C8C8, {50, 40, 250, 160}).first, 100);
}

}  // namespace
}  // namespace hlxk
