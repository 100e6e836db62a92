// The 18 text colour cells of the text panel (the mixer's RGB panel is
// TColourMixer's, editor/colour_mixer.cpp).
#include "editor/main_window_model.h"
#include "platform/canvas.h"

namespace hlxk {

// A cell's position here is the index PnCr0MouseDown receives, so reordering the entries changes
// which colour a click gives; cell 2 is pure red.
const std::array<int, 18> kTextColourCells = {
    platform::RGB(0, 0, 0),       platform::RGB(255, 255, 255), platform::RGB(255, 0, 0),
    platform::RGB(0, 128, 0),     platform::RGB(0, 0, 255),     platform::RGB(255, 255, 0),
    platform::RGB(0, 255, 0),     platform::RGB(0, 255, 255),   platform::RGB(128, 128, 128),
    platform::RGB(128, 0, 0),     platform::RGB(128, 128, 0),   platform::RGB(128, 0, 128),
    platform::RGB(0, 128, 128),   platform::RGB(255, 0, 255),   platform::RGB(192, 220, 192),
    platform::RGB(166, 202, 240), platform::clHighlight,        platform::RGB(0, 0, 128),
};

void TForm1::PnCr0MouseDown(int cell, TMouseButton button) {
  // A cell outside 0 to 17 returns before the undo step is pushed, so a stray click changes
  // nothing.
  if (cell < 0 || cell >= static_cast<int>(kTextColourCells.size())) return;
  const int colour = kTextColourCells[static_cast<size_t>(cell)];
  const bool right = button == TMouseButton::kRight;
  if (right) RightTextColour = colour;
  // The undo step comes before the colour is applied, so it holds the layer as it was.
  PushLayerUndo();
  ApplyPickedColour(colour, right);
}

}  // namespace hlxk
