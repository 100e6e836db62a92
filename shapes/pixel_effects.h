// In-place pixel operations on bitmaps: light and shade spots and strokes,
// key-colour preparation for transparent drawing, grey and threshold
// conversion, quantising painting effects, brightness changes of whole
// frames, the overlay blends of a group's video-frame modes, soft borders
// and the dominant-colour replacement of the screen recorder.
//
// Every operation walks the bitmap's rows directly (4 bytes per pixel: blue,
// green, red, pad; the pad byte is left alone) and stays inside the bitmap:
// every square, box and rectangle is clipped first, so a huge radius or a
// wild rectangle costs at most one pass over the bitmap. Empty bitmaps and
// empty clip areas do nothing; nothing is reported.
//
// Colours are 0x00BBGGRR (red in the low byte). Pure black is the key colour
// of overlay bitmaps; several operations keep real content away from it.
// Distances are whole pixels: d = ceil(sqrt(dx*dx + dy*dy)).
#pragma once

#include <span>

#include "platform/canvas.h"
#include "platform/points.h"

namespace hlxk {

// --- Spots: around (cx, cy), radius r, strength s -----------------------------
// The square [cx-r, cx+r) x [cy-r, cy+r), clipped; every pixel with d <= r
// gets the amount k = ceil((1 - d/r) * s). Nothing for r <= 0.

// Strength of the glow and shade spots for a radius: 3r up to 29, 2r up to
// 150, then 150.
inline int SpotStrength(int r) {
  if (r < 30) return 3 * r;
  if (r <= 150) return 2 * r;
  return 150;
}
// Each channel c becomes min(255, c + k).
void GlowAround(TBitmap& bmp, int cx, int cy, int r, int s);
// Each channel becomes max(20, c - k); greys below 20 or above 230 (all
// three channels equal) are left alone.
void ShadeAround(TBitmap& bmp, int cx, int cy, int r, int s);
// With w = 1 - d/r each channel moves towards the colour's channel t:
// min(255, c + ceil(w * (t - c))).
void TintAround(TBitmap& bmp, int cx, int cy, int r, TColor colour);

// --- Strokes along straight segments -----------------------------------------
// Points pair up as segments (1st-2nd, 3rd-4th, ...); a trailing odd point is
// ignored. Each pair goes to the single-segment operation below.
void GlowAlongSegments(TBitmap& bmp, std::span<const TPoint> points, int radius, int strength);
void ShadeAlongSegments(TBitmap& bmp, std::span<const TPoint> points, int radius, int strength);
// The strength is not used by the tint; it is kept for the callers' sake.
void TintAlongSegments(TBitmap& bmp, std::span<const TPoint> points, int radius, int strength,
                       TColor colour);

// Each segment works in the box min(x) - r .. max(x) + r by min(y) - r ..
// max(y) + r (exclusive ends), clipped. A sloped segment measures each
// pixel's distance to its foot on the line (a foot left of the box snaps to
// the box's top-left corner, one right of it to its bottom-right corner); a
// horizontal one (or two equal points) the distance to the box's middle row,
// a vertical one to its middle column. Glow adds k (at most 255), shade
// subtracts it (at least 0), tint moves towards the colour by
// ceil(w * (t - c)). Nothing for r <= 0.

// --- Key colour ----------------------------------------------------------------
// The colour of the second pixel of the top row is the key: its pixels become
// black, every other black pixel becomes (1, 1, 1); then the bitmap is marked
// transparent with black as its colour. A bitmap narrower than two pixels has
// no key pixel: only the black pixels are lifted.
void KeyOutCornerColour(TBitmap& bmp);
// Every pure black pixel becomes (1, 1, 1).
void LiftPureBlack(TBitmap& bmp);
// Every pure black pixel gets blue 1: RGB(0, 0, 1).
void AvoidPureBlack(TBitmap& bmp);

// --- Grey and threshold ----------------------------------------------------------
// Luminance round(0.3 red + 0.59 green + 0.11 blue), half to even.
int PixelLuminance(int red, int green, int blue);
// All three channels become the luminance.
void GrayscaleBitmap(TBitmap& bmp);
// White when the luminance is at least level + 30, else black.
void ThresholdBitmap(TBitmap& bmp, int level);

// --- Painting effects (n <= 0 does nothing) --------------------------------------
// Step b = 255 div n; each channel becomes min(255, b * (c div n + 1)).
void QuantizeChannels(TBitmap& bmp, int n);
// The same value, then above 180 -> 255 and below 60 -> 0.
void QuantizeChannelsDark(TBitmap& bmp, int n);
// Each channel becomes n * (c div n).
void PosterizeStep(TBitmap& bmp, int n);

// --- Whole-frame brightness -------------------------------------------------------
// Each channel becomes floor(c * (100 - p) / 100) (at least 0).
void DarkenBitmap(TBitmap& bmp, double p);
// Each channel becomes min(255, floor(c + p/100 * (255 - c))).
void LightenBitmap(TBitmap& bmp, double p);
// g(y) = (H - y)/H * 255 * |a| / 20 for row y: a > 0 adds g (at most 255),
// strongest at the top; a < 0 subtracts it (at least 0); a = 0 does nothing.
void VerticalFade(TBitmap& bmp, int a);

// --- Overlay blends -----------------------------------------------------------------
// The overlay's top-left lies at the rectangle's top-left. The rectangle is
// clipped to the target (a negative left or top is raised to 0 while the
// overlay still starts at its own row and column 0); the walk stops at the
// overlay's last row and column.

// Edges fade over fy = floor((bottom - top) * p / 100) rows and
// fx = floor(p * (right - left) / 100) columns; nothing when fx < 1.
void BlendWithFadedEdges(TBitmap& target, const TBitmap& overlay, const TRect& rect, int p);
// Bands of n rows, copied and skipped in turn, starting with a copied band.
void BlendStripes(TBitmap& target, const TBitmap& overlay, const TRect& rect, int n);
// floor(t * (1 - p/100) + o * p/100); nothing when floor(p * width / 100) < 1.
void BlendConstant(TBitmap& target, const TBitmap& overlay, const TRect& rect, int p);
// The ellipse round the overlay's centre with p percent of its half sizes:
// copies the overlay inside it (outside = false) or outside it (true);
// nothing when floor(p * width / 100) < 1.
void BlendEllipse(TBitmap& target, const TBitmap& overlay, const TRect& rect, bool outside,
                  int p);

// --- Other operations -----------------------------------------------------------------
// The key's dominant channel (blue when above red and green, else green when
// above red, else red) with value k gives the range k -+ floor(k * p / 100)
// (within 0 .. 255). A pixel whose value of that channel lies in the range
// and exceeds its other two channels by more than 5 becomes the replacement.
void ReplaceDominantColour(TBitmap& bmp, TColor key, TColor replacement, int p);
// Every pixel of the square [cx-r, cx+r) x [cy-r, cy+r) with d <= r becomes
// the average of its four neighbours (a neighbour outside the bitmap counts
// as the pixel itself), in place, top to bottom, left to right.
void SmoothDisc(TBitmap& bmp, int cx, int cy, int r);
// Discs of radius 10 every 10 pixels along the four edges, so that tiles of
// the picture join softly.
void SmoothBorders(TBitmap& bmp);

}  // namespace hlxk
