// The drawing hand of the drawing replay, which the runtime draws into its
// frames.
//
// The switch DrawingHandShown, the drawn points DrawnPoints and the list of
// hand materials that could not be found (MissingHandNames) live with the
// other program-wide switches (foundation/program_switches.h); the drawing
// replay of a group and the runtime turn the hand on and off.
#pragma once

#include "platform/canvas.h"

class QImage;

namespace hlxk {

// Before a run: the drawing hand is switched off and the last drawn point's
// x is set to -100 (off the page).
void ResetDrawingHandForRun();

// The built-in hand pictures: a hand holding a pencil whose tip is at
// DrawingHandTip() within the picture (ARGB, see-through round the hand).
// Pens 0 … 4 are five different hands; any other number is pen 0.
const QImage& BuiltInDrawingHand(int pen = 0);
TPoint DrawingHandTip();

// While DrawingHandShown is on, draws the hand (the given hand material, or
// the built-in hand when none is given) with its pencil tip at the last
// drawn point of the drawing replay; the built-in hand is the one of the
// program's pen (DrawingHandPen). Nothing otherwise, and nothing while
// the last drawn point is off the page.
void DrawDrawingHand(TBitmap& frame, const QImage* hand = nullptr);

}  // namespace hlxk
