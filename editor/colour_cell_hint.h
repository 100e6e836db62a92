// The hint of the current-colour cell: after a colour was taken (from the
// screen, say) the last cell of the colour box flashes its inverse outline
// 10 times, a tick of its timer (300 ms) each, then looks as usual.  The
// colour box's picture, its cell count and the current colour are the
// window's, read at each use; the window shows the box
// (TMainWindowView::ColourPanelChanged).
#pragma once

#include <memory>

#include "editor/form_timers.h"

namespace hlxk {

namespace platform {
class TBitmap;
}
class TMainWindowViewSource;

class TColourCellHint {
 public:
  TColourCellHint(const std::unique_ptr<platform::TBitmap>& colour_box, const int& colour_cells,
                  const int& current_colour, const TMainWindowViewSource& views)
      : box_(colour_box), cells_(colour_cells), colour_(current_colour), views_(views) {}
  TColourCellHint(const TColourCellHint&) = delete;
  TColourCellHint& operator=(const TColourCellHint&) = delete;

  // Starts the timer from tick 0; only blink 1 flashes.
  void Start(int blink);
  // The timer's handler.
  void Tick();
  // The cell drawn: inverse outline on odd ticks, its own colour on even.
  void Draw(int tick);

  int Blink = 0;
  // The window runs it (its handler is Tick).
  TFormTimer Timer;

 private:
  const std::unique_ptr<platform::TBitmap>& box_;
  const int& cells_;
  const int& colour_;
  const TMainWindowViewSource& views_;
};

}  // namespace hlxk
