// Program-wide texts that shape commands leave for their callers.
#pragma once

#include "platform/gbk.h"

namespace hlxk {

// Result text of the shape edit and style commands, read by the caller.
extern AnsiString EditResultText;
// Set to "Add_Point" by a point-edit click that inserts or removes a vertex;
// the main window reads and clears it on mouse-up.
extern AnsiString LastPointAction;

}  // namespace hlxk
