// Integer arithmetic on values that come from outside (documents, pictures,
// programs' output): results are held inside the int range instead of
// overflowing.
#pragma once

#include <climits>
#include <cmath>

namespace hlxk {

// The nearest int to a whole value: NaN gives 0, values beyond the range
// its end.
inline int SaturateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}
inline int SaturateToInt(long long v) {
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

inline int SaturatingAdd(int a, int b) { return SaturateToInt(static_cast<long long>(a) + b); }
inline int SaturatingSub(int a, int b) { return SaturateToInt(static_cast<long long>(a) - b); }
inline int SaturatingMul(int a, int b) { return SaturateToInt(static_cast<long long>(a) * b); }

}  // namespace hlxk
