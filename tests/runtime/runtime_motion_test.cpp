// Motion modes, runtime side: the words stored on elements, families and
// layers, the current track, and copies along the track.
#include <gtest/gtest.h>

#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;

// Calls the motion operations on hand-made squares and reads back what they store on elements, the
// layer and the runtime; no frame is played. SetMotionMode splits its text into style, direction,
// speed and repeat words, for the selection or for an element named in fifth place. A track mode
// copies the points xk_trk last set, so the track has to be set first.
class MotionTest : public RuntimeFixture {};

TEST_F(MotionTest, AModeIsStoredOnTheSelectionWithItsWords) {
  TG& g = AddSquare("ball", 10, 10, 10);
  xk_->xk_select("ball");
  EXPECT_EQ(xk_->SetMotionMode("来回移动,右,高速,连续"_gbk).ErrorText, "");
  EXPECT_EQ(g.mode_style, "来回移动"_gbk);
  EXPECT_EQ(g.mode_ori, "右"_gbk);
  EXPECT_EQ(g.mode_speed, "高速"_gbk);
  EXPECT_EQ(g.mode_continue, "连续"_gbk);
  EXPECT_EQ(g.mode_idx, -1);
  EXPECT_EQ(g.act_value, 30);
  // With an element named, that element gets it.
  TG& other = AddSquare("kite", 30, 10, 10);
  xk_->SetMotionMode("站立,,,,kite"_gbk);
  EXPECT_EQ(other.mode_style, "站立"_gbk);
  EXPECT_EQ(g.mode_style, "来回移动"_gbk);
}

TEST_F(MotionTest, ATrackModeTakesTheTrackOfThatMoment) {
  TG& g = AddSquare("ball", 10, 10, 10);
  xk_->PendingTrackMotion = true;
  xk_->xk_trk("\"1,2;30,40;\"");
  xk_->xk_select("ball");
  xk_->SetMotionMode("沿轨迹线,小,高速"_gbk);
  EXPECT_FALSE(xk_->PendingTrackMotion);
  ASSERT_EQ(g.TrackPoints.size(), 2u);
  EXPECT_EQ(g.TrackStepDivisor, 2);
  xk_->xk_trk("5,5;");
  EXPECT_EQ(g.TrackPoints.size(), 2u);  // a later track changes nothing
}

TEST_F(MotionTest, AFamilyGetsTheModeOnEveryCopy) {
  TG& c0 = AddSquare("cat$0", 0, 0, 10);
  TG& c1 = AddSquare("cat$1", 0, 0, 10);
  // Selecting the family marks just the visible copy, so a hidden one with the mode shows that it
  // goes to the whole family.
  c1.G_Hide = true;
  xk_->xk_trk("1,1;2,2;3,3;");
  xk_->xk_select("cat$all");
  xk_->SetMotionMode("沿轨迹线,小,中速,连续"_gbk);
  EXPECT_EQ(c0.mode_style, "沿轨迹线"_gbk);
  EXPECT_EQ(c1.mode_style, "沿轨迹线"_gbk);
  EXPECT_EQ(c0.TrackPoints.size(), 3u);
  EXPECT_EQ(c1.TrackPoints.size(), 3u);
}

TEST_F(MotionTest, TheTrackIsShiftedByTheBlockOffset) {
  xk_->BlockOffsetX = 10;
  xk_->BlockOffsetY = -5;
  // The blank item is dropped and the offset goes onto each point: 1 + 10 = 11 and 2 - 5 = -3,
  // then 40 and 35.
  xk_->xk_trk("1,2; ;30,40");
  EXPECT_EQ(xk_->TrackText, "11,-3;40,35;");
  // An unreadable number reads as 0 and a lone 7 still makes a point, while the end after the last
  // semicolon makes none.
  const std::vector<TPoint> points = TXK::ParseTrackPoints("1,2;x,40;7;");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[1].x, 0);
  EXPECT_EQ(points[1].y, 40);
  EXPECT_EQ(points[2].x, 7);
}

TEST_F(MotionTest, ABackgroundLayerIsLeftOutOfNameLookUps) {
  AddSquare("hill", 0, 0, 10);
  xk_->xk_layer_bk({});
  EXPECT_TRUE(Layer().bl_as_bk);
  EXPECT_EQ(xk_->xk_select("hill").Value, "");
  xk_->xk_layer_bk("7");  // beyond the layers: ignored
}

TEST_F(MotionTest, LayerModeAndTheSelectionsRectangle) {
  EXPECT_EQ(xk_->xk_layer_mode("循环移动,左"_gbk).ErrorText, "函数xk_layer_mode参数不对"_gbk);
  xk_->xk_layer_mode("循环移动,左,高速,连续"_gbk);
  EXPECT_EQ(Layer().MotionMode, "循环移动"_gbk);
  TG& g = AddSquare("ball", 10, 10, 10);
  xk_->xk_select("ball");
  xk_->xk_move_rect("1,2,30,40");
  EXPECT_EQ(g.def_move_Rect.left, 1);
  EXPECT_EQ(g.def_move_Rect.bottom, 40);
}

TEST_F(MotionTest, CopiesAlongTheTrack) {
  AddSquare("dot", 0, 0, 10);  // centre (5, 5)
  xk_->xk_select("dot");
  xk_->xk_trk("20,20;40,30;");
  xk_->xk_copy_to_trk({});
  // The original stays and each of the two points adds a copy, so Group(2) is the copy centred on
  // the second point.
  ASSERT_EQ(Layer().GroupCount, 3);
  const TPoint c = Layer().Group(2)->CenterPoint();
  EXPECT_EQ(c.x, 40);
  EXPECT_EQ(c.y, 30);
}

}  // namespace
}  // namespace hlxk
