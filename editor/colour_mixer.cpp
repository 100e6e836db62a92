// The colour mixer PnColor and its RGB input panel PnRGB.
#include "editor/colour_mixer.h"

#include <algorithm>
#include <string>

#include "foundation/text_helpers.h"
#include "shapes/ornament_glyphs.h"

namespace hlxk {

using namespace hlxk::literals;
using platform::GetBValue;
using platform::GetGValue;
using platform::GetRValue;
using platform::RGB;

namespace {

// Channels count from 1: 1 is red, 2 green, and anything else falls to blue. Loops over the three
// bars count from 0 and therefore pass i + 1.
int MixValue(int colour, int channel) {
  switch (channel) {
    case 1: return GetRValue(colour);
    case 2: return GetGValue(colour);
    default: return GetBValue(colour);
  }
}

// Typed text is clamped, not refused: "300" gives 255 and "-5" gives 0.
int ChannelOf(const AnsiString& text) { return std::clamp(TextToInt(Trim(text)), 0, 255); }

}  // namespace

void TColourMixer::DrawMixCircle(TBitmap& picture) const {
  if (picture.Empty()) return;
  TCanvas& c = *picture.Canvas;
  const int w = picture.Width(), h = picture.Height();
  c.Brush->Style = platform::bsSolid;
  c.Brush->Color = platform::clBtnFace;
  c.FillRect({0, 0, w, h});
  c.Pen->Width = 1;
  c.Pen->Color = MixColour;
  c.Brush->Color = MixColour;
  // The disc's diameter is the picture's height. A picture 100 wide and 40 high gives left = 30,
  // so the disc spans x 30 to 70.
  const int left = (w - h) / 2;
  c.Ellipse(left, 0, left + h, h);
}

void TColourMixer::DrawMixBars(bool red, bool green, bool blue) {
  const bool asked[3] = {red, green, blue};
  const int pure[3] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
  if (MixBarWidth <= 0 || MixBarHeight <= 0) return;
  if (!GaugeBmp) GaugeBmp = std::make_unique<TBitmap>();
  // The gauge is composed on GaugeBmp: it takes the bars' size.
  if (GaugeBmp->Width() != MixBarWidth || GaugeBmp->Height() != MixBarHeight)
    GaugeBmp->SetSize(MixBarWidth, MixBarHeight);
  for (int i = 0; i < 3; ++i) {
    // A bar not asked for keeps its last picture, which lets StepMix redraw just the channel it
    // changed.
    if (!asked[i]) continue;
    if (!MixBarBmps[i]) MixBarBmps[i] = std::make_unique<TBitmap>();
    TBitmap& bar = *MixBarBmps[i];
    if (bar.Width() != MixBarWidth || bar.Height() != MixBarHeight)
      bar.SetSize(MixBarWidth, MixBarHeight);
    bar.Canvas->Brush->Style = platform::bsSolid;
    bar.Canvas->Brush->Color = platform::clBtnFace;
    bar.Canvas->FillRect({0, 0, MixBarWidth, MixBarHeight});
    // Dividing by 255.0 keeps the fraction: a value of 51 fills 0.2 of the bar, where integer
    // division would give 0 for everything below 255.
    const double fraction = MixValue(MixColour, i + 1) / 255.0;
    DrawEllipseGauge(*bar.Canvas, 0, 0, MixBarWidth, MixBarHeight, 1, platform::clBtnFace,
                     pure[i], fraction, *GaugeBmp);
  }
}

void TColourMixer::PBBarMouseDown(int channel, TMouseButton button) {
  // The direction and channel stay set after the press, because the timer ticks and the release
  // both step by them.
  MixStep = button == TMouseButton::kRight ? -1 : 1;
  MixChannel = std::clamp(channel, 1, 3);
  Timer_ColorOn = true;
  host_.MixerChanged();
}

void TColourMixer::PBRedMouseUp() {
  // The flag goes off before the last step, so the host called from StepMix already finds the
  // timer stopped.
  Timer_ColorOn = false;
  StepMix();
}

void TColourMixer::Timer_ColorTimer() { StepMix(); }

void TColourMixer::StepMix() {
  int r = GetRValue(MixColour), g = GetGValue(MixColour), b = GetBValue(MixColour);
  int* value = MixChannel == 1 ? &r : MixChannel == 2 ? &g : &b;
  *value = std::clamp(*value + MixStep, 0, 255);
  MixColour = RGB(r, g, b);
  ShowMixValues();
  DrawMixBars(MixChannel == 1, MixChannel == 2, MixChannel == 3);
  host_.MixedColourChosen(MixColour);
}

void TColourMixer::ShowMixValues() {
  for (int i = 0; i < 3; ++i) {
    const int v = MixValue(MixColour, i + 1);
    MixLabels[i] = v >= 255 ? "已满"_gbk : v <= 0 ? "已空"_gbk : IntToText(v);
  }
}

void TColourMixer::SetMixColour(int colour) {
  MixColour = colour;
  ShowMixValues();
  DrawMixBars(true, true, true);
  // Reports only a changed mixer, not a chosen colour: unlike StepMix, this path leaves the
  // current colour alone.
  host_.MixerChanged();
}

void TColourMixer::UpdateMixerColour(int colour) {
  if (MixerVisible) SetMixColour(colour);
}

// --- The RGB panel -------------------------------------------------------------------------------

void TColourMixer::LabRedClick() {
  RgbPanelVisible = true;
  // Red is the low byte: 0x0A141E yields the texts 30, 20 and 10.
  RgbTexts = {std::to_string(MixColour & 0xFF), std::to_string((MixColour >> 8) & 0xFF),
              std::to_string((MixColour >> 16) & 0xFF)};
}

void TColourMixer::PnRGB_OKClick() {
  // Closed first, so that the MixerChanged sent by SetMixColour shows the window without the
  // panel.
  RgbPanelVisible = false;
  SetMixColour(RGB(ChannelOf(RgbTexts[0]), ChannelOf(RgbTexts[1]), ChannelOf(RgbTexts[2])));
}

void TColourMixer::SpeedButton108Click() { RgbPanelVisible = false; }

int TColourMixer::RgbEnterPressed(int edit) {
  if (edit >= 2) {
    PnRGB_OKClick();
    return -1;
  }
  return edit + 1;
}

}  // namespace hlxk
