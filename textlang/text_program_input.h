// The input a running text-language program waits for or polls: a key, a
// key or a mouse press, the modifier keys of the last key, the last mouse
// point.  Both languages' waitkey, getkey, key_mouse, getmouse, getkey_ctrl,
// getkey_shift, getkey_alt, mouse_x and mouse_y come here.
#pragma once

#include "foundation/run_context.h"
#include "platform/gbk.h"

namespace hlxk {

// True when the name is one of the input built-ins; the value text in
// result.  The input is the run's (its waiting, recorded event and stop
// request).  A stop request during waitkey sets stopped (the run is to end).
bool ProgramInput(TRunContext& run, const AnsiString& name, const AnsiString& arg,
                  AnsiString& result, bool& stopped);

}  // namespace hlxk
