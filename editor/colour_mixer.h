// The colour mixer PnColor of the colour panel: its red, green and blue bars
// (PBRed, PBGreen, PBBlue) with their value labels, the circle showing the
// mixed colour, the held bar's repeating step (Timer_Color) and the RGB
// input panel PnRGB.  The mixer knows only its own state; it tells its
// owner through TColourMixerHost when the window must show it anew and when
// the mixed colour becomes the current colour.
#pragma once

#include <array>
#include <memory>

#include "platform/canvas.h"
#include "platform/gbk.h"
#include "platform/input_events.h"

namespace hlxk {

class TColourMixerHost {
 public:
  virtual ~TColourMixerHost() = default;
  // The mixer's state changed: the window shows it anew.
  virtual void MixerChanged() = 0;
  // A step of a bar mixed this colour: it becomes the current colour.
  virtual void MixedColourChosen(int colour) = 0;
};

class TColourMixer {
 public:
  explicit TColourMixer(TColourMixerHost& host) : host_(host) {}
  TColourMixer(const TColourMixer&) = delete;
  TColourMixer& operator=(const TColourMixer&) = delete;

  // The mixed colour as a disc in the middle of the picture.
  void DrawMixCircle(TBitmap& picture) const;
  // The asked bars drawn afresh (gauges of the channels' values).
  void DrawMixBars(bool red, bool green, bool blue);
  // A press on bar `channel` (1 red, 2 green, 3 blue): the right button
  // steps down, any other up, while Timer_Color runs; the release takes one
  // more step and stops it.
  void PBBarMouseDown(int channel, TMouseButton button);
  void PBRedMouseUp();
  void Timer_ColorTimer();
  // One step of the held channel: the labels and its bar, then the colour
  // becomes the current one.
  void StepMix();
  // The value labels: "已满" at 255, "已空" at 0, the number otherwise.
  void ShowMixValues();
  void SetMixColour(int colour);
  // The colour shown in the mixer while it is open.
  void UpdateMixerColour(int colour);
  // The RGB panel PnRGB ("输入RGB" on LabRed, LabGreen, LabBlue): opened with
  // the mixer colour's red, green and blue as texts (Ed_R, Ed_G, Ed_B);
  // "确定" takes the three numbers, each clamped to 0 … 255, as the mixer
  // colour; "取消" only closes.  Enter in edit 0 or 1 answers the next edit,
  // in edit 2 it acts as "确定" (answers -1).
  void LabRedClick();
  void PnRGB_OKClick();
  void SpeedButton108Click();
  int RgbEnterPressed(int edit);

  int MixColour = 0, MixChannel = 1, MixStep = 1;
  bool MixerVisible = false;
  // Texts of LabRed, LabGreen, LabBlue.
  std::array<AnsiString, 3> MixLabels;
  // The pictures of PBRed, PBGreen, PBBlue (the size of PBRed), and the
  // picture the gauges are composed on.
  std::array<std::unique_ptr<TBitmap>, 3> MixBarBmps;
  std::unique_ptr<TBitmap> GaugeBmp;
  int MixBarWidth = 24, MixBarHeight = 120;
  bool Timer_ColorOn = false;
  bool RgbPanelVisible = false;
  std::array<AnsiString, 3> RgbTexts;

 private:
  TColourMixerHost& host_;
};

}  // namespace hlxk
