// Frames of a tutorial being filmed: while the tutorial player records
// (TutorialRecording, foundation/program_switches.h), its steps and the
// commands it drives ask for frames; each frame is a copy of the desktop
// with the current caption burnt in, saved as the next numbered bitmap file
// <TutorialFrameFolder>\00001.bmp, 00002.bmp … that the player later joins
// into a video.
//
// While recording is off every operation returns at once, so callers may
// call them freely.  Without a screen (the offscreen platform) a frame is
// black; nothing here fails for that.
#pragma once

#include <memory>
#include <string_view>

#include "platform/canvas.h"
#include "platform/gbk.h"

namespace hlxk {

// The frame being composed; created at the first frame and kept.
extern std::unique_ptr<TBitmap> TutorialFrameBitmap;

// While recording: sets TutorialCaption and returns true.  Otherwise it
// does nothing and returns false.
bool SetTutorialCaption(std::string_view caption);

// Takes one frame:
//  - with `blink` on and pointer pictures present, frames 1, 3, 5 … show one
//    of the two pointer pictures (the first while TutorialBlinkPhase is set,
//    else the second) and flip the phase, so the pictures change every
//    second frame;
//  - copies the desktop (CaptureDesktop) into TutorialFrameBitmap;
//  - draws a non-empty caption in "黑体" of TutorialCaptionSize, centred
//    horizontally, its text box ending a fifth of its height above the
//    bottom edge: twice in TutorialShadowColour, offset by (+2, +2) and
//    (-2, -2), then in TutorialCaptionColour;
//  - saves it as <TutorialFrameFolder>\<frame number, five digits>.bmp and
//    counts the frame number on.
void CaptureTutorialFrame(bool blink);
inline void CaptureTutorialFrameBlink() { CaptureTutorialFrame(true); }

}  // namespace hlxk
