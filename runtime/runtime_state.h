// The drawing hand of the drawing replay, which the runtime draws into its
// frames.
//
// Whether the hand shows (DrawingHandShown) and the program's pen
// (DrawingHandPen) are the run's (foundation/run_context.h); the points the
// partial drawers drew last are DrawnPoints (foundation/program_switches.h).
// The drawing replay of a group and the runtime turn the hand on and off.
#pragma once

#include "foundation/run_context.h"
#include "platform/canvas.h"

class QImage;

namespace hlxk {

// Before a run: the run's drawing hand is switched off and the last drawn
// point's x is set to -100 (off the page).
void ResetDrawingHandForRun(TRunContext& run);

// The built-in hand pictures: a hand holding a pencil whose tip is at
// DrawingHandTip() within the picture (ARGB, see-through round the hand).
// Pens 0 … 4 are five different hands; any other number is pen 0.
const QImage& BuiltInDrawingHand(int pen = 0);
TPoint DrawingHandTip();

// While the run's DrawingHandShown is on, draws the hand (the given hand material, or
// the built-in hand when none is given) with its pencil tip at the last
// drawn point of the drawing replay; the built-in hand is the one of the
// program's pen (DrawingHandPen). Nothing otherwise, and nothing while
// the last drawn point is off the page.
void DrawDrawingHand(TBitmap& frame, const TRunContext& run, const QImage* hand = nullptr);

}  // namespace hlxk
