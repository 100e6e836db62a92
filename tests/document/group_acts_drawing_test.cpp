// The drawing effects of a group: shape by shape (or a person part by part)
// at the pace of its speed word, the drawing time reported once, and the
// small runtime services of a group.
#include <gtest/gtest.h>

#include <cmath>

#include "document/drawing_effect_services.h"
#include "document/group.h"
#include "foundation/program_switches.h"
#include "foundation/run_context.h"
#include "group_transform_fixtures.h"
#include "platform/gbk.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;
using transform_groups::AddPolygon;
using transform_groups::AddRect;

// An outline of n points round a circle of radius r at (cx, cy).
TU& AddRing(TG& g, double cx, double cy, double r, int n = 40) {
  std::vector<TPointD> points;
  for (int i = 0; i < n; ++i) {
    const double a = 2 * M_PI * i / n;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return AddPolygon(g, points);
}

class DrawingEffectTest : public fakes::SwitchesReset {
 protected:
  // One frame of the effect as the motion step of the run runs it.
  void Frame(TG& g, std::string_view word) {
    g.StartDrawingEffect(run_, word);
    g.mode_idx += 1;
  }
  // Index of the only shape being drawn, -1 when none.
  static int Drawing(const TG& g) {
    int found = -1;
    for (int i = 0; i < g.UnitCount; ++i)
      if (g.Unit(i)->draw_in_progress) found = i;
    return found;
  }
  TRunContext run_;
};

TEST_F(DrawingEffectTest, ThreeOutlinesTakeTenFramesEachThenTheTimeIsReported) {
  TG g;
  for (int i = 0; i < 3; ++i) AddRing(g, 100 + 100 * i, 100, 40);
  g.mode_speed = "中速"_gbk;
  g.mode_ori = "中"_gbk;
  const AnsiString word = "绘画特效1"_gbk;
  std::vector<int> drawn;
  for (int frame = 1; frame <= 30; ++frame) {
    Frame(g, word);
    drawn.push_back(Drawing(g));
    EXPECT_TRUE(run_.DrawingHandShown) << frame;
  }
  // Progress 1 to 9 in drawing, done at 10: shape 0, then 1, then 2.
  for (int frame = 1; frame <= 30; ++frame) {
    const int shape = (frame - 1) / 10;
    EXPECT_EQ(drawn[frame - 1], frame % 10 == 0 ? -1 : shape) << frame;
  }
  EXPECT_TRUE(run_.DrawingTimeReport.empty());
  Frame(g, word);  // the 31st frame
  EXPECT_EQ(run_.DrawingTimeReport, "绘画耗时:3"_gbk);
  EXPECT_FALSE(run_.DrawingHandShown);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(g.Unit(i)->Hide);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(g.Unit(i)->draw_outline_black) << "the option is off";
  Frame(g, word);  // reported once only
  EXPECT_EQ(run_.DrawingTimeReport, "绘画耗时:3"_gbk);

  TG other;
  AddRing(other, 100, 100, 40);
  for (int k = 0; k < 6; ++k) Frame(other, word);  // five frames, then the end
  EXPECT_EQ(run_.DrawingTimeReport, "绘画耗时:3,0"_gbk);
}

TEST_F(DrawingEffectTest, UndrawnShapesAreHiddenUntilTheirTurn) {
  TG g;
  for (int i = 0; i < 3; ++i) AddRing(g, 100 + 100 * i, 100, 40);
  g.mode_speed = "高速"_gbk;  // five frames a shape
  Frame(g, "绘画特效1"_gbk);
  EXPECT_FALSE(g.Unit(0)->Hide);
  EXPECT_TRUE(g.Unit(1)->Hide);
  EXPECT_TRUE(g.Unit(2)->Hide);
}

TEST_F(DrawingEffectTest, SecondFormDrawsTheLastShapeFirst) {
  TG g;
  for (int i = 0; i < 3; ++i) AddRing(g, 100 + 100 * i, 100, 40);
  Frame(g, "动态绘画2"_gbk);
  EXPECT_EQ(Drawing(g), 2);
  EXPECT_TRUE(g.Unit(0)->Hide);
  EXPECT_FALSE(g.Unit(2)->Hide);
}

TEST_F(DrawingEffectTest, SmallShapeIsHalfDrawnThenComplete) {
  TG g;
  AddRing(g, 50, 50, 8);  // 16 x 16, below the 20 of 中
  AddRing(g, 150, 50, 40);
  g.mode_ori = "中"_gbk;
  g.mode_speed = "中速"_gbk;
  Frame(g, "绘画特效1"_gbk);
  EXPECT_TRUE(g.Unit(0)->draw_in_progress);
  EXPECT_EQ(g.Unit(0)->draw_step, 5);  // half of ten
  Frame(g, "绘画特效1"_gbk);
  EXPECT_FALSE(g.Unit(0)->draw_in_progress);
  Frame(g, "绘画特效1"_gbk);
  EXPECT_EQ(Drawing(g), 1);
}

TEST_F(DrawingEffectTest, OnlyTheFirstOfAFamilyDraws) {
  for (const char* name : {"tree$1", "tree$0", "tree"}) {
    TG g;
    g.GName = name;
    AddRing(g, 100, 100, 40);
    Frame(g, "绘画特效1"_gbk);
    EXPECT_EQ(g.Unit(0)->Hide, false) << name;
    EXPECT_EQ(Drawing(g) == 0, std::string(name) != "tree$1") << name;
  }
}

TEST_F(DrawingEffectTest, EndingWordShowsEverything) {
  TG g;
  for (int i = 0; i < 3; ++i) AddRing(g, 100 + 100 * i, 100, 40);
  run_.DrawingLineOption = true;
  Frame(g, "绘画特效1"_gbk);
  EXPECT_TRUE(g.Unit(0)->draw_outline_black) << "the run's drawing line reaches the shape";
  Frame(g, "绘画特效1"_gbk);
  g.StartDrawingEffect(run_, "绘画特效结束"_gbk);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(g.Unit(i)->Hide);
    EXPECT_FALSE(g.Unit(i)->draw_in_progress);
  }
  EXPECT_FALSE(run_.DrawingHandShown);
}

TEST_F(DrawingEffectTest, QuickShapesOfOneGroupNumberAppearTogether) {
  TG g;
  for (int i = 0; i < 4; ++i) {
    TU& u = AddRing(g, 100 + 50 * i, 100, 20);
    if (i < 3) {
      u.bl_quick_draw = true;
      u.group_no = "7";
    }
  }
  Frame(g, "绘画特效1"_gbk);  // shown for two frames
  Frame(g, "绘画特效1"_gbk);  // done: its group number follows at once
  EXPECT_FALSE(g.Unit(1)->Hide);
  EXPECT_FALSE(g.Unit(2)->Hide);
  EXPECT_TRUE(g.Unit(3)->Hide);
  Frame(g, "绘画特效1"_gbk);
  EXPECT_EQ(Drawing(g), 3);
}

// A figure with parts named by a fake figure code.
class FakeParts : public FigureDrawingParts {
 public:
  std::vector<Part> ListParts(TU&) override { return parts; }
  void SetPartHidden(TU&, int bone, int part, bool h) override {
    hidden[bone * 10 + part] = h;
  }
  bool StepPartialDraw(TU&, int, int, int k, int p, int s, bool outline_black) override {
    sizes.push_back(s);
    black.push_back(outline_black);
    return s > 0 && k < p;
  }
  std::vector<Part> parts;
  std::map<int, bool> hidden;
  std::vector<int> sizes;
  std::vector<bool> black;
};

TEST(FigureDrawingTest, PartsAreDrawnFaceFirstThenByBone) {
  TRunContext run;
  run.DrawingLineOption = true;
  FakeParts fake;
  fake.parts = {{0, 0, "Arm", 1}, {1, 0, "hair", 19}, {1, 1, "Face", 19},
                {2, 0, "Leg", 15}, {1, 2, "Eye_L", 19}, {3, 0, "Other", 7}};
  SetFigureDrawingParts(&fake);
  TG g;
  TU& figure = AddRect(g, 0, 0, 50, 100, 2222);
  (void)figure;
  ASSERT_TRUE(g.BuildDrawOrder(0));
  const std::vector<AnsiString> expected = {"00=1,1", "01=1,2", "15=3,0", "16=1,0", "21=0,0",
                                            "25=2,0"};
  ASSERT_EQ(g.draw_order.Count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(g.draw_order[i], expected[i]) << i;
  for (const auto& [key, h] : fake.hidden) EXPECT_TRUE(h) << key;

  // 动态绘画2: body parts (order 20 and on) take size 0 and appear at once.
  g.mode_idx = 0;
  g.mode_speed = "极高速"_gbk;  // two frames a part
  int frames = 0;
  while (g.draw_order.Count() > 0 && frames < 50) {
    g.StepFigureDrawing(run, "动态绘画2"_gbk);
    g.mode_idx += 1;
    ++frames;
  }
  EXPECT_EQ(frames, 4 * 2 + 2 + 1);  // four face parts, two body parts, the end
  EXPECT_EQ(fake.sizes.back(), 0);
  // The run's drawing-line option reaches every part drawn.
  for (bool b : fake.black) EXPECT_TRUE(b);
  for (const auto& [key, h] : fake.hidden) EXPECT_FALSE(h) << key;

  TG plain;
  AddRect(plain, 0, 0, 10, 10);
  EXPECT_FALSE(plain.StepFigureDrawing(run, "动态绘画1"_gbk));
  SetFigureDrawingParts(nullptr);
}

TEST(GroupRuntimeServicesTest, PointTextsTagsAndFrames) {
  TG g;
  AddRect(g, 1, 2, 3.5, 4);
  TU& hidden = AddRect(g, 10, 10, 20, 20);
  hidden.Hide = true;
  TStringList list;
  AnsiString out = "old";
  g.AddPointTexts(list, out);
  EXPECT_TRUE(out.empty());
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list[0], "4=1,2;1,4;3.5,4;3.5,2;");

  g.SetShapeTags(100);
  EXPECT_EQ(g.Unit(0)->tag, 100);
  EXPECT_EQ(g.Unit(1)->tag, 100);

  EXPECT_FALSE(g.HasFrameOrTextBox());
  TU& box = AddRect(g, 0, 0, 5, 5, 4004);
  box.deleted = true;  // deleted shapes count too
  EXPECT_TRUE(g.HasFrameOrTextBox());
}

}  // namespace
}  // namespace hlxk
