// The one place that hands canvas and key events to a running program of
// the three languages (block, Python-like, C-like).  Each language's program
// takes events while its events-active switch is on (editor/program_input.h);
// when more than one is on, the block program goes first, then the
// Python-like and then the C-like one.  Every hand-off runs with
// EventHandlerBusy set, so an event that arrives while a handler runs is
// dropped.
#pragma once

#include "platform/input_events.h"

namespace hlxk {

// The language whose running program takes canvas and key events.
enum class TEventLanguage : int { kNone = 0, kBlock = 1, kPyLike = 2, kCLike = 3 };

// The language that takes events now; kNone when no program handles them.
TEventLanguage EventLanguage();

// The event goes to the running program's handlers: the press to its mouse
// and element press handlers, the release to its mouse release and element
// click (block) or element release (text languages) handlers.  The language
// that took it, kNone when no program handles events (nothing is called).
TEventLanguage RouteProgramMouseDown(TMouseButton button, TShiftState shift, int x, int y);
TEventLanguage RouteProgramMouseMove(TShiftState shift, int x, int y);
TEventLanguage RouteProgramMouseUp(TMouseButton button, TShiftState shift, int x, int y);
// The paper's click and double click at the last mouse position (the block
// language takes its click at the release).
TEventLanguage RouteProgramClick(int x, int y);
TEventLanguage RouteProgramDblClick(int x, int y);
// A key (virtual key code) to the running program's key handler; the block
// and the Python-like program also find it in InputKey.
TEventLanguage RouteProgramKey(int key, TShiftState shift);

}  // namespace hlxk
