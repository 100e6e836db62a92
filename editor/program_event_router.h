// The one place that hands canvas and key events to a running program of
// the three languages (block, Python-like, C-like).  Each language's program
// takes events while its events-active value of the run under way is on
// (foundation/run_context.h);
// when more than one is on, the block program goes first, then the
// Python-like and then the C-like one.  Every hand-off runs with the run's
// EventHandlerBusy set, so an event that arrives while a handler runs is
// dropped.
#pragma once

#include "platform/input_events.h"

namespace hlxk {

class TRunContext;

// The language whose running program takes canvas and key events.
enum class TEventLanguage : int { kNone = 0, kBlock = 1, kPyLike = 2, kCLike = 3 };

// The language that takes events now; kNone when no program handles them.
TEventLanguage EventLanguage(const TRunContext& run);

// The event goes to the running program's handlers: the press to its mouse
// and element press handlers, the release to its mouse release and element
// click (block) or element release (text languages) handlers.  The language
// that took it, kNone when no program handles events (nothing is called).
TEventLanguage RouteProgramMouseDown(TRunContext& run, TMouseButton button, TShiftState shift,
                                     int x, int y);
TEventLanguage RouteProgramMouseMove(TRunContext& run, TShiftState shift, int x, int y);
TEventLanguage RouteProgramMouseUp(TRunContext& run, TMouseButton button, TShiftState shift,
                                   int x, int y);
// The paper's click and double click at the last mouse position (the block
// language takes its click at the release).
TEventLanguage RouteProgramClick(TRunContext& run, int x, int y);
TEventLanguage RouteProgramDblClick(TRunContext& run, int x, int y);
// A key (virtual key code) to the running program's key handler; the block
// and the Python-like program also find it in the run's InputKey.
TEventLanguage RouteProgramKey(TRunContext& run, int key, TShiftState shift);

}  // namespace hlxk
