/*
 * Flashes the cell through a chain of single timer shots: Start arms the timer, and each Tick
 * stops it, draws one frame and arms it again while the count kept in Timer.Tag stays below
 * kHintTicks.
 */
#include "editor/colour_cell_hint.h"

#include <algorithm>

#include "editor/main_window_view.h"
#include "platform/canvas.h"

namespace hlxk {

namespace {

// The hint blinks this many ticks, then the cell looks as usual.
constexpr int kHintTicks = 20;

}  // namespace

void TColourCellHint::Start(int blink) {
  Blink = blink;
  Timer.Interval = 300;
  Timer.Tag = 0;
  Timer.SetEnabled(true);
}

void TColourCellHint::Draw(int tick) {
  if (!box_ || box_->Empty()) return;
  TCanvas& c = *box_->Canvas;
  const int w = box_->Width(), h = box_->Height();
  // The last cell takes the rounding remainder: height 100 with 3 cells gives 33, so it spans 66
  // to 100.
  const int cell = h / std::max(1, cells_);
  const int r = colour_ & 0xFF, g = (colour_ >> 8) & 0xFF, b = (colour_ >> 16) & 0xFF;
  c.Pen->Width = 1;
  c.Pen->Color = tick % 2 == 1 ? platform::RGB(255 - r, 255 - g, 255 - b) : colour_;
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = colour_;
  c.Rectangle(0, (cells_ - 1) * cell, w, h);
  views_.View().ColourPanelChanged();
}

void TColourCellHint::Tick() {
  Timer.SetEnabled(false);
  if (Blink != 1) return;
  const int k = Timer.Tag;
  Draw(k);
  Timer.Tag = k + 1;
  // Tick 19 is odd and leaves the inverse outline, so Draw(0) must follow to restore the plain
  // one.
  if (k + 1 < kHintTicks)
    Timer.SetEnabled(true);
  else
    Draw(0);
}

}  // namespace hlxk
