// The frame loop's call of a group's own step.  Until the group's per-frame
// motion is in place a group takes no motion step (nothing moves, turns or
// shows its next copy); its act (turning, zooming, shaking, exploding ...)
// still plays, one frame per call.
#include "document/group.h"
#include "runtime/runtime_object.h"

namespace hlxk {

void StepGroupMotion(TG& group, int, int paper_width, int paper_height, bool,
                     QIODevice* picture_store) {
  RunState.StepMoved = false;
  RunState.StepFlipH = false;
  RunState.StepFlipV = false;
  group.StepAct(paper_width, paper_height, picture_store);
}

}  // namespace hlxk
