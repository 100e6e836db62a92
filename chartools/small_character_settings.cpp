/*
 * Stateless calculations that turn the dialogs' choices and edit texts into angles, scale texts
 * and frame limits.
 */
#include "chartools/small_character_settings.h"

#include <cmath>

#include "foundation/text_helpers.h"

namespace hlxk {

int ShadowAngleFor(int direction, int size) {
  const bool left = direction == 0;
  int angle = 60;
  switch (size) {
    case 1: angle = 45; break;
    case 2: angle = 30; break;
    case 3: angle = left ? 90 : 0; break;
    default: break;
  }
  return left ? -angle : angle;
}

AnsiString TrackScaleOf(std::string_view text) {
  const AnsiString trimmed = Trim(text);
  const double v = TextToReal(trimmed);
  // Written as !(v > 0) so that a NaN is refused along with zero and negative values.
  if (!(v > 0) || v == 1) return {};
  return trimmed;
}

AnsiString StepTrackScale(std::string_view text, double by) {
  // Rounded to the hundredths the steps move in, so 0.5 − 0.01 is 0.49.
  return RealToText(std::round((TextToReal(Trim(text)) + by) * 100) / 100);
}

// 21 captured frames give (21 + 9) / 10 = 3.
int FrameRangeMaximum(int captured_frames) { return captured_frames <= 0 ? 0 : (captured_frames + 9) / 10; }

}  // namespace hlxk
