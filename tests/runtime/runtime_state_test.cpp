// The runtime's share of the drawing state: the reset before a run and the
// drawing hand over the frame.
#include <gtest/gtest.h>

#include <QImage>

#include "foundation/program_switches.h"
#include "platform/canvas.h"
#include "runtime/runtime_state.h"
#include "support/program_switches_reset.h"

namespace hlxk {
namespace {

// A test gets a fresh run context and paints on plain white frames, so a pixel of another colour
// must come from the drawing hand.
class DrawingHand : public fakes::SwitchesReset {
 protected:
  static std::unique_ptr<TBitmap> Frame() {
    auto bmp = std::make_unique<TBitmap>(200, 150);
    bmp->Canvas->Brush->Color = clWhite;
    bmp->Canvas->FillRect({0, 0, 200, 150});
    return bmp;
  }
  // White pixels of the hand itself are not counted, so the result can be lower than the area the
  // hand covers.
  static int Changed(const TBitmap& bmp) {
    int n = 0;
    for (int y = 0; y < bmp.Height(); ++y)
      for (int x = 0; x < bmp.Width(); ++x)
        if (bmp.Canvas->Pixels(x, y) != clWhite) ++n;
    return n;
  }
  TRunContext run_;
};

TEST_F(DrawingHand, ResetBeforeARun) {
  run_.DrawingHandShown = true;
  // The order is first_x, first_y, last_x, last_y. The reset moves only last_x, to -100, which is
  // left of the page; the other values stay.
  DrawnPoints = {1, 2, 3, 4};
  ResetDrawingHandForRun(run_);
  EXPECT_FALSE(run_.DrawingHandShown);
  EXPECT_EQ(DrawnPoints.last_x, -100);
  EXPECT_EQ(DrawnPoints.last_y, 4);
  EXPECT_EQ(DrawnPoints.first_x, 1);
}

TEST_F(DrawingHand, DrawnOnlyWhileShownAndOnThePage) {
  auto frame = Frame();
  DrawnPoints = {0, 0, 60, 100};
  run_.DrawingHandShown = false;
  DrawDrawingHand(*frame, run_);
  EXPECT_EQ(Changed(*frame), 0);
  run_.DrawingHandShown = true;
  // The hand is switched on here, so the x of -100 alone must keep it off the frame.
  DrawnPoints.last_x = -100;
  DrawDrawingHand(*frame, run_);
  EXPECT_EQ(Changed(*frame), 0);

  DrawnPoints.last_x = 60;
  DrawDrawingHand(*frame, run_);
  EXPECT_GT(Changed(*frame), 200);
  // The pencil tip is at the point; the hand lies above and to the right.
  const TPoint tip = DrawingHandTip();
  EXPECT_NE(frame->Canvas->Pixels(60, 99), clWhite);
  // The tip's place inside the picture puts the picture's left edge at 60 - tip.x; one column
  // further left must stay white.
  EXPECT_EQ(frame->Canvas->Pixels(60 - tip.x - 1, 100), clWhite);
  EXPECT_EQ(frame->Canvas->Pixels(30, 120), clWhite);
}

TEST_F(DrawingHand, AHandMaterialReplacesTheBuiltInHand) {
  QImage hand(10, 8, QImage::Format_ARGB32);
  hand.fill(QColor(0, 0, 255));
  auto frame = Frame();
  run_.DrawingHandShown = true;
  DrawnPoints = {0, 0, 50, 40};
  DrawDrawingHand(*frame, run_, &hand);
  // The material is opaque and 10 x 8, so exactly 80 pixels change. Its top left corner lies on
  // the point (50, 40), with no tip offset, and its last pixel is (59, 47).
  EXPECT_EQ(Changed(*frame), 80);
  EXPECT_EQ(frame->Canvas->Pixels(50, 40), clBlue);
  EXPECT_EQ(frame->Canvas->Pixels(59, 47), clBlue);
}

TEST_F(DrawingHand, FivePensAreFiveHandsAndTheFrameShowsTheProgramsPen) {
  for (int a = 0; a < 5; ++a)
    for (int b = a + 1; b < 5; ++b) EXPECT_NE(BuiltInDrawingHand(a), BuiltInDrawingHand(b)) << a << " " << b;
  // A pen number outside 0 to 4, too high or negative, falls back to pen 0.
  EXPECT_EQ(BuiltInDrawingHand(7), BuiltInDrawingHand(0));
  EXPECT_EQ(BuiltInDrawingHand(-1), BuiltInDrawingHand(0));
  run_.DrawingHandShown = true;
  DrawnPoints = {0, 0, 60, 100};
  auto first = Frame();
  DrawDrawingHand(*first, run_);
  run_.DrawingHandPen = 3;
  auto fourth = Frame();
  DrawDrawingHand(*fourth, run_);
  EXPECT_NE(first->Image(), fourth->Image());
}

TEST(RuntimeState, BuiltInHandIsSeeThroughAroundTheHand) {
  const QImage& hand = BuiltInDrawingHand();
  ASSERT_FALSE(hand.isNull());
  EXPECT_TRUE(hand.hasAlphaChannel());
  EXPECT_EQ(qAlpha(hand.pixel(hand.width() - 1, hand.height() - 1)), 0);
  const TPoint tip = DrawingHandTip();
  // The pixel just right of and above the tip belongs to the hand, which ties DrawingHandTip to
  // the picture: a new picture needs a matching tip.
  EXPECT_GT(qAlpha(hand.pixel(tip.x + 1, tip.y - 1)), 0);
}

}  // namespace
}  // namespace hlxk
