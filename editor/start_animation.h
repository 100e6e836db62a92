// The start-up animation that plays on the paper behind the start pad: the
// cover picture (or a random built-in background), up to three lines of
// start text over every frame, and the timed block run that the block
// editor plays.  The run works on the runtime's private page: the open
// document and its modified mark are never touched.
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

// Starts the timed run through the block editor (with the background and
// the start sound); `playing` (TForm1.StartCoverPlaying) is set and the
// run's tag made 0 when it began.
bool StartTimedGraphRun(bool& playing, int& runTag, std::string_view background,
                        std::string_view sound);
// Only while playing and the tag is 0 or more: the run stops, the tag
// becomes -1 and `playing` false.
void StopTimedGraphRun(bool& playing, int& runTag);

}  // namespace hlxk
