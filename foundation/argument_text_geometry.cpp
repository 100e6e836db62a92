// Rectangle conversions, ellipse tests and lightening, list shuffling and
// the easing weights of layer motions.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "foundation/argument_text.h"
#include "foundation/ellipse_geometry.h"
#include "foundation/text_helpers.h"
#include "platform/canvas.h"
#include "platform/clock.h"

namespace hlxk {

namespace {

// Weight of step k of n: by k / (n / 4), 1 2 4 8 accelerating or 8 4 2 1
// decelerating; 1 for every step when n < 4.
int StepWeight(int k, int n, bool accelerating) {
  const int q = n / 4;
  if (q == 0) return 1;
  const int band = std::min(k / q, 3);
  return accelerating ? 1 << band : 8 >> band;
}

double WeightSum(int lastStep, int n, bool accelerating) {
  double sum = 0;
  for (int k = 0; k <= lastStep; ++k) sum += StepWeight(k, n, accelerating);
  return sum;
}

double EaseUnit(int n, double distance, bool accelerating) {
  const double sum = WeightSum(n - 1, n, accelerating);
  return sum == 0 ? 0 : distance / sum;
}

}  // namespace

// --- Rectangles ---------------------------------------------------------------

TRect FloorRectD(const TRectD& r) {
  return {FloorToInt(r.left), FloorToInt(r.top), FloorToInt(r.right), FloorToInt(r.bottom)};
}

TRect FloorRectDMirrorH(const TRectD& r) {
  return {FloorToInt(r.right), FloorToInt(r.top), FloorToInt(r.left), FloorToInt(r.bottom)};
}

TRect FloorRectDMirrorV(const TRectD& r) {
  return {FloorToInt(r.left), FloorToInt(r.bottom), FloorToInt(r.right), FloorToInt(r.top)};
}

TRect FloorRectDMirrorHV(const TRectD& r) {
  return {FloorToInt(r.right), FloorToInt(r.bottom), FloorToInt(r.left), FloorToInt(r.top)};
}

TRectD RectToRectD(const TRect& r) { return {double(r.left), double(r.top), double(r.right), double(r.bottom)}; }

TRectD ScaleRectDAboutCentre(const TRectD& r, double factor) {
  const double cx = std::floor((r.left + r.right) / 2);
  const double cy = std::floor((r.top + r.bottom) / 2);
  const double hw = std::floor((r.right - r.left) * factor / 2);
  const double hh = std::floor((r.bottom - r.top) * factor / 2);
  return {cx - hw, cy - hh, cx + hw, cy + hh};
}

TRectD CentreRectAt(const TRectD& r, double x, double y) {
  const double hw = std::floor((r.right - r.left) / 2);
  const double hh = std::floor((r.bottom - r.top) / 2);
  return {x - hw, y - hh, x + hw, y + hh};
}

bool RectDInside(const TRectD& inner, const TRectD& outer) {
  return outer.left <= inner.left && inner.left <= outer.right && inner.right <= outer.right &&
         outer.left <= inner.right && outer.top <= inner.top && inner.top <= outer.bottom &&
         inner.bottom <= outer.bottom && outer.top <= inner.bottom;
}

// --- Ellipses -----------------------------------------------------------------

bool PointInAnyEllipse(int x, int y, std::span<const EllipseRadii> ellipses) {
  for (const EllipseRadii& e : ellipses)
    if (PointInEllipse(x, y, e[0], e[1], e[2], e[3])) return true;
  return false;
}

void LightenInsideEllipses(TBitmap& bitmap, std::span<const EllipseRadii> ellipses, double percent) {
  bitmap.SetPixelFormat(platform::pf24bit);
  if (ellipses.empty() || bitmap.Empty()) return;
  // Only the pixels in the ellipses' boxes can be inside one.
  int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
  for (const EllipseRadii& e : ellipses) {
    const int64_t rx = std::abs(int64_t{e[2]}), ry = std::abs(int64_t{e[3]});
    left = std::min(left, e[0] - rx);
    right = std::max(right, e[0] + rx);
    top = std::min(top, e[1] - ry);
    bottom = std::max(bottom, e[1] + ry);
  }
  const int x0 = static_cast<int>(std::max<int64_t>(left, 0));
  const int x1 = static_cast<int>(std::min<int64_t>(right, bitmap.Width() - 1));
  const int y0 = static_cast<int>(std::max<int64_t>(top, 0));
  const int y1 = static_cast<int>(std::min<int64_t>(bottom, bitmap.Height() - 1));
  const double f = percent / 100;
  auto lighten = [f](std::uint8_t& c) {
    const double v = std::floor(f * (255 - c) + c);
    c = static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0));
  };
  for (int y = y0; y <= y1; ++y) {
    std::uint8_t* row = bitmap.ScanLine(y);
    for (int x = x0; x <= x1; ++x) {
      if (!PointInAnyEllipse(x, y, ellipses)) continue;
      std::uint8_t* px = row + x * TBitmap::kBytesPerPixel;
      lighten(px[0]);
      lighten(px[1]);
      lighten(px[2]);
    }
  }
}

// --- Lists --------------------------------------------------------------------

void ShuffleList(TStringList& list) {
  platform::RandomSource& random = platform::Random();
  random.Randomize();
  TStringList drawn;
  while (list.Count() > 1) {
    const int i = random.Random(list.Count());
    drawn.Add(std::move(list[i]));
    list.Delete(i);
  }
  for (AnsiString& line : drawn) list.Add(std::move(line));
}

// --- Easing -------------------------------------------------------------------

double EaseInUnit(int n, double distance) { return EaseUnit(n, distance, true); }
double EaseOutUnit(int n, double distance) { return EaseUnit(n, distance, false); }

double EaseInOffset(int k, int n, double unit) { return unit * WeightSum(k, n, true); }
double EaseOutOffset(int k, int n, double unit) { return unit * WeightSum(k, n, false); }

}  // namespace hlxk
