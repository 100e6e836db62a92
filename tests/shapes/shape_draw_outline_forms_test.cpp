// Outline pens, outlines with hidden edges, the point-edge toggle, the face
// picture and arc-point mode.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/antialiased_lines.h"
#include "shapes/colour_math.h"
#include "shapes/hex_picture_text.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "tests/shapes/shape_draw_test_support.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

using draw_testing::CountOther;
using draw_testing::InkBox;
using draw_testing::MakeShape;
using draw_testing::Page;
using draw_testing::SamePixels;

TEST(ShapeOutlineForms, OutlinePenForThinAndWidePens) {
  struct Case {
    double pen_width;
    TColor colour;
  };
  const TColor pen = RGB(200, 0, 0);
  const TColor brush = RGB(0, 0, 200);
  for (Case c : {Case{0, MixColors(pen, brush, 20)}, Case{0.5, MixColors(pen, brush, 60)},
                 Case{0.99, MixColors(pen, brush, 99)}, Case{1, pen}, Case{2.5, pen}}) {
    TU u;
    u.PenColor = pen;
    u.BrushColor = brush;
    u.PenWidth = c.pen_width;
    TBitmap bmp(4, 4);
    // The width starts at 7 so that the check below can see SetOutlinePen put it back to 1, even
    // for a pen width of 2.5.
    bmp.Canvas->Pen->Width = 7;
    u.SetOutlinePen(*bmp.Canvas);
    EXPECT_EQ(bmp.Canvas->Pen->Width, 1) << c.pen_width;
    EXPECT_EQ(bmp.Canvas->Pen->Color, c.colour) << c.pen_width;
  }
}

TEST(ShapeOutlineForms, AntialiasedOutlineIsClosedAndAtMostOnePixelWide) {
  const TmyPo square = {{10, 10}, {40, 10}, {40, 30}, {10, 30}};
  for (double pen_width : {2.5, 1.0}) {
    TU u;
    u.PenColor = clRed;
    u.PenWidth = pen_width;
    auto page = Page(60, 40);
    u.DrawAntialiasedOutline(*page, square, 4);
    auto expected = Page(60, 40);
    for (int i = 0; i < 4; ++i) {
      const TPoint a = square[static_cast<size_t>(i)];
      // The index wraps from 3 to 0, which adds the closing edge that the point list does not
      // spell out.
      const TPoint b = square[static_cast<size_t>((i + 1) % 4)];
      DrawSmoothLine(*expected, a.x, a.y, b.x, b.y, 1, clRed);
    }
    EXPECT_TRUE(SamePixels(*page, *expected)) << pen_width;
  }
  // Below one pixel the width is 0: nothing; fewer than two points: nothing.
  TU thin;
  thin.PenWidth = 0.5;
  auto page = Page(60, 40);
  thin.DrawAntialiasedOutline(*page, square, 4);
  TU wide;
  wide.DrawAntialiasedOutline(*page, square, 1);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

TEST(ShapeOutlineForms, HiddenEdgesLeaveOutBothEdgesOfAListedPoint) {
  fakes::ScopedSwitchesReset switches_reset;
  EdgeSmoothing = false;
  const TmyPo square = {{10, 10}, {40, 10}, {40, 30}, {10, 30}};
  struct Case {
    std::vector<int> hidden;
    std::vector<std::pair<int, int>> edges;
  };
  // Hiding point 2 takes away the edges 1-2 and 2-3 and leaves the other two. Points 1 and 3
  // together touch all four edges of the square, so nothing is left to draw.
  const Case cases[] = {
      {{}, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
      {{2}, {{0, 1}, {3, 0}}},
      {{0}, {{1, 2}, {2, 3}}},
      {{1, 3}, {}},
  };
  for (const Case& c : cases) {
    TU u;
    u.PenColor = clRed;
    u.PenWidth = 2.5;  // hidden-edge outlines use the width rounded down, uncapped
    u.po_del = c.hidden;
    // The table is derived from po_del, so it has to be built after the list is set and before the
    // outline is drawn. Without a table no edge counts as visible, as the last case of this test
    // shows.
    u.BuildEdgeTable(4);
    auto page = Page(60, 40);
    u.DrawOutlineWithHiddenEdges(*page, square, 4);
    auto expected = Page(60, 40);
    for (auto [i, j] : c.edges) {
      const TPoint a = square[static_cast<size_t>(i)];
      const TPoint b = square[static_cast<size_t>(j)];
      // The closing edge is expected from point 0 to point 3, so the two ends are swapped for that
      // pair. The pages are compared pixel by pixel, and the pixels of a sloping line can depend
      // on its direction.
      DrawSmoothLine(*expected, i == 3 && j == 0 ? b.x : a.x, i == 3 && j == 0 ? b.y : a.y,
                     i == 3 && j == 0 ? a.x : b.x, i == 3 && j == 0 ? a.y : b.y, 2, clRed);
    }
    EXPECT_TRUE(SamePixels(*page, *expected)) << c.hidden.size();
  }
  // The same operations under the callers' names.
  TU u;
  u.po_del = {2};
  u.BuildEdgeVisibility(4);
  ASSERT_EQ(u.edge_table.size(), 4u);
  EXPECT_FALSE(u.edge_table[2].second);
  EXPECT_TRUE(u.edge_table[3].second);
  // An empty table draws nothing.
  TU none;
  auto page = Page(60, 40);
  none.DrawAntialiasedVisibleEdges(*page, square, 4);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
}

TEST(ShapeOutlineForms, TogglingAPointTwiceRestoresTheList) {
  TU u;
  u.po_del = {4, 1, 7};
  u.po_idx = 1;
  u.TogglePointEdges();
  // Removing a point closes the gap, and adding it back appends it at the end, so two toggles
  // restore the contents but not the position: {4, 1, 7} becomes {4, 7} and then {4, 7, 1}.
  // Toggling 7 twice afterwards moves it behind 1, which happens to give the first order again.
  EXPECT_EQ(u.po_del, (std::vector<int>{4, 7}));
  u.TogglePointEdges();
  EXPECT_EQ(u.po_del, (std::vector<int>{4, 7, 1}));
  u.po_idx = 7;
  u.TogglePointEdges();
  u.TogglePointEdges();
  EXPECT_EQ(u.po_del, (std::vector<int>{4, 1, 7}));
  // An index of -1 names no point, so it must not be appended to the list.
  u.po_idx = -1;
  u.TogglePointEdges();
  EXPECT_EQ(u.po_del, (std::vector<int>{4, 1, 7}));
}

// The kind alone decides the answer here: the shapes have no points and no other settings.
TEST(ShapeOutlineForms, AdjustableLineKinds) {
  for (int code : {0, 2, 8, 16, 77, 81, 200, 201, 281, 3000, 10101}) {
    TU u;
    u.Shape = code;
    EXPECT_TRUE(u.HasAdjustableLine()) << code;
  }
  for (int code : {1, 3, 4, 9, 4004, 2222}) {
    TU u;
    u.Shape = code;
    EXPECT_FALSE(u.HasAdjustableLine()) << code;
  }
}

TPngImage RedSquare(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(QColor(255, 0, 0));
  TPngImage png;
  png.SetImage(img);
  return png;
}

// The scale is the smaller of 80 / 100 and 40 / 100, so the square picture becomes 40 x 40. The 40
// pixels of width left over are split into 20 on each side.
TEST(ShapeOutlineForms, FacePictureFitsCentredInTheBox) {
  TU u;
  u.Left = 10;
  u.Top = 5;
  u.Width = 80;
  u.Height = 40;
  const TPngImage png = RedSquare(100, 100);
  EXPECT_EQ(u.SetFacePicture(&png), 1);
  EXPECT_EQ(u.Shape, 133);
  EXPECT_EQ(u.Po, (TmyPoD{{0, 0}, {0, 40}, {80, 40}, {80, 0}}));
  EXPECT_FALSE(u.face_png.empty());

  auto page = Page(120, 60);
  u.Draw(*page, nullptr);
  // 40 x 40, centred: x from 10 + 20 to 10 + 60, y from 5 to 45.
  EXPECT_EQ(InkBox(*page), (TRect{30, 5, 70, 45}));
  EXPECT_EQ(page->Canvas->Pixels(50, 25), clRed);
  ASSERT_TRUE(u.face_picture);
  EXPECT_EQ(u.face_picture->width(), 40);  // kept resized between paints

  // A shape read from its block has only the hexadecimal text.
  TU read;
  read.Shape = 133;
  read.Width = 80;
  read.Height = 40;
  // Only the text is copied and no decoded picture is set, so Draw has to make the picture from
  // the text and still reach the same pixels.
  read.face_png = u.face_png;
  auto page2 = Page(120, 60);
  read.Left = 10;
  read.Top = 5;
  read.Draw(*page2, nullptr);
  EXPECT_TRUE(SamePixels(*page, *page2));

  // This also sets the kind back to 0, whereas SetFacePicture with a null pointer leaves it at
  // 133.
  EXPECT_TRUE(u.ClearFacePicture());
  EXPECT_EQ(u.Shape, 0);
  EXPECT_TRUE(u.face_png.empty());
  EXPECT_FALSE(u.face_picture);
}

// Resampling to this box would need 100000 x 100000 pixels, about 40 GB at four bytes each. The
// kept picture therefore stays 100 pixels wide and is stretched while it is drawn.
TEST(ShapeOutlineForms, HugeFaceBoxesAreStretchedNotResampled) {
  TU u;
  u.Width = 100000;
  u.Height = 100000;
  const TPngImage png = RedSquare(100, 100);
  u.SetFacePicture(&png);
  u.Left = -50000;
  u.Top = -50000;
  auto page = Page(40, 30);
  u.Draw(*page, nullptr);
  EXPECT_EQ(page->Canvas->Pixels(20, 15), clRed);
  ASSERT_TRUE(u.face_picture);
  EXPECT_EQ(u.face_picture->width(), 100);
}

TEST(ShapeOutlineForms, FacePictureWithoutPictureDrawsNothing) {
  TU u;
  u.Shape = 133;
  u.face_png = "NOT A PICTURE";
  auto page = Page(120, 120);
  u.Draw(*page, nullptr);
  EXPECT_EQ(CountOther(*page, clWhite), 0);
  // Removing the picture keeps the kind.
  EXPECT_EQ(u.SetFacePicture(nullptr), 1);
  EXPECT_EQ(u.Shape, 133);
}

TEST(ShapeOutlineForms, LeavingAndEnteringArcModeRestoresTheArcs) {
  TU u;
  u.Shape = 0;
  u.SetPo3Text("0,0:0;40,0:1;40,30:0;0,30:0;");
  u.PointsFromPo3();
  u.arc_mode = true;
  u.Normalize();
  // The copy is taken after Normalize, so the comparisons below use the arcs as they stand when
  // the mode is left.
  const TPo3List arcs = u.Po_3;

  // Leaving empties the arc list and its outline but keeps the arcs in Po_3B, from which
  // EnterArcMode restores an equal list. Meanwhile Po holds ordinary points.
  u.LeaveArcMode();
  EXPECT_FALSE(u.arc_mode);
  EXPECT_TRUE(u.Po_3.empty());
  EXPECT_TRUE(u.arc_outline.empty());
  EXPECT_FALSE(u.Po_3B.empty());
  EXPECT_GE(u.Po.size(), 4u);

  u.EnterArcMode();
  EXPECT_TRUE(u.arc_mode);
  EXPECT_EQ(u.Po_3, arcs);

  // Under the callers' names, and the drop that keeps the points.
  u.LeaveArcMode();
  EXPECT_FALSE(u.arc_mode);
  u.EnterArcMode();
  EXPECT_EQ(u.Po_3, arcs);
  const TmyPoD points = u.Po;
  u.DropArcMode();
  EXPECT_FALSE(u.arc_mode);
  EXPECT_TRUE(u.Po_3.empty());
  EXPECT_EQ(u.Po, points);
  // Nothing to restore without a kept text; nothing to leave outside arc mode.
  TU plain;
  plain.EnterArcMode();
  EXPECT_FALSE(plain.arc_mode);
  plain.LeaveArcMode();
  EXPECT_TRUE(plain.Po_3B.empty());
}

}  // namespace
}  // namespace hlxk
