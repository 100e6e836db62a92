#include "tutorials/tutorial_capture.h"

#include "foundation/program_switches.h"
#include "foundation/text_helpers.h"
#include "platform/paths.h"
#include "shapes/screen_capture.h"

namespace hlxk {

std::unique_ptr<TBitmap> TutorialFrameBitmap;

namespace {

// Shows the pointer picture of this frame (frames 1, 3, 5 …).
void BlinkPointers() {
  if (!TutorialPointerImages) return;
  if ((TutorialFrameNumber - 1) % 2 != 0) return;
  TutorialPointerImages(TutorialBlinkPhase);
  TutorialBlinkPhase = !TutorialBlinkPhase;
}

// The shared desktop copy, at the desktop's size.  Without a screen the
// frame keeps a small black picture, so that the film still gets its
// numbered frames.
void CaptureScreen() {
  TSize size = DesktopSize();
  if (size.cx <= 0 || size.cy <= 0) size = {16, 16};
  if (!ScreenCaptureBitmap) ScreenCaptureBitmap = std::make_unique<TBitmap>();
  if (ScreenCaptureBitmap->Width() != size.cx || ScreenCaptureBitmap->Height() != size.cy)
    ScreenCaptureBitmap->SetSize(size.cx, size.cy);
  CaptureDesktop();
}

void DrawCaption(TBitmap& frame) {
  using namespace hlxk::literals;
  if (TutorialCaption.empty()) return;
  TCanvas& c = *frame.Canvas;
  c.Font->Name = "黑体"_gbk;
  c.Font->SetSize(TutorialCaptionSize);
  c.Font->Style = 0;
  c.Brush->Style = bsClear;
  const TSize extent = c.TextExtent(TutorialCaption);
  const int x = (frame.Width() - extent.cx) / 2;
  const int y = frame.Height() - extent.cy - extent.cy / 5;
  c.Font->Color = TutorialShadowColour;
  c.TextOut(x + 2, y + 2, TutorialCaption);
  c.TextOut(x - 2, y - 2, TutorialCaption);
  c.Font->Color = TutorialCaptionColour;
  c.TextOut(x, y, TutorialCaption);
}

}  // namespace

bool SetTutorialCaption(std::string_view caption) {
  if (!TutorialRecording) return false;
  TutorialCaption = AnsiString(caption);
  return true;
}

void CaptureTutorialFrame(bool blink) {
  if (!TutorialRecording) return;
  if (blink) BlinkPointers();
  CaptureScreen();
  if (!TutorialFrameBitmap) TutorialFrameBitmap = std::make_unique<TBitmap>();
  TBitmap& frame = *TutorialFrameBitmap;
  frame.SetSize(ScreenCaptureBitmap->Width(), ScreenCaptureBitmap->Height());
  // A block copy, whatever the capture bitmap's transparency says.
  BitBlt(*frame.Canvas, 0, 0, frame.Width(), frame.Height(), *ScreenCaptureBitmap->Canvas, 0, 0);
  DrawCaption(frame);
  const AnsiString name = IntToTextPadded(TutorialFrameNumber, 5) + ".bmp";
  frame.SaveToFile(platform::JoinPath(TutorialFrameFolder, name));
  ++TutorialFrameNumber;
}

}  // namespace hlxk
