// The hand palette's layout, the person generator's proposed name and the
// frames of a hand or foot motion file.
#pragma once

#include <vector>

#include "platform/gbk.h"
#include "platform/points.h"

namespace hlxk {

// The place of the next hand button after the last one (none: the first,
// at 0, 0): to its right, or at the start of a new row when it would end
// past the panel's width, the panel's height then growing to hold the row.
TPoint HandButtonPlace(const TRect* last, int step, int rowHeight, int panelWidth, int& panelHeight);

// The name a person made from a drawn head document proposes: the file's
// name cut before "大头", else "头", else "脸"; without any of them the name
// followed by "动漫".
AnsiString SuggestedPersonName(const AnsiString& documentFile);

// The tool strip of a chosen hand.
enum class THandTool { kZoomOut, kZoomIn, kTurnLeft, kTurnRight, kFlipH, kFlipV, kClear };

// A hand or foot motion file's frames: frame f joins, for each suit style
// (at most six, in code order), the style's f-th group counting round; the
// file's SC_speed (1 when not positive) says how many pages each frame
// takes.
inline constexpr size_t kNumberedMotionStyles = 6;
struct TMotionFileFrames {
  std::vector<AnsiString> frames;
  int repeats = 1;
};
TMotionFileFrames MotionFileFrames(const AnsiString& text);

}  // namespace hlxk
