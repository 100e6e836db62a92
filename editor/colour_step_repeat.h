// The lighten (SpeedButton9) and darken (SpeedButton10) buttons held: a
// press arms the repeat, whose timer Timer_ColorB takes a step at its first
// tick (200 ms) and then every 20 ms; the release ends it and takes the one
// step of a short press that saw no tick.  The window runs the timer while
// Timer_ColorBOn at Timer_ColorBInterval; the owner takes the steps
// (TColourStepHost).
#pragma once

namespace hlxk {

// The steps: 1 lighten, 2 lighten border, 3 darken, 4 darken border.
enum TColourStepKind : int {
  kLightenStep = 1,
  kLightenBorderStep = 2,
  kDarkenStep = 3,
  kDarkenBorderStep = 4,
};

class TColourStepHost {
 public:
  virtual ~TColourStepHost() = default;
  virtual void ColourStep(int kind) = 0;
};

class TColourStepRepeat {
 public:
  explicit TColourStepRepeat(TColourStepHost& host) : host_(host) {}
  TColourStepRepeat(const TColourStepRepeat&) = delete;
  TColourStepRepeat& operator=(const TColourStepRepeat&) = delete;

  void Press(int kind);
  // The timer's handler.
  void Timer_ColorBTimer();
  // False when no press had armed it.
  bool Release();

  bool Timer_ColorBOn = false;
  int Timer_ColorBInterval = 200;
  int ColourStepKind = 0;

 private:
  TColourStepHost& host_;
};

}  // namespace hlxk
