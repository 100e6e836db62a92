/*
 * Checks the colour and pen width edits that a group passes on to its shapes. Some act on every
 * live shape and others only on selected ones, and channel steps stop at 0 and 255.
 * AdjustBrightness also keeps the colours from before the first change, which 0 brings back and
 * Clear forgets.
 */
#include <gtest/gtest.h>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "group_transform_fixtures.h"
#include "shapes/colour_math.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using transform_groups::AddRect;

TEST(GroupColours, SetFillColourGivesAMissingOutlineWidthOne) {
  TG g;
  TU& none = AddRect(g, 0, 0, 10, 10);
  TU& thin = AddRect(g, 0, 0, 10, 10);
  TU& line = AddRect(g, 0, 0, 10, 10, 81);
  none.PenWidth = 0;
  thin.PenWidth = 0.5;
  ASSERT_TRUE(g.SetFillColour(RgbColor(1, 2, 3), false));
  // Only a width of exactly zero is raised to 1; the thin 0.5 stays. The shape with code 81 takes
  // the fill colour as its outline colour.
  EXPECT_EQ(none.PenWidth, 1);
  EXPECT_EQ(thin.PenWidth, 0.5);
  EXPECT_EQ(none.BrushColor, RgbColor(1, 2, 3));
  EXPECT_NE(none.PenColor, RgbColor(1, 2, 3));
  EXPECT_EQ(line.PenColor, RgbColor(1, 2, 3));
}

TEST(GroupColours, OnlySelectedShapesTakeTheSelectedForm) {
  TG g;
  TU& a = AddRect(g, 0, 0, 10, 10);
  TU& b = AddRect(g, 0, 0, 10, 10);
  b.select = 1;
  g.SetOutlineColour(255, true);
  EXPECT_NE(a.PenColor, 255);
  EXPECT_EQ(b.PenColor, 255);
}

TEST(GroupColours, BrightnessStepsAndRestore) {
  TG g;
  TU& u = AddRect(g, 0, 0, 10, 10);
  u.BrushColor = RgbColor(100, 0, 255);
  u.PenColor = RgbColor(101, 3, 255);
  g.AdjustBrightness(50);
  // A positive percentage closes that share of the gap to 255: 100 + 155 / 2 = 177.5, cut to 177,
  // and 0 becomes 127. A negative one scales towards 0, so 101 becomes 50.
  EXPECT_EQ(u.BrushColor, RgbColor(177, 127, 255));
  g.AdjustBrightness(10);  // compounds from the current colour
  EXPECT_EQ(u.BrushColor, RgbColor(184, 139, 255));
  g.AdjustBrightness(0);
  EXPECT_EQ(u.BrushColor, RgbColor(100, 0, 255));
  EXPECT_EQ(u.PenColor, RgbColor(101, 3, 255));
  g.AdjustBrightness(-50);
  EXPECT_EQ(u.PenColor, RgbColor(50, 1, 127));
  g.AdjustBrightness(0);
  EXPECT_EQ(u.PenColor, RgbColor(101, 3, 255));
}

TEST(GroupColours, StepColourLightByMode) {
  struct Case {
    const char* mode;
    int brush;
    int pen;
  };
  // Modes 0 and 1 darken and lighten the fill by 10, modes 2 and 3 lighten and darken the outline.
  for (const Case& c : {Case{"0", RgbColor(90, 0, 245), RgbColor(250, 5, 20)},
                        Case{"1", RgbColor(110, 15, 255), RgbColor(250, 5, 20)},
                        Case{"2", RgbColor(100, 5, 255), RgbColor(255, 15, 30)},
                        Case{"3", RgbColor(100, 5, 255), RgbColor(240, 0, 10)}}) {
    TG g;
    TU& u = AddRect(g, 0, 0, 10, 10);
    u.BrushColor = RgbColor(100, 5, 255);
    u.PenColor = RgbColor(250, 5, 20);
    const AnsiString answer = g.StepColourLight(c.mode, false);
    EXPECT_EQ(u.BrushColor, c.brush) << c.mode;
    EXPECT_EQ(u.PenColor, c.pen) << c.mode;
    // The answer is the fill colour as decimal text, even in the modes that change the outline.
    EXPECT_EQ(answer, IntToText(c.brush));
  }
}

TEST(GroupColours, ReplaceColourAnswersWhetherAnyChanged) {
  TG g;
  TU& u = AddRect(g, 0, 0, 10, 10);
  u.PenColor = 7;
  u.BrushColor = 9;
  // The text reads new colour, old colour, then 1 for the outline or 0 for the fill. No outline
  // has colour 8, so nothing changes.
  EXPECT_FALSE(g.ReplaceColour("5,8,1"));
  EXPECT_EQ(u.PenColor, 7);
  EXPECT_TRUE(g.ReplaceColour("5,7,1"));
  EXPECT_EQ(u.PenColor, 5);
  EXPECT_TRUE(g.ReplaceColour("4,9,0"));
  EXPECT_EQ(u.BrushColor, 4);
}

TEST(GroupColours, PenWidthStepsStayAtLeastOne) {
  TG g;
  TU& a = AddRect(g, 0, 0, 10, 10);
  TU& b = AddRect(g, 0, 0, 10, 10);
  a.PenWidth = 2.5;
  b.PenWidth = 3;
  b.select = 1;
  g.StepSelectedPenWidth(-5);
  EXPECT_EQ(a.PenWidth, 2.5);
  // 3 - 5 would be -2 and is held at 1.
  EXPECT_EQ(b.PenWidth, 1);
  g.ChangePenWidth(1);
  // ChangePenWidth covers unselected shapes too and cuts the result to a whole number: 2.5 + 1 =
  // 3.5 becomes 3.
  EXPECT_EQ(a.PenWidth, 3);
  EXPECT_EQ(b.PenWidth, 2);
}

TEST(GroupColours, CutSelectedListsTheIndexes) {
  TG g;
  for (int i = 0; i < 4; ++i) AddRect(g, 0, 0, 10, 10);
  g.Unit(1)->select = 1;
  // Any nonzero select counts as selected, not just 1. Cutting only flags the shapes, so the
  // listed indexes remain usable.
  g.Unit(3)->select = 2;
  EXPECT_EQ(g.CutSelected(), "1\r\n3\r\n");
  EXPECT_TRUE(g.Unit(1)->deleted);
  EXPECT_FALSE(g.Unit(2)->deleted);
  EXPECT_TRUE(g.Unit(3)->deleted);
}

TEST(GroupColours, ReplacePureWhiteAndAutoSteps) {
  TG g;
  TU& u = AddRect(g, 0, 0, 10, 10);
  u.PenColor = RgbColor(255, 255, 255);
  u.BrushColor = RgbColor(255, 255, 255);
  g.ReplacePureWhite();
  EXPECT_EQ(u.PenColor, RgbColor(254, 254, 254));
  EXPECT_EQ(u.BrushColor, RgbColor(254, 254, 254));
  u.BrushColor = RgbColor(0, 100, 250);
  g.AutoLighter();
  EXPECT_EQ(u.BrushColor, RgbColor(10, 110, 255));
  g.AutoDarker();
  // The steps do not cancel out once a channel has hit the limit: 250 goes up to 255 and then down
  // to 245.
  EXPECT_EQ(u.BrushColor, RgbColor(0, 100, 245));
}

TEST(GroupColours, KeptColoursDoNotPassToNewShapes) {
  TG g;
  AddRect(g, 0, 0, 10, 10).BrushColor = RgbColor(10, 10, 10);
  g.AdjustBrightness(50);
  g.Clear();
  // The new shape takes index 0, as the old one did. Had Clear left the kept colours behind,
  // restoring would paint it with the old shape's 10, 10, 10.
  TU& fresh = AddRect(g, 0, 0, 10, 10);
  fresh.BrushColor = RgbColor(1, 2, 3);
  g.AdjustBrightness(0);
  EXPECT_EQ(fresh.BrushColor, RgbColor(1, 2, 3));
}

}  // namespace
}  // namespace hlxk
