// Drawing progress of the drawing replay, partly drawn lines and areas, and
// the positioning block.
#include <gtest/gtest.h>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "shapes/shape.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// A page filled with white, so a pixel of another colour proves that the code under test drew
// there.
std::unique_ptr<TBitmap> WhitePage(int w, int h) {
  auto bmp = std::make_unique<TBitmap>(w, h);
  bmp->Canvas->Brush->Color = clWhite;
  bmp->Canvas->FillRect({0, 0, w, h});
  return bmp;
}

// n points of a zigzag 10 pixels apart at (left, top).
std::unique_ptr<TU> Zigzag(int kind, int n, double left, double top) {
  auto u = std::make_unique<TU>();
  u->Shape = kind;
  u->Po.clear();  // a new shape starts with its kind's preset outline
  // y alternates between 0 and 10, so n points span 10 * (n - 1) by 10 pixels: six points make a
  // 50 x 10 shape.
  for (int i = 0; i < n; ++i) u->Po.push_back({10.0 * i, (i % 2) * 10.0});
  u->Left = left;
  u->Top = top;
  u->Normalize();
  return u;
}

// Whole page positions of the points, with fractions dropped, in the form DrawPartialArea takes
// next to the page.
TmyPo PagePoints(const TU& u) {
  TmyPo out;
  for (const TPointD& p : u.Po)
    out.push_back({static_cast<int>(u.Left + p.x), static_cast<int>(u.Top + p.y)});
  return out;
}

// Tests that touch program switches belong on this fixture: the last one sets HidePositionBlocks
// to true and does not put it back itself.
class DrawProgressTest : public fakes::SwitchesReset {};

TEST_F(DrawProgressTest, FreshShapeWithFourVerticesIsHiddenThenComplete) {
  auto u = Zigzag(0, 4, 10, 10);
  // The result is true while the shape is still to be drawn in part and false once it counts as
  // complete; draw_in_progress follows it. With four vertices there is no partial stage: step 1
  // hides the shape and step 2 completes it.
  EXPECT_TRUE(u->SetDrawProgress(1, 10, 5));
  EXPECT_TRUE(u->draw_in_progress);
  // No progress was ever recorded: nothing is drawn.
  auto page = WhitePage(100, 50);
  u->DrawPartialArea(*page, PagePoints(*u));
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) ASSERT_EQ(page->Canvas->Pixels(x, y), clWhite);
  EXPECT_FALSE(u->SetDrawProgress(2, 10, 5));
  EXPECT_FALSE(u->draw_in_progress);
}

TEST_F(DrawProgressTest, QuickShapesAndOtherKindsKeepTheirProgress) {
  auto u = Zigzag(0, 8, 0, 0);
  // Records 3 of 8 first, so the checks below can tell a kept progress from one overwritten by 1
  // of 20.
  ASSERT_TRUE(u->SetDrawProgress(3, 8, 5));
  u->bl_quick_draw = true;
  EXPECT_TRUE(u->SetDrawProgress(1, 20, 5));
  EXPECT_EQ(u->draw_step, 3);
  EXPECT_EQ(u->draw_step_total, 8);
  EXPECT_FALSE(u->SetDrawProgress(2, 20, 5));
  auto e = Zigzag(2, 8, 0, 0);
  EXPECT_TRUE(e->SetDrawProgress(1, 20, 5));
  EXPECT_FALSE(e->SetDrawProgress(4, 20, 5));
}

TEST_F(DrawProgressTest, SmallShapeIsDrawnHalfAtTheFirstStep) {
  // The third argument of SetDrawProgress is a size limit. Both 50 and 10 are below 60, so step 1
  // records half of the total, 9 / 2 = 4, and step 2 already completes the shape. With a limit of
  // 30 the width of 50 is enough for normal stepping.
  auto u = Zigzag(0, 6, 0, 0);  // 50 × 10
  EXPECT_TRUE(u->SetDrawProgress(1, 9, 60));
  EXPECT_EQ(u->draw_step, 4);
  EXPECT_EQ(u->draw_step_total, 9);
  EXPECT_FALSE(u->SetDrawProgress(2, 9, 60));
  // Large enough in one direction: stepped normally.
  EXPECT_TRUE(u->SetDrawProgress(2, 9, 30));
  EXPECT_EQ(u->draw_step, 2);
  EXPECT_FALSE(u->SetDrawProgress(9, 9, 30));
  EXPECT_FALSE(u->SetDrawProgress(12, 9, 30));
}

TEST_F(DrawProgressTest, PartialLineDrawsTheFirstPointsAndRemembersTheEnds) {
  auto page = WhitePage(120, 40);
  auto u = Zigzag(81, 10, 5, 5);
  // floor(10 × 5 / 10) = 5 points, that is vertices 0 to 4, ending at (45, 5). The pixel (40, 10)
  // is the middle of the segment from (35, 15) to (45, 5).
  ASSERT_TRUE(u->SetDrawProgress(5, 10, 3));  // 5 of 10 points
  u->DrawPartialLine(*page);
  EXPECT_EQ(page->Canvas->Pixels(5, 5), clBlack);    // point 0
  EXPECT_EQ(page->Canvas->Pixels(40, 10), clBlack);  // on segment 3-4
  EXPECT_EQ(page->Canvas->Pixels(60, 10), clWhite);  // beyond point 4
  EXPECT_EQ(DrawnPoints.first_x, 5);
  EXPECT_EQ(DrawnPoints.first_y, 5);
  EXPECT_EQ(DrawnPoints.last_x, 45);
  EXPECT_EQ(DrawnPoints.last_y, 5);
}

TEST_F(DrawProgressTest, TwoPointsOrFewerDrawNothing) {
  auto page = WhitePage(120, 40);
  auto u = Zigzag(81, 10, 5, 5);
  // DrawnPoints is shared state that an earlier drawing may have filled; after this reset, last_x
  // still being -100 shows that nothing was recorded.
  DrawnPoints = TDrawnPoints{};
  ASSERT_TRUE(u->SetDrawProgress(2, 10, 3));  // floor(10 × 2 / 10) = 2
  u->DrawPartialLine(*page);
  EXPECT_EQ(page->Canvas->Pixels(5, 5), clWhite);
  EXPECT_EQ(DrawnPoints.last_x, -100);
}

TEST_F(DrawProgressTest, PartialAreaIsOutlinedBlackWhileTheDrawingLineOptionIsOn) {
  for (bool option : {false, true}) {
    auto page = WhitePage(120, 60);
    auto u = Zigzag(0, 6, 10, 10);
    // The first four points are the corners of a square from (10, 10) to (50, 50) on the page and
    // the last two lie on its left edge. The centre and the right edge therefore look the same
    // with four or five points, and the fourth point, (10, 50), is the recorded end.
    u->Po = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 20}, {0, 10}};
    u->Normalize();
    u->PenColor = clRed;
    u->BrushColor = clBlue;
    u->draw_outline_black = option;
    ASSERT_TRUE(u->SetDrawProgress(4, 6, 3));  // 4 of 6 points
    u->DrawPartialArea(*page, PagePoints(*u));
    EXPECT_EQ(page->Canvas->Pixels(30, 30), clBlue);
    EXPECT_EQ(page->Canvas->Pixels(50, 30), option ? clBlack : clRed);  // right edge
    EXPECT_EQ(DrawnPoints.last_x, 10);
    EXPECT_EQ(DrawnPoints.last_y, 50);
  }
}

TEST_F(DrawProgressTest, PartialAreaWithoutAPenUsesTheBrushColour) {
  auto page = WhitePage(120, 60);
  auto u = Zigzag(0, 6, 10, 10);
  u->Po = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 20}, {0, 10}};
  u->Normalize();
  // With no pen width the edge has to take the brush colour; red at (50, 30) would mean PenColor
  // was still used.
  u->PenWidth = 0;
  u->PenColor = clRed;
  u->BrushColor = clBlue;
  ASSERT_TRUE(u->SetDrawProgress(5, 6, 3));
  u->DrawPartialArea(*page, PagePoints(*u));
  EXPECT_EQ(page->Canvas->Pixels(50, 30), clBlue);
}

// Counts the pixels of one colour; right and bottom are exclusive, so {20, 10, 170, 11} is a
// single row of 150 pixels. A count between limits lets the tests accept a dotted line without
// fixing its pattern.
int CountColour(TBitmap& page, const TRect& r, TColor c) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (page.Canvas->Pixels(x, y) == c) ++n;
  return n;
}

TEST_F(DrawProgressTest, PositioningBlockIsADottedMarkedFrame) {
  auto page = WhitePage(200, 120);
  TU u;
  u.Shape = 5000;
  u.Left = 20;
  u.Top = 10;
  u.Width = 150;
  u.Height = 100;
  // The box is set directly, without Normalize. Its centre lines are at x = 20 + 75 = 95 and y =
  // 10 + 50 = 60; the two label areas below stop short of both, so their red pixels come from the
  // label and not from the lines.
  u.DrawPositioningBlock(*page);
  // Dotted: about half of the top edge is red.
  const int top_edge = CountColour(*page, {20, 10, 170, 11}, clRed);
  EXPECT_GT(top_edge, 30);
  EXPECT_LT(top_edge, 120);
  EXPECT_GT(CountColour(*page, {20, 60, 170, 61}, clRed), 30);  // centre line
  // The label sits in the middle of the box.
  EXPECT_GT(
      CountColour(*page, {60, 45, 95, 58}, clRed) + CountColour(*page, {100, 45, 130, 58}, clRed),
      10);
  EXPECT_EQ(page->Canvas->Pixels(5, 5), clWhite);

  auto grey = WhitePage(200, 120);
  // Locking swaps the red for grey; the zero count below makes sure no red is left on the top
  // edge.
  u.locked = true;
  u.DrawPositioningBlock(*grey);
  EXPECT_GT(CountColour(*grey, {20, 10, 170, 11}, RGB(128, 128, 128)), 30);
  EXPECT_EQ(CountColour(*grey, {20, 10, 170, 11}, clRed), 0);

  auto hidden = WhitePage(200, 120);
  HidePositionBlocks = true;
  u.DrawPositioningBlock(*hidden);
  EXPECT_EQ(CountColour(*hidden, {0, 0, 200, 120}, clWhite), 200 * 120);
}

}  // namespace
}  // namespace hlxk
