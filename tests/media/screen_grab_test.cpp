// The screen grab: where its selection starts, the darkened overlay, the
// colour at the centre, and the part copied (an inverted drag normalised).
#include <gtest/gtest.h>

#include "media/screen_grab.h"
#include "platform/canvas.h"

namespace hlxk {
namespace {

using platform::TBitmap;

TEST(ScreenGrabTest, ColourModeStartsWithTheMiddleSquareAndPicksItsCentre) {
  TBitmap screen(1920, 1080);
  screen.Canvas->Brush->Color = platform::RGB(200, 100, 50);
  screen.Canvas->FillRect({0, 0, 1920, 1080});
  screen.Canvas->SetPixel(960, 540, platform::RGB(1, 2, 3));
  TScreenGrab grab;
  grab.Start(screen, 1);
  EXPECT_EQ(grab.Selection(), (TRect{900, 480, 1020, 600}));
  TBitmap work(1, 1);
  grab.DrawOverlay(work);
  EXPECT_EQ(work.Width(), 1920);
  EXPECT_EQ(grab.PickedColour(), platform::RGB(1, 2, 3));
  // Outside the selection each channel keeps only its highest bit.
  EXPECT_EQ(work.Canvas->Pixels(10, 10), platform::RGB(128, 0, 0));
  EXPECT_EQ(work.Canvas->Pixels(950, 590), platform::RGB(200, 100, 50));
}

TEST(ScreenGrabTest, PictureModeCopiesTheChosenPartEvenWhenDraggedInsideOut) {
  TBitmap screen(400, 200);
  screen.Canvas->Brush->Color = platform::clWhite;
  screen.Canvas->FillRect({0, 0, 400, 200});
  screen.Canvas->SetPixel(40, 30, platform::clRed);
  TScreenGrab grab;
  grab.Start(screen, 0);
  EXPECT_EQ(grab.Selection(), (TRect{100, 50, 300, 150}));
  // The bottom-right corner dragged past the top-left one.
  grab.Press(300, 150);
  EXPECT_TRUE(grab.Move(40, 30));
  grab.Release();
  EXPECT_EQ(grab.Chosen(), (TRect{40, 30, 100, 50}));
  TBitmap part(1, 1);
  ASSERT_TRUE(grab.CopySelection(part));
  EXPECT_EQ(part.Width(), 60);
  EXPECT_EQ(part.Height(), 20);
  EXPECT_EQ(part.Canvas->Pixels(0, 0), platform::clRed);
  // A press outside every handle drags nothing.
  grab.Press(390, 190);
  EXPECT_FALSE(grab.Move(380, 180));
  grab.SetSelection({500, 300, 600, 400});
  EXPECT_FALSE(grab.CopySelection(part)) << "nothing of the screen is left";
}

}  // namespace
}  // namespace hlxk
