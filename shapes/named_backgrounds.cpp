// Named page backgrounds: gradients "bk1" … "bk13" and pattern fills
// "bkb1" … "bkb8" of the page colour.
#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/text_helpers.h"
#include "shapes/colour_math.h"
#include "shapes/geometry.h"
#include "shapes/gradient_fills.h"

namespace hlxk {

namespace {

// Turns a background name into canvas painting: PaintNamedBackground picks a gradient, one of
// eight pattern functions or, for a name that matches nothing, a plain fill. Each pattern first
// covers the whole area with the base colour, then draws up to 101 solid steps whose shade depends
// on the step number k. Where steps overlap, their order matters: a later one covers part of the
// earlier ones, and only the uncovered edges stay visible. The pen and brush settings of the last
// step remain on the canvas.
constexpr int kPatternSteps = 101;

// Fills the area with the colour and sets the one-pixel pen the steps draw
// with.
void StartPattern(TCanvas& c, TColor colour, int w, int h) {
  c.Brush->Style = bsSolid;
  c.Brush->Color = colour;
  // Pixels that no step reaches keep this fill, as does an area too small for any step.
  c.FillRect({0, 0, w, h});
  c.Pen->Width = 1;
  c.Pen->Style = psSolid;
  c.Pen->Mode = pmCopy;
}

void UseStepColour(TCanvas& c, TColor colour) {
  // With pen and brush alike, a filled step shows no outline in another shade; the rays use the
  // pen alone.
  c.Pen->Color = colour;
  c.Brush->Color = colour;
}

// A band (0, top, w, bottom); a band whose top lies below its bottom paints
// nothing.
void Band(TCanvas& c, int w, int top, int bottom) {
  // MiddleBands relies on this for low areas: with h = 100, d is -1 at k = 52, which gives top 51
  // and bottom 49.
  if (top > bottom) return;
  c.Rectangle(0, top, w, bottom);
}

// Rings (filled circles) or ray bursts of shrinking radius round the centre.
void RadialPattern(TCanvas& c, TColor colour, int w, int h, bool rays) {
  colour = ColorToRGB(colour);
  StartPattern(c, colour, w, h);
  const int cx = w / 2, cy = h / 2;
  const int m = std::min(w / 2, h / 2);
  const int step = std::max(1, m / 100);
  int r = m;
  // Runs from the largest radius down, since each smaller disc covers the middle of the one
  // before. With m = 250 the step is 2 and the last radius is 50; with m = 50 the step is 1 and r
  // > 1 ends the loop after 49 steps.
  for (int k = 1; k <= kPatternSteps && r > 1; ++k, r -= step) {
    UseStepColour(c, LightenColor(colour, k));
    if (!rays) {
      c.Ellipse(cx - r, cy - r, cx + r, cy + r);
      continue;
    }
    for (int a = 0; a <= 360; a += 4) {
      c.MoveTo(cx, cy);
      // The sine is subtracted because canvas rows count downwards.
      c.LineTo(cx + FloorToInt(r * CosDeg(a)), cy - FloorToInt(r * SinDeg(a)));
    }
  }
}

// Bands round the middle row, half-height shrinking.
void MiddleBands(TCanvas& c, TColor colour, int w, int h, bool lighter) {
  colour = ColorToRGB(colour);
  StartPattern(c, colour, w, h);
  if (std::min(h / 2, w / 2) <= 1) return;
  // Each step takes this much off both ends of the band: with h = 600 it is 3, and d falls from
  // 300 to 0 at k = 101.
  const int step = std::max(1, h / 200);
  int d = h / 2;
  for (int k = 1; k <= kPatternSteps; ++k, d -= step) {
    UseStepColour(c, lighter ? LightenColor(colour, k) : DarkenColor(colour, k));
    Band(c, w, h / 2 - d, h / 2 + d);
  }
}

// Bands of height min(w div 2, h) moving up from the bottom or down from
// the top.
void MovingBands(TCanvas& c, TColor colour, int w, int h, bool lighter, bool upwards) {
  colour = ColorToRGB(colour);
  StartPattern(c, colour, w, h);
  const int band = std::min(w / 2, h);
  if (band <= 1) return;
  const int step = std::max(1, h / 100);
  int y = upwards ? h : 0;
  for (int k = 1; k <= kPatternSteps; ++k) {
    UseStepColour(c, lighter ? LightenColor(colour, k) : DarkenColor(colour, k));
    if (upwards) {
      Band(c, w, y - band, y);
      // The next band leaves a strip of this height uncovered at the bottom of the current one, so
      // the shades run upwards in order of k.
      y -= step;
    } else {
      Band(c, w, y, y + band);
      y += step;
    }
  }
}

}  // namespace

void PatternRings(TCanvas& canvas, TColor colour, int width, int height) {
  RadialPattern(canvas, colour, width, height, false);
}

void PatternRays(TCanvas& canvas, TColor colour, int width, int height) {
  RadialPattern(canvas, colour, width, height, true);
}

void PatternBandsLighterMiddle(TCanvas& canvas, TColor colour, int width, int height) {
  MiddleBands(canvas, colour, width, height, true);
}

void PatternBandsDarkerMiddle(TCanvas& canvas, TColor colour, int width, int height) {
  MiddleBands(canvas, colour, width, height, false);
}

void PatternBandsLighterUp(TCanvas& canvas, TColor colour, int width, int height) {
  MovingBands(canvas, colour, width, height, true, true);
}

void PatternBandsLighterDown(TCanvas& canvas, TColor colour, int width, int height) {
  MovingBands(canvas, colour, width, height, true, false);
}

void PatternBandsDarkerUp(TCanvas& canvas, TColor colour, int width, int height) {
  MovingBands(canvas, colour, width, height, false, true);
}

void PatternStripsDarkerDown(TCanvas& canvas, TColor colour, int width, int height) {
  colour = ColorToRGB(colour);
  StartPattern(canvas, colour, width, height);
  if (std::min(height, width / 2) < 2) return;
  // The division rounds down, so rows can remain below the last strip: with height 250 a strip is
  // 2 high, strip 101 ends at 202 and the rest keeps the base colour.
  const int strip = std::max(1, height / 100);
  for (int k = 1; k <= kPatternSteps; ++k) {
    UseStepColour(canvas, DarkenColor(colour, k));
    Band(canvas, width, (k - 1) * strip, k * strip);
  }
}

bool PaintNamedBackground(TCanvas& canvas, std::string_view name, TColor colour, int percent,
                          int width, int height) {
  using Pattern = void (*)(TCanvas&, TColor, int, int);
  // The position is the number in the name minus one, so "bkb3" paints entry 2; reordering the
  // table changes what existing names show.
  static constexpr Pattern kPatterns[8] = {
      PatternRings,          PatternRays,           PatternBandsLighterMiddle,
      PatternBandsDarkerMiddle, PatternBandsLighterUp, PatternBandsLighterDown,
      PatternBandsDarkerUp,  PatternStripsDarkerDown};
  if (!name.empty()) {
    for (int n = 1; n <= 13; ++n) {
      if (!EqualsNoCase(name, "bk" + std::to_string(n))) continue;
      GradientFillRect(canvas, n - 1, PercentOfColor(colour, percent), colour,
                       {0, 0, width, height});
      return true;
    }
    for (int n = 1; n <= 8; ++n) {
      if (!EqualsNoCase(name, "bkb" + std::to_string(n))) continue;
      kPatterns[n - 1](canvas, colour, width, height);
      return true;
    }
  }
  // An empty or unmatched name still paints the area; false only tells the caller that no named
  // background was used.
  canvas.Brush->Style = bsSolid;
  canvas.Brush->Color = colour;
  canvas.FillRect({0, 0, width, height});
  return false;
}

}  // namespace hlxk
