// The regular layout of a layer's material: copies in columns and rows over
// the paper, the kinds that shift, lean, go back or tint the rows, and the
// refusals that leave the layer as it was.
#include <gtest/gtest.h>

#include <vector>

#include "document/group.h"
#include "document/group_rect_fixtures.h"
#include "document/layer.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// A layer of one 40 x 20 rectangle; its L block is the material.
class LayerLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TG& g = *layer.Group(layer.AddGroup(0, 0));
    TU& u = testing_groups::AddRect(g, 10, 10, 50, 30);
    u.BrushColor = u.PenColor = 0x00404040;
    g.UpdateBox();
    material = layer.GetText();
  }
  TRectD Bounds(int i) { return layer.Group(i)->GetBounds(); }
  double CentreX(int i) { return (Bounds(i).left + Bounds(i).right) / 2; }
  double CentreY(int i) { return (Bounds(i).top + Bounds(i).bottom) / 2; }

  TL layer;
  AnsiString material;
};

TEST_F(LayerLayoutTest, AGridPutsOneCopyInTheMiddleOfEveryCell) {
  ASSERT_TRUE(layer.LayoutMaterials(0, 4, material, 600, 800, 3));
  ASSERT_EQ(layer.GroupCount, 12);
  // The back (top) row comes first, so that the front rows lie over it.
  EXPECT_NEAR(CentreY(0), 100, 1);
  EXPECT_NEAR(CentreY(11), 500, 1);
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(CentreX(8 + c), 100 + 200 * c, 1) << c;
  const TRectD b = Bounds(11);
  EXPECT_NEAR(b.right - b.left, 180, 1) << "fitted into 90% of the cell, keeping the aspect";
  EXPECT_NEAR(b.bottom - b.top, 90, 1);

  // Laid out again from the material: the copies do not pile up.
  ASSERT_TRUE(layer.LayoutMaterials(0, 2, material, 600, 800, 1));
  EXPECT_EQ(layer.GroupCount, 2);
}

TEST_F(LayerLayoutTest, KindsShiftLeanShrinkOrTintTheRows) {
  // Two rows of two: the front row is groups 2 and 3.
  struct Case {
    int kind;
    double backLeftShift;  // the back row's first centre x minus 200
  };
  for (const Case& c : {Case{1, 200}, Case{2, -400.0 / 3}, Case{4, 400.0 / 3}}) {
    ASSERT_TRUE(layer.LayoutMaterials(c.kind, 2, material, 600, 800, 2));
    EXPECT_NEAR(CentreX(0) - 200, c.backLeftShift, 1) << c.kind;
    EXPECT_NEAR(CentreX(2), 200, 1) << "the front row stays: " << c.kind;
  }
  ASSERT_TRUE(layer.LayoutMaterials(3, 2, material, 600, 800, 2));
  const double back = Bounds(0).right - Bounds(0).left, front = Bounds(2).right - Bounds(2).left;
  EXPECT_NEAR(back / front, 0.5, 0.01) << "the back row is half the size";
  ASSERT_TRUE(layer.LayoutMaterials(7, 2, material, 600, 800, 2));
  EXPECT_GT(Bounds(0).top, 400 - 1) << "within the lower third";

  ASSERT_TRUE(layer.LayoutMaterials(8, 1, material, 600, 800, 2));
  EXPECT_GT(layer.Group(0)->Unit(0)->BrushColor & 0xFF, 0x40) << "lighter at the top";
  EXPECT_EQ(layer.Group(1)->Unit(0)->BrushColor, 0x00404040) << "the front row as it was";
  ASSERT_TRUE(layer.LayoutMaterials(9, 1, material, 600, 800, 2));
  EXPECT_LT(layer.Group(0)->Unit(0)->BrushColor & 0xFF, 0x40) << "darker at the top";
}

TEST_F(LayerLayoutTest, RefusalsLeaveTheLayerAsItWas) {
  struct Case {
    int kind, columns, rows;
    const char* text;
  };
  for (const Case& c : {Case{10, 2, 2, nullptr}, Case{-1, 2, 2, nullptr}, Case{0, 0, 2, nullptr},
                        Case{0, 2, 0, nullptr}, Case{0, 2, 2, "no material"}}) {
    EXPECT_FALSE(layer.LayoutMaterials(c.kind, c.columns, c.text ? AnsiString(c.text) : material, 600, 800,
                                       c.rows));
    EXPECT_EQ(layer.GroupCount, 1) << c.kind << " " << c.columns << " " << c.rows;
  }
  ASSERT_TRUE(layer.LayoutMaterials(0, 1000, material, 600, 800, 1000));
  EXPECT_EQ(layer.GroupCount, 60 * 60) << "the counts are bounded";
}

}  // namespace
}  // namespace hlxk
