// Rectangle conversions and the easing weights of layer motions.
#include <algorithm>
#include <cmath>

#include "foundation/argument_text.h"
#include "foundation/text_helpers.h"

namespace hlxk {

namespace {

// Weight of step k of n: by k / (n / 4), 1 2 4 8 accelerating or 8 4 2 1
// decelerating; 1 for every step when n < 4.
int StepWeight(int k, int n, bool accelerating) {
  // The quarter is rounded down and the last band takes the remainder: for n = 10 it is 2, so
  // accelerating steps 0-1 weigh 1, 2-3 weigh 2, 4-5 weigh 4 and 6-9 weigh 8.
  const int q = n / 4;
  if (q == 0) return 1;
  const int band = std::min(k / q, 3);
  return accelerating ? 1 << band : 8 >> band;
}

// The last step is included; a negative one gives 0.
double WeightSum(int lastStep, int n, bool accelerating) {
  double sum = 0;
  for (int k = 0; k <= lastStep; ++k) sum += StepWeight(k, n, accelerating);
  return sum;
}

// The distance that weight 1 stands for, so that all n steps together cover the whole: n = 8
// weighs 1+1+2+2+4+4+8+8 = 30, and a distance of 60 gives 2. With n of 0 or less the sum is 0 and
// the division is skipped.
double EaseUnit(int n, double distance, bool accelerating) {
  const double sum = WeightSum(n - 1, n, accelerating);
  return sum == 0 ? 0 : distance / sum;
}

}  // namespace

// --- Rectangles ---------------------------------------------------------------

TRect FloorRectD(const TRectD& r) {
  return {FloorToInt(r.left), FloorToInt(r.top), FloorToInt(r.right), FloorToInt(r.bottom)};
}

// For an ordinary rectangle the result has left greater than right; the swapped edges carry the
// mirroring.
TRect FloorRectDMirrorH(const TRectD& r) {
  return {FloorToInt(r.right), FloorToInt(r.top), FloorToInt(r.left), FloorToInt(r.bottom)};
}

TRect FloorRectDMirrorV(const TRectD& r) {
  return {FloorToInt(r.left), FloorToInt(r.bottom), FloorToInt(r.right), FloorToInt(r.top)};
}

TRect FloorRectDMirrorHV(const TRectD& r) {
  return {FloorToInt(r.right), FloorToInt(r.bottom), FloorToInt(r.left), FloorToInt(r.top)};
}

TRectD ScaleRectDAboutCentre(const TRectD& r, double factor) {
  // Centre and half size are rounded separately, so an odd width shrinks even at factor 1: 0 to 5
  // becomes 0 to 4.
  const double cx = std::floor((r.left + r.right) / 2);
  const double cy = std::floor((r.top + r.bottom) / 2);
  const double hw = std::floor((r.right - r.left) * factor / 2);
  const double hh = std::floor((r.bottom - r.top) * factor / 2);
  return {cx - hw, cy - hh, cx + hw, cy + hh};
}

// --- Easing -------------------------------------------------------------------

double EaseInUnit(int n, double distance) { return EaseUnit(n, distance, true); }
double EaseOutUnit(int n, double distance) { return EaseUnit(n, distance, false); }

// The n must be the one the unit was computed with. With n = 8 and unit 2, step 3 lies at 12 here
// and at 48 when decelerating; step 7 reaches 60 in both.
double EaseInOffset(int k, int n, double unit) { return unit * WeightSum(k, n, true); }
double EaseOutOffset(int k, int n, double unit) { return unit * WeightSum(k, n, false); }

}  // namespace hlxk
