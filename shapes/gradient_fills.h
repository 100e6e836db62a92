// Two-colour gradients in thirteen geometric styles and the named page
// backgrounds built on them: "bk1" … "bk13" are gradients from a dark shade
// of the page colour to the page colour, "bkb1" … "bkb8" pattern fills of
// lighter or darker rings, rays and bands of the page colour; any other name
// is the plain colour.
#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/points.h"

namespace hlxk {

// a * b / c rounded to the nearest whole number, halves away from zero (the
// platform's multiply-divide); -1 when c is 0, as there.
int MulDivRound(int a, int b, int c);

// Paints a page background of width x height at (0, 0). An empty or unknown
// name fills the plain colour and answers false; "bk1" … "bk13" (ASCII case
// ignored) paint gradient style n - 1 from PercentOfColor(colour, percent) to
// the colour, "bkb1" … "bkb8" the pattern fills below; both answer true.
// Callers pass percent 20.
bool PaintNamedBackground(TCanvas& canvas, std::string_view name, TColor colour, int percent,
                          int width, int height);

// Paints gradient `style` (0 … 12) from the start to the end colour over a
// picture of rect.right x rect.bottom and copies it to the canvas at (0, 0);
// rect.left and rect.top are not used. A style outside 0 … 12 copies the
// untouched (white) picture. Only the part that lands on the canvas's bitmap
// is allocated and drawn; the figures are those of the whole picture.
//   0 left to right      1 top to bottom      2 ellipses to the centre
//   3 rectangles to the centre                4 top and bottom to the middle row
//   5 left and right to the middle column     6 … 9 diagonal, from the top-left,
//   top-right, bottom-right, bottom-left corner   10 pinwheel round the centre
//   11 sweep from the left edge              12 folding onto the rising diagonal
void GradientFillRect(TCanvas& canvas, int style, TColor start, TColor end, const TRect& rect);

// Pattern fills of width x height at (0, 0) in steps of LightenColor or
// DarkenColor of the colour (at most 101 steps each).
void PatternRings(TCanvas& canvas, TColor colour, int width, int height);               // bkb1
void PatternRays(TCanvas& canvas, TColor colour, int width, int height);                // bkb2
void PatternBandsLighterMiddle(TCanvas& canvas, TColor colour, int width, int height);  // bkb3
void PatternBandsDarkerMiddle(TCanvas& canvas, TColor colour, int width, int height);   // bkb4
void PatternBandsLighterUp(TCanvas& canvas, TColor colour, int width, int height);      // bkb5
void PatternBandsLighterDown(TCanvas& canvas, TColor colour, int width, int height);    // bkb6
void PatternBandsDarkerUp(TCanvas& canvas, TColor colour, int width, int height);       // bkb7
void PatternStripsDarkerDown(TCanvas& canvas, TColor colour, int width, int height);    // bkb8

}  // namespace hlxk
