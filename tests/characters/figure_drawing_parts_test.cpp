// The drawing effect on a person: its parts are hidden when the effect
// starts and come back one by one, each drawn stroke by stroke during its
// turn.
#include <gtest/gtest.h>

#include "characters/figure_drawing_parts.h"
#include "document/group.h"
#include "document/layer.h"
#include "foundation/run_context.h"
#include "platform/gbk.h"
#include "shapes/figure/body_part.h"
#include "shapes/figure/bone.h"
#include "shapes/figure_fixtures.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using namespace hlxk::literals;

class FigureDrawingParts : public ::testing::Test {
 protected:
  void SetUp() override { SetFigureDrawingParts(&parts_); }
  void TearDown() override { SetFigureDrawingParts(nullptr); }

  TG& Person() {
    layer_.AddMaterial({}, {}, figure_fixtures::StandardFigureGroupText(), 0, 0, false, false);
    return *layer_.Group(layer_.GroupCount - 1);
  }
  static int Count(const TU& figure, bool (*test)(const TKU&)) {
    int n = 0;
    for (const auto& bone : figure.bones)
      for (const auto& part : bone->parts) n += test(*part) ? 1 : 0;
    return n;
  }

  TFigureDrawingParts parts_;
  TL layer_;
};

TEST_F(FigureDrawingParts, PartsComeBackOneByOneEachDrawnStrokeByStroke) {
  TG& g = Person();
  TU& figure = *g.Unit(0);
  const int total = Count(figure, [](const TKU&) { return true; });
  ASSERT_GT(total, 2);

  TRunContext run;
  g.mode_idx = 0;
  g.mode_speed = "中速"_gbk;  // ten steps a part
  g.mode_ori = "特小"_gbk;    // parts of 5 pixels and more are drawn stroke by stroke
  ASSERT_TRUE(g.StepFigureDrawing(run, "绘画特效1"_gbk));
  // The first part is on its way, every other part still hidden.
  EXPECT_EQ(Count(figure, [](const TKU& p) { return p.Removed; }), total - 1);
  EXPECT_LE(Count(figure, [](const TKU& p) { return p.PartialDraw; }), 1);

  int frames = 1;
  while (g.draw_order.Count() > 0 && frames < 100 * total) {
    g.mode_idx += 1;
    g.StepFigureDrawing(run, "绘画特效1"_gbk);
    ++frames;
  }
  ASSERT_EQ(g.draw_order.Count(), 0) << "the effect ends";
  EXPECT_GT(frames, total) << "parts took more than one frame each";
  EXPECT_EQ(Count(figure, [](const TKU& p) { return p.Removed; }), 0);
  EXPECT_EQ(Count(figure, [](const TKU& p) { return p.PartialDraw; }), 0) << "every part drawn whole";
}

TEST_F(FigureDrawingParts, TheEndingWordShowsEveryPartWhole) {
  TG& g = Person();
  TU& figure = *g.Unit(0);
  TRunContext run;
  g.mode_idx = 0;
  g.mode_speed = "极低速"_gbk;
  ASSERT_TRUE(g.StepFigureDrawing(run, "动态绘画1"_gbk));
  ASSERT_GT(Count(figure, [](const TKU& p) { return p.Removed; }), 0);
  g.StepFigureDrawing(run, "动态绘画结束"_gbk);
  EXPECT_EQ(Count(figure, [](const TKU& p) { return p.Removed || p.PartialDraw; }), 0);
  // Indices outside the figure are left alone.
  parts_.SetPartHidden(figure, 99, 0, true);
  EXPECT_FALSE(parts_.StepPartialDraw(figure, 0, 99, 1, 10, 5, false));
}

}  // namespace
}  // namespace hlxk
