// Program-wide state of the animation runtime that the drawing code and the
// material look-ups share with it: the drawing hand of the drawing replay
// and the list of hand materials that could not be found.
//
// The switch DrawingHandShown and the drawn points DrawnPoints live with the
// other program-wide values (editor/program_state.h); the drawing replay of
// a group and the runtime turn the hand on and off.
#pragma once

#include "platform/canvas.h"
#include "platform/string_list.h"

class QImage;

namespace hlxk {

// Names of hand materials that were asked for and not found. The list
// exists only while a runtime object exists (nullptr otherwise); while it
// does not, nothing is recorded.
TStringList* MissingHandNames();
// Made empty by the runtime's constructor and freed by its destructor.
void CreateMissingHandNames();
void FreeMissingHandNames();

// Before a run: the drawing hand is switched off and the last drawn point's
// x is set to -100 (off the page).
void ResetDrawingHandForRun();

// The built-in hand picture: a hand holding a pencil whose tip is at
// DrawingHandTip() within the picture (ARGB, see-through round the hand).
const QImage& BuiltInDrawingHand();
TPoint DrawingHandTip();

// While DrawingHandShown is on, draws the hand (the given hand material, or
// the built-in hand when none is given) with its pencil tip at the last
// drawn point of the drawing replay. Nothing otherwise, and nothing while
// the last drawn point is off the page.
void DrawDrawingHand(TBitmap& frame, const QImage* hand = nullptr);

}  // namespace hlxk
