// Key-colour preparation, grey and threshold, painting effects, whole-frame
// brightness and the dominant-colour replacement.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "shapes/pixel_effects.h"
#include "shapes/pixel_rows.h"

namespace hlxk {

using namespace pixel_rows;

namespace {

bool IsBlack(const std::uint8_t* px) { return px[0] == 0 && px[1] == 0 && px[2] == 0; }

void SetChannels(std::uint8_t* px, int blue, int green, int red) {
  px[0] = static_cast<std::uint8_t>(blue);
  px[1] = static_cast<std::uint8_t>(green);
  px[2] = static_cast<std::uint8_t>(red);
}

void MarkKeyedTransparent(TBitmap& bmp) {
  bmp.SetTransparentColor(clBlack);
  bmp.Transparent = true;
}

}  // namespace

// --- Key colour ------------------------------------------------------------------

void KeyOutCornerColour(TBitmap& bmp) {
  UseTrueColour(bmp);
  bool hasKey = false;
  std::uint8_t key[3] = {0, 0, 0};
  // The key is the second pixel of the top row, so a bitmap narrower than 2 has no key and only
  // gets its black lifted.
  if (bmp.Width() >= 2 && bmp.Height() >= 1) {
    const std::uint8_t* px = PixelAt(bmp.ScanLine(0), 1);
    std::copy(px, px + 3, key);
    hasKey = true;
  }
  ForEachPixel(bmp, [&](std::uint8_t* px) {
    // The key test comes first, so black survives only where black is the key. Other black becomes
    // 1, 1, 1, or it would turn see-through with the key pixels once black is marked transparent.
    if (hasKey && px[0] == key[0] && px[1] == key[1] && px[2] == key[2]) SetChannels(px, 0, 0, 0);
    else if (IsBlack(px)) SetChannels(px, 1, 1, 1);
  });
  MarkKeyedTransparent(bmp);
}

void LiftPureBlack(TBitmap& bmp) {
  ForEachPixel(bmp, [](std::uint8_t* px) {
    if (IsBlack(px)) SetChannels(px, 1, 1, 1);
  });
}

void AvoidPureBlack(TBitmap& bmp) {
  ForEachPixel(bmp, [](std::uint8_t* px) {
    if (IsBlack(px)) px[0] = 1;
  });
}

// --- Grey and threshold -------------------------------------------------------------

int PixelLuminance(int red, int green, int blue) {
  // Exactly (30 r + 59 g + 11 b) / 100, rounded half to even.
  const int n = 30 * red + 59 * green + 11 * blue;
  int q = n / 100;
  const int rem = n % 100;
  // Ties go to the even value: blue 50 alone gives n = 550 and rounds 5 up to 6, while blue 150
  // gives 1650 and stays at 16.
  if (rem > 50 || (rem == 50 && q % 2 != 0)) ++q;
  return q;
}

void GrayscaleBitmap(TBitmap& bmp) {
  ForEachPixel(bmp, [](std::uint8_t* px) {
    const int l = PixelLuminance(px[2], px[1], px[0]);
    SetChannels(px, l, l, l);
  });
}

void ThresholdBitmap(TBitmap& bmp, int level) {
  // The cut lies 30 above level, so level 98 turns luminance 128 and up white. With level above
  // 225 no pixel reaches it and the bitmap goes black.
  const std::int64_t cut = std::int64_t{level} + 30;
  ForEachPixel(bmp, [cut](std::uint8_t* px) {
    const int v = PixelLuminance(px[2], px[1], px[0]) >= cut ? 255 : 0;
    SetChannels(px, v, v, v);
  });
}

// --- Painting effects ------------------------------------------------------------------

void QuantizeChannels(TBitmap& bmp, int n) {
  if (n <= 0) return;
  // b shrinks as n grows: n = 16 gives b = 15, and channel 200 becomes 15 * (12 + 1) = 195. From n
  // = 256 on, b is 0 and the bitmap turns black.
  const int b = 255 / n;
  ForEachChannel(bmp, [b, n](std::uint8_t c) { return ClampByte(std::int64_t{b} * (c / n + 1)); });
}

void QuantizeChannelsDark(TBitmap& bmp, int n) {
  if (n <= 0) return;
  const int b = 255 / n;
  ForEachChannel(bmp, [b, n](std::uint8_t c) {
    // With n = 16, channel 200 gives 195 and snaps to 255, 40 gives 45 and drops to 0, and 100
    // gives 105 and stays.
    const std::int64_t v = std::min<std::int64_t>(255, std::int64_t{b} * (c / n + 1));
    if (v > 180) return std::uint8_t{255};
    if (v < 60) return std::uint8_t{0};
    return static_cast<std::uint8_t>(v);
  });
}

void PosterizeStep(TBitmap& bmp, int n) {
  if (n <= 0) return;
  ForEachChannel(bmp, [n](std::uint8_t c) { return ClampByte(std::int64_t{n} * (c / n)); });
}

// --- Whole-frame brightness ---------------------------------------------------------------

void DarkenBitmap(TBitmap& bmp, double p) {
  // NaN or infinity would otherwise reach the cast to an integer below, which C++ leaves
  // undefined.
  if (!std::isfinite(p)) return;
  // One table of the 256 results keeps the walk to a byte look-up.
  std::uint8_t table[256];
  for (int c = 0; c < 256; ++c)
    table[c] = ClampByte(static_cast<std::int64_t>(std::floor(c * (100 - p) / 100)));
  ForEachChannel(bmp, [&table](std::uint8_t c) { return table[c]; });
}

void LightenBitmap(TBitmap& bmp, double p) {
  if (!std::isfinite(p)) return;
  std::uint8_t table[256];
  // Moves each value p percent of its way to 255: 55 at p = 50 becomes 55 + 100 = 155.
  for (int c = 0; c < 256; ++c)
    table[c] = ClampByte(static_cast<std::int64_t>(std::floor(c + p * (255 - c) / 100)));
  ForEachChannel(bmp, [&table](std::uint8_t c) { return table[c]; });
}

void VerticalFade(TBitmap& bmp, int a) {
  if (a == 0 || bmp.Empty()) return;
  UseTrueColour(bmp);
  const int w = bmp.Width();
  const int h = bmp.Height();
  const double amount = std::abs(static_cast<double>(a));
  for (int y = 0; y < h; ++y) {
    // The shift is greatest in the top row and shrinks towards the bottom: for h = 100 and a = 4
    // it is 51 at y = 0 and 25.5 at y = 50. A positive a lightens, a negative one darkens.
    const double g = (static_cast<double>(h - y) * 255.0 * amount) / (20.0 * h);
    std::uint8_t table[256];
    for (int c = 0; c < 256; ++c) {
      const double v = a > 0 ? std::floor(c + g) : std::floor(c - g);
      table[c] = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
    }
    std::uint8_t* row = bmp.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = PixelAt(row, x);
      px[0] = table[px[0]];
      px[1] = table[px[1]];
      px[2] = table[px[2]];
    }
  }
}

// --- Dominant colour ------------------------------------------------------------------------

void ReplaceDominantColour(TBitmap& bmp, TColor key, TColor replacement, int p) {
  const TColor k = ColorToRGB(key);
  const int red = GetRValue(k), green = GetGValue(k), blue = GetBValue(k);
  // Byte index of the dominant channel in a pixel (blue 0, green 1, red 2).
  int channel = 2;
  int value = red;
  // Strict comparisons settle ties: red wins over an equal green or blue, and green over an equal
  // blue.
  if (blue > std::max(red, green)) {
    channel = 0;
    value = blue;
  } else if (green > red) {
    channel = 1;
    value = green;
  }
  // The tolerance is a percentage of the key's own channel value: 200 at p = 10 accepts 180 to
  // 220.
  const std::int64_t spread = FloorDiv(std::int64_t{value} * p, 100);
  const std::int64_t lo = std::max<std::int64_t>(0, value - spread);
  const std::int64_t hi = std::min<std::int64_t>(255, value + spread);
  const TColor rep = ColorToRGB(replacement);
  const int others[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  ForEachPixel(bmp, [&](std::uint8_t* px) {
    const int v = px[channel];
    if (v < lo || v > hi) return;
    // The channel must lead both others by more than 5, which spares greys of matching brightness:
    // 190 beside 186 is left alone.
    if (v - px[others[channel][0]] <= 5 || v - px[others[channel][1]] <= 5) return;
    SetChannels(px, GetBValue(rep), GetGValue(rep), GetRValue(rep));
  });
}

}  // namespace hlxk
