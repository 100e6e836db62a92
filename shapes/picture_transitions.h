// Transitions between two pictures of a picture series turned into a video:
// each step paints into the frame, which still shows the previous picture,
// the part of the next picture that the step reveals.
#pragma once

#include "platform/canvas.h"

namespace hlxk {

// Transition effect codes; any other code is the opening rectangle.
enum TransitionEffect {
  kTransitionGrowTopLeft = 1,   // the next picture grows from the top-left corner
  kTransitionGrowCentre = 2,    // … from the centre
  kTransitionGrowTop = 3,       // … from the top centre
  kTransitionRollUp = 4,        // rolls up from the bottom
  kTransitionSlideIn = 5,       // slides in from the right
  kTransitionWipe = 6,          // wipes in from the right
  kTransitionColumns = 7,       // interleaved 20-pixel columns from top and bottom
  kTransitionBlocks = 8,        // random 40 x 40 blocks
  kTransitionBlinds = 9,        // horizontal blinds, slats of height H / 100
  kTransitionOpening = 10,      // an opening rectangle from the centre
};

// Draws step `step` (0 … steps - 1) of the transition `effect` from the
// frame's picture to `next`.  `next` is first made the frame's size (its
// top-left content kept, as a bitmap resize does).
//
// The band effects (4 to 7, 9 and the opening rectangle) have a length L;
// each step draws the values from floor(step * L / steps) to that plus
// floor(L / steps), both included and clamped to L, so consecutive steps
// share one value and the last step of an L that steps divides reaches L.
// The growing effects (1 to 3) draw the whole next picture stretched to the
// size factor (step + 1) / steps.  The random blocks (8) copy 101 blocks at
// positions from the shared random source, reseeded from the clock; the last
// step copies the whole picture.
//
// Nothing is drawn when steps is 0 or less or the frame is empty.
void TransitionStep(TBitmap& next, TBitmap& frame, int step, int steps, int effect);

}  // namespace hlxk
