/*
 * Checks how a shape derives its box, bounds and outline texts from its points, and how it answers
 * hits on its area, vertices and handles. Shapes are filled in directly or through MakeBox, with
 * points relative to Left and Top, while the hit calls take page coordinates. Some of these calls
 * also write to the shape: a containment test can repair the box, and a handle test on a table
 * records which border was hit. The order of calls within a test therefore matters.
 */
#include <gtest/gtest.h>

#include "shapes/colour_math.h"
#include "shapes/shape.h"

namespace hlxk {
namespace {

// A shape whose outline is the rectangle (0,0)-(w,h) at (left, top).
void MakeBox(TU& u, double left, double top, int w, int h) {
  u.Left = left;
  u.Top = top;
  // The corners run clockwise from the top left, with y growing downwards. The pin span and ring
  // texts below depend on this order.
  u.Po = {{0, 0}, {static_cast<double>(w), 0}, {static_cast<double>(w), static_cast<double>(h)},
          {0, static_cast<double>(h)}};
  u.Normalize();
}

// --- Normalisation -------------------------------------------------------------

TEST(ShapeGeometry, PicturesKeepTheirBoxOtherKindsFollowTheirPoints) {
  // The points span 15 pixels from -5, yet kind 3 keeps the default box of 100 at 0. The other
  // shape takes its box from them: the width is 10 - (-5) = 15 and Left moves to -5.
  TU picture;
  picture.Shape = 3;
  picture.Po = {{-5, 0}, {10, 10}};
  picture.NormalizeUnlessPicture();
  EXPECT_EQ(picture.Width, 100);
  EXPECT_EQ(picture.Left, 0);

  TU area;
  area.Po = {{-5, 0}, {10, 10}};
  area.NormalizeUnlessPicture();
  EXPECT_EQ(area.Width, 15);
  EXPECT_EQ(area.Left, -5);
}

TEST(ShapeGeometry, BaseOutlineIsNormalisedAgainstItsOwnOrigin) {
  // The smallest x and y move into the origin: 10 - 4 = 6 and 20 + 6 = 26. The second point
  // becomes 8.9 + 4 = 12.9 across, and the stored width drops the fraction to 12.
  TU u;
  u.base_left = 10;
  u.base_top = 20;
  u.base_po = {{-4, 6}, {8.9, 10}};
  EXPECT_FALSE(u.NormalizeBase());
  EXPECT_EQ(u.base_left, 6);
  EXPECT_EQ(u.base_top, 26);
  ASSERT_EQ(u.base_po.size(), 2u);
  EXPECT_EQ(u.base_po[0], (TPointD{0, 0}));
  EXPECT_NEAR(u.base_po[1].x, 12.9, 1e-9);
  EXPECT_NEAR(u.base_po[1].y, 4, 1e-9);
  EXPECT_EQ(u.base_width, 12);
  EXPECT_EQ(u.base_height, 4);
  // No minimum of 1, and the shape's own box is not touched.
  u.base_po = {{3, 3}};
  u.NormalizeBase();
  EXPECT_EQ(u.base_width, 0);
  EXPECT_EQ(u.base_height, 0);
  EXPECT_EQ(u.Width, 100);
}

// --- Bounds --------------------------------------------------------------------------

TEST(ShapeGeometry, BoundsOfLiveLockedDeletedAndCentredTextShapes) {
  TU u;
  u.Left = 10;
  u.Top = 20;
  u.Po = {{0, 5}, {30.5, 0}, {12, 40.9}};
  // The right and bottom edges come from the farthest points, 10 + 30.5 and 20 + 40.9. The area
  // cuts each side to whole pixels before multiplying, so it is 30 * 40.
  EXPECT_EQ(u.GetBounds(), (TRectD{10, 20, 40.5, 60.9}));
  EXPECT_EQ(u.BoundsArea(), 30 * 40);

  u.locked = true;
  EXPECT_EQ(u.GetBounds(), TRectD{});
  u.locked = false;
  u.deleted = true;
  EXPECT_EQ(u.GetBounds(), TRectD{});

  // Kind 4004 answers with its box whatever its flags.
  u.Shape = 4004;
  // The shape is still marked deleted here, so a filled rectangle shows that this kind skips the
  // flag; 10 + 50 and 20 + 8 give the far corner.
  u.Width = 50;
  u.Height = 8;
  EXPECT_EQ(u.GetBounds(), (TRectD{10, 20, 60, 28}));
}

// --- Containment ---------------------------------------------------------------------

TEST(ShapeGeometry, ContainmentRepairsANegativeBoxKeepingTheAbsolutePoints) {
  TU u;
  u.Left = 100;
  u.Top = 50;
  u.Width = -20;
  u.Height = -10;
  u.Po = {{-20, -10}, {0, 0}};
  // The box reaches from 100 back to 80, so the call itself flips it: Left drops by 20, Width
  // becomes 20 and the points shift by +20. The first point stays at page x 80, before as 100 - 20
  // and after as 80 + 0.
  EXPECT_TRUE(u.ContainsPoint(90, 45));
  EXPECT_EQ(u.Left, 80);
  EXPECT_EQ(u.Width, 20);
  EXPECT_EQ(u.Top, 40);
  EXPECT_EQ(u.Height, 10);
  EXPECT_EQ(u.Po, (TmyPoD{{0, 0}, {20, 10}}));
}

TEST(ShapeGeometry, ContainmentTestsTheBoxBoundsIncluded) {
  TU u;
  MakeBox(u, 10, 10, 20, 20);
  struct Case {
    int x, y;
    bool in, in_margin3;
  } cases[] = {
      {10, 10, true, true}, {30, 30, true, true},  {31, 20, false, true},
      {33, 20, false, true}, {34, 20, false, false}, {20, 7, false, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(u.ContainsPoint(c.x, c.y), c.in) << c.x << "," << c.y;
    EXPECT_EQ(u.ContainsPointMargin3(c.x, c.y), c.in_margin3) << c.x << "," << c.y;
  }
  EXPECT_TRUE(u.ContainsPointMargin(40, 20, 10));

  TU touch;
  MakeBox(touch, 10, 10, 20, 20);
  // Kind 2020 and locked shapes are not hit even at the centre of the box.
  touch.Shape = 2020;
  EXPECT_FALSE(touch.ContainsPoint(20, 20));
  touch.Shape = 0;
  touch.locked = true;
  EXPECT_FALSE(touch.ContainsPoint(20, 20));
}

TEST(ShapeGeometry, SelectedShapesAreHitNearTheirBox) {
  TU u;
  MakeBox(u, 100, 100, 50, 50);
  EXPECT_FALSE(u.HitSelected(125, 125));  // not selected
  u.select = 1;
  // The right edge is at 150. A shape selected whole is hit up to 3 pixels outside it, one in
  // point editing up to 12, which leaves room to grab vertices near the edge.
  EXPECT_TRUE(u.HitSelected(153, 125));
  EXPECT_FALSE(u.HitSelected(154, 125));
  u.select = 2;
  EXPECT_TRUE(u.HitSelected(162, 125));
  EXPECT_FALSE(u.HitSelected(163, 125));
  u.locked = true;
  EXPECT_FALSE(u.HitSelected(125, 125));
}

// --- Vertices --------------------------------------------------------------------------

TEST(ShapeGeometry, VertexHitsAreASquareOfThreePixels) {
  TU u;
  u.Left = 10;
  u.Top = 10;
  u.Po = {{0, 0}, {2, 2}, {40, 0}};
  // The vertices lie at (10,10), (12,12) and (50,10). The point (13,13) is within 3 of the first
  // two and the lower index wins; (53,7) is 3 away on both axes and still counts, as the area is a
  // square and not a circle.
  EXPECT_EQ(u.VertexAt(13, 13), 0);  // first in index order, bounds included
  EXPECT_EQ(u.VertexAt(15, 15), 1);
  EXPECT_EQ(u.VertexAt(46, 10), -1);
  EXPECT_EQ(u.VertexAt(53, 7), 2);
  u.joint_mode = true;
  EXPECT_EQ(u.VertexAt(10, 10), -1);
  u.joint_mode = false;

  u.b_po = {{20, 20}};
  EXPECT_EQ(u.SecondVertexAt(30, 30), -1);  // only limbs have a second outline
  u.Shape = 201;
  EXPECT_EQ(u.SecondVertexAt(30, 30), 0);
  u.deleted = true;
  EXPECT_EQ(u.VertexAt(10, 10), -1);
}

// --- Handles ---------------------------------------------------------------------------

TEST(ShapeGeometry, HandleCodesAtTheBoxEdges) {
  TU u;
  MakeBox(u, 100, 100, 50, 50);
  u.select = 1;
  struct Case {
    int x, y, code;
  } cases[] = {
      {100, 100, 1}, {97, 97, 1},   {103, 103, 1}, {96, 100, -1},  {150, 100, 2}, {153, 97, 2},
      {150, 150, 3}, {147, 153, 3}, {100, 150, 4}, {103, 147, 4},  {100, 125, 5}, {97, 104, 5},
      {100, 103, 1}, {125, 100, 6}, {104, 103, 6}, {150, 125, 7},  {153, 146, 7}, {125, 150, 8},
      {146, 147, 8}, {125, 125, -1}, {96, 125, -1}, {125, 154, -1},
  };
  // Codes 1 to 4 are the corners clockwise from the top left, 5 to 8 the left, top, right and
  // bottom edges. Corners win where the zones overlap: (100,103) is still corner 1, while (97,104)
  // is a pixel too far down and gives the left edge.
  for (const auto& c : cases) EXPECT_EQ(u.HitHandle(c.x, c.y), c.code) << c.x << "," << c.y;

  u.select = 0;
  EXPECT_EQ(u.HitHandle(100, 100), -1);
  u.select = 1;
  u.deleted = true;
  EXPECT_EQ(u.HitHandle(100, 100), -1);
}

TEST(ShapeGeometry, EdgeHandlesNeedASideLongerThanTenPixels) {
  // A side of exactly 10 is not enough. Here Width is 10, which turns off the left and right
  // handles, while Height 50 keeps the top one.
  TU narrow;
  MakeBox(narrow, 0, 0, 10, 50);
  narrow.select = 1;
  EXPECT_EQ(narrow.HitHandle(0, 25), -1);   // left edge tests Width
  EXPECT_EQ(narrow.HitHandle(10, 25), -1);  // so does the right edge
  EXPECT_EQ(narrow.HitHandle(5, 0), 6);     // the top edge tests Height

  TU square;
  MakeBox(square, 0, 0, 50, 50);
  square.select = 1;
  EXPECT_EQ(square.HitHandle(0, 25), 5);

  TU flat;
  MakeBox(flat, 0, 0, 50, 10);
  flat.select = 1;
  EXPECT_EQ(flat.HitHandle(25, 0), -1);
  EXPECT_EQ(flat.HitHandle(25, 10), -1);
  EXPECT_EQ(flat.HitHandle(0, 5), 5);
}

TEST(ShapeGeometry, PointEditingAnswersVertexOrElsewhere) {
  TU u;
  MakeBox(u, 100, 100, 50, 50);
  u.select = 2;
  // The answer is 20 near a vertex and 21 elsewhere, so the top edge, which is code 6 for a shape
  // selected whole, gives 21 here.
  EXPECT_EQ(u.HitHandle(152, 97), 20);
  EXPECT_EQ(u.HitHandle(100, 100), 20);
  EXPECT_EQ(u.HitHandle(125, 100), 21);
  EXPECT_EQ(u.HitHandle(0, 0), 21);  // anywhere at all

  // For kind 201 the second outline is searched too: its vertex at (125,125) is 2 pixels away on
  // each axis.
  u.Shape = 201;
  u.b_po = {{25, 25}};
  EXPECT_EQ(u.HitHandle(127, 127), 20);
}

TEST(ShapeGeometry, TableBordersArePickedFromItsSizes) {
  TU u;
  u.Shape = 10101;
  u.Text = "20,30;40,50";  // rows ; columns
  u.Left = 10;
  u.Top = 10;
  u.Width = 90;
  u.Height = 50;
  u.select = 1;

  // The column border at x 50 is 2 pixels away. The hit stores the column's index in light and the
  // row's in light_type, with -1 for the one not hit.
  EXPECT_EQ(u.HitHandle(52, 40), 7);  // column border at 10 + 40
  EXPECT_EQ(u.light, 0);
  EXPECT_EQ(u.light_type, -1);

  EXPECT_EQ(u.HitHandle(30, 57), 8);  // row border at 10 + 20 + 30
  EXPECT_EQ(u.light, -1);
  EXPECT_EQ(u.light_type, 1);

  // No border is near, so both indexes must be reset; otherwise the row from the hit before would
  // linger.
  EXPECT_EQ(u.HitHandle(30, 45), -1);
  EXPECT_EQ(u.light, -1);
  EXPECT_EQ(u.light_type, -1);

  // The box corners come first.
  EXPECT_EQ(u.HitHandle(100, 10), 2);
  // The corner decides the code, but the last column's border at 10 + 40 + 50 = 100 is still
  // recorded.
  EXPECT_EQ(u.light, 1);
}

// --- Outline texts -----------------------------------------------------------------------

class OutlineTextTest : public ::testing::Test {
 protected:
  void SetUp() override { MakeBox(u, 100, 200, 10, 10); }
  TU u;
};

TEST_F(OutlineTextTest, ScaledIntegerPointsAreRelativeAndRoundedDown) {
  // 10 * 0.66 is 6.6, cut to 6, and the origin (100, 200) is not added.
  EXPECT_EQ(u.ScaledIntPoText(0.66), "0,0;6,0;6,6;0,6;");
}

TEST_F(OutlineTextTest, PinSpanRunsRoundTheOutline) {
  // The span runs forward from the pin to the selected vertex and wraps past the last one, so 3 to
  // 1 passes through 0. Indexes that differ by 1 in either direction give no span, nor does a
  // missing pin or an index past the end.
  struct Case {
    int nail, po;
    const char* want;
  } cases[] = {
      {-1, 2, ""},
      {0, 1, ""},
      {1, 0, ""},
      {0, 2, "100,200;110,200;110,210;"},
      {3, 1, "100,210;100,200;110,200;"},
      {0, 3, "100,200;110,200;110,210;100,210;"},
      {0, 7, ""},
  };
  for (const auto& c : cases) {
    u.nail_idx = c.nail;
    u.po_idx = c.po;
    EXPECT_EQ(u.PinSpanText(), c.want) << c.nail << "->" << c.po;
  }
}

TEST_F(OutlineTextTest, BorderRingWithAndWithoutAPinSpan) {
  // The inner outline is scaled about the centre (105, 205), so x 100 becomes 105 - 5 * 0.8 = 101.
  // It is walked backwards, then the outer one forwards and closed, which makes a band out of one
  // polygon. With a pin span just that stretch is used, outer side first.
  EXPECT_EQ(u.BorderRingText(0.8),
            "101,209;109,209;109,201;101,201;"
            "100,200;110,200;110,210;100,210;100,200;101,201;");
  u.nail_idx = 3;
  u.po_idx = 1;
  EXPECT_EQ(u.BorderRingText(0.8), "100,210;100,200;110,200;109,201;101,201;101,209;");

  // Two points enclose no area, so there is no ring.
  TU line;
  line.Po = {{0, 0}, {5, 5}};
  line.Normalize();
  EXPECT_EQ(line.BorderRingText(0.8), "");
}

TEST_F(OutlineTextTest, BorderBandLinesUseThePenColour) {
  u.PenColor = 255;
  // A band of 20 holds the same points as the ring text for 0.8, since it takes 20 percent off the
  // scale.
  EXPECT_EQ(u.BorderBandLines(20),
            "po=101,209;109,209;109,201;101,201;100,200;110,200;110,210;100,210;100,200;101,201;\r\n"
            "color=255\r\nPenWidth=0\r\n");
}

TEST_F(OutlineTextTest, LightAndDarkPatches) {
  // The expected colours come from the brush through the colour functions, so the test checks
  // which shade and amount are used and not the arithmetic.
  const AnsiString light = std::to_string(LightenColor(u.BrushColor, 30));
  const AnsiString dark = std::to_string(DarkenColor(u.BrushColor, 30));
  EXPECT_EQ(u.LightPatchLines(),
            "po=0,0;6,0;6,6;0,6;\r\ncenter=105,205\r\ncolor=" + light + "\r\nPenWidth=0\r\n");
  EXPECT_EQ(u.DarkPatchLines(),
            "po=0,0;6,0;6,6;0,6;\r\ncenter=105,205\r\ncolor=" + dark + "\r\nPenWidth=0\r\n");
  // With a pin two vertices from the selection the patch is the span.
  u.nail_idx = 0;
  u.po_idx = 2;
  // The span is already in page coordinates, so unlike the scaled patch above it carries no center
  // line.
  EXPECT_EQ(u.LightPatchLines(),
            "po=100,200;110,200;110,210;\r\ncolor=" + light + "\r\nPenWidth=0\r\n");
}

}  // namespace
}  // namespace hlxk
