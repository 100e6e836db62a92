/*
 * Each operation splits a colour into red, green and blue, runs one integer formula on each
 * channel and packs the results again. PerChannel does the splitting and packing for the
 * one-colour functions; MixColors does it itself because it reads two colours. The sums are made
 * in 64 bits and divided by FloorDiv, so negative intermediate values round down instead of
 * towards zero.
 */
#include "shapes/colour_math.h"

#include <algorithm>
#include <cstdint>

#include "platform/canvas.h"

namespace hlxk {

namespace {

// Division rounded towards minus infinity.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  // C++ division cuts towards zero: -7 / 2 gives -3 with remainder -1, and this step makes it -4.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

int Clamp255(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, 255)); }
int AtMost255(int64_t v) { return static_cast<int>(std::min<int64_t>(v, 255)); }
int AtLeast0(int64_t v) { return static_cast<int>(std::max<int64_t>(v, 0)); }

// Applies f to each of red, green and blue and builds the result; a channel
// keeps its low 8 bits.
template <typename F>
int PerChannel(int colour, F f) {
  return RgbColor(static_cast<int>(f(RedOf(colour))), static_cast<int>(f(GreenOf(colour))),
                  static_cast<int>(f(BlueOf(colour))));
}

}  // namespace

int InvertColor(int colour) {
  return PerChannel(colour, [](int64_t c) { return 255 - c; });
}

int ColorLighterBy(int colour, int p) {
  return PerChannel(colour, [p](int64_t c) {
    // The step is never smaller than 10, so dark channels change visibly too: at p = 10, 50
    // becomes 60 (not 55) and 200 becomes 220.
    return AtMost255(c + std::max<int64_t>(10, FloorDiv(c * p, 100)));
  });
}

int ColorDarkerBy(int colour, int p) {
  return PerChannel(colour, [p](int64_t c) {
    return AtLeast0(c - std::max<int64_t>(10, FloorDiv(c * p, 100)));
  });
}

int ColorDarkenPercent(int colour, int p) {
  // With p in 0..100 the result stays between 0 and c, so it needs no limit.
  return PerChannel(colour, [p](int64_t c) { return FloorDiv(c * (100 - int64_t{p}), 100); });
}

int ColorLightenPercent(int colour, int p) {
  return PerChannel(colour, [p](int64_t c) { return c + FloorDiv(p * (255 - c), 100); });
}

int PercentOfColor(int colour, int p) {
  // A system colour does not hold real channel values in its low bytes, so it is replaced before
  // the split.
  if (colour == platform::clBtnFace) colour = RgbColor(236, 233, 216);
  return PerChannel(colour, [p](int64_t c) { return FloorDiv(p * c, 100); });
}

int LightenColor(int colour, int p) {
  // Dividing by 200 makes p = 100 go only half way to white: 55 becomes 55 + 100 = 155.
  return PerChannel(colour, [p](int64_t c) { return AtMost255(c + FloorDiv(p * (255 - c), 200)); });
}

int DarkenColor(int colour, int p) {
  return PerChannel(colour,
                    [p](int64_t c) { return AtLeast0(FloorDiv(c * (200 - int64_t{p}), 200)); });
}

int AddToColor(int colour, int n) {
  return PerChannel(colour, [n](int64_t c) { return AtMost255(c + n); });
}

int SubtractFromColor(int colour, int n) {
  return PerChannel(colour, [n](int64_t c) { return AtLeast0(c - n); });
}

int Palette16Color(int index) {
  static constexpr int kPalette[16] = {
      RgbColor(0, 0, 0),       RgbColor(128, 0, 0),     RgbColor(0, 128, 0),
      RgbColor(128, 128, 0),   RgbColor(0, 0, 128),     RgbColor(128, 0, 128),
      RgbColor(0, 128, 128),   RgbColor(192, 192, 192), RgbColor(127, 127, 127),
      RgbColor(255, 0, 0),     RgbColor(0, 255, 0),     RgbColor(255, 255, 0),
      RgbColor(0, 0, 255),     RgbColor(255, 0, 255),   RgbColor(0, 255, 255),
      RgbColor(255, 255, 255)};
  if (index < 0 || index > 15) return RgbColor(255, 255, 255);
  return kPalette[index];
}

int MixColors(int c1, int c2, int p) {
  const int64_t q = std::clamp(p, 0, 100);
  // The difference may be negative: mixing 0 into 255 at 50 gives 255 + floor(-127.5) = 127.
  auto mix = [q](int64_t a, int64_t b) { return Clamp255(b + FloorDiv((a - b) * q, 100)); };
  return RgbColor(mix(RedOf(c1), RedOf(c2)), mix(GreenOf(c1), GreenOf(c2)),
                  mix(BlueOf(c1), BlueOf(c2)));
}

}  // namespace hlxk
