// Overlay blends of the video-frame modes and the soft-border smoothing.
#include <algorithm>
#include <cstdint>

#include "foundation/ellipse_geometry.h"
#include "shapes/pixel_effects.h"
#include "shapes/pixel_rows.h"

namespace hlxk {

using namespace pixel_rows;

namespace {

// Walks the overlay laid on the target at the rectangle's top-left: f(i, j,
// target pixel, overlay pixel) for overlay column i and row j.
template <typename F>
void WalkOverlay(TBitmap& target, const TBitmap& overlay, const TRect& rect, F f) {
  if (target.Empty() || overlay.Empty()) return;
  UseTrueColour(target);
  const Span xs = ClipSpan(rect.left, rect.right, target.Width());
  const Span ys = ClipSpan(rect.top, rect.bottom, target.Height());
  if (xs.Empty() || ys.Empty()) return;
  // The overlay is not scaled: the smaller of the clipped rectangle and the overlay bounds the
  // walk, so neither row is read past its end.
  const int columns = std::min(xs.hi - xs.lo, overlay.Width());
  const int rows = std::min(ys.hi - ys.lo, overlay.Height());
  for (int j = 0; j < rows; ++j) {
    std::uint8_t* trow = target.ScanLine(ys.lo + j);
    const std::uint8_t* orow = overlay.ScanLine(j);
    for (int i = 0; i < columns; ++i) f(i, j, PixelAt(trow, xs.lo + i), PixelAt(orow, i));
  }
}

void CopyPixel(std::uint8_t* t, const std::uint8_t* o) {
  t[0] = o[0];
  t[1] = o[1];
  t[2] = o[2];
}

// Fraction num / den with den > 0.
struct Weight {
  std::int64_t num = 1;
  std::int64_t den = 1;
  bool Full() const { return num >= den; }
  // Cross-multiplying compares exactly without a division, but relies on both denominators being
  // positive: 1/4 is below 3/10 because 1 * 10 < 3 * 4.
  bool Below(const Weight& o) const { return num * o.den < o.num * den; }
};

// Weight of overlay index k along one axis: rising over the first `fade`
// indexes, falling over the ones after `extent - fade`, 1 between.
Weight EdgeWeight(int k, int fade, int extent, int overlaySize) {
  if (fade <= 0) return {};
  if (k < fade) return {k, fade};
  // The numerator counts down towards the overlay's end: with extent and overlaySize 100 and fade
  // 20, k = 81 weighs 19/20 and k = 99 weighs 1/20. Where the two fades overlap, the rising branch
  // above wins.
  if (k > extent - fade) return {overlaySize - k, fade};
  return {};
}

std::int64_t RectWidth(const TRect& r) { return std::int64_t{r.right} - r.left; }
std::int64_t RectHeight(const TRect& r) { return std::int64_t{r.bottom} - r.top; }

// floor(p * width / 100) >= 1: the blend has something to draw.
bool WideEnough(const TRect& rect, int p) { return FloorDiv(p * RectWidth(rect), 100) >= 1; }

}  // namespace

// p sets the fade widths as a percentage of the rectangle: 200 by 100 with p = 10 fades over 20
// columns and 10 rows, so column 5 weighs 5/20.
void BlendWithFadedEdges(TBitmap& target, const TBitmap& overlay, const TRect& rect, int p) {
  const std::int64_t rw = RectWidth(rect);
  const std::int64_t rh = RectHeight(rect);
  const std::int64_t fx = FloorDiv(p * rw, 100);
  const std::int64_t fy = FloorDiv(rh * p, 100);
  // Only the horizontal fade can cancel the blend. A vertical fade that rounds down to 0 makes
  // EdgeWeight return 1, so a low rectangle still fades left and right.
  if (fx < 1) return;
  const int wo = overlay.Width();
  const int ho = overlay.Height();
  // Fade widths beyond any overlay index behave alike; keep them in int.
  const int fxi = static_cast<int>(std::min<std::int64_t>(fx, 1 << 30));
  const int fyi = static_cast<int>(std::clamp<std::int64_t>(fy, 0, 1 << 30));
  const int rwi = static_cast<int>(std::clamp<std::int64_t>(rw, -(1 << 30), 1 << 30));
  const int rhi = static_cast<int>(std::clamp<std::int64_t>(rh, -(1 << 30), 1 << 30));
  WalkOverlay(target, overlay, rect, [&](int i, int j, std::uint8_t* t, const std::uint8_t* o) {
    const Weight wy = EdgeWeight(j, fyi, rhi, ho);
    const Weight wx = EdgeWeight(i, fxi, rwi, wo);
    // The smaller weight decides, so a corner is as faint as its fainter axis and no fainter.
    const Weight a = wx.Below(wy) ? wx : wy;
    if (a.Full()) {
      CopyPixel(t, o);
      return;
    }
    // a.num is below a.den here, so both shares are non-negative: target 200 and overlay 100 at
    // 5/20 give (200 * 15 + 100 * 5) / 20 = 175.
    for (int c = 0; c < 3; ++c)
      t[c] = ClampByte(FloorDiv(t[c] * (a.den - a.num) + o[c] * a.num, a.den));
  });
}

void BlendStripes(TBitmap& target, const TBitmap& overlay, const TRect& rect, int n) {
  if (n <= 0) return;
  WalkOverlay(target, overlay, rect, [n](int, int j, std::uint8_t* t, const std::uint8_t* o) {
    // Bands are counted from the overlay's top: with n = 4, rows 0 to 3 are copied and rows 4 to 7
    // keep the target.
    if ((j / n) % 2 == 0) CopyPixel(t, o);
  });
}

void BlendConstant(TBitmap& target, const TBitmap& overlay, const TRect& rect, int p) {
  if (!WideEnough(rect, p)) return;
  WalkOverlay(target, overlay, rect, [p](int, int, std::uint8_t* t, const std::uint8_t* o) {
    for (int c = 0; c < 3; ++c)
      t[c] = ClampByte(FloorDiv(std::int64_t{t[c]} * (100 - p) + std::int64_t{o[c]} * p, 100));
  });
}

void BlendEllipse(TBitmap& target, const TBitmap& overlay, const TRect& rect, bool outside,
                  int p) {
  if (!WideEnough(rect, p)) return;
  const int cx = overlay.Width() / 2;
  const int cy = overlay.Height() / 2;
  const int rx = static_cast<int>(FloorDiv(std::int64_t{p} * cx, 100));
  const int ry = static_cast<int>(FloorDiv(std::int64_t{p} * cy, 100));
  WalkOverlay(target, overlay, rect, [&](int i, int j, std::uint8_t* t, const std::uint8_t* o) {
    // Comparing with outside flips the choice: false copies the pixels PointInEllipse accepts,
    // true copies the others.
    if (PointInEllipse(i, j, cx, cy, rx, ry) != outside) CopyPixel(t, o);
  });
}

void SmoothDisc(TBitmap& bmp, int cx, int cy, int r) {
  if (r <= 0 || bmp.Empty()) return;
  UseTrueColour(bmp);
  const int w = bmp.Width();
  const int h = bmp.Height();
  const Span xs = ClipSpan(std::int64_t{cx} - r, std::int64_t{cx} + r, w);
  const Span ys = ClipSpan(std::int64_t{cy} - r, std::int64_t{cy} + r, h);
  const std::int64_t r2 = std::int64_t{r} * r;
  for (int y = ys.lo; y < ys.hi; ++y) {
    std::uint8_t* row = bmp.ScanLine(y);
    // At a bitmap edge the pixel itself stands in for the missing neighbour.
    std::uint8_t* up = y > 0 ? bmp.ScanLine(y - 1) : row;
    std::uint8_t* down = y + 1 < h ? bmp.ScanLine(y + 1) : row;
    for (int x = xs.lo; x < xs.hi; ++x) {
      const std::int64_t dx = std::int64_t{x} - cx;
      const std::int64_t dy = std::int64_t{y} - cy;
      if (dx * dx + dy * dy > r2) continue;
      std::uint8_t* px = PixelAt(row, x);
      const std::uint8_t* u = PixelAt(up, x);
      const std::uint8_t* d = PixelAt(down, x);
      const std::uint8_t* l = x > 0 ? PixelAt(row, x - 1) : px;
      const std::uint8_t* rt = x + 1 < w ? PixelAt(row, x + 1) : px;
      // This works in place, so u and l may already hold smoothed values while d and rt do not.
      // The sum is at most 1020, which shifts down to 255 and needs no clamp.
      for (int c = 0; c < 3; ++c) px[c] = static_cast<std::uint8_t>((u[c] + d[c] + l[c] + rt[c]) >> 2);
    }
  }
}

void SmoothBorders(TBitmap& bmp) {
  const int w = bmp.Width();
  const int h = bmp.Height();
  // Centres 10 apart with radius 10 make the discs overlap. Those at w or h lie just past the last
  // pixel, and ClipSpan keeps the inner half. Smoothing reads its own results, so another order of
  // discs gives another picture.
  for (int x = 0; x < w; x += 10) {
    SmoothDisc(bmp, x, 0, 10);
    SmoothDisc(bmp, x, h, 10);
  }
  for (int y = 0; y < h; y += 10) {
    SmoothDisc(bmp, 0, y, 10);
    SmoothDisc(bmp, w, y, 10);
  }
}

}  // namespace hlxk
