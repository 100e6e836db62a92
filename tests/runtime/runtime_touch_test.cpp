// Touch tests, reveals under the selection, the point hit test, the armed
// touch reactions of the frame step and the box conditions, on a paper of
// 80 x 60 with named squares.
#include <gtest/gtest.h>

#include "foundation/packed_file.h"
#include "runtime/runtime_fixture.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using fakes::RuntimeFixture;

AnsiString G(const char* utf8) { return platform::Utf8ToGbk(utf8); }

class TouchTest : public RuntimeFixture {
 protected:
  AnsiString Selected() { return platform::GbkToUtf8(xk_->SelectedName()); }
  // A hidden group showing a picture: its box is the picture's rectangle
  // even while hidden.
  TG& AddHiddenPicture(std::string_view name, int x, int y, int size) {
    TG& g = AddSquare(name, x, y, size);
    g.graph_file = "pic.png";
    g.graph_rect = TRectD{double(x), double(y), double(x + size), double(y + size)};
    g.G_Hide = true;
    return g;
  }
};

TEST(BoxesTouch, TheFactorIsKeptWithinItsRange) {
  const TRectD a{0, 0, 10, 10};
  struct Case {
    TRectD b;
    double factor;
    bool touch;
  } cases[] = {
      {{9, 0, 19, 10}, 1.0, true},     // exactly 1: the boxes as they are
      {{9, 0, 19, 10}, 0.9, false},    // 0.9 acts as 0.8
      {{11, 0, 21, 10}, 2.0, false},   // 2 acts as 0.8, never as a widening
      {{2, 0, 12, 10}, 2.0, true},
      {{0, 0, 10, 10}, 0.0, true},     // 0 acts as 0.01, still some box
      {{2, 0, 12, 10}, 0.0, false},
      {{10, 0, 20, 10}, 1.0, false},   // boxes that only share an edge
      {{10, 0, 20, 10}, 0.5, false},
      {{5, 0, 5, 10}, 1.0, false},     // a box without width
      {{0, 4, 10, 4}, 1.0, false},     // ... or height
  };
  for (const Case& c : cases)
    EXPECT_EQ(TXK::BoxesTouch(a, c.b, c.factor), c.touch)
        << c.b.left << "," << c.b.top << " at " << c.factor;
}

TEST_F(TouchTest, AnEmptyTargetFindsTheFirstOtherElementEitherSideOfTheSelection) {
  // Ball (10..30) and a cat overlapping it by 8 px; at 0.7 both still overlap.
  for (bool cat_first : {true, false}) {
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
    if (cat_first) AddSquare("cat", 22, 10, 20);
    AddSquare("ball$0", 10, 10, 20);
    AddSquare("ball$1", 12, 10, 20);  // its own family never counts
    if (!cat_first) AddSquare("cat", 22, 10, 20);
    xk_->xk_select("ball$0");
    EXPECT_EQ(xk_->xk_touch(",0.7").Value, "1") << cat_first;
    EXPECT_EQ(Selected(), "cat");
  }
}

TEST_F(TouchTest, TouchCallsTheirSwitchesAndWhatTheyFind) {
  struct Case {
    const char* args;
    const char* value;
    const char* selected;  // afterwards
  } cases[] = {
      {"cat,0.7", "1", "cat"},   // a named target: the first live shown element of that name
      {"cat,0.3", "", "ball"},   // too shallow: the selection stays
      {"dog,0.7", "", "ball"},   // the dog is hidden: a named target must be shown
      {",0.7,1", "", "ball"},    // current layer only: nothing there but the ball
      {",0.7,2", "1", "cat"},    // any other layer switch searches all layers
      {",0.7,0,2", "1", "dog"},  // hidden elements only
      {",0.7,0,1", "1", "cat"},  // shown elements only
  };
  for (const Case& c : cases) {
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
    AddSquare("ball", 10, 10, 20);
    page_->AddLayer();
    AddSquare("cat", 22, 10, 20);
    AddSquare("dog", 22, 10, 20).G_Hide = true;
    page_->CurrentLayer = 0;
    xk_->xk_select("ball");
    EXPECT_EQ(xk_->xk_touch(c.args).Value, c.value) << c.args;
    EXPECT_EQ(Selected(), c.selected) << c.args;
  }
}

TEST_F(TouchTest, TouchTracesTheFamilyAndRefusesTooFewArguments) {
  AddSquare("ball", 10, 10, 20);
  AddSquare("cat$3", 22, 10, 20);
  xk_->xk_select("ball");
  EXPECT_EQ(platform::GbkToUtf8(xk_->xk_touch("cat").ErrorText), "函数xk_touch参数不对");
  xk_->TraceMode = true;
  EXPECT_EQ(xk_->Call("xk_touch", ",0.7").Value, "1");
  EXPECT_EQ(platform::GbkToUtf8(xk_->DebugText), "素材接触:cat\r\n");
  EXPECT_EQ(Selected(), "cat$3");
  // Neither a background element nor an exploding one touches.
  xk_->xk_select("ball");
  Named("cat$3")->act_name = G("爆炸");
  EXPECT_EQ(xk_->xk_touch(",0.7").Value, "");
  Named("cat$3")->act_name.clear();
  Named("cat$3")->bl_as_bk = true;
  EXPECT_EQ(xk_->xk_touch(",0.7").Value, "");
}

TEST_F(TouchTest, RevealHideAndNameWhatTheSelectionCovers) {
  AddSquare("ball", 10, 10, 20);
  AddHiddenPicture("pic", 25, 10, 20);
  AddSquare("shape", 25, 10, 20).G_Hide = true;  // a hidden shape group has no box
  xk_->xk_select("ball");
  // One empty argument shrinks both boxes to a tenth: nothing meets.
  EXPECT_EQ(xk_->xk_touch_show("").Value, "");
  EXPECT_EQ(xk_->xk_touch_show("1").Value, "1");  // 0.8
  EXPECT_FALSE(Named("pic")->G_Hide);
  EXPECT_TRUE(Named("shape")->G_Hide);
  EXPECT_EQ(xk_->xk_touch_show("1").Value, "");   // nothing hidden is left to show
  EXPECT_EQ(xk_->xk_touch_if("1").Value, "\"pic\"");
  EXPECT_EQ(xk_->xk_touch_hide("1").Value, "1");
  EXPECT_TRUE(Named("pic")->G_Hide);
  EXPECT_EQ(xk_->xk_touch_if("1").Value, "\"pic\"");  // hidden pictures still have a box
}

TEST_F(TouchTest, TheHitTestFindsTheFirstTouchableElementStrictlyUnderThePoint) {
  AddSquare("a", 10, 10, 20);
  AddSquare("b", 40, 10, 20).G_Hide = true;
  AddSquare("", 10, 40, 10);
  AddSquare("gone", 50, 40, 10).Deleted = true;
  struct Case {
    int x, y, visibility;
    const char* found;  // name, or "" for no hit
    int cx, cy;
  } cases[] = {
      {15, 25, 0, "a", 20, 20}, {10, 20, 0, "", 10, 20},  {50, 20, 0, "b", 50, 20},
      {50, 20, 1, "", 50, 20},  {15, 25, 2, "", 15, 25},  {50, 20, 2, "b", 50, 20},
      {15, 45, 0, "", 15, 45},  {55, 45, 0, "", 55, 45},
  };
  for (const Case& c : cases) {
    TPoint3_s p;
    xk_->HitTestPoint(c.x, c.y, p, c.visibility);
    EXPECT_EQ(p.Hit, *c.found ? 1 : -1) << c.x << "," << c.y << "/" << c.visibility;
    EXPECT_EQ(platform::GbkToUtf8(p.Name), c.found);
    EXPECT_EQ(p.X, c.cx);
    EXPECT_EQ(p.Y, c.cy);
  }
  // The target words of the hit test: the centre found, or no target.
  xk_->xk_cursor(G("52,18,鼠标点中素材-隐藏"));
  EXPECT_EQ(xk_->TargetX, 50);
  xk_->xk_cursor(G("52,18,鼠标点中素材-显示"));
  EXPECT_EQ(xk_->TargetX, -10000);
}

// --- Touch reactions in the frame step -------------------------------------------------

TEST_F(TouchTest, TheDepthWordChoosesHowFarTheBoxesMustOverlap) {
  struct Case {
    const char* depth;
    int x;  // left of the watched 20 px square beside E at 10 ... 30
    bool fires;
  } cases[] = {
      {"", 29, true},     {"", 30, false},     {"接近", 25, true}, {"接近", 27, false},
      {"中度", 21, true}, {"中度", 23, false}, {"重度", 15, true}, {"重度", 17, false},
  };
  for (const Case& c : cases) {
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
    TG& e = AddSquare("e", 10, 10, 20);
    AddSquare("w", c.x, 10, 20);
    ASSERT_TRUE(xk_->SetTouch(G("e,w,") + G(c.depth) + G(",碎裂")).Ok());
    EXPECT_FALSE(xk_->ApplyTouchReaction(0, 0));
    EXPECT_EQ(e.act_name == G("碎裂"), c.fires) << c.depth << " " << c.x;
    EXPECT_EQ(e.bl_touch, !c.fires);
  }
}

TEST_F(TouchTest, ReactionWordsOfTheGroupAndOfTheTouchedElement) {
  struct Case {
    const char* own;
    const char* other;
    const char* own_act;
    const char* own_mode;
    const char* other_act;
    const char* other_mode;
  } cases[] = {
      {"变形", "", "变形", "走动", "", ""},
      {"跳动", "碎裂", "", "跳动", "碎裂", ""},
      {"", "旋转", "", "", "", "旋转"},
      {"爆炸", "爆炸", "爆炸", "走动", "爆炸", ""},
  };
  for (const Case& c : cases) {
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
    TG& e = AddSquare("e", 10, 10, 20);
    e.mode_style = G("走动");
    TG& w = AddSquare("w", 20, 10, 20);
    xk_->xk_select("e");
    ASSERT_TRUE(xk_->SetTouch(G("e,w,,") + G(c.own) + "," + G(c.other)).Ok());
    xk_->ApplyTouchReaction(0, 0);
    EXPECT_EQ(platform::GbkToUtf8(e.act_name), c.own_act) << c.own;
    EXPECT_EQ(platform::GbkToUtf8(e.mode_style), c.own_mode) << c.own;
    EXPECT_EQ(platform::GbkToUtf8(w.act_name), c.other_act) << c.other;
    EXPECT_EQ(platform::GbkToUtf8(w.mode_style), c.other_mode) << c.other;
    if (*c.own_mode && G(c.own_mode) != G("走动")) {
      EXPECT_EQ(platform::GbkToUtf8(e.mode_continue), "连续");
      EXPECT_EQ(e.act_value, 30);
    }
  }
  // An explosion takes the built-in explosion's shapes, in the element's
  // place and under its name.
  TG& exploded = *Named("e");
  EXPECT_EQ(exploded.act_value, 30);
  EXPECT_EQ(exploded.mode_idx, 0);
  TG bomb;
  bomb.LoadText(ExplosionMaterialText(), 0, 0, false, true);
  ASSERT_GT(bomb.UnitCount, 0);
  EXPECT_EQ(exploded.UnitCount, bomb.UnitCount);
  EXPECT_EQ(exploded.GName, "e");
  const TRectD b = exploded.GetBounds();
  EXPECT_NEAR((b.left + b.right) / 2, 20, 1);
  EXPECT_NEAR((b.top + b.bottom) / 2, 20, 1);
}

TEST_F(TouchTest, APersonsReactionIsItsActionTrack) {
  TG& e = AddSquare("man", 10, 10, 20);
  AddSquare("ball", 20, 10, 20);
  AddSquare("other", 50, 30, 10);
  ASSERT_TRUE(xk_->SetTouch(G("man,ball,,x")).Ok());
  e.bl_touch_person = true;
  e.touch_event = G("挥手");
  e.touch_event_mode = G("一次");
  e.touch_event_speed = G("中速");
  xk_->xk_select("other");
  xk_->ApplyTouchReaction(0, 0);
  EXPECT_FALSE(e.bl_touch);
  EXPECT_EQ(Selected(), "man");
  EXPECT_EQ(platform::GbkToUtf8(xk_->LastActionText), "挥手,一次,,,中速,替换,100,100,,");
}

TEST_F(TouchTest, AMovingElementBouncesOnceFromWhatItTouches) {
  TG& ball = AddSquare("ball", 40, 30, 10);
  AddSquare("wall", 20, 10, 14);
  ball.mode_style = G("走动");
  ball.mode_ori = G("左上");
  ball.mode_speed = G("极低速");  // 6 px a frame each way
  ball.mode_continue = G("连续");
  xk_->xk_select("ball");
  ASSERT_TRUE(xk_->SetTouch(G("ball,wall,,弹回")).Ok());
  // Frame 1 meets the wall's edge only; frame 2 overlaps it and bounces;
  // frame 3 goes down-left, and later touches no longer count.
  xk_->RunSegment(4);
  EXPECT_EQ(platform::GbkToUtf8(ball.mode_ori), "左下");
  EXPECT_FALSE(ball.bl_touch);
  EXPECT_EQ(ball.CenterPoint().x, 45 - 4 * 6);
  EXPECT_EQ(ball.CenterPoint().y, 35 - 2 * 6 + 2 * 6);
}

// --- Box conditions -----------------------------------------------------------------------

TEST_F(TouchTest, TheSelectionOffThePaperBySide) {
  struct Case {
    int x, y;
    int side;
    bool off;
  } cases[] = {
      {-30, 10, 1, true}, {-30, 10, 0, true}, {-30, 10, 2, false}, {-15, 10, 1, false},
      {90, 10, 2, true},  {10, -30, 3, true}, {10, 70, 4, true},   {10, 70, 3, false},
      {10, 10, 0, false},
  };
  for (const Case& c : cases) {
    page_ = std::make_unique<TP>(true);
    xk_->Page = page_.get();
    AddSquare("s", c.x, c.y, 20);
    xk_->xk_select("s");
    EXPECT_EQ(xk_->SelectionOffPaper(c.side), c.off) << c.x << "," << c.y << " side " << c.side;
  }
}

TEST_F(TouchTest, TargetMeanSizeAndElementsOffThePaper) {
  AddSquare("ball", 10, 10, 20);
  TG& far = AddSquare("far", 100, 10, 10);
  TG& unnamed = AddSquare("", 100, 30, 10);  // no name: never counted
  TG& bk = AddSquare("bk", -40, 10, 10);
  bk.bl_as_bk = true;
  xk_->xk_select("ball");
  // The target must lie strictly inside the selection halved: 15 ... 25.
  for (const auto& [x, inside] : {std::pair{20, true}, {15, false}, {24, true}, {25, false}}) {
    xk_->TargetX = x;
    xk_->TargetY = 20;
    EXPECT_EQ(xk_->TargetInSelection(), inside) << x;
  }
  EXPECT_EQ(xk_->SelectionMeanSize(), 20);
  EXPECT_TRUE(xk_->AnyElementOffPaper());
  xk_->xk_select("far");  // the selected one does not count
  EXPECT_FALSE(xk_->AnyElementOffPaper());
  EXPECT_EQ(xk_->DeleteElementsOffPaper(), 1);
  EXPECT_TRUE(far.Deleted);
  EXPECT_FALSE(unnamed.Deleted);
  EXPECT_FALSE(bk.Deleted);
  EXPECT_EQ(xk_->DeleteElementsOffPaper(), 0);
}

TEST_F(TouchTest, WithoutACurrentLayerTheConditionsAnswerTheirDefaults) {
  page_->CurrentLayer = -1;
  EXPECT_TRUE(xk_->SelectionOffPaper(0));
  EXPECT_FALSE(xk_->TargetInSelection());
  EXPECT_EQ(xk_->SelectionMeanSize(), 0);
  EXPECT_FALSE(xk_->AnyElementOffPaper());
  EXPECT_EQ(xk_->DeleteElementsOffPaper(), 0);
  EXPECT_EQ(xk_->xk_touch("").ErrorText, "");
}

}  // namespace
}  // namespace hlxk
