// The hand-off of canvas and keyboard input to running programs: the
// canvas, keyboard and wheel handlers record the first event that arrives
// for a program that waits for input (WaitingForInput and the recorded
// event live with the other program-wide switches,
// foundation/program_switches.h).
#pragma once

namespace hlxk {

// Records a mouse event for a waiting program.  Presses and releases
// always overwrite the record; a move only when nothing is recorded yet.
void RecordMouseInput(int event, int x, int y);
// Records a key (kind 1) with its held keys.
void RecordKeyInput(int key, bool shift, bool ctrl, bool alt);

}  // namespace hlxk
