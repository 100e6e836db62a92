// Tiling a layer: grid and brick positions, copy counts, the cell of the
// largest group, the layout dispatcher and the shading by height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "document/layer.h"
#include "document/layer_page_fixtures.h"
#include "foundation/text_helpers.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

using layer_fixtures::Lines;

// A G block holding one w x h rectangle at (x, y), with extra group lines.
AnsiString RectGroup(int x, int y, int w, int h, std::string_view extra = {}) {
  const AnsiString W = IntToText(w), H = IntToText(h);
  AnsiString out = "G\r\n";
  // Left and Top carry the position, and the points in Po are relative to it: a 100 x 50 rectangle
  // gets 0,0;0,50;100,50;100,0; wherever it stands.
  out += Lines({"U=1", "Left=" + IntToText(x), "Top=" + IntToText(y), "Width=" + W,
                "Height=" + H, "Shape=0", "Po=0,0;0," + H + ";" + W + "," + H + ";" + W + ",0;",
                "UEnd"});
  // The extra lines come after UEnd, so they belong to the group and not to the shape. They must
  // bring their own line end, because GEnd follows directly.
  out += extra;
  out += "GEnd\r\n";
  return out;
}

// Tiles are placed by their centres, so the tests compare centres and not corners. The index must
// be a valid one, since Group answers null for a missing group.
TPointD CentreOf(const TL& layer, int i) {
  const TRectD b = layer.Group(i)->GetBounds();
  return {(b.left + b.right) / 2, (b.top + b.bottom) / 2};
}

TEST(LayerTilingTest, GridFillsThePaperColumnAfterColumn) {
  TL layer;
  // The paper height comes before the width here. Rows are 600 div 50 + 1 = 13 and columns 800 div
  // 100 + 1 = 9. The cell's own place at (300,200) has no effect, as the first copy is centred on
  // (0,0).
  ASSERT_EQ(layer.LayoutTiles(0, 0, RectGroup(300, 200, 100, 50), 600, 800, 0), 1);
  EXPECT_EQ(layer.GroupCount, 13 * 9);
  const struct {
    int index;
    double x, y;
  } cases[] = {{0, 0, 0}, {1, 0, 50}, {12, 0, 600}, {13, 100, 0}, {116, 800, 600}};
  for (const auto& c : cases) {
    const TPointD p = CentreOf(layer, c.index);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.index;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.index;
  }
}

TEST(LayerTilingTest, BrickGridShiftsOddRowsHalfACell) {
  TL layer;
  ASSERT_EQ(layer.LayoutTiles(1, 0, RectGroup(0, 0, 100, 50), 600, 800, 0), 1);
  EXPECT_EQ(layer.GroupCount, 117);
  EXPECT_DOUBLE_EQ(CentreOf(layer, 1).x, 50);
  EXPECT_DOUBLE_EQ(CentreOf(layer, 1).y, 50);
  EXPECT_DOUBLE_EQ(CentreOf(layer, 2).x, 0) << "even rows stay";
  // Index 14 is column 1, row 1: 100 for the column plus the half cell of 50.
  EXPECT_DOUBLE_EQ(CentreOf(layer, 14).x, 150);
}

TEST(LayerTilingTest, GapDivisorsWidenTheCell) {
  TL layer;
  // cw = 100 + 100 div 4 = 125, ch = 50 + 50 div 2 = 75: rows 300 div 75 + 1 = 5,
  // columns 500 div 125 + 1 = 5.
  ASSERT_EQ(layer.LayoutTiles(0, 4, RectGroup(0, 0, 100, 50), 300, 500, 2), 1);
  EXPECT_EQ(layer.GroupCount, 25);
  // Index 6 is column 1, row 1 of a grid with five rows, so its centre lies one widened cell from
  // the origin each way.
  EXPECT_DOUBLE_EQ(CentreOf(layer, 6).x, 125);
  EXPECT_DOUBLE_EQ(CentreOf(layer, 6).y, 75);
}

TEST(LayerTilingTest, LargestGroupKeepsTheFirstOfEqualAreas) {
  TL layer;
  EXPECT_EQ(layer.LargestGroup(), -1);
  layer.AddMaterial({}, {}, RectGroup(0, 0, 10, 10) + RectGroup(0, 0, 100, 50) +
                                RectGroup(0, 0, 50, 100),
                    0, 0, false, false);
  // The areas are 100, 5000 and 5000, so a later group must be strictly larger to replace the one
  // found so far.
  EXPECT_EQ(layer.LargestGroup(), 1);
  // The 100 x 50 group sets the cell: 600 div 50 + 1 rows, 800 div 100 + 1 columns.
  ASSERT_EQ(layer.TileGrid(0, 0, 800, 600), 1);
  EXPECT_EQ(layer.GroupCount, 117);
}

TEST(LayerTilingTest, ReplicateCyclesThroughTheGroups) {
  TL layer;
  EXPECT_EQ(layer.ReplicateGroups(3), 0) << "empty layer";
  layer.AddMaterial({}, {}, RectGroup(0, 0, 10, 10, "GName=A\r\n") +
                                RectGroup(0, 0, 10, 10, "GName=B\r\n"),
                    0, 0, false, false);
  EXPECT_EQ(layer.ReplicateGroups(2), 0) << "already that many";
  // The argument is the total wanted, not the number of copies to add. Group i repeats group i mod
  // 2, so indices 2, 3 and 4 become A, B and A.
  ASSERT_EQ(layer.ReplicateGroups(5), 1);
  ASSERT_EQ(layer.GroupCount, 5);
  const char* names[] = {"A", "B", "A", "B", "A"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(layer.Group(i)->GName, names[i]) << i;
}

TEST(LayerTilingTest, EmptyCellAndUnknownLayoutsAnswerZero) {
  TL layer;
  EXPECT_EQ(layer.LayoutTiles(0, 0, "", 600, 800, 0), 0);
  for (int n : {-1, 10}) {
    TL l2;
    // The layer starts with one group, so the count below shows that a refused layout neither
    // clears the layer nor loads the cell.
    l2.AddMaterial({}, {}, RectGroup(0, 0, 10, 10), 0, 0, false, false);
    EXPECT_EQ(l2.LayoutTiles(n, 0, RectGroup(0, 0, 10, 10), 600, 800, 0), 0) << n;
    EXPECT_EQ(l2.GroupCount, 1) << "nothing changes for layout " << n;
  }
}

TEST(LayerTilingTest, PerspectiveLayoutsPaintLowerGroupsLater) {
  for (int n : {2, 3, 4}) {
    TL layer;
    ASSERT_EQ(layer.LayoutTiles(n, 0, RectGroup(0, 0, 100, 50), 300, 400, 0), 1) << n;
    EXPECT_EQ(layer.GroupCount, 7 * 5) << n;
    for (int i = 1; i < layer.GroupCount; ++i) {
      const TRectD a = layer.Group(i - 1)->GetBounds(), b = layer.Group(i)->GetBounds();
      // top + bottom is twice the centre height. Rounding down and allowing equality lets the
      // groups of one row stand in any order despite small fractions.
      EXPECT_LE(std::floor(a.top + a.bottom), std::floor(b.top + b.bottom)) << n << " " << i;
    }
  }
}

// The perspective grids recede toward the paper's top edge: the copies of
// the top row (centred on it) meet at the vanishing point, x = 0, the
// middle or the right edge; the bottom row keeps the grid's spacing.
TEST(LayerTilingTest, PerspectiveGridsMeetAtTheirVanishingPointOnTheTopRow) {
  const struct {
    int layout;
    double x;
  } cases[] = {{2, 0}, {3, 200}, {4, 400}};
  for (const auto& c : cases) {
    TL layer;
    ASSERT_EQ(layer.LayoutTiles(c.layout, 0, RectGroup(0, 0, 100, 50), 300, 400, 0), 1) << c.layout;
    // The start values lie beyond any expected centre, so the first bottom-row group replaces
    // both. If none were found, the width check would fail.
    double bottom_left = 1e9, bottom_right = -1e9;
    int top_row = 0;
    for (int i = 0; i < layer.GroupCount; ++i) {
      const TPointD centre = CentreOf(layer, i);
      if (std::abs(centre.y) < 1) {
        ++top_row;
        EXPECT_NEAR(centre.x, c.x, 1) << c.layout << " " << i;
      } else if (std::abs(centre.y - 300) < 1) {
        bottom_left = std::min(bottom_left, centre.x);
        bottom_right = std::max(bottom_right, centre.x);
      }
    }
    // This count also makes sure that the check inside the loop has run, once for each of the 400
    // div 100 + 1 = 5 columns.
    EXPECT_EQ(top_row, 5) << c.layout;
    EXPECT_NEAR(bottom_right - bottom_left, 400, 10) << c.layout;
  }
}

TEST(LayerTilingTest, StripDropsGroupsAboveTheCutLine) {
  TL layer;
  ASSERT_EQ(layer.LayoutTiles(7, 0, RectGroup(0, 0, 100, 50), 300, 400, 0), 1);
  // Without a group the loop below would pass without checking anything.
  ASSERT_GT(layer.GroupCount, 0);
  for (int i = 0; i < layer.GroupCount; ++i) {
    EXPECT_FALSE(layer.Group(i)->Deleted) << "marked groups vanish in the rebuild";
    const TRectD b = layer.Group(i)->GetBounds();
    EXPECT_GT(b.bottom, 200) << i;
    EXPECT_LT(b.left, 400) << i;
    EXPECT_GT(b.right, 0) << i;
  }
}

TEST(LayerTilingTest, ShadingBrightensTheTopMost) {
  TL layer;
  layer.AddMaterial({}, {}, RectGroup(-10, -10, 20, 20) + RectGroup(-10, 490, 20, 20),
                    0, 0, false, false);
  // The expected colour comes from brightening an identical square, so the test need not repeat
  // the colour arithmetic.
  TL reference;
  reference.AddMaterial({}, {}, RectGroup(-10, -10, 20, 20), 0, 0, false, false);
  const int before_top = layer.Group(0)->Unit(0)->BrushColor;
  const int before_bottom = layer.Group(1)->Unit(0)->BrushColor;
  // The squares are centred at heights 0 and 500, the two ends of the 500 high paper. The cell
  // text is not a block, which is harmless because layout 8 works on the groups already loaded.
  ASSERT_EQ(layer.LayoutTiles(8, 0, "ignored", 500, 800, 0), 1);
  reference.Group(0)->AdjustBrightness(50);
  EXPECT_EQ(layer.Group(0)->Unit(0)->BrushColor, reference.Group(0)->Unit(0)->BrushColor);
  EXPECT_NE(layer.Group(0)->Unit(0)->BrushColor, before_top);
  EXPECT_EQ(layer.Group(1)->Unit(0)->BrushColor, before_bottom) << "the bottom stays";
  EXPECT_EQ(layer.GroupCount, 2) << "layouts 8 and 9 do not reload";
  EXPECT_EQ(layer.ShadeByHeight(1, 0), 1) << "a zero paper height shades nothing";
}

}  // namespace
}  // namespace hlxk
