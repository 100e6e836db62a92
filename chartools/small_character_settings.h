// The values behind the small character dialogs: the shadow slant of the
// shadow settings, the scale the track-scale question answers and its
// spin steps, and the largest start and length of the frame-range dialog.
#pragma once

#include <string_view>

#include "platform/gbk.h"

namespace hlxk {

// Direction 0 左, 1 右; size 0 小 60°, 1 中 45°, 2 大 30°, 3 投影 (90 to
// the left, 0 to the right); negative to the left.
int ShadowAngleFor(int direction, int size);
// The scale the edit text gives: trimmed, empty when its value is not above
// 0 or is 1 (no scale line is then written).
AnsiString TrackScaleOf(std::string_view text);
// The spin button: the value by the step, written in the general format.
AnsiString StepTrackScale(std::string_view text, double by);
// The frame-range dialog's maximum for captured frames (10 a second,
// rounded up).
int FrameRangeMaximum(int captured_frames);

}  // namespace hlxk
