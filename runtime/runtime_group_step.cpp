// The frame loop's call of a group's own motion step.  Until the group's
// per-frame motion is in place a group stands still: no step is taken, so
// nothing moves, turns or shows its next copy.
#include "document/group.h"
#include "runtime/runtime_object.h"

namespace hlxk {

void StepGroupMotion(TG&, int, int, int, bool, QIODevice*) {
  RunState.StepMoved = false;
  RunState.StepFlipH = false;
  RunState.StepFlipV = false;
}

}  // namespace hlxk
