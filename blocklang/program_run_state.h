// The temporary material folder that the workspace file panel points the
// material look-ups at, kept between sessions.  The folder itself
// (MaterialStageFolder) lives with the other program-wide switches
// (foundation/program_switches.h).
#pragma once

#include "platform/gbk.h"

namespace hlxk {

// Model path of the file that keeps the temporary material folder between
// sessions: the program folder + "\_sc_path_.ini".
AnsiString MaterialStageFile();

// The kept folder (trimmed text of MaterialStageFile); empty when none.
AnsiString StoredMaterialStageFolder();

}  // namespace hlxk
