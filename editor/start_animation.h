// The start-up animation that plays on the paper behind the start pad: the
// cover picture (or a random built-in background) and up to three lines of
// start text over every frame.  The timed block run that the block editor
// plays over them is the start cover's (TStartCover::StartTimedGraphRun); it
// works on the runtime's private page, so the open document and its
// modified mark are never touched.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

// The start texts and where their three shown lines are.
struct TStartTexts {
  AnsiString Texts;       // the lines shown
  int Line = -1;          // first line shown; -1 before the first frame
  uint32_t Tick = 0;      // tick count of the last advance
  bool On = true;         // cleared once the user takes a workspace
};
TStartTexts& StartTexts();

// Texts := <exeDir>\start\text.txt (empty when missing); Line -1, Tick 0.
void LoadStartTexts(std::string_view exeDir);
// Over one frame (while On): three lines from Line on, centred, "黑体" 40,
// black at three offsets and white on top; every 5 s the next three lines,
// wrapping to the first.  The bitmap's font is put back.
void DrawStartTexts(platform::TBitmap& frame);
// Installs DrawStartTexts as the runtime's frame overlay.
void InstallStartTextOverlay();

// The picture stretched to cover the bitmap (the larger of the two scales),
// centred; false when it cannot be loaded or is empty.
bool DrawStartCover(std::string_view picture, platform::TBitmap& back);
// The rectangle the cover is stretched into.
TRect StartCoverRect(int pictureWidth, int pictureHeight, int backWidth, int backHeight);

// The built-in background of a random number 0 … 5.
AnsiString StartBackgroundFor(int n);

// The start choice: the cover picture when it draws into `back`, else a
// random built-in background (the result; empty with the cover).
AnsiString PickStartCover(std::string_view coverPicture, platform::TBitmap& back);

}  // namespace hlxk
