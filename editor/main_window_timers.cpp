// The main window's timers (form_timers.h): the blinking current-colour
// cell, the start of a random cover program and giving the keyboard focus
// back.
#include "editor/block_editor_services.h"
#include "editor/main_window_model.h"
#include "platform/canvas.h"

namespace hlxk {

namespace {

// The hint blinks this many ticks, then the cell looks as usual.
constexpr int kHintTicks = 20;

}  // namespace

void TForm1::StartColourCellHint(int blink) {
  HintBlink = blink;
  Timer_Hint.Interval = 300;
  Timer_Hint.Tag = 0;
  Timer_Hint.SetEnabled(true);
}

void TForm1::DrawCurrentColourCell(int tick) {
  if (!ColorBoxBmp || ColorBoxBmp->Empty()) return;
  TCanvas& c = *ColorBoxBmp->Canvas;
  const int w = ColorBoxBmp->Width(), h = ColorBoxBmp->Height();
  const int cell = h / std::max(1, ColourCells);
  const int r = CurColour & 0xFF, g = (CurColour >> 8) & 0xFF, b = (CurColour >> 16) & 0xFF;
  c.Pen->Width = 1;
  c.Pen->Color = tick % 2 == 1 ? platform::RGB(255 - r, 255 - g, 255 - b) : CurColour;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = CurColour;
  c.Rectangle(0, (ColourCells - 1) * cell, w, h);
  View().ColourPanelChanged();
}

void TForm1::Timer_HintTimer() {
  Timer_Hint.SetEnabled(false);
  if (HintBlink != 1) return;
  const int k = Timer_Hint.Tag;
  DrawCurrentColourCell(k);
  Timer_Hint.Tag = k + 1;
  if (k + 1 < kHintTicks)
    Timer_Hint.SetEnabled(true);
  else
    DrawCurrentColourCell(0);
}

void TForm1::Timer_StartTimer() {
  Timer_Start.SetEnabled(false);
  BlockEditorServices().RunRandomCoverProgram();
}

void TForm1::Timer_waitkeyTimer() {
  Timer_waitkey.SetEnabled(false);
  View().FocusEdit1();
}

void TForm1::Timer_FocusTimer() {
  Timer_Focus.SetEnabled(false);
  View().FocusEdit1();
}

}  // namespace hlxk
