// Smooth and plain line drawing into page bitmaps.
#include "shapes/antialiased_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

#include "foundation/program_switches.h"
#include "shapes/geometry.h"

namespace hlxk {

namespace {

struct Channels {
  int r, g, b;
};

// Pixel x of a row (already known to lie in the bitmap) blended with the
// line's colour: each channel the old value weighted by keep, the line's by
// 1 - keep, rounded down and held to 1 .. 254; the pad byte stays. Both
// terms are at least 0, so the conversion towards zero is the floor.
#if defined(__SSE2__)
// The same products and sums in two lanes (blue, green) and one (red).
inline void BlendPixel(std::uint8_t* row, int x, const Channels& c, double keep) {
  std::uint8_t* p = row + static_cast<size_t>(x) * TBitmap::kBytesPerPixel;
  const double rest = 1 - keep;
  const __m128d k = _mm_set1_pd(keep);
  const __m128d line_bg = _mm_mul_pd(_mm_set_pd(c.g, c.b), _mm_set1_pd(rest));
  const __m128d line_r = _mm_mul_sd(_mm_set_sd(c.r), _mm_set_sd(rest));
  const __m128d bg = _mm_add_pd(_mm_mul_pd(_mm_set_pd(p[1], p[0]), k), line_bg);
  const __m128d r = _mm_add_sd(_mm_mul_sd(_mm_set_sd(p[2]), k), line_r);
  const __m128i v = _mm_unpacklo_epi64(_mm_cvttpd_epi32(bg), _mm_cvttpd_epi32(r));
  __m128i v16 = _mm_packs_epi32(v, v);
  v16 = _mm_min_epi16(_mm_max_epi16(v16, _mm_set1_epi16(1)), _mm_set1_epi16(254));
  const std::uint32_t bytes =
      static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v16, v16)));
  p[0] = static_cast<std::uint8_t>(bytes);
  p[1] = static_cast<std::uint8_t>(bytes >> 8);
  p[2] = static_cast<std::uint8_t>(bytes >> 16);
}
#else
inline std::uint8_t Blend(std::uint8_t old, double line_part, double keep) {
  const int v = static_cast<int>(old * keep + line_part);
  return static_cast<std::uint8_t>(std::clamp(v, 1, 254));
}

inline void BlendPixel(std::uint8_t* row, int x, const Channels& c, double keep) {
  std::uint8_t* p = row + static_cast<size_t>(x) * TBitmap::kBytesPerPixel;
  const double rest = 1 - keep;
  p[0] = Blend(p[0], c.b * rest, keep);
  p[1] = Blend(p[1], c.g * rest, keep);
  p[2] = Blend(p[2], c.r * rest, keep);
}
#endif

#if defined(__SSE2__)
// One pixel's channels (four 32-bit lanes, the pad byte's last) blended in
// pairs of double lanes.
class Sse2PixelMath {
 public:
  explicit Sse2PixelMath(const Channels& c)
      : line_bg_(_mm_set_pd(c.g, c.b)), line_r_(_mm_set_pd(0, c.r)) {}

  __m128i Pixel(__m128i lanes, double keep) const {
    const double rest = 1 - keep;
    const __m128d k = _mm_set1_pd(keep);
    const __m128d r = _mm_set1_pd(rest);
    const __m128d bg = _mm_add_pd(_mm_mul_pd(_mm_cvtepi32_pd(lanes), k), _mm_mul_pd(line_bg_, r));
    const __m128d rp = _mm_add_pd(
        _mm_mul_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(lanes, 0xEE)), k), _mm_mul_pd(line_r_, r));
    return _mm_unpacklo_epi64(_mm_cvttpd_epi32(bg), _mm_cvttpd_epi32(rp));
  }

 private:
  __m128d line_bg_;
  __m128d line_r_;
};

#if defined(__GNUC__) && defined(__x86_64__)
#define HLXK_WIDE_LANES 1
// The same products and sums, all four lanes of a pixel at once (no fused
// multiply-add: the rounding stays that of a product and then a sum).
class Avx2PixelMath {
 public:
  [[gnu::target("avx2")]] explicit Avx2PixelMath(const Channels& c)
      : line_(_mm256_set_pd(0, c.r, c.g, c.b)) {}

  [[gnu::target("avx2")]] __m128i Pixel(__m128i lanes, double keep) const {
    const double rest = 1 - keep;
    const __m256d v = _mm256_add_pd(_mm256_mul_pd(_mm256_cvtepi32_pd(lanes), _mm256_set1_pd(keep)),
                                    _mm256_mul_pd(line_, _mm256_set1_pd(rest)));
    return _mm256_cvttpd_epi32(v);
  }

 private:
  __m256d line_;
};
#endif

// Both pixels of a step at once: the same products, sums and bounds as
// BlendPixel, each pixel's four bytes widened to lanes (the pad byte's lane
// is worked out too and then put back as it was).
template <class PixelMath>
class PairBlender {
 public:
  explicit PairBlender(const Channels& c) : math_(c) {}

  // `pixels`: two pixels in the low eight bytes; the first takes keep_a,
  // the second keep_b. The two blended pixels come back the same way.
  __m128i Blend(__m128i pixels, double keep_a, double keep_b) const {
    const __m128i zero = _mm_setzero_si128();
    const __m128i words = _mm_unpacklo_epi8(pixels, zero);
    const __m128i a = math_.Pixel(_mm_unpacklo_epi16(words, zero), keep_a);
    const __m128i b = math_.Pixel(_mm_unpackhi_epi16(words, zero), keep_b);
    __m128i v16 = _mm_packs_epi32(a, b);
    v16 = _mm_min_epi16(_mm_max_epi16(v16, _mm_set1_epi16(1)), _mm_set1_epi16(254));
    const __m128i bytes = _mm_packus_epi16(v16, v16);
    const __m128i pad = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    return _mm_or_si128(_mm_andnot_si128(pad, bytes), _mm_and_si128(pad, pixels));
  }

  // Pixel x of two rows (x-major steps).
  void AcrossRows(std::uint8_t* upper, std::uint8_t* lower, int x, double keep_upper) const {
    const __m128i pair = _mm_unpacklo_epi32(Load(upper, x), Load(lower, x));
    const __m128i out = Blend(pair, keep_upper, 1 - keep_upper);
    Store(upper, x, out);
    Store(lower, x, _mm_srli_si128(out, 4));
  }

  // Pixels x and x + 1 of one row (y-major steps).
  void AlongRow(std::uint8_t* row, int x, double keep_left) const {
    std::uint8_t* p = row + static_cast<size_t>(x) * TBitmap::kBytesPerPixel;
    const __m128i pair = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), Blend(pair, keep_left, 1 - keep_left));
  }

 private:
  static __m128i Load(const std::uint8_t* row, int x) {
    std::uint32_t v;
    std::memcpy(&v, row + static_cast<size_t>(x) * TBitmap::kBytesPerPixel, sizeof v);
    return _mm_cvtsi32_si128(static_cast<int>(v));
  }
  static void Store(std::uint8_t* row, int x, __m128i v) {
    const auto bits = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v));
    std::memcpy(row + static_cast<size_t>(x) * TBitmap::kBytesPerPixel, &bits, sizeof bits);
  }

  PixelMath math_;
};
using PlainBlender = PairBlender<Sse2PixelMath>;
#else
class PlainBlender {
 public:
  explicit PlainBlender(const Channels& c) : c_(c) {}
  void AcrossRows(std::uint8_t* upper, std::uint8_t* lower, int x, double keep_upper) const {
    BlendPixel(upper, x, c_, keep_upper);
    BlendPixel(lower, x, c_, 1 - keep_upper);
  }
  void AlongRow(std::uint8_t* row, int x, double keep_left) const {
    BlendPixel(row, x, c_, keep_left);
    BlendPixel(row, x + 1, c_, 1 - keep_left);
  }

 private:
  Channels c_;
};
#endif

// The line walked along its longer extent; at each step the two pixels
// across the ideal line share the colour by their distance to it. The rows
// are reached from the first row's address (no per-pixel row look-up); a
// step whose two pixels are both in the bitmap blends them together.
template <class Blender>
void BlendedWalkWith(TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor colour) {
  const long long dx = static_cast<long long>(x2) - x1;
  const long long dy = static_cast<long long>(y2) - y1;
  const TColor plain = ColorToRGB(colour);
  const Channels c{GetRValue(plain), GetGValue(plain), GetBValue(plain)};
  const Blender blender(c);
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  std::uint8_t* const first_row = bitmap.ScanLine(0);
  if (first_row == nullptr) return;
  const std::ptrdiff_t stride = bitmap.BytesPerLine();
  auto row_at = [&](int y) { return first_row + static_cast<std::ptrdiff_t>(y) * stride; };

  if (std::llabs(dx) > std::llabs(dy)) {
    if (dx < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const double m = (static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1);
    double y = y1;
    int from = x1;
    if (from < 0) {
      y = y1 - from * m;
      from = 0;
    }
    const int to = std::min(x2, width - 1);
    for (int x = from; x <= to; ++x) {
      const int row = FloorToInt(y);
      const double f = y - row;
      if (row >= 0 && row < height - 1) {
        std::uint8_t* upper = row_at(row);
        blender.AcrossRows(upper, upper + stride, x, f);
      } else {
        if (row >= 0 && row < height) BlendPixel(row_at(row), x, c, f);
        if (row >= -1 && row < height - 1) BlendPixel(row_at(row + 1), x, c, 1 - f);
      }
      y += m;
    }
  } else {
    if (dy < 0) {
      std::swap(x1, x2);
      std::swap(y1, y2);
    }
    const double k = (static_cast<double>(x2) - x1) / (static_cast<double>(y2) - y1);
    double x = x1;
    int from = y1;
    if (from < 0) {
      x = x1 - from * k;
      from = 0;
    }
    const int to = std::min(y2, height - 1);
    for (int y = from; y <= to; ++y) {
      const int col = FloorToInt(x);
      const double f = x - col;
      std::uint8_t* row = row_at(y);
      if (col >= 0 && col < width - 1) {
        blender.AlongRow(row, col, f);
      } else {
        if (col >= 0 && col < width) BlendPixel(row, col, c, f);
        if (col >= -1 && col < width - 1) BlendPixel(row, col + 1, c, 1 - f);
      }
      x += k;
    }
  }
}

#if HLXK_WIDE_LANES
// The walk with every call taken into one body built for AVX2.
[[gnu::target("avx2"), gnu::flatten]] void WideBlendedWalk(TBitmap& bitmap, int x1, int y1, int x2,
                                                           int y2, TColor colour) {
  BlendedWalkWith<PairBlender<Avx2PixelMath>>(bitmap, x1, y1, x2, y2, colour);
}
#endif

}  // namespace

TBlendLanes WidestBlendLanes() {
#if HLXK_WIDE_LANES
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return TBlendLanes::kWide;
#endif
  return TBlendLanes::kPairs;
}

void BlendedLine(TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor colour,
                 TBlendLanes lanes) {
  if (x1 == x2 && y1 == y2) return;
#if HLXK_WIDE_LANES
  if (lanes == TBlendLanes::kWide && WidestBlendLanes() == TBlendLanes::kWide) {
    WideBlendedWalk(bitmap, x1, y1, x2, y2, colour);
    return;
  }
#endif
  BlendedWalkWith<PlainBlender>(bitmap, x1, y1, x2, y2, colour);
}

void AntialiasedLine(TBitmap& bitmap, int x1, int y1, int x2, int y2, TColor colour) {
  if (x1 == x2 && y1 == y2) return;
  try {
    if (SmoothedWithThePen({x1, y1}, {x2, y2})) {
      TCanvas& canvas = *bitmap.Canvas;
      canvas.Pen->Width = 1;
      canvas.Pen->Color = colour;
      canvas.MoveTo(x1, y1);
      canvas.LineTo(x2, y2);
      return;
    }
    if (bitmap.Empty()) return;
    bitmap.SetPixelFormat(pf24bit);
    BlendedLine(bitmap, x1, y1, x2, y2, colour, WidestBlendLanes());
  } catch (const std::exception&) {
    // An incomplete line is better than a failed page.
  }
}

namespace {

// A dash pattern restarts with every line, so only undashed pens draw a run
// of lines as one polyline; an open path would collect them differently.
bool DrawsRuns(const TCanvas& canvas, int width) {
  const TPenStyle style = canvas.Pen->Style;
  return EdgeSmoothing && width == 1 && !canvas.PathOpen() &&
         (style == psSolid || style == psInsideFrame || style == psClear);
}

}  // namespace

bool SmoothOutlineRedrawsShortEdges(const TCanvas& canvas, int width) {
  return DrawsRuns(canvas, width) && canvas.Pen->Style == psSolid && canvas.Pen->Mode == pmCopy;
}

void DrawSmoothClosedOutline(TBitmap& bitmap, std::span<const TPoint> points, int width,
                             TColor colour) {
  const size_t n = points.size();
  if (n < 2) return;
  TCanvas& canvas = *bitmap.Canvas;
  if (!DrawsRuns(canvas, width)) {
    for (size_t i = 0; i < n; ++i) {
      const TPoint& a = points[i];
      const TPoint& b = points[i + 1 < n ? i + 1 : 0];
      DrawSmoothLine(bitmap, a.x, a.y, b.x, b.y, width, colour);
    }
    return;
  }
  // A run of short edges is a stretch of the points themselves: each edge
  // starts where the one before ended (edges of no length draw nothing, and
  // a repeated point in the polyline draws nothing either). Without a dash
  // pattern, a run drawn as two polylines sets the same pixels as one.
  size_t run_start = 0;
  size_t run_end = 0;  // the run is points[run_start … run_end], none when equal
  bool wraps = false;  // … and then the first point again
  auto flush = [&] {
    if (run_end > run_start || wraps) {
      // As AntialiasedLine draws each short segment: MoveTo, LineTo.
      canvas.Pen->Width = 1;
      canvas.Pen->Color = colour;
      if (run_end > run_start) canvas.Polyline(points.subspan(run_start, run_end - run_start + 1));
      const TPoint& last = wraps ? points[0] : points[run_end];
      if (wraps) canvas.Polyline({points[run_end], last});
      canvas.MoveTo(last.x, last.y);
    }
    run_start = run_end = 0;
    wraps = false;
  };
  bool in_run = false;
  for (size_t i = 0; i < n; ++i) {
    const TPoint& a = points[i];
    const size_t next = i + 1 < n ? i + 1 : 0;
    const TPoint& b = points[next];
    if (a.x == b.x && a.y == b.y) {
      if (in_run && next != 0) run_end = next;  // draws nothing, moves nothing
      continue;
    }
    if (!SmoothedWithThePen(a, b)) {
      flush();
      in_run = false;
      AntialiasedLine(bitmap, a.x, a.y, b.x, b.y, colour);
      continue;
    }
    if (!in_run) {
      run_start = run_end = i;
      in_run = true;
    }
    if (next == 0) {
      wraps = true;
    } else {
      run_end = next;
    }
  }
  flush();
}

std::array<TPoint, 4> ThickLineCorners(int x1, int y1, int x2, int y2, int h) {
  const double a = LineAngleDeg(x1, y1, x2, y2) - 90;
  const int dy = FloorToInt(SinDeg(a) * h);
  const int dx = FloorToInt(h * CosDeg(a));
  return {TPoint{x1 + dx, y1 - dy}, TPoint{x1 - dx, y1 + dy}, TPoint{x2 - dx, y2 + dy},
          TPoint{x2 + dx, y2 - dy}};
}

void ThickLine(TCanvas& canvas, int x1, int y1, int x2, int y2, int h, TColor colour) {
  if (h <= 0) return;
  canvas.Pen->Width = 1;
  canvas.Pen->Color = colour;
  canvas.Pen->Style = psSolid;
  canvas.Brush->Color = colour;
  canvas.Brush->Style = bsSolid;
  const auto corners = ThickLineCorners(x1, y1, x2, y2, h);
  canvas.Polygon(corners);
  if (h > 2) {
    canvas.Ellipse(x1 - h, y1 - h, x1 + h, y1 + h);
    canvas.Ellipse(x2 - h, y2 - h, x2 + h, y2 + h);
  }
}

void DrawSmoothLine(TBitmap& bitmap, int x1, int y1, int x2, int y2, int width, TColor colour) {
  if (width <= 0) return;
  if (!EdgeSmoothing) {
    ThickLine(*bitmap.Canvas, x1, y1, x2, y2, width, colour);
    return;
  }
  if (width == 1) {
    AntialiasedLine(bitmap, x1, y1, x2, y2, colour);
    return;
  }
  const int h = width / 2;
  ThickLine(*bitmap.Canvas, x1, y1, x2, y2, h, colour);
  const auto c = ThickLineCorners(x1, y1, x2, y2, h);
  AntialiasedLine(bitmap, c[0].x, c[0].y, c[3].x, c[3].y, colour);
  AntialiasedLine(bitmap, c[1].x, c[1].y, c[2].x, c[2].y, colour);
}

void DrawSmoothPolyline(TBitmap& bitmap, std::span<const TPoint> points, int width, TColor colour) {
  for (size_t i = 1; i < points.size(); ++i)
    DrawSmoothLine(bitmap, points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, width,
                   colour);
}

void PolygonFromMyPo(TCanvas& canvas, std::span<const TPoint> points) {
  if (points.empty()) return;
  canvas.Polygon(points);
}

}  // namespace hlxk
