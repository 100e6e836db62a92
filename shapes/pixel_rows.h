// Row access and exact whole-number helpers shared by the pixel effects.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/canvas.h"

namespace hlxk::pixel_rows {

// Channel bytes of pixel x within a row (4 bytes per pixel).
inline std::uint8_t* PixelAt(std::uint8_t* row, int x) {
  return row + static_cast<std::ptrdiff_t>(x) * TBitmap::kBytesPerPixel;
}
inline const std::uint8_t* PixelAt(const std::uint8_t* row, int x) {
  return row + static_cast<std::ptrdiff_t>(x) * TBitmap::kBytesPerPixel;
}

inline std::uint8_t ClampByte(std::int64_t v) {
  return static_cast<std::uint8_t>(std::clamp<std::int64_t>(v, 0, 255));
}

// Division rounded towards minus infinity / plus infinity (b > 0).
inline std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  if (a % b != 0 && ((a < 0) != (b < 0))) --q;
  return q;
}
inline std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

// The smallest d >= 0 with d * d >= n: ceil(sqrt(n)) without rounding errors.
inline std::int64_t CeilSqrt(std::int64_t n) {
  if (n <= 0) return 0;
  auto d = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
  while (d > 0 && (d - 1) * (d - 1) >= n) --d;
  while (d * d < n) ++d;
  return d;
}

// A half-open span [lo, hi) of whole pixels limited to [0, size).
struct Span {
  int lo = 0;
  int hi = 0;
  bool Empty() const { return hi <= lo; }
};
inline Span ClipSpan(std::int64_t lo, std::int64_t hi, int size) {
  Span s;
  s.lo = static_cast<int>(std::clamp<std::int64_t>(lo, 0, size));
  s.hi = static_cast<int>(std::clamp<std::int64_t>(hi, 0, size));
  return s;
}

// Switches the label to 24 bits, as every effect does first; the rows stay
// 4 bytes per pixel.
inline void UseTrueColour(TBitmap& bmp) {
  if (bmp.PixelFormat() != pf24bit) bmp.SetPixelFormat(pf24bit);
}

// Calls f(px) with the channel bytes (blue, green, red) of every pixel.
template <typename F>
void ForEachPixel(TBitmap& bmp, F f) {
  UseTrueColour(bmp);
  const int w = bmp.Width();
  const int h = bmp.Height();
  for (int y = 0; y < h; ++y) {
    std::uint8_t* row = bmp.ScanLine(y);
    for (int x = 0; x < w; ++x) f(PixelAt(row, x));
  }
}

// Calls f(px) for every channel byte (blue, green, red) of every pixel.
template <typename F>
void ForEachChannel(TBitmap& bmp, F f) {
  ForEachPixel(bmp, [&](std::uint8_t* px) {
    px[0] = f(px[0]);
    px[1] = f(px[1]);
    px[2] = f(px[2]);
  });
}

}  // namespace hlxk::pixel_rows
