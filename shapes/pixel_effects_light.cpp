// Light, shade and tint spots and strokes painted over shape fills.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "shapes/geometry.h"
#include "shapes/pixel_effects.h"
#include "shapes/pixel_rows.h"

namespace hlxk {

using namespace pixel_rows;

namespace {

enum class Effect { kGlow, kShade, kTint };

// What one effect does to one pixel, given the whole-pixel distance d <= r.
struct PixelChange {
  Effect effect;
  std::int64_t r;
  std::int64_t s;
  int target[3];      // tint colour as blue, green, red
  bool grey_guard;    // the shade spot leaves near-black and near-white greys
  int shade_floor;    // the shade spot never goes below 20

  void Apply(std::uint8_t* px, std::int64_t d) const {
    switch (effect) {
      case Effect::kGlow: {
        const std::int64_t k = CeilDiv((r - d) * s, r);
        for (int i = 0; i < 3; ++i) px[i] = ClampByte(px[i] + k);
        break;
      }
      case Effect::kShade: {
        if (grey_guard && px[0] == px[1] && px[1] == px[2] && (px[0] < 20 || px[0] > 230)) return;
        const std::int64_t k = CeilDiv((r - d) * s, r);
        for (int i = 0; i < 3; ++i) px[i] = ClampByte(std::max<std::int64_t>(shade_floor, px[i] - k));
        break;
      }
      case Effect::kTint:
        for (int i = 0; i < 3; ++i) {
          const std::int64_t c = px[i];
          px[i] = ClampByte(c + CeilDiv((r - d) * (target[i] - c), r));
        }
        break;
    }
  }
};

PixelChange MakeChange(Effect effect, int r, int s, TColor colour, bool spot) {
  PixelChange ch{effect, r, s, {GetBValue(colour), GetGValue(colour), GetRValue(colour)}, false, 0};
  if (spot && effect == Effect::kShade) {
    ch.grey_guard = true;
    ch.shade_floor = 20;
  }
  return ch;
}

void Spot(TBitmap& bmp, int cx, int cy, int r, const PixelChange& change) {
  if (r <= 0 || bmp.Empty()) return;
  UseTrueColour(bmp);
  const Span xs = ClipSpan(std::int64_t{cx} - r, std::int64_t{cx} + r, bmp.Width());
  const Span ys = ClipSpan(std::int64_t{cy} - r, std::int64_t{cy} + r, bmp.Height());
  if (xs.Empty() || ys.Empty()) return;
  const std::int64_t r2 = std::int64_t{r} * r;
  for (int y = ys.lo; y < ys.hi; ++y) {
    std::uint8_t* row = bmp.ScanLine(y);
    const std::int64_t dy = std::int64_t{y} - cy;
    for (int x = xs.lo; x < xs.hi; ++x) {
      const std::int64_t dx = std::int64_t{x} - cx;
      const std::int64_t n = dx * dx + dy * dy;
      if (n > r2) continue;  // d <= r exactly when dx^2 + dy^2 <= r^2
      change.Apply(PixelAt(row, x), CeilSqrt(n));
    }
  }
}

void Segment(TBitmap& bmp, int x1, int y1, int x2, int y2, int r, const PixelChange& change) {
  if (r <= 0 || bmp.Empty()) return;
  UseTrueColour(bmp);
  const Span xs = ClipSpan(std::int64_t{std::min(x1, x2)} - r, std::int64_t{std::max(x1, x2)} + r,
                           bmp.Width());
  const Span ys = ClipSpan(std::int64_t{std::min(y1, y2)} - r, std::int64_t{std::max(y1, y2)} + r,
                           bmp.Height());
  if (xs.Empty() || ys.Empty()) return;

  if (y1 == y2 || x1 == x2) {
    // Axis-parallel (or a single point): distance to the clipped box's
    // middle row (horizontal) or middle column (vertical).
    const bool horizontal = y1 == y2;
    const int mid = horizontal ? (ys.lo + ys.hi) / 2 : (xs.lo + xs.hi) / 2;
    for (int y = ys.lo; y < ys.hi; ++y) {
      std::uint8_t* row = bmp.ScanLine(y);
      for (int x = xs.lo; x < xs.hi; ++x) {
        const std::int64_t d = std::abs((horizontal ? y : x) - mid);
        if (d > r) continue;
        change.Apply(PixelAt(row, x), d);
      }
    }
    return;
  }

  // Sloped: the foot of the perpendicular from each pixel onto the line
  // y = m x + t, rounded up. The foot's y is taken from its exact x: from
  // the rounded x it would slide along the perpendicular by up to 1/m, so
  // that on a shallow segment the pixels right beside it would measure
  // tens of pixels away and the stroke would break into dots.
  const double m = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
  const double t = y1 - m * x1;
  const double denom = m + 1 / m;
  for (int v = ys.lo; v < ys.hi; ++v) {
    std::uint8_t* row = bmp.ScanLine(v);
    for (int u = xs.lo; u < xs.hi; ++u) {
      const double q = v + u / m;
      const double footX = (q - t) / denom;
      std::int64_t fx = CeilToInt(footX);
      std::int64_t fy = CeilToInt(q - footX / m);
      if (fx < xs.lo) {
        fx = xs.lo;
        fy = ys.lo;
      } else if (fx > xs.hi) {
        fx = xs.hi;
        fy = ys.hi;
      }
      const std::int64_t dx = u - fx;
      const std::int64_t dy = v - fy;
      if (std::abs(dx) > r || std::abs(dy) > r) continue;
      const std::int64_t n = dx * dx + dy * dy;
      if (n > std::int64_t{r} * r) continue;
      change.Apply(PixelAt(row, u), CeilSqrt(n));
    }
  }
}

void Segments(TBitmap& bmp, std::span<const TPoint> points, int r, const PixelChange& change) {
  for (size_t i = 0; i + 1 < points.size(); i += 2)
    Segment(bmp, points[i].x, points[i].y, points[i + 1].x, points[i + 1].y, r, change);
}

}  // namespace

void GlowAround(TBitmap& bmp, int cx, int cy, int r, int s) {
  Spot(bmp, cx, cy, r, MakeChange(Effect::kGlow, r, s, 0, true));
}

void ShadeAround(TBitmap& bmp, int cx, int cy, int r, int s) {
  Spot(bmp, cx, cy, r, MakeChange(Effect::kShade, r, s, 0, true));
}

void TintAround(TBitmap& bmp, int cx, int cy, int r, TColor colour) {
  Spot(bmp, cx, cy, r, MakeChange(Effect::kTint, r, 0, ColorToRGB(colour), true));
}

void GlowAlongSegments(TBitmap& bmp, std::span<const TPoint> points, int radius, int strength) {
  Segments(bmp, points, radius, MakeChange(Effect::kGlow, radius, strength, 0, false));
}

void ShadeAlongSegments(TBitmap& bmp, std::span<const TPoint> points, int radius, int strength) {
  Segments(bmp, points, radius, MakeChange(Effect::kShade, radius, strength, 0, false));
}

void TintAlongSegments(TBitmap& bmp, std::span<const TPoint> points, int radius, int strength,
                       TColor colour) {
  (void)strength;
  Segments(bmp, points, radius, MakeChange(Effect::kTint, radius, 0, ColorToRGB(colour), false));
}

}  // namespace hlxk
