/*
 * Paints a group onto a small white bitmap and reads pixels back to see what was drawn. The
 * fixture supplies the page and a group with one red rectangle; a test changes the group's state,
 * paints, and then samples points or counts the pixels that are no longer white. Selection marks
 * are painted by a separate call that draws no shapes, so the tests look at them on an otherwise
 * blank page. Colours are in 0x00BBGGRR order, so 0x0000FF is red and 0xFF0000 is blue.
 */
#include <gtest/gtest.h>

#include "document/group.h"
#include "foundation/program_switches.h"
#include "group_rect_fixtures.h"
#include "platform/canvas.h"
#include "shapes/png_image.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

#include <QImage>

namespace hlxk {
namespace {

using platform::TColor;
using testing_groups::AddRect;

// Colour (0x00BBGGRR) of one pixel.
TColor PixelAt(TBitmap& b, int x, int y) {
  // The row holds four bytes per pixel with blue first, so red is at offset 2 and has to go into
  // the lowest byte of the result.
  const std::uint8_t* row = b.ScanLine(y);
  return static_cast<TColor>(row[4 * x + 2] | (row[4 * x + 1] << 8) | (row[4 * x] << 16));
}

int CountNonWhite(TBitmap& b) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += PixelAt(b, x, y) != 0xFFFFFF ? 1 : 0;
  return n;
}

class GroupPaint : public fakes::SwitchesReset {
 protected:
  GroupPaint() : page(200, 200) {
    page.Canvas->Brush->Color = 0xFFFFFF;
    page.Canvas->FillRect(TRect{0, 0, 200, 200});
    TU& u = AddRect(g, 20, 30, 80, 90);
    u.BrushColor = 0x0000FF;
    u.PenColor = 0x0000FF;
  }
  TBitmap page;
  TG g;
};

TEST_F(GroupPaint, ShapesAreDrawnAndTheFirstPaintMeasuresTheBox) {
  g.Paint(page, nullptr);
  EXPECT_GT(CountNonWhite(page), 1000);
  EXPECT_TRUE(g.BoxMeasured);
  EXPECT_EQ(g.BoxX, 20);
  EXPECT_EQ(g.BoxW, 60);
}

// Naming a picture is enough to suppress the shapes, loaded or not. The box also stays unmeasured,
// unlike after a paint of the shapes.
TEST_F(GroupPaint, APictureSourceHidesTheShapes) {
  g.graph_file = "missing.png";  // no picture loaded: nothing at all is drawn
  g.Paint(page, nullptr);
  EXPECT_EQ(CountNonWhite(page), 0);
  EXPECT_FALSE(g.BoxMeasured);
}

TEST_F(GroupPaint, ALoadedPictureIsStretchedIntoItsRectangleInsteadOfTheShapes) {
  g.graph_file = "a.png";
  g.graph_rect = {10, 10, 50, 50};
  g.Picture = std::make_unique<TPngImage>();
  QImage red(4, 4, QImage::Format_RGB32);
  red.fill(QColor(0, 255, 0));
  g.Picture->SetImage(red);
  g.Paint(page, nullptr);
  EXPECT_EQ(PixelAt(page, 30, 30), 0x00FF00u);
  // This point lies inside the shape (20 to 80, 30 to 90) but outside the picture's rectangle, so
  // a painted shape would show here.
  EXPECT_EQ(PixelAt(page, 75, 85), 0xFFFFFFu);  // the shape is not drawn
  EXPECT_FALSE(g.BoxMeasured);
}

TEST_F(GroupPaint, NothingIsDrawnForSkippedGroups) {
  struct Case {
    const char* name;
    void (*set)(TG&);
  };
  const Case cases[] = {
      {"deleted", [](TG& x) { x.Deleted = true; }},
      {"hidden", [](TG& x) { x.G_Hide = true; }},
      {"no paint", [](TG& x) { x.NoPaint = true; }},
      {"selected while selected groups hide", [](TG& x) {
         x.G_select = 1;
         HideSelectedGroups = true;
       }},
  };
  // The page is not wiped between cases, so a group that wrongly paints also makes the later cases
  // fail. Look at the first name reported.
  for (const Case& c : cases) {
    TG group;
    AddRect(group, 20, 30, 80, 90).BrushColor = 0x0000FF;
    c.set(group);
    group.Paint(page, nullptr);
    group.PaintSelection(page, true);
    EXPECT_EQ(CountNonWhite(page), 0) << c.name;
    // The switch is global and has to be put back. EXPECT_EQ does not leave the function on
    // failure, so this line is still reached.
    HideSelectedGroups = false;
  }
}

// The bone check sits in the layer's path only; calling Paint directly still draws the group.
TEST_F(GroupPaint, AGroupOnABoneIsPaintedByTheFigureOnly) {
  g.AttachedToBone = true;
  g.PaintInLayer(page, nullptr);
  EXPECT_EQ(CountNonWhite(page), 0);
  g.Paint(page, nullptr);
  EXPECT_GT(CountNonWhite(page), 0);
}

TEST_F(GroupPaint, GroupFrameHasBlueCornerSquares) {
  // Nothing has been painted yet, so the box must be measured here for the frame to have a place.
  g.UpdateBox();
  g.G_select = 1;
  g.PaintSelection(page, true);
  EXPECT_EQ(PixelAt(page, 20, 30), 0xFF0000u);  // top-left square
  EXPECT_EQ(PixelAt(page, 81, 91), 0xFF0000u);  // bottom-right square
  EXPECT_EQ(PixelAt(page, 50, 30), 0xFF0000u);  // top edge line
}

// The box runs from y = 30 to 90 with its middle at 60. PivotDY moves the pivot to 80, and the
// side squares have to follow it.
TEST_F(GroupPaint, EditFrameSquaresSitLevelWithThePivot) {
  g.UpdateBox();
  g.PivotDY = 20;  // pivot (50, 80)
  g.G_select = 3;
  g.PaintSelection(page, true);
  EXPECT_EQ(PixelAt(page, 18, 80), 0x0000FFu);  // left square at the pivot's height
  EXPECT_EQ(PixelAt(page, 18, 60), 0xFFFFFFu);  // not at the middle of the side
  EXPECT_EQ(PixelAt(page, 50, 80), 0x000000u);  // the black dot at the pivot
}

TEST_F(GroupPaint, WithoutFrameOnlyTheShapesMarkThemselves) {
  g.UpdateBox();
  g.G_select = 1;
  g.PaintSelection(page, false);
  EXPECT_EQ(CountNonWhite(page), 0);
}

TEST_F(GroupPaint, CentreCrossIsDrawnWhenAsked) {
  g.ShowCentreCross = true;
  g.Unit(0)->deleted = true;  // only the marks remain
  AddRect(g, 20, 30, 80, 90).deleted = true;
  g.BoxX = 20;
  g.BoxY = 30;
  g.BoxW = 60;
  g.BoxH = 60;
  // Deleted shapes give no extent to measure, so the box is entered by hand and marked as
  // measured.
  g.BoxMeasured = true;
  g.Paint(page, nullptr);
  EXPECT_GT(CountNonWhite(page), 0);
  EXPECT_EQ(PixelAt(page, 21, 31), 0xFFFFFFu);
}

// The shape covers x from 20 to 80. With select at 2 it accepts 10 to 90, so 15 hits and 5 still
// misses; select at 1 adds no margin.
TEST_F(GroupPaint, HitTestWidensPointEditedShapesByTenPixels) {
  EXPECT_TRUE(g.HitTest(50, 50));
  EXPECT_FALSE(g.HitTest(15, 50));
  g.Unit(0)->select = 2;
  EXPECT_TRUE(g.HitTest(15, 50));
  EXPECT_FALSE(g.HitTest(5, 50));
  g.Unit(0)->select = 1;
  EXPECT_FALSE(g.HitTest(15, 50));
  g.G_Hide = true;
  EXPECT_FALSE(g.HitTest(50, 50));
}

}  // namespace
}  // namespace hlxk
