// The colour inputs of the panels: the RGB panel PnRGB of the colour mixer
// (three numbers, each clamped to 0 … 255) and the 18 text colour cells of
// the text panel.
#include <algorithm>

#include "editor/main_window_model.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"

namespace hlxk {

namespace {

int ChannelOf(const AnsiString& text) { return std::clamp(TextToInt(Trim(text)), 0, 255); }

}  // namespace

const std::array<int, 18> kTextColourCells = {
    platform::RGB(0, 0, 0),       platform::RGB(255, 255, 255), platform::RGB(255, 0, 0),
    platform::RGB(0, 128, 0),     platform::RGB(0, 0, 255),     platform::RGB(255, 255, 0),
    platform::RGB(0, 255, 0),     platform::RGB(0, 255, 255),   platform::RGB(128, 128, 128),
    platform::RGB(128, 0, 0),     platform::RGB(128, 128, 0),   platform::RGB(128, 0, 128),
    platform::RGB(0, 128, 128),   platform::RGB(255, 0, 255),   platform::RGB(192, 220, 192),
    platform::RGB(166, 202, 240), platform::clHighlight,        platform::RGB(0, 0, 128),
};

void TForm1::LabRedClick() {
  RgbPanelVisible = true;
  RgbTexts = {std::to_string(MixColour & 0xFF), std::to_string((MixColour >> 8) & 0xFF),
              std::to_string((MixColour >> 16) & 0xFF)};
}

void TForm1::PnRGB_OKClick() {
  RgbPanelVisible = false;
  SetMixColour(platform::RGB(ChannelOf(RgbTexts[0]), ChannelOf(RgbTexts[1]), ChannelOf(RgbTexts[2])));
}

void TForm1::SpeedButton108Click() { RgbPanelVisible = false; }

int TForm1::RgbEnterPressed(int edit) {
  if (edit >= 2) {
    PnRGB_OKClick();
    return -1;
  }
  return edit + 1;
}

void TForm1::PnCr0MouseDown(int cell, TMouseButton button) {
  if (cell < 0 || cell >= static_cast<int>(kTextColourCells.size())) return;
  const int colour = kTextColourCells[static_cast<size_t>(cell)];
  const bool right = button == TMouseButton::kRight;
  if (right) RightTextColour = colour;
  PushLayerUndo();
  ApplyPickedColour(colour, right);
}

}  // namespace hlxk
