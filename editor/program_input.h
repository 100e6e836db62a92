// The hand-off of canvas and keyboard input to running programs: the
// canvas, keyboard and wheel handlers record the first event that arrives
// for a program that waits for input, in the context of the run under way
// (its WaitingForInput and recorded event, foundation/run_context.h).
#pragma once

namespace hlxk {

class TRunContext;

// Records a mouse event for a waiting program.  Presses and releases
// always overwrite the record; a move only when nothing is recorded yet.
void RecordMouseInput(TRunContext& run, int event, int x, int y);
// Records a key (kind 1) with its held keys.
void RecordKeyInput(TRunContext& run, int key, bool shift, bool ctrl, bool alt);

}  // namespace hlxk
